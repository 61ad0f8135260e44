#pragma once

#include <functional>

class QDialog;
class QMainWindow;

// What the platform halves of the lower layers need of the running application: its main window
// and the count of modal dialogs showing. The application controller sets the window at start-up
// and listens for the count to return to zero; without it (tests, early start-up) there is no main
// window, and modal dialogs are still counted.
namespace MCApplicationState
{
QMainWindow* MainWindow();
void SetMainWindow(QMainWindow* window);

// Every modal alert, panel and dialog counts itself in while it shows. Timers that must pause
// under a modal dialog look at the count (Qt's nested loops fire every timer).
void SetIsShowingModalDialog(bool showing);
int ModalDialogCount();
// Called on the main thread each time the last modal dialog closes; null for none.
void SetLastModalDialogClosedHandler(std::function<void()> handler);

// Runs a dialog of the dialog framework modally and answers its result. The application
// controller installs its own run (it also pauses live readouts); without one the dialog is
// counted and run. Returns the runner it replaces.
using ModalWindowRunner = std::function<int(QDialog& window)>;
ModalWindowRunner SetModalWindowRunner(ModalWindowRunner runner);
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
