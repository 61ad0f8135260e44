#include <vector>

#include "data/GColumn.h"
#include "formula/GMathEngine.h"
#include "formula/GParser.h"
#include "objects/GStdObject.h"
#include "text/GBasePreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// The error text of a failed parse: which column reference was out of place or that an argument
// is missing, then the open function with its syntax lines. Lines are joined with "\r".

namespace
{
using GResourceText::Text;

// The position of a key, or none when the strings lack it.
bool Position(const wchar_t* key, uint64_t* position)
{
    *position = QLBResourceStrings::GetStringIndexByKey(key);
    return *position != QLBResourceStrings::kNotFoundIndex;
}

// The description lines of the function whose call syntax begins with callStart ("name(").
std::vector<cppstring> DescriptionLines(const cppstring& callStart)
{
    std::vector<cppstring> lines;
    uint64_t first = 0;
    uint64_t end = 0;
    if (!Position(L"IDSX_sin_description", &first) || !Position(L"IDSX_last_function_description", &end))
        return lines;
    const cppstring marker = Text(L"IDSX_FUNCTION_DESCRIPTIONS_SPECIAL_CHAR");
    if (marker.empty())
        return lines;
    for (uint64_t position = first; position < end; ++position)
    {
        const cppstring text = QLBResourceStrings::GetStringByIndex(position);
        if (text.find(marker) == cppstring::npos || text.compare(marker.size(), callStart.size(), callStart) != 0)
            continue;
        lines.push_back(text.substr(marker.size()));
        for (uint64_t next = position + 1; next < end; ++next)
        {
            const cppstring line = QLBResourceStrings::GetStringByIndex(next);
            if (line.find(marker) != cppstring::npos)
                break;
            lines.push_back(line);
        }
        break;
    }
    return lines;
}

bool IsLocalizedFunctionName(const cppstring& name)
{
    uint64_t first = 0;
    uint64_t end = 0;
    if (!Position(L"IDSX_sin", &first) || !Position(L"IDSX_last_function", &end))
        return false;
    for (uint64_t position = first; position < end; ++position)
        if (QLBResourceStrings::GetStringByIndex(position) == name)
            return true;
    return false;
}
}  // namespace

int GParser::ReportError(const std::string& tokenText)
{
    // Only the first report of a parse counts; at the end of the text there is no token to name.
    if (IsError() || tokenText.empty())
        return 0;

    cppstring column;
    if (tokenText[0] == kColumnPrefix || tokenText[0] == kFullColumnPrefix)
    {
        if (auto* found = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(LexColumnID(tokenText))))
            column = L"\"" + found->GetName() + L"\"";
    }
    cppstring error = column.empty() ? Text(L"IDSX_PARSE_TOKEN_ERROR_MISSING_ARG")
                                     : GTextUtils::StringReplace(Text(L"IDSX_PARSE_TOKEN_ERROR"),
                                                                 Text(L"IDSX_PARSE_TOKEN_ERROR_SUB"), column);

    const cppstring call =
        GMathEngine::TranslateEquationFromEnglish(GTextUtils::ConvertUTF8StringToUTF16WideString(PopFunctionName()) + L"(");
    const cppstring name = call.empty() ? cppstring() : call.substr(0, call.size() - 1);
    if (!name.empty() && IsLocalizedFunctionName(name))
    {
        error += L"\r\r";
        error += GTextUtils::StringReplace(Text(L"IDSX_PARSE_FUNCTION_ERROR"), Text(L"IDSX_PARSE_FUNCTION_ERROR_SUB"), name);
        error += L"\r";
        error += Text(L"IDSX_PARSE_FUNCTION_SYNTAX");
        for (const cppstring& line : DescriptionLines(call))
            error += line + L"\r";
        if (GBasePreferences::DecimalPoint() == L',')
            error += L"\r" + Text(L"IDSX_COMMA_PARAMETER_WARNING");
    }
    SetErrorString(error);
    return 1;
}
