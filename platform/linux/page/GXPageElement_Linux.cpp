#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <cmath>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"
#include "page/GXQtPageHandles.h"
#include "page/MCPage.h"
#include "page/MCView.h"

// The page element's platform side: its native view (MCView) on the page's view (MCPage), with
// a frame that follows the element's bounds at 72 points per inch, and the element's drawing
// cached in a pixmap of its size in points. Until an element has a native view no request reaches
// a view, and a drawing handed in still takes place.

namespace
{
// The frame of a view whose bounds convert to nothing.
constexpr int kFallbackViewSize = 10;
// The cache is composited with this margin around the area asked for, in points.
constexpr double kCompositeMargin = 2.0;

QRect FrameOf(const SSystemRect& rect)
{
    return QRect(qRound(rect.x), qRound(rect.y), qRound(rect.width), qRound(rect.height));
}

// Views of page objects go on the page's view like any subview; another widget just parents them.
void AddToPageView(QWidget* pageView, MCView* view)
{
    if (auto* page = qobject_cast<MCPage*>(pageView))
        page->addSubview(view);
    else
    {
        view->setParent(pageView);
        view->show();
    }
}

MCView* ViewOf(const GXPlatformViewRef& view) { return qobject_cast<MCView*>(GXQt::Widget(view)); }

void DetectOverlap(MCView* view)
{
    if (view != nullptr && view->page() != nullptr)
        view->page()->detectOverlap();
}

// The element owns its view; the deletion waits for the event loop, since an element may go
// while its own view is handling an event. A view its parent already took along is left alone.
GXPlatformViewRef OwnView(MCView* view)
{
    return GXQt::ViewHandle(std::shared_ptr<QWidget>(view, [guard = QPointer<QWidget>(view)](QWidget*) {
        if (guard != nullptr)
        {
            guard->hide();
            guard->deleteLater();
        }
    }));
}
}  // namespace

void GXPageElement::OS_XInitializeOSUIObject(GStdObject* owner)
{
    auto* page = dynamic_cast<GPage*>(owner);
    QRect frame(0, 0, kFallbackViewSize, kFallbackViewSize);
    QWidget* pageView = nullptr;
    if (page != nullptr)
    {
        GXDrawingContext converter;
        GXDrawingContext* context = page->GetXDrawingContextPtr() != nullptr ? page->GetXDrawingContextPtr() : &converter;
        frame = FrameOf(context->OSConvertRectToSystemRect(m_bounds));
        pageView = GXQt::Widget(page->GetXOSUIObjectPtr());
    }
    if (frame.width() <= 0 || frame.height() <= 0)
        frame = QRect(0, 0, kFallbackViewSize, kFallbackViewSize);
    if (MCView* old = ViewOf(m_pOSUIObject))
        old->setPageElement(nullptr);
    auto* view = new MCView(frame);
    m_pOSUIObject = OwnView(view);
    view->setPageElement(this);
    if (pageView != nullptr)
        AddToPageView(pageView, view);
    OS_XUpdateElementAreas();
}

void GXPageElement::OS_XSetXBounds(GPage* page)
{
    MCView* view = ViewOf(m_pOSUIObject);
    if (view == nullptr)
        return;
    GXDrawingContext* context = nullptr;
    bool borrowed = false;
    if (page != nullptr)
    {
        if (view->page() == nullptr && view->parentWidget() == nullptr)
        {
            GSTD_ASSERT(page->GetXOSUIObjectPtr() != nullptr);
            if (page->GetXOSUIObjectPtr() != nullptr)
                AddToPageView(GXQt::Widget(page->GetXOSUIObjectPtr()), view);
        }
        context = page->GetXDrawingContextPtr();
    }
    if (context == nullptr)
    {
        context = view->checkOutDrawingContext();
        borrowed = true;
    }
    QRect frame = FrameOf(context->OSConvertRectToSystemRect(m_bounds));
    if (frame.width() <= 0 || frame.height() <= 0)
        frame.setSize(QSize(kFallbackViewSize, kFallbackViewSize));
    if (frame != view->frame())
    {
        const QRect old = view->geometry();
        view->setFrame(frame);
        QWidget* superview = view->parentWidget();
        if (superview != nullptr && !view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            superview->repaint();
        else if (superview != nullptr)
        {
            MCPage::requestDisplayForView(superview, QRectF(old));
            MCPage::requestDisplayForView(view);
        }
    }
    if (borrowed)
        view->checkInDrawingContext(context);
}

void GXPageElement::OS_XUpdateElementAreas()
{
    if (MCView* view = ViewOf(m_pOSUIObject))
        view->setInvalidateTrackingRects(true);
}

void GXPageElement::OS_XDestroyOSUIObject()
{
    MCView* view = ViewOf(m_pOSUIObject);
    if (view == nullptr)
        return;
    view->stopTimers();
    view->hide();
    view->setParent(nullptr);
    view->setPage(nullptr);
    view->setPageElement(nullptr);
}

void GXPageElement::OS_XHideOSUIObject()
{
    if (MCView* view = ViewOf(m_pOSUIObject))
        view->hide();
}

void GXPageElement::OS_XShowOSUIObject()
{
    if (MCView* view = ViewOf(m_pOSUIObject))
        view->show();
}

void GXPageElement::OS_XCaptureMouse(bool capture)
{
    // The capture is the view's alone: the element's own flag stays as it was made.
    if (MCView* view = ViewOf(m_pOSUIObject))
        view->setWantsExclusiveMouseHandling(capture);
}

GXPlatformMenu GXPageElement::OS_XGetContextualMenuPtr()
{
    return GXQt::MenuHandle(MCView::contextMenuFromCrossPlatformDescriptionName(GetContextualMenuString()));
}

void GXPageElement::OS_XSetFocused(bool)
{
    MCView* view = ViewOf(m_pOSUIObject);
    if (view == nullptr)
        return;
    view->setFocus(Qt::OtherFocusReason);
    // A view that is not in an active window does not take the focus at once; it gets it when the
    // window becomes active. Only a view that cannot take it at all is refused.
    if (view->focusPolicy() == Qt::NoFocus || !view->isEnabled())
        GUtils::OSTrace(L"Couldn't change first responder from GWorld action");
}

// ---- Redrawing ----

void GXPageElement::OS_XInvalidate()
{
    if (MCView* view = ViewOf(m_pOSUIObject))
        MCPage::requestDisplayForView(view);
}

void GXPageElement::OS_XInvalidateRect(const GRealRect& rect)
{
    MCView* view = ViewOf(m_pOSUIObject);
    if (view == nullptr)
        return;
    GXDrawingContext* context = view->checkOutDrawingContext();
    const SSystemRect area = context->OSConvertRectToSystemRect(rect);
    view->checkInDrawingContext(context);
    // A view drawn at its page's scale marks the scaled area.
    const QSizeF scale = view->pageScale();
    MCPage::requestDisplayForView(view, QRectF(area.x * scale.width(), area.y * scale.height(),
                                               area.width * scale.width(), area.height * scale.height()));
}

void GXPageElement::OS_XTransparencyStateChanged()
{
    MCView* view = ViewOf(m_pOSUIObject);
    DetectOverlap(view);
    if (view != nullptr)
        MCPage::requestDisplayForView(view);
}

void GXPageElement::OS_XVisibilityChanged(bool visible)
{
    MCView* view = ViewOf(m_pOSUIObject);
    if (view == nullptr)
        return;
    view->setVisible(visible);
    DetectOverlap(view);
}

void GXPageElement::OS_XSelectionStateChanged(bool)
{
    DetectOverlap(ViewOf(m_pOSUIObject));
}

// ---- The drawing cache ----

void GXPageElement::OS_XSetupOffscreenBitmap(GXDrawingContext*) {}
void GXPageElement::OS_XCleanupOffscreenBitmap() {}

void GXPageElement::OS_XInitializeOffscreenBitmap(GXDrawingContext* context)
{
    if (context == nullptr || !context->IsDrawingToScreen())
        return;
    const SSystemRect size = context->OSConvertRectToSystemRect(GetXBounds());
    if (size.width < 1.0 || size.height < 1.0)
    {
        m_cachedImage.reset();
        return;
    }
    // The density of the screen the view is on; without a view, of what is being painted.
    qreal ratio = 1.0;
    if (MCView* view = ViewOf(m_pOSUIObject))
        ratio = view->devicePixelRatioF();
    else if (QPainter* painter = GXQt::PainterOf(context); painter != nullptr && painter->device() != nullptr)
        ratio = painter->device()->devicePixelRatioF();
    const QSizeF points(size.width, size.height);
    QPixmap* cached = GXQt::Pixmap(m_cachedImage);
    if (cached == nullptr || cached->deviceIndependentSize() != points || cached->devicePixelRatio() != ratio)
    {
        auto image = std::make_shared<QPixmap>(QSize(static_cast<int>(std::ceil(size.width * ratio)),
                                                     static_cast<int>(std::ceil(size.height * ratio))));
        image->setDevicePixelRatio(ratio);
        cached = image.get();
        m_cachedImage = GXQt::PixmapHandle(std::move(image));
    }
    cached->fill(Qt::transparent);
    QPainter painter(cached);
    GXQt::PreparePainter(painter, true);
    context->Save();
    context->SetPlatformContext(GXQt::PainterHandle(&painter));
    // The cache holds the whole element, whatever part of the view this pass repaints.
    context->SetPaintRect(GRealRect());
    XDrawSelf(context);
    context->Restore();
}

void GXPageElement::OS_XDrawFromOffscreenBitmap(GXDrawingContext* context)
{
    // Qt clips a view to what lies above it: no clip of our own for overlapping views.
    if (context == nullptr)
        return;
    if (!context->IsDrawingToScreen())
    {
        XDrawSelf(context);
        return;
    }
    const SSystemRect size = context->OSConvertRectToSystemRect(GetXBounds());
    QRectF area(0.0, 0.0, size.width, size.height);
    if (context->IsUsePaintRect())
    {
        const SSystemRect paint = context->OSConvertRectToSystemRect(context->GetPaintRect());
        area = QRectF(paint.x, paint.y, paint.width, paint.height);
    }
    area.adjust(-kCompositeMargin, -kCompositeMargin, kCompositeMargin, kCompositeMargin);
    if (m_cachedImage == nullptr)
        OS_XInitializeOffscreenBitmap(context);
    const QPixmap* cached = GXQt::Pixmap(m_cachedImage);
    if (cached == nullptr || cached->deviceIndependentSize().width() < 1.0 || cached->deviceIndependentSize().height() < 1.0)
    {
        XDrawSelf(context);
        return;
    }
    QPainter* painter = GXQt::PainterOf(context);
    if (painter == nullptr)
        return;
    // Views and the cache both run top down, so the cache lands upright without mirroring; the
    // same rectangle serves as source and destination, within the cache.
    area = area.intersected(QRectF(QPointF(0.0, 0.0), cached->deviceIndependentSize()));
    if (area.isEmpty())
        return;
    const qreal ratio = cached->devicePixelRatio();
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(1.0);
    painter->drawPixmap(area, *cached,
                        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    painter->restore();
}

void GXPageElement::OS_XDrawAfterCachedBitmap(GXDrawingContext* context)
{
    // No element draws in an overlay window on this platform.
    XDrawAfterCachedBitmap(context);
    GUIObject* object = AsUIObject();
    if (object != nullptr && object->IsSelected() && context != nullptr && context->IsDrawingToScreen())
        XDrawBounds(context);
}
