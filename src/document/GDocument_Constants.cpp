#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <sstream>
#include <system_error>

#include "core/GUtils.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBLocalizableSensorStrings.h"
#include "text/QLBResourceStrings.h"

// The document's named constants: the list, its operations, and its tags in the document file.

void GDocument::SetMathConstants(const std::vector<SMathConstant>& constants)
{
    if (&constants == &m_MathConstants)
        return;
    m_MathConstants = constants;
}

bool GDocument::GetMathConstant(const cppstring& name, SMathConstant* found) const
{
    const long index = GetMathConstantIndex(name);
    if (index < 0)
        return false;
    if (found != nullptr)
        *found = m_MathConstants[static_cast<std::size_t>(index)];
    return true;
}

long GDocument::GetMathConstantIndex(const cppstring& name) const
{
    // A name met twice reports its last place, as the whole list is walked.
    long index = -1;
    for (std::size_t i = 0; i < m_MathConstants.size(); ++i)
    {
        if (m_MathConstants[i].name == name)
            index = static_cast<long>(i);
    }
    return index;
}

void GDocument::SetMathConstant(const cppstring& name, double value, double increment, const cppstring& units)
{
    for (SMathConstant& constant : m_MathConstants)
    {
        if (constant.name != name)
            continue;
        std::vector<SMathConstant> previous = m_MathConstants;
        constant.value = value;
        constant.increment = increment < GUtils::kRealMin ? 1.0 : increment;
        constant.units = units;
        GMessenger::AppMessage(GMsg::kMathConstantsChanged, &previous);
        return;
    }
}

cppstring GDocument::AddMathConstant(cppstring name, double value, double increment, const cppstring& units)
{
    SMathConstant constant;
    long suffix = 1;
    SMathConstant taken;
    // The digits accumulate (k, k1, k12 ...): the name only ever grows until it is free.
    while (GetMathConstant(name, &taken))
    {
        constant = taken;
        name += GTextUtils::LongToCPPString(suffix);
        ++suffix;
    }
    constant.name = name;
    constant.value = value;
    constant.increment = increment;
    constant.units = units;
    m_MathConstants.push_back(constant);
    return name;
}

void GDocument::SetMathConstantPI()
{
    const cppstring pi = QLBResourceStrings::StringValueForKey(L"IDSX_PI");
    if (GetMathConstant(pi, nullptr))
        return;
    SMathConstant constant;
    constant.name = pi;
    constant.value = std::acos(-1.0);
    constant.bEditable = false;
    m_MathConstants.push_back(constant);
}

bool GDocument::IsConstantUserDeletable(const std::vector<SMathConstant>* constants, std::uint64_t position)
{
    if (!GSTD_ASSERT(constants != nullptr && position < constants->size()))
        return false;
    return !(position == 0 && (*constants)[0].name == QLBResourceStrings::StringValueForKey(L"IDSX_PI"));
}

std::vector<cppstring> GDocument::GetUserParameterNames()
{
    std::vector<cppstring> names;
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_D_USER_PARAMETER_NAME1");
    const std::uint64_t last = QLBResourceStrings::GetStringIndexByKey(L"IDSX_USER_PARAMETER_LAST");
    for (std::uint64_t index = first; index < last; ++index)
        names.push_back(QLBResourceStrings::GetStringByIndex(index));
    return names;
}

cppstring GDocument::GetPhotogateConstantName() const
{
    const std::vector<cppstring> names = GetUserParameterNames();
    cppstring result;
    for (const cppstring& name : names)
    {
        result = name;
        if (!GetMathConstant(name, nullptr))
            break;
    }
    GUtils::AssertPreamble(!result.empty(), __FILE__, "GetPhotogateConstantName", __LINE__, cppstring());
    return result;
}

void GDocument::DeleteUnusedPhotogateConstants()
{
    const std::vector<cppstring> names = GetUserParameterNames();
    const auto isUserParameter = [&names](const cppstring& name) {
        for (const cppstring& candidate : names)
        {
            if (candidate == name)
                return true;
        }
        return false;
    };

    const std::vector<SMathConstant> constants = m_MathConstants;
    std::vector<SMathConstant> kept;
    std::vector<int> oldPositions;
    for (std::size_t i = 0; i < constants.size(); ++i)
    {
        bool keep = true;
        if (isUserParameter(constants[i].name))
        {
            SIsConstantUsed query;
            query.name = constants[i].name;
            GMessenger::AppMessage(GMsg::kIsConstantUsed, &query);
            keep = query.bUsed;
        }
        if (keep)
        {
            kept.push_back(constants[i]);
            oldPositions.push_back(static_cast<int>(i));
        }
    }
    if (kept.size() == constants.size())
        return;

    std::vector<SChangeConstantName> renames;
    std::size_t next = 0;
    for (SMathConstant& constant : kept)
    {
        if (!isUserParameter(constant.name) || next >= names.size())
            continue;
        SChangeConstantName rename;
        rename.oldName = constant.name;
        rename.newName = names[next++];
        constant.name = rename.newName;
        renames.push_back(rename);
    }
    m_MathConstants = kept;
    for (SChangeConstantName& rename : renames)
        GMessenger::AppMessage(GMsg::kConstantRenamed, &rename);
    GMessenger::AppMessage(GMsg::kConstantsRenumbered, &oldPositions);
}

cppstring GDocument::MathConstantRealText(double value)
{
    // Twelve decimals is the form files have always had; a value they do not hold exactly (a
    // small constant such as the elementary charge would read back as 0) takes its shortest
    // exact form instead.
    char buffer[400];
    const auto readsBack = [value](const char* begin, const char* end) {
        double back = 0.0;
        const std::from_chars_result read = std::from_chars(begin, end, back);
        return read.ec == std::errc() && read.ptr == end &&
               (back == value || (std::isnan(back) && std::isnan(value))) && std::signbit(back) == std::signbit(value);
    };
    std::to_chars_result fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 12);
    if (fixed.ec != std::errc() || !readsBack(buffer, fixed.ptr))
        fixed = std::to_chars(buffer, buffer + sizeof buffer, value);
    cppstring text;
    for (const char* c = buffer; c != fixed.ptr; ++c)
        text += static_cast<wchar_t>(*c);
    return text;
}

cppstring GDocument::EscapeStoredText(const cppstring& text)
{
    cppstring escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool pair = i + 1 < text.size();
        if (pair && text[i] == L'&' && text[i + 1] == L'#')
            escaped += GTextUtils::EncodeCharacterEscape(L'&', false);
        else if (pair && text[i] == L'<' && text[i + 1] == L'/')
            escaped += GTextUtils::EncodeCharacterEscape(L'<', false);
        else
            escaped += text[i];
    }
    return escaped;
}

cppstring GDocument::UnescapeStoredText(const cppstring& text)
{
    return GTextUtils::ReplaceCharacterEscapesWithCharacters(text);
}

void GDocument::WriteMathConstants(std::wostream* stream) const
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    for (const SMathConstant& constant : m_MathConstants)
    {
        GFileIO::WriteStartTag(stream, kTagMathConstantValue, false);
        *stream << MathConstantRealText(constant.value);
        GFileIO::WriteEndTag(stream, kTagMathConstantValue, false);
        GFileIO::WriteStartTag(stream, kTagMathConstantNumPlaces, false);
        *stream << GTextUtils::LongToCPPString(constant.numPlaces);
        GFileIO::WriteEndTag(stream, kTagMathConstantNumPlaces, false);
        GFileIO::WriteStartTag(stream, kTagMathConstantIncrement, false);
        *stream << MathConstantRealText(constant.increment);
        GFileIO::WriteEndTag(stream, kTagMathConstantIncrement, false);
        GFileIO::WriteStartTag(stream, kTagMathConstantEditable, false);
        *stream << (constant.bEditable ? L"1" : L"0");
        GFileIO::WriteEndTag(stream, kTagMathConstantEditable, false);
        GFileIO::WriteStartTag(stream, kTagMathConstantUnits, false);
        *stream << EscapeStoredText(constant.units);
        GFileIO::WriteEndTag(stream, kTagMathConstantUnits, false);
        GFileIO::WriteStartTag(stream, kTagMathConstantName, false);
        *stream << EscapeStoredText(QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(constant.name));
        GFileIO::WriteEndTag(stream, kTagMathConstantName, false);
    }
}

void GDocument::AppendReadMathConstant(const SMathConstant& constant)
{
    // A name the document holds already keeps its constant; the file's twin is dropped.
    if (!GetMathConstant(constant.name, nullptr))
        m_MathConstants.push_back(constant);
}

bool GDocument::ProcessMathConstantTag(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return false;
    SMathConstant& pending = m_PendingMathConstant;
    switch (tag)
    {
    case kTagMathConstantValue:
        pending.value = GTextUtils::CPPStringToReal(io->GetTagContent(tag));
        return true;
    case kTagMathConstantNumPlaces:
        pending.numPlaces = static_cast<int>(static_cast<std::int32_t>(GTextUtils::CPPStringToLong(io->GetTagContent(tag))));
        return true;
    case kTagMathConstantIncrement:
        pending.increment = GTextUtils::CPPStringToReal(io->GetTagContent(tag));
        return true;
    case kTagMathConstantEditable:
        pending.bEditable = GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1;
        return true;
    case kTagMathConstantUnits:
        pending.units = UnescapeStoredText(io->GetTagContent(tag));
        return true;
    case kTagMathConstantName:
        pending.name = QLBLocalizableSensorStrings::GetLocalizedSensorString(UnescapeStoredText(io->GetTagContent(tag)));
        AppendReadMathConstant(pending);
        return true;
    case kTagMathConstant:
    {
        // The older one-tag form: value, places, increment, editable flag and a one-word name,
        // separated by blanks; the units stay as the record had them.
        std::wistringstream fields(io->GetTagContent(tag));
        cppstring value;
        cppstring places;
        cppstring increment;
        cppstring editable;
        cppstring name;
        fields >> value >> places >> increment >> editable >> name;
        pending.value = GTextUtils::CPPStringToReal(value);
        pending.numPlaces = static_cast<int>(static_cast<std::int32_t>(GTextUtils::CPPStringToLong(places)));
        pending.increment = GTextUtils::CPPStringToReal(increment);
        pending.bEditable = GTextUtils::CPPStringToLong(editable) == 1;
        pending.name = name;
        AppendReadMathConstant(pending);
        return true;
    }
    default:
        return false;
    }
}
