// What the brain answers the data objects: the motion detectors' shared readout preference and
// the client identifiers of the data-sharing interface.
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataSharingNotices.h"
#include "data/GDataWorld.h"
#include "data/GExpressionEvaluation.h"
#include "data/SColumnChangeUnits.h"
#include "formula/GTreeNode.h"
#include "prefs/GPreferences.h"
#include "sensors/GMBLCommon.h"
#include "sensors/GMBLSensor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBrainDataHooksTest
{
namespace
{
using GraphoniTest::BrainScope;

// A data set of the brain's world with one column, taken out again at the end.
struct SDataSetScene
{
    explicit SDataSetScene(GDataWorld* world) : dataSet(new GDataSet(world))
    {
        world->GetChildPtrList().push_back(dataSet);
        column = new GColumn(dataSet);
        dataSet->GetChildPtrList().push_back(column);
    }
    ~SDataSetScene()
    {
        dataSet->GetParent()->RemoveChild(dataSet->GetID());
        delete dataSet;
    }
    GDataSet* dataSet;
    GColumn* column;
};

TEST(BrainDataHooks, AMotionDetectorColumnChangesTheStoredPreference)
{
    BrainScope brain;
    SDataSetScene scene(brain.World());
    auto controller = std::make_unique<GMBLBrain>(nullptr);
    auto* detector = new GMBLSensor(controller.get(), GMBLCommon::k_sMotionDetectorIDName);
    controller->GetChildPtrList().push_back(detector);
    detector->SetSensorColumnID(scene.column->GetID());

    GPreferences* prefs = brain->GetPreferences();
    const bool before = prefs->IsEnableMDLiveReadouts();
    scene.column->SetShowLiveReadout(!before);
    EXPECT_EQ(prefs->IsEnableMDLiveReadouts(), !before);
    GPreferences reread;
    reread.ReadApplicationPrefs();
    EXPECT_EQ(reread.IsEnableMDLiveReadouts(), !before) << "written at once";

    // The preference changed elsewhere: the column follows it when asked.
    prefs->SetEnableMDLiveReadouts(before);
    EXPECT_EQ(scene.column->IsShowLiveReadout(), before);
    prefs->WriteApplicationPrefs();
}

TEST(BrainDataHooks, PublishedObjectsKeepTheirClientIdentifiers)
{
    BrainScope brain;
    SDataSetScene scene(brain.World());
    std::unique_ptr<QLBDictionary> brief(scene.column->BriefDescription());
    const cppstring id = brief->GetPropForKey(L"id")->GetString();
    const cppstring setID = brief->GetPropForKey(L"setID")->GetString();
    EXPECT_NE(id, std::to_wstring(scene.column->GetID())) << "the interface's own identifiers";
    EXPECT_NE(id, setID);
    std::unique_ptr<QLBDictionary> again(scene.column->BriefDescription());
    EXPECT_EQ(again->GetPropForKey(L"id")->GetString(), id);
    EXPECT_EQ(again->GetPropForKey(L"setID")->GetString(), setID);

    // Renumbered, an object keeps its identifier; a deleted one's goes with it.
    const StdIDT oldID = scene.column->GetID();
    const StdIDT newID = oldID + 100000;
    GDataSharingNotices::ObjectWillChangeID(oldID, newID);
    EXPECT_EQ(GDataSharingNotices::ObjectIDToClientID(newID), id);
    EXPECT_NE(GDataSharingNotices::ObjectIDToClientID(oldID), id);
    GDataSharingNotices::ObjectWasDeleted(newID);
    EXPECT_NE(GDataSharingNotices::ObjectIDToClientID(newID), id);
}

TEST(BrainDataHooks, ASensorColumnSwitchesUnitsThroughTheConversionsEquation)
{
    const SExpressionEvaluation* before = &GHook<SExpressionEvaluation>::Get();
    {
        BrainScope brain;
        SDataSetScene scene(brain.World());
        scene.column->AddValueCell(100.0);
        scene.column->AddValueCell(-40.0);

        SColumnChangeUnits change;
        change.column = scene.column->GetID();
        change.precision = 1;
        change.conversion.fromUnits = L"\u00b0C";
        change.conversion.toUnits = L"\u00b0F";
        change.conversion.equation = L"x*1.8+32";
        change.conversion.tree = GTreeNode::MakeSharedTree(GTreeNode::AddNodes(
            GTreeNode::MultiplyNodes(new GTreeNode(kNodeVariable, 0.0, "x"), GTreeNode::Constant(1.8, std::string())),
            GTreeNode::Constant(32.0, std::string())));
        scene.column->SwitchUnits(change);
        EXPECT_DOUBLE_EQ(scene.column->GetCellValue(0), 212.0);
        EXPECT_DOUBLE_EQ(scene.column->GetCellValue(1), -40.0);

        // An equation without a value at a reading leaves NaN there.
        SColumnChangeUnits inverse = change;
        inverse.conversion.tree = GTreeNode::MakeSharedTree(
            GTreeNode::DivideNodes(GTreeNode::Constant(1.0, std::string()), new GTreeNode(kNodeVariable, 0.0, "x")));
        EXPECT_DOUBLE_EQ(inverse.Change(4.0), 0.25);
        EXPECT_TRUE(std::isnan(inverse.Change(0.0)));
        if (!brain.OwnsBrain())
            return;
    }
    EXPECT_EQ(&GHook<SExpressionEvaluation>::Get(), before)
        << "the brain puts back what it replaced";
}
}  // namespace
}  // namespace InBrainDataHooksTest
