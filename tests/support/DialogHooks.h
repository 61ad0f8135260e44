#pragma once

// The guards of the hooks that the dialogs offer their tests (see Hooks.h, docs/testing.md); apart,
// so that tests of the lower areas need not link the dialogs.

#include "HookScope.h"
#include "dialogs/GDialogs.h"

namespace GraphoniTest
{
// Dialogs: the modal runner (see ScopedFakeDialogs), the URL opener, the colour picker and the
// math-constants editor.
using ModalRunnerScope = HookScope<&GDialogs::SetModalRunner>;
using URLOpenerScope = HookScope<&GDialogs::SetURLOpener, &GDialogs::GetURLOpener>;
using ColorPickerScope = HookScope<&GDialogs::SetColorPicker>;
using MathConstantsEditorScope = HookScope<&GDialogs::SetMathConstantsEditor>;
}  // namespace GraphoniTest
