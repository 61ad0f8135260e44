// A calculated column's source lives in the source server's block: it must come back when the
// document is opened again and when an undo step rebuilds the document.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileRef.h"
#include "formula/GCalcColumnSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCalcColumnDocumentTest
{
namespace
{
std::vector<GCalcColumnSource*> CalcSources()
{
    std::vector<GCalcColumnSource*> sources;
    for (GStdObject* child : GetSourceServer()->GetChildPtrList())
        if (auto* source = dynamic_cast<GCalcColumnSource*>(child))
            sources.push_back(source);
    return sources;
}

bool GenerateDataPosted(StdIDT id)
{
    for (const SMessage& record : GMessenger::GetPendingMessages())
        if (record.targetID == id && record.message == GMsg::kGenerateData)
            return true;
    return false;
}

struct SRoundTrip
{
    const char* name;
    // Takes the document away and brings it back.
    std::function<void(GApplicationBrain*, GDataWorld*)> trip;
};

void SaveAndOpen(GApplicationBrain* brain, GDataWorld* /*world*/)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/calc-column.gmbl";
    const cppstring wide = GTextUtils::ConvertUTF8StringToUTF16WideString(path);
    GDocument* document = brain->GetDocument();
    GFileRef target(wide.c_str());
    ASSERT_TRUE(document->DoSaveCurrentFile(kFileSaveUser, false, &target, cppstring(), true, false));
    document->SetDirty(false);
    GFileRef file(wide.c_str());
    ASSERT_TRUE(document->OpenFile(&file, false, cppstring(), false));
    std::remove(path.c_str());
}

void RecordDeleteAndUndo(GApplicationBrain* brain, GDataWorld* world)
{
    brain->RecordComboUndo(L"Delete", true, false);
    GetSourceServer()->DeleteAllSources();
    world->DestroyDataWorld();
    ASSERT_TRUE(CalcSources().empty());
    brain->DoAppUndo();
}

// An empty scene (no undo steps, data, sources or pending messages) with run "Run 1" holding a
// Time column of the given values.
GDataSet* NewRunWithTime(const GraphoniTest::BrainScope& brain, std::initializer_list<double> times)
{
    brain->ClearUndoAndRedo();
    brain.World()->DestroyDataWorld();
    GetSourceServer()->DeleteAllSources();
    GMessenger::DeleteAllPendingMessages();
    GDataSet* dataSet = brain.World()->AddNewDataSet(L"Run 1");
    GColumn* time = dataSet->AddNewColumn(L"Time");
    for (const double value : times)
        time->AddValueCell(value);
    return dataSet;
}

// Leaves nothing of the scene behind for the next test.
void ClearScene(const GraphoniTest::BrainScope& brain)
{
    GMessenger::DeleteAllPendingMessages();
    brain.World()->DestroyDataWorld();
    GetSourceServer()->DeleteAllSources();
    brain->ClearUndoAndRedo();
    brain->GetDocument()->SetDirty(false);
}
}  // namespace

TEST(CalcColumnDocument, TheSourceComesBackWithItsEquationAndOutputAndIsAskedToCompute)
{
    const SRoundTrip trips[] = {{"save and open", &SaveAndOpen}, {"undo", &RecordDeleteAndUndo}};
    for (const SRoundTrip& c : trips)
    {
        SCOPED_TRACE(c.name);
        GraphoniTest::BrainScope brain;
        GraphoniTest::AlertCapture alerts;
        GDataSet* dataSet = NewRunWithTime(brain, {0.0, 0.5, 1.0});
        GColumn* twice = dataSet->AddNewColumn(L"Twice");
        const StdIDT outputID = twice->GetID();
        auto made = std::make_unique<GCalcColumnSource>(GetSourceServer());
        made->SetEquation(L"\"Time\"*2");
        made->SetOutputColumnID(outputID);
        made->SetWantNANs(true);
        made->SetIsEquationUserEditable(false);
        const StdIDT sourceID = made->GetID();
        ASSERT_NE(GetSourceServer()->AddNewSource(std::move(made)), nullptr);

        c.trip(brain.get(), brain.World());
        if (HasFatalFailure())
            return;

        const std::vector<GCalcColumnSource*> sources = CalcSources();
        ASSERT_EQ(sources.size(), 1u);
        const GCalcColumnSource* source = sources[0];
        EXPECT_EQ(source->GetID(), sourceID);
        EXPECT_EQ(source->GetEquation(), L"\"Time\"*2");
        EXPECT_EQ(source->GetOutputColumnID(), outputID);
        EXPECT_TRUE(source->IsWantNANs());
        EXPECT_FALSE(source->IsEquationUserEditable());
        ASSERT_NE(brain.World()->GetColumn(outputID), nullptr);
        EXPECT_EQ(brain.World()->GetColumn(outputID)->GetName(), L"Twice");
        EXPECT_TRUE(GenerateDataPosted(source->GetID()));
        EXPECT_TRUE(alerts.Alerts().empty());

        ClearScene(brain);
    }
}

// Two columns that read each other, as an older document may hold them: the document opens,
// every source computes once its posted message comes, and every walk along the loop ends.
TEST(CalcColumnDocument, AStoredLoopOfColumnsOpensAndEveryWalkEnds)
{
    const SRoundTrip trips[] = {{"save and open", &SaveAndOpen}, {"undo", &RecordDeleteAndUndo}};
    for (const SRoundTrip& c : trips)
    {
        SCOPED_TRACE(c.name);
        GraphoniTest::BrainScope brain;
        GraphoniTest::AlertCapture alerts;
        GDataSet* dataSet = NewRunWithTime(brain, {0.0, 1.0, 2.0});
        const StdIDT timeID = dataSet->GetColumn(L"Time")->GetID();
        const StdIDT aID = dataSet->AddNewColumn(L"A")->GetID();
        const StdIDT bID = dataSet->AddNewColumn(L"B")->GetID();
        for (const auto& [output, equation] : {std::pair{aID, L"\"B\"+1"}, std::pair{bID, L"\"A\"+\"Time\""}})
        {
            auto made = std::make_unique<GCalcColumnSource>(GetSourceServer());
            made->SetEquation(equation);
            made->SetOutputColumnID(output);
            brain.World()->GetColumn(output)->SetDataSourceID(made->GetID());
            ASSERT_NE(GetSourceServer()->AddNewSource(std::move(made)), nullptr);
        }

        c.trip(brain.get(), brain.World());
        if (HasFatalFailure())
            return;

        ASSERT_EQ(CalcSources().size(), 2u);
        EXPECT_TRUE(GenerateDataPosted(CalcSources()[0]->GetID()));
        GMessenger::DeliverAllPendingMessages();
        GColumn* a = brain.World()->GetColumn(aID);
        GColumn* b = brain.World()->GetColumn(bID);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(GCalcColumnSource::IsCircular(aID, {bID}), bID);
        EXPECT_EQ(GCalcColumnSource::IsCircular(timeID, {aID}), aID) << "A lies on a loop";
        for (const GCalcColumnSource* source : CalcSources())
            EXPECT_EQ(source->GetNumDependentPoints(), 1u);
        EXPECT_TRUE(a->IsDependentOn(timeID));
        // A change of the loop's input goes round and ends.
        brain.World()->GetColumn(timeID)->AddValueCell(3.0);
        brain.World()->GetColumn(timeID)->Broadcast(GMsg::kDataChanged, brain.World()->GetColumn(timeID));
        GMessenger::DeliverAllPendingMessages();
        EXPECT_TRUE(alerts.Alerts().empty());

        ClearScene(brain);
    }
}
}  // namespace InCalcColumnDocumentTest
