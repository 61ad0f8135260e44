#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <vector>

#include "page/MCPrinting.h"

// Prints chosen page-object views, one per sheet, each together with the views of its
// subordinate objects, scaled without distortion to fill the sheet's content rectangle and
// centred, with the numbered footer. The views stay where they are; their elements draw for paper.
class MCPrintViewsView : public MCPrintSheetView
{
public:
    MCPrintViewsView() = default;

    void setPrintOperation(MCPrintOperation* op, const std::vector<QWidget*>& views);
    void prepareToBeginPrinting();
    bool acceptsPostPrintPanelTarget() const override { return true; }
    bool knowsPageRange(int* count) override;
    bool rectForPage(int n) override;
    void drawRect(QPainter& painter) override;
    void drawPageBorderWithSize(QPainter& painter, const QSizeF& paper) override;
    void printingEndedWithResult(bool printed);

    // The view and the views of its subordinate objects (and theirs), in that order.
    static std::vector<QWidget*> subordinateViewsAndSelf(QWidget* view);

    QRectF contentRect() const { return m_content; }
    QRectF placeholderRectOnSheet() const;
    double scale() const { return m_scale; }

private:
    // The views of one sheet and the union of their frames, in their page's points.
    struct Placeholder
    {
        std::vector<QPointer<QWidget>> views;
        QRectF bounds;
    };

    MCPrintOperation* m_op = nullptr;
    std::vector<QPointer<QWidget>> m_views;
    std::vector<Placeholder> m_placeholders;
    std::vector<QPointer<QWidget>> m_savedSuperviews;
    int m_pageNumber = 0;
    QRectF m_content;
    double m_scale = 1.0;
};
