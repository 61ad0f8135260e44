// The footer line of printed sheets, from the footer preferences.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "Hooks.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "document/GDocument.h"
#include "page/GPage.h"
#include "page/SPrintOptions.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageFootersTest
{
namespace
{
using GResourceText::Text;

std::time_t PinnedTime() { return 1'800'000'000; }

// The brain with the footer options, the document's pages, file name and page on show put back
// at the end, and the clock pinned.
class FooterScope
{
public:
    FooterScope()
        : m_options(GetAppPrefs()->GetPrintOptions()),
          m_fileName(Document()->GetFileName()),
          m_pages(Document()->GetNumPages()),
          m_current(Document()->GetCurrentPageIndex()),
          m_title(Document()->GetCurrentPage()->GetTitle()),
          m_clock(&PinnedTime)
    {
    }
    ~FooterScope()
    {
        GetAppPrefs()->SetPrintOptions(m_options);
        while (Document()->GetNumPages() > m_pages)
            GStdObject::DeleteObject(Document(), Document()->GetPageByIndex(Document()->GetNumPages() - 1)->GetID());
        Document()->SetCurrentPageIndex(m_current, false);
        Document()->GetCurrentPage()->SetTitle(m_title);
        Document()->SetFileName(m_fileName);
    }
    FooterScope(const FooterScope&) = delete;
    FooterScope& operator=(const FooterScope&) = delete;

    GApplicationBrain* Brain() const { return m_brain.get(); }
    GDocument* Document() const { return m_brain->GetDocument(); }
    // The options with the footer on and the switches at their defaults.
    static SPrintOptions FooterOn()
    {
        SPrintOptions options;
        options.m_bShowFooter = true;
        options.m_bFooterPageTitle = true;
        options.m_bFooterPageNumber = true;
        options.m_bFooterDate = true;
        options.m_bFooterFileName = false;
        return options;
    }
    // Pages until there are count of them; the last one.
    GPage* PageNumbered(std::uint64_t count)
    {
        while (Document()->GetNumPages() < count)
        {
            std::unique_ptr<GPage> page = Document()->CreatePage();
            Document()->InsertObject(page.release(), 0, true);
        }
        return Document()->GetPageByIndex(count - 1);
    }

private:
    GraphoniTest::BrainScope m_brain;
    SPrintOptions m_options;
    cppstring m_fileName;
    std::uint64_t m_pages;
    std::uint64_t m_current;
    cppstring m_title;
    GraphoniTest::WallClockScope m_clock;
};
}  // namespace

TEST(PageFooters, FooterOffGivesNothingOrOnlyThePageNumberWhenAskedFor)
{
    FooterScope scope;
    SPrintOptions options = FooterScope::FooterOn();
    options.m_bShowFooter = false;
    GetAppPrefs()->SetPrintOptions(options);

    EXPECT_EQ(scope.Brain()->GetFooterString(scope.Document()->GetCurrentPage()), L"");
    EXPECT_EQ(scope.Brain()->GetNumberedFooterString(7, false), L"");
    const cppstring expected =
        GTextUtils::StringReplace(Text(L"IDSX_PAGE_NUMBER"), Text(L"IDSX_PAGE_NUMBER_SUB"), L"7");
    EXPECT_EQ(scope.Brain()->GetNumberedFooterString(7, true), expected);
    EXPECT_NE(expected.find(L'7'), cppstring::npos);
    EXPECT_EQ(expected.find(Text(L"IDSX_PAGE_NUMBER_SUB")), cppstring::npos);
}

TEST(PageFooters, EachPartAppearsInItsPlaceWithItsSeparatorsAsTheSwitchesSay)
{
    const cppstring gap = Text(L"IDSX_TWOSPACES");
    const cppstring number = Text(L"IDSX_LPAREN") + L"3" + Text(L"IDSX_RPAREN") + Text(L"IDSX_SPACE");
    struct SCase
    {
        const char* what;
        const wchar_t* name;
        const wchar_t* comment;
        const wchar_t* title;
        bool showTitle, showNumber, showDate, showFile;
        // The footer with {date} standing for the date and time.
        cppstring expected;
    };
    const SCase cases[] = {
        {"defaults, empty name and comment", L"", L"", L"Motion", true, true, true, false,
         gap + gap + L"Motion" + gap + number + gap + L"{date}"},
        {"an untitled page leaves the title and its separator out", L"", L"", L"", true, true, true, false,
         gap + gap + number + gap + L"{date}"},
        {"everything on", L"Ada", L"Lab 4", L"Motion", true, true, true, true,
         L"Ada" + gap + L"Lab 4" + gap + L"Motion" + gap + number + gap + L"{date}" + gap + L"cart.run"},
        {"only the name and comment", L"Ada", L"Lab 4", L"Motion", false, false, false, false,
         L"Ada" + gap + L"Lab 4" + gap},
        {"file name alone keeps its separator", L"", L"", L"Motion", false, false, false, true,
         gap + gap + gap + L"cart.run"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        FooterScope scope;
        SPrintOptions options;
        options.m_bShowFooter = true;
        options.m_sFooterName = c.name;
        options.m_sFooterComment = c.comment;
        options.m_bFooterPageTitle = c.showTitle;
        options.m_bFooterPageNumber = c.showNumber;
        options.m_bFooterDate = c.showDate;
        options.m_bFooterFileName = c.showFile;
        GetAppPrefs()->SetPrintOptions(options);
        scope.Document()->SetFileName(L"cart.run.graphoni");
        GPage* third = scope.PageNumbered(3);
        third->SetTitle(c.title);
        const cppstring now = GTimeUtils::OSGetCurrentStdDateTimeText();

        const cppstring expected = GTextUtils::StringReplace(c.expected, L"{date}", now);
        EXPECT_EQ(scope.Brain()->GetFooterString(third), expected);
        // A sheet with only a number takes the title of the page on show.
        scope.Document()->SetCurrentPageIndex(2, false);
        EXPECT_EQ(scope.Brain()->GetNumberedFooterString(3, false), expected);
        EXPECT_EQ(scope.Brain()->GetNumberedFooterString(3, true), expected);
    }
}

TEST(PageFooters, ThePageNumberIsThePagesPlaceInTheDocumentWhateverOrderSheetsArePrinted)
{
    FooterScope scope;
    SPrintOptions options = FooterScope::FooterOn();
    options.m_bFooterDate = false;
    options.m_bFooterPageTitle = false;
    GetAppPrefs()->SetPrintOptions(options);
    GPage* third = scope.PageNumbered(3);
    GPage* first = scope.Document()->GetPageByIndex(0);
    const cppstring gap = Text(L"IDSX_TWOSPACES");
    const auto numbered = [&gap](const wchar_t* n) {
        return gap + gap + Text(L"IDSX_LPAREN") + n + Text(L"IDSX_RPAREN") + Text(L"IDSX_SPACE");
    };

    EXPECT_EQ(scope.Brain()->GetFooterString(third), numbered(L"3"));
    EXPECT_EQ(scope.Brain()->GetFooterString(first), numbered(L"1"));
    EXPECT_EQ(scope.Brain()->GetFooterString(third), numbered(L"3"));
    // The numbered form shows the number it is given.
    EXPECT_EQ(scope.Brain()->GetNumberedFooterString(12, false), numbered(L"12"));
}

TEST(PageFooters, AFileNameWithoutAFullStopIsShownWhole)
{
    FooterScope scope;
    SPrintOptions options;
    options.m_bShowFooter = true;
    options.m_bFooterFileName = true;
    GetAppPrefs()->SetPrintOptions(options);
    const cppstring gap = Text(L"IDSX_TWOSPACES");
    scope.Document()->SetFileName(L"Pendulum");
    EXPECT_EQ(scope.Brain()->GetFooterString(scope.Document()->GetCurrentPage()), gap + gap + gap + L"Pendulum");
}
}  // namespace InPageFootersTest
