#include "page/GXAccessible.h"

// An element that shows a tree hands its root to its view (MCAccessibleView::SetAccTreeRoot) in
// its own override; no tree is shown by default.
void GAccessibleMixin::OSAccNewTree(GAccNode*) {}
