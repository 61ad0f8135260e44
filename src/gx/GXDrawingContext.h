#pragma once

#include <cstdint>
#include <vector>

#include "core/GRealRect.h"
#include "gx/GXSystemGeometry.h"
#include "core/SRealPoint.h"

// The platform's painter, an opaque handle: only the platform half converts it to its painter
// (gx/GXQtHandles.h). The context never owns it, the code that paints (a widget's paint event, an
// image or a PDF page) does.
struct GXOpaquePainter;
using GXPlatformContext = GXOpaquePainter*;

// Where drawing goes.
enum ERenderDestination : std::int32_t
{
    kRenderToScreen = 0,
    kRenderToPrinter = 1,
    kRenderToOffscreenBitmap = 2
};

// The drawing target every drawing routine receives: the platform painter, the destination, the
// hosting view's flags, the region being repainted, a recorded transformation and a stack of
// saved states. Logical units are inches; system units are points, 72 per inch everywhere.
class GXDrawingContext
{
public:
    // The hosting view is flipped (origin top left).
    static constexpr std::uint32_t kOSFlagFlipped = 2;

    explicit GXDrawingContext(bool unused = false);
    virtual ~GXDrawingContext();
    GXDrawingContext(const GXDrawingContext&) = delete;
    GXDrawingContext& operator=(const GXDrawingContext&) = delete;

    void SetPlatformContext(GXPlatformContext context) { m_platformContext = context; }
    GXPlatformContext GetPlatformContext() const { return m_platformContext; }

    void SetRenderDestination(ERenderDestination destination) { m_renderDestination = destination; }
    ERenderDestination GetRenderDestination() const { return m_renderDestination; }
    bool IsDrawingToScreen() const { return m_renderDestination == kRenderToScreen; }
    bool IsPrinting() const { return m_renderDestination == kRenderToPrinter; }
    void SetDrawingToScreen(bool toScreen) { m_renderDestination = toScreen ? kRenderToScreen : kRenderToPrinter; }

    void SetOSFlags(std::uint32_t flags) { m_osFlags = flags; }
    std::uint32_t GetOSFlags() const { return m_osFlags; }

    void SetPaintRect(const GRealRect& rect) { m_paintRect = rect; }
    GRealRect GetPaintRect() const { return m_paintRect; }
    bool IsUsePaintRect() const { return !m_paintRect.IsEmpty(); }

    void SetDPI(long dpi) { m_dpi = dpi; }
    long GetDPI() const { return m_dpi; }

    // Nothing in the program turns embossing on; the setter serves tests of the embossing branches.
    bool IsEmbossingGraph() const { return m_embossingGraph; }
    void SetEmbossingGraph(bool embossing) { m_embossingGraph = embossing; }

    void SetTransformation(const GRealRect& logicalPage, const GRealRect& devicePage);
    GRealRect GetLogicalPage() const { return m_logicalPage; }
    GRealRect GetDevicePage() const { return m_devicePage; }
    double GetHorizontalScale() const { return m_horizontalScale; }
    double GetVerticalScale() const { return m_verticalScale; }

    void Save();
    void Restore();
    std::size_t GetSaveDepth() const { return m_saveStack.size(); }

    // The logical length of one system point.
    double GetPixelWidth() const;

    // Conversions between logical and system units (the platform half). On screen every value
    // that goes to the system is rounded to a whole point; elsewhere nothing is rounded.
    SSystemPoint OSConvertPointToSystemPoint(const SRealPoint& point) const;
    SSystemPoint OSConvertPointToSystemPointInPoints(const SRealPoint& point) const;
    SSystemRect OSConvertRectToSystemRect(const GRealRect& rect) const;
    SSystemRect OSConvertRectToSystemRectInPoints(const GRealRect& rect) const;
    GRealRect OSConvertRectToSystemRectAsRealRect(const GRealRect& rect) const;
    double OSConvertDistanceToSystemDistance(const double& distance) const;
    double OSConvertDistanceToSystemDistanceInPoints(const double& distance) const;
    SRealPoint OSConvertSystemPointToLogicalPoint(const SSystemPoint& point) const;
    GRealRect OSConvertSystemRectToLogicalRect(const SSystemRect& rect) const;
    double OSConvertSystemDistanceToLogicalDistance(const double& distance) const;
    bool OSAreRectsSystemRectEqualSize(const GRealRect& a, const GRealRect& b) const;

private:
    struct SSaveContext
    {
        GRealRect logicalPage;
        GRealRect devicePage;
        double horizontalScale = 1.0;
        double verticalScale = 1.0;
        GXPlatformContext platformContext = nullptr;
        bool drawingToScreen = true;
        std::uint32_t osFlags = 0;
        long dpi = 0;
        GRealRect paintRect;
    };

    double RoundForScreen(double value) const;

    std::vector<SSaveContext> m_saveStack;
    GRealRect m_logicalPage;
    GRealRect m_devicePage;
    double m_horizontalScale = 1.0;
    double m_verticalScale = 1.0;
    GXPlatformContext m_platformContext = nullptr;
    ERenderDestination m_renderDestination = kRenderToScreen;
    bool m_embossingGraph = false;
    std::uint32_t m_osFlags = 0;
    long m_dpi = 0;
    GRealRect m_paintRect;
};
