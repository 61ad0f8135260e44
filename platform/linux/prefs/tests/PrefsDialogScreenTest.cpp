// The preferences dialog on screen: every control is built and reached, the Browse buttons open
// the panels where they should, and help opens the preferences page.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogHooks.h"
#include "PlatformHooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GraphoniAppController.h"
#include "dialogs/QtDlgHost.h"
#include "dialogs/tests/LogCapture.h"
#include "fileio/GFileRefPanels.h"
#include "dialogs/GHelp.h"
#include "prefs/GPreferences.h"
#include "prefs/GPrefsDialog.h"
#include "text/GTextUtils.h"
#include "text/QLBStringConversion.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrefsDialogScreenTest
{
namespace
{
QString s_choice;                  // what the stand-in user picks; empty cancels
std::vector<QString> s_panelFolders;  // where each panel opened

int StandInUser(QFileDialog& panel)
{
    s_panelFolders.push_back(panel.directory().absolutePath());
    if (s_choice.isEmpty())
        return QDialog::Rejected;
    panel.selectFile(s_choice);
    return QDialog::Accepted;
}

std::vector<cppstring> s_opened;
bool RecordOpen(const cppstring& url, bool)
{
    s_opened.push_back(url);
    return true;
}

class PrefsDialogOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_choice.clear();
        s_panelFolders.clear();
        s_opened.clear();
        m_folder = GraphoniTest::TemporaryHome() + "/prefs-dialog";
        std::filesystem::create_directories(m_folder + "/labs");
        std::ofstream(m_folder + "/start.gmbl") << "x";
        m_savedFolder = GetAppPrefs()->GetDefaultOpenFolderRef();
        GFileRef folder;
        folder.SetFilePath(GTextUtils::ConvertUTF8StringToUTF16WideString(m_folder + "/"));
        GetAppPrefs()->SetDefaultOpenFolderRef(folder);
    }
    void TearDown() override
    {
        GetAppPrefs()->SetDefaultOpenFolderRef(m_savedFolder);
    }

    // The dialog on a Qt host, on a preferences object of its own.
    GPrefsDialog* Open()
    {
        m_host = std::make_unique<QtDlgHost>(PrefsDialogLayout(), nullptr);
        auto logic = std::make_unique<GPrefsDialog>();
        GPrefsDialog* dlg = logic.get();
        logic->SetOSDlg(m_host.get());
        logic->Initialize(m_host.get(), &m_prefs);
        m_host->AdoptLogic(std::move(logic));
        return dlg;
    }

    GraphoniTest::BrainScope m_brain;
    GraphoniAppController m_controller;  // counts the panels as modal dialogs
    GPreferences m_prefs;
    std::unique_ptr<QtDlgHost> m_host;
    std::string m_folder;
    GFileRef m_savedFolder;
    GraphoniTest::PanelResponderScope m_user{&StandInUser};
    GraphoniTest::URLOpenerScope m_opener{&RecordOpen};
};

long CountLines(const char* part)
{
    return LogCapture::CountContaining(part);
}

TEST_F(PrefsDialogOnScreen, EveryControlIsBuiltAndReached)
{
    cppstring problem;
    ASSERT_TRUE(PrefsDialogLayout().Validate(&problem)) << GTextUtils::ConvertUTF16WideStringToUTF8String(problem);
    LogCapture log;
    Open();
    PrefsDialogLayout().ForEachItem([&](const DlgItem& item) {
        if (!item.key.IsNull())
        {
            EXPECT_NE(m_host->FindWidget(item.key), nullptr) << item.key.GetName();
        }
    });
    // Only the toolbar-labels setting, which has no control, misses.
    for (const std::string& line : LogCapture::Lines())
    {
        if (line.find("could not find") != std::string::npos || line.find("unhandled.") != std::string::npos)
        {
            EXPECT_TRUE(line.find("Placeholder-Please-Ignore") != std::string::npos || line.find(": nil unhandled.") != std::string::npos)
                << line;
        }
    }
    EXPECT_GT(CountLines("Placeholder-Please-Ignore"), 0);
}

TEST_F(PrefsDialogOnScreen, BrowsingPicksOnlyForThisDialogUntilOK)
{
    const GFileRef storedStartup = m_prefs.GetStartupFileRef();
    const QString expectedStart = QDir(QString::fromStdString(m_folder)).absolutePath();

    // A folder picked first does not move where the file panel opens.
    GPrefsDialog* dlg = Open();
    s_choice = QString::fromStdString(m_folder + "/labs");
    EXPECT_TRUE(dlg->OnBrowseForFolder());
    s_choice = QString::fromStdString(m_folder + "/start.gmbl");
    EXPECT_TRUE(dlg->OnBrowseForFile());
    ASSERT_EQ(s_panelFolders.size(), 2u);
    EXPECT_EQ(s_panelFolders[1], expectedStart);
    cppstring shown;
    GDialogs::OSGetControlText(m_host.get(), IDC_PREFS_STARTUP_FILE_NAME, &shown);
    EXPECT_EQ(shown, GTextUtils::ConvertUTF8StringToUTF16WideString(m_folder + "/start.gmbl"));
    GDialogs::OSGetControlText(m_host.get(), IDC_PREFS_DEFAULT_FOLDER, &shown);
    EXPECT_EQ(shown, GTextUtils::ConvertUTF8StringToUTF16WideString(m_folder + "/labs/"));

    // Cancel: neither pick reaches the preferences.
    m_host.reset();
    EXPECT_EQ(m_prefs.GetStartupFileRef().GetFilePath(), storedStartup.GetFilePath());

    // A cancelled panel changes nothing; a pick then OK stores it, start-up file box off or not.
    m_prefs.SetStartupFile(false);
    dlg = Open();
    s_choice.clear();
    EXPECT_FALSE(dlg->OnBrowseForFile());
    s_choice = QString::fromStdString(m_folder + "/start.gmbl");
    EXPECT_TRUE(dlg->OnBrowseForFile());
    EXPECT_TRUE(dlg->OnOK());
    EXPECT_FALSE(m_prefs.IsStartupFile());
    EXPECT_EQ(m_prefs.GetStartupFileRef().GetFilePath(), GTextUtils::ConvertUTF8StringToUTF16WideString(m_folder + "/start.gmbl"));
}

TEST_F(PrefsDialogOnScreen, HelpOpensThePreferencesPage)
{
    GHelp::InitHelp();
    GPrefsDialog* dlg = Open();
    dlg->OnHelp();
    ASSERT_EQ(s_opened.size(), 1u);
    const cppstring& url = s_opened.front();
    const cppstring page = L"UserPreferences.html";
    ASSERT_GE(url.size(), page.size());
    EXPECT_EQ(url.substr(url.size() - page.size()), page);
}
}  // namespace
}  // namespace InPrefsDialogScreenTest
