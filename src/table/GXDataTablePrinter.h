#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/GRealRect.h"
#include "gx/GFontSpec.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GUITable;
class GXDrawingContext;

// One cell range of one column: the unit of the sheet plan.
struct SPrintTableSegment
{
    std::uint64_t firstRow = 0;  // first row of the block (0-based)
    std::uint64_t lastRow = 0;   // last row of the block, inclusive
    std::uint64_t columnID = 0;
    double width = 0.0;          // the column's width in this block, inches
};

// A plan entry is exactly a segment.
using SColumnPrinter = SPrintTableSegment;

// What one column of one block shows on a sheet.
struct STableSegmentText
{
    cppstring title;        // the data set's name over a header box that ends here; else empty
    cppstring columnName;
    cppstring units;        // in parentheses, or empty
    std::vector<cppstring> cells;
    std::vector<bool> struckOut;
    double width = 0.0;
    double left = 0.0;
    double groupWidth = 0.0;  // the header box, when title is not empty
    double groupLeft = 0.0;
};

// Lays the data of a table out over printed sheets. The rows are cut into blocks that fit down a
// sheet; each block lists every shown column, starts with a column of row numbers and has a header
// of data-set names, column names and units. A block wider than a sheet goes on over further
// sheets; narrow tables put several blocks side by side. All lengths are inches, y down.
//
// The printer is a cursor over its plan: GetNumberOfPages builds the plan afresh, then each
// XDrawPage takes the entries after the previous sheet's, so sheets are asked for in increasing
// order, each once.
class GXDataTablePrinter
{
public:
    static constexpr double kBlockGap = 0.5;
    // Header lines 0 to 3 (0 stays empty); cells from line 4.
    static constexpr int kFirstCellLine = 4;

    explicit GXDataTablePrinter(const GUITable* table);
    virtual ~GXDataTablePrinter();
    GXDataTablePrinter(const GXDataTablePrinter&) = delete;
    GXDataTablePrinter& operator=(const GXDataTablePrinter&) = delete;

    void SetFont(const GFontSpec& font)
    {
        m_font = font;
        m_planKey = SPlanKey();
    }

    // Builds the sheet plan and counts the sheets for the content rectangle.
    void Preflight(GXDrawingContext* context, const GRealRect& pageRect);
    // The widest text of the column's rows, its data set's name, its name and units (headers with
    // four spaces, cells with one), cut to maxWidth when that is above 0; 0 without a column.
    double GetColumnWidth(std::uint64_t columnID, std::int64_t firstRow, std::int64_t lastRow, double maxWidth);
    // A plan made for the same rectangle, shown columns and row count is still good and is only
    // rewound: counting again would measure every cell for the same widths.
    unsigned long GetNumberOfPages(GXDrawingContext* context, const GRealRect& pageRect);
    // Sheet numbers count from 1. A first request past sheet 1 passes over the sheets before it.
    void XDrawPage(unsigned long pageNumber, GXDrawingContext* context, const GRealRect& pageRect);
    // Takes the entries of the next sheet and draws them when asked.
    void DrawPage(unsigned long pageNumber, bool draw);
    void DrawRowNumbers(SPrintTableSegment& segment, double* x, const GRealRect& pageRect);
    void MakeSegmentText(std::uint64_t columnID, double width, SPrintTableSegment& segment, double x,
                         STableSegmentText* text);
    void DrawTableSegment(const STableSegmentText& text, const GRealRect& pageRect);

    // What the plan holds, for the print job's own checks.
    const std::vector<SColumnPrinter>& GetColumnPlan() const { return m_columnPlan; }
    std::uint64_t GetBlocksAcross() const { return m_blocksAcross; }
    bool IsBlocksSideBySide() const { return m_bBlocksSideBySide; }
    double GetLineHeight() const { return m_lineHeight; }
    double GetRowNumberWidth() const { return m_rowNumberWidth; }
    double GetTableWidth() const { return m_tableWidth; }

private:
    // What a plan was made for.
    struct SPlanKey
    {
        bool made = false;
        GRealRect pageRect;
        StdIDVector columnIDs;
        std::uint64_t rows = 0;
        bool operator==(const SPlanKey& other) const
        {
            return made == other.made && pageRect == other.pageRect && columnIDs == other.columnIDs &&
                   rows == other.rows;
        }
    };
    // The shown columns that still are columns of data sets, and their row count.
    SPlanKey CurrentPlanKey(const GRealRect& pageRect) const;
    // Whether plan entry index ends its row block.
    bool EndsBlock(std::size_t index) const;
    // How many plan entries from first one sheet takes: the filling that both counting and
    // drawing use, so every entry lands on a counted sheet. At least one while any is left.
    std::size_t EntriesOnSheet(std::size_t first) const;

    const GUITable* m_pTable = nullptr;
    std::vector<SColumnPrinter> m_columnPlan;
    double m_rowNumberWidth = 0.0;
    bool m_bBlocksSideBySide = false;
    std::uint64_t m_columnCount = 0;
    std::uint64_t m_blocksAcross = 1;
    double m_tableWidth = 0.0;
    std::uint64_t m_lastColumnID = 0;
    std::uint64_t m_pageCount = 0;
    std::uint64_t m_nextEntry = 0;
    std::uint64_t m_lastPageDrawn = 0;
    double m_lineHeight = 0.0;
    GXDrawingContext* m_pContext = nullptr;
    GRealRect m_pageRect;
    GFontSpec m_font;
    SPlanKey m_planKey;
};
