#pragma once

#include <regex>

#include "text/cppstring.h"

// Regular-expression searches with the engine's errors traced instead of thrown. Apart from
// GTextUtils so that only the few files that search with an expression compile <regex>.
namespace GTextRegex
{
// A search of the whole text with the expression (not a whole-text match). An error of the
// expression engine is traced and gives false. Prefer GTextUtils::ContainsInOrder for outside
// names: the engine recurses once per character and can exhaust the stack on long ones.
bool qlb_regex_match(const cppstring& text, const std::wregex& expression);
// Also fills results: the whole match, then every sub-match; emptied without a match.
bool qlb_regex_match(const cppstring& text, std::wsmatch& results, const std::wregex& expression);
}  // namespace GTextRegex
