#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataWorld.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"
#include "objects/EStdObjectType.h"
#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBResourceStringsGeneration.h"

// The equation texts: the English form stored in files and the localized form the user types,
// the tidying of a curve-fit equation, and the checks of a typed equation. Quoted names of
// existing columns are shielded by placeholders while a conversion runs, so nothing in them
// is translated.

namespace
{
using GDataLookups::DataWorld;

cppstring Quoted(const cppstring& name) { return L"\"" + name + L"\""; }

using GResourceText::Text;

// Every occurrence replaced, inserted text never searched again.
cppstring ReplaceAll(const cppstring& text, const cppstring& pattern, const cppstring& replacement)
{
    return GTextUtils::StringReplace(text, pattern, replacement);
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The quoted name that the checks could not recognise: from the first double quote left up to
// the next one, or to the end.
cppstring FirstQuotedName(const cppstring& text)
{
    const std::size_t open = text.find(L'"');
    if (open == cppstring::npos)
        return cppstring();
    const std::size_t close = text.find(L'"', open + 1);
    return close == cppstring::npos ? text.substr(open + 1) : text.substr(open + 1, close - open - 1);
}

// The quoted short names deleted: what a quote is left of names no short name.
cppstring WithoutShortNames(const cppstring& equation, const GDataWorld& world)
{
    cppstring text = equation;
    for (const cppstring& name : world.GetUniqueColumnNames(true, false, false))
        text = ReplaceAll(text, Quoted(name), cppstring());
    return text;
}
}  // namespace

cppstring GMathEngine::GetColumnNameReplacementString(std::size_t index)
{
    return L"\";" + GTextUtils::Size_tToCPPString(index) + L"\"";
}

cppstring GMathEngine::GetFunctionReplacementString(std::size_t index)
{
    return L"\"?" + GTextUtils::Size_tToCPPString(index) + L"\"";
}

cppstring GMathEngine::ReplaceColumnNames(const cppstring& equation, std::vector<cppstring>* protectionList, bool replace)
{
    if (protectionList)
        protectionList->clear();
    // Equations are also converted where no data world exists (unit conversions, fits in a
    // program without documents): there is then no column to shield.
    const GDataWorld* world = DataWorld();
    if (!world)
        return equation;

    cppstring text = equation;
    std::size_t next = 0;
    auto shield = [&](const cppstring& name) {
        const cppstring quoted = Quoted(name);
        const cppstring replacement = replace ? GetColumnNameReplacementString(next) : cppstring();
        if (protectionList)
            protectionList->push_back(quoted);
        ++next;
        text = ReplaceAll(text, quoted, replacement);
    };
    for (const cppstring& name : world->GetUniqueColumnNames(true, false, false))
        shield(name);
    for (StdIDT id : world->GetAllColumnIDs())
    {
        if (const auto* column = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(id)))
            shield(column->GetFullName());
    }
    return text;
}

cppstring GMathEngine::RestoreColumnNames(const cppstring& equation, const std::vector<cppstring>& protectionList)
{
    cppstring text = equation;
    for (std::size_t n = 0; n < protectionList.size(); ++n)
        text = ReplaceAll(text, GetColumnNameReplacementString(n), protectionList[n]);
    return text;
}

namespace
{
// The localized function names, each followed by "(", longest first. Equal lengths need no order:
// every name ends at its only "(", so two names of one length that match at one place are equal.
std::vector<cppstring> BuildFunctionNames()
{
    std::vector<cppstring> names;
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_sin");
    const std::uint64_t last = QLBResourceStrings::GetStringIndexByKey(L"IDSX_last_function");
    if (first == QLBResourceStrings::kNotFoundIndex || last == QLBResourceStrings::kNotFoundIndex || first >= last)
        return names;
    names.reserve(static_cast<std::size_t>(last - first));
    for (std::uint64_t index = first; index < last; ++index)
        names.push_back(QLBResourceStrings::GetStringByIndex(index) + L"(");
    // Longest first, so a name is shielded before a shorter one can match inside it.
    std::stable_sort(names.begin(), names.end(),
                     [](const cppstring& a, const cppstring& b) { return a.size() > b.size(); });
    return names;
}

// Every parse translates its equation, so the list is made once and again only when the string
// tables change (another language, strings read again). Whichever thread asks, each caller keeps
// the list it was given while another may be made.
std::shared_ptr<const std::vector<cppstring>> FunctionNames()
{
    static std::mutex mutex;
    static std::shared_ptr<const std::vector<cppstring>> names;
    static std::uint64_t generation = 0;
    QLBResourceStrings::LoadResourceStrings();
    std::lock_guard<std::mutex> lock(mutex);
    if (!names || generation != GetResourceStringsGeneration())
    {
        names = std::make_shared<const std::vector<cppstring>>(BuildFunctionNames());
        // After the lookups, which may have loaded the strings.
        generation = GetResourceStringsGeneration();
    }
    return names;
}
}  // namespace

std::vector<cppstring> GMathEngine::GetFunctionNames() { return *FunctionNames(); }

cppstring GMathEngine::ReplaceFunctionNames(const cppstring& equation)
{
    cppstring text = equation;
    const auto names = FunctionNames();
    for (std::size_t n = 0; n < names->size(); ++n)
    {
        if (text.find((*names)[n]) != cppstring::npos)
            text = ReplaceAll(text, (*names)[n], GetFunctionReplacementString(n));
    }
    return text;
}

cppstring GMathEngine::RestoreFunctionNames(const cppstring& equation)
{
    // Every placeholder is a double quote, "?", an index without leading zeros and a double quote.
    // Only the placeholders that occur are put back, in the order of their indices, as if each
    // were tried: a name put back holds no quote, so it never makes another placeholder occur.
    const cppstring fence = L"\"?";
    std::vector<std::size_t> indices;
    const std::shared_ptr<const std::vector<cppstring>> names = FunctionNames();
    for (std::size_t at = equation.find(fence); at != cppstring::npos; at = equation.find(fence, at + 1))
    {
        const std::size_t first = at + fence.size();
        std::size_t end = first;
        std::size_t index = 0;
        while (end < equation.size() && IsDigit(equation[end]) && index < names->size())
            index = index * 10 + static_cast<std::size_t>(equation[end++] - L'0');
        const bool written = end > first && (equation[first] != L'0' || end == first + 1);
        if (written && index < names->size() && end < equation.size() && equation[end] == L'"')
            indices.push_back(index);
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    cppstring text = equation;
    for (std::size_t n : indices)
        text = ReplaceAll(text, GetFunctionReplacementString(n), (*names)[n]);
    return text;
}

cppstring GMathEngine::TranslateEquationToEnglish(const cppstring& equation)
{
    std::vector<cppstring> protection;
    cppstring text = ReplaceColumnNames(equation, &protection, true);
    text = QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction(text);
    text = ReplaceFunctionNames(text);
    text = QLBResourceStrings::ReplaceLocalConstantWithEnglishConstant(text);
    // While a document saves under a decimal comma the locale in force reads ".", but the
    // equations it writes were typed with ",".
    const wchar_t point = GFormulaDocument::IsLocaleChangedForWrite() ? L',' : GBasePreferences::DecimalPoint();
    if (point != L'.')
    {
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
        {
            if (text[i] == point && IsDigit(text[i + 1]))
                text[i] = L'.';
        }
    }
    text = RestoreFunctionNames(text);
    return RestoreColumnNames(text, protection);
}

cppstring GMathEngine::TranslateEquationFromEnglish(const cppstring& equation)
{
    std::vector<cppstring> protection;
    cppstring text = ReplaceColumnNames(equation, &protection, true);
    text = QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction(text);
    text = ReplaceFunctionNames(text);
    text = QLBResourceStrings::ReplaceEnglishConstantWithLocalConstant(text);
    const wchar_t point = GBasePreferences::DecimalPoint();
    if (point != L'.')
    {
        for (wchar_t& c : text)
        {
            if (c == L'.')
                c = point;
        }
    }
    text = RestoreFunctionNames(text);
    return RestoreColumnNames(text, protection);
}

void GMathEngine::FixupEquationString(cppstring* equation, const cppstring& /*variable*/)
{
    if (!GSTD_ASSERT(equation != nullptr))
        return;
    // Two quoted names side by side are two arguments.
    cppstring text = ReplaceAll(*equation, L"\"\"", L"\",\"");
    std::vector<cppstring> protection;
    text = ReplaceColumnNames(text, &protection, true);
    text = ReplaceAll(text, L"...", cppstring());
    if (GBasePreferences::DecimalPoint() != L',' && !GFormulaDocument::IsLocaleChangedForWrite())
    {
        // A comma without a blank gets one; one with blanks keeps the blanks it had.
        text = ReplaceAll(text, L",", L", ");
        text = ReplaceAll(text, L",  ", L", ");
    }
    *equation = RestoreColumnNames(text, protection);
}

cppstring GMathEngine::TestForMatchingQuotes(const cppstring& equation)
{
    std::size_t count = 0;
    for (wchar_t c : equation)
        count += c == L'"' ? 1 : 0;
    if (count % 2 == 0)
        return cppstring();
    return Text(L"IDSX_UNMATCHED_QUOTE") + equation.substr(0, equation.find(L'"') + 1);
}

cppstring GMathEngine::TestColumnNames(const cppstring& equation)
{
    // The checks serve the calculated-column dialog, which needs the data world.
    GSTD_ASSERT(DataWorld() != nullptr);
    const cppstring remaining = ReplaceColumnNames(equation, nullptr, false);
    if (remaining.find(L'"') == cppstring::npos)
        return cppstring();
    return ReplaceAll(Text(L"IDSX_ERROR_IN_EXPRESSION_STRING"), Text(L"IDSX_ERROR_IN_EXPRESSION_STRING_SUB"),
                      FirstQuotedName(remaining));
}

cppstring GMathEngine::TestForMatchingParens(const cppstring& equation)
{
    std::vector<std::size_t> open;
    bool insideQuotes = false;
    std::size_t error = cppstring::npos;
    for (std::size_t i = 0; i < equation.size() && error == cppstring::npos; ++i)
    {
        const wchar_t c = equation[i];
        if (c == L'"')
            insideQuotes = !insideQuotes;
        else if (insideQuotes)
            continue;
        else if (c == L'(')
            open.push_back(i);
        else if (c == L')')
        {
            if (open.empty())
                error = i;
            else
                open.pop_back();
        }
    }
    // The earliest parenthesis still open.
    if (error == cppstring::npos && !open.empty())
        error = open.front();
    if (error == cppstring::npos)
        return cppstring();
    return Text(L"IDSX_MISMATCHED_PAREN") + equation.substr(0, error + 1);
}

cppstring GMathEngine::TestForGoodColumnNames(const cppstring& equation)
{
    const GDataWorld* world = DataWorld();
    GSTD_ASSERT(world != nullptr);
    const cppstring remaining = world ? WithoutShortNames(equation, *world) : equation;
    if (remaining.find(L'"') == cppstring::npos)
        return cppstring();
    return ReplaceAll(Text(L"IDSX_INVALID_COLUMN_NAME"), Text(L"IDSX_INVALID_COLUMN_NAME_SUB"),
                      FirstQuotedName(remaining));
}

cppstring GMathEngine::ParseCalcColumnEquationForErrors(const cppstring& equation)
{
    if (equation.empty())
        return Text(L"IDSX_EXPRESSION_IS_EMPTY");
    cppstring message = TestForMatchingQuotes(equation);
    if (message.empty())
        message = TestColumnNames(equation);
    if (message.empty())
        message = TestForMatchingParens(equation);
    return message;
}

bool GMathEngine::IsCharOKBeforeX(wchar_t c)
{
    return c == L'^' || c == L'*' || c == L'/' || c == L'+' || c == L'-' || c == L'(' || c == L',';
}

bool GMathEngine::IsAlphaNumeric(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || IsDigit(c);
}
