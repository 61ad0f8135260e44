// What the document decides before the program quits, whether it may set up sensors by itself,
// and saving as stationery.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "DocumentTestKit.h"
#include "Hooks.h"
#include "TestEnvironment.h"
#include "collection/GMBLBrain.h"
#include "collection/GReplayWindow.h"
#include "document/GDocument.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentQuitTest
{
namespace fs = std::filesystem;

namespace
{
// A collection controller whose answers the test sets, counting the stops.
class QuitController : public GMBLBrain
{
public:
    QuitController() : GMBLBrain(nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kIsUpdatingFirmware && data != nullptr)
        {
            *static_cast<bool*>(data) = updatingFirmware;
            return 0;
        }
        return GMBLBrain::Message(message, data);
    }
    bool IsOKToQuit() override { return agrees; }
    void StopEverything() override { ++stops; }

    bool updatingFirmware = false;
    bool agrees = true;
    int stops = 0;
};

// The answer the save-changes alert gets: 0 Save, 1 Cancel, 2 Don't Save (button order).
int& AlertButton()
{
    static int button = 0;
    return button;
}
int& AlertCount()
{
    static int count = 0;
    return count;
}
int Answer(const GUtils::SAlertRequest&)
{
    ++AlertCount();
    return AlertButton();
}

// Writes past the limit fail as on a full disk.
class FullDisk
{
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DocumentQuit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_path = GraphoniTest::TemporaryHome() + "/quit-" + std::to_string(++counter) + ".gmbl";
        std::ofstream(m_path) << "old";
        Document()->SetFileRef(GFileRef(GTextUtils::ConvertUTF8StringToUTF16WideString(m_path).c_str()));
        Document()->SetFileName(GTextUtils::ConvertUTF8StringToUTF16WideString(fs::path(m_path).filename().string()));
        Document()->SetStationery(false);
        Document()->SetDirty(false);
        AlertCount() = 0;
    }
    GDocument* Document() { return m_scene.Document(); }

    DocumentTest::DocumentOpenScene m_scene;
    GraphoniTest::AlertResponderScope m_alerts{&Answer};
    QuitController m_controller;
    std::string m_path;
};

TEST_F(DocumentQuit, QuittingAsksTheControllerAndTheUserAndStopsCollectionOnlyWhenItGoesAhead)
{
    struct Case
    {
        const char* what;
        bool firmware;
        bool controllerAgrees;
        bool dirty;
        int button;  // 0 Save, 1 Cancel, 2 Don't Save
        bool fullDisk;
        bool quits;
        int alerts;  // the save-changes alert, and a failed save's report
        bool saved;
    } cases[] = {
        {"a firmware update runs", true, true, true, 2, false, false, 0, false},
        {"the controller objects", false, false, true, 2, false, false, 0, false},
        {"a clean document", false, true, false, 0, false, true, 0, false},
        {"don't save", false, true, true, 2, false, true, 1, false},
        {"cancel", false, true, true, 1, false, false, 1, false},
        {"save", false, true, true, 0, false, true, 1, true},
        {"a save that fails keeps the program open", false, true, true, 0, true, false, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetUp();
        m_controller.updatingFirmware = c.firmware;
        m_controller.agrees = c.controllerAgrees;
        m_controller.stops = 0;
        Document()->SetDirty(c.dirty);
        AlertButton() = c.button;
        bool quits = false;
        if (c.fullDisk)
        {
            FullDisk full;
            quits = Document()->OKToQuit();
        }
        else
        {
            quits = Document()->OKToQuit();
        }
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(AlertCount(), c.alerts);
        EXPECT_EQ(Contents(m_path) != "old", c.saved);
        // Saving stops collection first; quitting stops it (again) at the end.
        EXPECT_EQ(m_controller.stops, (c.button == 0 && c.dirty && c.controllerAgrees && !c.firmware ? 1 : 0) +
                                          (c.quits ? 1 : 0));
        if (c.fullDisk)
        {
            EXPECT_TRUE(Document()->IsDirty()) << "the changes are still there to save";
        }
    }
}

TEST_F(DocumentQuit, QuittingKeepsTheReplayWindowsPlaceInThePageOnShow)
{
    GReplayWindow replay(nullptr);
    ASSERT_EQ(GetReplayWindow(), &replay);
    replay.SetWindowPosition(GDeviceRect(10, 20, 310, 220));
    EXPECT_TRUE(Document()->OKToQuit());
    ASSERT_NE(Document()->GetCurrentPage(), nullptr);
    EXPECT_EQ(Document()->GetCurrentPage()->GetReplayPosition(), GDeviceRect(10, 20, 310, 220));
}

TEST_F(DocumentQuit, AutomaticSetUpFollowsThePreferenceOfNewOrOpenedDocuments)
{
    struct Case
    {
        const char* what;
        bool newFile;
        bool newPreference;
        bool openedPreference;
        bool readDone;
        bool spectrometer;
        bool automatic;
    } cases[] = {
        {"new file, preference on", true, true, false, true, false, true},
        {"new file, preference off", true, false, true, true, false, false},
        {"new file, still being set up", true, false, false, false, false, true},
        {"opened file, preference on", false, false, true, true, false, true},
        {"opened file, preference off", false, true, false, true, false, false},
        {"a spectrometer asks for it", false, false, false, true, true, true},
    };
    GPreferences* preferences = GetAppPrefs();
    const bool savedNew = preferences->IsAutomaticNewFileEnabled();
    const bool savedOpened = preferences->IsAutomaticOpenedFileEnabled();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        preferences->SetAutomaticNewFileEnabled(c.newPreference);
        preferences->SetAutomaticOpenedFileEnabled(c.openedPreference);
        m_controller.SetCompletedFileRead(c.readDone);
        Document()->SetFileNewForAutomatic(c.newFile);
        Document()->SetAutoConfigForSpectrometer(c.spectrometer);
        EXPECT_EQ(Document()->IsAutomaticEnabled(), c.automatic);
    }
    preferences->SetAutomaticNewFileEnabled(savedNew);
    preferences->SetAutomaticOpenedFileEnabled(savedOpened);
    m_controller.SetCompletedFileRead(true);
    Document()->SetAutoConfigForSpectrometer(false);
}

TEST_F(DocumentQuit, WithoutPreferencesANewDocumentIsSetUpAutomaticallyAndAnOpenedOneIsNot)
{
    // As in a program of the lower areas, which registers no preferences.
    GraphoniTest::HookGuard<SAppPrefs> none(nullptr);
    m_controller.SetCompletedFileRead(true);
    Document()->SetAutoConfigForSpectrometer(false);
    Document()->SetFileNewForAutomatic(true);
    EXPECT_TRUE(Document()->IsAutomaticEnabled());
    Document()->SetFileNewForAutomatic(false);
    EXPECT_FALSE(Document()->IsAutomaticEnabled());
}

TEST_F(DocumentQuit, SavingAsStationeryTellsTheUserThenSavesTheDocumentsFile)
{
    Document()->SetDirty(true);
    Document()->Message(GMsg::kSaveAsStationery, nullptr);
    EXPECT_EQ(AlertCount(), 1);
    EXPECT_NE(Contents(m_path), "old");
    EXPECT_FALSE(Document()->IsDirty());
}
}  // namespace
}  // namespace InDocumentQuitTest
