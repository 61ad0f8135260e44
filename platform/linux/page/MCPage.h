#pragma once

#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class GPage;
class GUIObject;
class GXDrawingContext;
class MCView;
class QKeyEvent;
class QMouseEvent;

// The native view of a page: the widget its page objects' views (MCView) are placed in, kept in
// the page's drawing order. It draws the page (running a pending automatic arrangement first),
// hands presses, drags and releases on the page background to the page, polls the pointer for
// hover events on the background and passes keys to the page. The page makes it and holds it;
// the view holds the page by a plain pointer, which the page clears before it lets the view go.
//
// Qt draws sibling widgets back to front and clips each to what lies above it, so stacking the
// element views in page order is all the overlap handling the views need.
class MCPage : public QWidget
{
    Q_OBJECT

public:
    // A view of no page (its own drawing context converts for its views).
    explicit MCPage(QWidget* parent = nullptr);
    // The view of a page: the page's bounds in points as its frame, the page's contextual menu.
    static MCPage* initWithGPage(GPage* page);
    // The element views are owned by their elements: they leave the page view before it goes.
    ~MCPage() override;

    GPage* gPage() const { return m_gPage; }
    // The page's contextual menu, shown on a right click on the background; null for none.
    QWidget* contextualMenu() const { return m_menu.data(); }
    void setGPage(GPage* page) { m_gPage = page; }
    // "<MCPage 0x…, GPage 0…": the view's address and the page's, as a decimal number.
    QString description() const;

    // Places a view on the page and tells it the page it is on when it is an MCView; the views
    // then follow the page's order again.
    void addSubview(QWidget* view);
    // Marks a rectangle of a view (in its own coordinates) for redrawing, or all of it: on a page
    // view itself (exactly this class) directly, on any other view converted into its parent and
    // marked there, so that everything in that area redraws. No view, or no parent: nothing.
    static void requestDisplayForView(QWidget* view, const QRectF& rect);
    static void requestDisplayForView(QWidget* view);
    static void requestDisplayForViews(const QList<QWidget*>& views);
    // The drawing context for converting between logical units and the views' points: the page's
    // when there is a page, otherwise the view's own.
    GXDrawingContext* drawingContext() const;

    // A pending automatic arrangement of the page runs (once), before anything of it is drawn.
    void performDrawTimeMiscellany();

    // The element views follow the page's drawing order, backmost first; views that show no page
    // element go in front of them all.
    void syncToGPageZorder();
    // Whether view a belongs in front of view b: b's object is on the page and a's comes after
    // it. A view without a page element is in front of every element view.
    static bool IsInFrontOf(const std::vector<GUIObject*>& objects, const QWidget* a, const QWidget* b);
    // 1 when a sorts after (in front of) b, else -1; never 0.
    static int SubviewSortFunction(const QWidget* a, const QWidget* b, const GPage* page);
    // Whether the view shows the page's frontmost object.
    bool isTopSubview(const QWidget* view) const;
    // Tells every element view which views overlap it from the front (opaque and transparent
    // ones); in front of a view whose element draws through the overlay window (a movie), the
    // overlapping views are pushed into the overlay instead. Everything repaints.
    void detectOverlap();
    // The frontmost element view is enabled or disabled with everything in it, the others shown
    // or hidden; each then redraws.
    void setElementVisibility(bool visible);

    // The page holder's overlay window, never made here; null when the view is in no holder or
    // the holder has none yet.
    QWidget* overlayWindow() const;
    // Overlay twins: each element view that wants one gets a twin in the holder's overlay window
    // (made then), over the view and kept there while the view moves; at most one per view. Out
    // of a page holder nothing happens.
    void installOverlayForView(MCView* view);
    void uninstallOverlayForView(MCView* view);
    void installOverlayViews();
    void uninstallOverlayViews();
    // Uninstalls all twins, then installs those wanted.
    void cycleOverlays();
    // A view with a twin moved or changed size: the twin follows at once.
    void handleViewWithOverlayFrameChanged(MCView* view);
    // The twins in the overlay window follow the page's drawing order.
    void sortOverlaySubviews();
    // 1 when twin a sorts in front of twin b (compared by the element views they stand for).
    static int OverlaySubviewSortFunction(const QWidget* a, const QWidget* b, const GPage* page);

    // One pass of the hover polling, at a pointer position on the screen with the left button
    // held or not: nothing while the application is inactive or a modal dialog shows, or when the
    // pointer has not moved since the last pass; otherwise a movement event to the page, unless
    // the pointer is over an element view (which follows the pointer itself) or over another
    // window of the application.
    void mouseOverTick(const QPoint& globalPosition, bool leftButtonDown);
    bool isPolling() const { return m_overTimer.isActive(); }
    // The pointer was over another visible window of the application at an earlier pass.
    bool isOverOtherWindow() const { return m_overOtherWindow; }

    // A key the program knows goes to the page (the keyboard-event message); true when the page
    // took it.
    bool performKeyEquivalent(QKeyEvent* event);

    // The page's size in points as the view draws it (its bounds); empty: the view's own size.
    // A frame of another size scales the page's drawing and its mouse positions.
    void setBoundsSize(const QSizeF& size);
    QSizeF boundsSize() const;
    // The element views take their places at the page's current scale.
    void layOutElementViews();

    static constexpr int kMouseOverIntervalMs = 30;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Fills a mouse record for the page and hands it over: button 1 a press or release, 0 a drag.
    void handleMouseEvent(QMouseEvent* event, int button, bool down, int clickCount);
    // A position in the view's frame to the page's points.
    QPointF toBounds(const QPointF& position) const;

    GPage* m_gPage = nullptr;  // not owned
    // The view leaving the page while overlaps are worked out again; it counts for none. Compared
    // only, never used: it may be half destroyed.
    const QObject* m_subviewUndergoingRemoval = nullptr;
    std::unique_ptr<GXDrawingContext> m_context;
    QPointer<QWidget> m_menu;
    QTimer m_overTimer;
    QPoint m_lastOverTimerPoint;
    bool m_overOtherWindow = false;
    QSizeF m_boundsSize;
};
