#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/GFileIO.h"
#include "objects/GStdObject.h"
#include "IDRemapTestSupport.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InIDRemapTest
{
using namespace IDRemapTest;

namespace
{
StdIDVector Listeners(const GStdObject* object)
{
    const StdIDList list = object->GetBroadcastingToList();
    return StdIDVector(list.begin(), list.end());
}
}  // namespace

// The paste of a graph and of a column that broadcasts to it, while the originals still exist:
// the copies get fresh IDs, the copied column's references follow the copied graph, and the
// original column serves the copy of its listener only when its class asks for that.
TEST(IDRemapTest, APastedSubtreeWhoseIDsClashGetsFreshIDsAndEveryStoredReferenceFollows)
{
    for (const bool servesCopies : {true, false})
    {
        ApplicationStandIn brain;
        GStdObject* world = brain.World();
        auto* page = AddChild<Container>(world, kPageType);
        auto* graph = AddChild<GStdObject>(page, kPageGraphCartesianType);
        auto* dataSet = AddChild<Container>(world, kDataSetType);
        auto* column = AddChild<RefColumn>(dataSet);
        auto* bystander = AddChild<RefColumn>(dataSet);
        column->m_servesCopies = servesCopies;
        column->RegisterListener(graph->GetID());
        column->m_graphID = graph->GetID();
        bystander->RegisterListener(page->GetID());
        bystander->m_graphID = page->GetID();
        const StdIDT graphID = graph->GetID();
        const StdIDT columnID = column->GetID();

        GStdObject::StartDuplicateIDTracking();
        EXPECT_TRUE(column->IsTagged() && graph->IsTagged() && world->IsTagged());

        // What a paste reads: a graph and a data set with a column, all carrying their stored IDs.
        auto* pastedGraph = AddChild<GStdObject>(page, kPageGraphCartesianType);
        pastedGraph->SetID(graphID);
        auto* pastedSet = AddChild<Container>(world, kDataSetType);
        auto* pastedColumn = AddChild<RefColumn>(pastedSet);
        pastedColumn->SetID(columnID);
        pastedColumn->RegisterListener(graphID);
        pastedColumn->m_graphID = graphID;

        const StdIDT g = pastedGraph->GetID();
        const StdIDT c = pastedColumn->GetID();
        EXPECT_NE(g, graphID);
        EXPECT_NE(c, columnID);
        EXPECT_EQ(GStdObject::GetDuplicateIDPairs(), (std::vector<SStdIDPair>{{graphID, g}, {columnID, c}}));
        EXPECT_EQ(GStdObject::ChangeOldIDToNew(graphID), g);
        EXPECT_EQ(GStdObject::ChangeOldIDToNew(5), 5u);

        // The new objects are the untagged ones.
        StdObjectPtrVector untagged;
        brain.Message(GMsg::kCollectUntaggedObjects, &untagged);
        EXPECT_EQ(untagged, (StdObjectPtrVector{pastedGraph, pastedSet, pastedColumn}));

        GStdObject::EndDuplicateIDTracking();

        EXPECT_EQ(Listeners(pastedColumn), (StdIDVector{g}));
        EXPECT_EQ(pastedColumn->m_graphID, g);
        EXPECT_EQ(Listeners(column), servesCopies ? (StdIDVector{graphID, g}) : (StdIDVector{graphID}));
        EXPECT_EQ(column->m_graphID, graphID);  // GMsg::kObjectIDChanged goes to the new objects only
        EXPECT_EQ(Listeners(bystander), (StdIDVector{page->GetID()}));
        EXPECT_EQ(bystander->m_graphID, page->GetID());

        for (const RefColumn* each : {column, bystander, pastedColumn})
        {
            EXPECT_FALSE(each->IsTagged());
            EXPECT_EQ(each->m_remapNotices, 1);
        }
        EXPECT_FALSE(graph->IsTagged() || pastedGraph->IsTagged() || world->IsTagged());
        EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
        EXPECT_EQ(GStdObject::ChangeOldIDToNew(graphID), graphID);
    }
}

TEST(IDRemapTest, TheLastPairForAnOldIDWinsAndZeroNeverMaps)
{
    ApplicationStandIn brain;
    GStdObject::StartDuplicateIDTracking();
    GStdObject::PushDuplicateIDPair({300, 400});
    GStdObject::PushDuplicateIDPair({300, 500});
    GStdObject::PushDuplicateIDPair({0, 600});
    EXPECT_EQ(GStdObject::ChangeOldIDToNew(300), 500u);
    EXPECT_EQ(GStdObject::ChangeOldIDToNew(0), 0u);
    EXPECT_EQ(GStdObject::ChangeOldIDToNew(400), 400u);
    GStdObject::EndDuplicateIDTracking();
}

// A column that refers to "no object" by 0 must not end up referring to an object that a damaged
// document stored with the ID 0.
TEST(IDRemapTest, AnObjectStoredWithIDZeroDoesNotCaptureEmptyReferences)
{
    ApplicationStandIn brain;
    auto* dataSet = AddChild<Container>(brain.World(), kDataSetType);
    GStdObject::StartDuplicateIDTracking();
    auto* column = AddChild<RefColumn>(dataSet);
    column->m_graphID = 0;
    auto* damaged = AddChild<GStdObject>(dataSet, kPageGraphCartesianType);
    damaged->SetID(0);
    ASSERT_NE(damaged->GetID(), 0u);
    EXPECT_EQ(GStdObject::GetDuplicateIDPairs(), (std::vector<SStdIDPair>{{0, damaged->GetID()}}));
    GStdObject::EndDuplicateIDTracking();
    EXPECT_EQ(column->m_graphID, 0u);
}

TEST(IDRemapTest, WithoutTheApplicationBrainTrackingOnlyEmptiesTheTable)
{
    ASSERT_EQ(GStdObject::GetStdObjectPtr(2), nullptr);
    Container dataSet(kDataSetType, nullptr);
    auto* column = AddChild<RefColumn>(&dataSet);
    column->RegisterListener(777);

    GStdObject::PushDuplicateIDPair({777, 778});
    GStdObject::StartDuplicateIDTracking();
    EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
    EXPECT_FALSE(column->IsTagged());

    GStdObject::PushDuplicateIDPair({777, 778});
    GStdObject::EndDuplicateIDTracking();
    EXPECT_TRUE(GStdObject::GetDuplicateIDPairs().empty());
    EXPECT_EQ(Listeners(column), (StdIDVector{777}));
    EXPECT_EQ(column->m_remapNotices, 0);
}

// The same paste end to end through the stored text: the originals are written with their common
// tags, the copies read from that text while the originals still hold the IDs.
TEST(IDRemapTest, PastingStoredTextRemapsClashingIDsAndTheListenersThatNameThem)
{
    ApplicationStandIn brain;
    GStdObject* world = brain.World();
    auto* page = AddChild<Container>(world, kPageType);
    auto* graph = AddChild<GStdObject>(page, kPageGraphCartesianType);
    auto* dataSet = AddChild<Container>(world, kDataSetType);
    auto* column = AddChild<RefColumn>(dataSet);
    column->m_servesCopies = true;
    column->RegisterListener(graph->GetID());
    column->RegisterListener(page->GetID());

    auto written = [](GStdObject* object) {
        GFileIO::nTab = 0;
        std::wostringstream stream;
        object->WriteToXMBLStream(&stream);
        return stream.str() + L"</Object>\n";
    };
    const std::wstring graphText = written(graph);
    const std::wstring columnText = written(column);
    auto read = [](GStdObject* object, const std::wstring& text) {
        std::wistringstream stream(text);
        GFileIO reader(&stream, text.size(), L"clipboard");
        object->ReadFromFile(&reader);
    };

    GStdObject::StartDuplicateIDTracking();
    auto* pastedGraph = AddChild<GStdObject>(page, kPageGraphCartesianType);
    read(pastedGraph, graphText);
    auto* pastedSet = AddChild<Container>(world, kDataSetType);
    auto* pastedColumn = AddChild<RefColumn>(pastedSet);
    read(pastedColumn, columnText);
    GStdObject::EndDuplicateIDTracking();

    const StdIDT g = pastedGraph->GetID();
    const StdIDT c = pastedColumn->GetID();
    EXPECT_NE(g, graph->GetID());
    EXPECT_NE(c, column->GetID());
    EXPECT_EQ(GStdObject::GetStdObjectPtr(graph->GetID()), graph);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(column->GetID()), column);
    // The copy broadcasts to the copied graph and still to the page, which was not pasted.
    EXPECT_EQ(Listeners(pastedColumn), (StdIDVector{std::min(g, page->GetID()), std::max(g, page->GetID())}));
    EXPECT_EQ(Listeners(column), (StdIDVector{graph->GetID(), page->GetID(), g}));
}
}  // namespace InIDRemapTest
