#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/GXEdit.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GXDrawingContext;
class GXElementArea;
class GXPageElement;

// The mouse area hit by the last press on an axis.
enum EAxisInsideActions : std::int32_t
{
    kAxisActionNone = 0,
    kAxisActionStretchMinFixed = 1,
    kAxisActionScroll = 2,
    kAxisActionStretchMaxFixed = 3,
    kAxisActionEditMin = 4,
    kAxisActionEditMax = 5
};

// The names of the axis's five areas in its owner's element-area map; the key of each is the name
// followed by the suffix the owner gives the axis.
inline const cppstring kGXE_AxisStretchMin = L"GXE_AxisStretchMin";      // at the maximum's end
inline const cppstring kGXE_AxisScrollMiddle = L"GXE_AxisScrollMiddle";
inline const cppstring kGXE_AxisStretchMax = L"GXE_AxisStretchMax";      // at the minimum's end
inline const cppstring kGXE_AxisEditMin = L"GXE_AxisEditMin";
inline const cppstring kGXE_AxisEditMax = L"GXE_AxisEditMax";

// One axis of a page object, held by value by its owner: its range, its scale (linear or base-10
// logarithmic), its orientation, its placement on the far side of the plot (reversed) or as a
// half-elliptic arc (half circle), and the conversions between data values and logical
// coordinates (inches, y growing downwards). The axis never changes its own range: the owner sets
// it and reads it back.
class GAxis
{
public:
    using ElementAreaMap = std::map<cppstring, GXElementArea>;

    GAxis();
    virtual ~GAxis();
    GAxis(const GAxis&) = delete;
    GAxis& operator=(const GAxis&) = delete;

    void SetParent(GXPageElement* owner) { m_parent = owner; }
    GXPageElement* GetParent() { return m_parent; }

    // ---- The range ----
    // An end that is not finite is ignored, so that the conversions never see one; an end beyond
    // +-1e99 is clamped there, so that ten spans beyond either end stay finite.
    void SetMin(double value);
    double GetMin() const { return m_min; }
    void SetMax(double value);
    double GetMax() const { return m_max; }
    // Kept for the owner's autoscale and reset; the axis itself never reads them. The same rule.
    void SetDefaultMin(double value);
    double GetDefaultMin() const { return m_defaultMin; }
    void SetDefaultMax(double value);
    double GetDefaultMax() const { return m_defaultMax; }
    // The minimum is not above the maximum; false when either is not a number.
    bool IsAxisIncreasing() const { return GetMin() <= GetMax(); }

    // ---- Scale and placement ----
    void SetLog(bool log) { m_bLog = log; }
    bool IsLog() const { return m_bLog; }
    void SetVertical(bool vertical) { m_bVertical = vertical; }
    bool IsVertical() const { return m_bVertical; }
    // On the far side of the plot; the direction of values stays.
    void SetReversed(bool reversed) { m_bReversed = reversed; }
    bool IsReversed() const { return m_bReversed; }
    void SetHemisphere(bool hemisphere) { m_bHemisphere = hemisphere; }
    bool IsHemisphere() const { return m_bHemisphere; }
    // Radians the range covers on the half circle.
    void SetHemisphereArcAngle(double radians) { m_hemisphereArcAngle = radians; }
    double GetHemisphereArcAngle() const { return m_hemisphereArcAngle; }
    // The length of a major tick mark and the width of the drag strips, in inches.
    double GetAxisTickSize() const { return m_tickSize; }
    // Degrees the labels of a horizontal axis are turned.
    void SetRotation(double degrees) { m_rotation = degrees; }
    double GetRotation() const { return m_rotation; }

    // ---- Ticks ----
    void SetNumMinorTicks(std::uint64_t count) { m_numMinorTicks = count; }
    std::uint64_t GetNumMinorTicks() const { return m_numMinorTicks; }
    // The column every value of which becomes a major tick; 0 for none.
    void SetShowAllValuesAsMajorTicksID(StdIDT id) { m_showAllValuesID = id; }
    StdIDT GetShowAllValuesAsMajorTicksID() const { return m_showAllValuesID; }
    // The show-all column still exists: the ID of a deleted one counts as none.
    bool IsShowAllValuesAsMajorTicks() const;
    // The columns shown against the axis; the first decides the label formats.
    void SetColumnIDs(const std::vector<StdIDT>& ids) { m_columnIDs = ids; }
    std::vector<double> GetTicks() const { return m_ticks; }
    // Replaces the column-based axis title.
    void SetSubstituteAxisDescription(const cppstring& text) { m_substituteDescription = text; }
    cppstring GetSubstituteAxisDescription() const { return m_substituteDescription; }

    // ---- Rectangles ----
    // Places the axis, lays out its drag strips in the owner's areas and empties its edit areas;
    // the clip rectangles become the bounds. A half-circle axis given a context cannot be dragged.
    void SetXBounds(const GRealRect& bounds, GXDrawingContext* context);
    void SetXBounds(double left, double top, double right, double bottom, GXDrawingContext* context);
    GRealRect GetXBounds() const { return m_bounds; }
    void SetXClipBounds(const GRealRect& bounds) { m_clipBounds = bounds; }
    GRealRect GetXClipBounds() const { return m_clipBounds; }
    void SetXTickClipBounds(const GRealRect& bounds) { m_tickClipBounds = bounds; }
    GRealRect GetXTickClipBounds() const { return m_tickClipBounds; }
    GRealRect GetArcRect() const { return m_arcRect; }

    // ---- Mouse areas ----
    // Keeps the owner's map and the suffix of the axis's keys, and makes the five areas in it.
    void InitializeAxisElementAreas(ElementAreaMap* areas, const cppstring& suffix);
    EAxisInsideActions GetInsideAction() const { return m_insideAction; }
    void SetInsideAction(EAxisInsideActions action) { m_insideAction = action; }
    void ClearInsideAction() { m_insideAction = kAxisActionNone; }

    // ---- Conversions ----
    // The x (horizontal) or y (vertical) coordinate of a value. The minimum lands on the left or
    // bottom edge, the maximum on the right or top one. Values farther than ten spans from the
    // range, and values not above zero on a logarithmic axis, stop ten spans out. Equal ends give
    // the value back (its logarithm on a logarithmic axis).
    double XConvertDataToLogical(double value);
    // The value at a coordinate along the axis, without clamping; NaN for bounds of no length.
    double XConvertLogicalToData(double coordinate);
    // Radians of a value on the half circle, 0 pointing right and growing counter-clockwise; the
    // range is symmetric about the vertical, its maximum on the right. NaN for equal ends or a
    // value that is not finite.
    double XGetHemisphereAngleFromData(double value);
    // The point of the arc at a value: the arc is the upper half of the ellipse centred on the
    // middle of the arc rectangle's bottom edge, as wide as the rectangle and its full height high.
    SRealPoint XConvertHemisphereDataToLogical(double value);

private:
    static double Finite(double value, double kept);
    // The area of the axis's own name in the owner's map; null before the map is given.
    GXElementArea* Area(const cppstring& name);

    GXPageElement* m_parent = nullptr;  // not owned
    double m_min = std::numeric_limits<double>::quiet_NaN();
    double m_defaultMin = std::numeric_limits<double>::quiet_NaN();
    double m_max = std::numeric_limits<double>::quiet_NaN();
    double m_defaultMax = std::numeric_limits<double>::quiet_NaN();
    bool m_bLog = false;
    bool m_bVertical = true;
    bool m_bHemisphere = false;
    double m_hemisphereArcAngle = 1.7453292519943295;  // 100 degrees
    bool m_bReversed = false;
    double m_tickSize = 0.1;
    GRealRect m_bounds;
    GRealRect m_clipBounds;
    GRealRect m_tickClipBounds;
    double m_rotation = 0.0;
    StdIDT m_showAllValuesID = 0;
    std::vector<double> m_ticks;
    std::uint64_t m_numMinorTicks = 3;
    std::vector<StdIDT> m_columnIDs;
    ElementAreaMap* m_elementAreas = nullptr;  // the owner's, not owned
    cppstring m_areaSuffix;
    EAxisInsideActions m_insideAction = kAxisActionNone;
    // The in-place edit of a typed end: which end, the drag's last coordinate and the value under
    // the press, the label height that sizes the field, the field and its first text.
    EAxisInsideActions m_editAction = kAxisActionNone;
    double m_mouseCoordinate = 0.0;
    double m_pressValue = 0.0;
    double m_labelHeight = 0.0;
    GXEdit m_edit{kEditControlCell};
    cppstring m_editStartText;
    GRealRect m_arcRect;
    // Label texts of time-of-day and geographic ticks, one per tick value, or none.
    std::vector<cppstring> m_tickStrings;
    cppstring m_substituteDescription;
};
