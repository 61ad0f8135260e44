// A calculated column filling its output: whole recomputation, range recomputation and what it
// announces, chains updating in order, failures, and loops of columns stored in a document.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "CalcColumnScene.h"
#include "FormulaHooks.h"
#include "data/SChannelReadout.h"
#include "data/SColumnDataChange.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCalcColumnEvaluationTest
{
namespace
{
constexpr std::uint64_t kNotGiven = std::numeric_limits<std::uint64_t>::max();

using CalcColumnEvaluation = CalcColumnTest::Scene;
using CalcColumnTest::Announcements;

SColumnDataChange Change(const GColumn* column, std::uint64_t first, std::uint64_t last)
{
    SColumnDataChange change;
    change.column = column->GetID();
    change.firstRow = first;
    change.lastRow = last;
    change.appended = true;
    return change;
}
}  // namespace

TEST_F(CalcColumnEvaluation, AChainUpdatesInOrderBeforeTheFirstBroadcastReturns)
{
    GColumn* b = nullptr;
    GColumn* c = nullptr;
    GColumn* d = nullptr;
    AddCalculated(L"B", L"\"Time\"*2", &b);
    AddCalculated(L"C", L"\"B\"+1", &c);
    AddCalculated(L"D", L"\"C\"*\"B\"", &d);
    Announcements heard;
    for (GColumn* column : {b, c, d})
        heard.ListenTo(column);
    heard.Watch({b, c, d});

    for (GMsg::EMessage trigger : {GMsg::kDataChanged, GMsg::kColumnDataChanged})
    {
        heard.heard.clear();
        m_time->SetCellValue(1, trigger == GMsg::kDataChanged ? 5.0 : 7.0);
        const double t = m_time->GetCellValue(1);
        SColumnDataChange change = Change(m_time, 1, 1);
        m_time->Broadcast(trigger, trigger == GMsg::kDataChanged ? static_cast<void*>(m_time) : &change);

        const std::vector<std::vector<double>> final = {
            {0, 2 * t, 4, 6}, {1, 2 * t + 1, 5, 7}, {0, (2 * t + 1) * 2 * t, 20, 42}};
        EXPECT_EQ(Values(b), final[0]);
        EXPECT_EQ(Values(c), final[1]);
        EXPECT_EQ(Values(d), final[2]);
        // Each column announces its final values, and by then the columns it reads (those before
        // it in the chain) hold theirs.
        const std::vector<StdIDT> chain = {b->GetID(), c->GetID(), d->GetID()};
        for (std::size_t k = 0; k < chain.size(); ++k)
        {
            bool announcedFinal = false;
            for (const Announcements::SHeard& one : heard.heard)
            {
                if (one.column != chain[k] || one.values != final[k])
                    continue;
                announcedFinal = true;
                for (std::size_t before = 0; before < k; ++before)
                    EXPECT_EQ(one.watched[before], final[before]) << trigger << " column " << k;
            }
            EXPECT_TRUE(announcedFinal) << trigger << " column " << k;
        }
    }
}

TEST_F(CalcColumnEvaluation, WholeRecomputationAnnouncesOnceAndKeepsStruckOutRows)
{
    for (int row = 4; row < 20; ++row)
        m_time->AddValueCell(row);
    GColumn* twice = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Twice", L"\"Time\"*2", &twice);
    ASSERT_EQ(twice->GetNumberOfCells(), 20u);
    twice->StrikeThroughOrRestoreCells(3, 3, true, false);
    twice->StrikeThroughOrRestoreCells(17, 17, true, false);

    Announcements heard;
    heard.ListenTo(twice);
    m_time->DeleteCells(15, GColumn::kNoCellRow);  // the run's message reaches the source
    ASSERT_EQ(twice->GetNumberOfCells(), 15u);
    ASSERT_EQ(heard.heard.size(), 1u) << "rewriting while held announces nothing";
    EXPECT_EQ(heard.heard[0].message, GMsg::kDataChanged);
    EXPECT_EQ(twice->GetCellState(3), kCellStruckOut) << "a rewritten row keeps its mark";
    EXPECT_TRUE(twice->IsBroadcastingEnabled());

    // The range recomputation makes every cell anew.
    heard.heard.clear();
    SColumnDataChange change = Change(m_time, 14, 14);
    source->Message(GMsg::kColumnDataChanged, &change);
    EXPECT_NE(twice->GetCellState(3), kCellStruckOut);
    ASSERT_EQ(heard.heard.size(), 2u);
    EXPECT_EQ(heard.heard[0].message, GMsg::kDataChanged) << "as the cells go";
    EXPECT_TRUE(heard.heard[0].values.empty());
    EXPECT_EQ(heard.heard[1].message, GMsg::kColumnDataChanged);
    EXPECT_EQ(heard.heard[1].values.size(), 15u);
}

TEST_F(CalcColumnEvaluation, RangeAnnouncementsWidenByTheRowsOneValueReads)
{
    for (int row = 4; row < 200; ++row)
        m_time->AddValueCell(row);
    m_document.SetNumSmoothingPoints(5);
    struct SCase
    {
        const wchar_t* equation;  // g: 1, 5 (smoothing over 5 points), 0 (a whole-column function)
        std::uint64_t first, last;
        std::uint64_t announcedFirst, announcedLast;
        bool appended;
    };
    const SCase cases[] = {
        {L"\"Time\"*2", 100, 104, 100, 104, true},
        {L"smoothAve(\"Time\")", 100, 104, 97, 107, false},
        {L"smoothAve(\"Time\")", 2, 4, kNotGiven, kNotGiven, false},
        {L"smoothAve(\"Time\")", 197, 199, 194, 199, false},  // not past the last row
        {L"smoothAve(\"Time\")", kNotGiven, kNotGiven, kNotGiven, kNotGiven, false},
        {L"\"Time\"-mean(\"Time\")", 100, 104, kNotGiven, kNotGiven, false},
        {L"\"Time\"*2", 250, 260, 0, 199, true},  // past the output: all of it
        {L"\"Time\"*2", 150, 300, 150, 300, true},  // the last row is taken as it came
        {L"7", 5, 6, 0, 0, true},                    // one value: row 0
    };
    for (const SCase& c : cases)
    {
        GColumn* output = nullptr;
        GCalcColumnSource* source = AddCalculated(L"Out", c.equation, &output);
        Announcements heard;
        heard.ListenTo(output);
        SColumnDataChange change = Change(m_time, c.first, c.last);
        source->Message(GMsg::kColumnDataChanged, &change);
        ASSERT_FALSE(heard.heard.empty()) << c.equation;
        const Announcements::SHeard& last = heard.heard.back();
        ASSERT_EQ(last.message, GMsg::kColumnDataChanged) << c.equation;
        EXPECT_EQ(last.change.column, output->GetID());
        EXPECT_EQ(last.change.firstRow, c.announcedFirst) << c.equation << " " << c.first;
        EXPECT_EQ(last.change.lastRow, c.announcedLast) << c.equation << " " << c.first;
        EXPECT_EQ(last.change.appended, c.appended) << c.equation << " " << c.first;
        GStdObject::DeleteObject(m_run, output->GetID());
        GetSourceServer()->DeleteAllSources();
        GMessenger::DeleteAllPendingMessages();
    }
}

TEST_F(CalcColumnEvaluation, NoResultRowsLeaveTheOutputEmptyAndAnnounceRowZero)
{
    GColumn* output = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Out", L"\"Time\"*2", &output);
    m_time->DeleteAllCells(false);
    Announcements heard;
    heard.ListenTo(output);
    SColumnDataChange change = Change(m_time, 3, 3);
    source->Message(GMsg::kColumnDataChanged, &change);
    EXPECT_EQ(output->GetNumberOfCells(), 0u);
    ASSERT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.back().change.firstRow, 0u);
    EXPECT_EQ(heard.heard.back().change.lastRow, 0u);
    EXPECT_TRUE(heard.heard.back().change.appended);
}

TEST_F(CalcColumnEvaluation, AGoneInputLeavesTheOutputAndItsAnnouncementsAlone)
{
    GColumn* output = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Out", L"\"Speed\"+\"Time\"", &output);
    const std::vector<double> before = Values(output);
    // The input goes without the source hearing of it (as when a document lost it).
    m_speed->RemoveListener(source->GetID());
    m_run->RemoveListener(source->GetID());
    const StdIDT speedID = m_speed->GetID();
    m_run->GetChildPtrList().remove(m_speed);
    delete m_speed;
    ASSERT_EQ(GStdObject::GetStdObjectPtr(speedID), nullptr);

    Announcements heard;
    heard.ListenTo(output);
    source->FilterData(nullptr);
    SColumnDataChange change = Change(m_time, 0, 0);
    source->FilterRangeOfData(&change);
    EXPECT_EQ(Values(output), before);
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_TRUE(output->IsBroadcastingEnabled());
    output->Broadcast(GMsg::kDataChanged, output);
    EXPECT_EQ(heard.heard.size(), 1u) << "later changes are still announced";
}

TEST_F(CalcColumnEvaluation, InvalidInputCellsReachTheEquationByTheWantNaNsChoice)
{
    for (int row = 4; row < 10; ++row)
        m_time->AddValueCell(row);
    m_time->StrikeThroughOrRestoreCells(4, 4, true, false);
    GColumn* output = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Out", L"\"Time\"+0", &output);
    std::vector<double> values = Values(output);
    ASSERT_EQ(values.size(), 10u);
    EXPECT_TRUE(std::isnan(values[4]));
    EXPECT_EQ(values[5], 5.0);

    source->SetWantNANs(false);
    source->FilterData(nullptr);
    values = Values(output);
    EXPECT_EQ(values, (std::vector<double>{0, 1, 2, 3, 5, 6, 7, 8, 9})) << "later rows move up";
}

TEST_F(CalcColumnEvaluation, AStoredLoopOfColumnsEndsEveryWalkAndRecomputation)
{
    // As a document may hold them: A reads B and B reads A, never checked.
    m_document.SetNumSmoothingPoints(5);
    GColumn* a = nullptr;
    GColumn* b = nullptr;
    GCalcColumnSource* sourceA = AddCalculated(L"A", L"\"B\"+1", &a, nullptr, false);
    GCalcColumnSource* sourceB = AddCalculated(L"B", L"\"A\"+\"Time\"", &b, nullptr, false);
    GColumn* c = nullptr;
    GCalcColumnSource* sourceC = AddCalculated(L"C", L"smoothAve(\"A\")", &c, nullptr, false);
    for (GCalcColumnSource* source : {sourceA, sourceB, sourceC})
        source->InitSource();

    EXPECT_EQ(sourceA->GetNumDependentPoints(), 1u);
    EXPECT_EQ(sourceC->GetNumDependentPoints(), 5u);
    EXPECT_EQ(GCalcColumnSource::IsCircular(c->GetID(), {a->GetID()}), a->GetID()) << "A lies on a loop";
    EXPECT_EQ(GCalcColumnSource::IsCircular(c->GetID(), {m_time->GetID()}), 0u);
    StdIDVector relative;
    sourceA->GetRelativeDependentIDs(&relative);
    EXPECT_EQ(relative, (StdIDVector{b->GetID(), m_time->GetID(), a->GetID()}));
    EXPECT_TRUE(a->IsDependentOn(m_time->GetID()));
    EXPECT_FALSE(a->IsDependentOn(m_speed->GetID()));

    // Opening the document posts 507 to each source; recomputing ends.
    for (GCalcColumnSource* source : {sourceA, sourceB, sourceC})
        GMessenger::PostAsyncMessage(source->GetID(), GMsg::kGenerateData, __FILE__, __func__, __LINE__);
    GMessenger::DeliverAllPendingMessages();
    SColumnDataChange change = Change(m_time, 1, 1);
    m_time->Broadcast(GMsg::kColumnDataChanged, &change);
    m_time->Broadcast(GMsg::kDataChanged, m_time);
    SChannelReadout reading;
    reading.columnID = m_time->GetID();
    reading.value = 3.0;
    m_time->Broadcast(GMsg::kLiveReadoutChanged, &reading);

    // The loop broken by editing A: every source computes again.
    sourceA->SetEquation(L"\"Time\"*2");
    sourceA->FilterData(nullptr);
    EXPECT_EQ(Values(a), (std::vector<double>{0, 2, 4, 6}));
    EXPECT_EQ(Values(b), (std::vector<double>{0, 3, 6, 9}));
    EXPECT_EQ(c->GetNumberOfCells(), 4u);
}

TEST_F(CalcColumnEvaluation, AnEvaluationThatThrowsGivesOneNaN)
{
    // The graphs' curve fits are read during evaluation; one that fails with an exception
    // stands for every way the engine can throw.
    const GraphoniTest::StandardCurveQueryScope throwing(
        [](std::uint64_t, std::uint64_t, const std::vector<double>&, std::vector<double>*) -> bool {
            throw std::runtime_error("curve fit failed");
        });
    GColumn* output = nullptr;
    GCalcColumnSource* source = AddCalculated(L"Out", L"\"Time\"*2", &output);
    ASSERT_EQ(output->GetNumberOfCells(), 4u);
    source->SetEquation(L"ElectrophoresisInterpolate(\"Time\", \"Speed\", \"Time\")");
    Announcements heard;
    heard.ListenTo(output);
    source->FilterData(nullptr);
    const std::vector<double> values = Values(output);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_TRUE(std::isnan(values[0]));
    EXPECT_EQ(output->GetCellState(0), kCellValid);
    EXPECT_EQ(heard.heard.size(), 1u) << "announced as usual";
}

// Rows come in over several ticks, as collection brings them (invalid ones too), with an edit, a
// deletion and a changed equation between: every calculated column holds what a new one of its
// equation computes, and those that read only their own row take just the new rows on an append.
TEST_F(CalcColumnEvaluation, AppendedRowsGiveWhatAWholeEvaluationGives)
{
    struct SCase
    {
        const wchar_t* name;
        const wchar_t* equation;
        bool rowByRow;
    };
    SCase cases[] = {
        {L"Twice", L"\"Time\"*2+1", true},
        {L"Root", L"sqrt(\"Speed\"-25)", true},         // no number below 25
        {L"Ratio", L"\"Time\"/(\"Speed\"-40)", true},   // none where divided by zero
        {L"Both", L"\"Time\"*\"Speed\"", true},          // as long as the shorter column
        {L"Chained", L"\"Twice\"+\"Root\"", true},
        {L"Smooth", L"smoothAve(\"Time\")", false},
        {L"Centred", L"\"Time\"-mean(\"Time\")", false},
    };
    std::vector<GColumn*> outputs;
    std::vector<GCalcColumnSource*> sources;
    for (const SCase& c : cases)
    {
        GColumn* output = nullptr;
        sources.push_back(AddCalculated(c.name, c.equation, &output));
        outputs.push_back(output);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Appends to the column and announces the new rows as collection does.
    auto append = [](GColumn* column, const std::vector<double>& values, bool blankAndText = false) {
        const std::uint64_t first = column->GetNumberOfCells();
        for (double value : values)
            column->AddValueCell(value);
        if (blankAndText)
        {
            column->AddEmptyCell();
            column->AddTextCell(L"x");
        }
        SColumnDataChange change = Change(column, first, column->GetNumberOfCells() - 1);
        column->Broadcast(GMsg::kColumnDataChanged, &change);
    };
    auto expectAsNew = [&](const char* step) {
        for (std::size_t k = 0; k < std::size(cases); ++k)
        {
            GColumn* fresh = nullptr;
            AddCalculated(L"Fresh", cases[k].equation, &fresh);
            const std::vector<double> got = Values(outputs[k]);
            const std::vector<double> want = Values(fresh);
            ASSERT_EQ(got.size(), want.size()) << step << " " << cases[k].name;
            for (std::size_t row = 0; row < want.size(); ++row)
            {
                EXPECT_EQ(std::isnan(got[row]), std::isnan(want[row])) << step << " " << cases[k].name << " " << row;
                if (!std::isnan(want[row]))
                {
                    EXPECT_EQ(got[row], want[row]) << step << " " << cases[k].name << " " << row;
                }
                EXPECT_EQ(outputs[k]->GetCellState(row), fresh->GetCellState(row)) << step << " " << row;
            }
            GStdObject::DeleteObject(m_run, fresh->GetID());
        }
    };

    Announcements heard;
    for (GColumn* output : outputs)
        heard.ListenTo(output);
    auto remade = [&](std::size_t k) {
        bool any = false;
        for (const Announcements::SHeard& h : heard.heard)
            any = any || (h.message == GMsg::kDataChanged && h.column == outputs[k]->GetID());
        return any;
    };
    const std::vector<std::vector<double>> times = {{4, 5}, {6, nan}, {8, 9, 10}, {}};
    const std::vector<std::vector<double>> speeds = {{40, 50}, {nan, 60}, {70}, {80, 90, 100}};
    for (std::size_t tick = 0; tick < times.size(); ++tick)
    {
        heard.heard.clear();
        if (!times[tick].empty())
            append(m_time, times[tick], tick == 1);
        append(m_speed, speeds[tick]);
        for (std::size_t k = 0; k < std::size(cases); ++k)
            EXPECT_EQ(remade(k), !cases[k].rowByRow && !times[tick].empty()) << "tick " << tick << " " << cases[k].name;
        expectAsNew("append");
    }

    // An edit, a deletion and a new equation are followed by whole evaluations.
    m_time->SetCellValue(1, 7.5);
    SColumnDataChange edit = Change(m_time, 1, 1);
    edit.appended = false;
    m_time->Broadcast(GMsg::kColumnDataChanged, &edit);
    append(m_speed, {110});
    expectAsNew("edit");
    m_speed->DeleteCells(2, 2);
    append(m_time, {11});
    expectAsNew("deletion");
    cases[0].equation = L"\"Time\"*3";
    sources[0]->SetEquation(cases[0].equation);
    append(m_time, {12});
    expectAsNew("equation");
}
}  // namespace InCalcColumnEvaluationTest
