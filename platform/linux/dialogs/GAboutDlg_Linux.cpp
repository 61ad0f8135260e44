#include "dialogs/GAboutDlg.h"

#include <QApplication>

#include "core/MCApplicationState.h"

bool GAboutDlg::OSBeepWhenInADialog()
{
    if (MCApplicationState::ModalDialogCount() == 0)
        return false;
    QApplication::beep();
    return true;
}
