// The controller's roster of sources: the device sources the source server holds.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "Hooks.h"
#include "collection/GMBLBrain.h"
#include "collection/GMBLSource.h"
#include "collection/GSourceServer.h"
#include "data/GDataSet.h"
#include "data/EUserCollectMode.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "sensors/GMBLSensor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSourceRosterTest
{
namespace
{
class SourceRosterTest : public ::testing::Test
{
protected:
    SourceRosterTest()
        : m_server(std::make_unique<GSourceServer>(&m_application)),
          m_controller(std::make_unique<GMBLBrain>(&m_application))
    {
    }
    ~SourceRosterTest() override
    {
        m_controller.reset();
        m_server.reset();
    }
    GMBLSource* AddSource(EStdObjectType type, std::int32_t portType)
    {
        auto* source = new GMBLSource(type, m_server.get(), portType);
        m_server->AddNewSource(source);
        return source;
    }

    ObjectTest::ApplicationStandIn m_application;
    std::unique_ptr<GSourceServer> m_server;
    std::unique_ptr<GMBLBrain> m_controller;
};

TEST_F(SourceRosterTest, TheRosterListsTheServersDeviceSourcesByKindAndPort)
{
    GMBLSource* offlineHandheld = AddSource(kSourceNexbenchType, GMBLSource::kOfflinePortType);
    GMBLSource* onlineHandheld = AddSource(kSourceNexbenchType, 2);
    GMBLSource* offlineBox = AddSource(kSourceCoraboxType, GMBLSource::kOfflinePortType);
    // Another object below the server is no interface.
    auto* dataSet = new GDataSet(m_server.get());
    m_server->GetChildPtrList().push_back(dataSet);

    struct SCase
    {
        EStdObjectType type;
        StdIDVector all, offline;
    };
    const SCase cases[] = {
        {kNoObjectType,
         {offlineHandheld->GetID(), onlineHandheld->GetID(), offlineBox->GetID()},
         {offlineHandheld->GetID(), offlineBox->GetID()}},
        {kSourceNexbenchType, {offlineHandheld->GetID(), onlineHandheld->GetID()}, {offlineHandheld->GetID()}},
        {kSourceSpectrometerType, {}, {}},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(m_controller->GetRIRSourceIDs(c.type), c.all) << c.type;
        EXPECT_EQ(m_controller->GetOfflineRIRSourceIDs(c.type), c.offline) << c.type;
    }
    EXPECT_EQ(m_controller->GetSourceByID(onlineHandheld->GetID(), false), onlineHandheld);
    EXPECT_EQ(m_controller->GetSourceByID(dataSet->GetID(), false), nullptr);
    EXPECT_EQ(m_controller->GetSourceByID(0, false), nullptr);
}

TEST_F(SourceRosterTest, WithoutASourceServerThereIsNoRosterAndNoSourceIsAdded)
{
    m_server.reset();
    EXPECT_TRUE(m_controller->GetRIRSourceIDs(kNoObjectType).empty());
    EXPECT_EQ(m_controller->AddOfflineSource(kSourceNexbenchType), 0u);
}

TEST_F(SourceRosterTest, TheOnlyInterfaceASpectrometerCollectsFullSpectra)
{
    m_controller->GetCollectionRecord()->SetUserCollectMode(kUserCollectModeTimeBased);
    const StdIDT first = m_controller->AddOfflineSource(kSourceSpectrometerType);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(m_controller->GetSourceByID(first, true)->IsOffline());
    EXPECT_EQ(m_controller->GetCollectionRecord()->GetUserCollectMode(), kUserCollectModeFullSpectrum);

    m_controller->GetCollectionRecord()->SetUserCollectMode(kUserCollectModeTimeBased);
    m_controller->AddOfflineSource(kSourceSpectrometerType);
    EXPECT_EQ(m_controller->GetCollectionRecord()->GetUserCollectMode(), kUserCollectModeTimeBased)
        << "a second interface leaves the mode alone";
}

TEST_F(SourceRosterTest, SensorsOfTheRosterCountAmongTheControllersSensors)
{
    GMBLSource* source = AddSource(kSourceNexbenchType, 2);
    auto* onSource = new GMBLSensor(source, L"Temperature");
    source->GetChildPtrList().push_back(onSource);
    auto* unplaced = new GMBLSensor(m_controller.get(), L"Force");
    m_controller->GetChildPtrList().push_back(unplaced);

    const std::vector<GMBLSensor*> all = m_controller->GetSensorPtrVector(cppstring(), nullptr);
    EXPECT_EQ(all, (std::vector<GMBLSensor*>{unplaced, onSource}));
    EXPECT_EQ(m_controller->GetSensorPtrVector(cppstring(), source), std::vector<GMBLSensor*>{onSource});
    EXPECT_EQ(m_controller->GetNumSensors(L"Temperature", source->GetID()), 1u);
}
TEST_F(SourceRosterTest, AnInterfaceWithSensorsLeavesNoStrayTagsInTheServersBlock)
{
    GMBLSource* source = AddSource(kSourceNexbenchType, 2);
    auto* sensor = new GMBLSensor(source, L"Temperature");
    source->GetChildPtrList().push_back(sensor);
    source->RegisterListener(m_controller->GetID());
    source->SetVisible(false);
    ASSERT_EQ(m_controller->GetNumSensors(cppstring(), source->GetID()), 1u);

    std::wostringstream written;
    m_server->WriteToXMBLStream(&written);
    const std::wstring text = written.str();
    std::size_t ids = 0;
    for (std::size_t at = text.find(L"<ID>"); at != std::wstring::npos; at = text.find(L"<ID>", at + 1))
        ++ids;
    EXPECT_EQ(ids, 1u) << "only the server's own ID";
    EXPECT_EQ(text.find(L"<Visible>0"), std::wstring::npos);
}
}  // namespace
}  // namespace InSourceRosterTest
