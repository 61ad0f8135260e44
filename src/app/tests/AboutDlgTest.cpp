// The About boxes: what they show, built from their templates, and where their buttons lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "DialogHooks.h"
#include "Hooks.h"
#include "FakeDlgHost.h"
#include "dialogs/tests/LogCapture.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "dialogs/GAboutDlg.h"
#include "dialogs/GAboutTalwickDlg.h"
#include "dialogs/GHelp.h"
#include "prefs/GPreferences.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAboutDlgTest
{
namespace
{
using GResourceText::Text;

std::vector<std::pair<cppstring, bool>> s_opened;

bool Capture(const cppstring& url, bool isFile)
{
    s_opened.emplace_back(url, isFile);
    return true;
}

std::int32_t Version195(void*, std::uint16_t* major, std::uint16_t* minor)
{
    *major = 1;
    *minor = 95;
    return 0;
}

std::int32_t VersionError(void*, std::uint16_t*, std::uint16_t*) { return -3; }

class AboutDlg : public ::testing::Test
{
protected:
    void SetUp() override { s_opened.clear(); }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::URLOpenerScope m_opener{&Capture};
    GraphoniTest::DeviceLibraryVersionQueriesScope m_libraries;  // tests install their own
};

TEST(AboutDlgTexts, TheLibraryLineReplacesEveryMarker)
{
    struct Case
    {
        const wchar_t* templateText;
        const wchar_t* version;
        const wchar_t* expected;
    } cases[] = {
        {L"Device library version ^1", L"1.95", L"Device library version 1.95"},
        {L"Device library version ^1", L"", L"Device library version "},
        {L"^1 (^1)", L"2.0", L"2.0 (2.0)"},
        {L"No marker", L"2.0", L"No marker"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAboutDlg::MakeLibraryVersionText(c.templateText, L"^1", c.version), c.expected) << c.templateText;
}

TEST(AboutDlgTexts, CopyrightAndDescriptionFillTheirTemplates)
{
    struct Case
    {
        const wchar_t* templateText;
        const wchar_t* expected;
    } cases[] = {
        {L"Copyright %s %y %a.", L"Copyright \u00a9 2026 Holder."},
        {L"%y-%y %a", L"2026-2026 Holder"},
        {L"%s %y, no holder", L"\u00a9 2026, no holder"},
        // The holder is put in before the year: a holder's own "%y" becomes the year too.
        {L"%a", L"Holder"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAboutDlg::MakeCopyrightText(c.templateText, L"Holder", L"2026"), c.expected) << c.templateText;
    EXPECT_EQ(GAboutDlg::MakeCopyrightText(L"%a", L"Since %y", L"2026"), L"Since 2026");
    EXPECT_EQ(GAboutDlg::MakeDescriptionText(L"Graphoni%t Lite and Graphoni%t"), L"Graphoni\u00ae Lite and Graphoni\u00ae");
}

TEST(AboutDlgTexts, TheYearIsTheEndOfTheBuildDate)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Dec 16 2026 22:27:05", L"2026"},
        {L"Jan  1 1999 00:00:00", L"1999"},
    };
    for (const auto& [stamp, year] : cases)
        EXPECT_EQ(GAboutDlg::BuildYear(stamp), year) << stamp;
    const cppstring build = GTimeUtils::GetBuildDateTimeText();
    EXPECT_EQ(GAboutDlg::BuildYear(build), build.substr(7, 4));
}

TEST_F(AboutDlg, ShowsTheApplicationItsVersionAndItsBuild)
{
    m_libraries.Install(&Version195, nullptr);
    LogCapture log;
    FakeDlgHost host(AboutDlgLayout());
    host.Start<GAboutDlg>();

    const cppstring version = GetAppPrefs()->GetVersion();
    ASSERT_FALSE(version.empty());
    const cppstring build = GTimeUtils::GetBuildDateTimeText();
    const cppstring year = GAboutDlg::BuildYear(build);
    EXPECT_EQ(host.GetTitle(), L"About Graphoni Lite");
    EXPECT_EQ(host.GetTitle(), Text(L"IDSX_ABOUTTHISAPP") + GApplicationBrain::GetApplicationName());

    const std::pair<ControlKey, cppstring> shown[] = {
        {IDC_ABOUT_APPLICATION_NAME, L"Graphoni Lite " + version},
        {IDC_ABOUT_BUILD_DATE_TIME, build},
        {IDC_ABOUT_APPLICATION_ISBN, Text(L"IDSX_GN_APPLICATION_ISBN")},
        {IDC_ABOUT_HVIOLIB_VERSION, L"Device library version 1.95"},
        {IDC_ABOUT_DESCRIPTION,
         L"Graphoni\u00ae Lite collects, graphs and analyses the data of science-education sensors."},
        {IDC_ABOUT_TAG_LINE, Text(L"IDSX_ABOUT_GN_TAG_LINE")},
        {IDC_ABOUT_COPYRIGHT, L"Copyright \u00a9 " + year + L" Talwick. All rights reserved."},
        {IDC_ABOUT_SECOND_COPYRIGHT, L""},
    };
    for (const auto& [key, text] : shown)
        EXPECT_EQ(host.Control(key)->GetText(), text) << key.GetName();
    // The support folder has no control here: reported, and nothing else is missing.
    EXPECT_TRUE(LogCapture::Contains("could not find value for key \"ITEM_NOT_SUPPORTED_ON_LINUX\""));
    EXPECT_EQ(LogCapture::CountContaining("could not find value"), 1);

    host.Click(IDOK);
    EXPECT_EQ(host.GetResult(), 1);
}

TEST_F(AboutDlg, ALibraryThatReportsAnErrorLeavesTheMarkerEmpty)
{
    for (auto query : {&VersionError, static_cast<GUtils::HVIOGetDLLVersionProc>(nullptr)})
    {
        m_libraries.Install(query, nullptr);
        LogCapture quiet;
        FakeDlgHost host(AboutDlgLayout());
        host.Start<GAboutDlg>();
        EXPECT_EQ(host.Control(IDC_ABOUT_HVIOLIB_VERSION)->GetText(), L"Device library version ");
    }
}

TEST_F(AboutDlg, BothBoxesOpenTheWebSiteAndShareTheirHelpPage)
{
    GHelp::InitHelp();
    struct Case
    {
        const DlgLayout* layout;
        ControlKey webButton;
        std::function<void(FakeDlgHost&)> start;
    } cases[] = {
        {&AboutDlgLayout(), IDC_ABOUT_WEB_SITE, [](FakeDlgHost& h) { h.Start<GAboutDlg>(); }},
        {&AboutTalwickDlgLayout(), IDC_ABOUT_TALWICK_WEB_SITE, [](FakeDlgHost& h) { h.Start<GAboutTalwickDlg>(); }},
    };
    for (const Case& c : cases)
    {
        s_opened.clear();
        LogCapture quiet;
        FakeDlgHost host(*c.layout);
        c.start(host);
        ASSERT_TRUE(host.Click(c.webButton));
        host.Click(IDC_HELP_BUTTON);
        ASSERT_EQ(s_opened.size(), 2u) << c.webButton.GetName();
        EXPECT_EQ(s_opened[0], std::make_pair(Text(L"IDSX_TALWICK_WEB_SITE"), false));
        EXPECT_EQ(s_opened[1].first.substr(s_opened[1].first.rfind(L'/') + 1), GHelp::gHTMLPageNames[static_cast<EHelpPage>(18)]);
        EXPECT_TRUE(s_opened[1].second);
        EXPECT_FALSE(host.IsEnded()) << "neither button closes the box";
    }
}

TEST_F(AboutDlg, TheInternationalSiteWithoutAChineseLanguage)
{
    ASSERT_EQ(GUtils::OSGetLangIsoCode(), L"");
    GAboutDlg::OpenWebSite(true);
    GAboutTalwickDlg talwick;
    talwick.OnWWWTalwickIntl();
    EXPECT_EQ(s_opened, (std::vector<std::pair<cppstring, bool>>(2, {Text(L"IDSX_TALWICK_INTL_WEB_SITE"), false})));
}

TEST_F(AboutDlg, TheMakerBoxShowsItsThreeTexts)
{
    FakeDlgHost host(AboutTalwickDlgLayout());
    LogCapture log;
    host.Start<GAboutTalwickDlg>();
    const std::pair<ControlKey, const wchar_t*> shown[] = {
        {IDC_ABOUT_TALWICK, L"IDSX_ABOUT_TALWICK"},
        {IDC_ABOUT_TALWICK_MARKETING, L"IDSX_ABOUT_MARKETING"},
        {IDC_ABOUT_TALWICK_MORE_INFO, L"IDSX_ABOUT_MORE_INFO"},
    };
    for (const auto& [key, text] : shown)
    {
        EXPECT_EQ(host.Control(key)->GetText(), Text(text)) << key.GetName();
        EXPECT_NE(host.Control(key)->GetText(), text) << "the text exists in the string files";
    }
    EXPECT_FALSE(LogCapture::Contains("could not find value"));
    host.Click(IDOK);
    EXPECT_EQ(host.GetResult(), 1);
}

TEST_F(AboutDlg, TheEntriesRunTheirBoxes)
{
    ScopedFakeDialogs dialogs([](FakeDlgHost& h) { h.Click(IDOK); });
    LogCapture quiet;
    GDialogs::OSAboutDialog();
    GDialogs::OSAboutTalwickDialog();
    EXPECT_EQ(dialogs.GetTitleKeys(), (std::vector<std::wstring>{L"IDSX_ABOUTTHISAPP", L"IDSX_ABOUT_TALWICK_TITLE"}));
}
}  // namespace
}  // namespace InAboutDlgTest
