// A data set's columns and how calculated columns depend on others.
#include <gtest/gtest.h>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "core/SRealPoint.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SStdIDName.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGDataSetTest
{
namespace
{
using GraphoniTest::AppendBareColumn;

TEST(GDataSet, ListsColumnsInChildOrderAndCalculatedOnesOnlyWhenAsked)
{
    GDataSet dataSet(nullptr);
    GColumn* time = AppendBareColumn(&dataSet);
    auto* model = new GStdObject(kFunctionModelType, &dataSet);
    dataSet.GetChildPtrList().push_back(model);
    GColumn* speed = AppendBareColumn(&dataSet);
    speed->SetCalculationInputs({time->GetID()}, 1);
    GColumn* position = AppendBareColumn(&dataSet);

    EXPECT_EQ(dataSet.GetColumnIDs(true), (StdIDVector{time->GetID(), speed->GetID(), position->GetID()}));
    EXPECT_EQ(dataSet.GetColumnIDs(false), (StdIDVector{time->GetID(), position->GetID()}));
    EXPECT_EQ(dataSet.GetColumn(speed->GetID()), speed);
    EXPECT_EQ(dataSet.GetColumn(model->GetID()), nullptr) << "a function model is no column";
    EXPECT_EQ(dataSet.GetColumn(0), nullptr);
}

TEST(GColumn, DependsOnItselfAndOnWhatItsCalculationReads)
{
    GDataSet dataSet(nullptr);
    GColumn* a = AppendBareColumn(&dataSet);
    GColumn* b = AppendBareColumn(&dataSet);
    GColumn* c = AppendBareColumn(&dataSet);
    GColumn* other = AppendBareColumn(&dataSet);
    b->SetCalculationInputs({a->GetID()}, 1);
    c->SetCalculationInputs({b->GetID(), 999999}, 3);  // an input that is gone is passed over

    EXPECT_TRUE(a->IsDependentOn(a->GetID()));
    EXPECT_TRUE(c->IsDependentOn(a->GetID())) << "through b";
    EXPECT_FALSE(a->IsDependentOn(c->GetID()));
    EXPECT_FALSE(c->IsDependentOn(other->GetID()));
    EXPECT_EQ(a->GetNumDependentPoints(), 1);
    EXPECT_EQ(c->GetNumDependentPoints(), 3);

    // Formulas that read each other in a circle still give an answer.
    a->SetCalculationInputs({c->GetID()}, 1);
    EXPECT_FALSE(a->IsDependentOn(other->GetID()));
    EXPECT_TRUE(a->IsDependentOn(b->GetID()));
}
}  // namespace

// ---- Naming, finding, adding and deleting data objects ----

namespace
{
using GResourceText::Text;

// The messenger's application while it lives, so broadcasts go out.
class Application : public GStdObject
{
public:
    Application() : GStdObject(kApplicationBrainType, nullptr) { m_application = GHook<GMessenger::SApplicationObject>::Install({this}); }
    ~Application() override { m_application = {}; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    GHook<GMessenger::SApplicationObject>::Token m_application;
};

std::vector<cppstring> g_undoLabels;
void RecordUndo(const cppstring& label, bool, bool) { g_undoLabels.push_back(label); }

class DataSetObjects : public ::testing::Test
{
protected:
    DataSetObjects() : m_dataSet(Add()), m_other(Add())
    {
        g_undoLabels.clear();
        SDataApplicationServices services = m_services.Previous();
        services.recordComboUndo = &RecordUndo;
        m_services.Install(services);
    }

    GDataSet* Add()
    {
        auto* dataSet = new GDataSet(&m_world);
        m_world.GetChildPtrList().push_back(dataSet);
        return dataSet;
    }

    // A listener that records what it hears; the application object owns it.
    GStdObject* Listener() { return ObjectTest::AddChild(&m_application, &m_heard, kPageGraphCartesianType); }

    std::vector<ObjectTest::SReceived> m_heard;
    Application m_application;
    GDataWorld m_world{&m_application};
    GraphoniTest::DataApplicationServicesScope m_services;
    GDataSet* m_dataSet;
    GDataSet* m_other;
};

TEST_F(DataSetObjects, ANewDataSetIsBlankShownAndNumberedAfterThePreviousOne)
{
    GDataSet* next = Add();
    EXPECT_EQ(next->GetName(), Text(L"IDSX_BLANK"));
    EXPECT_EQ(next->GetComments(), Text(L"IDSX_BLANK"));
    EXPECT_EQ(next->GetSourceName(), Text(L"IDSX_BLANK"));
    EXPECT_TRUE(next->IsShowInDataBrowser());
    EXPECT_FALSE(next->IsLatest() || next->IsFFT() || next->IsHistogram() || next->IsAutoCreated() ||
                 next->IsStoredRun() || next->IsPrediction() || next->IsVideoAnalysis() || next->IsGraphMatch());
    EXPECT_EQ(next->GetPosition(), m_other->GetPosition() + 1);
    EXPECT_TRUE(next->IsBroadcastingEnabled());
}

TEST_F(DataSetObjects, NewColumnsOfOneNameAreNumberedWithTheirShortNames)
{
    const cppstring space = Text(L"IDSX_SPACE");
    m_other->AddNewColumn(L"X");
    GColumn* x1 = m_dataSet->AddNewColumn(L"X");
    GColumn* x2 = m_dataSet->AddNewColumn(L"X");
    GColumn* x3 = m_dataSet->AddNewColumn(L"X");
    EXPECT_EQ(x1->GetName(), L"X") << "a column of another data set does not count";
    EXPECT_EQ(x2->GetName(), L"X" + space + L"2");
    EXPECT_EQ(x3->GetName(), L"X" + space + L"3");
    EXPECT_EQ(x1->GetShortName(), L"X");
    EXPECT_EQ(x3->GetShortName(), L"X" + space + L"3");
    EXPECT_EQ(m_dataSet->AddNewColumn()->GetName(), Text(L"IDSX_COLUMN"));

    // An existing column keeps its short name and takes the suffix; thick lines follow the latest run.
    m_dataSet->SetLatest(true);
    auto* temperature = new GColumn(m_dataSet);
    temperature->SetName(L"X", false);
    temperature->SetShortName(L"T");
    m_dataSet->AddNewColumn(temperature, false);
    EXPECT_EQ(temperature->GetName(), L"X" + space + L"4");
    EXPECT_EQ(temperature->GetShortName(), L"T" + space + L"4");
    EXPECT_TRUE(temperature->IsThickLines());
    EXPECT_EQ(m_dataSet->GetChildPtrList().back(), temperature);

    GColumn* full = m_dataSet->AddNewColumn(L"Force", L"F", L"N", true, false);
    EXPECT_EQ(full->GetShortName(), L"F");
    EXPECT_EQ(full->GetUnits(), L"N");
    EXPECT_TRUE(full->IsProtected());
    EXPECT_FALSE(full->IsUserEditable());
}

TEST_F(DataSetObjects, UniqueNamesLoseTheSeparatorAndMayKeepTheAllowedName)
{
    m_dataSet->AddNewColumn(L"Time");
    const struct
    {
        cppstring name, allowed, expected;
    } cases[] = {
        {L"", L"", Text(L"IDSX_DATA_OBJECT")},
        {L"A" + Text(L"IDSX_SEPARATOR") + L"B", L"", L"A" + Text(L"IDSX_BLANK") + L"B"},
        {L"Time", L"Time", L"Time"},
        {L"Time", L"", L"Time" + Text(L"IDSX_SPACE") + L"2"},
        {L"time", L"", L"time"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_dataSet->GetUniqueDataObjectName(c.name, c.allowed), c.expected);
}

TEST_F(DataSetObjects, NameMessagesAndRenaming)
{
    m_dataSet->RegisterListener(Listener()->GetID());
    cppstring name = L"Run 1";
    EXPECT_EQ(m_dataSet->Message(GMsg::kSetDataSetName, &name), 0);
    EXPECT_EQ(m_dataSet->Message(GMsg::kSetDataSetName, &name), 0);
    std::size_t renames = 0;
    for (const auto& received : m_heard)
        renames += received.message == GMsg::kNameChanged ? 1 : 0;
    EXPECT_EQ(renames, 2u) << "announced even when the name stays";
    EXPECT_EQ(m_dataSet->Message(GMsg::kSetDataSetName, nullptr), -1);

    m_dataSet->SetComments(L"windy day");
    for (GMsg::EMessage message : {GMsg::kGetName, GMsg::kGetDataSetName, GMsg::kGetInfo})
    {
        cppstring text;
        EXPECT_EQ(m_dataSet->Message(message, &text), 0);
        EXPECT_EQ(text, message == GMsg::kGetInfo ? L"windy day" : L"Run 1");
    }

    GColumn* time = m_dataSet->AddNewColumn(L"Time");
    const struct
    {
        cppstring name;
        StdIDT expected;
    } cases[] = {{L"Run 1", m_dataSet->GetID()}, {L"Time", time->GetID()}, {L"Nothing", 4242}};
    for (const auto& c : cases)
    {
        SStdIDName request{4242, c.name};
        EXPECT_EQ(m_dataSet->Message(GMsg::kGetIDByName, &request), 0);
        EXPECT_EQ(request.id, c.expected);
    }
}

TEST_F(DataSetObjects, FindingColumnsByNameUnitsAndID)
{
    GColumn* time = m_dataSet->AddNewColumn(L"Time");
    time->SetUnits(L"s");
    EXPECT_EQ(m_dataSet->GetColumn(L"Time"), time);
    EXPECT_EQ(m_dataSet->GetColumn(L"TIME"), nullptr);
    EXPECT_EQ(m_dataSet->GetColumnWithUnits(time->GetNameWithUnits()), time);
    EXPECT_EQ(m_dataSet->GetDataObject(time->GetID()), time);
    EXPECT_EQ(m_other->GetDataObject(time->GetID()), nullptr);
    EXPECT_EQ(m_dataSet->GetDataObject(m_dataSet->GetID()), nullptr);
}

TEST_F(DataSetObjects, SimilarObjectsAreEmptyCopiesOfOtherDataSetsPlainColumns)
{
    GColumn* position = m_other->AddNewColumn(L"Position");
    position->SetUnits(L"m");
    position->SetColor(SColor(10, 20, 30));
    position->AddValueCell(1.5);
    GColumn* speed = m_other->AddNewColumn(L"Speed");
    speed->SetCalculationInputs({position->GetID()}, 1);
    GColumn* own = m_dataSet->AddNewColumn(L"Position");

    // Own objects and calculated columns only: nothing happens.
    StdIDVector ids{own->GetID(), speed->GetID()};
    EXPECT_EQ(m_dataSet->Message(GMsg::kAddSimilarDataObjects, &ids), 0);
    EXPECT_EQ(ids, (StdIDVector{own->GetID(), speed->GetID()}));
    EXPECT_TRUE(g_undoLabels.empty());
    EXPECT_EQ(m_dataSet->GetNumChildren(), 1u);

    ids = {speed->GetID(), position->GetID()};
    EXPECT_EQ(m_dataSet->AddNewSimilarDataObjects(&ids, true), 0);
    ASSERT_EQ(ids.size(), 1u);
    const GColumn* added = m_dataSet->GetColumn(ids[0]);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetName(), L"Position" + Text(L"IDSX_SPACE") + L"2") << "its own unique name";
    EXPECT_EQ(added->GetUnits(), L"m");
    EXPECT_EQ(added->GetColor(), SColor(10, 20, 30));
    EXPECT_EQ(added->GetNumberOfCells(), 0u);
    EXPECT_EQ(g_undoLabels, (std::vector<cppstring>{Text(L"IDSX_DRAGANDDROP")}));
    EXPECT_EQ(m_dataSet->AddNewSimilarDataObjects(nullptr, true), -1);
}

TEST_F(DataSetObjects, CopyingAnotherDataSetsColumnsWithTheirCells)
{
    GColumn* time = m_other->AddNewColumn(L"Time");
    time->AddValueCell(0.5);
    time->AddValueCell(1.0);
    EXPECT_TRUE(m_dataSet->CopyColumnsFromDataSet(m_other, true));
    ASSERT_EQ(m_dataSet->GetColumnIDs(true).size(), 1u);
    EXPECT_EQ(m_dataSet->GetColumn(L"Time")->GetNumberOfCells(), 2u);
    EXPECT_TRUE(g_undoLabels.empty()) << "no undo step of its own";
}

TEST_F(DataSetObjects, DeletingByNameSparesColumnsTheUserMayNotDelete)
{
    GColumn* sensor = m_dataSet->AddNewColumn(L"Sensor");
    sensor->SetAllowUserDelete(false);
    GColumn* manual = m_dataSet->AddNewColumn(L"Manual");
    const StdIDT manualID = manual->GetID();
    m_dataSet->DeleteDataObject(L"Sensor");
    m_dataSet->DeleteDataObject(L"Nothing");
    EXPECT_EQ(m_dataSet->GetColumn(L"Sensor"), sensor);
    m_dataSet->DeleteDataObject(L"Manual");
    EXPECT_EQ(GStdObject::GetStdObjectPtr(manualID), nullptr);
    EXPECT_EQ(m_dataSet->GetNumChildren(), 1u);
}

TEST_F(DataSetObjects, OnlyDraggedDataObjectsMayBeDropped)
{
    const SRealPoint anywhere{};
    EXPECT_FALSE(m_dataSet->CanAcceptDataType(static_cast<EDataType>(0), anywhere));
    EXPECT_TRUE(m_dataSet->CanAcceptDataType(static_cast<EDataType>(2), anywhere));
    EXPECT_FALSE(m_dataSet->CanAcceptDataType(static_cast<EDataType>(1), anywhere));
}

}  // namespace
}  // namespace InGDataSetTest
