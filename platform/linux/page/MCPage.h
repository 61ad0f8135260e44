#pragma once

#include <QRectF>
#include <QWidget>

#include <memory>

class GXDrawingContext;

// The native view of a page: the widget its page objects' views (MCView) are placed in. Qt draws
// sibling widgets back to front and clips each to what lies above it, so overlaps need no
// bookkeeping of our own; a request to redraw only marks areas for Qt's next paint pass.
class MCPage : public QWidget
{
    Q_OBJECT

public:
    explicit MCPage(QWidget* parent = nullptr);
    // The element views are owned by their elements: they leave the page before it goes.
    ~MCPage() override;

    // Places a view on the page, frontmost, and tells it the page it is on when it is an MCView.
    void addSubview(QWidget* view);
    // Marks a rectangle of a view (in its own coordinates) for redrawing, or all of it: on the
    // page itself directly, on any other view converted into its parent and marked there.
    static void requestDisplayForView(QWidget* view, const QRectF& rect);
    static void requestDisplayForView(QWidget* view);
    // The page's drawing context for converting between logical units and the views' points;
    // the page lends it to its elements (GPage::SetXDrawingContextPtr).
    GXDrawingContext* drawingContext() const { return m_context.get(); }

    // The page's views changed their opaque areas, selection or visibility.
    void detectOverlap();

private:
    std::unique_ptr<GXDrawingContext> m_context;
};
