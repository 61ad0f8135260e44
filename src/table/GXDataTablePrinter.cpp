#include "table/GXDataTablePrinter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXStPen.h"
#include "gx/GXStTextPen.h"
#include "table/GUITable.h"
#include "text/GDiagnostics.h"

namespace
{
// Measures the line height and the row-number column: five digits and a descender.
const cppstring kMeasuringText = L"55555y";
constexpr double kLineHeightFactor = 1.3;
constexpr int kDefaultFontSize = 8;
// Lines a sheet needs beyond its first block row: the four header lines and one spare.
constexpr std::int64_t kNonRowLines = 5;

GColumn* ColumnOf(std::uint64_t id)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(id);
    return object != nullptr && object->GetType() == kColumnType ? dynamic_cast<GColumn*>(object) : nullptr;
}

GDataSet* DataSetOf(const GColumn* column)
{
    return column != nullptr ? dynamic_cast<GDataSet*>(column->GetParent()) : nullptr;
}

double TextWidth(GXStTextPen& pen, const cppstring& text) { return pen.OSGetDrawAtPointExtent(text).x; }

// The pen of the table's frames: dark gray, the thinnest line, hollow.
class StFramePen : public GXStPen
{
public:
    explicit StFramePen(GXDrawingContext* context)
        : GXStPen(context, GXColor::GetStandardColor(kColorDarkGray), 0.0, kTickStyleSolid,
                  GXColor::GetStandardColor(kColorDarkGray), kFillStyleHollow)
    {
    }
};
}  // namespace

GXDataTablePrinter::GXDataTablePrinter(const GUITable* table) : m_pTable(table)
{
    GFontSpec font;
    font.SetFontSize(kDefaultFontSize);
    SetFont(font);
}

GXDataTablePrinter::~GXDataTablePrinter() = default;

void GXDataTablePrinter::Preflight(GXDrawingContext* context, const GRealRect& pageRect)
{
    GSTD_ASSERT(m_pTable != nullptr);
    m_pContext = context;
    m_pageRect = pageRect;
    m_columnPlan.clear();
    m_pageCount = 0;
    m_nextEntry = 0;
    m_lastPageDrawn = 0;
    m_bBlocksSideBySide = false;
    m_blocksAcross = 1;
    m_tableWidth = 0.0;
    if (m_pTable == nullptr)
        return;

    const SPlanKey key = CurrentPlanKey(pageRect);
    m_planKey = key;
    const StdIDVector& columnIDs = key.columnIDs;
    m_columnCount = columnIDs.size();
    if (columnIDs.empty())
        return;
    m_lastColumnID = columnIDs.back();
    const double width = pageRect.Width();
    const double height = pageRect.Height();
    const double maxColumnWidth = width / 2.0;

    {
        GXStTextPen pen(m_pContext, &m_font);
        const SRealPoint extent = pen.OSGetDrawAtPointExtent(kMeasuringText);
        m_lineHeight = kLineHeightFactor * extent.y;
        m_rowNumberWidth = extent.x;
    }
    // A sheet without room or a font without height can show nothing.
    if (!(m_lineHeight > 0.0) || !(width > 0.0) || !(height > 0.0))
        return;
    // Rows of a block beyond its first. A sheet shorter than the headers still shows one row per
    // block, so every row is printed somewhere.
    const std::int64_t extraRows = std::max<std::int64_t>(
        0, static_cast<std::int64_t>(std::floor(height / m_lineHeight)) - kNonRowLines);

    const std::uint64_t rows = key.rows;
    if (rows == 0)
        return;

    const std::uint64_t blockRows = static_cast<std::uint64_t>(extraRows) + 1;
    for (std::uint64_t first = 0; first < rows; first += blockRows)
    {
        const std::uint64_t last = std::min(rows - 1, first + blockRows - 1);
        double total = m_rowNumberWidth;
        for (const StdIDT id : columnIDs)
        {
            const double w = GetColumnWidth(id, static_cast<std::int64_t>(first), static_cast<std::int64_t>(last),
                                            maxColumnWidth);
            m_columnPlan.push_back(SColumnPrinter{first, last, id, w});
            total += w;
        }
        m_tableWidth = std::max(m_tableWidth, total);
    }

    if (m_tableWidth > (width - kBlockGap) / 2.0)
    {
        m_bBlocksSideBySide = false;
        m_blocksAcross = 1;
    }
    else
    {
        m_bBlocksSideBySide = true;
        m_blocksAcross = 2;
        for (std::uint64_t n = 3; width > n * m_tableWidth + n * kBlockGap; ++n)
            m_blocksAcross = n;
    }

    // Sheets are counted by the very filling that draws them: counting from widths alone can
    // come out short for a table wider than a sheet, and the entries past the count would be
    // silently left off the paper.
    for (std::size_t entry = 0; entry < m_columnPlan.size(); entry += EntriesOnSheet(entry))
        ++m_pageCount;
}

double GXDataTablePrinter::GetColumnWidth(std::uint64_t columnID, std::int64_t firstRow, std::int64_t lastRow,
                                          double maxWidth)
{
    GColumn* column = ColumnOf(columnID);
    if (column == nullptr || lastRow < firstRow || firstRow < 0)
        return 0.0;
    GXStTextPen pen(m_pContext, &m_font);
    double width = 0.0;
    for (std::int64_t row = firstRow; row <= lastRow; ++row)
    {
        width = std::max(width, TextWidth(pen, column->GetCellAsText(static_cast<std::uint64_t>(row)) + L" "));
        // The rest cannot make it narrower than the cut.
        if (maxWidth > 0.0 && width > maxWidth)
            break;
    }
    const cppstring headerPad = L"    ";
    if (const GDataSet* dataSet = DataSetOf(column))
        width = std::max(width, TextWidth(pen, dataSet->GetName() + headerPad));
    if (const cppstring name = column->GetName(); !name.empty())
        width = std::max(width, TextWidth(pen, name + headerPad));
    if (const cppstring units = column->GetUnits(); !units.empty())
        width = std::max(width, TextWidth(pen, units + headerPad));
    if (maxWidth > 0.0)
        width = std::min(width, maxWidth);
    return width;
}

GXDataTablePrinter::SPlanKey GXDataTablePrinter::CurrentPlanKey(const GRealRect& pageRect) const
{
    SPlanKey key;
    key.made = true;
    key.pageRect = pageRect;
    if (m_pTable == nullptr)
        return key;
    // A column that went since the table listed it has nothing to print; asking for it later
    // would end the program.
    for (const StdIDT id : m_pTable->GetColumnIDList())
        if (DataSetOf(ColumnOf(id)) != nullptr)
            key.columnIDs.push_back(id);
    for (const StdIDT id : key.columnIDs)
        key.rows = std::max<std::uint64_t>(key.rows, ColumnOf(id)->GetNumberOfCellsExcludingTrailingEmpties());
    return key;
}

unsigned long GXDataTablePrinter::GetNumberOfPages(GXDrawingContext* context, const GRealRect& pageRect)
{
    if (m_planKey.made && m_pTable != nullptr && CurrentPlanKey(pageRect) == m_planKey)
    {
        m_pContext = context;
        m_pageRect = pageRect;
        m_nextEntry = 0;
        m_lastPageDrawn = 0;
        return static_cast<unsigned long>(m_pageCount);
    }
    Preflight(context, pageRect);
    return static_cast<unsigned long>(m_pageCount);
}

void GXDataTablePrinter::XDrawPage(unsigned long pageNumber, GXDrawingContext* context, const GRealRect& pageRect)
{
    m_pContext = context;
    m_pageRect = pageRect;
    if (m_lastPageDrawn == 0)
        for (unsigned long passed = 1; passed < pageNumber; ++passed)
            DrawPage(passed, false);
    DrawPage(pageNumber, true);
}

bool GXDataTablePrinter::EndsBlock(std::size_t index) const
{
    return m_columnCount != 0 && (index + 1) % m_columnCount == 0;
}

std::size_t GXDataTablePrinter::EntriesOnSheet(std::size_t first) const
{
    std::size_t taken = 0;
    double used = 0.0;
    if (!m_bBlocksSideBySide)
    {
        // The row numbers start every sheet: a column that would only fit without them would be
        // cut at the sheet's right edge.
        const double available = m_pageRect.Width() - m_rowNumberWidth;
        for (std::size_t entry = first; entry < m_columnPlan.size(); ++entry)
        {
            used += m_columnPlan[entry].width;
            // A column too wide for any sheet still gets one of its own.
            if (used > available && taken > 0)
                break;
            ++taken;
            if (EndsBlock(entry) || !(used < available))
                break;
        }
        return taken;
    }
    const double available = m_pageRect.Width();
    std::uint64_t blocks = 0;
    for (std::size_t entry = first; entry < m_columnPlan.size(); ++entry)
    {
        used += m_columnPlan[entry].width;
        if (used > available && taken > 0)
            break;
        ++taken;
        if (EndsBlock(entry))
        {
            used += kBlockGap;
            ++blocks;
        }
        if (!(used < available) || blocks >= m_blocksAcross)
            break;
    }
    return taken;
}

void GXDataTablePrinter::DrawPage(unsigned long pageNumber, bool draw)
{
    if (pageNumber > m_pageCount || m_nextEntry >= m_columnPlan.size())
        return;
    const std::size_t first = static_cast<std::size_t>(m_nextEntry);
    const std::size_t taken = EntriesOnSheet(first);

    if (draw && m_pContext != nullptr)
    {
        double x = m_pageRect.left_;
        double runStart = x;
        double groupWidth = 0.0;
        bool startsBlock = true;
        for (std::size_t index = first; index < first + taken; ++index)
        {
            SPrintTableSegment& entry = m_columnPlan[index];
            const GDataSet* dataSet = DataSetOf(ColumnOf(entry.columnID));
            groupWidth += entry.width;
            const bool endsBlock = m_bBlocksSideBySide && EndsBlock(index);
            const bool lastTaken = index + 1 == first + taken;
            const bool runEnds = endsBlock || lastTaken ||
                                 DataSetOf(ColumnOf(m_columnPlan[index + 1].columnID)) != dataSet;
            if (startsBlock)
            {
                DrawRowNumbers(entry, &x, m_pageRect);
                runStart = x;
                startsBlock = false;
            }
            STableSegmentText text;
            MakeSegmentText(entry.columnID, entry.width, entry, x, &text);
            if (runEnds)
            {
                text.title = dataSet != nullptr ? dataSet->GetName() : cppstring();
                text.groupWidth = groupWidth;
                text.groupLeft = runStart;
                runStart += groupWidth;
                groupWidth = 0.0;
            }
            else
            {
                text.title.clear();
            }
            DrawTableSegment(text, m_pageRect);
            x += entry.width;
            if (endsBlock)
            {
                x += kBlockGap;
                runStart = x;
                startsBlock = true;
            }
        }
    }
    m_nextEntry += taken;
    m_lastPageDrawn = pageNumber;
}

void GXDataTablePrinter::DrawRowNumbers(SPrintTableSegment& segment, double* x, const GRealRect& pageRect)
{
    GFontSpec font = m_font;
    font.SetFontJustification(kTextJustifyRight);
    font.SetFontVerticalJustification(kTextVerticalJustifyCenter);
    {
        GXStTextPen pen(m_pContext, &font);
        StFramePen frames(m_pContext);
        std::vector<cppstring> numbers;
        std::vector<GRealRect> boxes;
        double y = pageRect.top_ + kFirstCellLine * m_lineHeight;
        for (std::uint64_t row = segment.firstRow; row <= segment.lastRow; ++row)
        {
            numbers.push_back(std::to_wstring(row + 1));
            boxes.emplace_back(*x, y, *x + m_rowNumberWidth, y + m_lineHeight);
            y += m_lineHeight;
        }
        // The numbers in one go, then their frames over them.
        pen.OSDrawEachInRect(numbers, boxes);
        for (const GRealRect& box : boxes)
            frames.OSRectangle(box);
    }
    *x += m_rowNumberWidth;
}

void GXDataTablePrinter::MakeSegmentText(std::uint64_t columnID, double width, SPrintTableSegment& segment, double x,
                                         STableSegmentText* text)
{
    if (text == nullptr)
        return;
    text->left = x;
    text->width = width;
    text->cells.clear();
    text->struckOut.clear();
    GColumn* column = ColumnOf(columnID);
    const GDataSet* dataSet = DataSetOf(column);
    GSTD_ASSERT(column != nullptr && dataSet != nullptr);
    if (column == nullptr || dataSet == nullptr)
        return;
    text->title = dataSet->GetName();
    text->columnName = column->GetName();
    text->units = column->GetUnitsWithParen();
    const std::uint64_t cells = column->GetNumberOfCells();
    for (std::uint64_t row = segment.firstRow; row <= segment.lastRow; ++row)
    {
        text->cells.push_back(row < cells ? column->GetCellAsText(row) : cppstring());
        text->struckOut.push_back(row < cells && column->GetCellState(row) == kCellStruckOut);
    }
}

void GXDataTablePrinter::DrawTableSegment(const STableSegmentText& text, const GRealRect& pageRect)
{
    GFontSpec headerFont = m_font;
    headerFont.SetFontJustification(kTextJustifyCenter);
    headerFont.SetFontVerticalJustification(kTextVerticalJustifyCenter);
    SFontStyles styles = headerFont.GetFontStyles();
    styles.bold = true;
    headerFont.SetFontStyles(styles);
    GFontSpec cellFont = m_font;
    cellFont.SetFontJustification(kTextJustifyRight);
    cellFont.SetFontVerticalJustification(kTextVerticalJustifyCenter);

    const double top = pageRect.top_;
    const double left = text.left;
    const double right = text.left + text.width;
    auto lineTop = [&](int line) { return top + line * m_lineHeight; };
    {
        GXStTextPen header(m_pContext, &headerFont);
        StFramePen frames(m_pContext);
        if (!text.title.empty())
        {
            const GRealRect box(text.groupLeft, lineTop(1), text.groupLeft + text.groupWidth, lineTop(2));
            header.OSDrawInRect(text.title, box, box);
            frames.OSRectangle(box);
        }
        const GRealRect nameBox(left, lineTop(2), right, lineTop(3));
        header.OSDrawInRect(text.columnName, nameBox, nameBox);
        if (!text.units.empty())
        {
            const GRealRect unitsBox(left, lineTop(3), right, lineTop(4));
            header.OSDrawInRect(text.units, unitsBox, unitsBox);
        }
        frames.OSRectangle(GRealRect(left, lineTop(2), right, lineTop(4)));
    }

    // The cells that fit down the sheet (the first always), drawn in one go; then the strikes
    // through the struck-out ones.
    std::vector<GRealRect> boxes;
    for (std::size_t index = 0; index < text.cells.size(); ++index)
    {
        const double y = lineTop(kFirstCellLine + static_cast<int>(index));
        boxes.emplace_back(left, y, right, y + m_lineHeight);
        if (y + m_lineHeight > pageRect.bottom_)
            break;
    }
    GXStTextPen cellPen(m_pContext, &cellFont);
    cellPen.OSDrawEachInRect(text.cells, boxes);
    const SColor black = GXColor::GetStandardColor(kColorBlack);
    for (std::size_t index = 0; index < boxes.size(); ++index)
    {
        if (index < text.struckOut.size() && text.struckOut[index])
        {
            const double middle = boxes[index].top_ + m_lineHeight / 2.0;
            GXStPen strike(m_pContext, black, 0.0, kTickStyleSolid, black, kFillStyleHollow);
            strike.OSMoveTo(left, middle);
            strike.OSLineTo(right, middle);
        }
    }
}
