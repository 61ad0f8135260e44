#include "page/MCPrintPagesView.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtHandles.h"
#include "gx/GXQtPainting.h"
#include "page/GPage.h"
#include "page/GPrintServices.h"
#include "page/GXDrawingContextClient.h"
#include "page/MCPage.h"

namespace
{
// The page's own size in points: a page view shown scaled in the holder keeps it as its bounds.
QSizeF ViewSize(const QWidget* view)
{
    if (const auto* pageView = qobject_cast<const MCPage*>(view))
        return pageView->boundsSize();
    return view != nullptr ? QSizeF(view->size()) : QSizeF();
}
bool IsEmptySize(const QSizeF& size) { return !(size.width() > 0.0) || !(size.height() > 0.0); }
}  // namespace

void MCPrintPagesView::setPrintOperation(MCPrintOperation* op, GStdObject* document)
{
    m_op = op;
    m_doc = document;
}

void MCPrintPagesView::prepareToBeginPrinting()
{
    m_pageNumber = 0;
    m_currentGPage = nullptr;
    GPrintServices::SetPrinting(true);
    m_savedPageInfo.clear();
}

GPage* MCPrintPagesView::pageAt(int index) const
{
    if (m_doc == nullptr)
        return nullptr;
    const auto& pages = m_doc->GetChildPtrList();
    if (pages.empty())
        return nullptr;
    // Past the end means the first page, as the document answers.
    const std::size_t at = (index >= 0 && static_cast<std::size_t>(index) < pages.size()) ? index : 0;
    auto it = pages.begin();
    std::advance(it, at);
    return dynamic_cast<GPage*>(*it);
}

bool MCPrintPagesView::knowsPageRange(int* count)
{
    if (m_doc == nullptr)
        return false;
    *count = static_cast<int>(m_doc->GetNumChildren());
    runPostPrintPanelAction();
    return true;
}

bool MCPrintPagesView::rectForPage(int n)
{
    m_pageNumber = n;
    GPage* page = pageAt(n - 1);
    m_currentGPage = page;
    if (page == nullptr)
        return false;
    QWidget* view = GXQt::Widget(page->GetXOSUIObjectPtr());
    QSizeF frame = ViewSize(view);
    if (m_savedPageInfo.find(n) == m_savedPageInfo.end())
    {
        _PageInfo info;
        info.view = view;
        info.superview = view != nullptr ? view->parentWidget() : nullptr;
        info.frame = view != nullptr ? QRectF(view->geometry()) : QRectF();
        m_savedPageInfo[n] = info;
    }
    if (IsEmptySize(frame))
    {
        // A page never laid out on screen takes the size of the page on show.
        for (std::size_t i = 0; i < m_doc->GetNumChildren(); ++i)
        {
            const GPage* shown = pageAt(static_cast<int>(i));
            if (shown != nullptr && shown != page && shown->IsShown() && !IsEmptySize(ViewSize(GXQt::Widget(shown->GetXOSUIObjectPtr()))))
            {
                frame = ViewSize(GXQt::Widget(shown->GetXOSUIObjectPtr()));
                break;
            }
        }
        if (IsEmptySize(frame))
        {
            // Nothing gives the page a size: a sheet scaled from nothing would divide by zero.
            GUtils::Trace(L"A page without a size is left out of the print job.", __FILE__, __func__, __LINE__);
            return false;
        }
        if (view != nullptr)
            view->resize(frame.toSize());
    }
    m_pageSize = frame;
    m_content = contentRectForSheet(n);
    const float widthRatio = static_cast<float>(m_content.width() / frame.width());
    const float heightRatio = static_cast<float>(m_content.height() / frame.height());
    m_scale = heightRatio < widthRatio ? heightRatio : widthRatio;
    if (GXDrawingContext* context = page->GetXDrawingContextPtr())
        context->SetDrawingToScreen(false);
    return true;
}

QRectF MCPrintPagesView::pageRectOnSheet() const
{
    const QSizeF scaled(m_pageSize.width() * m_scale, m_pageSize.height() * m_scale);
    return QRectF(m_content.left() + m_content.width() / 2 - scaled.width() / 2,
                  m_content.top() + m_content.height() / 2 - scaled.height() / 2, scaled.width(), scaled.height());
}

void MCPrintPagesView::drawRect(QPainter& painter)
{
    GPage* page = m_currentGPage;
    if (page == nullptr)
        return;
    const QRectF target = pageRectOnSheet();
    painter.translate(target.topLeft());
    painter.scale(m_scale, m_scale);
    painter.setClipRect(QRectF(QPointF(0, 0), m_pageSize), Qt::IntersectClip);
    GXDrawingContext own;
    GXDrawingContext* context = page->GetXDrawingContextPtr() ? page->GetXDrawingContextPtr() : &own;
    // The page's background, once the page draws one.
    if (auto* client = dynamic_cast<GXDrawingContextClient*>(static_cast<GStdObject*>(page)))
    {
        context->Save();
        GXQt::BindContext(*context, &painter, kRenderToPrinter);
        client->XDraw(context);
        context->Restore();
    }
    for (GStdObject* object : page->GetChildPtrList())
        MCPrinting::drawElementForPrinter(painter, object, context);
}

void MCPrintPagesView::drawPageBorderWithSize(QPainter& painter, const QSizeF&)
{
    if (printInfo() == nullptr)
        return;
    const float width = static_cast<float>(printInfo()->imageablePageBounds().width());
    StFooterInfoRecord record;
    if (m_currentGPage != nullptr)
        MCPrinting::fillOutFooterInfoRecordForGPage(&record, m_currentGPage, width);
    else
    {
        GUtils::OSTrace(L"*** -[MCPrintPagesView drawPageBorderWithSize:] has no GPage.");
        MCPrinting::fillOutFooterInfoRecordForPageNumber(&record, m_pageNumber, width);
    }
    drawFooter(painter, record);
}

void MCPrintPagesView::printingEndedWithResult(bool)
{
    if (m_doc != nullptr)
    {
        for (std::size_t i = 0; i < m_doc->GetNumChildren(); ++i)
        {
            GPage* page = pageAt(static_cast<int>(i));
            if (page == nullptr)
                continue;
            if (GXDrawingContext* context = page->GetXDrawingContextPtr())
                context->SetDrawingToScreen(true);
            if (QWidget* view = GXQt::Widget(page->GetXOSUIObjectPtr()))
                view->update();
        }
    }
    GPrintServices::SetPrinting(false);
    m_op = nullptr;
}
