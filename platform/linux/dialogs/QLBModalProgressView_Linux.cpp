#include "dialogs/QLBModalProgressView.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "dialogs/ProgressViewController.h"

namespace
{
ProgressViewController* Controller(void* controller) { return static_cast<ProgressViewController*>(controller); }
}  // namespace

void QLBModalProgressView::OSCreateController()
{
    auto* controller = new ProgressViewController();
    controller->cancelButton()->setText(QString::fromStdWString(m_cancelButtonTitle));
    controller->window()->setWindowTitle(QString::fromStdWString(kWindowTitle));
    controller->label()->setText(QString::fromStdWString(m_message));
    // The sheet keeps its own copy of the action, taken now.
    controller->setCancelAction(m_cancelAction);
    m_controller = controller;
}

void QLBModalProgressView::OSReleaseController()
{
    delete Controller(m_controller);
    m_controller = nullptr;
}

void QLBModalProgressView::PresentModally(void* parentWindow)
{
    if (ProgressViewController* controller = Controller(m_controller))
        controller->presentInWindow(static_cast<QWidget*>(parentWindow));
}

void QLBModalProgressView::Dismiss()
{
    if (ProgressViewController* controller = Controller(m_controller))
        controller->dismiss();
}

void* QLBModalProgressView::GetSheetWindow() const
{
    ProgressViewController* controller = Controller(m_controller);
    return controller ? static_cast<QWidget*>(controller->window()) : nullptr;
}
