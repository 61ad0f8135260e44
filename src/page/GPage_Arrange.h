#pragma once

#include <vector>

#include "core/GRealRect.h"

class GUIObject;

// The geometry of arranging page objects, apart from any page.
namespace PageArrange
{
// Orders the objects by ascending ID.
void SortByID(std::vector<GUIObject*>* objects);
// Packs the objects at their current sizes from the bounds' top-left corner, each beside or
// below those before it (whichever gives the larger whole), or into a gap left earlier that
// is larger both ways; answers the rectangle that holds them all.
GRealRect PackObjects(const std::vector<GUIObject*>& objects, const GRealRect& bounds);
// The slot of the i-th of n objects in a region (i < n): tables side by side, or two rows of
// them for 4, 6 or 8; objects stacked, or two columns of them for 4, 6 or 8; graphs stacked.
GRealRect VRegionPack(unsigned n, unsigned i, const GRealRect& region);
GRealRect HRegionPack(unsigned n, unsigned i, const GRealRect& region);
GRealRect HRegionPackStackOnly(unsigned n, unsigned i, const GRealRect& region);
}  // namespace PageArrange
