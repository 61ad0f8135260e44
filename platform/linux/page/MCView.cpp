#include "page/MCView.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

#include <utility>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXPoints.h"
#include "gx/GXQtPainting.h"
#include "page/GDragInfo.h"
#include "page/MCAccessibleView.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"
#include "page/GXQtPageHandles.h"
#include "page/MCDragUtils.h"
#include "page/MCOverlayView.h"
#include "page/MCPage.h"
#include "text/GHook.h"

namespace
{
using GXPoints::kPointsPerInch;
// Deeper nesting of frame changes than this means frames that keep setting each other.
constexpr int kMaxFrameDepth = 4;

QPointer<MCView>& ExclusiveView()
{
    static QPointer<MCView> view;
    return view;
}

SRealPoint LogicalPoint(const QPointF& point)
{
    return SRealPoint(point.x() / kPointsPerInch, point.y() / kPointsPerInch);
}

// The record of a drag over the view at a point: button 1 down.
SXMouseState DragState(const QPointF& point, GXPageElement* element)
{
    SXMouseState state;
    state.point = LogicalPoint(point);
    state.button = 1;
    state.bButtonDown = true;
    state.target = element;
    return state;
}

GPage* PageOf(GXPageElement* element)
{
    auto* object = dynamic_cast<GUIObject*>(element);
    return object == nullptr ? nullptr : dynamic_cast<GPage*>(object->GetParent());
}
}  // namespace

MCView::MCView(const QRect& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    setGeometry(frame);
    // Screen readers see every element view as a group, holding the element's tree if it has one.
    MCAccessibleView::InstallFactory();
    // Transparent: what lies below shows through where the element draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

MCView::~MCView()
{
    if (ExclusiveView() == this)
        ExclusiveView() = nullptr;
    // The twin stands for this view only.
    delete m_overlayView.data();
}

// ---- Overlay ----

void MCView::setOverlayView(MCOverlayView* view)
{
    if (view == m_overlayView)
        return;
    delete m_overlayView.data();
    m_overlayView = view;
}

bool MCView::wantsPushOverlappingViews() const
{
    return m_element != nullptr && m_element->XGetNeedsOverlayWindowDrawing();
}

void MCView::setPushIntoOverlay(bool push)
{
    if (push && wantsPushOverlappingViews())
    {
        GUtils::OSTrace(L"*** -[MCView setPushIntoOverlay:] asked of a view that pushes overlapping views.");
        return;
    }
    if (push == m_pushIntoOverlay)
        return;
    m_pushIntoOverlay = push;
    if (push)
    {
        if (m_page != nullptr)
            m_page->installOverlayForView(this);
    }
    else if (!wantsOverlay() && m_page != nullptr)
        m_page->uninstallOverlayForView(this);
    // The content moves between the view and its twin.
    update();
    if (m_overlayView != nullptr)
        m_overlayView->update();
}

void MCView::setOverlappingOpaqueViews(const QList<QWidget*>& opaque, const QList<QWidget*>& transparent)
{
    m_overlappingOpaque.clear();
    m_overlappingTransparent.clear();
    for (QWidget* view : opaque)
        m_overlappingOpaque.append(view);
    for (QWidget* view : transparent)
        m_overlappingTransparent.append(view);
    update();
}

namespace
{
QList<QWidget*> Present(const QList<QPointer<QWidget>>& views)
{
    QList<QWidget*> present;
    for (const QPointer<QWidget>& view : views)
        if (view != nullptr)
            present.append(view.data());
    return present;
}
}  // namespace

QList<QWidget*> MCView::overlappingOpaqueViews() const { return Present(m_overlappingOpaque); }

QList<QWidget*> MCView::overlappingTransparentViews() const { return Present(m_overlappingTransparent); }

bool MCView::mouseInOverlap(const QPoint& point) const
{
    if (parentWidget() == nullptr)
        return false;
    const QPoint inParent = mapToParent(point);
    for (const QList<QPointer<QWidget>>* list : {&m_overlappingOpaque, &m_overlappingTransparent})
        for (const QPointer<QWidget>& view : *list)
            if (view != nullptr && view->parentWidget() == parentWidget() && view->geometry().contains(inParent))
                return true;
    return false;
}

void MCView::setWillPrint(bool willPrint)
{
    m_willPrint = willPrint;
    if (willPrint)
    {
        m_overlappingOpaque.clear();
        m_overlappingTransparent.clear();
    }
    else if (m_page != nullptr)
        m_page->syncToGPageZorder();
}

bool MCView::isHandlingMouseEvents() const
{
    const MCView* exclusive = exclusiveMouseView();
    return exclusive == nullptr || exclusive == this;
}

void MCView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    emit frameChanged();
}

void MCView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit frameChanged();
}

void MCView::setPageElement(GXPageElement* element)
{
    m_element = element;
    if (element == nullptr)
        return;
    // Qt offers every drag to a view that accepts drops; the view turns away those that carry none
    // of the element's data types (dragEnterEvent).
    setAcceptDrops(!element->XGetSupportedDragDataTypes().empty());
    delete m_menu;
    m_menu = GXQt::Menu(element->OS_XGetContextualMenuPtr());
    if (m_menu != nullptr)
    {
        m_menu->setParent(this, m_menu->windowFlags());
        connect(m_menu, &QMenu::triggered, this, [this](QAction* action) {
            if (m_element != nullptr)
                m_element->OS_XHandleMenuItem(GXQt::MenuItemHandle(action));
        });
    }
}

void MCView::setFrame(const QRect& frame)
{
    if (m_frameDepth > kMaxFrameDepth)
    {
        GUtils::OSTrace(L"*** -[MCView setFrame:] has detected recursive pathology. Exiting.");
        return;
    }
    if (frame == m_frame)
        return;
    ++m_frameDepth;
    m_frame = frame;
    followPageScale();
    --m_frameDepth;
}

QSizeF MCView::pageScale() const
{
    if (m_page == nullptr || m_page->width() <= 0 || m_page->height() <= 0)
        return QSizeF(1.0, 1.0);
    const QSizeF bounds = m_page->boundsSize();
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return QSizeF(1.0, 1.0);
    return QSizeF(m_page->width() / bounds.width(), m_page->height() / bounds.height());
}

void MCView::followPageScale()
{
    const QSizeF scale = pageScale();
    const QRectF scaled(m_frame.x() * scale.width(), m_frame.y() * scale.height(), m_frame.width() * scale.width(),
                        m_frame.height() * scale.height());
    const QRect placed = scaled.toRect();
    if (placed != geometry())
        setGeometry(placed);
}

QPointF MCView::toFrame(const QPointF& position) const
{
    const QSizeF scale = pageScale();
    return QPointF(position.x() / scale.width(), position.y() / scale.height());
}

void MCView::setWantsExclusiveMouseHandling(bool exclusive)
{
    if (exclusive)
        ExclusiveView() = this;
    else
        ExclusiveView() = nullptr;
}

MCView* MCView::exclusiveMouseView() { return ExclusiveView().data(); }

GXDrawingContext* MCView::checkOutDrawingContext()
{
    GXDrawingContext* context = nullptr;
    if (m_page != nullptr)
        if (GPage* page = PageOf(m_element))
            context = page->GetXDrawingContextPtr();
    if (context == nullptr)
        context = new GXDrawingContext();
    context->SetOSFlags(context->GetOSFlags() | GXDrawingContext::kOSFlagFlipped);
    context->SetTransformation(GRealRect(0, 0, 1, 1), GRealRect(0, 0, 1, 1));
    return context;
}

void MCView::checkInDrawingContext(GXDrawingContext* context)
{
    GPage* page = m_page != nullptr ? PageOf(m_element) : nullptr;
    if (context != nullptr && (page == nullptr || context != page->GetXDrawingContextPtr()))
        delete context;
}

// ---- Drawing ----

void MCView::paintEvent(QPaintEvent* event)
{
    if (m_element == nullptr)
        return;
    // A pending arrangement moves this view too: it runs before whichever view of the page draws
    // first.
    if (m_page != nullptr)
        m_page->performDrawTimeMiscellany();
    // Pushed into the overlay: the twin above shows the content.
    if (m_pushIntoOverlay && m_overlayView != nullptr)
        return;
    QPainter painter(this);
    drawContentRect(painter, event->rect());
}

void MCView::drawContentRect(QPainter& painter, const QRect& area)
{
    if (m_element == nullptr)
        return;
    painter.save();
    GXQt::PreparePainter(painter, true);
    const QSizeF scale = pageScale();
    if (scale != QSizeF(1.0, 1.0))
        painter.scale(scale.width(), scale.height());
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToScreen);
    if (area != rect())
    {
        const QPointF topLeft = toFrame(QPointF(area.topLeft()));
        const QPointF bottomRight = toFrame(QPointF(area.topLeft() + QPoint(area.width(), area.height())));
        context.SetPaintRect(GRealRect(topLeft.x() / kPointsPerInch, topLeft.y() / kPointsPerInch,
                                       bottomRight.x() / kPointsPerInch, bottomRight.y() / kPointsPerInch));
    }
    m_element->XDraw(&context);
    context.SetPlatformContext(nullptr);
    painter.restore();
}

// ---- Mouse ----

SXMouseState MCView::MouseStateOf(const QMouseEvent* event, int button, bool down, int clickCount)
{
    SXMouseState state;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    state.bSelectContinuous = modifiers.testFlag(Qt::ShiftModifier);
    state.bSelectAlternate = modifiers.testFlag(Qt::ControlModifier);
    state.bOption = modifiers.testFlag(Qt::AltModifier);
    state.bSelectNonContinuous = modifiers.testFlag(Qt::MetaModifier);
    state.button = button;
    state.bButtonDown = down;
    state.clickCount = clickCount;
    return state;
}

void MCView::handleMouseEvent(QMouseEvent* event, int button, bool down, int clickCount)
{
    MCView* exclusive = exclusiveMouseView();
    if (m_element == nullptr || (exclusive != nullptr && exclusive != this))
        return;
    SXMouseState state = MouseStateOf(event, button, down, clickCount);
    // A second click with another button than the first is no double click.
    state.clickCount = (clickCount > 1 && button != m_lastClickButton) ? clickCount - 1 : clickCount;
    state.point = LogicalPoint(toFrame(event->position()));
    state.target = m_element;
    if (button == 0 && down)
        state.nativeEvent = GXQt::EventHandle(std::shared_ptr<QEvent>(event->clone()));
    m_element->XMouseEvent(state);
    if (button != 0)
        m_lastClickButton = button;
}

void MCView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        m_leftButtonDown = true;
        handleMouseEvent(event, 1, true, 1);
    }
    else if (event->button() == Qt::RightButton)
        handleMouseEvent(event, 3, true, 1);
}

void MCView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        m_leftButtonDown = true;
        handleMouseEvent(event, 1, true, 2);
    }
    else if (event->button() == Qt::RightButton)
        handleMouseEvent(event, 3, true, 2);
}

void MCView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        m_leftButtonDown = false;
        handleMouseEvent(event, 1, false, 1);
    }
    else if (event->button() == Qt::RightButton)
        handleMouseEvent(event, 3, false, 1);
}

void MCView::mouseMoveEvent(QMouseEvent* event)
{
    // A drag with the button held, or a move over the element's areas (cursor and tooltip).
    handleMouseEvent(event, 0, event->buttons() != Qt::NoButton, 0);
}

void MCView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_menu == nullptr)
    {
        event->ignore();
        return;
    }
    m_menu->popup(event->globalPos());
}

// ---- Drags over the view ----

void MCView::forgetIncomingDrag() { m_incoming.reset(); }

void MCView::dragEnterEvent(QDragEnterEvent* event)
{
    forgetIncomingDrag();
    if (m_element == nullptr || !MCDragUtils::carriesAnyOf(event->mimeData(), m_element->XGetSupportedDragDataTypes()))
    {
        event->ignore();
        return;
    }
    auto info = std::make_unique<GDragInfo>();
    if (!MCDragUtils::setQLBDragInfo(*info, event->mimeData(), event->possibleActions(), event->source()))
    {
        event->ignore();
        return;
    }
    m_incoming = std::move(info);
    m_element->XDragEnter(DragState(toFrame(event->position()), m_element), *m_incoming);
    // Accepted, so that the moves arrive; each move answers for its place.
    event->accept();
}

void MCView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_element == nullptr || m_incoming == nullptr)
    {
        event->ignore();
        return;
    }
    const EDragSourceOperation operation =
        m_element->XDragLocationUpdated(DragState(toFrame(event->position()), m_element), *m_incoming);
    const Qt::DropAction action = dropActionForOperation(operation);
    if (action == Qt::IgnoreAction)
    {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void MCView::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (m_element != nullptr && m_incoming != nullptr)
        m_element->XDragExit(DragState(toFrame(mapFromGlobal(QCursor::pos())), m_element), *m_incoming);
    forgetIncomingDrag();
    event->accept();
}

void MCView::dropEvent(QDropEvent* event)
{
    if (m_element == nullptr || m_incoming == nullptr)
    {
        event->ignore();
        return;
    }
    const bool dropped = m_element->XAcceptDrop(DragState(toFrame(event->position()), m_element), *m_incoming);
    forgetIncomingDrag();
    if (dropped)
        event->acceptProposedAction();
    else
        event->ignore();
}

// ---- Drags out of the view ----

Qt::DropActions MCView::draggingSourceOperationMaskForLocal(bool local) const
{
    Qt::DropActions actions;
    if (m_element != nullptr)
        for (const EDragSourceOperation operation : m_element->XGetCurrentDragSourceOperations(local))
            actions |= dropActionForOperation(operation);
    return actions;
}

void MCView::runDataDrag(std::unique_ptr<QMimeData> data, const QPixmap& image, const QPoint& imageOffset)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(data.release());
    if (!image.isNull())
    {
        drag->setPixmap(image);
        drag->setHotSpot(-imageOffset);
    }
    // Qt asks once for the whole drag and cannot tell a destination in the program from one
    // outside it, so the drag offers what either may take; a destination takes what it accepts.
    const Qt::DropActions supported =
        draggingSourceOperationMaskForLocal(true) | draggingSourceOperationMaskForLocal(false);
    Qt::DropAction action = Qt::IgnoreAction;
    if (const DragRunner& run = GHook<MCView::SDragRunner>::Get().run)
    {
        action = run(*drag, supported);
        drag->deleteLater();
    }
    else
        action = drag->exec(supported);  // Qt deletes the drag when it ends
    draggedImageEnded(mapFromGlobal(QCursor::pos()), action);
}

void MCView::draggedImageEnded(const QPoint& end, Qt::DropAction action)
{
    const EDragSourceOperation operation = operationForDropAction(action);
    GUtils::OSTrace(L"Drag ended at " + std::to_wstring(end.x()) + L", " + std::to_wstring(end.y()) +
                    L" with operation " + std::to_wstring(static_cast<int>(operation)));
    if (m_element == nullptr)
        return;
    m_leftButtonDown = false;
    m_element->OS_XCaptureMouse(false);
    SXMouseState state;
    state.point = LogicalPoint(toFrame(QPointF(end)));
    state.button = 1;
    state.bButtonDown = false;
    state.clickCount = 1;
    state.target = m_element;
    m_element->XMouseEvent(state);
    m_lastClickButton = 1;
    m_element->XCleanupAfterDrag(operation);
}

// ---- Hooks and translations ----

QMenu* MCView::contextMenuFromCrossPlatformDescriptionName(const cppstring& name)
{
    const ContextMenuSource& menuNamed = GHook<MCView::SContextMenuSource>::Get().menuNamed;
    if (name.empty() || !menuNamed)
        return nullptr;
    return menuNamed(name);
}

Qt::DropAction MCView::dropActionForOperation(EDragSourceOperation operation)
{
    switch (operation)
    {
    case kDragOperationCopy:
        return Qt::CopyAction;
    case kDragOperationLink:
        return Qt::LinkAction;
    case kDragOperationMove:
        return Qt::MoveAction;
    default:
        return Qt::IgnoreAction;
    }
}

EDragSourceOperation MCView::operationForDropAction(Qt::DropAction action)
{
    switch (action)
    {
    case Qt::CopyAction:
        return kDragOperationCopy;
    case Qt::LinkAction:
        return kDragOperationLink;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return kDragOperationMove;
    default:
        return kDragOperationNone;
    }
}
