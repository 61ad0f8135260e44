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

#include <utility>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "page/GDragInfo.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"
#include "page/MCDragUtils.h"
#include "page/MCPage.h"

namespace
{
constexpr double kPointsPerInch = 72.0;
// Deeper nesting of frame changes than this means frames that keep setting each other.
constexpr int kMaxFrameDepth = 4;

QPointer<MCView>& ExclusiveView()
{
    static QPointer<MCView> view;
    return view;
}

MCView::DragRunner& DragRunnerSlot()
{
    static MCView::DragRunner runner;
    return runner;
}

MCView::ContextMenuSource& ContextMenuSourceSlot()
{
    static MCView::ContextMenuSource source;
    return source;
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

MCView::MCView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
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
    m_menu = element->OS_XGetContextualMenuPtr();
    if (m_menu != nullptr)
    {
        m_menu->setParent(this, m_menu->windowFlags());
        connect(m_menu, &QMenu::triggered, this, [this](QAction* action) {
            if (m_element != nullptr)
                m_element->OS_XHandleMenuItem(action);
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
    if (frame == geometry())
        return;
    ++m_frameDepth;
    setGeometry(frame);
    --m_frameDepth;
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
    QPainter painter(this);
    GXQt::PreparePainter(painter, true);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToScreen);
    if (event->rect() != rect())
    {
        const QRect area = event->rect();
        context.SetPaintRect(GRealRect(area.left() / kPointsPerInch, area.top() / kPointsPerInch,
                                       (area.left() + area.width()) / kPointsPerInch,
                                       (area.top() + area.height()) / kPointsPerInch));
    }
    m_element->XDraw(&context);
}

// ---- Mouse ----

void MCView::handleMouseEvent(QMouseEvent* event, int button, bool down, int clickCount)
{
    MCView* exclusive = exclusiveMouseView();
    if (m_element == nullptr || (exclusive != nullptr && exclusive != this))
        return;
    SXMouseState state;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    state.bSelectContinuous = modifiers.testFlag(Qt::ShiftModifier);
    state.bSelectAlternate = modifiers.testFlag(Qt::ControlModifier);
    state.bOption = modifiers.testFlag(Qt::AltModifier);
    state.bSelectNonContinuous = modifiers.testFlag(Qt::MetaModifier);
    state.button = button;
    state.bButtonDown = down;
    // A second click with another button than the first is no double click.
    state.clickCount = (clickCount > 1 && button != m_lastClickButton) ? clickCount - 1 : clickCount;
    state.point = LogicalPoint(event->position());
    state.target = m_element;
    if (button == 0 && down)
        state.nativeEvent.reset(event->clone());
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
    m_element->XDragEnter(DragState(event->position(), m_element), *m_incoming);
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
        m_element->XDragLocationUpdated(DragState(event->position(), m_element), *m_incoming);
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
        m_element->XDragExit(DragState(mapFromGlobal(QCursor::pos()), m_element), *m_incoming);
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
    const bool dropped = m_element->XAcceptDrop(DragState(event->position(), m_element), *m_incoming);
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
    if (DragRunnerSlot())
    {
        action = DragRunnerSlot()(*drag, supported);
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
    state.point = LogicalPoint(QPointF(end));
    state.button = 1;
    state.bButtonDown = false;
    state.clickCount = 1;
    state.target = m_element;
    m_element->XMouseEvent(state);
    m_lastClickButton = 1;
    m_element->XCleanupAfterDrag(operation);
}

// ---- Hooks and translations ----

MCView::DragRunner MCView::SetDragRunner(DragRunner runner) { return std::exchange(DragRunnerSlot(), std::move(runner)); }

MCView::ContextMenuSource MCView::SetContextMenuSource(ContextMenuSource source)
{
    return std::exchange(ContextMenuSourceSlot(), std::move(source));
}

QMenu* MCView::contextMenuFromCrossPlatformDescriptionName(const cppstring& name)
{
    if (name.empty() || !ContextMenuSourceSlot())
        return nullptr;
    return ContextMenuSourceSlot()(name);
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
