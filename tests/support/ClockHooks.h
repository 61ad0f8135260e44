#pragma once

// The guard of the units area's clock, for tests that link no core (Hooks.h includes it too).
// See docs/testing.md.

#include "DiagnosticsHooks.h"
#include "HookScope.h"
#include "units/GTimeUtils.h"

namespace GraphoniTest
{
// The wall clock the date and time texts read.
using WallClockScope = HookGuard<SWallClock>;
}  // namespace GraphoniTest
