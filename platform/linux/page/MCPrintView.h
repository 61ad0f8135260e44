#pragma once

#include <QRectF>

#include "page/MCPrinting.h"

class GXDrawingContext;
class GXPrintClient;

// Prints an object that lays itself out on sheets (a table's data): asks it for the number of
// sheets, hands it each sheet's content rectangle (inches, origin 0, 0) and a drawing context,
// and draws its footer text on each sheet.
class MCPrintView : public MCPrintSheetView
{
public:
    MCPrintView(GXPrintClient* client, GXDrawingContext* context);

    void setPrintOperation(MCPrintOperation* op) { m_op = op; }
    MCPrintOperation* printOperation() const { return m_op; }
    bool knowsPageRange(int* count) override;
    void beginDocument() override;
    void endDocument() override;
    bool rectForPage(int n) override;
    void drawRect(QPainter& painter) override;
    void drawPageBorderWithSize(QPainter& painter, const QSizeF& paper) override;

    QRectF contentRect() const { return m_content; }

private:
    GXPrintClient* m_client;      // not owned
    GXDrawingContext* m_context;  // not owned
    int m_pageNumber = 0;
    MCPrintOperation* m_op = nullptr;
    QRectF m_content;
};
