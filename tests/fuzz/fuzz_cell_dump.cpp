// The reader of the autosave's binary dump of a column's cells, on a file holding the input.
// What it reads must write back and read again to the same cells.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzSupport.h"
#include "data/GColumnCells.h"

namespace
{
bool SameCells(const GColumnCells& a, const GColumnCells& b)
{
    if (a.Size() != b.Size())
        return false;
    for (GColumnCells::Row row = 0; row < a.Size(); ++row)
    {
        const bool sameNumber = std::memcmp(&a.Numbers()[row], &b.Numbers()[row], sizeof(double)) == 0 ||
                                a.Type(row) == kCellText;  // a text record carries no number
        if (!sameNumber || a.State(row) != b.State(row) || a.Type(row) != b.Type(row) || a.Text(row) != b.Text(row))
            return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const FuzzSupport::ScratchFile input(data, size);
    std::FILE* file = std::fopen(input.Path().c_str(), "rb");
    if (file == nullptr)
        std::abort();
    GColumnCells cells;
    cells.AppendText(L"earlier");
    const bool read = cells.Read(file);
    std::fclose(file);
    if (!read)
    {
        if (!cells.Empty())
            std::abort();  // a refused dump leaves no cells
        return 0;
    }
    for (GColumnCells::Row row = 0; row < cells.Size(); ++row)
        if (cells.State(row) < kCellValid || cells.State(row) > kCellStruckOut ||
            (cells.Type(row) != kCellNumber && cells.Type(row) != kCellText))
            std::abort();

    char* buffer = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&buffer, &length);
    if (out == nullptr || !cells.Save(out))
        std::abort();
    std::fclose(out);
    std::FILE* again = fmemopen(buffer, length, "rb");
    GColumnCells back;
    if (again == nullptr || !back.Read(again) || !SameCells(cells, back))
        std::abort();
    std::fclose(again);
    std::free(buffer);
    return 0;
}
