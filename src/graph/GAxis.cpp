#include "graph/GAxis.h"

#include <algorithm>
#include <cmath>

#include "core/GUtils.h"
#include "page/GXElementArea.h"
#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.141592653589793;
}  // namespace

GAxis::GAxis() = default;

GAxis::~GAxis() = default;

double GAxis::Finite(double value, double kept)
{
    if (!GUtils::OSIsValidNumber(value))
        return kept;
    return std::clamp(value, -GRealNumbers::kRealMax, GRealNumbers::kRealMax);
}

void GAxis::SetMin(double value) { m_min = Finite(value, m_min); }

void GAxis::SetMax(double value) { m_max = Finite(value, m_max); }

void GAxis::SetDefaultMin(double value) { m_defaultMin = Finite(value, m_defaultMin); }

void GAxis::SetDefaultMax(double value) { m_defaultMax = Finite(value, m_defaultMax); }

bool GAxis::IsShowAllValuesAsMajorTicks() const
{
    return m_showAllValuesID != 0 && GStdObject::GetStdObjectPtr(m_showAllValuesID) != nullptr;
}

GXElementArea* GAxis::Area(const cppstring& name)
{
    if (!m_elementAreas)
        return nullptr;
    return &(*m_elementAreas)[name + m_areaSuffix];
}

void GAxis::InitializeAxisElementAreas(ElementAreaMap* areas, const cppstring& suffix)
{
    GSTD_ASSERT(areas);
    if (!areas)
        return;
    m_elementAreas = areas;
    m_areaSuffix = suffix;

    struct SAreaKind
    {
        const cppstring& name;
        std::int32_t layer;
        ECursorType verticalCursor;
        ECursorType horizontalCursor;
        const wchar_t* tooltipKey;
    };
    // The edit areas lie over the drag strips.
    const SAreaKind kinds[] = {
        {kGXE_AxisStretchMin, 2, kCursorYAxisPinBottom, kCursorXAxisPinLeft, L"IDSX_AXIS_TOOLTIP_STRETCH_MIN_CONSTANT"},
        {kGXE_AxisScrollMiddle, 2, kCursorYAxisScroll, kCursorXAxisScroll, L"IDSX_AXIS_TOOLTIP_SCROLL"},
        {kGXE_AxisStretchMax, 2, kCursorYAxisPinTop, kCursorXAxisPinRight, L"IDSX_AXIS_TOOLTIP_STRETCH_MAX_CONSTANT"},
        {kGXE_AxisEditMax, 3, kCursorIBeam, kCursorIBeam, L"IDSX_AXIS_TOOLTIP_EDIT_MAX"},
        {kGXE_AxisEditMin, 3, kCursorIBeam, kCursorIBeam, L"IDSX_AXIS_TOOLTIP_EDIT_MIN"},
    };
    for (const SAreaKind& kind : kinds)
    {
        GXElementArea& area = *Area(kind.name);
        area = GXElementArea();
        area.SetElementLayer(static_cast<EElementLayer>(kind.layer));
        area.SetCursorType(IsVertical() ? kind.verticalCursor : kind.horizontalCursor);
        area.SetActionToTake(kActionElementHandlesMouse);
        area.SetTooltip(QLBResourceStrings::StringValueForKey(kind.tooltipKey));
    }
}

void GAxis::SetXBounds(double left, double top, double right, double bottom, GXDrawingContext* context)
{
    SetXBounds(GRealRect(left, top, right, bottom), context);
}

void GAxis::SetXBounds(const GRealRect& bounds, GXDrawingContext* context)
{
    m_bounds = bounds;

    // Along the axis: a stretch strip, the scroll strip (the portion P) and the other stretch
    // strip; across it one tick size on the plot's side.
    const double portion = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_STRETCHY_AXIS_SCROLLING_PORTION", 0.25);
    const double end = (1.0 - portion) / 2.0;
    const double t = GetAxisTickSize();
    GRealRect stretchMin;
    GRealRect scroll;
    GRealRect stretchMax;
    if (IsVertical())
    {
        const double len = bounds.Height();
        const double left = IsReversed() ? bounds.left_ : bounds.right_ - t;
        const double right = IsReversed() ? bounds.left_ + t : bounds.right_;
        stretchMin.SetRect(left, bounds.top_, right, bounds.top_ + end * len);
        scroll.SetRect(left, bounds.top_ + end * len, right, bounds.top_ + (end + portion) * len);
        stretchMax.SetRect(left, bounds.top_ + (end + portion) * len, right, bounds.bottom_);
    }
    else
    {
        const double len = bounds.Width();
        const double top = IsReversed() ? bounds.bottom_ - t : bounds.top_;
        const double bottom = IsReversed() ? bounds.bottom_ : bounds.top_ + t;
        stretchMin.SetRect(bounds.left_ + (end + portion) * len, top, bounds.right_, bottom);
        scroll.SetRect(bounds.left_ + end * len, top, bounds.left_ + (end + portion) * len, bottom);
        stretchMax.SetRect(bounds.left_, top, bounds.left_ + end * len, bottom);
    }
    // A dial cannot be dragged.
    if (IsHemisphere() && context)
    {
        stretchMin.DoEmpty();
        scroll.DoEmpty();
        stretchMax.DoEmpty();
    }
    if (m_elementAreas)
    {
        Area(kGXE_AxisStretchMin)->SetXBounds(stretchMin);
        Area(kGXE_AxisScrollMiddle)->SetXBounds(scroll);
        Area(kGXE_AxisStretchMax)->SetXBounds(stretchMax);
        // The next drawing of the labels places them.
        Area(kGXE_AxisEditMin)->SetXBounds(GRealRect());
        Area(kGXE_AxisEditMax)->SetXBounds(GRealRect());
    }

    m_clipBounds = bounds;
    m_tickClipBounds = bounds;
}

double GAxis::XConvertDataToLogical(double value)
{
    double v = value;
    double lo = GetMin();
    double hi = GetMax();
    if (IsLog())
    {
        v = GUtils::GetLogValue(value);
        lo = GUtils::GetLogValue(lo);
        hi = GUtils::GetLogValue(hi);
    }
    if (lo == hi)
        return v;
    if (!GUtils::OSIsValidNumber(lo) || !GUtils::OSIsValidNumber(hi))
        return kNaN;

    // Ten spans beyond either end keep far-off values (and the logarithm of values not above
    // zero) at a finite distance, so that lines to them can still be drawn and clipped.
    const double spans = 10.0 * std::fabs(hi - lo);
    const double lower = std::min(lo, hi) - spans;
    const double upper = std::max(lo, hi) + spans;
    v = std::isnan(v) ? upper : std::clamp(v, lower, upper);

    if (IsVertical())
        return m_bounds.bottom_ - (v - lo) * m_bounds.Height() / (hi - lo);
    return m_bounds.left_ + (v - lo) * m_bounds.Width() / (hi - lo);
}

double GAxis::XConvertLogicalToData(double coordinate)
{
    const double origin = IsVertical() ? m_bounds.bottom_ : m_bounds.left_;
    const double length = IsVertical() ? -m_bounds.Height() : m_bounds.Width();
    if (length == 0.0)
        return kNaN;
    const double fraction = (coordinate - origin) / length;
    if (IsLog())
    {
        const double lo = std::log10(GetMin());
        const double hi = std::log10(GetMax());
        return std::pow(10.0, lo + fraction * (hi - lo));
    }
    return GetMin() + fraction * (GetMax() - GetMin());
}

double GAxis::XGetHemisphereAngleFromData(double value)
{
    double v = value;
    double lo = GetMin();
    double hi = GetMax();
    if (IsLog())
    {
        v = GUtils::GetLogValue(value);
        lo = GUtils::GetLogValue(lo);
        hi = GUtils::GetLogValue(hi);
    }
    if (lo == hi || !GUtils::OSIsValidNumber(v))
        return kNaN;
    const double arc = GetHemisphereArcAngle();
    return arc * (hi - v) / (hi - lo) + (kPi - arc) / 2.0;
}

SRealPoint GAxis::XConvertHemisphereDataToLogical(double value)
{
    const double angle = XGetHemisphereAngleFromData(value);
    const GRealRect arc = GetArcRect();
    const double centreX = (arc.left_ + arc.right_) / 2.0;
    return SRealPoint(centreX + std::cos(angle) * arc.Width() / 2.0, arc.bottom_ - std::sin(angle) * arc.Height());
}
