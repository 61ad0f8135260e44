#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <memory>

#include "Hooks.h"
#include "PageHooks.h"
#include "page/MCPage.h"
#include "page/MCPageHolderView.h"
#include "page/tests/PageElementScene.h"
#include "gx/GXQtHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPagePlatformTest
{
namespace
{
bool HasLine(const GraphoniTest::TraceCapture& log, const cppstring& text)
{
    const std::vector<cppstring>& lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const cppstring& line) { return line.find(text) != cppstring::npos; });
}

class PagePlatform : public Scene
{
protected:
    ~PagePlatform() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    MCPage* View(const GPage& of) const { return qobject_cast<MCPage*>(GXQt::Widget(of.GetXOSUIObjectPtr())); }
};

TEST_F(PagePlatform, ThePageViewGetsThePagesContextualMenuByTheNameTheResourcesGive)
{
    std::vector<cppstring> asked;
    GraphoniTest::ContextMenuSourceScope menus([&asked](const cppstring& name) {
        asked.push_back(name);
        return new QMenu;
    });
    GPage shown(&application);
    EXPECT_EQ(asked, std::vector<cppstring>{L"PageContextualMenu"});
    ASSERT_NE(View(shown)->contextualMenu(), nullptr);
    EXPECT_EQ(View(shown)->contextualMenu()->parent(), View(shown));
}

TEST_F(PagePlatform, WithoutMenuDescriptionsThePageHasNoContextualMenu)
{
    GraphoniTest::ContextMenuSourceScope menus(nullptr);
    GPage shown(&application);
    EXPECT_EQ(View(shown)->contextualMenu(), nullptr);
}

TEST_F(PagePlatform, ATooltipBecomesThePageViewsAndIsLoggedAndHidingItTakesItAway)
{
    GraphoniTest::TraceCapture log;
    page.OS_XShowTooltip(L"Position (m)", SRealPoint(1, 1));
    EXPECT_EQ(View(page)->toolTip(), QStringLiteral("Position (m)"));
    EXPECT_TRUE(HasLine(log, L"setToolTip: Position (m)"));
    page.OS_XHideTooltip();
    EXPECT_TRUE(View(page)->toolTip().isEmpty());
    page.OS_XShowTooltip(L"Time (s)", SRealPoint(1, 1));
    page.OS_XShowTooltip(L"", SRealPoint(1, 1));
    EXPECT_TRUE(View(page)->toolTip().isEmpty());
}

TEST_F(PagePlatform, ARightPressReachingThePageIsOnlyLogged)
{
    GraphoniTest::TraceCapture log;
    page.OS_XHandleAlternateButtonDown(SXMouseState());
    EXPECT_TRUE(HasLine(log, L"Check mouse hit detection in GWorld"));
}

TEST_F(PagePlatform, RedrawRequestsMarkThePageViewAtThePagesScale)
{
    MCPageHolderView holder;
    holder.resize(616, 736);
    holder.show();
    page.SetXBounds(GRealRect(0, 0, 5, 6));
    holder.swapInPage(View(page));
    holder.resize(316, 376);  // the page, 360 x 432 points, now shows at 300 x 360
    GraphoniTest::PaintCounter paints(View(page));
    for (int pass = 0; pass < 3; ++pass)
        paints.TakePaints();

    struct Request
    {
        const char* what;
        std::function<void()> ask;
        int paints;
    };
    const Request requests[] = {
        {"the whole page", [this] { page.OS_XInvalidate(); }, 1},
        {"a rectangle", [this] { page.OS_XInvalidateRect(GRealRect(1, 1, 2, 2)); }, 1},
        {"nothing asked", [] {}, 0},
    };
    for (const Request& request : requests)
    {
        request.ask();
        EXPECT_EQ(std::min(paints.TakePaints(), 1), request.paints) << request.what;
    }
}

TEST_F(PagePlatform, APageWhoseViewWasLentKeepsItsOwnAndLeavesTheLentOneAlone)
{
    auto* own = new GPage(&application);
    QPointer<MCPage> ownView = View(*own);
    MCPage lent;
    auto* elementView = new QWidget(&lent);
    own->SetXOSUIObjectPtr(GXQt::ViewHandle(&lent));
    delete own;
    EXPECT_EQ(elementView->parentWidget(), &lent);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ownView, nullptr);
}
}  // namespace
}  // namespace InPagePlatformTest
}  // namespace PageElementTest
