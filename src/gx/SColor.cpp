#include "gx/SColor.h"

#include <cwchar>
#include <string>

#include "gx/GXColor.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr float kFullComponent = 65535.0f;

bool IsWhiteSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

bool IsLetterOrDigit(std::wistream::int_type c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9');
}

// The C library's conversion with automatic base detection: "0x" hexadecimal, a leading 0 octal.
long NumberOf(const std::wstring& text) { return std::wcstol(text.c_str(), nullptr, 0); }

cppstring HTMLComponent(float fraction)
{
    return GTextUtils::LongToHex(static_cast<long>(fraction * 255.0f), true);
}
}  // namespace

float SColor::GetRPercent() const { return static_cast<float>(red) / kFullComponent; }
float SColor::GetGPercent() const { return static_cast<float>(green) / kFullComponent; }
float SColor::GetBPercent() const { return static_cast<float>(blue) / kFullComponent; }
float SColor::GetAPercent() const { return static_cast<float>(alpha) / kFullComponent; }

cppstring SColor::GetHTMLColor() const
{
    return cppstring(L"#") + HTMLComponent(GetRPercent()) + HTMLComponent(GetGPercent()) +
           HTMLComponent(GetBPercent());
}

bool operator==(SColor const& a, SColor const& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

bool operator!=(SColor const& a, SColor const& b) { return !(a == b); }

std::wostream& operator<<(std::wostream& stream, SColor const& color)
{
    const cppstring prefix = QLBResourceStrings::StringValueForKey(L"IDSX_0X");
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");

    stream << std::hex;
    stream << prefix << color.red;
    stream << space << prefix << color.green;
    stream << space << prefix << color.blue;
    stream << L"|";
    stream << space << prefix << color.alpha;
    // The colour number as its 32-bit pattern: -1 is written as ffffffff.
    stream << space << prefix << static_cast<std::uint32_t>(color.eColor);
    stream << std::dec;
    return stream;
}

std::wistream& operator>>(std::wistream& stream, SColor& color)
{
    std::wstring redText, greenText, blueText;
    stream >> redText >> greenText >> blueText;

    // Look for a "|" standing apart from the blue word; it announces alpha and the colour number.
    bool hasAlphaPart = false;
    for (;;)
    {
        wchar_t c = 0;
        stream.get(c);
        if (stream.fail() || stream.bad())
            break;
        if (IsWhiteSpace(c))
            continue;
        if (c == L'|')
        {
            hasAlphaPart = true;
            break;
        }
        if (!IsLetterOrDigit(stream.peek()))
            break;
    }

    if (hasAlphaPart)
    {
        std::wstring alphaText, colorText;
        stream >> alphaText;
        for (;;)
        {
            wchar_t c = 0;
            stream.get(c);
            if (stream.fail() || stream.bad())
                break;
            if (IsWhiteSpace(c))
                continue;
            colorText += c;
            if (!IsLetterOrDigit(stream.peek()))
                break;
        }
        color.alpha = static_cast<unsigned short>(NumberOf(alphaText));
        color.eColor = static_cast<EColor>(static_cast<unsigned short>(NumberOf(colorText)));
        // A stored number outside the table names no standard colour; keeping it would index
        // past the table wherever the number is used.
        if (color.eColor >= GXColor::kNumStandardColors)
            color.eColor = GXColor::kNoStandardColor;
    }
    else
    {
        color.alpha = 0xFFFF;
        color.eColor = GXColor::kNoStandardColor;
    }

    color.red = static_cast<unsigned short>(NumberOf(redText));
    color.green = static_cast<unsigned short>(NumberOf(greenText));
    color.blue = static_cast<unsigned short>(NumberOf(blueText));

    if (color.eColor == GXColor::kNoStandardColor)
        color.eColor = GXColor::GetEColorForColor(color);
    return stream;
}
