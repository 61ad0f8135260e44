#pragma once

#include <vector>

#include "gx/GXDrawing.h"
#include "text/cppstring.h"

// Text fitting of labels: it reads the columns it labels.
namespace GXDrawingText
{
// The label of an axis showing several columns: one piece per distinct column, shortened step by
// step until the total width is at most maxWidth; empty when even an ellipsis does not fit.
std::vector<SDisplayString> XGenerateMultiColumnDisplayStrings(GXDrawingContext* context,
                                                               const std::vector<unsigned long>& ids, double maxWidth,
                                                               GFontSpec* font);
// x: the sum of the widths; y: the largest height.
SRealPoint XTotalDisplayStringsExtents(const std::vector<SDisplayString>& strings);
// Draws the two texts as large as the rectangle allows; returns the layout used (0 or 1).
EStackedText XDrawBestFit2LinesText(GXDrawingContext* context, const GRealRect& rect, const cppstring& text1,
                                    const cppstring& text2, GFontSpec font, EStackedText stacked);
// Shortens positions from the first onwards until the row is at most the ideal width.
std::vector<cppstring> XFindIdealStringVector(const std::vector<cppstring>& longStrings,
                                              const std::vector<double>& longWidths,
                                              const std::vector<cppstring>& shortStrings,
                                              const std::vector<double>& shortWidths, double separatorWidth,
                                              double idealWidth, double* totalWidth);
}  // namespace GXDrawingText
