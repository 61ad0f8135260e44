#pragma once

#include <cstdint>
#include <vector>

#include "core/GRealRect.h"
#include "gx/EPointProtectorStyle.h"
#include "gx/GXSystemGeometry.h"
#include "gx/SColor.h"
#include "core/SRealPoint.h"
#include "text/cppstring.h"

class GFontSpec;
class GXDrawingContext;

// One coloured piece of a multi-column axis label.
struct SDisplayString
{
    SDisplayString() = default;
    SDisplayString(const SDisplayString&) = default;
    SDisplayString(SDisplayString&&) = default;
    SDisplayString& operator=(const SDisplayString&) = default;
    SDisplayString& operator=(SDisplayString&&) = default;
    ~SDisplayString() = default;

    cppstring text;      // separator included
    SColor colour;       // opaque black by default
    SRealPoint extent;   // logical width (x) and height (y) as the text pen measured it
};

// How two texts share a rectangle: stacked on two lines, on one line, or whichever suits it.
enum EStackedText : std::int32_t
{
    kStackedTextTwoLines = 0,
    kStackedTextOneLine = 1,
    kStackedTextBestFit = 2
};

// Shared drawing routines and the platform queries they rest on.
class GXDrawing
{
public:
    GXDrawing() = delete;

    // The document's reference page rectangle; kept, never read back.
    static GRealRect m_goldenLogicalPageRect;
    static void SetGoldenLogicalPageRect(const GRealRect& rect) { m_goldenLogicalPageRect = rect; }

    // The main window's page area in logical units (x width, y height); zero without a window.
    static SRealPoint OSGetAvailableLogicalPageSize();
    // The screen that shows the main window, in screen points; all zero without one.
    static SSystemRect OSGetScreenRect();
    // 1.5 lines of the size, in logical inches; the font plays no part.
    static double OSGetCellHeightForFontSize(int size, GFontSpec* font);
    // The part of a table cell in which its text is drawn.
    static GRealRect OSGetAdjustedCellRectForText(const GRealRect& cell);

    // ---- Shapes (GXDrawing_Shapes.cpp); each leaves the context as it found it ----
    // The marker of the style centred on the point, in a square of the size (logical units).
    static void XDrawPointProtector(GXDrawingContext* context, const SRealPoint& center, EPointProtectorStyle style,
                                    const SColor& color, double size, double lineWidth);
    // One half of a spin button filling the rectangle: an up or down arrow on a bevelled face.
    static void XDrawSpin(GXDrawingContext* context, const GRealRect& rect, bool up, bool pressed);
    // A raised or sunken bevel around the rectangle, first filled when fill is true.
    static void XDraw3DRectangle(GXDrawingContext* context, const GRealRect& rect, bool fill, const SColor& fillColor,
                                 bool sunken);
    // A resize handle filling the rectangle; the flag does not change the drawing.
    static void XDrawResizeHandle(GXDrawingContext* context, const GRealRect& rect, bool flag);
};
