// Import text and Import CSV without a path: the open panel chooses the file.
#include <gtest/gtest.h>

#include <QFileDialog>

#include <fstream>
#include <string>

#include "PlatformHooks.h"
#include "TestEnvironment.h"
#include "data/GTextImportSource.h"
#include "data/SImportText.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextImportPanelTest
{
namespace
{
struct SPanel
{
    int shown = 0;
    QString title;
    QStringList nameFilters;
};
SPanel s_panel;
QString s_choice;  // empty: the user cancels

int StandInUser(QFileDialog& panel)
{
    ++s_panel.shown;
    s_panel.title = panel.windowTitle();
    s_panel.nameFilters = panel.nameFilters();
    if (s_choice.isEmpty())
        return QDialog::Rejected;
    panel.selectFile(s_choice);
    return QDialog::Accepted;
}

class TextImportPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_panel = SPanel();
        s_choice.clear();
    }
    GraphoniTest::PanelResponderScope m_user{&StandInUser};
};
}  // namespace

TEST_F(TextImportPanel, TheChosenFileIsRead)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/chosen.csv";
    std::ofstream(path) << "a,b\n1,2\n";
    s_choice = QString::fromStdString(path);

    SImportText request;
    request.m_FileType = kFileTypeCSV;
    GTextImportSource source(nullptr);
    ASSERT_TRUE(source.UserConfigure(&request));
    EXPECT_EQ(s_panel.shown, 1);
    EXPECT_EQ(s_panel.title.toStdWString(), QLBResourceStrings::StringValueForKey(L"IDSX_CHOOSE_TEXTFILE_TO_IMPORT"));
    EXPECT_TRUE(s_panel.nameFilters.join(" ").contains("csv")) << s_panel.nameFilters.join(" ").toStdString();
    EXPECT_EQ(source.GetFileName(), QString::fromStdString(path).toStdWString());
    EXPECT_EQ(std::wstring(request.m_Text.view()), L"a,b\n1,2\n\n");
}

TEST_F(TextImportPanel, CancellingImportsNothing)
{
    SImportText request;
    request.m_FileType = kFileTypeText;
    GTextImportSource source(nullptr);
    EXPECT_FALSE(source.UserConfigure(&request));
    EXPECT_EQ(s_panel.shown, 1);
    EXPECT_TRUE(source.GetFileName().empty());
    EXPECT_TRUE(request.m_Text.view().empty());

    request.m_FilePath = L"/nowhere/given.txt";
    EXPECT_TRUE(source.UserConfigure(&request)) << "a given path needs no panel";
    EXPECT_EQ(s_panel.shown, 1);
}
}  // namespace InTextImportPanelTest
