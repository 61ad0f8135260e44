// The reader of the autosave's column dump (the data world's records of full names and cells) on a
// file holding the input, into a data world of a few columns. Whatever it reads must leave every
// column with known cell states and types, and a column that took cells must write and read back
// to the same cells.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzSupport.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"

namespace
{
GDataWorld& World()
{
    static GDataWorld* world = [] {
        auto* made = new GDataWorld(nullptr);
        for (const wchar_t* name : {L"Run 1", L"Run 2"})
        {
            auto* dataSet = new GDataSet(made);
            dataSet->SetName(name);
            made->AddNewDataSet(dataSet);
            dataSet->AddNewColumn(L"Time");
            dataSet->AddNewColumn(L"Note");
        }
        return made;
    }();
    return *world;
}

bool SameCells(const GColumn& a, const GColumn& b)
{
    if (a.GetNumberOfCells() != b.GetNumberOfCells())
        return false;
    for (GColumn::CellRow row = 0; row < a.GetNumberOfCells(); ++row)
    {
        const GCell x = a.GetCell(row);
        const GCell y = b.GetCell(row);
        if (x.GetState() != y.GetState() || x.GetType() != y.GetType() || x.GetText() != y.GetText())
            return false;
        const double u = x.GetValue();
        const double v = y.GetValue();
        if (x.GetType() == kCellNumber && std::memcmp(&u, &v, sizeof u) != 0)
            return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    GDataWorld& world = World();
    for (GColumn* column : world.GetAllColumnPtrs())
    {
        column->DeleteAllCells(false);
        column->AddValueCell(1.0);
    }
    const FuzzSupport::ScratchFile input(data, size);
    std::FILE* file = std::fopen(input.Path().c_str(), "rb");
    if (file == nullptr)
        std::abort();
    world.ReadColumnsAsBinaryData(file);
    std::fclose(file);

    for (GColumn* column : world.GetAllColumnPtrs())
    {
        for (GColumn::CellRow row = 0; row < column->GetNumberOfCells(); ++row)
        {
            const GCell cell = column->GetCell(row);
            if (cell.GetState() < kCellValid || cell.GetState() > kCellStruckOut ||
                (cell.GetType() != kCellNumber && cell.GetType() != kCellText))
                std::abort();
        }
        char* buffer = nullptr;
        std::size_t length = 0;
        std::FILE* out = open_memstream(&buffer, &length);
        if (out == nullptr || !column->SaveAsBinaryData(out))
            std::abort();
        std::fclose(out);
        std::FILE* again = fmemopen(buffer, length, "rb");
        GColumn back(column->GetParent());
        if (again == nullptr || !back.ReadAsBinaryData(again) || !SameCells(*column, back))
            std::abort();
        std::fclose(again);
        std::free(buffer);
    }
    return 0;
}
