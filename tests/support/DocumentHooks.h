#pragma once

// The guards of the hooks that the document offers the areas above it (docs/testing.md); apart,
// so that tests of the lower areas need not link the document.

#include "HookScope.h"
#include "PageHooks.h"
#include "document/GDialogs_Constants.h"
#include "document/GDocument.h"

namespace GraphoniTest
{
// What the undo history hears when the document becomes clean.
using UndoStackDirtyHandlerScope = HookGuard<GDocument::SUndoStackDirtyHandler>;
// The add-page dialog the document runs.
using AddPageDialogScope = HookGuard<GDocument::SAddPageDialog>;
// What opening asks of the application.
using OpenServicesScope = HookGuard<GDocument::SOpenServices>;
// The moment between writing the temporary file and putting it in place.
using SaveWrittenObserverScope = HookGuard<GDocument::SSaveWrittenObserver>;
// The math-constants editor that the constants pop-ups run.
using MathConstantsEditorScope = HookGuard<GDialogs::SMathConstantsEditor>;
}  // namespace GraphoniTest
