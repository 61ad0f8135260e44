#include "text/GDeviceRect.h"

#include <algorithm>
#include <utility>

#include "text/QLBResourceStrings.h"

void GDeviceRect::Normalize()
{
    if (left_ > right_)
        std::swap(left_, right_);
    if (top_ > bottom_)
        std::swap(top_, bottom_);
}

void GDeviceRect::Offset(std::int32_t dx, std::int32_t dy)
{
    left_ += dx;
    right_ += dx;
    top_ += dy;
    bottom_ += dy;
}

void GDeviceRect::Scale(double sx, double sy)
{
    const std::int32_t cx = (left_ + right_) / 2;
    const std::int32_t cy = (top_ + bottom_) / 2;
    const std::int32_t halfWidth = Width() / 2;
    const std::int32_t halfHeight = Height() / 2;
    left_ = static_cast<std::int32_t>(cx - sx * halfWidth);
    right_ = static_cast<std::int32_t>(cx + sx * halfWidth);
    top_ = static_cast<std::int32_t>(cy - sy * halfHeight);
    bottom_ = static_cast<std::int32_t>(cy + sy * halfHeight);
}

void GDeviceRect::Resize(std::int32_t dx, std::int32_t dy, ERectAnchor anchor)
{
    switch (anchor)
    {
    case kAnchorTopLeft:
        right_ += dx;
        bottom_ += dy;
        break;
    case kAnchorCenter:
        left_ -= dx / 2;
        top_ -= dy / 2;
        right_ += dx / 2;
        bottom_ += dy / 2;
        break;
    case kAnchorTopMiddle: bottom_ += dy; break;
    case kAnchorLeftMiddle: right_ += dx; break;
    case kAnchorBottomMiddle: top_ += dy; break;
    case kAnchorRightMiddle: left_ += dx; break;
    case kAnchorTopRight:
        left_ += dx;
        bottom_ += dy;
        break;
    case kAnchorBottomLeft:
        top_ += dy;
        right_ += dx;
        break;
    case kAnchorBottomRight:
        left_ += dx;
        top_ += dy;
        break;
    default: break;
    }
}

bool GDeviceRect::IsInside(GDeviceRect container) const
{
    GDeviceRect self = *this;
    self.Normalize();
    container.Normalize();
    return self.top_ >= container.top_ && self.bottom_ <= container.bottom_ && self.left_ >= container.left_ &&
           self.right_ <= container.right_;
}

bool GDeviceRect::IsInside(SDevicePoint point) const
{
    GDeviceRect self = *this;
    self.Normalize();
    return self.left_ <= point.x && point.x <= self.right_ && self.top_ <= point.y && point.y <= self.bottom_;
}

GDeviceRect GDeviceRect::Union(GDeviceRect other) const
{
    GDeviceRect self = *this;
    self.Normalize();
    other.Normalize();
    return GDeviceRect(std::min(self.left_, other.left_), std::min(self.top_, other.top_),
                       std::max(self.right_, other.right_), std::max(self.bottom_, other.bottom_));
}

bool GDeviceRect::Intersects(const GDeviceRect* other) const
{
    if (IsEmpty() || other->IsEmpty())
        return false;
    return !(other->bottom_ < top_ || other->right_ < left_ || right_ < other->left_ || bottom_ < other->top_);
}

bool operator==(const GDeviceRect& a, const GDeviceRect& b)
{
    return a.top_ == b.top_ && a.left_ == b.left_ && a.bottom_ == b.bottom_ && a.right_ == b.right_;
}

bool operator!=(const GDeviceRect& a, const GDeviceRect& b) { return !(a == b); }

std::wostream& operator<<(std::wostream& stream, const GDeviceRect& rect)
{
    stream << rect.left_ << QLBResourceStrings::StringValueForKey(L"IDSX_SPACE") << rect.top_
           << QLBResourceStrings::StringValueForKey(L"IDSX_SPACE") << rect.right_
           << QLBResourceStrings::StringValueForKey(L"IDSX_SPACE") << rect.bottom_;
    return stream;
}

std::wistream& operator>>(std::wistream& stream, GDeviceRect& rect)
{
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (stream >> left >> top >> right >> bottom)
        rect.SetRect(left, top, right, bottom);
    return stream;
}
