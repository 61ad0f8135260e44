#include "dialogs/GAboutDlg.h"

#include <QApplication>

#include "app/GraphoniAppController.h"

bool GAboutDlg::OSBeepWhenInADialog()
{
    const GraphoniAppController* controller = GraphoniAppController::appController();
    if (!controller || controller->modalDialogCount() == 0)
        return false;
    QApplication::beep();
    return true;
}
