// The utility windows' logic: the window messages, toggling, and where a window may stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/GDrawing.h"
#include "gx/GUtilityWindow.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUtilityWindowTest
{
namespace
{
// A window whose platform half only records what it is asked to do.
class RecordingWindow : public GUtilityWindow
{
public:
    RecordingWindow() : GUtilityWindow(kDataBrowserType, nullptr) {}

    bool OSIsWindowVisible() override { return visible; }
    void OSShow() override
    {
        calls.push_back("show");
        visible = true;
    }
    void OSHide() override
    {
        calls.push_back("hide");
        visible = false;
    }
    bool OSIsWindowExpanded() override { return expanded; }
    void OSMinimize() override { calls.push_back("minimize"); }
    void OSExpand() override { calls.push_back("expand"); }
    void OSUpdateControls() override { calls.push_back("controls"); }
    GDeviceRect OSGetWindowPosition() override { return position; }
    void OSSetWindowPosition(const GDeviceRect& rect) override { position = rect; }

    bool visible = false;
    bool expanded = true;
    GDeviceRect position;
    std::vector<std::string> calls;
};

TEST(UtilityWindow, WindowMessagesShowHideAndToggleOnlyWhenNeeded)
{
    RecordingWindow window;
    struct Step
    {
        GMsg::EMessage message;
        bool visible;
        std::vector<std::string> calls;  // what the step asked of the platform
    } steps[] = {
        {GMsg::kShowUtilityWindow, true, {"show"}}, {GMsg::kShowWindow, true, {}},
        {GMsg::kHideWindow, false, {"hide"}},       {GMsg::kHideUtilityWindow, false, {}},
        {GMsg::kToggleUtilityWindow, true, {"show"}}, {GMsg::kToggleUtilityWindow, false, {"hide"}},
        {GMsg::kMinimizeUtilityWindow, false, {"minimize"}}, {GMsg::kExpandUtilityWindow, false, {"expand"}},
        {GMsg::kToggleUtilityWindowSize, false, {"minimize"}}, {GMsg::kUpdateControls, false, {"controls"}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(static_cast<int>(step.message));
        window.calls.clear();
        EXPECT_EQ(window.Message(step.message, nullptr), 0);
        EXPECT_EQ(window.IsWindowVisible(), step.visible);
        EXPECT_EQ(window.calls, step.calls);
    }
    window.expanded = false;
    window.calls.clear();
    window.Message(GMsg::kToggleUtilityWindowSize, nullptr);
    EXPECT_EQ(window.calls, std::vector<std::string>{"expand"});
}

TEST(UtilityWindow, AWindowIsHeldOffTheScreensBottomAndRightEdges)
{
    const GDeviceRect screen = GDrawing::GetPixelScreenRect();
    ASSERT_FALSE(screen.IsEmpty());
    const std::int32_t r = screen.right_;
    const std::int32_t b = screen.bottom_;
    struct Case
    {
        const char* what;
        GDeviceRect asked;  // left, top, right, bottom
        GDeviceRect placed;
    } cases[] = {
        {"inside stays", GDeviceRect(10, 20, 110, 220), GDeviceRect(10, 20, 110, 220)},
        {"past the bottom moves up", GDeviceRect(10, b - 50, 110, b + 50), GDeviceRect(10, b - 100, 110, b)},
        {"past the right moves left", GDeviceRect(r - 10, 20, r + 90, 220), GDeviceRect(r - 100, 20, r, 220)},
        {"above and left pass unchanged", GDeviceRect(-50, -40, 50, 60), GDeviceRect(-50, -40, 50, 60)},
        {"far edges do not overflow", GDeviceRect(INT32_MAX - 10, 0, INT32_MAX, 10),
         GDeviceRect(r - 10, 0, r, 10)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RecordingWindow window;
        window.SetWindowPosition(c.asked);
        EXPECT_EQ(window.position, c.placed);
    }
}

TEST(UtilityWindow, AWindowOfFixedSizeKeepsItsSize)
{
    RecordingWindow window;
    window.position = GDeviceRect(0, 0, 300, 120);
    window.SetResize(false);
    EXPECT_FALSE(window.CanResize());
    window.SetWindowPosition(GDeviceRect(40, 50, 900, 900));
    EXPECT_EQ(window.position, GDeviceRect(40, 50, 340, 170));
    window.SetResize(true);
    window.SetWindowPosition(GDeviceRect(40, 50, 60, 70));
    EXPECT_EQ(window.position, GDeviceRect(40, 50, 60, 70));
}
}  // namespace
}  // namespace InUtilityWindowTest
