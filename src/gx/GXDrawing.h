#pragma once

#include "gx/GRealRect.h"
#include "gx/GXSystemGeometry.h"
#include "gx/SRealPoint.h"

class GFontSpec;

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
};
