// How columns link to their error, marker and input columns and pass on what those tell them.
#include <gtest/gtest.h>

#include <vector>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/SColumnDataChange.h"
#include "data/SNonPageRefs.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnLinksTest
{
using ObjectTest::Recorder;
using ObjectTest::SReceived;

namespace
{
class ColumnLinksTest : public ::testing::Test
{
protected:
    ColumnLinksTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    GColumn* AddColumn(const cppstring& matchTag = cppstring())
    {
        GColumn* column = GraphoniTest::AppendBareColumn(m_dataSet);
        column->SetMatchTag(matchTag);
        return column;
    }

    void Delete(GColumn* column)
    {
        m_dataSet->GetChildPtrList().remove(column);
        delete column;
    }

    // A graph that listens to the column and records what it hears.
    Recorder* Listen(GColumn* column)
    {
        auto* graph = ObjectTest::AddChild(m_brain.World(), &m_heard, kPageGraphCartesianType);
        column->RegisterListener(graph->GetID());
        return graph;
    }

    std::vector<SReceived> m_heard;
    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

TEST_F(ColumnLinksTest, LinkingListensToTheLinkedColumn)
{
    GColumn* column = AddColumn();
    GColumn* errors = AddColumn();
    GColumn* markers = AddColumn();
    EXPECT_TRUE(column->SetErrorColumnID(errors->GetID()));
    EXPECT_TRUE(errors->IsBroadcastingTo(column->GetID()));
    EXPECT_FALSE(column->SetErrorColumnID(errors->GetID()));
    EXPECT_EQ(errors->GetBroadcastingToVector().size(), 1u) << "one registration only";
    EXPECT_TRUE(column->SetDisplayPPColumnID(markers->GetID()));
    EXPECT_TRUE(markers->IsBroadcastingTo(column->GetID()));

    // An ID that names no column is only stored.
    EXPECT_TRUE(column->SetErrorColumnID(m_dataSet->GetID()));
    EXPECT_FALSE(m_dataSet->IsBroadcastingTo(column->GetID()));
}

TEST_F(ColumnLinksTest, ChangesOfALinkedColumnAreRelayedAsChangesOfTheColumn)
{
    GColumn* column = AddColumn();
    GColumn* errors = AddColumn();
    column->SetErrorColumnID(errors->GetID());
    Listen(column);

    for (GMsg::EMessage message : {GMsg::kDependentObjectChanged, GMsg::kRecalculate, GMsg::kRunStored,
                                   GMsg::kDataChanged, GMsg::kObjectChanged})
    {
        m_heard.clear();
        errors->Broadcast(message, errors);
        ASSERT_EQ(m_heard.size(), 1u) << message;
        EXPECT_EQ(m_heard[0].message, message);
        EXPECT_EQ(m_heard[0].data, column);
    }

    // A column's own notice is not sent back around.
    m_heard.clear();
    column->Message(GMsg::kDataChanged, column);
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(ColumnLinksTest, FilledRowsAreRelayedAsARecordNamingTheRelayingColumn)
{
    GColumn* column = AddColumn();
    GColumn* markers = AddColumn();
    column->SetDisplayPPColumnID(markers->GetID());
    Recorder* graph = Listen(column);
    // Receivers read the data as a change record while the message is delivered.
    std::vector<SColumnDataChange> records;
    graph->m_reaction = [&records](GMsg::EMessage message, void* data) {
        if (message == GMsg::kColumnDataChanged)
            records.push_back(*static_cast<const SColumnDataChange*>(data));
    };

    const struct
    {
        std::uint64_t first, last;
        bool appended;
    } cases[] = {{3, 7, true}, {0, 0, false}, {10, 2, false}};
    for (const auto& c : cases)
    {
        records.clear();
        SColumnDataChange change{markers->GetID(), c.first, c.last, c.appended};
        markers->Broadcast(GMsg::kColumnDataChanged, &change);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].column, column->GetID());
        EXPECT_EQ(records[0].firstRow, c.first);
        EXPECT_EQ(records[0].lastRow, c.last);
        EXPECT_EQ(records[0].appended, c.appended);
        EXPECT_EQ(change.column, markers->GetID()) << "the sender's record is left alone";
    }

    // The column's own rows, and a message without a record, go nowhere.
    records.clear();
    SColumnDataChange own{column->GetID(), 0, 4, true};
    column->Message(GMsg::kColumnDataChanged, &own);
    EXPECT_EQ(column->Message(GMsg::kColumnDataChanged, nullptr), 0);
    EXPECT_TRUE(records.empty());
}

TEST_F(ColumnLinksTest, ColumnsThatNameEachOtherRelayOnce)
{
    GColumn* a = AddColumn();
    GColumn* b = AddColumn();
    a->SetErrorColumnID(b->GetID());
    b->SetDisplayPPColumnID(a->GetID());
    Recorder* graph = Listen(a);
    std::vector<StdIDT> rowsOf;
    graph->m_reaction = [&rowsOf](GMsg::EMessage message, void* data) {
        if (message == GMsg::kColumnDataChanged)
            rowsOf.push_back(static_cast<const SColumnDataChange*>(data)->column);
    };

    SColumnDataChange change{b->GetID(), 0, 9, true};
    b->Broadcast(GMsg::kColumnDataChanged, &change);
    EXPECT_EQ(rowsOf, (std::vector<StdIDT>{a->GetID()}));

    m_heard.clear();
    b->Broadcast(GMsg::kDataChanged, b);
    EXPECT_EQ(m_heard.size(), 1u);
}

TEST_F(ColumnLinksTest, DeletingALinkedColumnClearsEveryLinkToIt)
{
    const struct
    {
        bool errorLink, markerLink;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases)
    {
        GColumn* column = AddColumn();
        GColumn* linked = AddColumn();
        GColumn* other = AddColumn();
        column->SetErrorColumnID(c.errorLink ? linked->GetID() : other->GetID());
        column->SetDisplayPPColumnID(c.markerLink ? linked->GetID() : other->GetID());
        Delete(linked);
        EXPECT_EQ(column->GetErrorColumnID(), c.errorLink ? 0u : other->GetID());
        EXPECT_EQ(column->GetDisplayPPColumnID(), c.markerLink ? 0u : other->GetID());
        Delete(column);
        Delete(other);
    }
}

TEST_F(ColumnLinksTest, DependenciesFollowTheCalculationInputs)
{
    GColumn* x = AddColumn();
    GColumn* time = AddColumn(L"Time");
    GColumn* y = AddColumn();
    GColumn* time2 = AddColumn(L"Time");
    GColumn* calculated = AddColumn();
    GColumn* manual = AddColumn();

    calculated->SetCalculationInputs({x->GetID(), time->GetID(), y->GetID(), x->GetID()}, 1);
    EXPECT_EQ(calculated->GetDependentColumnIDs(false), (StdIDVector{x->GetID(), time->GetID(), y->GetID()}));
    EXPECT_EQ(calculated->GetDependentColumnIDs(true), (StdIDVector{time->GetID(), x->GetID(), y->GetID()}));

    calculated->SetCalculationInputs({x->GetID(), y->GetID()}, 1);
    EXPECT_EQ(calculated->GetDependentColumnIDs(true), (StdIDVector{x->GetID(), y->GetID()}));

    calculated->SetCalculationInputs({x->GetID(), time2->GetID(), time->GetID()}, 1);
    EXPECT_EQ(calculated->GetDependentColumnIDs(true), (StdIDVector{time2->GetID(), x->GetID(), time->GetID()}));

    EXPECT_TRUE(manual->IsDependentOn(manual->GetID()));
    EXPECT_FALSE(manual->IsDependentOn(x->GetID()));
    EXPECT_TRUE(manual->GetDependentColumnIDs(true).empty());
}

TEST_F(ColumnLinksTest, TheSensorBehindACalculation)
{
    GColumn* input = AddColumn();
    GColumn* sensor = AddColumn();
    GColumn* calculated = AddColumn();
    input->SetSensorInputColumn(true);
    sensor->SetSensorColumn(true);
    calculated->SetCalculationInputs({input->GetID(), sensor->GetID()}, 1);
    EXPECT_EQ(calculated->GetDependentSensorColumn(false), sensor);
    EXPECT_EQ(calculated->GetDependentSensorColumn(true), input);
    calculated->SetCalculationInputs({input->GetID()}, 1);
    EXPECT_EQ(calculated->GetDependentSensorColumn(false), nullptr);
}

TEST_F(ColumnLinksTest, ACalculatedColumnCarriesItsSourceAlongWhenPagesAreCopied)
{
    GColumn* manual = AddColumn();
    SNonPageRefs refs;
    EXPECT_EQ(manual->GetNonPageRefIDs(&refs), 0);
    EXPECT_TRUE(refs.ids.empty());

    auto* source = ObjectTest::AddChild(m_brain.World(), nullptr, kSourceCalcColumnType);
    GColumn* calculated = AddColumn();
    calculated->SetDataSourceID(source->GetID());
    calculated->GetNonPageRefIDs(&refs);
    calculated->GetNonPageRefIDs(&refs);
    EXPECT_EQ(refs.ids, (StdIDVector{source->GetID(), source->GetID()}));
    EXPECT_EQ(calculated->GetNonPageRefIDs(nullptr), 0);
}
}  // namespace
}  // namespace InColumnLinksTest
