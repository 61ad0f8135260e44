#pragma once

#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

#include "page/EDragSourceOperation.h"
#include "page/MCOverlayView.h"
#include "text/cppstring.h"

class GDragInfo;
class GXDrawingContext;
class GXPageElement;
class MCPage;
class QDrag;
class QMimeData;
class QMouseEvent;
struct SXMouseState;

// The native view of one page element: a transparent widget on its page's view (MCPage) whose
// frame follows the element's bounds, 72 points per inch. It draws the element (through the
// element's cache), hands it the mouse events and the drags over it, and runs the drags of data
// out of it.
class MCView : public QWidget
{
    Q_OBJECT

public:
    // A mouse event's modifiers, button (1 primary, 3 secondary, 0 a drag), press and clicks as
    // page elements and pages take them; the point and target are the caller's.
    static SXMouseState MouseStateOf(const QMouseEvent* event, int button, bool down, int clickCount);

    // The frame in points (pixels of the page view).
    explicit MCView(const QRect& frame, QWidget* parent = nullptr);
    ~MCView() override;

    // Attaches the element (null detaches it). Attaching takes the element's drop data types
    // and its contextual menu.
    void setPageElement(GXPageElement* element);
    GXPageElement* pageElement() const { return m_element; }
    // The page view the view was added to; null before it is added and after it left.
    MCPage* page() const { return m_page; }
    void setPage(MCPage* page) { m_page = page; }

    // Sets the frame, in the page's points, when it differs. A page view drawn at another scale
    // than its points (the holder fits it into the window) places and draws the view scaled too.
    void setFrame(const QRect& frame);
    QRect frame() const { return m_frame; }
    // Places the view again at its page view's current scale.
    void followPageScale();
    // The page view's scale on each axis (widget pixels per page point); 1 without a page view.
    QSizeF pageScale() const;
    // ---- Overlay ----
    // The view's overlay twin in the page holder's overlay window, or null. The view holds it:
    // replacing it or the view's going deletes the old one.
    MCOverlayView* overlayView() const { return m_overlayView.data(); }
    void setOverlayView(MCOverlayView* view);
    // The element draws through the overlay window (a movie): views in front of it must show in
    // their overlay twins. False without an element.
    bool wantsPushOverlappingViews() const;
    // The view draws its content in its overlay twin rather than in itself.
    bool pushIntoOverlay() const { return m_pushIntoOverlay; }
    // True asks the page view for the twin; false lets the twin go unless the view still wants
    // one. A view that itself pushes overlapping views is never pushed (logged).
    void setPushIntoOverlay(bool push);
    bool wantsOverlay() const { return wantsPushOverlappingViews() || m_pushIntoOverlay; }
    // The views overlapping this one from the front, opaque and transparent: the pointer over
    // them belongs to them.
    void setOverlappingOpaqueViews(const QList<QWidget*>& opaque, const QList<QWidget*>& transparent);
    QList<QWidget*> overlappingOpaqueViews() const;
    QList<QWidget*> overlappingTransparentViews() const;
    // Whether a point (view coordinates) lies in a view overlapping this one from the front.
    bool mouseInOverlap(const QPoint& point) const;
    // Draws the element's content into a painter over the view's area (the view's own drawing, and
    // its overlay twin's).
    void drawContentRect(QPainter& painter, const QRect& area);
    // No view holds the mouse for itself, or this one does.
    bool isHandlingMouseEvents() const;
    // Printing starts (the view forgets what overlaps it: paper has no overlay) or ends (the page
    // view works the order and overlaps out again). Print jobs find it by name.
    Q_INVOKABLE void setWillPrint(bool willPrint);
    bool willPrint() const { return m_willPrint; }
    // No playback timers so far.
    void stopTimers() {}
    // The mouse-tracking areas follow the element's areas; Qt tracks the whole view, so the view
    // only notes that the areas changed.
    void setInvalidateTrackingRects(bool invalid) { m_trackingRectsInvalid = invalid; }
    bool trackingRectsInvalid() const { return m_trackingRectsInvalid; }
    // True makes this view the only one that handles mouse events; false ends that, whichever view
    // holds it.
    void setWantsExclusiveMouseHandling(bool exclusive);
    static MCView* exclusiveMouseView();

    // A drawing context for converting and drawing in the view: the page's when it has one,
    // otherwise one of the view's own, deleted when it is checked in.
    GXDrawingContext* checkOutDrawingContext();
    void checkInDrawingContext(GXDrawingContext* context);

    // The contextual menu the element gave; null for none. Owned by the view.
    QMenu* contextualMenu() const { return m_menu; }
    // The record of the drag over the view, while there is one.
    GDragInfo* incomingDragInfo() const { return m_incoming.get(); }

    // The operations a drag from the view offers a destination in the program or outside.
    Qt::DropActions draggingSourceOperationMaskForLocal(bool local) const;
    // Runs a drag of data out of the view and returns when it ended; the element then hears how.
    // The image hangs at the offset from the mouse.
    void runDataDrag(std::unique_ptr<QMimeData> data, const QPixmap& image, const QPoint& imageOffset);
    // A drag from the view ended at a point (view coordinates) with the action performed.
    void draggedImageEnded(const QPoint& end, Qt::DropAction action);

    // Runs a drag to its end and answers the action performed; QDrag::exec unless replaced (tests
    // stand in for the user there), as GHook<MCView::SDragRunner>.
    using DragRunner = std::function<Qt::DropAction(QDrag& drag, Qt::DropActions supported)>;
    struct SDragRunner
    {
        DragRunner run;
    };
    // Builds the contextual menu of a menu-model name (null when there is no description of that
    // name), as GHook<MCView::SContextMenuSource>. The menu model installs it; without one no
    // element has a contextual menu.
    using ContextMenuSource = std::function<QMenu*(const cppstring& name)>;
    struct SContextMenuSource
    {
        ContextMenuSource menuNamed;
    };
    static QMenu* contextMenuFromCrossPlatformDescriptionName(const cppstring& name);

    // Drag actions to and from the program's drag operations (operations Qt lacks map to none).
    static Qt::DropAction dropActionForOperation(EDragSourceOperation operation);
    static EDragSourceOperation operationForDropAction(Qt::DropAction action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The view's place or size changed (the page view keeps its overlay twin over it).
    void frameChanged();

private:
    // Fills and hands the element a mouse record; button 1 primary, 3 secondary, 0 a drag.
    void handleMouseEvent(QMouseEvent* event, int button, bool down, int clickCount);
    void forgetIncomingDrag();
    // A position in the widget to the page's points within the view.
    QPointF toFrame(const QPointF& position) const;

    GXPageElement* m_element = nullptr;  // not owned: the element owns the view
    MCPage* m_page = nullptr;
    QPointer<QMenu> m_menu;
    std::unique_ptr<GDragInfo> m_incoming;
    int m_lastClickButton = 0;
    bool m_trackingRectsInvalid = false;
    bool m_leftButtonDown = false;
    int m_frameDepth = 0;
    QRect m_frame;
    QPointer<MCOverlayView> m_overlayView;
    bool m_pushIntoOverlay = false;
    bool m_willPrint = false;
    QList<QPointer<QWidget>> m_overlappingOpaque;
    QList<QPointer<QWidget>> m_overlappingTransparent;
};
