#include "page/MCPageHolderView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QSettings>

#include <cmath>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/MCPage.h"

namespace
{
// The room left around the page on every side, in points.
constexpr int kClientInset = 8;
// The size of the page frame when there is no page view to take it from.
constexpr int kEmptyFrameSize = 10;
// Tolerance of the aspect fit: a ratio met exactly, once in single precision, gives the whole area.
constexpr double kFitTolerance = 1e-3;
}  // namespace

MCPageHolderView::MCPageHolderView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageHolderView"));
}

MCPageHolderView::~MCPageHolderView()
{
    // The page view is its page's: it leaves the holder rather than going with it.
    if (MCPage* page = m_currentPage.data(); page != nullptr && page->parentWidget() == this)
    {
        page->hide();
        page->setParent(nullptr);
    }
}

void MCPageHolderView::swapInPage(MCPage* page, bool refresh)
{
    if (MCPage* old = m_currentPage.data())
    {
        if (refresh)
            old->update();
        old->uninstallOverlayViews();
        old->hide();
        old->setParent(nullptr);
    }
    m_currentPage = page;
    m_newPageSwappingIn = true;
    if (page != nullptr)
    {
        page->setParent(this);
        page->move(0, 0);
        page->show();
    }
    adjustForNewPageBounds();
    if (page != nullptr)
        page->cycleOverlays();
    if (m_overlayWindow != nullptr)
        m_overlayWindow->raise();
    if (refresh)
        update();
}

QRect MCPageHolderView::largestRectInsideRect(const QRect& area, double aspectRatio)
{
    if (area.width() <= 0 || area.height() <= 0 || !std::isfinite(aspectRatio) || aspectRatio <= 0.0)
        return QRect();
    double width = area.width();
    double height = width / aspectRatio;
    if (height > area.height() + kFitTolerance)
    {
        height = area.height();
        width = height * aspectRatio;
    }
    const int whole_width = static_cast<int>(std::floor(width + kFitTolerance));
    const int whole_height = static_cast<int>(std::floor(height + kFitTolerance));
    if (whole_width <= 0 || whole_height <= 0)
        return QRect();
    return QRect(area.x() + (area.width() - whole_width) / 2, area.y() + (area.height() - whole_height) / 2,
                 whole_width, whole_height);
}

void MCPageHolderView::adjustForNewPageBounds()
{
    MCPage* view = m_currentPage.data();
    GPage* page = view != nullptr ? view->gPage() : nullptr;
    if (page != nullptr)
    {
        const GRealRect bounds = page->GetXBounds();
        const QRect client = clientRect();
        // The ratio is worked out in double precision and handed on in single, as the fit takes it.
        const double ratio = bounds.Height() != 0.0 ? static_cast<float>(bounds.Width() / bounds.Height()) : 0.0;
        const QRect fit = largestRectInsideRect(client, ratio);
        if (!fit.isEmpty())
        {
            view->setGeometry(fit);
            GSTD_ASSERT(page->GetXDrawingContextPtr() != nullptr);
            QSizeF size(fit.size());
            if (!m_wantsPageBoundsReset && page->GetXDrawingContextPtr() != nullptr)
            {
                const SSystemRect points = page->GetXDrawingContextPtr()->OSConvertRectToSystemRect(bounds);
                size = QSizeF(points.width, points.height);
            }
            m_pageTransformIsActive = size != QSizeF(client.size());
            m_pageBounds = size;
            view->setBoundsSize(size);
            GMessenger::AppMessage(GMsg::kEndLocalEdit, nullptr);
            m_wantsPageBoundsReset = false;
        }
    }
    if (m_overlayWindow != nullptr)
    {
        m_overlayWindow->setGeometry(pageFrame());
        m_overlayWindow->raise();
        m_overlayWindow->update();
    }
}

void MCPageHolderView::resetPageBoundsToDefault()
{
    m_wantsPageBoundsReset = true;
    adjustForNewPageBounds();
}

QRect MCPageHolderView::clientRect() const
{
    return rect().adjusted(kClientInset, kClientInset, -kClientInset, -kClientInset);
}

QRect MCPageHolderView::pageFrame() const
{
    QRect frame = m_currentPage != nullptr ? m_currentPage->geometry() : rect();
    if (frame.isEmpty())
        frame = QRect(0, 0, kEmptyFrameSize, kEmptyFrameSize);
    return frame;
}

QRect MCPageHolderView::pageFrameInScreenCoordinates() const
{
    const QRect frame = pageFrame();
    return QRect(mapToGlobal(frame.topLeft()), frame.size());
}

QWidget* MCPageHolderView::overlayWindowCreatingIfNeeded(bool create)
{
    if (create)
        createOverlayWindow();
    return m_overlayWindow.data();
}

void MCPageHolderView::createOverlayWindow()
{
    if (m_overlayWindow != nullptr)
        return;
    if (m_newPageSwappingIn)
        adjustForNewPageBounds();
    // A widget inside the window, above the page view: transparent, and the mouse goes through it
    // to the views below.
    auto* overlay = new QWidget(this);
    overlay->setObjectName(QStringLiteral("pageOverlay"));
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_NoSystemBackground);
    overlay->setAutoFillBackground(false);
    overlay->setGeometry(pageFrame());
    overlay->show();
    overlay->raise();
    m_overlayWindow = overlay;
    adjustForNewPageBounds();
}

void MCPageHolderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    adjustForNewPageBounds();
}

void MCPageHolderView::paintEvent(QPaintEvent*)
{
    if (m_currentPage == nullptr)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.drawLine(rect().topLeft(), rect().topRight());
    // A frame around a scaled page, to see the scale at work.
    if (m_pageTransformIsActive && QSettings().value(QStringLiteral("QLB_DebugDrawingTransform"), false).toBool())
    {
        painter.save();
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(m_currentPage->geometry().adjusted(-2, -2, 2, 2));
        painter.restore();
    }
}
