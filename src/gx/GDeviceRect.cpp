#include "gx/GDeviceRect.h"

#include "text/QLBResourceStrings.h"

std::wostream& operator<<(std::wostream& stream, const GDeviceRect& rect)
{
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    stream << rect.left_ << space << rect.top_ << space << rect.right_ << space << rect.bottom_;
    return stream;
}

std::wistream& operator>>(std::wistream& stream, GDeviceRect& rect)
{
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (stream >> left >> top >> right >> bottom)
        rect.SetRect(left, top, right, bottom);
    return stream;
}
