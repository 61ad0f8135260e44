#pragma once

// Guards of the accessibility object's hooks (page area).

#include "HookScope.h"
#include "page/GAccessibility.h"

namespace GraphoniTest
{
// What the accessibility object asks of graphs, meters and the document.
using AccessibilityPageQueriesScope = HookGuard<SAccessibilityPageQueries>;
// The audio thread's bodies and start, and the system sounds.
using AccessibilityAudioOutputScope = HookGuard<SAccessibilityAudioOutput>;
}  // namespace GraphoniTest
