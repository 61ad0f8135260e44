#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GRealRect.h"
#include "gx/GXDrawingContext.h"
#include "gx/SColor.h"
#include "core/SRealPoint.h"

// The line style of a pen; its dash pattern is the toolkit's dash table. Any value above 5 draws
// a solid line.
enum ETickStyle : std::int32_t
{
    kTickStyleNone = 0,
    kTickStyleSolid = 1,
    kTickStyleDashed = 2,
    kTickStyleDotted = 3,
    kTickStyleDashDot = 4,
    kTickStyleDashDotDot = 5
};

// Whether shapes are filled before they are outlined. Every value but 0 is hollow.
enum EFillStyle : std::int32_t
{
    kFillStyleFilled = 0,
    kFillStyleHollow = 1
};

// The pen's platform state: the path, the platform colours and the reused point buffer.
struct StPenContext_Linux;

// A stack-scoped pen: the constructor saves the graphics state and sets up the line, the
// destructor strokes what is pending and restores the state. Coordinates are logical (inches).
//
// Moves and lines collect a pending polyline that is handed to the platform path in batches of
// at most kMaxBatchPoints points; each commit also strokes the outlines that polygons and ovals
// left in the path, so shapes interleave: each is filled when drawn and outlined before the next
// one is filled.
class GXStPen
{
public:
    static constexpr std::size_t kMaxBatchPoints = 1680;
    // The width a zero width becomes away from the screen: one point.
    static constexpr double kMinimumPrintLineWidth = 0.01388889;
    static constexpr std::uint32_t kSpecialDropShadow = 5734;

    GXStPen(GXDrawingContext* context, const SColor& lineColor, double lineWidth, ETickStyle lineStyle,
            const SColor& fillColor, EFillStyle fillStyle);
    virtual ~GXStPen();
    GXStPen(const GXStPen&) = delete;
    GXStPen& operator=(const GXStPen&) = delete;

    // Ends the current polyline and starts a new one at the point.
    void OSMoveTo(const SRealPoint& point);
    void OSMoveTo(double x, double y) { OSMoveTo(SRealPoint(x, y)); }
    // Extends the current polyline. A point that is not a number (NaN or infinite) is skipped
    // and breaks the line: the next valid point starts a new polyline.
    void OSLineTo(const SRealPoint& point);
    void OSLineTo(double x, double y) { OSLineTo(SRealPoint(x, y)); }

    // Fills (unless hollow) and frames the rectangle at once.
    void OSRectangle(const GRealRect& rect);
    // The rectangle as a closed five-point polygon; the colour does not change the drawing.
    void OSRectangleSpecial(const GRealRect& rect, const SColor& color);
    // Fills (unless hollow) the polygon and leaves its open outline for the next commit. A list
    // with any invalid coordinate draws nothing.
    void OSPolygon(const std::vector<SRealPoint>& points);
    void OSPolygonSpecial(const std::vector<SRealPoint>& points, const SColor& color);
    // Fills (unless hollow) the inscribed oval; its outline is stroked at the next commit.
    void OSOval(const GRealRect& rect);
    void OSOvalSpecial(const GRealRect& rect) { OSOval(rect); }
    // Strokes at once the arc of the inscribed ellipse; angles in radians, the start measured
    // from the left end of the horizontal axis.
    void OSArcSpecial(const GRealRect& rect, double startAngle, double sweepAngle);
    // kSpecialDropShadow turns a drop shadow on for the rest of the pen's life; other codes and
    // the value do nothing.
    void OSSpecial(std::uint32_t code, std::uint32_t value);
    // One system point in the line colour; pending lines are not committed first.
    void OSSetPixel(const SRealPoint& point);
    void OSSetPixel(double x, double y) { OSSetPixel(SRealPoint(x, y)); }

    // Hands the pending points to the path and strokes the whole path.
    void OSCommitLines();

    // The points not yet handed to the path.
    const std::vector<SRealPoint>& GetPendingPoints() const { return m_pendingPoints; }
    GXDrawingContext* GetDrawingContext() const { return m_pContext; }

private:
    struct SPlatformStateDeleter
    {
        void operator()(StPenContext_Linux* state) const;
    };

    void OSCreatePlatformState(double lineWidth, ETickStyle lineStyle);
    void OSRestorePlatformState();
    bool IsHollow() const { return m_fillStyle != kFillStyleFilled; }
    static bool IsValidPoint(const SRealPoint& point);
    static bool IsValidRect(const GRealRect& rect);

    GXDrawingContext* m_pContext = nullptr;
    std::unique_ptr<StPenContext_Linux, SPlatformStateDeleter> m_pPlatform;
    EFillStyle m_fillStyle = kFillStyleFilled;
    SColor m_fillColor;
    SColor m_lineColor;
    std::vector<SRealPoint> m_pendingPoints;
};
