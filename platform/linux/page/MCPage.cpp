#include "page/MCPage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QResizeEvent>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <typeinfo>

#include "core/GUtils.h"
#include "core/MCApplicationState.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXEditClient.h"
#include "gx/GXQtPainting.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXMousing.h"
#include "page/GXPageElement.h"
#include "page/GXQtPageHandles.h"
#include "page/MCOverlayView.h"
#include "page/MCPageHolderView.h"
#include "page/MCView.h"

namespace
{
// Key codes the page knows beyond those a field editor sends.
constexpr std::int32_t kKeyboardDelete = 5;
constexpr std::int32_t kKeyboardPageUp = 9;
constexpr std::int32_t kKeyboardPageDown = 10;
constexpr std::int32_t kKeyboardHome = 11;
constexpr std::int32_t kKeyboardEnd = 12;
constexpr std::int32_t kKeyboardSpaceBar = 13;
constexpr std::int32_t kKeyboardInsert = 15;
constexpr std::int32_t kKeyboardLowerD = 17;
constexpr std::int32_t kKeyboardUpperD = 18;

QRect PageFrameOf(const SSystemRect& rect)
{
    return QRect(qRound(rect.x), qRound(rect.y), qRound(rect.width), qRound(rect.height));
}

// The page object a view shows, or null (no element view, or an element that is no page object).
const GUIObject* ObjectOf(const QWidget* view)
{
    const auto* elementView = qobject_cast<const MCView*>(view);
    if (elementView == nullptr || elementView->pageElement() == nullptr)
        return nullptr;
    return dynamic_cast<const GUIObject*>(elementView->pageElement());
}

// The program's code of a key, 0 for keys it does not know; Command (Control here) keys are
// menu shortcuts, never page keys.
std::int32_t KeyboardEventCode(const QKeyEvent& event)
{
    switch (event.key())
    {
    case Qt::Key_Left:
        return kKeyboardLeftArrow;
    case Qt::Key_Right:
        return kKeyboardRightArrow;
    case Qt::Key_Up:
        return kKeyboardUpArrow;
    case Qt::Key_Down:
        return kKeyboardDownArrow;
    case Qt::Key_Escape:
        return kKeyboardEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyboardReturn;
    case Qt::Key_Tab:
        return kKeyboardTab;
    case Qt::Key_Backtab:
        return kKeyboardBackTab;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return kKeyboardDelete;
    case Qt::Key_PageUp:
        return kKeyboardPageUp;
    case Qt::Key_PageDown:
        return kKeyboardPageDown;
    case Qt::Key_Home:
        return kKeyboardHome;
    case Qt::Key_End:
        return kKeyboardEnd;
    case Qt::Key_Insert:
        return kKeyboardInsert;
    case Qt::Key_Space:
        return kKeyboardSpaceBar;
    case Qt::Key_D:
        if (event.modifiers().testFlag(Qt::ControlModifier))
            return 0;
        return event.modifiers().testFlag(Qt::ShiftModifier) ? kKeyboardUpperD : kKeyboardLowerD;
    default:
        return 0;
    }
}

// What screen readers see of a page view: a group titled with the page, numbered in its document,
// whose press action opens the page's options.
class AccessiblePage : public QAccessibleWidget
{
public:
    explicit AccessiblePage(MCPage* view) : QAccessibleWidget(view, QAccessible::Grouping) {}

    GPage* Page() const { return static_cast<MCPage*>(widget())->gPage(); }

    QString text(QAccessible::Text kind) const override
    {
        GPage* page = Page();
        if (page == nullptr)
            return QAccessibleWidget::text(kind);
        const QString title = QString::fromStdWString(page->GetTitle());
        const QString number = QStringLiteral("Page number %1").arg(page->GetPageNumberInDocument());
        switch (kind)
        {
        case QAccessible::Name:
            return title;
        case QAccessible::Description:
            return number;
        case QAccessible::Help:
            return QStringLiteral("%1. %2.").arg(number, title);
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    // Only the title can be set.
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Name && Page() != nullptr)
            Page()->SetTitle(text.toStdWString());
        else
            QAccessibleWidget::setText(kind, text);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (!names.contains(pressAction()))
            names.append(pressAction());
        return names;
    }
    QString localizedActionDescription(const QString& action) const override
    {
        if (action == pressAction())
            return QStringLiteral("View preferences for this page.");
        return QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && Page() != nullptr)
            Page()->Message(GMsg::kPageOptions, nullptr);
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* PageViewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("MCPage") && object != nullptr && object->isWidgetType())
        return new AccessiblePage(static_cast<MCPage*>(object));
    return nullptr;
}
}  // namespace

MCPage::MCPage(QWidget* parent) : QWidget(parent), m_context(std::make_unique<GXDrawingContext>(true))
{
    m_context->SetOSFlags(m_context->GetOSFlags() | GXDrawingContext::kOSFlagFlipped);
    m_context->SetTransformation(GRealRect(0, 0, 1, 1), GRealRect(0, 0, 1, 1));
    // The page paints all of itself: nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The page view never holds the keyboard focus: keys reach it from the element views and the
    // window.
    setFocusPolicy(Qt::NoFocus);
    // Hover on the background goes by polling; Qt's own tracking would send each move twice.
    setMouseTracking(false);
    static std::once_flag accessible;
    std::call_once(accessible, [] { QAccessible::installFactory(&PageViewFactory); });
    m_overTimer.setInterval(kMouseOverIntervalMs);
    connect(&m_overTimer, &QTimer::timeout, this, [this] {
        mouseOverTick(QCursor::pos(), QApplication::mouseButtons().testFlag(Qt::LeftButton));
    });
}

MCPage* MCPage::initWithGPage(GPage* page)
{
    // Widgets need the widget application (a tool reading documents has none): no view then.
    if (page == nullptr || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    auto* view = new MCPage();
    GXDrawingContext* context = page->GetXDrawingContextPtr() != nullptr ? page->GetXDrawingContextPtr() : view->m_context.get();
    context->SetOSFlags(context->GetOSFlags() | GXDrawingContext::kOSFlagFlipped);
    const QRect frame = PageFrameOf(context->OSConvertRectToSystemRect(page->GetXBounds()));
    view->setGeometry(frame);
    view->m_gPage = page;
    if (QMenu* menu = GXQt::Menu(page->OS_XGetContextualMenuPtr()))
    {
        menu->setParent(view, menu->windowFlags());
        view->m_menu = menu;
    }
    return view;
}

MCPage::~MCPage()
{
    m_overTimer.stop();
    // The views leaving below work out their overlaps without a page that may be going too.
    m_gPage = nullptr;
    for (MCView* view : findChildren<MCView*>(Qt::FindDirectChildrenOnly))
    {
        view->setParent(nullptr);
        view->setPage(nullptr);
    }
}

QString MCPage::description() const
{
    return QStringLiteral("<MCPage %1, GPage 0%2")
        .arg(QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
        .arg(static_cast<qulonglong>(reinterpret_cast<quintptr>(m_gPage)));
}

GXDrawingContext* MCPage::drawingContext() const
{
    if (m_gPage != nullptr && m_gPage->GetXDrawingContextPtr() != nullptr)
        return m_gPage->GetXDrawingContextPtr();
    return m_context.get();
}

// ---- Subviews and their order ----

void MCPage::addSubview(QWidget* view)
{
    if (view == nullptr)
        return;
    auto* elementView = qobject_cast<MCView*>(view);
    if (elementView != nullptr)
        elementView->setPage(this);
    if (view->parentWidget() != this)
        view->setParent(this);
    if (elementView != nullptr)
        elementView->followPageScale();
    view->raise();
    view->show();
    cycleOverlays();
    syncToGPageZorder();
}

void MCPage::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->type() != QEvent::ChildRemoved)
        return;
    // A view leaving the page forgets it, and what it overlapped repaints.
    auto* elementView = qobject_cast<MCView*>(event->child());
    if (elementView != nullptr && elementView->page() == this)
    {
        // Its twin goes with it; the views it overlapped are no longer pushed for its sake.
        uninstallOverlayForView(elementView);
        elementView->setPage(nullptr);
    }
    m_subviewUndergoingRemoval = event->child();
    detectOverlap();
    m_subviewUndergoingRemoval = nullptr;
}

bool MCPage::IsInFrontOf(const std::vector<GUIObject*>& objects, const QWidget* a, const QWidget* b)
{
    if (qobject_cast<const MCView*>(a) == nullptr)
        return true;
    if (qobject_cast<const MCView*>(b) == nullptr)
        return false;
    const GUIObject* objectA = ObjectOf(a);
    const GUIObject* objectB = ObjectOf(b);
    if (objectA == objectB)
        return false;
    bool metA = false;
    for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry)
    {
        if (*entry == objectA)
            metA = true;
        if (*entry == objectB)
            return metA;
    }
    return false;
}

int MCPage::SubviewSortFunction(const QWidget* a, const QWidget* b, const GPage* page)
{
    if (page == nullptr)
        return -1;
    return IsInFrontOf(page->GetGUIObjectPtrVector(), a, b) ? 1 : -1;
}

void MCPage::syncToGPageZorder()
{
    if (m_gPage != nullptr)
    {
        QList<QWidget*> views = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Menus and other windows parented to the page view are no subviews.
        views.erase(std::remove_if(views.begin(), views.end(), [](QWidget* view) { return view->isWindow(); }),
                    views.end());
        // The objects' order once for the whole sort: the sort asks it many times.
        const std::vector<GUIObject*> objects = m_gPage->GetGUIObjectPtrVector();
        std::stable_sort(views.begin(), views.end(),
                         [&objects](QWidget* a, QWidget* b) { return IsInFrontOf(objects, b, a); });
        // Raising each in turn leaves the last (frontmost) on top.
        for (QWidget* view : views)
            view->raise();
        sortOverlaySubviews();
    }
    detectOverlap();
}

bool MCPage::isTopSubview(const QWidget* view) const
{
    if (m_gPage == nullptr || view == nullptr)
        return false;
    const GUIObject* front = m_gPage->GetFrontmostObject();
    return front != nullptr && ObjectOf(view) == front;
}

void MCPage::detectOverlap()
{
    const QList<MCView*> views = findChildren<MCView*>(Qt::FindDirectChildrenOnly);
    // Which views go into the overlay is worked out first and told once, so that a view staying
    // pushed keeps its twin.
    QSet<MCView*> pushed;
    for (MCView* view : views)
    {
        if (view == m_subviewUndergoingRemoval)
            continue;
        QList<QWidget*> inFront;
        const GUIObject* object = ObjectOf(view);
        if (m_gPage != nullptr && object != nullptr)
            for (GUIObject* other : m_gPage->GetObjectsInFrontOf(object))
                if (QWidget* otherView = GXQt::Widget(other->GetOSUIObjectPtr()))
                    inFront.append(otherView);
        QList<QWidget*> opaque;
        QList<QWidget*> transparent;
        const bool pushes = view->wantsPushOverlappingViews();
        for (QWidget* other : inFront)
        {
            if (other == m_subviewUndergoingRemoval)
                continue;
            auto* otherView = qobject_cast<MCView*>(other);
            const bool isTransparent = otherView != nullptr && otherView->pageElement() != nullptr &&
                                       otherView->pageElement()->XIsTransparent();
            if (!other->geometry().intersects(view->geometry()) || other->isHidden())
                continue;
            if (pushes && otherView != nullptr && !otherView->wantsPushOverlappingViews())
            {
                pushed.insert(otherView);
                continue;
            }
            (isTransparent ? transparent : opaque).append(other);
        }
        view->setOverlappingOpaqueViews(opaque, transparent);
    }
    for (MCView* view : views)
        if (view != m_subviewUndergoingRemoval)
            view->setPushIntoOverlay(pushed.contains(view));
    update();
}

void MCPage::setElementVisibility(bool visible)
{
    for (QWidget* view : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (view->isWindow())
            continue;
        if (isTopSubview(view))
            view->setEnabled(visible);
        else
            view->setVisible(visible);
        requestDisplayForView(view);
    }
}

QWidget* MCPage::overlayWindow() const
{
    auto* holder = qobject_cast<MCPageHolderView*>(parentWidget());
    return holder != nullptr ? holder->overlayWindowCreatingIfNeeded(false) : nullptr;
}

// ---- Overlay twins ----

void MCPage::installOverlayForView(MCView* view)
{
    auto* holder = qobject_cast<MCPageHolderView*>(parentWidget());
    if (holder == nullptr || view == nullptr || view->overlayView() != nullptr)
        return;
    auto* twin = new MCOverlayView(view->geometry());
    view->setOverlayView(twin);
    twin->setParallelView(view);
    QWidget* content = holder->overlayWindowCreatingIfNeeded(true);
    twin->setParent(content);
    twin->setGeometry(view->geometry());
    twin->show();
    if (m_gPage != nullptr)
        sortOverlaySubviews();
    connect(view, &MCView::frameChanged, this, [this, view] { handleViewWithOverlayFrameChanged(view); });
}

void MCPage::uninstallOverlayForView(MCView* view)
{
    if (view == nullptr || view->overlayView() == nullptr)
        return;
    disconnect(view, &MCView::frameChanged, this, nullptr);
    view->overlayView()->hide();
    view->setOverlayView(nullptr);
    if (m_gPage != nullptr)
        sortOverlaySubviews();
}

void MCPage::installOverlayViews()
{
    for (MCView* view : findChildren<MCView*>(Qt::FindDirectChildrenOnly))
        if (view->wantsOverlay())
            installOverlayForView(view);
}

void MCPage::uninstallOverlayViews()
{
    for (MCView* view : findChildren<MCView*>(Qt::FindDirectChildrenOnly))
        uninstallOverlayForView(view);
}

void MCPage::cycleOverlays()
{
    uninstallOverlayViews();
    installOverlayViews();
}

void MCPage::handleViewWithOverlayFrameChanged(MCView* view)
{
    if (view == nullptr || view->overlayView() == nullptr)
        return;
    view->overlayView()->setGeometry(view->geometry());
    if (QWidget* content = view->overlayView()->parentWidget())
        content->repaint();
}

int MCPage::OverlaySubviewSortFunction(const QWidget* a, const QWidget* b, const GPage* page)
{
    const auto* twinA = qobject_cast<const MCOverlayView*>(a);
    const auto* twinB = qobject_cast<const MCOverlayView*>(b);
    return SubviewSortFunction(twinA != nullptr ? twinA->parallelView() : nullptr,
                               twinB != nullptr ? twinB->parallelView() : nullptr, page);
}

void MCPage::sortOverlaySubviews()
{
    QWidget* content = overlayWindow();
    if (content == nullptr || m_gPage == nullptr)
        return;
    QList<QWidget*> twins;
    for (MCOverlayView* twin : content->findChildren<MCOverlayView*>(Qt::FindDirectChildrenOnly))
        twins.append(twin);
    const GPage* page = m_gPage;
    std::stable_sort(twins.begin(), twins.end(),
                     [page](QWidget* a, QWidget* b) { return OverlaySubviewSortFunction(b, a, page) == 1; });
    for (QWidget* twin : twins)
        twin->raise();
}

// ---- Display requests ----

void MCPage::requestDisplayForView(QWidget* view, const QRectF& rect)
{
    if (view == nullptr)
        return;
    const QRect marked = rect.toAlignedRect();
    // Exactly a page view redraws itself; any other view (a subclass of the page view too) is
    // redrawn through its parent, so that everything in the area redraws.
    if (typeid(*view) == typeid(MCPage))
    {
        view->update(marked);
        return;
    }
    QWidget* parent = view->parentWidget();
    if (parent == nullptr)
        return;
    parent->update(QRect(view->mapToParent(marked.topLeft()), marked.size()));
}

void MCPage::requestDisplayForView(QWidget* view)
{
    if (view != nullptr)
        requestDisplayForView(view, QRectF(view->rect()));
}

void MCPage::requestDisplayForViews(const QList<QWidget*>& views)
{
    for (QWidget* view : views)
        requestDisplayForView(view);
}

// ---- Drawing ----

void MCPage::setBoundsSize(const QSizeF& size)
{
    if (size == m_boundsSize)
        return;
    m_boundsSize = size;
    layOutElementViews();
    update();
    if (QWidget* overlay = overlayWindow())
        overlay->update();
}

void MCPage::layOutElementViews()
{
    for (MCView* view : findChildren<MCView*>(Qt::FindDirectChildrenOnly))
        view->followPageScale();
}

void MCPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutElementViews();
}

QSizeF MCPage::boundsSize() const { return m_boundsSize.isEmpty() ? QSizeF(size()) : m_boundsSize; }

QPointF MCPage::toBounds(const QPointF& position) const
{
    const QSizeF bounds = boundsSize();
    if (width() <= 0 || height() <= 0)
        return position;
    return QPointF(position.x() * bounds.width() / width(), position.y() * bounds.height() / height());
}

void MCPage::performDrawTimeMiscellany()
{
    if (m_gPage != nullptr && m_gPage->IsAutoArrangeNextDraw())
    {
        m_gPage->SetAutoArrangeNextDraw(false);
        m_gPage->DoAutoArrange();
    }
}

void MCPage::paintEvent(QPaintEvent* event)
{
    // A view whose page has let go may still be painted once before it goes: nothing to draw.
    if (m_gPage == nullptr)
        return;
    performDrawTimeMiscellany();
    GSTD_ASSERT(m_gPage->GetXDrawingContextPtr() != nullptr);
    if (m_gPage->GetXDrawingContextPtr() == nullptr)
        return;
    GXDrawingContext* context = m_gPage->GetXDrawingContextPtr();
    QPainter painter(this);
    GXQt::PreparePainter(painter, true);
    const QSizeF bounds = boundsSize();
    if (bounds != QSizeF(size()) && width() > 0 && height() > 0)
        painter.scale(width() / bounds.width(), height() / bounds.height());
    const QRectF dirty(toBounds(event->rect().topLeft()), toBounds(QPointF(event->rect().bottomRight()) + QPointF(1, 1)));
    context->Save();
    GXQt::BindContext(*context, &painter, kRenderToScreen);
    context->SetPaintRect(context->OSConvertSystemRectToLogicalRect(
        SSystemRect{dirty.x(), dirty.y(), dirty.width(), dirty.height()}));
    m_gPage->XDraw(context);
    context->SetPaintRect(GRealRect(0, 0, 0, 0));
    context->SetPlatformContext(nullptr);
    context->Restore();
}

// ---- Mouse and keys ----

void MCPage::handleMouseEvent(QMouseEvent* event, int button, bool down, int clickCount)
{
    if (m_gPage == nullptr)
        return;
    SXMouseState state = MCView::MouseStateOf(event, button, down, clickCount);
    state.target = dynamic_cast<GXMouseResponder*>(m_gPage);
    const QPointF position = toBounds(event->position());
    state.point = drawingContext()->OSConvertSystemPointToLogicalPoint(SSystemPoint{position.x(), position.y()});
    m_gPage->XMouseEvent(state);
}

void MCPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handleMouseEvent(event, 1, true, 1);
    else
        QWidget::mousePressEvent(event);
}

void MCPage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handleMouseEvent(event, 1, true, 2);
    else
        QWidget::mouseDoubleClickEvent(event);
}

void MCPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handleMouseEvent(event, 1, false, 1);
    else
        QWidget::mouseReleaseEvent(event);
}

void MCPage::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        handleMouseEvent(event, 0, true, 0);
}

void MCPage::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(m_menu.data());
    if (menu == nullptr)
    {
        event->ignore();
        return;
    }
    menu->popup(event->globalPos());
}

bool MCPage::performKeyEquivalent(QKeyEvent* event)
{
    if (event == nullptr || m_gPage == nullptr)
        return false;
    std::int32_t code = KeyboardEventCode(*event);
    if (code == 0)
        return false;
    return m_gPage->Message(GMsg::kKeyboardEvent, &code) == 1;
}

void MCPage::keyPressEvent(QKeyEvent* event)
{
    if (performKeyEquivalent(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// ---- Hover polling ----

void MCPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_overTimer.isActive())
        m_overTimer.start();
}

void MCPage::hideEvent(QHideEvent* event)
{
    m_overTimer.stop();
    QWidget::hideEvent(event);
}

void MCPage::mouseOverTick(const QPoint& globalPosition, bool leftButtonDown)
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || MCApplicationState::ModalDialogCount() > 0)
        return;
    const QPoint position = mapFromGlobal(globalPosition);
    const QPointF inBounds = toBounds(QPointF(position));
    if (position == m_lastOverTimerPoint)
        return;

    MCView* target = nullptr;
    bool hit = false;
    bool arrow = true;
    // The frontmost visible element view under the pointer: parts overlapped from the front
    // belong to the view in front.
    QList<QWidget*> stacking = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto entry = stacking.crbegin(); entry != stacking.crend(); ++entry)
    {
        auto* view = qobject_cast<MCView*>(*entry);
        if (view == nullptr || !view->isVisible() || !view->geometry().contains(position))
            continue;
        target = view;
        hit = true;
        arrow = false;
        break;
    }

    MCView* exclusive = MCView::exclusiveMouseView();
    if (leftButtonDown && exclusive != nullptr && exclusive->parentWidget() == this)
    {
        // The view that holds the mouse follows the drag through its own events.
        return;
    }
    const QWidget* mainWindow = window();
    const QWidget* overlay = overlayWindow();
    for (QWidget* other : QApplication::topLevelWidgets())
    {
        if (other == mainWindow || other == overlay || !other->isVisible() ||
            !other->frameGeometry().contains(globalPosition))
            continue;
        // Over a palette of the program: the arrow once, then the palette's own cursors.
        hit = false;
        arrow = !m_overOtherWindow;
        m_overOtherWindow = true;
        break;
    }
    if (leftButtonDown)
        hit = false;

    if (hit && target != nullptr && target->pageElement() != nullptr)
    {
        // An element view follows the pointer with its own events (it tracks the mouse), so the
        // poll only notes that the pointer is back over the page.
        m_overOtherWindow = false;
    }
    else if (m_gPage != nullptr)
    {
        SXMouseState state;
        state.button = 0;
        state.bButtonDown = false;
        state.target = dynamic_cast<GXMouseResponder*>(m_gPage);
        state.point = drawingContext()->OSConvertSystemPointToLogicalPoint(
            SSystemPoint{inBounds.x(), inBounds.y()});
        m_gPage->XMouseEvent(state);
    }
    if (arrow)
        GPage::OS_XSetApplicationCursor(kCursorArrow);
    m_lastOverTimerPoint = position;
}
