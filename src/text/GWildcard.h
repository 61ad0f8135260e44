#pragma once

#include "text/cppstring.h"

// Wildcard matching of whole texts: "*" matches any run of characters (also none), "?" exactly
// one character, and "[...]" one character of a set ("[!...]" one character not in it; "a-z"
// an inclusive range by code point). There is no escape character, and matching is
// case-sensitive. Static members only.
class GWildcard
{
public:
    GWildcard() = delete;

    static bool Match(const cppstring& pattern, const cppstring& text);

    // 1 when the whole text matches the whole pattern, else 0.
    static int wildcardfit(const wchar_t* wildcard, const wchar_t* test);

    // Called with *wildcard just after "[": 1 when **test fits the set. Leaves *wildcard on the
    // closing bracket (or on the end of an unterminated pattern) and advances *test on a fit.
    static int set(const wchar_t** wildcard, const wchar_t** test);

    // Called with *wildcard on "*": 1 when the rest of the pattern matches some tail of the text,
    // with *test left where that tail starts.
    static int asterisk(const wchar_t** wildcard, const wchar_t** test);
};
