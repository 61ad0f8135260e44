#pragma once

#include "text/cppstring.h"

struct SColor;

// The colour conversions of the tag vocabulary: they live with the colour record, whose text form
// needs the standard colour table.
namespace GFileIOColors
{
// The stored text form of a colour, and back (red, green and blue always read back).
cppstring ConvertSColorToString(SColor color);
SColor ConvertStringToSColor(const cppstring& text);
}  // namespace GFileIOColors
