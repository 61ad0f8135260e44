#include "text/GWildcard.h"

bool GWildcard::Match(const cppstring& pattern, const cppstring& text)
{
    return wildcardfit(pattern.c_str(), text.c_str()) == 1;
}

int GWildcard::wildcardfit(const wchar_t* wildcard, const wchar_t* test)
{
    // Every element other than "*" takes exactly one character, so when a later element fails only
    // the most recent asterisk needs to take one more character: earlier asterisks could not help
    // the match anywhere the latest one cannot. That keeps the work within pattern length times
    // text length, however many asterisks there are.
    const wchar_t* starPattern = nullptr;  // just after the latest run of asterisks
    const wchar_t* starText = nullptr;     // where the text after that asterisk now starts
    while (*test)
    {
        if (*wildcard == L'*')
        {
            while (*wildcard == L'*')
                ++wildcard;
            starPattern = wildcard;
            starText = test;
            continue;
        }
        bool fit = false;
        if (*wildcard == L'?')
        {
            ++wildcard;
            ++test;
            fit = true;
        }
        else if (*wildcard == L'[')
        {
            ++wildcard;
            fit = set(&wildcard, &test) == 1;
            if (*wildcard)  // step over the closing bracket, never over the end of the pattern
                ++wildcard;
        }
        else if (*wildcard && *wildcard == *test)
        {
            ++wildcard;
            ++test;
            fit = true;
        }
        if (fit)
            continue;
        if (starPattern == nullptr)
            return 0;
        wildcard = starPattern;
        test = ++starText;
    }
    // Trailing asterisks match the empty rest of the text.
    while (*wildcard == L'*')
        ++wildcard;
    return *wildcard ? 0 : 1;
}

int GWildcard::set(const wchar_t** wildcard, const wchar_t** test)
{
    const wchar_t* p = *wildcard;
    const wchar_t c = **test;
    int fit = 0;
    bool negated = false;
    if (*p == L'!')
    {
        negated = true;
        ++p;
    }

    // A closing bracket that stands first is a member, not the end of the set.
    bool first = true;
    while (*p && (*p != L']' || first))
    {
        if (!fit)
        {
            const bool isRange = *p == L'-' && !first && p[1] != L']' && p[1] != L'\0' && p[-1] < p[1];
            if (isRange)
            {
                if (c >= p[-1] && c <= p[1])
                {
                    fit = 1;
                    ++p;  // pass over the upper end of the range
                }
            }
            else if (*p == c)
                fit = 1;
        }
        ++p;
        first = false;
    }

    *wildcard = p;
    if (negated)
        fit = fit ? 0 : 1;
    if (fit)
        ++*test;
    return fit;
}

int GWildcard::asterisk(const wchar_t** wildcard, const wchar_t** test)
{
    ++*wildcard;
    // Question marks right after the asterisk each take one character in any case.
    while (**test && (**wildcard == L'?' || **wildcard == L'*'))
    {
        if (**wildcard == L'?')
            ++*test;
        ++*wildcard;
    }
    while (**wildcard == L'*')
        ++*wildcard;

    if (!**test)
        return **wildcard ? 0 : 1;

    int fit = wildcardfit(*wildcard, *test);
    while (!fit)
    {
        // Try the next tail; a literal pattern character can only start matching where the text
        // has that character, a set anywhere.
        ++*test;
        while (**test && **test != **wildcard && **wildcard != L'[')
            ++*test;
        if (!**test)
            break;
        fit = wildcardfit(*wildcard, *test);
    }
    if (!**test && !**wildcard)
        fit = 1;
    return fit;
}
