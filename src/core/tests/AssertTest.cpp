#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "Hooks.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAssertTest
{
namespace
{
namespace fs = std::filesystem;

std::vector<GUtils::SAlertRequest> s_alerts;
std::vector<std::pair<cppstring, bool>> s_opened;
int s_answer = 0;

// The system-log lines the test's trace capture has kept.
std::vector<cppstring>& SystemLog() { return GraphoniTest::TraceCapture::Lines(); }

int Answer(const GUtils::SAlertRequest& request)
{
    s_alerts.push_back(request);
    return s_answer;
}

bool CaptureOpen(const cppstring& url, bool isFile)
{
    s_opened.emplace_back(url, isFile);
    return true;
}

using GUTF8Text::Narrow;

using GResourceText::Text;

class AssertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLBResourceStrings::LoadResourceStrings();  // its own trace is not part of these tests
        SystemLog().clear();
        s_alerts.clear();
        s_opened.clear();
        s_answer = 0;
    }

    void TearDown() override
    {
        GUtils::CloseLog();
    }

private:
    GraphoniTest::TraceCapture m_systemLog;
    GraphoniTest::AlertResponderScope m_responder{&Answer};
    GraphoniTest::FileOpenerScope m_opener{[](const cppstring& path, bool) { return CaptureOpen(path, true); }};
};
}  // namespace

TEST_F(AssertTest, APassingAssertionReturnsTrueAndDoesNothingElse)
{
    EXPECT_TRUE(GUtils::AssertPreamble(true, "/src/GFoo.cpp", "Bar", 12, L"x"));
    EXPECT_TRUE(GSTD_ASSERT(1 + 1 == 2));
    EXPECT_TRUE(SystemLog().empty());
    EXPECT_TRUE(s_alerts.empty());
}

TEST_F(AssertTest, TheAlertNamesTheFailureAndItsSecondButtonOpensTheReport)
{
    struct Case
    {
        const wchar_t* testingInfo;
        int line;
        int answer;
        std::vector<cppstring> expectedParts;
        const wchar_t* absentPart;
    };
    const Case cases[] = {
        {L"x", 12, 0, {L"Bar", L"GFoo", L"line 12", L"Details: x"}, L"^ASSERT_"},
        {L"", 12, 1, {L"Details: " + Text(L"IDSX_NONE")}, L"^ASSERT_INFO^"},
        // A negative line leaves its marker in the alert; the report still shows the number.
        {L"x", -1, 1, {L"line ^ASSERT_LINE^"}, L"-1"},
    };
    const cppstring reportPath = GUtils::OSGetSystemTemporaryFolder() + Text(L"IDSX_ASSERT_TEMPLATE_NAME");
    for (const Case& c : cases)
    {
        s_alerts.clear();
        s_opened.clear();
        s_answer = c.answer;
        GUtils::AssertDialog(L"GFoo", L"Bar", c.line, c.testingInfo, L"the object tree", L"");

        ASSERT_EQ(s_alerts.size(), 1u);
        const GUtils::SAlertRequest& alert = s_alerts[0];
        EXPECT_EQ(alert.title, Text(L"IDSX_NON_FATAL_APP_ERROR_TITLE"));
        EXPECT_EQ(alert.message, Text(L"IDSX_ASSERT_MESSAGE"));
        EXPECT_EQ(alert.buttons, (std::vector<cppstring>{Text(L"IDSX_OK"), Text(L"IDSX_NON_FATAL_APP_ERROR_EMAIL_QLB")}));
        EXPECT_EQ(alert.escapeButton, 0);
        EXPECT_EQ(alert.style, GUtils::kAlertCritical);
        for (const cppstring& part : c.expectedParts)
            EXPECT_NE(alert.info.find(part), cppstring::npos) << Narrow(alert.info) << " lacks " << Narrow(part);
        EXPECT_EQ(alert.info.find(c.absentPart), cppstring::npos) << Narrow(alert.info);

        if (c.answer == 1)
        {
            ASSERT_EQ(s_opened.size(), 1u);
            EXPECT_EQ(s_opened[0].first, reportPath);
            EXPECT_TRUE(s_opened[0].second);
        }
        else
        {
            EXPECT_TRUE(s_opened.empty());
        }
    }
}

TEST_F(AssertTest, TheFailureAndTheDebugTraceReachTheOpenLog)
{
    const cppstring path = GUtils::OpenLog();
    ASSERT_FALSE(path.empty());
    GUtils::AssertDialog(L"GFoo", L"Bar", 12, L"x", L"the object tree", L"");
    GUtils::CloseLog();

    cppstring content;
    ASSERT_TRUE(GUtils::ReadFileIntoString(path, &content));
    const std::regex expected("[0-9]{2}:[0-9]{2} GUtils AssertDialog:[0-9]+ Assert Failed! x GFoo Bar 12\r"
                              "[0-9]{2}:[0-9]{2} GUtils Trace:[0-9]+ the object tree\r");
    EXPECT_TRUE(std::regex_match(Narrow(content), expected)) << Narrow(content);
    // Without a report under way the debug trace goes to the system log, with the alert's location.
    ASSERT_FALSE(SystemLog().empty());
    EXPECT_TRUE(std::regex_match(Narrow(SystemLog().back()), std::regex("GUtils AssertDialog\\([0-9]+\\) : the object tree\r")));
}

TEST_F(AssertTest, TheReportIsNeverWrittenThroughASymbolicLink)
{
    const std::string folder = Narrow(GUtils::OSGetSystemTemporaryFolder());
    const std::string report = folder + Narrow(Text(L"IDSX_ASSERT_TEMPLATE_NAME"));
    const std::string target = folder + "link-target.txt";
    std::ofstream(target) << "precious";
    fs::remove(report);
    fs::create_symlink(target, report);

    const cppstring path = GUtils::SetUpAssertReport(L"GFoo", L"Bar", 12, L"x", L"", L"");

    EXPECT_EQ(Narrow(path), report);
    EXPECT_TRUE(fs::is_symlink(report));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
    fs::remove(report);
    fs::remove(target);

    // Without the link the report is written, readable by its owner only.
    ASSERT_EQ(GUtils::SetUpAssertReport(L"GFoo", L"Bar", 12, L"x", L"", L""), path);
    EXPECT_EQ(fs::status(report).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}
}  // namespace InAssertTest
