#pragma once

// Guards of the page elements' platform hooks (platform/linux/page).

#include "HookScope.h"
#include "page/MCView.h"

namespace GraphoniTest
{
// MCView::SetDragRunner: runs a data drag out of an element view in place of the user.
using DragRunnerScope = HookScope<&MCView::SetDragRunner>;
// MCView::SetContextMenuSource: the menu model's contextual menus by name.
using ContextMenuSourceScope = HookScope<&MCView::SetContextMenuSource>;
}  // namespace GraphoniTest
