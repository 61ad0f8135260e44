#pragma once

#include <QPointer>

#include <functional>

class QDialog;
class QMainWindow;

// What the platform halves of the lower layers need of the running application: its main window
// and the count of modal dialogs showing. The main window installs itself while it lives, and the
// application controller listens for the count to return to zero; without them (tests, early
// start-up) there is no main window, and modal dialogs are still counted.
namespace MCApplicationState
{
// The main window, installed as GHook<MCApplicationState::SMainWindow> by the main window's
// platform half (GMainWindow) while it lives; null for none, or once the window is gone.
struct SMainWindow
{
    QPointer<QMainWindow> window;
};
QMainWindow* MainWindow();

// Every modal alert, panel and dialog counts itself in while it shows. Timers that must pause
// under a modal dialog look at the count (Qt's nested loops fire every timer).
void SetIsShowingModalDialog(bool showing);
int ModalDialogCount();

// What the application controller does about modal dialogs while it lives, installed as
// GHook<MCApplicationState::SModalHooks>: what runs on the main thread each time the last modal
// dialog closes (empty: nothing), and its own run of a dialog of the dialog framework, which also
// pauses live readouts (empty: the dialog is counted and run).
using ModalWindowRunner = std::function<int(QDialog& window)>;
struct SModalHooks
{
    std::function<void()> lastModalDialogClosed;
    ModalWindowRunner runModal;
};
// Runs a dialog of the dialog framework modally and answers its result.
int RunModalForWindow(QDialog& window);

// Counts one modal dialog for its lifetime.
class ModalScope
{
public:
    ModalScope() { SetIsShowingModalDialog(true); }
    ~ModalScope() { SetIsShowingModalDialog(false); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
}  // namespace MCApplicationState
