#include "text/GTextUtils.h"

#include <algorithm>

#include "text/GBasePreferences.h"

namespace
{
// Extra width around the measured text, in device units.
constexpr int kTextBoxMargin = 25;
}  // namespace

std::int16_t GTextUtils::AdjustTextSizeByAppPref(std::int16_t size, bool apply, void* control)
{
    std::int16_t result = size;
    if (GBasePreferences::LargeText())
    {
        if (size <= 6)
            result = 8;
        else if (size == 7)
            result = 9;
        else if (size == 8)
            result = 10;
        else if (size <= 10)
            result = 12;
        else if (size <= 12)
            result = 14;
        else if (size <= 14)
            result = 16;
    }
    if (apply)
        OSApplyTextSize(result, control);
    return result;
}

GDeviceRect GTextUtils::GetBestRectForText(cppstring text, GDeviceRect bounds, int lineHeight, int minimumWidth)
{
    const int boundsWidth = bounds.Width();
    const auto measure = [boundsWidth](const cppstring& piece) {
        const int length = OSGetTextLength(piece);
        return length < 0 ? boundsWidth + 1 : length;
    };

    GDeviceRect box;
    int length = measure(text);
    cppstring piece = text;

    // The longest line that a carriage return ends, and the number of carriage returns.
    std::size_t returns = 0;
    std::size_t longest = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'\r')
        {
            ++returns;
            longest = std::max(longest, i - lineStart);
            lineStart = i + 1;
        }
    }

    int fullWidth = 0;
    if (longest > 0)
    {
        piece = text.substr(0, longest);
        length = measure(piece);
        fullWidth = length;
    }
    else
    {
        std::size_t n = text.size();
        while (n > 1 && length > boundsWidth)
        {
            --n;
            piece = text.substr(0, n);
            length = measure(piece);
        }
        longest = n;
    }

    const std::size_t extraLines = returns >= 1 ? returns - 1 : 1;
    // An empty text has no line length to divide by.
    std::size_t lines = (longest > 0 ? text.size() / longest : 0) + extraLines;
    box.bottom_ = box.top_ + lineHeight * static_cast<int>(lines);
    box.right_ = box.left_ + length + kTextBoxMargin;

    // Narrower and taller while the box is more than three times as wide as tall.
    while (static_cast<double>(length) > 3.0 * box.Height())
    {
        if (!piece.empty())
            piece.pop_back();
        length = measure(piece);
        if (--longest == 0 || length <= 0)
            break;
        lines = static_cast<unsigned>(fullWidth) / static_cast<unsigned>(length) + extraLines + text.size() / longest;
        box.right_ = box.left_ + length + kTextBoxMargin;
        box.bottom_ = box.top_ + lineHeight * static_cast<int>(lines);
        if (box.Width() < minimumWidth)
            break;
    }

    if (text.empty() || length < 1)
        return GDeviceRect();

    box.bottom_ += lineHeight;
    box.top_ = std::max(box.top_, bounds.top_);
    box.left_ = std::max(box.left_, bounds.left_);
    box.bottom_ = std::min(box.bottom_, bounds.bottom_);
    box.right_ = std::min(box.right_, bounds.right_);
    return box;
}
