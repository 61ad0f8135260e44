#pragma once

// The guards of the hooks that the platform layer offers its tests (see Hooks.h, docs/testing.md).

#include "HookScope.h"
#include "Hooks.h"
#include "core/MCApplicationState.h"
#include "dialogs/QtDlgHost.h"
#include "fileio/GFileRefPanels.h"

namespace GraphoniTest
{
// The open and save panels are answered by the responder instead of a user.
using PanelResponderScope = HookScope<&GFileRefPanels::OSSetPanelResponder>;
// Called with each Qt dialog host once its modal run has started, to act as the user.
using RunObserverScope = HookScope<&QtDlgHost::SetRunObserver>;
// The main window the platform halves reach through the application state.
using MainWindowScope = HookScope<&MCApplicationState::SetMainWindow, &MCApplicationState::MainWindow>;
}  // namespace GraphoniTest
