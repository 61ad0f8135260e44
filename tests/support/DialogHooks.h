#pragma once

// The guards of the hooks that the dialogs offer their tests (see Hooks.h, docs/testing.md); apart,
// so that tests of the lower areas need not link the dialogs.

#include "HookScope.h"
#include "dialogs/GDialogs.h"

namespace GraphoniTest
{
// Dialogs: the modal runner (see ScopedFakeDialogs), the URL opener and the colour picker (the
// math-constants editor's guard is the document's, DocumentHooks.h).
using ModalRunnerScope = HookGuard<GDialogs::SModalRunner>;
using URLOpenerScope = HookGuard<GDialogs::SURLOpener>;
using ColorPickerScope = HookGuard<GDialogs::SColorPicker>;
}  // namespace GraphoniTest
