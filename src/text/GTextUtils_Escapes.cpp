#include "text/GTextUtils.h"

#include <algorithm>
#include <cwchar>
#include <map>

#include "text/GDiagnostics.h"
#include "text/GCharacters.h"

// Numeric character escapes of tag text ("&#176;") and the special-character tables. The tables
// are built once, on first use, under the language's thread-safe static initialisation, so
// writers on any thread see them whole.

const std::vector<wchar_t>& GTextUtils::GetUnicodeCharactersToEscape()
{
    // The ampersand must come first: escapes inserted for later characters carry one.
    static const std::vector<wchar_t> kvUnicodeCharactersToEscape = {
        L'&',      L'\u00B0', L'\u00B5', L'\u00B1', L'\u00BC', L'\u00BD', L'\u00BE', L'\u00DD',
        L'\u00FD', L'\u0160', L'\u0161', L'\u00B2', L'\u00AB', L'\u00BB', L'>',      L'<',
    };
    return kvUnicodeCharactersToEscape;
}

cppstring GTextUtils::GetNonUnicodeSpecialCharacterForUTF16Code(std::uint16_t code)
{
    static const std::map<std::uint16_t, cppstring> kmNonUnicodeSpecialCharacters = {
        {GUTF16CharCode::kDegree, kDegreeChar},
        {GUTF16CharCode::kMu, kMuChar},
        {GUTF16CharCode::kPlusOrMinus, kPlusOrMinusChar},
        {GUTF16CharCode::kOneFourth, kOneQuarter},
        {GUTF16CharCode::kOneHalf, kOneHalf},
        {GUTF16CharCode::kThreeFourths, kThreeQuarters},
        {GUTF16CharCode::kUpperCaseYwithAcute, kCapYAcute},
        {GUTF16CharCode::kLowerCaseYwithAcute, kLwYAcute},
        {GUTF16CharCode::kUpperCaseSwithCaron, kCapSCaron},
        {GUTF16CharCode::kLowerCaseSwithCaron, kLwSCaron},
        {GUTF16CharCode::kSuperScriptTwo, kSuperScriptTwo},
        {GUTF16CharCode::kGreaterThan, kGreaterThanChar},
        {GUTF16CharCode::kLessThan, kLessThanChar},
        {GUTF16CharCode::kDoubleLeftAngleBracket, kDoubleLeftChar},
        {GUTF16CharCode::kDoubleRightAngleBracket, kDoubleRightChar},
        {GUTF16CharCode::kBullet, kBulletChar},
        {GUTF16CharCode::kLowerCasePi, kPiChar},
        {GUTF16CharCode::kCopyright, kCopyrightChar},
        {GUTF16CharCode::kRegistered, kRegisteredChar},
    };
    const auto found = kmNonUnicodeSpecialCharacters.find(code);
    return found == kmNonUnicodeSpecialCharacters.end() ? cppstring() : found->second;
}

// Nothing here depends on the operating system; the lists are the same on every platform.
const std::vector<cppstring>& GTextUtils::GetOSOutgoingSpecialChars()
{
    static const std::vector<cppstring> kvOutgoingSpecialChar = {kAmpersandChar, kGreaterThanChar, kLessThanChar};
    return kvOutgoingSpecialChar;
}

const std::vector<cppstring>& GTextUtils::GetOSOutgoingSpecialCharCodes()
{
    static const std::vector<cppstring> kvOutgoingSpecialCharCode = {L"&#38;", L"&#62;", L"&#60;"};
    return kvOutgoingSpecialCharCode;
}

cppstring GTextUtils::EncodeCharacterEscape(std::uint16_t code, bool hexadecimal)
{
    wchar_t buffer[16];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], hexadecimal ? L"&#x%x;" : L"&#%u;",
                  static_cast<unsigned>(code));
    return cppstring(buffer);
}

cppstring GTextUtils::GetOSNativeCharacterForUTF16Code(std::uint16_t code)
{
    return cppstring(static_cast<wchar_t>(code));
}

namespace
{
// Characters a number of an escape may hold (signs and the hexadecimal marks included, since the
// C library's reading accepts them); the digits an escape reads never run past them.
bool IsNumberCharacter(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F') || c == L'x' ||
           c == L'X' || c == L'+' || c == L'-';
}

// Reads the number of a candidate ("&#", a number, no ";") with the C library's automatic base:
// "&#x" hexadecimal, a leading 0 octal, else decimal; the low 16 bits count. False when the
// candidate is not an escape or holds no digit.
bool ReadEscapeNumber(const wchar_t* text, std::size_t size, std::uint16_t& code)
{
    code = 0;
    if (size < 3 || text[0] != L'&' || text[1] != L'#')
        return false;
    // Only the run of number characters after "&#" can matter to the reading; copying no more
    // keeps the cost of a candidate to its own digits.
    std::size_t used = 2;
    while (used < size && IsNumberCharacter(text[used]))
        ++used;
    cppstring candidate(text, used);
    candidate[0] = L' ';
    candidate[1] = L' ';
    const bool hexadecimal = candidate.size() > 2 && candidate[2] == L'x';
    if (hexadecimal)
        candidate[1] = L'0';
    const wchar_t* begin = candidate.c_str();
    wchar_t* end = nullptr;
    const unsigned long value = std::wcstoul(begin, &end, 0);
    code = static_cast<std::uint16_t>(value & 0xFFFFu);
    if (hexadecimal)
        return candidate.size() > 3 && std::iswxdigit(static_cast<std::wint_t>(candidate[3])) != 0;
    return end != begin;
}
}  // namespace

std::uint16_t GTextUtils::GetValueFromCharacterEscape(cppstring candidate)
{
    std::uint16_t code = 0;
    ReadEscapeNumber(candidate.c_str(), candidate.size(), code);
    return code;
}

void GTextUtils::ReplaceCharactersWithCharacterEscapes(cppstring* text, bool escapeAngleBrackets)
{
    const std::vector<wchar_t>& toEscape = GetUnicodeCharactersToEscape();
    GSTD_ASSERT(!toEscape.empty());
    if (text == nullptr || text->empty())
        return;

    // One pass does what escaping character by character in list order does: the ampersand is
    // in the list, and no escape holds another listed character, so nothing is escaped twice.
    auto escaped = [&](wchar_t c) {
        if (!escapeAngleBrackets && (c == L'<' || c == L'>'))
            return false;
        return std::find(toEscape.begin(), toEscape.end(), c) != toEscape.end();
    };
    if (std::none_of(text->begin(), text->end(), escaped))
        return;
    cppstring result;
    result.reserve(text->size() + 16);
    for (wchar_t c : *text)
    {
        if (escaped(c))
            result += EncodeCharacterEscape(static_cast<std::uint16_t>(c), false);
        else
            result.push_back(c);
    }
    *text = std::move(result);
}

cppstring GTextUtils::ReplaceCharactersWithCharacterEscapes(const cppstring& text, bool escapeAngleBrackets)
{
    cppstring copy(text);
    ReplaceCharactersWithCharacterEscapes(&copy, escapeAngleBrackets);
    return copy;
}

void GTextUtils::ReplaceCharacterEscapesWithCharacters(cppstring* text)
{
    if (text == nullptr)
        return;
    const cppstring& source = *text;
    const std::size_t size = source.size();
    cppstring result;
    std::size_t copied = 0;  // source[0, copied) is in result
    std::size_t start = 0;
    bool changed = false;
    // One pass: the next ";" and the next blank are found once and reused by every "&#" before
    // them, so a text full of unfinished escapes costs no more than its length.
    std::size_t nextSemicolon = 0;
    bool semicolonKnown = false;
    std::size_t nextBlank = 0;
    bool blankKnown = false;
    while (start < size)
    {
        const std::size_t escape = source.find(L"&#", start);
        if (escape == cppstring::npos)
            break;
        if (!semicolonKnown || nextSemicolon < escape)
        {
            nextSemicolon = source.find(L';', escape);
            semicolonKnown = true;
        }
        const std::size_t end = nextSemicolon;
        if (end == cppstring::npos)
            break;
        if (!blankKnown || nextBlank < escape)
        {
            nextBlank = escape;
            while (nextBlank < size && Gisspace(source[nextBlank]) == 0)
                ++nextBlank;
            blankKnown = true;
        }
        // A blank before the ";" means this is ordinary text, not an escape: the rest stays as it is.
        if (nextBlank < end)
            break;
        std::uint16_t code = 0;
        if (!ReadEscapeNumber(source.data() + escape, end - escape, code))
        {
            // Without a number it is not an escape; keep it and look on from the next character.
            start = escape + 1;
            continue;
        }
        result.append(source, copied, escape - copied);
        result += GetOSNativeCharacterForUTF16Code(code);
        copied = end + 1;
        start = end + 1;  // a character produced here never starts another escape
        changed = true;
    }
    if (!changed)
        return;
    result.append(source, copied, cppstring::npos);
    *text = std::move(result);
}

cppstring GTextUtils::ReplaceCharacterEscapesWithCharacters(const cppstring& text)
{
    cppstring copy(text);
    ReplaceCharacterEscapesWithCharacters(&copy);
    return copy;
}
