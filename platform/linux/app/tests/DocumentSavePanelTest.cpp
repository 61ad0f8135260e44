// Saving through the save panel: Save As adopts the chosen file, a cancelled panel changes
// nothing, and the panel is offered again only when the user's own Save cannot create its file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "Hooks.h"
#include "PlatformHooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "document/GDocument.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentSavePanelTest
{
namespace fs = std::filesystem;

namespace
{
using GUTF8Text::Wide;

class DocumentSavePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_folder = GraphoniTest::TemporaryHome() + "/save-panel-" + std::to_string(++counter);
        fs::create_directories(m_folder);
        Document()->ClearFileRef();
        Document()->SetFileName(cppstring());
        Document()->SetDirty(true);
    }
    void TearDown() override
    {
        Document()->ClearFileRef();
        Document()->SetFileName(cppstring());
        Document()->SetDirty(false);
    }

    GDocument* Document() const { return m_brain->GetDocument(); }
    std::string Path(const std::string& name) const { return m_folder + "/" + name; }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::PanelUserScope m_user;
    GraphoniTest::AlertCapture m_alerts;
    std::string m_folder;
};

TEST_F(DocumentSavePanel, SaveWithoutAFileAsksAndAdoptsTheChosenFile)
{
    m_user.Choose(Path("lab.gmbl"));
    Document()->Message(GMsg::kSaveDocument, nullptr);

    EXPECT_EQ(m_user.Panels(), 1);
    EXPECT_TRUE(fs::exists(Path("lab.gmbl")));
    EXPECT_EQ(Document()->GetFilePath(), Wide(Path("lab.gmbl")));
    EXPECT_EQ(Document()->GetFileName(), L"lab.gmbl");
    EXPECT_EQ(Document()->GetUserFileName(), L"lab.gmbl");
    EXPECT_FALSE(Document()->GetFileRefPtr()->IsStationery());
    EXPECT_FALSE(Document()->IsDirty());
    EXPECT_EQ(Document()->GetSessionDescription(), L"lab.gmbl");
    const std::vector<cppstring> recent = GetAppPrefs()->GetRecentFileNames();
    EXPECT_NE(std::find(recent.begin(), recent.end(), Wide(Path("lab.gmbl"))), recent.end());
    EXPECT_TRUE(m_alerts.Alerts().empty());
}

TEST_F(DocumentSavePanel, CancelledPanelChangesNothing)
{
    Document()->SetFileRef(GFileRef(Wide(Path("kept.gmbl")).c_str()));
    Document()->SetFileName(L"kept.gmbl");
    EXPECT_FALSE(Document()->SaveFileAs(kFileSaveUser, kFileTypeDocument, nullptr, cppstring(), true));
    Document()->Message(GMsg::kSaveDocumentAs, nullptr);

    EXPECT_EQ(m_user.Panels(), 2);
    EXPECT_EQ(Document()->GetFilePath(), Wide(Path("kept.gmbl")));
    EXPECT_EQ(Document()->GetFileName(), L"kept.gmbl");
    EXPECT_TRUE(Document()->IsDirty());
    EXPECT_FALSE(fs::exists(Path("kept.gmbl")));
}

TEST_F(DocumentSavePanel, SaveAsThatFailsAnswersFalseAndKeepsTheDocumentsFile)
{
    Document()->SetFileRef(GFileRef(Wide(Path("kept.gmbl")).c_str()));
    Document()->SetFileName(L"kept.gmbl");
    // The chosen folder is not there.
    m_user.Choose(Path("gone/new.gmbl"));

    EXPECT_FALSE(Document()->SaveFileAs(kFileSaveUser, kFileTypeDocument, nullptr, cppstring(), true));

    EXPECT_EQ(m_user.Panels(), 1) << "a Save As that fails reports; it does not ask again and again";
    EXPECT_EQ(m_alerts.Alerts().size(), 1u);
    EXPECT_EQ(Document()->GetFilePath(), Wide(Path("kept.gmbl")));
    EXPECT_EQ(Document()->GetFileName(), L"kept.gmbl");
    EXPECT_TRUE(Document()->IsDirty());
}

TEST_F(DocumentSavePanel, OwnFileThatCannotBeCreatedOffersThePanelOnce)
{
    Document()->SetFileRef(GFileRef(Wide(Path("gone/run.gmbl")).c_str()));
    Document()->SetFileName(L"run.gmbl");
    m_user.Choose(Path("elsewhere.gmbl"));

    EXPECT_TRUE(Document()->DoSaveCurrentFile(kFileSaveUser, false, nullptr, cppstring(), true, true));

    EXPECT_EQ(m_user.Panels(), 1);
    EXPECT_EQ(m_alerts.Alerts().size(), 1u) << "the file that could not be made is named";
    EXPECT_TRUE(fs::exists(Path("elsewhere.gmbl")));
    EXPECT_EQ(Document()->GetFilePath(), Wide(Path("elsewhere.gmbl")));
    EXPECT_FALSE(Document()->IsDirty());
}

TEST_F(DocumentSavePanel, TargetsOfOtherCallersNeverOfferThePanel)
{
    struct Case
    {
        EFileSaveContext context;
        bool ownFile;
        const char* who;
    };
    const Case cases[] = {
        {kFileSaveAutosave, true, "an autosave during a collection"},
        {kFileSaveUser, false, "an export's package"},
        {kFileSaveHandheld, false, "a document for the handheld"},
    };
    for (const Case& c : cases)
    {
        m_user.Reset();
        GFileRef target(Wide(Path("gone/run.gmbl")).c_str());
        if (c.ownFile)
            Document()->SetFileRef(target);
        EXPECT_FALSE(Document()->DoSaveCurrentFile(c.context, false, c.ownFile ? nullptr : &target, cppstring(),
                                                   true, false))
            << c.who;
        EXPECT_EQ(m_user.Panels(), 0) << c.who;
    }
}
}  // namespace
}  // namespace InDocumentSavePanelTest
