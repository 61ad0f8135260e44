#pragma once

// The guards of the hooks that the page area offers the areas above it (docs/testing.md), and of
// the page elements' platform hooks (platform/linux/page).

#include "HookScope.h"
#include "page/GPage.h"
#include "page/MCView.h"

namespace GraphoniTest
{
// What makes the page objects of a page being read or made (the document installs its factory).
using PageObjectFactoryScope = HookScope<&GPage::SetPageObjectFactory>;
// The document's linking of graphs on their base axes.
using BaseAxisLinkerScope = HookScope<&GPage::SetBaseAxisLinker>;
// MCView::SetDragRunner: runs a data drag out of an element view in place of the user.
using DragRunnerScope = HookScope<&MCView::SetDragRunner>;
// MCView::SetContextMenuSource: the menu model's contextual menus by name.
using ContextMenuSourceScope = HookScope<&MCView::SetContextMenuSource>;
}  // namespace GraphoniTest
