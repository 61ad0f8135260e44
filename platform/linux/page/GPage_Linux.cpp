#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QToolTip>

#include "core/GUtils.h"
#include "core/MCApplicationState.h"
#include "gx/GXDrawingContext.h"
#include "gx/MCDrawingUtils.h"
#include "page/GPage.h"
#include "page/GXQtPageHandles.h"
#include "page/MCPage.h"
#include "page/MCPageHolderView.h"
#include "page/MCView.h"
#include "text/QLBResourceStrings.h"

// The page's platform layer: its native view (MCPage), showing it in the main window's page
// holder, redrawing, its contextual menu and tooltips. The pasteboard is the page-object markup's.

namespace
{
MCPage* PageViewOf(GXPlatformView view) { return qobject_cast<MCPage*>(GXQt::Widget(view)); }

void WriteToLogIfOpen(const cppstring& line)
{
    if (GUtils::IsLogOpen())
        GUtils::WriteToLog(line, __FILE__, __func__, __LINE__);
}
}  // namespace

void GPage::OS_XInitOSUIObject()
{
    MCPage* view = MCPage::initWithGPage(this);
    if (view == nullptr)
    {
        WriteToLogIfOpen(L"Couldn't allocate OS page object");
        return;
    }
    // The page owns its view. The deletion waits for the event loop: a page may go while its own
    // view is handling an event. A view something else already deleted is left alone.
    m_ownOSUIObject = GXQt::ViewHandle(std::shared_ptr<QWidget>(view, [guard = QPointer<QWidget>(view)](QWidget*) {
        if (guard != nullptr)
        {
            guard->hide();
            guard->deleteLater();
        }
    }));
    m_pOSUIObject = m_ownOSUIObject.get();
}

void GPage::OS_XDestroyOSUIObject()
{
    MCPage* view = PageViewOf(m_ownOSUIObject.get());
    if (view != nullptr)
    {
        view->setGPage(nullptr);
        // The element views belong to their elements, which go after the page's view.
        const QList<QWidget*> subviews = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* subview : subviews)
        {
            if (subview->isWindow())
                continue;
            subview->hide();
            subview->setParent(nullptr);
        }
        view->hide();
        view->setParent(nullptr);
    }
    if (m_pOSUIObject == m_ownOSUIObject.get())
        m_pOSUIObject = nullptr;
    m_ownOSUIObject.reset();
}

void GPage::OSShow()
{
    MCPage* view = PageViewOf(m_pOSUIObject);
    QMainWindow* window = MCApplicationState::MainWindow();
    if (window == nullptr)
    {
        WriteToLogIfOpen(L"Couldn't get GMainWindow ptr");
        return;
    }
    if (view == nullptr)
        return;
    if (auto* holder = window->findChild<MCPageHolderView*>())
        holder->swapInPage(view);
}

void GPage::OSHide()
{
    MCPage* view = PageViewOf(m_pOSUIObject);
    if (view == nullptr)
        return;
    MCPage::requestDisplayForView(view);
    view->hide();
    view->setParent(nullptr);
}

void GPage::OS_XUpdateOSPageBounds()
{
    MCPage* view = PageViewOf(m_pOSUIObject);
    if (view == nullptr)
        return;
    if (auto* holder = qobject_cast<MCPageHolderView*>(view->parentWidget()))
        holder->adjustForNewPageBounds();
}

void GPage::OS_XInvalidate()
{
    if (m_pOSUIObject != nullptr)
        MCPage::requestDisplayForView(GXQt::Widget(m_pOSUIObject));
}

void GPage::OS_XInvalidateRect(const GRealRect& rect)
{
    if (m_pOSUIObject == nullptr || m_pDrawingContext == nullptr)
        return;
    const SSystemRect area = m_pDrawingContext->OSConvertRectToSystemRect(rect);
    QRectF marked(area.x, area.y, area.width, area.height);
    // A page view drawn at another scale than its points marks the scaled area.
    if (MCPage* view = PageViewOf(m_pOSUIObject))
    {
        const QSizeF bounds = view->boundsSize();
        if (bounds.width() > 0 && bounds.height() > 0)
        {
            const double sx = view->width() / bounds.width();
            const double sy = view->height() / bounds.height();
            marked = QRectF(marked.x() * sx, marked.y() * sy, marked.width() * sx, marked.height() * sy);
        }
    }
    MCPage::requestDisplayForView(GXQt::Widget(m_pOSUIObject), marked);
}

void GPage::OSFinishLayering()
{
    if (MCPage* view = PageViewOf(m_pOSUIObject))
        view->syncToGPageZorder();
}

GXOpaqueMenu* GPage::OS_XGetContextualMenuPtr()
{
    return GXQt::MenuHandle(
        MCView::contextMenuFromCrossPlatformDescriptionName(QLBResourceStrings::StringValueForKey(L"IDSX_RMB_PAGE")));
}

void GPage::OS_XSetApplicationCursor(ECursorType cursor)
{
    MCDrawingUtils::setCursorForType(cursor);
}

void GPage::OS_XShowTooltip(const cppstring& text, const SRealPoint&)
{
    if (text.empty())
    {
        OS_XHideTooltip();
        return;
    }
    const QString tip = QString::fromStdWString(text);
    if (m_pOSUIObject != nullptr)
        GXQt::Widget(m_pOSUIObject)->setToolTip(tip);
    GUtils::OSTrace(L"setToolTip: " + text);
    // The page has already waited its tooltip delay: the tip shows now, where the mouse is.
    QToolTip::showText(QCursor::pos(), tip);
}

void GPage::OS_XHideTooltip()
{
    if (m_pOSUIObject != nullptr)
        GXQt::Widget(m_pOSUIObject)->setToolTip(QString());
    QToolTip::hideText();
}

void GPage::OS_XHandleAlternateButtonDown(const SXMouseState&)
{
    // Right presses open the views' own contextual menus before they reach the page.
    GUtils::OSTrace(L"We should never be getting here on Mac. Check mouse hit detection in GWorld");
}

SRealPoint GPage::OS_XConvertPageToScreenPoint(const SRealPoint& point)
{
    GSTD_TRACE(L"*** Method/Function Not Implemented");
    return point;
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
