#include "text/GWildcard.h"

bool GWildcard::Match(const cppstring& pattern, const cppstring& text)
{
    return wildcardfit(pattern.c_str(), text.c_str()) == 1;
}

int GWildcard::wildcardfit(const wchar_t* wildcard, const wchar_t* test)
{
    int fit = 1;
    while (fit && *wildcard && *test)
    {
        switch (*wildcard)
        {
        case L'?':
            ++wildcard;
            ++test;
            break;
        case L'[':
            ++wildcard;
            fit = set(&wildcard, &test);
            if (*wildcard)  // step over the closing bracket, never over the end of the pattern
                ++wildcard;
            break;
        case L'*':
            fit = asterisk(&wildcard, &test);
            break;
        default:
            fit = (*wildcard == *test) ? 1 : 0;
            ++wildcard;
            ++test;
            break;
        }
    }
    // Trailing asterisks match the empty rest of the text.
    while (fit && *wildcard == L'*')
        ++wildcard;
    return (fit && !*wildcard && !*test) ? 1 : 0;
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
