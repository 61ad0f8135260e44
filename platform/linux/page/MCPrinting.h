#pragma once

#include <QFont>
#include <QMarginsF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "page/MCPrintOptionsDlg.h"
#include "text/cppstring.h"

class GPage;
class GStdObject;
class GXDrawingContext;
class GXPrintClient;

class QPainter;
class QPrinter;
class QProgressDialog;
class QWidget;

// The footer of one sheet: its text, the space it takes (points) and how it is drawn (a 9-point
// font, centred). Made empty; filled by one of MCPrinting's fill operations.
struct StFooterInfoRecord
{
    QString text;
    QSizeF size;
    QFont font;
    bool filled = false;
};

// The printing system's print info of one job: the printer (paper, orientation, destination)
// and the program's margins. All rectangles are in points, origin at the top left of the sheet.
class MCPrintInfo
{
public:
    explicit MCPrintInfo(std::unique_ptr<QPrinter> printer);
    ~MCPrintInfo();

    QPrinter& printer() const { return *m_printer; }
    QMarginsF margins() const { return m_margins; }
    void setMargins(const QMarginsF& margins);
    QSizeF paperSize() const;
    // The part of the sheet the printer can mark.
    QRectF imageablePageBounds() const;
    // The sheet less the program's margins.
    QRectF userMarginBounds() const;

private:
    std::unique_ptr<QPrinter> m_printer;
    QMarginsF m_margins;
};

// What the printing loop asks of a print view: how many sheets, the layout of each, its drawing
// and its footer. The three print views (pages, chosen views, a print client) answer it.
class MCPrintSheetView
{
public:
    virtual ~MCPrintSheetView() = default;

    void setPrintInfo(MCPrintInfo* info) { m_info = info; }
    MCPrintInfo* printInfo() const { return m_info; }

    // The number of sheets; false when the view cannot tell (nothing prints).
    virtual bool knowsPageRange(int* count) = 0;
    virtual void beginDocument() {}
    virtual void endDocument() {}
    // Lays out sheet n (from 1); false when the sheet has nothing that can be laid out and is
    // left out of the job.
    virtual bool rectForPage(int n) = 0;
    // Draws the sheet laid out last (points, origin at the top left of the sheet).
    virtual void drawRect(QPainter& painter) = 0;
    virtual void drawPageBorderWithSize(QPainter& painter, const QSizeF& paper) = 0;
    // The pages and views printers run an action once the print panel is confirmed (the print
    // options tab stores its choice); the client printer does not.
    virtual bool acceptsPostPrintPanelTarget() const { return false; }
    void setPostPrintPanelTarget(std::function<void()> action) { m_postPanelAction = std::move(action); }

protected:
    void runPostPrintPanelAction()
    {
        if (m_postPanelAction)
            m_postPanelAction();
    }
    // The content rectangle of sheet n with the numbered footer's strip left out.
    QRectF contentRectForSheet(int n) const;
    // Draws the footer record at the bottom of the printer's imageable area.
    void drawFooter(QPainter& painter, const StFooterInfoRecord& record) const;

private:
    MCPrintInfo* m_info = nullptr;
    std::function<void()> m_postPanelAction;
};

// The print panel's options tab: the print options dialog's controls, on a heap copy of the
// stored options that the dialog deletes when it goes.
class TZPrintPanelAccessoryController
{
public:
    static std::unique_ptr<TZPrintPanelAccessoryController> accessoryController();
    ~TZPrintPanelAccessoryController();

    // Builds the options view (the tab's widget) from the stored options.
    void loadView();
    QWidget* view() const;
    // The print panel's summary: the application's name.
    std::vector<QString> localizedSummaryItems() const;
    MCPrintOptionsDlg* tzPrintOptionsDialog() const { return m_dialog; }

private:
    TZPrintPanelAccessoryController() = default;
    QPointer<MCPrintOptionsDlg> m_dialog;
};

// One print job: the print info, the panel with the options tab, and the view that lays the
// sheets out. Running it shows the panel, then prints every sheet with a progress panel whose
// Cancel stops the job after the sheet in hand.
class MCPrintOperation
{
public:
    MCPrintOperation(MCPrintSheetView* view, std::unique_ptr<MCPrintInfo> info);
    ~MCPrintOperation();

    MCPrintInfo& printInfo() const { return *m_info; }
    void setShowsPrintPanel(bool shows) { m_showsPrintPanel = shows; }
    void setAccessory(std::unique_ptr<TZPrintPanelAccessoryController> accessory);
    TZPrintPanelAccessoryController* accessory() const { return m_accessory.get(); }

    enum class EResult
    {
        kPrinted,
        kCancelled,  // in the panel or during the job
        kFailed,
    };
    EResult runOperation();

private:
    MCPrintSheetView* m_view;  // not owned
    std::unique_ptr<MCPrintInfo> m_info;
    std::unique_ptr<TZPrintPanelAccessoryController> m_accessory;
    bool m_showsPrintPanel = true;
};

// Where every print job of the program is set up and run, and what the print views share.
class MCPrinting
{
public:
    MCPrinting() = delete;

    // A printer with the paper and orientation of the last job and the program's margins.
    static std::unique_ptr<MCPrintInfo> graphoniSpecificPrintInfo();
    static std::unique_ptr<MCPrintOperation> graphoniSpecificPrintOpForView(MCPrintSheetView* view);

    // Prints every page of the document (whose children are its pages), one per sheet.
    static MCPrintOperation::EResult printDocument(GStdObject* document);
    // Prints each page-object view on a sheet of its own.
    static MCPrintOperation::EResult printViewsOnePerPage(const std::vector<QWidget*>& views);
    // Prints the sheets a client lays out, drawing through the context.
    static MCPrintOperation::EResult printUsingClient(GXPrintClient* client, GXDrawingContext* context);

    // Footer records: for a text, for a sheet number, for a page. A truncating width above 0
    // gives the record that width and one more line for each further width the text needs.
    static void fillOutFooterInfoRecord(StFooterInfoRecord* record, const QString& text, float truncatingWidth);
    static void fillOutFooterInfoRecordForPageNumber(StFooterInfoRecord* record, int pageNumber, float truncatingWidth);
    static void fillOutFooterInfoRecordForGPage(StFooterInfoRecord* record, const GPage* page, float truncatingWidth);
    // The user margin rectangle clipped to the shaved one, edge by edge.
    static QRectF imageableBoundsForShavedBounds(const QRectF& shaved, const QRectF& userMargins);
    // The content rectangle of a sheet: the imageable area less the footer strip at its bottom,
    // within the margins.
    static QRectF imageableBoundsForPageNumber(int pageNumber, const QRectF& userMargins, const QRectF& imageable);
    static QRectF imageableBoundsForGPage(const GPage* page, const QRectF& userMargins, const QRectF& imageable);
    // Tells every view that answers setWillPrint that printing starts or ends for it.
    static void tellViews(const std::vector<QWidget*>& views, bool aboutToPrint);

    // Stands in for the user in the print panel: may choose the output (a PDF file in tests) and
    // the options of the tab; true prints, false cancels. Installed as GHook<MCPrinting::SPrintPanelRunner>;
    // without one the platform's print dialog runs.
    using PrintPanelRunner = std::function<bool(QPrinter& printer, MCPrintOptionsDlg* options)>;
    struct SPrintPanelRunner
    {
        PrintPanelRunner run;
    };
    // Sees the progress panel after each sheet (as the user would), as GHook<MCPrinting::SProgressObserver>.
    using ProgressObserver = std::function<void(int sheetsDone, int sheetCount, QProgressDialog& progress)>;
    struct SProgressObserver
    {
        ProgressObserver observe;
    };

    // Draws a page element (and nothing else) at its bounds, for paper: the page's objects and
    // chosen views print this way rather than through their screen caches.
    static void drawElementForPrinter(QPainter& painter, GStdObject* object, GXDrawingContext* context);
};
