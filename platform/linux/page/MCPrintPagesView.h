#pragma once

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <map>

#include "page/MCPrinting.h"

class GPage;
class GStdObject;

// Where a page's view stood before the job: its parent and its frame.
struct _PageInfo
{
    QPointer<QWidget> superview;
    QPointer<QWidget> view;
    QRectF frame;
};

// Prints every page of a document, one per sheet in page order, each scaled without distortion
// to fill the sheet's content rectangle and centred in it, with the page's own footer. The page
// draws for the printer while its sheet is drawn; at the end every page draws for the screen.
class MCPrintPagesView : public MCPrintSheetView
{
public:
    MCPrintPagesView() = default;

    void setPrintOperation(MCPrintOperation* op, GStdObject* document);
    void prepareToBeginPrinting();
    bool acceptsPostPrintPanelTarget() const override { return true; }
    bool knowsPageRange(int* count) override;
    bool rectForPage(int n) override;
    void drawRect(QPainter& painter) override;
    void drawPageBorderWithSize(QPainter& painter, const QSizeF& paper) override;
    void printingEndedWithResult(bool printed);

    // What a test reads of the sheet laid out last.
    QRectF contentRect() const { return m_content; }
    QRectF pageRectOnSheet() const;
    double scale() const { return m_scale; }

private:
    GPage* pageAt(int index) const;

    MCPrintOperation* m_op = nullptr;
    GStdObject* m_doc = nullptr;  // not owned
    int m_pageNumber = 0;
    GPage* m_currentGPage = nullptr;
    std::map<int, _PageInfo> m_savedPageInfo;
    QRectF m_content;
    QSizeF m_pageSize;
    double m_scale = 1.0;
};
