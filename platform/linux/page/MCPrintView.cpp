#include "page/MCPrintView.h"

#include <QPainter>

#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "page/GXPrintClient.h"

namespace
{
// The sheet count is asked for with a sheet number no job reaches, so that it does not depend on
// which sheet carries which footer.
constexpr int kSheetForCount = 999;

GRealRect Logical(const QRectF& points)
{
    constexpr double kPoints = 72.0;
    return GRealRect(points.left() / kPoints, points.top() / kPoints, points.right() / kPoints,
                     points.bottom() / kPoints);
}
}  // namespace

MCPrintView::MCPrintView(GXPrintClient* client, GXDrawingContext* context) : m_client(client), m_context(context) {}

bool MCPrintView::knowsPageRange(int* count)
{
    if (m_client == nullptr || m_context == nullptr)
        return false;
    const unsigned long sheets = m_client->XPrGetNumberOfPages(m_context, Logical(contentRectForSheet(kSheetForCount)));
    *count = sheets > 0x7fffffffUL ? 0x7fffffff : static_cast<int>(sheets);
    return true;
}

void MCPrintView::beginDocument()
{
    if (m_context != nullptr)
        m_context->SetDrawingToScreen(false);
}

void MCPrintView::endDocument()
{
    if (m_context != nullptr)
        m_context->SetDrawingToScreen(true);
}

bool MCPrintView::rectForPage(int n)
{
    m_pageNumber = n;
    m_content = contentRectForSheet(n);
    return true;
}

void MCPrintView::drawRect(QPainter& painter)
{
    if (m_client == nullptr || m_context == nullptr)
        return;
    painter.translate(m_content.topLeft());
    m_context->Save();
    GXQt::BindContext(*m_context, &painter, kRenderToPrinter);
    m_context->SetPaintRect(GRealRect());
    m_client->XPrDrawPage(static_cast<unsigned long>(m_pageNumber), m_context,
                          Logical(QRectF(QPointF(0, 0), m_content.size())));
    m_context->Restore();
}

void MCPrintView::drawPageBorderWithSize(QPainter& painter, const QSizeF&)
{
    if (m_client == nullptr || printInfo() == nullptr)
        return;
    const cppstring footer = m_client->XPrGetFooterString(static_cast<unsigned long>(m_pageNumber));
    if (footer.empty())
        return;
    StFooterInfoRecord record;
    MCPrinting::fillOutFooterInfoRecord(&record, QString::fromStdWString(footer),
                                        static_cast<float>(printInfo()->imageablePageBounds().width()));
    drawFooter(painter, record);
}
