// The column names the calculated-column dialog offers: full or shared short names, without
// names that resolve to nothing, to the column itself or to a column computed from it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataWorldScene.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GDataFilterSource.h"
#include "formula/GMathEngine.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnNamesTest
{
namespace
{
// Fills its outputs from its inputs; what it computes does not matter here.
class FillingSource : public GDataFilterSource
{
public:
    FillingSource(StdIDVector in, StdIDVector out)
        : GDataFilterSource(kSourceCalcColumnType, nullptr), m_inputs(std::move(in)), m_outputs(std::move(out))
    {
    }
    StdIDVector GetInputIDs() const override { return m_inputs; }
    StdIDVector GetOutputIDs() const override { return m_outputs; }
    void FilterData(GColumn*) override {}
    void DependentObjectDeleted(StdIDT) override {}

private:
    StdIDVector m_inputs;
    StdIDVector m_outputs;
};

using Names = std::vector<cppstring>;

// Run 1 holds Calc, the column being defined, and Velocity, which is computed from Calc.
class ColumnNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_run1 = GraphoniTest::AddDataSet(&m_world, L"Run 1", {L"Time", L"Position", L"Velocity", L"Calc"});
        m_run2 = GraphoniTest::AddDataSet(&m_world, L"Run 2", {L"Time", L"Position"});
        m_run3 = GraphoniTest::AddDataSet(&m_world, L"Run 3", {L"Time", L"Angle"});
        GColumn* velocity = m_run1->GetColumn(L"Velocity");
        m_source = std::make_unique<FillingSource>(StdIDVector{Calc()}, StdIDVector{velocity->GetID()});
        velocity->SetDataSourceID(m_source->GetID());
    }

    StdIDT Calc() const { return m_run1->GetColumn(L"Calc")->GetID(); }
    static cppstring Full(const wchar_t* dataSet, const wchar_t* column) { return GraphoniTest::FullName(dataSet, column); }

    GDataWorld m_world{nullptr};
    GDataSet* m_run1 = nullptr;
    GDataSet* m_run2 = nullptr;
    GDataSet* m_run3 = nullptr;
    std::unique_ptr<FillingSource> m_source;
};

TEST_F(ColumnNames, TheCandidatesOfShortAndFullNames)
{
    EXPECT_EQ(GMathEngine::GetColumnNames({}, {}, true), Names{});
    EXPECT_EQ(GMathEngine::GetColumnNames({}, {}, false), Names{});
    // Without columns the candidates come unfiltered: names both data sets have ...
    EXPECT_EQ(GMathEngine::GetColumnNames({}, {m_run1->GetID(), m_run2->GetID()}, false),
              (Names{L"Time", L"Position"}));
    // ... or every column of every data set.
    EXPECT_EQ(GMathEngine::GetColumnNames({}, {m_run2->GetID()}, true),
              (Names{Full(L"Run 1", L"Time"), Full(L"Run 1", L"Position"), Full(L"Run 1", L"Velocity"),
                     Full(L"Run 1", L"Calc"), Full(L"Run 2", L"Time"), Full(L"Run 2", L"Position"),
                     Full(L"Run 3", L"Time"), Full(L"Run 3", L"Angle")}));
}

TEST_F(ColumnNames, NeverTheColumnItselfNorOneComputedFromIt)
{
    EXPECT_EQ(GMathEngine::GetColumnNames({Calc()}, {}, false), (Names{L"Time", L"Position"}));
    EXPECT_EQ(GMathEngine::GetColumnNames({Calc()}, {m_run3->GetID()}, true),
              (Names{Full(L"Run 1", L"Time"), Full(L"Run 1", L"Position"), Full(L"Run 2", L"Time"),
                     Full(L"Run 2", L"Position"), Full(L"Run 3", L"Time"), Full(L"Run 3", L"Angle")}));
    // Two columns of two data sets: short names both have.
    const StdIDT time2 = m_run2->GetColumn(L"Time")->GetID();
    EXPECT_EQ(GMathEngine::GetColumnNames({Calc(), time2}, {}, false), (Names{L"Time", L"Position"}));
    EXPECT_EQ(GCalcColumnSource::IsCircular(Calc(), {time2, m_run1->GetColumn(L"Velocity")->GetID(), Calc()}),
              m_run1->GetColumn(L"Velocity")->GetID());
    EXPECT_EQ(GCalcColumnSource::IsCircular(Calc(), {time2}), 0U);
}

TEST_F(ColumnNames, FilteringResolvesShortNamesInTheColumnsOwnDataSet)
{
    const struct
    {
        StdIDVector columns;
        Names names;
        Names expected;
    } cases[] = {
        {{}, {L"b", L"a", L"b", L"nothing"}, {L"b", L"a", L"b", L"nothing"}},
        {{Calc()}, {L"Angle", L"Time", L"Velocity", L"Calc", L"Position", L"Time"}, {L"Time", L"Position"}},
        // Names new for the second column follow those of the first; each comes once.
        {{Calc(), m_run3->GetColumn(L"Time")->GetID()}, {L"Angle", L"Time", L"Position"},
         {L"Time", L"Position", L"Angle"}},
        // A full name resolves anywhere.
        {{Calc()}, {Full(L"Run 3", L"Angle"), Full(L"Run 1", L"Calc"), Full(L"Run 1", L"Angle")},
         {Full(L"Run 3", L"Angle")}},
        // IDs of nothing, or of a data set, are passed over.
        {{987654321, m_run2->GetID(), Calc()}, {L"Time"}, {L"Time"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GMathEngine::FilterColumnNames(c.columns, c.names), c.expected) << c.names.size();
}
}  // namespace
}  // namespace InColumnNamesTest
