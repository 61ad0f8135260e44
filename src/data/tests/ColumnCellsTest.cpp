#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CellDumpFiles.h"
#include "OutsideTools.h"
#include "data/GColumnCells.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnCellsTest
{
namespace
{
using GRealNumbers::kNaN;
using namespace CellDumpFiles;

bool SameCell(const GCell& a, const GCell& b)
{
    const bool sameNumber = a.GetValue() == b.GetValue() || (std::isnan(a.GetValue()) && std::isnan(b.GetValue()));
    return sameNumber && a.GetText() == b.GetText() && a.GetState() == b.GetState() && a.GetType() == b.GetType();
}

::testing::AssertionResult SameCells(const GColumnCells& cells, const std::vector<GCell>& expected)
{
    if (cells.Size() != expected.size())
        return ::testing::AssertionFailure() << cells.Size() << " rows, expected " << expected.size();
    const std::vector<GCell> got = cells.Cells();
    for (std::size_t row = 0; row < expected.size(); ++row)
    {
        if (!SameCell(got[row], expected[row]))
            return ::testing::AssertionFailure() << "row " << row << ": " << got[row].GetValue() << " state "
                                                 << got[row].GetState() << " type " << got[row].GetType()
                                                 << ", expected " << expected[row].GetValue() << " state "
                                                 << expected[row].GetState() << " type " << expected[row].GetType();
        if (cells.Numbers()[row] != expected[row].GetValue() && !std::isnan(expected[row].GetValue()))
            return ::testing::AssertionFailure() << "numbers span, row " << row;
        if (cells.States()[row] != expected[row].GetState() || cells.Types()[row] != expected[row].GetType())
            return ::testing::AssertionFailure() << "state or type span, row " << row;
    }
    return ::testing::AssertionSuccess();
}

// A cell as the storage keeps it: states 1-3, types 1-2.
GCell Stored(GCell cell)
{
    if (cell.GetType() != kCellNumber && cell.GetType() != kCellText)
    {
        GCell empty;
        empty.SetValue(kNaN);
        empty.SetState(kCellEmpty);
        return empty;
    }
    if (cell.GetState() < kCellValid || cell.GetState() > kCellStruckOut)
        cell.SetState(kCellEmpty);
    return cell;
}

class RandomCells
{
public:
    explicit RandomCells(unsigned seed) : m_random(seed) {}
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random); }
    double Number()
    {
        switch (Below(6))
        {
        case 0: return kNaN;
        case 1: return static_cast<double>(Below(5));
        default: return std::uniform_real_distribution<double>(-100, 100)(m_random);
        }
    }
    cppstring Text()
    {
        static const wchar_t* const texts[] = {L"", L"a", L"b", L"ab", L"\u00e9t\u00e9", L"1.5"};
        return texts[Below(std::size(texts))];
    }
    GCell Cell()
    {
        GCell cell;
        cell.SetValue(Number());
        if (Below(2) == 0)
            cell.SetText(Text());
        if (Below(4) == 0)
            cell.SetType(kCellNumber);  // a number cell with a cached text
        if (Below(20) == 0)
            cell.SetType(static_cast<ECellType>(5));
        cell.SetState(static_cast<ECellState>(Below(10) == 0 ? 7 : 1 + Below(3)));
        return cell;
    }
    ECellState State() { return static_cast<ECellState>(1 + Below(3)); }

private:
    std::mt19937 m_random;
};
}  // namespace

// Every operation against a plain vector of cells that does the same with GCell's own setters.
TEST(CellStorage, BehaveAsAVectorOfCells)
{
    RandomCells random(7);
    GColumnCells cells;
    std::vector<GCell> model;
    for (int step = 0; step < 4000; ++step)
    {
        const std::size_t rows = model.size();
        const std::size_t operation = random.Below(rows == 0 ? 4 : 12);
        std::string what;
        switch (operation)
        {
        case 0:
        {
            const double x = random.Number();
            const ECellState state = random.State();
            cells.AppendNumber(x, state);
            GCell cell;
            cell.SetValue(x);
            cell.SetState(state);
            model.push_back(cell);
            what = "append number";
            break;
        }
        case 1:
        {
            const std::size_t n = random.Below(3);
            cells.AppendBlanks(n);
            GCell blank;
            blank.SetValue(kNaN);
            model.insert(model.end(), n, blank);
            what = "append blanks";
            break;
        }
        case 2:
        {
            const cppstring text = random.Text();
            cells.AppendText(text);
            GCell cell;
            cell.SetText(text);
            model.push_back(cell);
            what = "append text";
            break;
        }
        case 3:
        {
            const GCell cell = random.Cell();
            cells.AppendCell(cell);
            model.push_back(Stored(cell));
            what = "append cell";
            break;
        }
        case 4:
        {
            const std::size_t row = random.Below(rows);
            const double x = random.Number();
            cells.SetNumberKeepingStrike(row, x);
            const bool struck = model[row].GetState() == kCellStruckOut;
            model[row].SetValue(x);
            if (struck)
                model[row].SetState(kCellStruckOut);
            what = "set number";
            break;
        }
        case 5:
        {
            const std::size_t row = random.Below(rows);
            const cppstring text = random.Text();
            cells.SetTextKeepingStrike(row, text);
            const bool struck = model[row].GetState() == kCellStruckOut;
            model[row].SetText(text);
            if (struck)
                model[row].SetState(kCellStruckOut);
            what = "set text";
            break;
        }
        case 6:
        {
            const std::size_t row = random.Below(rows);
            const ECellState state = random.State();
            cells.SetState(row, state);
            model[row].SetState(state);
            what = "set state";
            break;
        }
        case 7:
        {
            const std::size_t row = random.Below(rows);
            const GCell cell = random.Cell();
            cells.SetCell(row, cell);
            model[row] = Stored(cell);
            what = "set cell";
            break;
        }
        case 8:
        {
            const std::size_t row = random.Below(rows + 1);
            const GCell cell = random.Cell();
            cells.Insert(row, cell);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(row), Stored(cell));
            what = "insert";
            break;
        }
        case 9:
        {
            std::size_t first = random.Below(rows);
            std::size_t last = std::min(rows - 1, first + random.Below(4));
            if (rows > 40 && random.Below(3) == 0)
                last = rows - 1;
            cells.Erase(first, last);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(first), model.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            what = "erase";
            break;
        }
        case 10:
        {
            std::vector<GColumnCells::Row> order(random.Below(rows + 3));
            for (auto& from : order)
                from = random.Below(rows + 2);
            cells.Reorder(order);
            std::vector<GCell> reordered;
            GCell blank;
            blank.SetValue(kNaN);
            for (const auto from : order)
                reordered.push_back(from < rows ? model[from] : blank);
            for (std::size_t row = order.size(); row < rows; ++row)
                reordered.push_back(model[row]);
            model = reordered;
            what = "reorder";
            break;
        }
        default:
        {
            cells.ClearTextCache();
            for (GCell& cell : model)
                cell.ClearCellCache();
            what = "clear text cache";
            break;
        }
        }
        ASSERT_TRUE(SameCells(cells, model)) << "after " << what << " at step " << step;
        if (model.size() > 60)
        {
            cells.Clear();
            model.clear();
        }
    }
}

TEST(CellStorage, ReorderPlacesTheListedRowsAndKeepsTheRest)
{
    GColumnCells cells;
    for (const double x : {10.0, 11.0, 12.0, 13.0})
        cells.AppendNumber(x);
    cells.SetTextKeepingStrike(2, L"two");
    cells.Reorder({2, 0});
    const std::vector<GCell> got = cells.Cells();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].GetText(), L"two");
    EXPECT_EQ(got[1].GetValue(), 10.0);
    EXPECT_EQ(got[2].GetText(), L"two");
    EXPECT_EQ(got[3].GetValue(), 13.0);
}

TEST(CellStorageDump, RoundTripsEveryStateTypeNumberAndText)
{
    RandomCells random(11);
    GColumnCells cells;
    std::vector<GCell> model;
    for (int i = 0; i < 300; ++i)
    {
        GCell cell = Stored(random.Cell());
        // A text record carries no number and a number record no text: such cells come back with
        // 0 and without cache.
        if (cell.GetType() == kCellText)
        {
            const cppstring text = cell.GetText();
            const ECellState state = cell.GetState();
            cell = GCell();
            cell.SetText(text);
            cell.SetState(state);
        }
        else
            cell.ClearCellCache();
        cells.AppendCell(cell);
        model.push_back(cell);
    }
    bool ok = false;
    const std::string bytes = Written([&](std::FILE* f) { return cells.Save(f); }, &ok);
    ASSERT_TRUE(ok);
    GColumnCells back;
    ASSERT_TRUE(ReadBack(bytes, [&](std::FILE* f) { return back.Read(f); }));
    EXPECT_TRUE(SameCells(back, model));
}

// Cells read from a dump are fresh: a number row keeps no text of the cells read over.
TEST(CellStorageDump, ReadingLeavesNoStaleText)
{
    GColumnCells cells;
    cells.AppendText(L"old text");
    // A number cell with its formatted text cached.
    cells.AppendNumber(1.0);
    cells.SetCell(1, [] {
        GCell cached;
        cached.SetValue(1.0);
        cached.SetText(L"1.00");
        cached.SetType(kCellNumber);
        return cached;
    }());
    const std::string dump = U64(2) + NumberRecord(1, 5.0) + NumberRecord(1, 6.0);
    ASSERT_TRUE(ReadBack(dump, [&](std::FILE* f) { return cells.Read(f); }));
    ASSERT_EQ(cells.Size(), 2u);
    EXPECT_EQ(cells.Text(0), L"");
    EXPECT_EQ(cells.Text(1), L"");
    EXPECT_EQ(cells.Number(0), 5.0);
    EXPECT_FALSE(cells.HasTexts());
}

TEST(CellStorageDump, DamagedDumpsLeaveNoCells)
{
    const std::string one = NumberRecord(1, 1.0);
    const struct
    {
        const char* what;
        std::string bytes;
        bool ok;
        std::uint64_t rows;
    } cases[] = {
        {"nothing", "", false, 0},
        {"a cut count", std::string("\x01\x00\x00", 3), false, 0},
        {"no cells", U64(0), true, 0},
        {"one cell", U64(1) + one, true, 1},
        {"more bytes than cells", U64(1) + one + one, true, 1},
        {"a count above the bytes left", U64(3) + one, false, 0},
        {"a count no file could hold", U64(0xFFFFFFFFFFFFFFFFull) + one, false, 0},
        {"a count just above what 8-byte records fill", U64(3) + U32(1) + U32(9) + U32(1) + U32(9), false, 0},
        {"three smallest records", U64(3) + U32(1) + U32(9) + U32(1) + U32(9) + U32(1) + U32(9), true, 3},
        {"cut inside a text", U64(2) + one + U32(1) + U32(2) + U32(0x41), false, 0},
        {"cut inside a number", U64(1) + one.substr(0, 12), false, 0},
    };
    for (const auto& c : cases)
    {
        GColumnCells cells;
        cells.AppendText(L"before");
        cells.AppendNumber(2.0);
        EXPECT_EQ(ReadBack(c.bytes, [&](std::FILE* f) { return cells.Read(f); }), c.ok) << c.what;
        EXPECT_EQ(cells.Size(), c.rows) << c.what;
        EXPECT_FALSE(cells.HasTexts()) << c.what;
    }
}

// An independent reader of the dump: python's struct, little-endian, field by field.
TEST(CellStorageDump, PythonStructReaderAgrees)
{
    GColumnCells cells;
    cells.AppendNumber(1.5);
    cells.AppendNumber(-2.25e-300, kCellStruckOut);
    cells.AppendNumber(kNaN, kCellEmpty);
    cells.AppendText(L"");
    cells.AppendText(L"caf\u00e9 \U0001F600");
    cells.SetState(4, kCellStruckOut);
    cells.AppendBlanks(1);
    bool ok = false;
    const std::string dump = Written([&](std::FILE* f) { return cells.Save(f); }, &ok);
    ASSERT_TRUE(ok);
    const std::string script = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
(count,) = struct.unpack_from('<Q', data, 0)
at = 8
print(count)
for _ in range(count):
    state, kind = struct.unpack_from('<II', data, at)
    at += 8
    if kind == 1:
        (x,) = struct.unpack_from('<d', data, at)
        at += 8
        print(state, kind, repr(x))
    elif kind == 2:
        units = []
        while True:
            (u,) = struct.unpack_from('<I', data, at)
            at += 4
            if u == 0:
                break
            units.append(u)
        print(state, kind, ''.join(chr(u) for u in units).encode('unicode_escape').decode('ascii'))
    else:
        print(state, kind)
assert at == len(data), (at, len(data))
)";
    const std::string expected =
        "6\n"
        "1 1 1.5\n"
        "3 1 -2.25e-300\n"
        "2 1 nan\n"
        "1 2 \n"
        "3 2 caf\\xe9 \\U0001f600\n"
        "1 1 nan\n";
    EXPECT_EQ(GraphoniTest::RunPython(script, dump), expected);
}
}  // namespace InColumnCellsTest
