// A column's block of a document file (its settings and its ColumnCells cell list), read into a
// new column. The first byte picks the column's data type before reading (bit 0: text); the rest
// is the block's content. What was read must hold only known states and types and no empty
// cells, and must write and read back to the same cells.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/tests/ApplicationStandIn.h"

namespace
{
bool SameCell(const GCell& a, const GCell& b)
{
    if (a.GetState() != b.GetState() || a.GetType() != b.GetType())
        return false;
    if (a.GetType() == kCellText)
        return a.GetText() == b.GetText();
    const double x = a.GetValue();
    const double y = b.GetValue();
    return x == y || (std::isnan(x) && std::isnan(y));
}

GColumn* NewColumn(GStdObject* world, EColumnDataType type)
{
    auto* dataSet = new GDataSet(world);
    world->GetChildPtrList().push_back(dataSet);
    auto* column = new GColumn(dataSet);
    dataSet->GetChildPtrList().push_back(column);
    column->SetDataType(type);
    return column;
}

void DeleteColumn(GStdObject* world, GColumn* column)
{
    GStdObject* dataSet = column->GetParent();
    world->RemoveChild(dataSet->GetID());
    delete dataSet;
}

void ReadBlock(GColumn* column, const std::wstring& text)
{
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    if (reader.GetNextTag() != kTagDataColumn)
        std::abort();
    column->ReadFromFile(&reader);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static ObjectTest::ApplicationStandIn* application = new ObjectTest::ApplicationStandIn();
    if (size == 0)
        return 0;
    GStdObject* world = application->World();
    GStdObject::StartDuplicateIDTracking();  // forgets the ID clashes of the previous input

    const EColumnDataType type = (data[0] & 1) != 0 ? kColumnDataTypeText : kColumnDataTypeNumber;
    GColumn* column = NewColumn(world, type);
    ReadBlock(column, L"<DataColumn>\n" + FuzzSupport::Wide(data + 1, size - 1) + L"\n</DataColumn>\n");
    column->PostFileRead();

    for (GColumn::CellRow row = 0; row < column->GetNumberOfCells(); ++row)
    {
        const GCell cell = column->GetCell(row);
        if (cell.GetState() != kCellValid && cell.GetState() != kCellStruckOut)
            std::abort();  // empty cells come back blank or not at all
        if (cell.GetType() != kCellNumber && cell.GetType() != kCellText)
            std::abort();
    }

    std::wostringstream written;
    column->WriteToXMBLStream(&written);
    const std::vector<GCell> cells = column->GetCells();
    const EColumnDataType finalType = column->GetDataType();
    DeleteColumn(world, column);

    GColumn* back = NewColumn(world, kColumnDataTypeNumber);
    ReadBlock(back, written.str());
    if (back->GetNumberOfCells() != cells.size() || back->GetDataType() != finalType)
        std::abort();
    for (std::size_t row = 0; row < cells.size(); ++row)
    {
        const GCell again = back->GetCell(row);
        // A text column reads every marked line as text, so only its texts and bare numbers
        // keep their kind; a number column keeps every cell as it was.
        const bool comparable = finalType != kColumnDataTypeText || cells[row].GetType() == kCellText ||
                                (cells[row].GetState() == kCellValid && std::isfinite(cells[row].GetValue()));
        if (comparable && !SameCell(cells[row], again))
            std::abort();
    }
    DeleteColumn(world, back);
    GMessenger::DeleteAllPendingMessages();
    return 0;
}
