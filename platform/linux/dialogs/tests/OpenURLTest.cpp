// Opening web addresses and files: only the web and the program's own files reach the system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "DialogHooks.h"
#include "Hooks.h"
#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InOpenURLTest
{
namespace
{
std::vector<std::pair<cppstring, bool>> s_opened;
std::vector<cppstring> s_alerts;

bool Capture(const cppstring& url, bool isFile)
{
    s_opened.emplace_back(url, isFile);
    return true;
}

int AnswerAlert(const GUtils::SAlertRequest& request)
{
    s_alerts.push_back(request.message + request.info);
    return 0;
}

using GUTF8Text::Wide;

class OpenURL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_opened.clear();
        s_alerts.clear();
    }
    GraphoniTest::URLOpenerScope m_opener{&Capture};
    GraphoniTest::AlertResponderScope m_responder{&AnswerAlert};
};

TEST_F(OpenURL, OnlyTheWebAndOurOwnFilesAreOpened)
{
    namespace fs = std::filesystem;
    const std::string temp = GTextUtils::ConvertUTF16WideStringToUTF8String(GUtils::OSGetSystemTemporaryFolder());
    const std::string report = temp + "report.txt";
    std::ofstream(report) << "report";
    const std::string link = temp + "link-to-etc";
    fs::remove(link);
    fs::create_directory_symlink("/etc", link);
    const std::string resources = GTextUtils::ConvertUTF16WideStringToUTF8String(GUtils::OSGetSupportFolder());

    struct Case
    {
        cppstring target;
        bool isFile;
        bool opened;
    } cases[] = {
        {L"https://example.org/help?page=1", false, true},
        {L"HTTP://example.org", false, true},
        {L"http://", false, false},
        {L"file:///etc/passwd", false, false},
        {L"javascript:alert(1)", false, false},
        {L"mailto:someone@example.org", false, false},
        {L"smb://server/share", false, false},
        {L"/etc/passwd", true, false},
        {L"etc/passwd", true, false},
        {Wide(report), true, true},
        {Wide(resources + "EnglishStrings.txt"), true, true},
        {Wide(GTextUtils::ConvertUTF16WideStringToUTF8String(GUtils::OSGetLogFolder())), true, true},
        {Wide(temp + "../../etc/passwd"), true, false},
        {Wide(link + "/passwd"), true, false},
        {Wide(report + "\n"), true, false},
        {L"", false, false},
        {L"", true, false},
    };
    for (const Case& c : cases)
    {
        s_opened.clear();
        EXPECT_EQ(GDialogs::OSLaunchURL(c.target, c.isFile), c.opened) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.target);
        EXPECT_EQ(s_opened.size(), c.opened ? 1u : 0u);
    }
    EXPECT_TRUE(s_alerts.empty()) << "launching shows no message";
    fs::remove(link);
    fs::remove(report);
}

TEST_F(OpenURL, ARefusedOrFailedOpenTellsTheUser)
{
    for (const cppstring& target : {cppstring(L"/etc/passwd"), cppstring()})
    {
        s_alerts.clear();
        EXPECT_FALSE(GDialogs::OSOpenURL(target, true));
        ASSERT_EQ(s_alerts.size(), 1u);
        const cppstring expected = GTextUtils::StringReplace(
            QLBResourceStrings::StringValueForKey(L"IDSX_OPEN_URL_ERROR"),
            QLBResourceStrings::StringValueForKey(L"IDSX_OPEN_URL_ERROR_SUB"), target);
        EXPECT_NE(s_alerts[0].find(expected.substr(0, 20)), cppstring::npos);
    }
    s_alerts.clear();
    EXPECT_TRUE(GDialogs::OSOpenURL(L"https://example.org", false));
    EXPECT_TRUE(s_alerts.empty());
}
}  // namespace
}  // namespace InOpenURLTest
