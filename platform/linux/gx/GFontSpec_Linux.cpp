#include "gx/GFontSpec.h"
#include "gx/GXQtPainting.h"

// A name passes when drawing can make a font from it: an installed family, or a family of
// another system that drawing maps onto an installed one.
bool GFontSpec::OSIsValidFontName(const cppstring& name) { return GXQt::CanMakeFontFamily(name); }
