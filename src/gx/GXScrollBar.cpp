#include "gx/GXScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

GXScrollBar::~GXScrollBar() { OSDestroy(); }

void GXScrollBar::SetIsHidden(bool hidden)
{
    m_hidden = hidden;
    OSHide(hidden);
}

namespace
{
// The span as the platform evaluates it: 32-bit signed.
std::int32_t Span(unsigned long minimum, unsigned long maximum, unsigned long page)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(maximum - minimum - page + 1));
}
}  // namespace

float GXScrollBar::KnobValue(unsigned long position, unsigned long minimum, unsigned long maximum, unsigned long page)
{
    const std::int32_t span = Span(minimum, maximum, page);
    if (span <= 0)
        return 0.0f;
    const float value = (static_cast<float>(position) - static_cast<float>(minimum)) / static_cast<float>(span);
    return std::clamp(value, 0.0f, 1.0f);
}

float GXScrollBar::KnobProportion(unsigned long minimum, unsigned long maximum, unsigned long page)
{
    const std::int32_t divisor = static_cast<std::int32_t>(static_cast<std::uint32_t>(maximum - minimum + 1));
    if (divisor == 0)
        return 0.0f;
    return std::clamp(static_cast<float>(page) / static_cast<float>(divisor), 0.0f, 1.0f);
}

unsigned long GXScrollBar::PositionFromKnob(float knob, unsigned long minimum, unsigned long maximum, unsigned long page)
{
    const std::int32_t span = Span(minimum, maximum, page);
    if (span <= 0)
        return minimum;
    return static_cast<unsigned long>(std::floor(knob * static_cast<float>(span) + static_cast<float>(minimum) + 0.5f));
}

SSystemRect GXScrollBar::AdjustScrollerFrame(SSystemRect frame, float s)
{
    const double width = s;
    if (frame.height > frame.width)
    {
        if (width > frame.width)
        {
            frame.x -= width - frame.width + 2;
            frame.width = width;
        }
        frame.height -= 1;
    }
    else if (width > frame.height)
    {
        frame.y -= width - frame.height + 2;
        frame.height = width;
    }
    else
    {
        frame.y -= 2;
        frame.x += 1;
        frame.width -= 2;
    }
    return frame;
}

void GXScrollBar::OSIncrement()
{
    const unsigned long position = OSGetScrollPosition() + 1;
    OSSetScrollPosition(std::min(position, m_maximum));
}

void GXScrollBar::OSIncrementPage()
{
    const unsigned long position = OSGetScrollPosition() + m_page;
    OSSetScrollPosition(std::min(position, m_maximum));
}

void GXScrollBar::OSDecrement()
{
    const unsigned long position = OSGetScrollPosition();
    if (position == 0)
        return OSSetScrollPosition(0);
    OSSetScrollPosition(std::max(position - 1, m_minimum));
}

void GXScrollBar::OSDecrementPage()
{
    const std::int32_t position = static_cast<std::int32_t>(OSGetScrollPosition() - m_page);
    if (position < 0 || static_cast<unsigned long>(position) < m_minimum)
        return OSSetScrollPosition(m_minimum);
    OSSetScrollPosition(static_cast<unsigned long>(position));
}

void GXScrollBar::OSScrollBy(int count)
{
    const std::int32_t sum = static_cast<std::int32_t>(OSGetScrollPosition() + static_cast<long>(count));
    if (count < 0 && sum < 0)
        return OSSetScrollPosition(0);
    OSSetScrollPosition(OSGetScrollPosition() + static_cast<long>(count));
}

int GXScrollBar::DialogScrollerLastValue(int minimum, int maximum, int page)
{
    const long long span = static_cast<long long>(maximum) - minimum - page + 1;
    return span > 0 ? static_cast<int>(maximum - static_cast<long long>(page) + 1) : minimum;
}

int GXScrollBar::DialogScrollerPageValue(int value, int page, bool forward)
{
    const long long next = forward ? static_cast<long long>(value) + page - 1 : static_cast<long long>(value) - page - 1;
    return static_cast<int>(std::clamp<long long>(next, INT32_MIN, INT32_MAX));
}
