// The data world's point and range queries over traces (a base column for x, a trace column for y).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "DiagnosticsHooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GGraphQueries.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldPointsTest
{
namespace
{
using GRealNumbers::kNaN;
constexpr unsigned long kNoRow = GDataWorld::kNoRow;

// One cell to put into a column.
struct Cell
{
    enum Kind
    {
        kNumber,
        kText,
        kEmpty,
        kStruck
    } kind = kNumber;
    double value = 0.0;
    cppstring text;
};
Cell N(double value) { return {Cell::kNumber, value, {}}; }
Cell T(const cppstring& text) { return {Cell::kText, 0.0, text}; }
Cell E() { return {Cell::kEmpty, 1.0, {}}; }
Cell S(double value) { return {Cell::kStruck, value, {}}; }

void Fill(GColumn* column, const std::vector<Cell>& cells)
{
    column->DeleteAllCells(false);
    for (const Cell& cell : cells)
    {
        if (cell.kind == Cell::kText)
            column->AddTextCell(cell.text);
        else
            column->AddValueCell(cell.value);
        const auto row = column->GetNumberOfCells() - 1;
        if (cell.kind == Cell::kEmpty)
            column->SetCellState(row, kCellEmpty);
        if (cell.kind == Cell::kStruck)
            column->SetCellState(row, kCellStruckOut);
    }
}
std::vector<Cell> Numbers(const std::vector<double>& values)
{
    std::vector<Cell> cells;
    for (double v : values)
        cells.push_back(N(v));
    return cells;
}

// Graphs as the point queries see them.
struct FakeGraph
{
    SGraphAxes axes;
    std::set<StdIDT> left;
    std::set<StdIDT> right;
};
std::map<StdIDT, FakeGraph>& Graphs()
{
    static std::map<StdIDT, FakeGraph> graphs;
    return graphs;
}
bool GraphAxes(StdIDT id, SGraphAxes* axes)
{
    const auto found = Graphs().find(id);
    if (found == Graphs().end())
        return false;
    *axes = found->second.axes;
    return true;
}
bool IsLeft(StdIDT graph, StdIDT trace) { return Graphs()[graph].left.count(trace) != 0; }
bool IsRight(StdIDT graph, StdIDT trace) { return Graphs()[graph].right.count(trace) != 0; }

constexpr StdIDT kGraphID = 900001;

std::vector<std::pair<double, double>> Pairs(const GDataWorld::PointVector& points)
{
    std::vector<std::pair<double, double>> pairs;
    for (const SRealPoint& p : points)
        pairs.emplace_back(p.x, p.y);
    return pairs;
}
using PairList = std::vector<std::pair<double, double>>;

class DataWorldPoints : public ::testing::Test
{
protected:
    DataWorldPoints()
        : run(GraphoniTest::AddDataSet(&world, L"Run 1", {L"X", L"Y", L"Z"})),
          x(run->GetColumn(L"X")),
          y(run->GetColumn(L"Y")),
          z(run->GetColumn(L"Z"))
    {
        Graphs().clear();
        m_graphs.Install(SGraphQueries{&GraphAxes, &IsLeft, &IsRight});
    }
    ~DataWorldPoints() override { Graphs().clear(); }

    GDataWorld world{nullptr};
    GDataSet* run;
    GColumn* x;
    GColumn* y;
    GColumn* z;
    GraphoniTest::GraphQueriesScope m_graphs;
};

TEST_F(DataWorldPoints, ValidPointsTakeRowsWhoseTwoCellsAreUsable)
{
    // Row 1 is struck in the base, row 2 empty in the trace, row 3 holds text in a value column and
    // row 4 a NaN; the trace ends before the base.
    Fill(x, {N(0), S(1), N(2), N(3), N(4), N(5), N(6), N(7)});
    Fill(y, {N(10), N(11), E(), T(L"t"), N(kNaN), N(15)});
    GDataWorld::RowVector rows = {99, 98};
    const auto points = world.GetValidPoints(x->GetID(), y->GetID(), &rows, 0);
    EXPECT_EQ(Pairs(points), (PairList{{0, 10}, {5, 15}}));
    EXPECT_EQ(rows, (GDataWorld::RowVector{0, 5}));

    // A text base column gives row numbers, whatever its cells hold.
    x->SetDataType(kColumnDataTypeText);
    Fill(x, {T(L"a"), N(7), T(L"c")});
    Fill(y, {N(1), N(2), N(3)});
    EXPECT_EQ(Pairs(world.GetValidPoints(x->GetID(), y->GetID(), nullptr, 0)), (PairList{{1, 1}, {2, 2}, {3, 3}}));

    // A missing column: nothing, the rows untouched.
    rows = {7};
    EXPECT_TRUE(world.GetValidPoints(x->GetID(), 424242, &rows, 0).empty());
    EXPECT_EQ(rows, (GDataWorld::RowVector{7}));
}

TEST_F(DataWorldPoints, LogarithmicAxesDropZeroAndNegativeValuesOfTheirTraces)
{
    Fill(x, Numbers({-1, 0, 1, 2, 3}));
    Fill(y, Numbers({1, 1, -5, 0, 4}));
    const struct
    {
        bool baseLog, leftLog, rightLog, onLeft;
        GDataWorld::RowVector rows;
        const char* why;
    } cases[] = {
        {false, false, false, true, {0, 1, 2, 3, 4}, "linear axes keep everything"},
        {true, false, false, true, {2, 3, 4}, "a logarithmic base drops x <= 0"},
        {false, true, false, true, {0, 1, 4}, "a left-axis trace loses y <= 0 on a logarithmic left axis"},
        {false, true, false, false, {0, 1, 2, 3, 4}, "a right-axis trace keeps them when only the left is logarithmic"},
        {false, false, true, false, {0, 1, 4}, "a right-axis trace on a logarithmic right axis loses them"},
        {true, true, true, true, {4}, "both"},
    };
    for (const auto& c : cases)
    {
        FakeGraph graph;
        graph.axes.baseLog = c.baseLog;
        graph.axes.leftYLog = c.leftLog;
        graph.axes.rightYLog = c.rightLog;
        (c.onLeft ? graph.left : graph.right).insert(y->GetID());
        Graphs()[kGraphID] = graph;
        GDataWorld::RowVector rows;
        world.GetValidPoints(x->GetID(), y->GetID(), &rows, kGraphID);
        EXPECT_EQ(rows, c.rows) << c.why;
        // Ranges take no exclusions.
        GDataWorld::PointVector inRange;
        world.GetValidPointsInRange(&inRange, x->GetID(), y->GetID(), kNaN, 0, 0, nullptr);
        EXPECT_EQ(inRange.size(), 5u) << c.why;
    }
}

TEST_F(DataWorldPoints, TimeOfDayBaseColumnsAlignToTheReferenceStartTime)
{
    Fill(x, Numbers({0, 10}));
    Fill(y, Numbers({1, 2}));
    x->SetDataType(kColumnDataTypeTimeOfDay);
    x->SetStartTime(1000);
    FakeGraph graph;
    graph.axes.storedTime = 900;
    Graphs()[kGraphID] = graph;
    EXPECT_EQ(Pairs(world.GetValidPoints(x->GetID(), y->GetID(), nullptr, kGraphID)), (PairList{{100, 1}, {110, 2}}));
    EXPECT_EQ(Pairs(world.GetValidPoints(x->GetID(), y->GetID(), nullptr, 0)), (PairList{{0, 1}, {10, 2}}))
        << "no graph, no alignment";
    GDataWorld::PointVector points;
    world.GetValidPointsInRange(&points, x->GetID(), y->GetID(), 105, 200, 900, nullptr);
    EXPECT_EQ(Pairs(points), (PairList{{110, 2}}));
    EXPECT_TRUE(GDataWorld::IsCellPairInRange(x, y, 0, 99, 101, 900));
    EXPECT_FALSE(GDataWorld::IsCellPairInRange(x, y, 0, 99, 101, 0)) << "a reference of 0 aligns nothing";
    EXPECT_FALSE(GDataWorld::IsCellPairInRange(x, y, 2, kNaN, kNaN, 900)) << "a row past the end";

    // A plain number column is never shifted.
    x->SetDataType(kColumnDataTypeNumber);
    EXPECT_EQ(Pairs(world.GetValidPoints(x->GetID(), y->GetID(), nullptr, kGraphID)), (PairList{{0, 1}, {10, 2}}));
}

TEST_F(DataWorldPoints, TraceGetValidPointsAppendsFromItsFirstRow)
{
    Fill(x, Numbers({0, 1, 2, 3}));
    Fill(y, {N(0), N(1), E(), N(3)});
    GDataWorld::PointVector points = {SRealPoint(-1, -1)};
    GDataWorld::RowVector rows = {42};
    world.TraceGetValidPoints(x->GetID(), y->GetID(), 1, &points, &rows, 0);
    EXPECT_EQ(Pairs(points), (PairList{{-1, -1}, {1, 1}, {3, 3}}));
    EXPECT_EQ(rows, (GDataWorld::RowVector{1, 3}));
    world.TraceGetValidPoints(x->GetID(), y->GetID(), 4, &points, &rows, 0);
    EXPECT_EQ(points.size(), 3u) << "nothing past the end";
    EXPECT_EQ(rows, (GDataWorld::RowVector{1, 3})) << "and the rows stay";
}

TEST_F(DataWorldPoints, IndexRangeIsTheFirstRunInsideTheRange)
{
    const struct
    {
        std::vector<Cell> base;
        double a, b;
        unsigned long first, last;
        const char* why;
    } cases[] = {
        {Numbers({1, 2, 5, 3}), 1, 4, 0, 1, "the walk ends at 5 and never reaches 3"},
        {Numbers({1, 2, 5, 3}), 4, 1, 0, 1, "bounds in either order"},
        {{N(0), N(2), S(9), E(), N(3), N(8)}, 1, 4, 1, 4, "unusable rows never end a run"},
        {Numbers({1, 2, 3}), kNaN, 0, 0, 2, "a NaN bound admits everything"},
        {Numbers({5, 6}), 1, 4, kNoRow, kNoRow, "nothing inside"},
    };
    for (const auto& c : cases)
    {
        Fill(x, c.base);
        Fill(y, Numbers(std::vector<double>(c.base.size(), 1.0)));
        unsigned long first = 7;
        unsigned long last = 7;
        world.GetValidIndexRange(x->GetID(), y->GetID(), c.a, c.b, &first, &last, 0);
        EXPECT_EQ(first, c.first) << c.why;
        EXPECT_EQ(last, c.last) << c.why;
    }
    unsigned long first = 7;
    unsigned long last = 7;
    world.GetValidIndexRange(x->GetID(), 424242, 0, 1, &first, &last, 0);
    EXPECT_EQ(first, kNoRow);
    EXPECT_EQ(last, kNoRow);
}

TEST_F(DataWorldPoints, TwoTraceRangesNeedAllThreeCells)
{
    Fill(x, Numbers({0, 1, 2, 3, 4, 5}));
    Fill(y, Numbers({0, 1, 2, 3, 4, 5}));
    Fill(z, {N(0), N(1), E(), N(3), N(4)});
    unsigned long first = 0;
    unsigned long last = 0;
    world.GetValidIndexRange2Traces(x->GetID(), y->GetID(), z->GetID(), 1, 3.5, &first, &last);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(last, 3u);
    GDataWorld::RowVector rows = {99};
    world.GetValidPointsInRange2Traces(x->GetID(), y->GetID(), z->GetID(), 1, 10, &rows);
    EXPECT_EQ(rows, (GDataWorld::RowVector{99, 1, 3, 4})) << "appended; row 2 is empty in one trace";
    rows.clear();
    world.GetValidPointsInRange2Traces(x->GetID(), y->GetID(), z->GetID(), 20, 30, &rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(DataWorldPoints, PointsInRangeAppendWithoutEmptying)
{
    Fill(x, Numbers({3, 1, 2, 9}));
    Fill(y, Numbers({30, 10, 20, 90}));
    GDataWorld::PointVector points = {SRealPoint(0, 0)};
    GDataWorld::RowVector rows = {5};
    world.GetValidPointsInRange(&points, x->GetID(), y->GetID(), 1, 3, 0, &rows);
    EXPECT_EQ(Pairs(points), (PairList{{0, 0}, {3, 30}, {1, 10}, {2, 20}})) << "rows outside do not end the walk";
    EXPECT_EQ(rows, (GDataWorld::RowVector{5, 0, 1, 2}));
}

TEST_F(DataWorldPoints, RangeWithEndPointsInterpolatesAtTheBounds)
{
    const struct
    {
        std::vector<double> xs, ys;
        double lower, upper;
        PairList expected;
        const char* why;
    } cases[] = {
        {{0, 1, 2, 3}, {0, 10, 20, 30}, 0.5, 2.5, {{0.5, 5}, {1, 10}, {2, 20}, {2.5, 25}}, "rising, inside"},
        {{0, 1, 2, 3}, {0, 10, 20, 30}, 1, 2, {{1, 10}, {1, 10}, {2, 20}, {2, 20}}, "bounds on points"},
        {{1, 1, 1}, {1, 2, 3}, 0, 2, {{1, 1}, {1, 2}, {1, 3}}, "neither rising nor falling: no end points"},
        {{3, 2, 1, 0}, {30, 20, 10, 0}, 0.5, 2.5, {{2.5, 25}, {2, 20}, {1, 10}, {0.5, 5}}, "falling: upper end first"},
        {{1, 2, 3}, {10, 20, 30}, 0, 2.5, {{1, 10}, {1, 10}, {2, 20}, {2.5, 25}},
         "data begin inside: the lower end copies the first point"},
        {{0, 2, 1}, {0, 20, 10}, 0.5, 1.5, {{1, 10}}, "rising and falling: no end points"},
        {{0, 1, 2}, {0, 10, 20}, kNaN, 1, {{0, 0}, {1, 10}, {2, 20}}, "a NaN bound: every point"},
    };
    for (const auto& c : cases)
    {
        Fill(x, Numbers(c.xs));
        Fill(y, Numbers(c.ys));
        GDataWorld::PointVector points = {SRealPoint(-9, -9)};
        world.GetValidPointsInRangeWithEndPoints(&points, x->GetID(), y->GetID(), c.lower, c.upper, 0);
        EXPECT_EQ(Pairs(points), c.expected) << c.why;
    }
    Fill(y, {});
    GDataWorld::PointVector untouched = {SRealPoint(-9, -9)};
    world.GetValidPointsInRangeWithEndPoints(&untouched, x->GetID(), y->GetID(), 0, 1, 0);
    EXPECT_EQ(untouched.size(), 1u) << "an empty column leaves the list";
}

TEST_F(DataWorldPoints, MinMaxCoversTracesErrorsAndStacks)
{
    SRealPoint base;
    SRealPoint trace;
    EXPECT_FALSE(world.GetValidColumnMinMax({}, &base, &trace, false, false, false, 0));
    EXPECT_EQ(base.x, 1e99);
    EXPECT_EQ(base.y, -1e99);
    EXPECT_EQ(trace.x, 1e99);

    // One point on a logarithmic base axis: the maximum starts at ten times the minimum.
    Fill(x, Numbers({5}));
    Fill(y, Numbers({2}));
    FakeGraph graph;
    graph.axes.baseLog = true;
    Graphs()[kGraphID] = graph;
    ASSERT_TRUE(world.GetValidColumnMinMax({{x->GetID(), y->GetID()}}, &base, &trace, false, false, false, kGraphID));
    EXPECT_EQ(base.x, 5);
    EXPECT_EQ(base.y, 50);
    EXPECT_EQ(trace.x, 2);
    EXPECT_EQ(trace.y, 2);

    // Two stacked traces at the same x: the second trace's values are sums.
    Fill(x, Numbers({0, 1, 2}));
    Fill(y, Numbers({1, 2, 3}));
    Fill(z, Numbers({10, 20, 30}));
    const std::vector<SStdIDPair> traces = {{x->GetID(), y->GetID()}, {x->GetID(), z->GetID()}};
    ASSERT_TRUE(world.GetValidColumnMinMax(traces, &base, &trace, false, false, true, 0));
    EXPECT_EQ(base.x, 0);
    EXPECT_EQ(base.y, 2);
    EXPECT_EQ(trace.x, 1);
    EXPECT_EQ(trace.y, 33);
    ASSERT_TRUE(world.GetValidColumnMinMax(traces, &base, &trace, false, false, false, 0));
    EXPECT_EQ(trace.y, 30) << "unstacked";

    // Constant error bars widen the ranges only when asked for.
    y->SetUseErrorCalculations(true);
    y->SetErrorConstant(true);
    y->SetErrorValue(0.5);
    ASSERT_TRUE(world.GetValidColumnMinMax({{x->GetID(), y->GetID()}}, &base, &trace, false, true, false, 0));
    EXPECT_EQ(trace.x, 0.5);
    EXPECT_EQ(trace.y, 3.5);
    ASSERT_TRUE(world.GetValidColumnMinMax({{x->GetID(), y->GetID()}}, &base, &trace, false, false, false, 0));
    EXPECT_EQ(trace.x, 1);
}

TEST_F(DataWorldPoints, ClosestPointTiesAndMissingRows)
{
    Fill(x, Numbers({0, 1, 2}));
    Fill(y, Numbers({10, 11, 12}));
    const SStdIDPair trace(x->GetID(), y->GetID());
    SRealPoint point;
    unsigned long row = 7;
    ASSERT_TRUE(world.GetClosestDataPoint(&trace, 0.5, &point, &row, 0, false));
    EXPECT_EQ(row, 0u) << "row 0 is tested before row 1 at the same distance";
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 10);

    Fill(x, {E(), N(4), E()});
    ASSERT_TRUE(world.GetClosestDataPoint(&trace, 100, &point, &row, 0, false));
    EXPECT_EQ(row, 1u) << "a single meaningful row";

    Fill(x, {E(), E()});
    EXPECT_FALSE(world.GetClosestDataPoint(&trace, 0, &point, &row, 0, false));
    EXPECT_EQ(row, kNoRow);
    EXPECT_EQ(point.x, 0);

    // Texts take part with their row numbers; unsorted columns are walked.
    x->SetDataType(kColumnDataTypeText);
    Fill(x, {T(L"a"), T(L"b"), T(L"c")});
    ASSERT_TRUE(world.GetClosestDataPoint(&trace, 2.2, &point, &row, 0, false));
    EXPECT_EQ(row, 1u);
    EXPECT_EQ(point.x, 2);
    x->SetDataType(kColumnDataTypeNumber);
    Fill(x, Numbers({5, 1, 3}));
    ASSERT_TRUE(world.GetClosestDataPoint(&trace, 2.9, &point, &row, 0, false));
    EXPECT_EQ(row, 2u);

    // Aligned times: the distance uses the aligned x; the point only with shift.
    x->SetDataType(kColumnDataTypeTimeOfDay);
    x->SetStartTime(1000);
    Fill(x, Numbers({0, 10}));
    ASSERT_TRUE(world.GetClosestDataPoint(&trace, 109, &point, &row, 900, false));
    EXPECT_EQ(row, 1u);
    EXPECT_EQ(point.x, 10);
    ASSERT_TRUE(world.GetClosestDataPoint(&trace, 109, &point, &row, 900, true));
    EXPECT_EQ(point.x, 110);

    // Columns outside the data world's tree are not found.
    GDataSet loose(nullptr);
    GColumn looseColumn(&loose);
    looseColumn.AddValueCell(1);
    const SStdIDPair outside(looseColumn.GetID(), looseColumn.GetID());
    EXPECT_FALSE(world.GetClosestDataPoint(&outside, 1, &point, &row, 0, false));
    EXPECT_EQ(world.GetValidPoints(looseColumn.GetID(), looseColumn.GetID(), nullptr, 0).size(), 1u)
        << "the other queries find it through the registry";
}

// Bisection over a sorted column with gaps must find what a full search finds.
TEST_F(DataWorldPoints, BisectionAgreesWithAFullSearch)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> step(0.01, 3.0);
    std::uniform_int_distribution<int> gap(0, 4);
    for (int trial = 0; trial < 40; ++trial)
    {
        std::vector<Cell> xs;
        std::vector<Cell> ys;
        double value = -50;
        const int count = 1 + trial * 7;
        for (int i = 0; i < count; ++i)
        {
            value += step(random);
            const int kind = gap(random);
            xs.push_back(kind == 0 ? E() : N(value));
            ys.push_back(kind == 1 ? S(1) : N(i));
        }
        Fill(x, xs);
        Fill(y, ys);
        ASSERT_TRUE(x->IsSorted());
        const SStdIDPair trace(x->GetID(), y->GetID());
        for (double target : {-100.0, -49.0, 0.0, 3.3, 17.7, 1000.0})
        {
            unsigned long expected = kNoRow;
            double best = std::numeric_limits<double>::infinity();
            for (int r = 0; r < count; ++r)
            {
                if (xs[r].kind != Cell::kNumber || ys[r].kind != Cell::kNumber)
                    continue;
                if (std::fabs(xs[r].value - target) < best)
                {
                    best = std::fabs(xs[r].value - target);
                    expected = static_cast<unsigned long>(r);
                }
            }
            unsigned long row = 0;
            const bool found = world.GetClosestDataPoint(&trace, target, nullptr, &row, 0, false);
            EXPECT_EQ(found, expected != kNoRow) << "trial " << trial;
            EXPECT_EQ(row, expected) << "trial " << trial << " target " << target;
        }
    }
}

TEST_F(DataWorldPoints, MissingRequiredListsFailAnAssertion)
{
    GraphoniTest::AssertionCapture assertions;
    world.GetValidIndexRange(x->GetID(), y->GetID(), 0, 1, nullptr, nullptr, 0);
    world.GetValidIndexRange2Traces(x->GetID(), y->GetID(), z->GetID(), 0, 1, nullptr, nullptr);
    world.GetValidPointsInRange(nullptr, x->GetID(), y->GetID(), 0, 1, 0, nullptr);
    world.GetValidPointsInRangeWithEndPoints(nullptr, x->GetID(), y->GetID(), 0, 1, 0);
    EXPECT_EQ(assertions.Count(), 4u);
    EXPECT_TRUE(assertions.Contains("GetValidIndexRange2Traces"));
    EXPECT_TRUE(assertions.Contains("GetValidPointsInRangeWithEndPoints"));
}
}  // namespace
}  // namespace InDataWorldPointsTest
