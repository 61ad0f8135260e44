// The platform half of the dialog helpers: the colour picker on Qt's colour dialog.
#include <QColor>
#include <QColorDialog>
#include <QRgba64>
#include <QWidget>

#include "dialogs/GDialogs.h"

bool GDialogs::OSAskUserForColor(DlgHost* dlg, SColor* color)
{
    if (!color)
        return false;
    auto* parent = static_cast<QWidget*>(OSGetWindow(dlg));
    const QColor start = QColor::fromRgba64(color->red, color->green, color->blue);
    const QColor chosen = QColorDialog::getColor(start, parent);
    if (!chosen.isValid())
        return false;
    const QRgba64 wide = chosen.rgba64();
    SColor result(wide.red(), wide.green(), wide.blue());
    result.eColor = -1;
    *color = result;
    return true;
}
