#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gx/GFontSpec.h"
#include "core/GRealRect.h"
#include "gx/GXDrawingContext.h"
#include "core/SRealPoint.h"
#include "text/cppstring.h"

class GStyledText;
struct STextAttributes;

// The measurements of a font, in whole points except the size.
struct SFontMetrics
{
    std::int32_t height = 0;      // ascent plus descent
    std::int32_t ascent = 0;
    std::int32_t descent = 0;     // positive
    std::int32_t lineHeight = 0;  // height plus 4
    double pointSize = 0.0;
};

// Draws and measures text in one font for the life of a drawing block. Text drawn at a point
// has the top left of its box there; every drawing turns by the font's rotation (degrees,
// counter-clockwise on the page) about its anchor. Coordinates and extents are logical (inches).
// The update rectangle of the drawing operations does not change what is drawn.
class GXStTextPen
{
public:
    // The font is copied: later changes to the caller's specification do not reach the pen.
    GXStTextPen(GXDrawingContext* context, const GFontSpec* font);
    virtual ~GXStTextPen();
    GXStTextPen(const GXStTextPen&) = delete;
    GXStTextPen& operator=(const GXStTextPen&) = delete;

    // Left-aligned whatever the font's justification.
    void OSDrawAtPoint(const cppstring& text, const SRealPoint& point, const GRealRect& update);
    // Wrapped at word boundaries inside the rectangle, aligned by the font's justification.
    void OSDrawInRect(const cppstring& text, const GRealRect& rect, const GRealRect& update);
    // Each text in its rectangle, as OSDrawInRect draws it; the pen sets the painter up once
    // for all of them (a table draws thousands). Texts without a rectangle are left out.
    void OSDrawEachInRect(const std::vector<cppstring>& texts, const std::vector<GRealRect>& rects);
    // One line, right-aligned, clipped at the rectangle.
    void OSDrawInRectNoWrap(const cppstring& text, const GRealRect& rect, const GRealRect& update);
    // Each run in its own font; the pen's font gives only the rotation.
    void OSDrawStyledTextInRect(GStyledText* styledText, const GRealRect& rect, const GRealRect& update);

    // The text's size at a point plus 4 points each way, turned by the rotation (so a component
    // can be negative).
    SRealPoint OSGetDrawAtPointExtent(const cppstring& text);
    // Width and height the styled text takes laid out in the rectangle's width, each rounded up
    // to a whole point.
    SRealPoint OSGetStyledTextInRectExtent(GStyledText* styledText, const GRealRect& rect);
    SFontMetrics OSGetFontMetrics();

    // Kept for callers of single-font runs: they trace a warning and do the plain form.
    void OSDrawSingleFontRunAtPoint(const cppstring& text, const SRealPoint& point, const GRealRect& update);
    double OSGetDrawSingleFontRunAtPointExtent(const cppstring& text);

    const GFontSpec& GetFontSpec() const { return m_font; }

private:
    // What the attributes draw and measure with, made once: a table draws thousands of cells
    // with one pen.
    struct SDrawingFont;
    SDrawingFont& Drawing();

    GXDrawingContext* m_pContext = nullptr;
    std::unique_ptr<STextAttributes> m_attributes;
    std::unique_ptr<SDrawingFont> m_drawing;
    GFontSpec m_font;
};
