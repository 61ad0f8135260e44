// The application error dialog: the error's texts, and the button that opens its report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "DialogHooks.h"
#include "Hooks.h"
#include "FakeDlgHost.h"
#include "core/GUtils.h"
#include "core/SAppError.h"
#include "dialogs/GAppErrorDlg.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAppErrorDlgTest
{
namespace
{
std::vector<std::pair<cppstring, bool>> s_opened;

bool Capture(const cppstring& url, bool isFile)
{
    s_opened.emplace_back(url, isFile);
    return true;
}

class AppErrorDlg : public ::testing::Test
{
protected:
    void SetUp() override { s_opened.clear(); }

    GraphoniTest::URLOpenerScope m_opener{&Capture};
};

TEST_F(AppErrorDlg, ShowsTheMessageANewlineAndTheInformation)
{
    struct Case
    {
        const wchar_t* message;
        const wchar_t* details;
        const wchar_t* shown;
    } cases[] = {
        {L"The file could not be read.", L"It ends too early.", L"The file could not be read.\nIt ends too early."},
        {L"Something failed.", L"", L"Something failed.\n"},
        {L"", L"Only details", L"\nOnly details"},
    };
    for (const Case& c : cases)
    {
        SAppError error{c.message, c.details, L""};
        FakeDlgHost host(AppErrorDlgLayout());
        host.Start<GAppErrorDlg>(&error);
        EXPECT_EQ(host.Control(IDC_ASSERT_INFO_TEXT)->GetText(), c.shown);
        EXPECT_FALSE(host.Control(IDC_ASSERT_INFO_TEXT)->IsEditable());
        EXPECT_EQ(GAppErrorDlg::MakeInfoText(error), c.shown);
    }
}

TEST_F(AppErrorDlg, TheReportButtonOpensTheReportFileAndOKCloses)
{
    const std::string folder = GTextUtils::ConvertUTF16WideStringToUTF8String(GUtils::OSGetSystemTemporaryFolder());
    std::filesystem::create_directories(folder);
    const std::string path = (std::filesystem::path(folder) / "AppErrorDlgTest report.txt").string();
    std::ofstream(path) << "report";
    SAppError error{L"Message", L"Details", GTextUtils::ConvertUTF8StringToUTF16WideString(path)};

    FakeDlgHost host(AppErrorDlgLayout());
    host.Start<GAppErrorDlg>(&error);
    ASSERT_TRUE(host.Click(IDC_SEND_REPORT));
    ASSERT_EQ(s_opened.size(), 1u);
    EXPECT_EQ(s_opened[0].first, error.reportPath);
    EXPECT_TRUE(s_opened[0].second) << "opened as a file, not as a web address";
    EXPECT_FALSE(host.IsEnded()) << "the report opens beside the dialog";
    host.Click(IDOK);
    EXPECT_EQ(host.GetResult(), 1);
    std::filesystem::remove(path);
}

TEST_F(AppErrorDlg, WithoutAReportFileTheButtonIsOff)
{
    SAppError error{L"Message", L"Details", L""};
    FakeDlgHost host(AppErrorDlgLayout());
    host.Start<GAppErrorDlg>(&error);
    EXPECT_FALSE(host.Control(IDC_SEND_REPORT)->IsEnabled());
    EXPECT_FALSE(host.Click(IDC_SEND_REPORT));
    EXPECT_TRUE(s_opened.empty());
}
}  // namespace
}  // namespace InAppErrorDlgTest
