#include "core/GRealRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

double GRealRect::Width() const { return std::fabs(right_ - left_); }
double GRealRect::Height() const { return std::fabs(bottom_ - top_); }

void GRealRect::Normalize()
{
    if (left_ > right_)
        std::swap(left_, right_);
    if (top_ > bottom_)
        std::swap(top_, bottom_);
}

void GRealRect::Offset(double dx, double dy)
{
    left_ += dx;
    right_ += dx;
    top_ += dy;
    bottom_ += dy;
}

void GRealRect::Scale(double sx, double sy)
{
    const double w = right_ - left_;
    const double h = bottom_ - top_;
    const SRealPoint c = Center();
    left_ = c.x - sx * w / 2.0;
    right_ = c.x + sx * w / 2.0;
    top_ = c.y - sy * h / 2.0;
    bottom_ = c.y + sy * h / 2.0;
}

void GRealRect::ScaleFromOrigin(double sx, double sy)
{
    left_ *= sx;
    right_ *= sx;
    top_ *= sy;
    bottom_ *= sy;
}

void GRealRect::IndentByMargin(double margin)
{
    Normalize();
    left_ += margin;
    top_ += margin;
    right_ -= margin;
    bottom_ -= margin;
}

void GRealRect::IndentByMargin(const GRealRect& margins)
{
    Normalize();
    left_ += margins.left_;
    top_ += margins.top_;
    right_ -= margins.right_;
    bottom_ -= margins.bottom_;
}

GRealRect GRealRect::Intersect(GRealRect other) const
{
    GRealRect self = *this;
    self.Normalize();
    other.Normalize();
    GRealRect result(std::max(self.left_, other.left_), std::max(self.top_, other.top_),
                     std::min(self.right_, other.right_), std::min(self.bottom_, other.bottom_));
    if (result.left_ > result.right_ || result.top_ > result.bottom_)
        result.DoEmpty();
    return result;
}

bool GRealRect::IsIntersects(const GRealRect* other) const { return !Intersect(*other).IsEmpty(); }

GRealRect GRealRect::Union(GRealRect other) const
{
    GRealRect self = *this;
    self.Normalize();
    other.Normalize();
    return GRealRect(std::min(self.left_, other.left_), std::min(self.top_, other.top_),
                     std::max(self.right_, other.right_), std::max(self.bottom_, other.bottom_));
}

bool GRealRect::IsInside(GRealRect container) const
{
    GRealRect self = *this;
    self.Normalize();
    container.Normalize();
    return self.top_ >= container.top_ && self.bottom_ <= container.bottom_ && self.left_ >= container.left_ &&
           self.right_ <= container.right_;
}

bool GRealRect::IsInside(const SRealPoint& point) const
{
    GRealRect self = *this;
    self.Normalize();
    return self.left_ <= point.x && point.x <= self.right_ && self.top_ <= point.y && point.y <= self.bottom_;
}

SRealPoint GRealRect::Subtract(const GRealRect& other) const
{
    return SRealPoint(left_ - other.left_, top_ - other.top_);
}

SRealPoint GRealRect::Center() const { return SRealPoint((left_ + right_) / 2.0, (top_ + bottom_) / 2.0); }

GRealRect GRealRect::FitRectInsideRect(const GRealRect& bounds) const
{
    GRealRect fitted = *this;
    if (fitted.left_ < bounds.left_)
        fitted.Offset(bounds.left_ - fitted.left_, 0.0);
    if (fitted.right_ > bounds.right_)
        fitted.Offset(bounds.right_ - fitted.right_, 0.0);
    if (fitted.top_ < bounds.top_)
        fitted.Offset(0.0, bounds.top_ - fitted.top_);
    if (fitted.bottom_ > bounds.bottom_)
        fitted.Offset(0.0, bounds.bottom_ - fitted.bottom_);
    return fitted;
}

SRealPoint GRealRect::FitPointInsideRect(SRealPoint p) const
{
    p.x = std::min(std::max(p.x, left_), right_);
    p.y = std::min(std::max(p.y, top_), bottom_);
    return p;
}

GRealRect GRealRect::ResizeAndCenterInsideRect(GRealRect content, GRealRect margins) const
{
    GRealRect frame = *this;
    frame.IndentByMargin(margins);
    double scale = frame.Width() / content.Width();
    if (frame.Height() < content.Height() * scale)
        scale = frame.Height() / content.Height();
    const double width = content.Width() * scale;
    const double height = content.Height() * scale;
    const double left = frame.left_ + (frame.Width() - width) / 2.0;
    const double top = frame.top_ + (frame.Height() - height) / 2.0;
    return GRealRect(left, top, left + width, top + height);
}

void GRealRect::Resize(double dx, double dy, ERectAnchor anchor, double minWidth, double minHeight,
                       bool keepProportion)
{
    // Where the handle moves the left or top edge, growth is measured outwards.
    if (anchor == kAnchorRightMiddle || anchor == kAnchorTopRight || anchor == kAnchorBottomRight)
        dx = -dx;
    if (anchor == kAnchorBottomMiddle || anchor == kAnchorBottomLeft || anchor == kAnchorBottomRight)
        dy = -dy;

    const bool horizontalEdge = anchor == kAnchorLeftMiddle || anchor == kAnchorRightMiddle;
    const bool verticalEdge = anchor == kAnchorTopMiddle || anchor == kAnchorBottomMiddle;
    if (!keepProportion)
    {
        if (horizontalEdge)
            dy = 0.0;
        if (verticalEdge)
            dx = 0.0;
    }
    else
    {
        const double w = Width();
        const double h = Height();
        if (w != 0.0 || h != 0.0)
        {
            if (horizontalEdge)
            {
                if (w != 0.0)
                    dy = h * dx / w;
            }
            else if (h != 0.0)
                dx = w * dy / h;
        }
    }

    const double oldWidth = Width();
    const double oldHeight = Height();
    GRealRect candidate(left_, top_, right_ + dx, bottom_ + dy);
    if (minWidth > candidate.Width() || candidate.right_ < candidate.left_)
        candidate.right_ = candidate.left_ + minWidth;
    if (minHeight > candidate.Height() || candidate.bottom_ < candidate.top_)
        candidate.bottom_ = candidate.top_ + minHeight;

    const double dw = oldWidth - candidate.Width();
    const double dh = oldHeight - candidate.Height();
    switch (anchor)
    {
    case kAnchorCenter: candidate.Offset(dw / 2.0, dh / 2.0); break;
    case kAnchorTopMiddle: candidate.Offset(dw / 2.0, 0.0); break;
    case kAnchorLeftMiddle: candidate.Offset(0.0, dh / 2.0); break;
    case kAnchorBottomMiddle: candidate.Offset(dw / 2.0, dh); break;
    case kAnchorRightMiddle: candidate.Offset(dw, dh / 2.0); break;
    case kAnchorTopRight: candidate.Offset(dw, 0.0); break;
    case kAnchorBottomLeft: candidate.Offset(0.0, dh); break;
    case kAnchorBottomRight: candidate.Offset(dw, dh); break;
    default: break;
    }
    *this = candidate;
}

bool operator==(const GRealRect& a, const GRealRect& b)
{
    return a.top_ == b.top_ && a.left_ == b.left_ && a.bottom_ == b.bottom_ && a.right_ == b.right_;
}

bool operator!=(const GRealRect& a, const GRealRect& b) { return !(a == b); }
