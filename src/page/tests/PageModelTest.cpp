// A page's own state: what a new page reports, its options record, its accessors, the counts of
// its objects and the page-information pop-up.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PageHooks.h"
#include "UIObjectScene.h"
#include "gx/GDrawing.h"
#include "gx/GXColor.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageModelTest
{
namespace
{
using GraphoniTest::TakePageInfoPopUps;
using UIObjectTest::Scene;

using GResourceText::Text;

bool SameRGB(const SColor& color, unsigned short red, unsigned short green, unsigned short blue)
{
    return color.red == red && color.green == green && color.blue == blue;
}

class PageModel : public Scene
{
protected:
    GPage fresh{&application};
};

TEST_F(PageModel, ANewPageReportsTheDefaults)
{
    struct Case
    {
        const char* what;
        std::function<bool(const GPage&)> holds;
    };
    const std::vector<Case> cases = {
        {"title is blank", [](const GPage& p) { return p.GetTitle() == Text(L"IDSX_BLANK"); }},
        {"information is blank", [](const GPage& p) { return p.GetPageInfo() == Text(L"IDSX_BLANK"); }},
        {"information not shown", [](const GPage& p) { return !p.IsDisplayPageInfo(); }},
        {"tanzanite paper", [](const GPage& p) { return SameRGB(p.GetPageColor(), 0xCCCC, 0xCCCC, 0xFFFF); }},
        {"standard colour 29", [](const GPage& p) { return p.GetPageColor().eColor == 29; }},
        {"standard colour 30", [](const GPage& p) { return p.GetGraphPaperLineColor().eColor == 30; }},
        {"no graph paper", [](const GPage& p) { return !p.IsGraphPaper(); }},
        {"quarter-inch lines", [](const GPage& p) { return p.GetGraphPaperLineSpacing() == 0.25; }},
        {"cornflower lines", [](const GPage& p) { return SameRGB(p.GetGraphPaperLineColor(), 0x8484, 0x7070, 0xFFFF); }},
        {"next location (1, 1)",
         [](const GPage& p) { return p.GetNextLocation().x == 1.0 && p.GetNextLocation().y == 1.0; }},
        {"not visible", [](const GPage& p) { return !p.IsVisible() && !p.IsShown(); }},
        {"first time", [](const GPage& p) { return p.IsFirstTime(); }},
        {"no prediction drawing", [](const GPage& p) { return !p.IsDrawPrediction(); }},
        {"no arrangement pending", [](const GPage& p) { return !p.IsAutoArrangeNextDraw(); }},
        {"replay hidden, never placed",
         [](const GPage& p) { return !p.IsReplayShowing() && p.GetReplayPosition() == GDeviceRect(); }},
        {"bounds of the largest window content",
         [](const GPage& p) { return p.GetXBounds() == GDrawing::GetRealMaxClientRect(); }},
        {"no objects", [](const GPage& p) { return p.GetNumObjects() == 0 && p.GetNumSelectedObjects() == 0; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(fresh)) << c.what;
}

TEST_F(PageModel, TheTimersArePreparedButNotRunning)
{
    const GQLBTimer& refresh = fresh.GetRefreshTimer();
    EXPECT_EQ(refresh.GetTimerStatus(), GQLBTimer::kTimerStopped);
    EXPECT_EQ(refresh.GetInterval(), 100);
    EXPECT_EQ(refresh.GetTargetID(), fresh.GetID());

    GQLBTimer& tooltip = fresh.GetTooltipInfo().timer;
    EXPECT_EQ(tooltip.GetTimerStatus(), GQLBTimer::kTimerStopped);
    EXPECT_EQ(tooltip.GetInterval(), 500);
    EXPECT_EQ(tooltip.GetTargetID(), fresh.GetID());
    EXPECT_TRUE(fresh.GetTooltipInfo().text.empty());
}

TEST_F(PageModel, TheOptionsRoundTripAndThePageNumberIsNeverKept)
{
    SPageDlgOptions options;
    options.title = L"Motion";
    options.pageColor = L"1 2 3";
    options.bShowPageInfo = true;
    options.pageInfo = L"Walk slowly.";
    options.bGraphPaper = true;
    options.lineSpacing = 0.5;
    options.lineColor = L"4 5 6";
    options.pageNumber = 7;
    fresh.SetSPageDlgOptions(options);

    const SPageDlgOptions back = fresh.GetSPageDlgOptions();
    EXPECT_EQ(back.title, L"Motion");
    EXPECT_EQ(back.pageColor, L"1 2 3");
    EXPECT_TRUE(back.bShowPageInfo);
    EXPECT_EQ(back.pageInfo, L"Walk slowly.");
    EXPECT_TRUE(back.bGraphPaper);
    EXPECT_EQ(back.lineSpacing, 0.5);
    EXPECT_EQ(back.lineColor, L"4 5 6");
    EXPECT_EQ(back.pageNumber, 0u);

    fresh.SetSPageDlgOptions(fresh.GetSPageDlgOptions());
    const SPageDlgOptions again = fresh.GetSPageDlgOptions();
    EXPECT_EQ(again.title, back.title);
    EXPECT_EQ(again.pageColor, back.pageColor);
    EXPECT_EQ(again.pageInfo, back.pageInfo);
    EXPECT_EQ(again.lineColor, back.lineColor);
}

TEST_F(PageModel, EachAccessorChangesOnlyItsOwnField)
{
    struct Case
    {
        const char* what;
        std::function<void(GPage&)> set;
        std::function<bool(const GPage&)> changed;
    };
    const SColor red(0xFFFF, 0, 0);
    const std::vector<Case> cases = {
        {"title", [](GPage& p) { p.SetTitle(L"T"); }, [](const GPage& p) { return p.GetTitle() == L"T"; }},
        {"page colour", [&](GPage& p) { p.SetPageColor(red); }, [&](const GPage& p) { return p.GetPageColor() == red; }},
        {"display information", [](GPage& p) { p.SetDisplayPageInfo(true); },
         [](const GPage& p) { return p.IsDisplayPageInfo(); }},
        {"information", [](GPage& p) { p.SetPageInfo(L"I"); }, [](const GPage& p) { return p.GetPageInfo() == L"I"; }},
        {"graph paper", [](GPage& p) { p.SetGraphPaper(true); }, [](const GPage& p) { return p.IsGraphPaper(); }},
        {"spacing", [](GPage& p) { p.SetGraphPaperLineSpacing(1.5); },
         [](const GPage& p) { return p.GetGraphPaperLineSpacing() == 1.5; }},
        {"line colour", [&](GPage& p) { p.SetGraphPaperLineColor(red); },
         [&](const GPage& p) { return p.GetGraphPaperLineColor() == red; }},
        {"first time", [](GPage& p) { p.SetFirstTime(false); }, [](const GPage& p) { return !p.IsFirstTime(); }},
        {"prediction", [](GPage& p) { p.SetDrawPrediction(true); }, [](const GPage& p) { return p.IsDrawPrediction(); }},
        {"arrangement", [](GPage& p) { p.SetAutoArrangeNextDraw(true); },
         [](const GPage& p) { return p.IsAutoArrangeNextDraw(); }},
        {"next location", [](GPage& p) { p.SetNextLocation(SRealPoint{2.0, 3.0}); },
         [](const GPage& p) { return p.GetNextLocation().x == 2.0 && p.GetNextLocation().y == 3.0; }},
    };
    for (const Case& c : cases)
    {
        GPage subject{&application};
        c.set(subject);
        EXPECT_TRUE(c.changed(subject)) << c.what;
        int othersChanged = 0;
        for (const Case& other : cases)
        {
            if (&other != &c && other.changed(subject))
                ++othersChanged;
        }
        EXPECT_EQ(othersChanged, 0) << c.what;
    }
}

TEST_F(PageModel, ObjectsAreCountedByKindSelectionAndLock)
{
    auto& graph = Add(&fresh, kPageGraphCartesianType);
    auto& lockedGraph = Add(&fresh, kPageGraphCartesianType);
    auto& table = Add(&fresh, kPageTableType);
    Add(&fresh, kPageTextType);
    graph.SetSelected(true);
    lockedGraph.SetSelected(true);
    lockedGraph.SetLocked(true);
    table.SetLocked(true);

    EXPECT_EQ(fresh.GetNumObjects(), 4u);
    EXPECT_EQ(fresh.GetNumSelectedObjects(), 2u);
    EXPECT_EQ(fresh.GetNumSelectedUnlockedObjects(), 1u);
    EXPECT_EQ(fresh.GetNumSelectedLockedObjects(), 1u);
    EXPECT_EQ(fresh.GetNumOfType(kPageGraphCartesianType), 2u);
    EXPECT_EQ(fresh.GetNumOfType(kPageTableType), 1u);
    EXPECT_EQ(fresh.GetNumSelectedOfType(kPageGraphCartesianType), 2u);
    EXPECT_EQ(fresh.GetNumSelectedOfType(kPageTableType), 0u);
}

TEST_F(PageModel, ThePageInformationPopsUpOnceWhenFirstShownWithItOn)
{
    TakePageInfoPopUps();
    fresh.SetPageInfo(L"Read me first.");

    fresh.Show();
    EXPECT_TRUE(fresh.IsVisible());
    EXPECT_TRUE(TakePageInfoPopUps().empty()) << "display is off";
    EXPECT_TRUE(fresh.IsFirstTime());

    fresh.SetDisplayPageInfo(true);
    fresh.Hide();
    EXPECT_FALSE(fresh.IsVisible());
    fresh.Show();
    EXPECT_EQ(TakePageInfoPopUps(), std::vector<cppstring>{L"Read me first."});
    EXPECT_FALSE(fresh.IsFirstTime());

    fresh.Hide();
    fresh.Show();
    EXPECT_TRUE(TakePageInfoPopUps().empty()) << "only once";

    fresh.SetFirstTime(true);
    fresh.ShowInfoText();
    EXPECT_EQ(TakePageInfoPopUps().size(), 1u);
}
}  // namespace
}  // namespace InPageModelTest
