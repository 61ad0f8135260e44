#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "objects/GStdObject.h"
#include "page/GUIObject.h"
#include "page/GXPrintClient.h"

class GXDataTablePrinter;
class GXDrawingContext;

// How a request to print a table's data ended.
enum class ETablePrintResult
{
    kPrinted,
    kNothingToPrint,  // no shown column holds a cell: the user was told so
    kDeclined,        // the user did not want the many sheets
    kCancelled,       // in the print panel or while the sheets printed
    kFailed,
};

// The data table page object, the kind the page makes for GMsg::kCreateTable. It prints its
// data over sheets as a print client, laid out by a table-data printer that lives only while a
// print request runs.
class GUITable : public GUIObject, public GXPrintClient
{
public:
    explicit GUITable(GStdObject* parent);
    ~GUITable() override;

    std::string GetClassnameString() const override { return "GUITable"; }

    // Its block: the common tags and what the table knows so far.
    void WriteToXMBLStream(std::wostream* stream) override;

    // ---- Shown columns ----
    // The IDs of the columns the table shows, in display order.
    StdIDVector GetColumnIDList() const { return m_columnIDs; }
    // The same list, as the page's arrangement asks for it.
    StdIDVector GetColumnIDVector() override { return GetColumnIDList(); }
    void ClearColumnIDList() { m_columnIDs.clear(); }
    // Shows the columns, and the columns of the data sets, of the IDs after the shown column
    // afterColumnID (0, or a column not shown: at the end); IDs of vanished objects and columns
    // already shown are passed over. True when any ID named an existing object.
    bool AddDataObjects(const StdIDVector& ids, StdIDT afterColumnID);
    // Data objects dropped on the table (their IDs, already resolved): the table shows them in
    // place of what it showed. False for any other data, or when none of them exists.
    bool AcceptDragData(EDataType type, void* data, const SRealPoint& where) override;
    // For the shown section of copied markup (the record's flag false): what each shown column
    // needs, then the columns themselves. A table owns no data.
    long GetNonPageRefIDs(void* record) override;

    // ---- Selected cells ----
    // Selects that one cell (of a column the table shows; any other leaves no cell selected).
    void SelectSingleCell(StdIDT columnID, std::uint64_t row);
    // A copy of a table carries the selected cells as tab-separated text, and no picture.
    bool IsCopyText(unsigned long count) override;
    bool IsCopyBitmap(unsigned long count) override;
    cppstring GetSelectedTabText() override;

    // ---- Printing its data ----
    // Counts the sheets, tells the user when there is nothing to print, asks before printing
    // more than two sheets, then runs the print job. The page's drawing context is as before
    // afterwards, whatever happened.
    ETablePrintResult PrintTableData();
    // Whether a print request is running (the print-client calls need its printer).
    bool HasTablePrinter() const { return m_tablePrinter != nullptr; }

    // The print-client calls, answered by the table-data printer.
    unsigned long XPrGetNumberOfPages(GXDrawingContext* context, const GRealRect& contentRect) override;
    void XPrDrawPage(unsigned long pageNumber, GXDrawingContext* context, const GRealRect& contentRect) override;
    // The application's numbered footer of the sheet (empty while footers are off).
    cppstring XPrGetFooterString(unsigned long pageNumber) override;

    // Platform half. The sheet count for the sheets the print job will lay out (the printable
    // rectangle when the platform cannot tell them); whether to print that many sheets; and the
    // print job itself, through the drawing context of the table's view.
    static unsigned long OSEstimateNumberOfPrintedPages(GXDataTablePrinter* printer, GXDrawingContext* context,
                                                        const GRealRect& printableRect);
    static bool OSConfirmTablePrint(unsigned long sheets);
    ETablePrintResult OSPrintTableData(unsigned long sheets);

private:
    StdIDVector m_columnIDs;
    StdIDT m_selectedColumnID = 0;  // 0: no cell selected
    std::uint64_t m_selectedRow = 0;
    std::unique_ptr<GXDataTablePrinter> m_tablePrinter;
};
