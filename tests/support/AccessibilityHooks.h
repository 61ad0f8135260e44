#pragma once

// Guards of the accessibility object's hooks (page area).

#include "HookScope.h"
#include "page/GAccessibility.h"

namespace GraphoniTest
{
// GAccessibility::InstallPageQueries: what the accessibility object asks of graphs, meters and the document.
using AccessibilityPageQueriesScope = HookScope<&GAccessibility::InstallPageQueries>;
// GAccessibility::SetAudioOutput: the audio thread's bodies and start, and the system sounds.
using AccessibilityAudioOutputScope = HookScope<&GAccessibility::SetAudioOutput>;
}  // namespace GraphoniTest
