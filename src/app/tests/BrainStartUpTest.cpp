#include "ResourceStringScope.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "dataserver/QLBDataServer.h"
#include "dialogs/GNumericFormatValidator.h"
#include "document/GDocument.h"
#include "export/GExportManager.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "ui/GMainWindow.h"
#include "collection/GSourceServer.h"
#include "objects/GTemporaryObjects.h"
#include "page/GAccessibility.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBrainStartUpTest
{
namespace
{
using GraphoniTest::BrainScope;
using GraphoniTest::ResourceStringScope;

std::string TemporaryFolder() { return GTextUtils::ConvertUTF16WideStringToUTF8String(GUtils::OSGetApplicationTemporaryFolder()); }

bool FileExists(const std::string& path)
{
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0;
}

// Records, when it goes, what it could still reach of the application.
class TeardownWitness : public GStdObject
{
public:
    TeardownWitness(GStdObject* parent, bool* sawBrain, long* appAnswer)
        : GStdObject(kDataSetType, parent), m_sawBrain(sawBrain), m_appAnswer(appAnswer)
    {
    }
    ~TeardownWitness() override
    {
        *m_sawBrain = GetAppBrain() != nullptr;
        wchar_t point = L'?';
        *m_appAnswer = GMessenger::AppMessage(GMsg::kGetDecimalPointChar, &point);
    }

private:
    bool* m_sawBrain;
    long* m_appAnswer;
};
}  // namespace

TEST(BrainStartUp, MakesAndOwnsEveryCoreObject)
{
    BrainScope brain;
    struct Expected
    {
        StdIDT id;
        const GStdObject* object;
    };
    const Expected objects[] = {
        {4, brain->GetRIRBrain(false)},  {5, brain->GetDocument()},       {6, brain->GetDataWorld()},
        {7, brain->GetMainWindow()},     {13, brain->GetSourceServer()}, {14, brain->GetTemporaryObjects()},
        {16, brain->GetAccessibility()},
    };
    for (const Expected& expected : objects)
    {
        ASSERT_NE(expected.object, nullptr) << "object " << expected.id;
        EXPECT_EQ(GStdObject::GetStdObjectPtr(expected.id), expected.object) << "object " << expected.id;
    }
    EXPECT_EQ(GetRIRBrain(false), brain->GetRIRBrain(false));
    EXPECT_EQ(brain->GetMainWindow()->GetParent(), brain.get());
    EXPECT_NE(brain->GetMainWindow()->GetController(), nullptr);
    EXPECT_EQ(GApplicationBrain::GetRequiredAccessToDataWorld(), brain->GetDataWorld());
    EXPECT_EQ(GetCurrentPage(false), brain->GetDocument()->GetCurrentPage());
    EXPECT_TRUE(GExportManager::Exists());
    EXPECT_FALSE(brain->IsSecondInstance());
    EXPECT_TRUE(brain->HasLowMemoryBuffer());
}

TEST(BrainStartUp, WithoutABrainThePageAndControllerAreNone)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    EXPECT_EQ(GetCurrentPage(false), nullptr);
    EXPECT_EQ(GetRIRBrain(false), nullptr);
}

TEST(BrainStartUp, HandheldLibraryTraceThresholdIsAnExactWord)
{
    const struct
    {
        const wchar_t* text;
        int threshold;
    } cases[] = {
        {L"lowest", 1}, {L"low", 10}, {L"medium", 50}, {L"high", 100},
        {L"Medium", 0}, {L"medium ", 0}, {L"", 0},     {L"default", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GApplicationBrain::HVIOTraceThresholdForSeverity(c.text), c.threshold) << c.text;
}

TEST(BrainStartUp, OnlyExactlyOneTurnsManualSensorConfigurationOn)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    const struct
    {
        const wchar_t* setting;
        EApplicationMode mode;
    } cases[] = {
        {L"1", kApplicationModeManualSensorConfig},
        {L"0", kApplicationModeNormal},
        {L"2", kApplicationModeNormal},
        {L"0.5", kApplicationModeNormal},
        {L"one", kApplicationModeNormal},
    };
    for (const auto& c : cases)
    {
        ResourceStringScope setting(L"IDSX_MANUAL_SENSOR_CONFIG", c.setting);
        GApplicationBrain brain;
        EXPECT_EQ(brain.GetApplicationMode(), c.mode) << c.setting;
    }
}

TEST(BrainStartUp, EveryRequiredResourceKeyHasItsText)
{
    const auto& keys = GApplicationBrain::RequiredResourceKeys();
    EXPECT_EQ(keys.size(), 31u);
    for (const wchar_t* key : keys)
        EXPECT_NE(QLBResourceStrings::StringValueForKey(key), cppstring(key)) << GTextUtils::ConvertUTF16WideStringToUTF8String(key);
}

// The preferences keep the server's settings on the server object, so only the advertising is
// left out without the web package.
TEST(BrainStartUp, WithoutTheWebPackageDataSharingIsNotSetUp)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    ASSERT_FALSE(QLBDataServer::IsDataServerSupported());
    QLBDataServer::DestroySharedServer();
    GApplicationBrain brain;
    ASSERT_TRUE(QLBDataServer::SharedServerExists());
    EXPECT_TRUE(QLBDataServer::GetSharedServer()->GetServiceType().empty());
}

TEST(BrainTeardown, ObjectsDeletedAfterTheMainWindowFindNoBrain)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    bool sawBrain = true;
    long appAnswer = 0;
    {
        GApplicationBrain brain;
        GDataWorld* world = brain.GetDataWorld();
        world->GetChildPtrList().push_back(new TeardownWitness(world, &sawBrain, &appAnswer));
        QLBDataServer::GetSharedServer();
    }
    EXPECT_FALSE(sawBrain);
    EXPECT_EQ(appAnswer, -1);
    EXPECT_EQ(GetAppBrain(), nullptr);
    EXPECT_FALSE(GExportManager::Exists());
    EXPECT_FALSE(QLBDataServer::SharedServerExists());
    for (StdIDT id : {2, 4, 5, 6, 7, 13, 14, 16})
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr) << "object " << id;
}

// The temporary folder is one per user: a second copy that emptied it would take the first
// copy's autosave file and its dump.
TEST(BrainTeardown, OnlyTheFirstCopyEmptiesTheTemporaryFolder)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    for (bool secondInstance : {true, false})
    {
        std::string kept;
        {
            GApplicationBrain brain;
            brain.SetSecondInstance(secondInstance);
            kept = TemporaryFolder() + "/autosave-of-the-first-copy";
            std::ofstream(kept) << "data";
            ASSERT_TRUE(FileExists(kept));
        }
        EXPECT_EQ(FileExists(kept), secondInstance) << (secondInstance ? "second copy" : "first copy");
    }
}
}  // namespace InBrainStartUpTest
