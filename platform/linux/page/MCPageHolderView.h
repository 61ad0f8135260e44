#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "page/MCPage.h"

// The main window's view of the page on display: it holds one page view (MCPage) at a time and
// fits it into its client area with the page's aspect ratio. The first fit makes the page view's
// drawing scale 1; later fits keep the page's own size in points, so the page's drawing scales
// to the space the window gives it. Above the page view lies the overlay window, a transparent
// child widget that lets the mouse through, made on first need and kept exactly over the page
// view, for element views that must show above movies.
class MCPageHolderView : public QWidget
{
    Q_OBJECT

public:
    explicit MCPageHolderView(QWidget* parent = nullptr);
    ~MCPageHolderView() override;

    // The page view on display, or null.
    MCPage* currentPage() const { return m_currentPage.data(); }
    // Puts a page view on display in place of the one shown before, and fits it; with refresh,
    // the old and the new page views redraw.
    void swapInPage(MCPage* page) { swapInPage(page, true); }
    void swapInPage(MCPage* page, bool refresh);

    // Fits the page view into the client area with the page's aspect ratio, centred, and moves
    // the overlay window over it. A client area too small for any page leaves the page view as
    // it was.
    void adjustForNewPageBounds();
    // The next fit makes the page view's drawing scale 1 again.
    void resetPageBoundsToDefault();
    // The view's area inset by 8 points on every side: the room a page has.
    QRect clientRect() const;
    // The page view's frame on screen; 10 x 10 points at the view's origin without a page view.
    QRect pageFrameInScreenCoordinates() const;
    // The page view's frame in this view's coordinates, 10 x 10 at the origin without one.
    QRect pageFrame() const;
    // The overlay window, made first when asked to; null when there is none.
    QWidget* overlayWindowCreatingIfNeeded(bool create);
    void createOverlayWindow();
    // The page view's logical size in points (its "bounds"), and whether the last fit scaled it.
    QSizeF pageBoundsSize() const { return m_pageBounds; }
    bool isPageTransformActive() const { return m_pageTransformIsActive; }
    bool wantsPageBoundsReset() const { return m_wantsPageBoundsReset; }

    // The largest rectangle of the aspect ratio (width / height) inside the area, centred, with
    // whole-point sizes; empty when none fits.
    static QRect largestRectInsideRect(const QRect& area, double aspectRatio);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<MCPage> m_currentPage;
    QPointer<QWidget> m_overlayWindow;
    bool m_newPageSwappingIn = false;
    bool m_wantsPageBoundsReset = true;
    bool m_pageTransformIsActive = false;
    QSizeF m_pageBounds;
};
