// A calculated column's block in the document file, in this program's current form.

#include <cmath>
#include <cwctype>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>

#include "data/GDocumentFileQueries.h"
#include "fileio/GFileIO.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GMathEngine.h"
#include "formula/SNBCalcColumnDefinition.h"
#include "objects/GBroadcastingHeld.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"

namespace
{
// An equation quotes column names, which may hold anything: "</" would end the element early
// and "&#" would read back as an escape, so both get their first character escaped.
cppstring EscapeEquation(const cppstring& text)
{
    cppstring escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool pair = i + 1 < text.size();
        if (pair && ((text[i] == L'&' && text[i + 1] == L'#') || (text[i] == L'<' && text[i + 1] == L'/')))
            escaped += GTextUtils::EncodeCharacterEscape(text[i], false);
        else
            escaped += text[i];
    }
    return escaped;
}

// Every comma followed by exactly one blank where the text had none or one.
cppstring NormalizeCommas(const cppstring& text)
{
    cppstring spaced = GTextUtils::StringReplace(text, L",", L", ");
    return GTextUtils::StringReplace(spaced, L",  ", L", ");
}

struct SStoredItem
{
    cppstring text;
    bool endsText = false;  // no white space after it
};

// The white-space separated items of a stored list, in order.
std::vector<SStoredItem> SplitStoredItems(const cppstring& text)
{
    std::vector<SStoredItem> items;
    std::size_t pos = 0;
    while (pos < text.size())
    {
        while (pos < text.size() && std::iswspace(static_cast<std::wint_t>(text[pos])))
            ++pos;
        if (pos == text.size())
            break;
        const std::size_t start = pos;
        while (pos < text.size() && !std::iswspace(static_cast<std::wint_t>(text[pos])))
            ++pos;
        items.push_back({text.substr(start, pos - start), pos == text.size()});
    }
    return items;
}

// An unsigned decimal integer and nothing else; false when it does not fit.
bool ReadUnsignedID(const cppstring& item, StdIDT* value)
{
    if (item.empty())
        return false;
    StdIDT result = 0;
    for (wchar_t c : item)
    {
        if (c < L'0' || c > L'9')
            return false;
        const StdIDT digit = static_cast<StdIDT>(c - L'0');
        if (result > (~StdIDT(0) - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    *value = result;
    return true;
}
// A coefficient as the handheld reads it: six significant digits, "NAN" for no number.
cppstring CoefficientText(double value)
{
    if (!std::isfinite(value))
        return L"NAN";
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(6) << value;
    return out.str();
}
}  // namespace

void GCalcColumnSource::AppendStoredColumnIDs(const cppstring& text, bool fileVM4, StdIDVector* ids)
{
    for (const SStoredItem& item : SplitStoredItems(text))
    {
        StdIDT id = 0;
        if (!ReadUnsignedID(item.text, &id))
            return;
        if (!item.endsText || (fileVM4 && id != 0))
            ids->push_back(id);
    }
}

void GCalcColumnSource::AppendStoredCoefficients(const cppstring& text, bool fileVM4,
                                                 std::vector<cppstring>* coefficients)
{
    for (const SStoredItem& item : SplitStoredItems(text))
    {
        if (!item.endsText)
        {
            coefficients->push_back(item.text);
            continue;
        }
        double value = NAN;
        if (fileVM4 && GTextUtils::IsStringRealNumber(item.text, &value) && std::isfinite(value))
            coefficients->push_back(item.text);
    }
}

cppstring GCalcColumnSource::StoredEquationText()
{
    InitSource();
    cppstring text;
    if (m_pTreeRoot)
        GTreeNode::MakeExpressionString(m_pTreeRoot.get(), &text, true, false, false, 0.0);
    // An equation that does not parse (or whose columns are gone) keeps the user's own text, in
    // the same English form, so that it reads back as typed in any language and number format.
    if (text.empty())
        text = GMathEngine::TranslateEquationToEnglish(m_Equation);
    return text;
}

void GCalcColumnSource::WriteToXMBLStream(std::wostream* stream)
{
    if (!GSTD_ASSERT(stream != nullptr) || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagCalcColumnSource2, true);
    GStdObject::WriteToXMBLStream(stream);
    GFileIO::WriteLeafTag(stream, kTagCalcEquation, EscapeEquation(StoredEquationText()));
    GFileIO::WriteLeafTag(stream, kTagCalcOutColumnID, GTextUtils::Size_tToCPPString(m_OutputColumnID));
    SNBCalcColumnDefinition definition;
    if (GDocumentFileQueries::GetFileSaveContext() == kFileSaveHandheld && GetNBDefinition(&definition))
    {
        cppstring ids;
        for (StdIDT id : definition.m_InputColumnIDs)
            ids += GTextUtils::Size_tToCPPString(id) + L" ";
        cppstring coefficients;
        for (double value : definition.m_Coefficients)
            coefficients += CoefficientText(value) + L" ";
        GFileIO::WriteLeafTag(stream, kTagCalcFunction, EscapeEquation(definition.m_Function));
        GFileIO::WriteLeafTag(stream, kTagCalcFunctionColumnArray, ids);
        GFileIO::WriteLeafTag(stream, kTagCalcFunctionCoefficientArray, coefficients);
        GFileIO::WriteLeafTag(stream, kTagCalcFunctionUserParameterArray, cppstring());
    }
    GFileIO::WriteLeafTag(stream, kTagCalcWantNANs, GFileIO::FlagText(m_bWantNANs));
    GFileIO::WriteLeafTag(stream, kTagCalcEquationEditable, GFileIO::FlagText(m_bEquationUserEditable));
    GFileIO::WriteEndTag(stream, kTagCalcColumnSource2, true);
}

bool GCalcColumnSource::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    GBroadcastingHeld held(this);
    const bool fileVM4 = GDocumentFileQueries::IsFileVM4();

    switch (tag)
    {
    case kTagCalcEquation:
        SetEquation(GMathEngine::TranslateEquationFromEnglish(
            NormalizeCommas(GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag)))));
        return true;
    case kTagCalcOutColumnID:
    {
        long id = 0;
        GTextUtils::IsStringLong(io->GetTagContent(tag), &id);
        m_OutputColumnID = id > 0 ? static_cast<StdIDT>(id) : 0;
        return true;
    }
    case kTagCalcWantNANs:
        m_bWantNANs = GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1;
        return true;
    case kTagCalcEquationEditable:
    {
        const double value = GTextUtils::CPPStringToReal(io->GetTagContent(tag));
        m_bEquationUserEditable = !std::isnan(value) && value != 0;
        return true;
    }
    case kTagCalcFunction:
    {
        cppstring function = io->GetTagContent(tag);
        if (fileVM4)
            m_VM4Function = function;
        return true;
    }
    case kTagCalcFunctionColumnArray:
        AppendStoredColumnIDs(io->GetTagContent(tag), fileVM4, &m_InputColumnIDsFromNMBL);
        return true;
    case kTagCalcFunctionCoefficientArray:
        AppendStoredCoefficients(io->GetTagContent(tag), fileVM4, &m_VM4Coefficients);
        return true;
    default:
        return GStdObject::ProcessTag(io, tag);
    }
}
