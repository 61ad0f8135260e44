// The save-changes question before Open and New: a save that does not complete (panel cancelled,
// file that cannot be written) counts as Cancel, so the changes are neither lost nor replaced.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Hooks.h"
#include "PlatformHooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "document/GDocument.h"
#include "fileio/GFileRef.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InOpenSaveQuestionTest
{
namespace fs = std::filesystem;

namespace
{
using GUTF8Text::Wide;

class OpenSaveQuestion : public ::testing::Test
{
protected:
    void SetUp() override { Prepare(); }
    void TearDown() override { Reset(); }

    // A dirty, untitled document with a constant not saved anywhere; a fresh folder.
    void Prepare()
    {
        static int counter = 0;
        m_user.Reset();
        m_folder = GraphoniTest::TemporaryHome() + "/open-question-" + std::to_string(++counter);
        fs::create_directories(m_folder);
        std::ofstream(Path("other.gmbl")) << "<Document><Page></Page><Page></Page></Document>\n";
        std::ofstream(Path("plain-file")) << "not a folder\n";
        Document()->ClearFileRef();
        Document()->SetFileName(cppstring());
        Document()->AddMathConstant(L"unsaved", 4.5, 0.1, L"");
        Document()->SetDirty(true);
    }
    void Reset()
    {
        Document()->ClearFileRef();
        Document()->SetFileName(cppstring());
        Document()->SetDirty(false);
    }

    GDocument* Document() const { return m_brain->GetDocument(); }
    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    // The document still holds what the user had not saved.
    void ExpectUnchanged(const char* what) const
    {
        EXPECT_TRUE(Document()->IsDirty()) << what;
        EXPECT_TRUE(Document()->GetMathConstant(L"unsaved", nullptr)) << what;
        EXPECT_EQ(Document()->GetNumPages(), 1u) << what;
    }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::PanelUserScope m_user;
    GraphoniTest::AlertCapture m_alerts;  // answers the first button: Save
    std::string m_folder;
};

TEST_F(OpenSaveQuestion, AFailedSaveCancelsOpenAndNew)
{
    const struct
    {
        const char* what;
        bool named;       // the document has a file, in a place that cannot be written
        bool viaNew;      // New instead of Open
    } cases[] = {
        {"untitled, Save As cancelled, Open", false, false},
        {"file not writable, panel cancelled, Open", true, false},
        {"untitled, Save As cancelled, New", false, true},
        {"file not writable, panel cancelled, New", true, true},
    };
    for (const auto& c : cases)
    {
        Reset();
        Prepare();
        if (c.named)
        {
            // A folder that is a plain file: nobody, not even root, can create the document.
            Document()->SetFileRef(GFileRef(Wide(Path("plain-file/lab.gmbl")).c_str()));
            Document()->SetFileName(L"lab.gmbl");
        }
        if (c.viaNew)
        {
            GMessenger::AppMessage(GMsg::kNewDocument, nullptr);
        }
        else
        {
            GFileRef other(Wide(Path("other.gmbl")).c_str());
            EXPECT_FALSE(Document()->OpenFile(&other, false, cppstring(), false)) << c.what;
        }
        EXPECT_GE(m_user.Panels(), 1) << c.what;
        ExpectUnchanged(c.what);
        EXPECT_FALSE(fs::exists(Path("plain-file/lab.gmbl"))) << c.what;
    }
}

TEST_F(OpenSaveQuestion, ASaveThatCompletesLetsTheOtherFileOpen)
{
    m_user.Choose(Path("kept.gmbl"));
    GFileRef other(Wide(Path("other.gmbl")).c_str());
    EXPECT_TRUE(Document()->OpenFile(&other, false, cppstring(), false));
    EXPECT_TRUE(fs::exists(Path("kept.gmbl")));
    EXPECT_FALSE(Document()->IsDirty());
    EXPECT_EQ(Document()->GetNumPages(), 2u);
    EXPECT_FALSE(Document()->GetMathConstant(L"unsaved", nullptr));
    EXPECT_EQ(Document()->GetFilePath(), Wide(Path("other.gmbl")));
}
}  // namespace
}  // namespace InOpenSaveQuestionTest
