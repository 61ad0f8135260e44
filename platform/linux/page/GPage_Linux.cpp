#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QString>
#include <QToolTip>

#include "gx/MCDrawingUtils.h"
#include "page/GPage.h"

// The page's platform side as far as its elements' mouse events need it. The page's own view
// comes with the page's platform layer; until then redraw requests have nowhere to go.

void GPage::OS_XInvalidateRect(const GRealRect&) {}

void GPage::OS_XSetApplicationCursor(ECursorType cursor)
{
    MCDrawingUtils::setCursorForType(cursor);
}

void GPage::OS_XShowTooltip(const cppstring& text, const SRealPoint&)
{
    // The tooltip follows the mouse, which is where the event happened.
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), QString::fromStdWString(text));
}

void GPage::OSShowPageInfoDialog(const cppstring& text)
{
    // Information only: it stays up beside the page until the user closes it.
    auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(),
                                QString::fromStdWString(text), QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("pageInfo"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
