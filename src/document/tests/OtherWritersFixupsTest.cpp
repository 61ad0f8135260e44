// Documents of the handheld and of version 4 of the other analysis application are adapted after
// reading: their layout, column names, data sets and interfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "DocumentTestKit.h"
#include "Hooks.h"
#include "collection/GMBLBrain.h"
#include "collection/GMBLSource.h"
#include "collection/GSourceServer.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "formula/GCalcColumnSource.h"
#include "fileio/GFileIO.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIStoredPageObject.h"
#include "sensors/GMBLSensor.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InOtherWritersFixupsTest
{
namespace
{
using GResourceText::Text;

// An ID that names no object of the tests.
constexpr StdIDT kMissingSourceID = 0x7fff0001;

// A page object that keeps the messages it is sent.
class RecordingPageObject : public GStdObject
{
public:
    explicit RecordingPageObject(GStdObject* parent) : GStdObject(kPageTextType, parent) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        received.push_back(message);
        return GStdObject::Message(message, data);
    }
    std::vector<GMsg::EMessage> received;
};

class OtherWritersFixups : public ::testing::Test
{
protected:
    OtherWritersFixups()
    {
        GXColor::InitializeColors();
        GStdObject* application = &m_scope.Application();
        m_world = std::make_unique<GDataWorld>(application);
        m_server = std::make_unique<GSourceServer>(application);
        m_controller = std::make_unique<GMBLBrain>(application);
        GMessenger::DeleteAllPendingMessages();
    }
    ~OtherWritersFixups() override
    {
        GMessenger::DeleteAllPendingMessages();
        m_controller.reset();
        m_server.reset();
        m_world.reset();
    }

    GDocument* Document() const { return m_scope.Document(); }
    DocumentTest::ApplicationRecorder& Application() { return m_scope.Application(); }

    GDataSet* AddDataSet(const cppstring& name) { return GraphoniTest::AppendDataSet(m_world.get(), name); }

    GMBLSource* AddSource(EStdObjectType type, std::int32_t portType)
    {
        auto* source = new GMBLSource(type, m_server.get(), portType);
        m_server->AddNewSource(source);
        return source;
    }
    // A sensor as a document names it: below the controller when its source is missing.
    GMBLSensor* AddSensor(GStdObject* holder, StdIDT sourceID, std::uint64_t channel)
    {
        auto* sensor = new GMBLSensor(holder, L"Temperature");
        holder->GetChildPtrList().push_back(sensor);
        sensor->SetSourceID(sourceID);
        sensor->SetChannelIndex(channel);
        return sensor;
    }

    GStdObject* AddPageObject(EStdObjectType type, bool visible)
    {
        GPage* page = Document()->GetCurrentPage();
        std::unique_ptr<GStdObject> made = GDocument::FactoryCreate(type, page);
        GStdObject* object = made.get();
        page->GetChildPtrList().push_back(made.release());
        object->SetVisible(visible);
        return object;
    }

    static long CountPosted(StdIDT target, GMsg::EMessage message)
    {
        const auto pending = GMessenger::GetPendingMessages();
        return static_cast<long>(std::count_if(pending.begin(), pending.end(), [&](const SMessage& record) {
            return record.targetID == target && record.message == message;
        }));
    }

    DocumentTest::DocumentScope m_scope;
    std::unique_ptr<GDataWorld> m_world;
    std::unique_ptr<GSourceServer> m_server;
    std::unique_ptr<GMBLBrain> m_controller;
};

// ---- Column names ----

TEST_F(OtherWritersFixups, OnlyExactXAndYWithoutShortNamesGetTheShortNames)
{
    struct SCase
    {
        const wchar_t* name;
        const wchar_t* shortName;
        const wchar_t* expected;
    };
    const SCase cases[] = {
        {L"X", L"", L"x"},   {L"Y", L"", L"y"},       {L"X", L"t", L"t"},
        {L"x", L"", L""},    {L"Y ", L"", L""},       {L"XY", L"", L""},
    };
    GDataSet* dataSet = AddDataSet(L"Run 1");
    std::vector<GColumn*> columns;
    for (const SCase& c : cases)
        columns.push_back(GraphoniTest::AppendColumn(dataSet, c.name, L"", {}, c.shortName));

    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupColumnNames(dataSet);
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(columns[i]->GetShortName(), cppstring(cases[i].expected)) << "column " << i;
}

TEST_F(OtherWritersFixups, ColumnNamesOfOtherWritersStayAsTheyAre)
{
    GDataSet* dataSet = AddDataSet(L"Run 1");
    GColumn* x = GraphoniTest::AppendColumn(dataSet, L"X");
    for (const EAppType type : {kAppTypeNone, kAppTypePro, kAppTypeThisEdition, kAppTypeNexbench})
    {
        Document()->SetFileAppType(type);
        Document()->FixupColumnNames(dataSet);
        EXPECT_TRUE(x->GetShortName().empty()) << "writer " << type;
    }
    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupColumnNames(nullptr);
}

// ---- Layout ----

TEST_F(OtherWritersFixups, HiddenGraphsTablesAndMetersLeaveTheCurrentPage)
{
    GStdObject* hiddenGraph = AddPageObject(kPageGraphCartesianType, false);
    GStdObject* shownGraph = AddPageObject(kPageGraphCartesianType, true);
    GStdObject* hiddenFFT = AddPageObject(kPageGraphFFTType, false);
    GStdObject* hiddenTable = AddPageObject(kPageTableType, false);
    GStdObject* shownTable = AddPageObject(kPageTableType, true);
    GStdObject* hiddenGauge = AddPageObject(kPageGaugeType, false);
    GStdObject* hiddenMeter = AddPageObject(kPageDigitalMeterType, false);
    GStdObject* hiddenText = AddPageObject(kPageTextType, false);
    const StdIDT gone[] = {hiddenGraph->GetID(), hiddenFFT->GetID(), hiddenTable->GetID(), hiddenGauge->GetID(),
                           hiddenMeter->GetID()};
    const StdIDT kept[] = {shownGraph->GetID(), shownTable->GetID(), hiddenText->GetID()};
    GPage* page = Document()->GetCurrentPage();

    Document()->SetFileAppType(kAppTypeNexbench);
    Document()->FixupGraphLayoutIssues();
    EXPECT_EQ(page->GetNumChildren(), 8u) << "a handheld's page keeps its hidden objects";

    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupGraphLayoutIssues();
    for (const StdIDT id : gone)
        EXPECT_EQ(page->GetChildPtrByID(id), nullptr) << id;
    for (const StdIDT id : kept)
        EXPECT_NE(page->GetChildPtrByID(id), nullptr) << id;
    EXPECT_EQ(page->GetAllGraphs(), StdIDVector{shownGraph->GetID()});
    EXPECT_EQ(page->GetAllTables(), StdIDVector{shownTable->GetID()});
    EXPECT_TRUE(page->GetAllMeters().empty());
}

TEST_F(OtherWritersFixups, AStoredPageObjectIsShownAsItsBlockSays)
{
    const auto block = [](const cppstring& visible, const cppstring& rest) {
        std::wostringstream text;
        text << L"<" << GFileIO::GetTagString(kTagPageGraphCartesian) << L">";
        text << L"<ID>7 </ID><BroadcastTo></BroadcastTo>";
        if (!visible.empty())
            text << L"<Visible>" << visible << L"</Visible>";
        text << rest << L"</" << GFileIO::GetTagString(kTagPageGraphCartesian) << L">";
        return text.str();
    };
    struct SCase
    {
        cppstring text;
        bool visible;
    };
    // Only the object's own flag counts, not one of an object inside it.
    const SCase cases[] = {
        {block(L"0", L"<Title>a</Title>"), false},
        {block(L"1", L""), true},
        {block(L"", L"<Legend><Visible>0</Visible></Legend>"), true},
    };
    for (const SCase& c : cases)
    {
        std::wistringstream stream(c.text);
        GFileIO reader(&stream, 0, L"test");
        const ETagType tag = reader.GetNextTag();
        ASSERT_EQ(tag, kTagPageGraphCartesian);
        GUIStoredPageObject object(kPageGraphCartesianType, nullptr);
        object.ReadStoredBlock(&reader, tag);
        EXPECT_EQ(object.IsVisible(), c.visible);

        std::wostringstream written;
        object.WriteToXMBLStream(&written);
        EXPECT_EQ(written.str().substr(0, c.text.size()), c.text) << "the block goes back as it came";
    }
}

// ---- The other application's data sets ----

TEST_F(OtherWritersFixups, DocumentsOfOtherWritersKeepTheirDataSetsAndPostNothing)
{
    GDataSet* run = AddDataSet(L"Run 1");
    run->SetLatest(true);
    GColumn* column = GraphoniTest::AppendColumn(run, L"Time");
    column->SetUserEditable(false);
    Document()->SetFileAppType(kAppTypeNexbench);
    Document()->FixupLatestDataSettingsVM4();
    Document()->FixupVMMBLIssues();
    Document()->PlaceVM4Objects();
    EXPECT_TRUE(run->IsLatest());
    EXPECT_FALSE(run->IsStoredRun());
    EXPECT_FALSE(column->IsUserEditable());
    EXPECT_TRUE(m_controller->IsOKToAutoSetupOnConnect());
    EXPECT_TRUE(m_controller->IsOKToConnectOnFileOpen());
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
}

TEST_F(OtherWritersFixups, PlainDataSetsBecomeStoredRunsWithColumnsTheUserMayChange)
{
    std::vector<GDataSet*> runs;
    std::vector<GColumn*> columns;
    for (const wchar_t* name : {L"Run 1", L"Run 2", L"Run 3"})
    {
        GDataSet* run = AddDataSet(name);
        run->SetLatest(true);
        GColumn* column = GraphoniTest::AppendColumn(run, L"Position");
        column->SetUserEditable(false);
        column->SetAllowUserDelete(false);
        runs.push_back(run);
        columns.push_back(column);
    }
    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupLatestDataSettingsVM4();
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        EXPECT_TRUE(runs[i]->IsStoredRun()) << i;
        EXPECT_FALSE(runs[i]->IsLatest()) << i;
        EXPECT_TRUE(columns[i]->IsUserEditable()) << i;
        EXPECT_TRUE(columns[i]->IsAllowUserDelete()) << i;
    }
    EXPECT_EQ(CountPosted(kApplicationBrainType, GMsg::kRefresh), 1);
}

TEST_F(OtherWritersFixups, APredictionAloneKeepsTheNamesOfThisProgram)
{
    GDataSet* prediction = AddDataSet(L"Prediction");
    prediction->SetPrediction(true);
    prediction->SetShowInDataBrowser(false);
    GColumn* time = GraphoniTest::AppendColumn(prediction, L"X", L"", {}, L"X");
    GColumn* values = GraphoniTest::AppendColumn(prediction, L"Y", L"", {}, L"Y");
    time->SetUnits(L"min");
    values->SetUnits(L"m");

    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupLatestDataSettingsVM4();
    EXPECT_TRUE(prediction->IsShowInDataBrowser());
    EXPECT_TRUE(prediction->IsStoredRun());
    EXPECT_EQ(time->GetName(), Text(L"IDSX_TIME"));
    EXPECT_TRUE(time->GetShortName().empty());
    EXPECT_EQ(time->GetUnits(), Text(L"IDSX_SECONDS_ABBREVIATION"));
    EXPECT_EQ(time->GetPrecision(), 3);
    EXPECT_EQ(time->GetColor(), GXColor::GetStandardColor(kColorBlack));
    EXPECT_EQ(values->GetName(), Text(L"IDSX_PREDICTION_LONG_NAME"));
    EXPECT_EQ(values->GetShortName(), Text(L"IDSX_PREDICTION_SHORT_NAME"));
    EXPECT_TRUE(values->GetUnits().empty());
    EXPECT_EQ(values->GetPrecision(), 3);
    EXPECT_EQ(values->GetColor(), GXColor::GetStandardColor(kColorDarkGray));
}

TEST_F(OtherWritersFixups, PredictionTimesTakeTheTimeColumnOfThePlainRunWithTheLowestID)
{
    GDataSet* first = AddDataSet(L"Run 1");
    GColumn* firstTime = GraphoniTest::AppendColumn(first, Text(L"IDSX_TIME"), L"", {}, L"t");
    firstTime->SetUnits(L"ms");
    firstTime->SetPrecision(5);
    firstTime->SetColor(GXColor::GetStandardColor(kColorGray));
    GDataSet* second = AddDataSet(L"Run 2");
    GColumn* secondTime = GraphoniTest::AppendColumn(second, L"Clock", L"", {}, L"c");
    secondTime->SetUnits(L"h");
    GDataSet* prediction = AddDataSet(L"Prediction");
    prediction->SetPrediction(true);
    GColumn* predictionTime = GraphoniTest::AppendColumn(prediction, L"Time");
    GraphoniTest::AppendColumn(prediction, L"Y");
    ASSERT_LT(first->GetID(), second->GetID());

    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupLatestDataSettingsVM4();
    EXPECT_EQ(predictionTime->GetName(), firstTime->GetName());
    EXPECT_EQ(predictionTime->GetShortName(), L"t");
    EXPECT_EQ(predictionTime->GetUnits(), L"ms");
    EXPECT_EQ(predictionTime->GetPrecision(), 5);
    EXPECT_EQ(predictionTime->GetColor(), GXColor::GetStandardColor(kColorGray));
    EXPECT_EQ(secondTime->GetName(), L"Clock") << "the reference is not changed";
}

TEST_F(OtherWritersFixups, TheCurveFitSetStaysHiddenAndGraphMatchTargetsTurnDarkGray)
{
    GDataSet* curveFit = AddDataSet(GDataSet::ksCurveFitDataSetName);
    curveFit->SetShowInDataBrowser(true);
    curveFit->SetStoredRun(true);
    GDataSet* match = AddDataSet(L"Graph Match");
    match->SetGraphMatch(true);
    GraphoniTest::AppendColumn(match, L"Time");
    GColumn* target = GraphoniTest::AppendColumn(match, L"Position");
    target->SetColor(GXColor::GetStandardColor(kColorBlack));
    GDataSet* lonelyMatch = AddDataSet(L"Empty Match");
    lonelyMatch->SetGraphMatch(true);
    GraphoniTest::AppendColumn(lonelyMatch, L"Time");
    ASSERT_TRUE(curveFit->IsCurveFitDataSet());
    EXPECT_FALSE(match->IsCurveFitDataSet());

    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupLatestDataSettingsVM4();
    EXPECT_FALSE(curveFit->IsShowInDataBrowser());
    EXPECT_FALSE(curveFit->IsStoredRun());
    EXPECT_TRUE(match->IsStoredRun());
    EXPECT_EQ(target->GetColor(), GXColor::GetStandardColor(kColorDarkGray));
}

TEST_F(OtherWritersFixups, TheOtherApplicationsInterfacesAreRemovedAndNotConnectedAgain)
{
    GMBLSource* offline = AddSource(kSourceNexbenchType, GMBLSource::kOfflinePortType);
    GMBLSource* online = AddSource(kSourceCoraboxType, 3);
    AddSensor(online, online->GetID(), 1);
    const StdIDT offlineID = offline->GetID();
    ASSERT_EQ(m_controller->GetRIRSourceIDs(kNoObjectType).size(), 2u);
    EXPECT_EQ(m_controller->GetOfflineRIRSourceIDs(kNoObjectType), StdIDVector{offlineID});
    EXPECT_EQ(m_controller->GetSensorPtrVector(cppstring(), nullptr).size(), 1u);

    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->FixupVMMBLIssues();
    EXPECT_FALSE(m_controller->IsOKToAutoSetupOnConnect());
    EXPECT_FALSE(m_controller->IsOKToConnectOnFileOpen());
    EXPECT_TRUE(m_controller->GetRIRSourceIDs(kNoObjectType).empty());
    EXPECT_EQ(m_controller->GetSourceByID(offlineID, false), nullptr);
    EXPECT_TRUE(m_controller->GetSensorPtrVector(cppstring(), nullptr).empty());
}

TEST_F(OtherWritersFixups, HelperPlacementIsPostedToTheApplicationOnlyForTheOtherApplication)
{
    Document()->SetFileAppType(kAppTypePro);
    Document()->PlaceVM4Objects();
    EXPECT_EQ(CountPosted(kApplicationBrainType, GMsg::kPlaceVM4Objects), 0);
    Document()->SetFileAppType(kAppTypeVistamere4);
    Document()->PlaceVM4Objects();
    EXPECT_EQ(CountPosted(kApplicationBrainType, GMsg::kPlaceVM4Objects), 1);
}

// ---- The handheld's clean-up ----

TEST_F(OtherWritersFixups, SensorsOfAPresentInterfaceGetDistinctChannels)
{
    struct SCase
    {
        std::vector<std::uint64_t> channels;
        std::vector<std::uint64_t> expected;
    };
    const SCase cases[] = {
        {{1, 2}, {1, 2}},
        {{1, 1}, {1, 2}},
        {{1, 1, 1}, {1, 2, 3}},
        {{2, 1, 1}, {2, 1, 3}},
    };
    Document()->SetFileAppType(kAppTypeNexbench);
    for (const SCase& c : cases)
    {
        GMBLSource* source = AddSource(kSourceNexbenchType, 2);
        std::vector<GMBLSensor*> sensors;
        for (const std::uint64_t channel : c.channels)
            sensors.push_back(AddSensor(source, source->GetID(), channel));
        GraphoniTest::AlertCapture alerts;
        Document()->CleanupNexbenchDifferences(L"lab.qmbl");
        EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
        for (std::size_t i = 0; i < sensors.size(); ++i)
        {
            EXPECT_EQ(sensors[i]->GetChannelIndex(), c.expected[i]) << "case of " << c.channels.size() << ", " << i;
            EXPECT_EQ(sensors[i]->GetSourceID(), source->GetID());
        }
        GStdObject::DeleteObject(m_server.get(), source->GetID());
    }
    EXPECT_EQ(m_controller->GetRIRSourceIDs(kNoObjectType).size(), 0u) << "no source was added";
}

TEST_F(OtherWritersFixups, SensorsOfAMissingInterfaceMoveToTheOneOfflineHandheldWithAWarning)
{
    GMBLSource* offline = AddSource(kSourceNexbenchType, GMBLSource::kOfflinePortType);
    AddSource(kSourceNexbenchType, 4);  // online: not a target
    GMBLSensor* first = AddSensor(m_controller.get(), kMissingSourceID, 1);
    GMBLSensor* second = AddSensor(m_controller.get(), kMissingSourceID, 1);
    Document()->SetFileAppType(kAppTypeNexbench);

    GraphoniTest::AlertCapture alerts;
    Document()->CleanupNexbenchDifferences(L"/data/lab 3.qmbl");
    EXPECT_EQ(first->GetSourceID(), offline->GetID());
    EXPECT_EQ(second->GetSourceID(), offline->GetID());
    EXPECT_EQ(first->GetChannelIndex(), 1u);
    EXPECT_EQ(second->GetChannelIndex(), 2u) << "raised once on its way out";
    ASSERT_EQ(GraphoniTest::AlertCapture::Alerts().size(), 1u);
    const cppstring warning = GraphoniTest::AlertCapture::Texts()[0];
    EXPECT_NE(warning.find(L"/data/lab 3.qmbl"), cppstring::npos);
    EXPECT_EQ(warning.find(L"%s"), cppstring::npos);
    EXPECT_EQ(m_controller->GetRIRSourceIDs(kNoObjectType).size(), 2u);
}

TEST_F(OtherWritersFixups, WithoutExactlyOneOfflineHandheldANewOneIsAddedForTheSensors)
{
    for (const int existing : {0, 2})
    {
        for (int i = 0; i < existing; ++i)
            AddSource(kSourceNexbenchType, GMBLSource::kOfflinePortType);
        const StdIDVector before = m_controller->GetRIRSourceIDs(kNoObjectType);
        GMBLSensor* sensor = AddSensor(m_controller.get(), kMissingSourceID, 1);
        Document()->SetFileAppType(kAppTypeNexbench);
        Document()->SetDirty(false);
        Application().messages.clear();

        GraphoniTest::AlertCapture alerts;
        Document()->CleanupNexbenchDifferences(L"lab.qmbl");
        EXPECT_EQ(GraphoniTest::AlertCapture::Alerts().size(), 1u);
        const StdIDVector after = m_controller->GetRIRSourceIDs(kNoObjectType);
        ASSERT_EQ(after.size(), before.size() + 1) << existing;
        const StdIDT added = after.back();
        EXPECT_EQ(sensor->GetSourceID(), added);
        EXPECT_EQ(m_controller->GetSourceByID(added, true)->GetType(), kSourceNexbenchType);
        EXPECT_TRUE(m_controller->GetSourceByID(added, true)->IsOffline());
        EXPECT_TRUE(Document()->IsDirty()) << "a new interface is a change of the document";
        EXPECT_EQ(Application().Count(GMsg::kUpdateSensorDisplays), 1);

        for (const StdIDT id : after)
            GStdObject::DeleteObject(m_server.get(), id);
        GStdObject::DeleteObject(m_controller.get(), sensor->GetID());
    }
}

TEST_F(OtherWritersFixups, WithoutASourceServerTheSensorsKeepTheInterfaceTheyName)
{
    GMBLSensor* first = AddSensor(m_controller.get(), kMissingSourceID, 1);
    GMBLSensor* second = AddSensor(m_controller.get(), kMissingSourceID, 1);
    m_server.reset();
    Document()->SetFileAppType(kAppTypeNexbench);

    GraphoniTest::AlertCapture alerts;
    Document()->CleanupNexbenchDifferences(L"lab.qmbl");
    EXPECT_EQ(first->GetSourceID(), kMissingSourceID);
    EXPECT_EQ(second->GetSourceID(), kMissingSourceID);
    EXPECT_EQ(first->GetChannelIndex(), 1u);
    EXPECT_EQ(second->GetChannelIndex(), 2u);
    EXPECT_EQ(GraphoniTest::AlertCapture::Alerts().size(), 1u);
}

TEST_F(OtherWritersFixups, TheOtherApplicationsSensorsMoveWithoutAWarningAndItsFixupsRun)
{
    GMBLSource* offline = AddSource(kSourceNexbenchType, GMBLSource::kOfflinePortType);
    GMBLSensor* sensor = AddSensor(m_controller.get(), kMissingSourceID, 1);
    GDataSet* run = AddDataSet(L"Run 1");
    run->SetLatest(true);
    GColumn* x = GraphoniTest::AppendColumn(run, L"X");
    GStdObject* hiddenTable = AddPageObject(kPageTableType, false);
    const StdIDT hiddenTableID = hiddenTable->GetID();
    auto* watcher = new RecordingPageObject(Document()->GetCurrentPage());
    Document()->GetCurrentPage()->GetChildPtrList().push_back(watcher);
    Document()->SetFileAppType(kAppTypeVistamere4);

    GraphoniTest::AlertCapture alerts;
    Document()->CleanupNexbenchDifferences(L"lab.cmbl");
    EXPECT_TRUE(GraphoniTest::AlertCapture::Alerts().empty());
    EXPECT_EQ(sensor->GetSourceID(), offline->GetID());
    EXPECT_TRUE(run->IsStoredRun());
    EXPECT_FALSE(run->IsLatest());
    EXPECT_EQ(x->GetShortName(), L"x");
    EXPECT_EQ(Document()->GetCurrentPage()->GetChildPtrByID(hiddenTableID), nullptr);
    // Once no data set is the latest, none gets thick lines; the page is still refreshed (deleting
    // the hidden table redraws it as well).
    EXPECT_FALSE(x->IsThickLines());
    EXPECT_GE(std::count(watcher->received.begin(), watcher->received.end(), GMsg::kRefresh), 1);
}
}  // namespace

// A handheld's calculated column names the columns it recorded, not the ones its names bind to;
// the other application's files are left as they are.
TEST_F(OtherWritersFixups, HandheldCalculatedColumnsNameTheirRecordedColumns)
{
    GDataSet* run = AddDataSet(L"Run 1");
    GColumn* a = GraphoniTest::AppendColumn(run, L"A");
    GColumn* b = GraphoniTest::AppendColumn(run, L"B");
    GColumn* out = GraphoniTest::AppendColumn(run, L"Out");
    struct SCase
    {
        EAppType type;
        const wchar_t* equation;
    };
    const SCase cases[] = {{kAppTypeNexbench, L"\"B\"-\"A\""}, {kAppTypeVistamere4, L"\"A\"-\"B\""}};
    for (const SCase& c : cases)
    {
        Document()->SetFileAppType(c.type);
        auto* source = new GCalcColumnSource(m_server.get());
        m_server->AddNewSource(source);
        std::wistringstream input(L"<CalcColumnSource2>\n<CalcEquation>\"A\"-\"B\"</CalcEquation>\n<CalcOutColumnID>" +
                                  std::to_wstring(out->GetID()) + L"</CalcOutColumnID>\n<CalcFunctionColumnArray>" +
                                  std::to_wstring(b->GetID()) + L" " + std::to_wstring(a->GetID()) +
                                  L" </CalcFunctionColumnArray>\n</CalcColumnSource2>\n");
        GFileIO reader(&input, 0, cppstring());
        ASSERT_EQ(reader.GetNextTag(), kTagCalcColumnSource2);
        source->ReadFromFile(&reader);

        Document()->CleanupNexbenchDifferences(L"lab.qmbl");
        EXPECT_EQ(source->GetEquation(), c.equation) << c.type;
        GStdObject::DeleteObject(m_server.get(), source->GetID());
    }
}
}  // namespace InOtherWritersFixupsTest
