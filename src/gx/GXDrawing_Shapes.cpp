#include <vector>

#include "gx/GXColor.h"
#include "gx/GXDrawing.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXStPen.h"

namespace
{
// Hollow styles 8 to 14 draw the shapes of 1 to 7.
int ShapeOfStyle(EPointProtectorStyle style)
{
    return style >= kPointProtectorHollowCircle && style <= kPointProtectorHollowTriangleDown ? style - 7 : style;
}

bool IsFilledStyle(EPointProtectorStyle style)
{
    return (style >= kPointProtectorCircle && style <= kPointProtectorTriangleDown) ||
           style == kPointProtectorFilledPlus;
}

// Polygons are closed by repeating their first point.
std::vector<SRealPoint> Closed(std::vector<SRealPoint> points)
{
    points.push_back(points.front());
    return points;
}
}  // namespace

void GXDrawing::XDrawPointProtector(GXDrawingContext* context, const SRealPoint& center, EPointProtectorStyle style,
                                    const SColor& color, double size, double lineWidth)
{
    GXStPen pen(context, color, lineWidth, kTickStyleSolid, color,
                IsFilledStyle(style) ? kFillStyleFilled : kFillStyleHollow);
    const double x = center.x;
    const double y = center.y;
    const double h = size / 2.0;
    const double q = size / 4.0;
    // One system point in logical units: the shapes are nudged by whole points.
    const double g = context->OSConvertSystemDistanceToLogicalDistance(1.0);
    const GRealRect square(x - h, y - h, x + h, y + h);

    switch (ShapeOfStyle(style))
    {
    case kPointProtectorCircle: pen.OSOval(square); break;
    case kPointProtectorSquare: pen.OSRectangle(square); break;
    case kPointProtectorTriangleUp:
        pen.OSPolygon(Closed({{x - h, y + h - 2 * g}, {x, y - h - 2 * g}, {x + h, y + h - 2 * g}}));
        break;
    case kPointProtectorDiamond: pen.OSPolygon(Closed({{x - h, y}, {x, y - h}, {x + h, y}, {x, y + h}})); break;
    case kPointProtectorUprightBar: pen.OSRectangle(GRealRect(x - q, y - h, x + q + g, y + h + g)); break;
    case kPointProtectorFlatBar: pen.OSRectangle(GRealRect(x - h, y - q, x + h + g, y + q + g)); break;
    case kPointProtectorTriangleDown:
        pen.OSPolygon(Closed({{x - h, y - h + g}, {x, y + h + g}, {x + h, y - h + g}}));
        break;
    case kPointProtectorPlus:
    case kPointProtectorFilledPlus:
        pen.OSPolygon(Closed({{x - h - g, y - q + g},
                              {x - q + g, y - q + g},
                              {x - q + g, y - h - g},
                              {x + q - g, y - h - g},
                              {x + q - g, y - q + g},
                              {x + h + g, y - q + g},
                              {x + h + g, y + q - g},
                              {x + q - g, y + q - g},
                              {x + q - g, y + h + g},
                              {x - q + g, y + h + g},
                              {x - q + g, y + q - g},
                              {x - h - g, y + q - g}}));
        break;
    default: break;
    }
}

void GXDrawing::XDrawSpin(GXDrawingContext* context, const GRealRect& rect, bool up, bool pressed)
{
    XDraw3DRectangle(context, rect, true, GXColor::GetStandardColor(kColorLightGray), pressed);

    const double left = rect.left_;
    const double top = rect.top_;
    const double right = rect.right_;
    const double width = rect.Width();
    const double height = rect.Height();
    // Pressed, the arrow sinks one point right and down with its face.
    const double d = pressed ? context->OSConvertSystemDistanceToLogicalDistance(1.0) : 0.0;
    const double apexY = up ? top + height / 3 : top + 2 * height / 3;
    const double baseY = up ? top + 2 * height / 3 : top + height / 3;
    const std::vector<SRealPoint> arrow = {{(left + right) / 2 + d, apexY + d},
                                           {left + width / 3 + d, baseY + d},
                                           {left + 2 * width / 3 + d, baseY + d}};
    const SColor black = GXColor::GetStandardColor(kColorBlack);
    GXStPen pen(context, black, 0.0, kTickStyleSolid, black, kFillStyleFilled);
    pen.OSPolygon(arrow);
}

void GXDrawing::XDraw3DRectangle(GXDrawingContext* context, const GRealRect& rect, bool fill, const SColor& fillColor,
                                 bool sunken)
{
    if (fill)
    {
        GXStPen pen(context, fillColor, 0.0, kTickStyleSolid, fillColor, kFillStyleFilled);
        pen.OSRectangle(rect);
    }

    const double l = rect.left_;
    const double t = rect.top_;
    const double b = rect.bottom_;
    const double r = rect.right_;
    const double p = context->GetPixelWidth();
    struct SStroke
    {
        SRealPoint from, corner, to;
        EColor raised, sunken;
    };
    const SStroke strokes[] = {
        {{l, b}, {l, t}, {r - p, t}, kColorLightGray, kColorDarkGray},
        {{l + p, b - p}, {l + p, t + p}, {r - 2 * p, t + p}, kColorWhite, kColorBlack},
        {{l + p, b}, {r, b}, {r, t}, kColorBlack, kColorWhite},
        {{l + 2 * p, b - p}, {r - p, b - p}, {r - p, t + p}, kColorDarkGray, kColorLightGray},
    };
    for (const SStroke& stroke : strokes)
    {
        GXStPen pen(context, GXColor::GetStandardColor(sunken ? stroke.sunken : stroke.raised), 0.0, kTickStyleSolid,
                    SColor(0, 0, 0), kFillStyleHollow);
        pen.OSMoveTo(stroke.from);
        pen.OSLineTo(stroke.corner);
        pen.OSLineTo(stroke.to);
    }
}

void GXDrawing::XDrawResizeHandle(GXDrawingContext* context, const GRealRect& rect, bool)
{
    // Slightly less than one point, as handles have always been inset.
    constexpr double k = 0.013888;
    {
        GXStPen pen(context, GXColor::GetStandardColor(45), 0.0, kTickStyleSolid, GXColor::GetDarkSelectColor(),
                    kFillStyleFilled);
        pen.OSRectangle(rect);
    }
    GXStPen pen(context, GXColor::GetLightSelectColor(), 0.0, kTickStyleSolid, GXColor::GetDarkSelectColor(),
                kFillStyleFilled);
    pen.OSMoveTo(rect.left_ + k, rect.bottom_ - k);
    pen.OSLineTo(rect.left_ + k, rect.top_ + k);
    pen.OSLineTo(rect.right_ - k, rect.top_ + k);
}
