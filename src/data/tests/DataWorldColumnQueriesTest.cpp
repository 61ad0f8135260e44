// The data world's column queries and the autosave's binary column dump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "CellDumpFiles.h"
#include "DataHooks.h"
#include "DataWorldScene.h"
#include "OutsideTools.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldColumnQueriesTest
{
namespace
{
using GraphoniTest::AddDataSet;
using namespace CellDumpFiles;

// A calculated column's source: the columns it reads and how many input rows one row needs.
class CalcSource : public GStdObject
{
public:
    CalcSource(StdIDVector reads, long points) : GStdObject(kSourceCalcColumnType, nullptr), m_reads(std::move(reads)), m_points(points) {}
    StdIDVector m_reads;
    long m_points;
};

bool Inputs(GStdObject* source, StdIDVector* ids)
{
    auto* calc = dynamic_cast<CalcSource*>(source);
    if (!calc)
        return false;
    ids->insert(ids->end(), calc->m_reads.begin(), calc->m_reads.end());
    return true;
}
bool DependentPoints(GStdObject* source, long* count)
{
    auto* calc = dynamic_cast<CalcSource*>(source);
    if (!calc)
        return false;
    *count = calc->m_points;
    return true;
}

class DataWorldColumnQueries : public ::testing::Test
{
protected:
    DataWorldColumnQueries()
    {
        SCalculationSourceAccess access;
        access.getDependentColumnIDs = &Inputs;
        access.getNumDependentPoints = &DependentPoints;
        m_calculations.Install(access);
    }

    // Makes the column calculated from the inputs.
    void Calculate(GColumn* column, StdIDVector reads, long points)
    {
        m_sources.push_back(std::make_unique<CalcSource>(std::move(reads), points));
        column->SetDataSourceID(m_sources.back()->GetID());
    }

    GDataWorld world{nullptr};
    std::vector<std::unique_ptr<CalcSource>> m_sources;
    GraphoniTest::CalculationSourcesScope m_calculations;
};

TEST_F(DataWorldColumnQueries, NameQueriesCompareWholeTextsInDocumentOrder)
{
    GDataSet* run1 = AddDataSet(&world, L"Run 1", {L"Time", L"Position"});
    GDataSet* run2 = AddDataSet(&world, L"Run 2", {L"Time", L"Velocity"});
    run1->GetColumn(L"Time")->SetUnits(L"s");
    run2->GetColumn(L"Time")->SetUnits(L"min");
    const StdIDT time1 = run1->GetColumn(L"Time")->GetID();
    const StdIDT time2 = run2->GetColumn(L"Time")->GetID();
    EXPECT_EQ(world.GetColumnIDs(L"Time"), (StdIDVector{time1, time2}));
    EXPECT_TRUE(world.GetColumnIDs(L"time").empty());
    EXPECT_TRUE(world.GetColumnIDs(L"Time ").empty());
    EXPECT_EQ(world.GetColumnIDs(L"Time", L"min"), (StdIDVector{time2}));
    EXPECT_TRUE(world.GetColumnIDs(L"Time", L"h").empty());
    EXPECT_EQ(world.GetColumnIDsFromNameWithUnits(run1->GetColumn(L"Time")->GetNameWithUnits()), (StdIDVector{time1}));

    const std::vector<GColumn*> all = world.GetAllColumnPtrs();
    StdIDVector allIDs;
    for (GColumn* column : all)
        allIDs.push_back(column->GetID());
    EXPECT_EQ(allIDs, world.GetColumnIDs());
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3], run2->GetColumn(L"Velocity"));
}

TEST_F(DataWorldColumnQueries, ContentQueries)
{
    GDataSet* run = AddDataSet(&world, L"Run 1", {L"A", L"B", L"C", L"D"});
    GColumn* a = run->GetColumn(L"A");
    GColumn* b = run->GetColumn(L"B");
    GColumn* c = run->GetColumn(L"C");
    GColumn* d = run->GetColumn(L"D");
    a->AddValueCell(1);
    a->AddValueCell(2);
    b->AddTextCell(L"x");
    c->AddValueCell(std::numeric_limits<double>::quiet_NaN());
    c->AddValueCell(3);
    c->SetCellState(1, kCellEmpty);
    auto* model = new GQLBData(kFunctionModelType, run);
    run->GetChildPtrList().push_back(model);
    GDataWorld::InvalidateLookups();

    EXPECT_EQ(world.GetValidValueColumnIDs(), (StdIDVector{a->GetID()}));
    EXPECT_EQ(world.GetNonEmptyColumnIDs({model->GetID(), c->GetID(), b->GetID(), 424242, a->GetID(), d->GetID()}),
              (StdIDVector{b->GetID(), a->GetID()}))
        << "function models, columns of only empty or non-finite cells and unknown IDs are dropped";
    EXPECT_EQ(world.GetTotalColumnPoints(), 5u);
}

TEST_F(DataWorldColumnQueries, DependentColumnsFollowRowByRowCalculations)
{
    // D = C + 1 comes before C = A * 2; E reads several rows of A and F = E + 1.
    GDataSet* run = AddDataSet(&world, L"Run 1", {L"D", L"A", L"E", L"F", L"C", L"B"});
    GColumn* a = run->GetColumn(L"A");
    GColumn* c = run->GetColumn(L"C");
    GColumn* d = run->GetColumn(L"D");
    GColumn* e = run->GetColumn(L"E");
    GColumn* f = run->GetColumn(L"F");
    Calculate(c, {a->GetID()}, 1);
    Calculate(d, {c->GetID()}, 1);
    Calculate(e, {a->GetID()}, 5);
    Calculate(f, {e->GetID()}, 5);
    EXPECT_EQ(world.GetAllDependentColumnIDs({a->GetID()}), (StdIDVector{a->GetID(), c->GetID(), d->GetID()}));
    EXPECT_EQ(world.GetAllDependentColumnIDs({run->GetColumn(L"B")->GetID()}),
              (StdIDVector{run->GetColumn(L"B")->GetID()}));
    EXPECT_EQ(world.GetAllDependentColumnIDs({c->GetID(), c->GetID()}),
              (StdIDVector{c->GetID(), c->GetID(), d->GetID()})) << "the given list is kept as it is";
    // Without the calculations nothing follows.
    GraphoniTest::CalculationSourcesScope none{SCalculationSourceAccess()};
    EXPECT_EQ(world.GetAllDependentColumnIDs({a->GetID()}), (StdIDVector{a->GetID()}));
}

TEST_F(DataWorldColumnQueries, EmptinessLatestRunAndTheCellInEdit)
{
    EXPECT_TRUE(world.IsEmpty()) << "no data set";
    GDataSet* run = AddDataSet(&world, L"Run 1", {L"A"});
    GDataSet* hidden = AddDataSet(&world, L"Fit", {L"B"});
    hidden->SetShowInDataBrowser(false);
    hidden->GetColumn(L"B")->AddValueCell(1);
    EXPECT_TRUE(world.IsEmpty()) << "only data sets of the data browser count";
    EXPECT_EQ(world.GetLatestDataSetID(), 0u);
    run->GetChildPtrList().push_back(new GQLBData(kFunctionModelType, run));
    GDataWorld::InvalidateLookups();
    EXPECT_FALSE(world.IsEmpty()) << "a function model is data";

    unsigned long row = 3;
    StdIDT column = 3;
    EXPECT_FALSE(world.GetIndexAndColumnOfEditedCell(&row, &column));
    EXPECT_EQ(row, GDataWorld::kNoRow);
    EXPECT_EQ(column, 0u);
    SDataApplicationServices services;
    services.getTableEditCell = [](unsigned long* r, StdIDT* c) {
        *r = 4;
        *c = 77;
        return true;
    };
    GraphoniTest::DataApplicationServicesScope table{services};
    EXPECT_TRUE(world.GetIndexAndColumnOfEditedCell(&row, &column));
    EXPECT_EQ(row, 4u);
    EXPECT_EQ(column, 77u);
}

// ---- The column dump ----

class ColumnDump : public DataWorldColumnQueries
{
protected:
    ColumnDump()
        : run(AddDataSet(&world, L"Run 1", {L"Time", L"Note", L"Calc", L"Empty"})),
          time(run->GetColumn(L"Time")),
          note(run->GetColumn(L"Note")),
          calc(run->GetColumn(L"Calc"))
    {
        time->AddValueCell(1.5);
        time->AddTextCell(L"ab");
        note->AddTextCell(L"\U0001F600");
        note->AddValueCell(-2);
        note->SetCellState(1, kCellStruckOut);
        calc->AddValueCell(3);
        Calculate(calc, {time->GetID()}, 1);
    }

    std::string Dump()
    {
        bool ok = false;
        const std::string bytes = Written([&](std::FILE* f) { return world.SaveColumnsAsBinaryData(f); }, &ok);
        EXPECT_TRUE(ok);
        return bytes;
    }
    bool Read(const std::string& bytes)
    {
        return ReadBack(bytes, [&](std::FILE* f) { return world.ReadColumnsAsBinaryData(f); });
    }

    GDataSet* run;
    GColumn* time;
    GColumn* note;
    GColumn* calc;
};

// python's struct reads the dump field by field from the layout, independently of our reader.
TEST_F(ColumnDump, OutsideDecoderReadsTheLayout)
{
    const std::string dump = Dump();
    const std::string script = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
at = 0
def take(fmt):
    global at
    values = struct.unpack_from('<' + fmt, data, at)
    at += struct.calcsize('<' + fmt)
    return values
def text():
    units = []
    while True:
        (u,) = take('I')
        if u == 0:
            return ''.join(chr(c) for c in units)
        units.append(u)
start = 0
while at < len(data):
    start = at
    name = text()
    (count,) = take('Q')
    cells = []
    for i in range(count):
        state, kind = take('II')
        if kind == 1:
            cells.append('%d:n:%r' % (state, take('d')[0]))
        elif kind == 2:
            cells.append('%d:t:%s' % (state, ascii(text())))
    print('%s|%d|%s|%d' % (ascii(name), count, ','.join(cells), at - start))
)";
    EXPECT_EQ(GraphoniTest::RunPython(script, dump),
              "'Run 1|Time'|2|1:n:1.5,1:t:'ab'|88\n"
              "'Run 1|Note'|2|1:t:'\\U0001f600',3:n:-2.0|84\n")
        << "the calculated and the empty column are left out";
}

TEST_F(ColumnDump, RoundTripRestoresTheCells)
{
    const std::string dump = Dump();
    time->DeleteAllCells(false);
    note->DeleteAllCells(false);
    note->AddValueCell(99);
    ASSERT_TRUE(Read(dump));
    ASSERT_EQ(time->GetNumberOfCells(), 2u);
    EXPECT_EQ(time->GetCellValue(0), 1.5);
    EXPECT_EQ(time->GetCell(1).GetText(), L"ab");
    ASSERT_EQ(note->GetNumberOfCells(), 2u);
    EXPECT_EQ(note->GetCell(0).GetText(), L"\U0001F600");
    EXPECT_EQ(note->GetCellState(1), kCellStruckOut);
    EXPECT_EQ(calc->GetNumberOfCells(), 1u) << "calculated columns are not in the dump";
}

TEST_F(ColumnDump, NothingToWriteIsAFailure)
{
    time->DeleteAllCells(false);
    note->DeleteAllCells(false);
    bool ok = true;
    const std::string bytes = Written([&](std::FILE* f) { return world.SaveColumnsAsBinaryData(f); }, &ok);
    EXPECT_FALSE(ok) << "only calculated and empty columns";
    EXPECT_TRUE(bytes.empty());

    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    time->AddValueCell(1);
    EXPECT_FALSE(world.SaveColumnsAsBinaryData(full)) << "a short write";
    std::fclose(full);
}

TEST_F(ColumnDump, ReadingStopsAtWhatItCannotPlace)
{
    const std::string dump = Dump();
    const std::string timeRecord = dump.substr(0, 88);
    std::string unknown;
    for (wchar_t c : std::wstring(L"Run 1|Gone"))
        unknown += U32(static_cast<std::uint32_t>(c));
    unknown += U32(0) + U64(1) + NumberRecord(1, 5);
    const struct
    {
        std::string bytes;
        bool result;
        bool timeRestored;
        const char* why;
    } cases[] = {
        {timeRecord + unknown, false, true, "the second record names a column that no longer exists"},
        {timeRecord + U32('R') + U32('u') + "\x01", true, true, "cut in a name: the last column's result"},
        {std::string(), false, false, "an empty file"},
        {timeRecord.substr(0, 60), false, false, "a record cut in its cells"},
        {unknown + timeRecord, false, false, "the first record names no column"},
    };
    for (const auto& c : cases)
    {
        time->DeleteAllCells(false);
        EXPECT_EQ(Read(c.bytes), c.result) << c.why;
        EXPECT_EQ(time->GetNumberOfCells(), c.timeRestored ? 2u : 0u) << c.why;
    }
}

// A column that knew itself sorted must not keep that belief once a dump gives it other cells.
TEST_F(ColumnDump, ReadCellsRenewWhatTheColumnKnowsOfThem)
{
    time->DeleteAllCells(false);
    for (double v : {5.0, 1.0, 3.0})
        time->AddValueCell(v);
    const std::string dump = Dump();
    time->DeleteAllCells(true);
    ASSERT_TRUE(time->IsSorted());
    ASSERT_TRUE(Read(dump));
    EXPECT_FALSE(time->IsSorted());
    const SStdIDPair trace(time->GetID(), time->GetID());
    unsigned long row = 0;
    ASSERT_TRUE(world.GetClosestDataPoint(&trace, 2.9, nullptr, &row, 0, false));
    EXPECT_EQ(row, 2u);
}

TEST_F(ColumnDump, LargeDumpsWriteThroughTheProgressPanel)
{
    std::vector<double> values(60000);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i) * 0.25;
    time->SetCellRangeValues(0, values);
    const std::string dump = Dump();
    time->DeleteAllCells(false);
    ASSERT_TRUE(Read(dump));
    ASSERT_EQ(time->GetNumberOfCells(), values.size());
    EXPECT_EQ(time->GetCellValue(59999), 59999 * 0.25);
}
}  // namespace
}  // namespace InDataWorldColumnQueriesTest
