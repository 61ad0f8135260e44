#include "core/MCApplicationState.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <utility>

#include "core/GUtils.h"

namespace
{
QPointer<QMainWindow> s_mainWindow;
int s_modalCount = 0;
std::function<void()> s_lastModalClosed;
MCApplicationState::ModalWindowRunner s_modalWindowRunner;
}  // namespace

QMainWindow* MCApplicationState::MainWindow() { return s_mainWindow.data(); }

void MCApplicationState::SetMainWindow(QMainWindow* window) { s_mainWindow = window; }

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
    if (s_modalCount == 0 && s_lastModalClosed)
        s_lastModalClosed();
}

int MCApplicationState::ModalDialogCount() { return s_modalCount; }

void MCApplicationState::SetLastModalDialogClosedHandler(std::function<void()> handler)
{
    s_lastModalClosed = std::move(handler);
}

MCApplicationState::ModalWindowRunner MCApplicationState::SetModalWindowRunner(ModalWindowRunner runner)
{
    return std::exchange(s_modalWindowRunner, std::move(runner));
}

int MCApplicationState::RunModalForWindow(QDialog& window)
{
    if (s_modalWindowRunner)
        return s_modalWindowRunner(window);
    const ModalScope counted;
    return window.exec();
}
