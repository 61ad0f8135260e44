#include "dialogs/QLBModalProgressView.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "dialogs/ProgressViewController.h"
#include "text/QLBStringConversion.h"

namespace
{
ProgressViewController* Controller(void* controller) { return static_cast<ProgressViewController*>(controller); }
}  // namespace

void QLBModalProgressView::SControllerDeleter::operator()(void* controller) const { delete Controller(controller); }

void QLBModalProgressView::OSCreateController()
{
    auto controller = std::make_unique<ProgressViewController>();
    controller->cancelButton()->setText(QStringFromCppString(m_cancelButtonTitle));
    controller->window()->setWindowTitle(QStringFromCppString(kWindowTitle));
    controller->label()->setText(QStringFromCppString(m_message));
    // The sheet keeps its own copy of the action, taken now.
    controller->setCancelAction(m_cancelAction);
    m_controller.reset(controller.release());
}

void QLBModalProgressView::OSReleaseController()
{
    m_controller.reset();
}

void QLBModalProgressView::PresentModally(void* parentWindow)
{
    if (ProgressViewController* controller = Controller(m_controller.get()))
        controller->presentInWindow(static_cast<QWidget*>(parentWindow));
}

void QLBModalProgressView::Dismiss()
{
    if (ProgressViewController* controller = Controller(m_controller.get()))
        controller->dismiss();
}

void* QLBModalProgressView::GetSheetWindow() const
{
    ProgressViewController* controller = Controller(m_controller.get());
    return controller ? static_cast<QWidget*>(controller->window()) : nullptr;
}
