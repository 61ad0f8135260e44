#pragma once

// The guards of the hooks that the platform layer offers its tests (see Hooks.h, docs/testing.md).

#include <QDialog>
#include <QFileDialog>
#include <QString>

#include <string>

#include "HookScope.h"
#include "Hooks.h"
#include "core/MCApplicationState.h"
#include "dialogs/QtDlgHost.h"
#include "fileio/GFileRefPanels.h"

namespace GraphoniTest
{
// The open and save panels are answered by the responder instead of a user.
using PanelResponderScope = HookGuard<GFileRefPanels::SPanelResponder>;
// Called with each Qt dialog host once its modal run has started, to act as the user.
using RunObserverScope = HookGuard<QtDlgHost::SRunObserver>;
// The main window the platform halves reach through the application state.
using MainWindowScope = HookGuard<MCApplicationState::SMainWindow>;

// A stand-in user of the open and save panels while it lives: counts the panels shown and picks
// the chosen path, or cancels while none is chosen. Starts with no panel seen and no choice.
class PanelUserScope
{
public:
    PanelUserScope() { Reset(); }
    ~PanelUserScope() { Reset(); }
    PanelUserScope(const PanelUserScope&) = delete;
    PanelUserScope& operator=(const PanelUserScope&) = delete;

    void Reset() { State() = SState(); }
    void Choose(const std::string& path) { State().choice = QString::fromStdString(path); }
    int Panels() const { return State().panels; }

private:
    struct SState
    {
        int panels = 0;
        QString choice;  // empty: the user cancels
    };
    // The panels take a plain function: the state it answers from lives beside it.
    static SState& State()
    {
        static SState state;
        return state;
    }
    static int Respond(QFileDialog& panel)
    {
        ++State().panels;
        if (State().choice.isEmpty())
            return QDialog::Rejected;
        panel.selectFile(State().choice);
        return QDialog::Accepted;
    }

    PanelResponderScope m_responder{&Respond};
};
}  // namespace GraphoniTest
