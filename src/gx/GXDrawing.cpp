#include "gx/GXDrawing.h"

GRealRect GXDrawing::m_goldenLogicalPageRect;

double GXDrawing::OSGetCellHeightForFontSize(int size, GFontSpec*) { return 1.5 * size / 72.0; }

GRealRect GXDrawing::OSGetAdjustedCellRectForText(const GRealRect& cell)
{
    GRealRect text = cell;
    text.left_ += 0.01;
    text.right_ -= 0.04;
    return text;
}
