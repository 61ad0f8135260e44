#include <cwctype>

#include "formula/GMathEngine.h"
#include "text/GBasePreferences.h"
#include "text/QLBResourceStrings.h"

// The equation texts: English and localized forms, and the tidying of a typed equation. Column
// names stand in double quotes and are never touched.

namespace
{
// Applies the change to the text outside double quotes, piece by piece.
template <typename Change>
cppstring OutsideQuotes(const cppstring& text, Change change)
{
    cppstring result;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t quote = text.find(L'"', start);
        if (quote == cppstring::npos)
        {
            result += change(text.substr(start));
            break;
        }
        result += change(text.substr(start, quote - start));
        const std::size_t closing = text.find(L'"', quote + 1);
        if (closing == cppstring::npos)
        {
            result += text.substr(quote);  // an open quote keeps the rest as it is
            break;
        }
        result += text.substr(quote, closing - quote + 1);
        start = closing + 1;
    }
    return result;
}
}  // namespace

cppstring GMathEngine::TranslateEquationToEnglish(const cppstring& equation)
{
    const wchar_t point = GBasePreferences::DecimalPoint();
    return OutsideQuotes(equation, [point](const cppstring& piece) {
        cppstring text = QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction(piece);
        text = QLBResourceStrings::ReplaceLocalConstantWithEnglishConstant(text);
        if (point != L'.')
        {
            for (std::size_t i = 0; i + 1 < text.size(); ++i)
                if (text[i] == point && std::iswdigit(static_cast<wint_t>(text[i + 1])))
                    text[i] = L'.';
        }
        return text;
    });
}

cppstring GMathEngine::TranslateEquationFromEnglish(const cppstring& equation)
{
    const wchar_t point = GBasePreferences::DecimalPoint();
    return OutsideQuotes(equation, [point](const cppstring& piece) {
        cppstring text = QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction(piece);
        text = QLBResourceStrings::ReplaceEnglishConstantWithLocalConstant(text);
        if (point != L'.')
        {
            for (wchar_t& c : text)
                if (c == L'.')
                    c = point;
        }
        return text;
    });
}

void GMathEngine::FixupEquationString(cppstring* equation, const cppstring& /*variable*/)
{
    if (!equation)
        return;
    // Two quoted names side by side are two arguments.
    cppstring text;
    for (std::size_t i = 0; i < equation->size(); ++i)
    {
        text.push_back((*equation)[i]);
        if ((*equation)[i] == L'"' && i + 1 < equation->size() && (*equation)[i + 1] == L'"')
            text.push_back(L',');
    }
    const bool commaIsDecimal = GBasePreferences::DecimalPoint() == L',';
    *equation = OutsideQuotes(text, [commaIsDecimal](const cppstring& piece) {
        cppstring result;
        for (std::size_t i = 0; i < piece.size(); ++i)
        {
            if (piece.compare(i, 3, L"...") == 0)
            {
                i += 2;
                continue;
            }
            result.push_back(piece[i]);
            if (piece[i] == L',' && !commaIsDecimal)
            {
                while (i + 1 < piece.size() && piece[i + 1] == L' ')
                    ++i;
                result.push_back(L' ');
            }
        }
        return result;
    });
}
