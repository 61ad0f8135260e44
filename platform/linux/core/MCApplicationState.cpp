#include "core/MCApplicationState.h"

#include <QDialog>
#include <QMainWindow>

#include "core/GUtils.h"
#include "text/GHook.h"

namespace
{
int s_modalCount = 0;
}  // namespace

QMainWindow* MCApplicationState::MainWindow() { return GHook<MCApplicationState::SMainWindow>::Get().window.data(); }

void MCApplicationState::SetIsShowingModalDialog(bool showing)
{
    if (showing)
    {
        ++s_modalCount;
        return;
    }
    if (--s_modalCount < 0)
    {
        s_modalCount = 0;
        GUtils::OSTrace(L"*** Warning: modal dialog count went negative.");
    }
    if (s_modalCount > 0)
        return;
    if (const std::function<void()> lastClosed = GHook<MCApplicationState::SModalHooks>::Get().lastModalDialogClosed)
        lastClosed();
}

int MCApplicationState::ModalDialogCount() { return s_modalCount; }

int MCApplicationState::RunModalForWindow(QDialog& window)
{
    // A copy: the controller may go while the dialog runs.
    if (const ModalWindowRunner run = GHook<MCApplicationState::SModalHooks>::Get().runModal)
        return run(window);
    const ModalScope counted;
    return window.exec();
}
