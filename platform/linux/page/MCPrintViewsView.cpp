#include "page/MCPrintViewsView.h"

#include <QMetaObject>
#include <QPainter>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtHandles.h"
#include "page/GPage.h"
#include "page/GPrintServices.h"
#include "page/GUIObject.h"
#include "page/MCView.h"

namespace
{
GPage* PageOfView(QWidget* view)
{
    auto* elementView = qobject_cast<MCView*>(view);
    GXPageElement* element = elementView ? elementView->pageElement() : nullptr;
    GUIObject* object = dynamic_cast<GUIObject*>(element);
    return object ? dynamic_cast<GPage*>(object->GetParent()) : nullptr;
}
}  // namespace

std::vector<QWidget*> MCPrintViewsView::subordinateViewsAndSelf(QWidget* view)
{
    std::vector<QWidget*> views;
    auto* elementView = qobject_cast<MCView*>(view);
    if (elementView == nullptr)
        return views;
    views.push_back(view);
    GXPageElement* element = elementView->pageElement();
    GUIObject* object = dynamic_cast<GUIObject*>(element);
    if (object == nullptr)
        return views;
    for (StdIDT id : object->GetSubordinateObjectIDs())
    {
        auto* subordinate = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        if (subordinate == nullptr || subordinate == object || subordinate->GetOSUIObjectPtr() == nullptr)
            continue;
        for (QWidget* inner : subordinateViewsAndSelf(GXQt::Widget(subordinate->GetOSUIObjectPtr())))
            views.push_back(inner);
    }
    return views;
}

void MCPrintViewsView::setPrintOperation(MCPrintOperation* op, const std::vector<QWidget*>& views)
{
    m_op = op;
    m_views.assign(views.begin(), views.end());
    m_placeholders.clear();
    m_savedSuperviews.clear();
    for (QWidget* view : views)
    {
        m_savedSuperviews.emplace_back(view != nullptr ? view->parentWidget() : nullptr);
        Placeholder placeholder;
        QRectF bounds;
        for (QWidget* member : subordinateViewsAndSelf(view))
        {
            bounds = bounds.isNull() ? QRectF(member->geometry()) : bounds.united(QRectF(member->geometry()));
            placeholder.views.emplace_back(member);
        }
        placeholder.bounds = bounds;
        std::vector<QWidget*> members(placeholder.views.begin(), placeholder.views.end());
        MCPrinting::tellViews(members, true);
        m_placeholders.push_back(std::move(placeholder));
    }
}

void MCPrintViewsView::prepareToBeginPrinting()
{
    m_pageNumber = 0;
    GPrintServices::SetPrinting(true);
}

bool MCPrintViewsView::knowsPageRange(int* count)
{
    *count = static_cast<int>(m_views.size());
    runPostPrintPanelAction();
    return true;
}

bool MCPrintViewsView::rectForPage(int n)
{
    m_pageNumber = n;
    if (n < 1 || static_cast<std::size_t>(n) > m_placeholders.size())
        return false;
    const Placeholder& placeholder = m_placeholders[n - 1];
    const QRectF& bounds = placeholder.bounds;
    if (!(bounds.width() > 0.0) || !(bounds.height() > 0.0))
    {
        // No view to show (or none with a size): a sheet scaled from nothing would divide by zero.
        GUtils::Trace(L"A view without a size is left out of the print job.", __FILE__, __func__, __LINE__);
        return false;
    }
    m_content = contentRectForSheet(n);
    const float widthRatio = static_cast<float>(m_content.width() / bounds.width());
    const float heightRatio = static_cast<float>(m_content.height() / bounds.height());
    m_scale = heightRatio < widthRatio ? heightRatio : widthRatio;
    if (GPage* page = PageOfView(m_views[n - 1]))
        if (GXDrawingContext* context = page->GetXDrawingContextPtr())
            context->SetDrawingToScreen(false);
    return true;
}

QRectF MCPrintViewsView::placeholderRectOnSheet() const
{
    if (m_pageNumber < 1 || static_cast<std::size_t>(m_pageNumber) > m_placeholders.size())
        return QRectF();
    const QRectF& bounds = m_placeholders[m_pageNumber - 1].bounds;
    const QSizeF scaled(bounds.width() * m_scale, bounds.height() * m_scale);
    return QRectF(m_content.left() + m_content.width() / 2 - scaled.width() / 2,
                  m_content.top() + m_content.height() / 2 - scaled.height() / 2, scaled.width(), scaled.height());
}

void MCPrintViewsView::drawRect(QPainter& painter)
{
    if (m_pageNumber < 1 || static_cast<std::size_t>(m_pageNumber) > m_placeholders.size())
        return;
    const Placeholder& placeholder = m_placeholders[m_pageNumber - 1];
    const QRectF target = placeholderRectOnSheet();
    painter.translate(target.topLeft());
    painter.scale(m_scale, m_scale);
    painter.translate(-placeholder.bounds.topLeft());
    painter.setClipRect(placeholder.bounds, Qt::IntersectClip);
    for (const QPointer<QWidget>& member : placeholder.views)
    {
        auto* view = qobject_cast<MCView*>(member.data());
        GXPageElement* element = view ? view->pageElement() : nullptr;
        GUIObject* object = dynamic_cast<GUIObject*>(element);
        if (object == nullptr)
            continue;
        GPage* page = PageOfView(view);
        GXDrawingContext own;
        GXDrawingContext* context = (page && page->GetXDrawingContextPtr()) ? page->GetXDrawingContextPtr() : &own;
        MCPrinting::drawElementForPrinter(painter, object, context);
    }
}

void MCPrintViewsView::drawPageBorderWithSize(QPainter& painter, const QSizeF&)
{
    if (printInfo() == nullptr)
        return;
    StFooterInfoRecord record;
    MCPrinting::fillOutFooterInfoRecordForPageNumber(&record, m_pageNumber,
                                                     static_cast<float>(printInfo()->imageablePageBounds().width()));
    drawFooter(painter, record);
}

void MCPrintViewsView::printingEndedWithResult(bool)
{
    GSTD_ASSERT(m_placeholders.size() == m_savedSuperviews.size());
    for (std::size_t i = 0; i < m_placeholders.size(); ++i)
    {
        std::vector<QWidget*> members(m_placeholders[i].views.begin(), m_placeholders[i].views.end());
        members.erase(std::remove(members.begin(), members.end(), nullptr), members.end());
        MCPrinting::tellViews(members, false);
        if (i < m_views.size())
            if (GPage* page = PageOfView(m_views[i]))
                if (GXDrawingContext* context = page->GetXDrawingContextPtr())
                    context->SetDrawingToScreen(true);
    }
    GPrintServices::SetPrinting(false);
    for (const QPointer<QWidget>& superview : m_savedSuperviews)
        if (superview != nullptr && superview->metaObject()->indexOfMethod("syncToGPageZorder()") >= 0)
            QMetaObject::invokeMethod(superview, "syncToGPageZorder", Qt::DirectConnection);
    m_savedSuperviews.clear();
    m_placeholders.clear();
    m_views.clear();
    m_op = nullptr;
}
