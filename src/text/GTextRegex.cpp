#include <exception>
#include <regex>

#include "text/GDiagnostics.h"
#include "text/GTextRegex.h"
#include "text/GTextUtils.h"

namespace GTextRegex
{
bool qlb_regex_match(const cppstring& text, const std::wregex& expression)
{
    std::wsmatch results;
    return qlb_regex_match(text, results, expression);
}

bool qlb_regex_match(const cppstring& text, std::wsmatch& results, const std::wregex& expression)
{
    try
    {
        return std::regex_search(text, results, expression);
    }
    catch (const std::exception& error)
    {
        results = std::wsmatch();
        GSTD_TRACE(cppstring(L"Regular expression failed: ") + GTextUtils::ConvertUTF8StringToUTF16WideString(error.what()));
        return false;
    }
}
}  // namespace GTextRegex
