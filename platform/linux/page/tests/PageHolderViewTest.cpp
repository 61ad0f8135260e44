#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>

#include <cstdint>
#include <optional>
#include <vector>

#include "Hooks.h"
#include "PageHooks.h"
#include "PlatformHooks.h"
#include "page/MCPage.h"
#include "page/MCPageHolderView.h"
#include "page/MCPageSelectorToolbarItem.h"
#include "page/tests/PageElementScene.h"
#include "gx/GXQtHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPageHolderViewTest
{
namespace
{
// The application object: hears the messages the holder and the selector send it.
class Application : public GStdObject
{
public:
    Application() : GStdObject(kApplicationBrainType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kGoToPage && data != nullptr)
            pagesAskedFor.push_back(*static_cast<std::int32_t*>(data));
        if (message == GMsg::kEndLocalEdit)
            ++editsEnded;
        return GStdObject::Message(message, data);
    }
    std::vector<std::int32_t> pagesAskedFor;
    int editsEnded = 0;
};

class PageHolder : public Scene
{
protected:
    PageHolder() { m_application.Install(&listener); }
    ~PageHolder() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    MCPage* View(const GPage& shown) const { return qobject_cast<MCPage*>(GXQt::Widget(shown.GetXOSUIObjectPtr())); }

    Application listener;
};

TEST_F(PageHolder, ThePageIsFittedWithItsAspectRatioAndItsFirstFitDrawsAtScaleOne)
{
    struct Row
    {
        QSize holder;
        GRealRect pageBounds;  // inches
        QRect frame;           // of the page view in the holder
        bool transformActive;
        const char* what;
    };
    const Row rows[] = {
        {{616, 736}, {0, 0, 5, 6}, {8, 8, 600, 720}, false, "the client area has the page's ratio"},
        {{816, 736}, {0, 0, 5, 6}, {108, 8, 600, 720}, true, "wider: margins left and right"},
        {{616, 936}, {0, 0, 5, 6}, {8, 108, 600, 720}, true, "taller: margins above and below"},
        {{316, 736}, {0, 0, 8, 4}, {8, 293, 300, 150}, true, "a wide page in a tall window"},
    };
    for (const Row& row : rows)
    {
        MCPageHolderView holder;
        holder.resize(row.holder);
        holder.show();
        page.SetXBounds(row.pageBounds);
        holder.swapInPage(View(page));
        EXPECT_EQ(holder.currentPage(), View(page)) << row.what;
        EXPECT_EQ(View(page)->geometry(), row.frame) << row.what;
        EXPECT_EQ(View(page)->boundsSize(), QSizeF(row.frame.size())) << row.what;
        EXPECT_EQ(holder.isPageTransformActive(), row.transformActive) << row.what;
        EXPECT_FALSE(holder.wantsPageBoundsReset()) << row.what;
        holder.swapInPage(nullptr);
    }
}

TEST_F(PageHolder, LaterFitsKeepThePagesOwnSizeInPointsAndAResetMakesTheScaleOneAgain)
{
    MCPageHolderView holder;
    holder.resize(616, 736);
    holder.show();
    page.SetXBounds(GRealRect(0, 0, 5, 6));
    holder.swapInPage(View(page));
    const int editsBefore = listener.editsEnded;
    holder.resize(316, 376);
    EXPECT_EQ(View(page)->geometry(), QRect(8, 8, 300, 360));
    EXPECT_EQ(View(page)->boundsSize(), QSizeF(360, 432));
    EXPECT_TRUE(holder.isPageTransformActive());
    EXPECT_GT(listener.editsEnded, editsBefore);

    holder.resetPageBoundsToDefault();
    EXPECT_EQ(View(page)->boundsSize(), QSizeF(300, 360));
    EXPECT_FALSE(holder.isPageTransformActive());
}

TEST_F(PageHolder, NewPageBoundsRefitThePageOnShow)
{
    MCPageHolderView holder;
    holder.resize(616, 736);
    holder.show();
    page.SetXBounds(GRealRect(0, 0, 5, 6));
    holder.swapInPage(View(page));
    page.SetXBounds(GRealRect(0, 0, 10, 6));
    EXPECT_EQ(View(page)->geometry(), QRect(8, 188, 600, 360));
}

TEST_F(PageHolder, AClientAreaTooSmallForAnyPageLeavesThePageViewAsItWas)
{
    MCPageHolderView holder;
    holder.resize(616, 736);
    holder.show();
    page.SetXBounds(GRealRect(0, 0, 5, 6));
    holder.swapInPage(View(page));
    holder.resize(12, 12);
    EXPECT_EQ(View(page)->geometry(), QRect(8, 8, 600, 720));
}

TEST_F(PageHolder, SwappingReplacesThePageOnShowAndSwappingTheSameOneRefitsIt)
{
    GPage other(&application);
    other.SetXBounds(GRealRect(0, 0, 5, 6));
    page.SetXBounds(GRealRect(0, 0, 5, 6));
    MCPageHolderView holder;
    holder.resize(616, 736);
    holder.show();
    holder.swapInPage(View(page));
    holder.swapInPage(View(other));
    EXPECT_EQ(View(page)->parentWidget(), nullptr);
    EXPECT_EQ(View(other)->parentWidget(), &holder);
    EXPECT_EQ(holder.currentPage(), View(other));

    View(other)->setGeometry(0, 0, 5, 5);
    holder.swapInPage(View(other));
    EXPECT_EQ(View(other)->parentWidget(), &holder);
    EXPECT_EQ(View(other)->geometry(), QRect(8, 8, 600, 720));
}

TEST_F(PageHolder, ShowingAPagePutsItsViewInTheMainWindowsHolderAndHidingTakesItOut)
{
    QMainWindow window;
    auto* holder = new MCPageHolderView;
    window.setCentralWidget(holder);
    window.resize(800, 600);
    // Without a main window nothing is shown, and nothing fails.
    page.Show();
    EXPECT_EQ(holder->currentPage(), nullptr);
    page.Hide();

    GraphoniTest::MainWindowScope main(&window);
    page.Show();
    EXPECT_EQ(holder->currentPage(), View(page));
    EXPECT_EQ(View(page)->parentWidget(), holder);
    page.Hide();
    EXPECT_EQ(View(page)->parentWidget(), nullptr);
}

TEST_F(PageHolder, TheOverlayIsMadeOnlyWhenAskedForAndLiesOverThePageLettingTheMouseThrough)
{
    MCPageHolderView holder;
    holder.resize(816, 736);
    holder.show();
    page.SetXBounds(GRealRect(0, 0, 5, 6));
    EXPECT_EQ(holder.pageFrameInScreenCoordinates(), QRect(holder.mapToGlobal(QPoint(0, 0)), QSize(816, 736)));
    holder.swapInPage(View(page));
    EXPECT_EQ(holder.overlayWindowCreatingIfNeeded(false), nullptr);
    EXPECT_EQ(View(page)->overlayWindow(), nullptr);

    QWidget* overlay = holder.overlayWindowCreatingIfNeeded(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(holder.overlayWindowCreatingIfNeeded(true), overlay);
    EXPECT_EQ(View(page)->overlayWindow(), overlay);
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(overlay->geometry(), View(page)->geometry());
    holder.resize(616, 736);
    EXPECT_EQ(overlay->geometry(), QRect(8, 8, 600, 720));
    EXPECT_EQ(holder.pageFrameInScreenCoordinates(), QRect(holder.mapToGlobal(QPoint(8, 8)), QSize(600, 720)));
}

TEST_F(PageHolder, TheLargestRectangleOfARatioInsideAnAreaIsCentredWithWholeSizes)
{
    struct Row
    {
        QRect area;
        double ratio;
        QRect fit;
    };
    const Row rows[] = {
        {{0, 0, 300, 200}, 1.5, {0, 0, 300, 200}},
        {{0, 0, 301, 200}, 1.5, {0, 0, 300, 200}},
        {{10, 10, 100, 100}, 3.0, {10, 43, 100, 33}},
        {{0, 0, 100, 100}, 0.0, {}},
        {{0, 0, 0, 100}, 1.0, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MCPageHolderView::largestRectInsideRect(row.area, row.ratio), row.fit) << row.ratio;
}

// ---- The page selector ----

class PageSelector : public PageHolder
{
protected:
    std::optional<MCPageSelectorToolbarItem::SPageList> Pages() const { return pages; }

    std::optional<MCPageSelectorToolbarItem::SPageList> pages;
    GraphoniTest::PageListSourceScope m_source{[this] { return Pages(); }};
};

std::vector<QString> Items(const QComboBox& popup)
{
    std::vector<QString> items;
    for (int index = 0; index < popup.count(); ++index)
        items.push_back(popup.itemText(index));
    return items;
}

TEST_F(PageSelector, WithoutADocumentThePopupIsDisabledWithItsItemsLeftAlone)
{
    pages = MCPageSelectorToolbarItem::SPageList{{L"1: Motion"}, 0};
    MCPageSelectorToolbarItem item;
    EXPECT_TRUE(item.popup()->isEnabled());
    pages.reset();
    item.updatePages();
    EXPECT_FALSE(item.popup()->isEnabled());
    EXPECT_EQ(Items(*item.popup()), std::vector<QString>{QStringLiteral("1: Motion")});
}

TEST_F(PageSelector, ThePopupFollowsThePagesTitlesAndThePageOnShow)
{
    pages = MCPageSelectorToolbarItem::SPageList{{L"1: Motion", L"2: Force", L"3: Energy"}, 1};
    MCPageSelectorToolbarItem item;
    EXPECT_EQ(Items(*item.popup()), (std::vector<QString>{"1: Motion", "2: Force", "3: Energy"}));
    EXPECT_EQ(item.popup()->currentIndex(), 1);

    pages->titles[2] = L"3: Power";
    item.updatePages();
    EXPECT_EQ(Items(*item.popup()), (std::vector<QString>{"1: Motion", "2: Force", "3: Power"}));
    EXPECT_EQ(item.popup()->currentIndex(), 1);

    pages->currentIndex = 2;
    item.updatePages();
    EXPECT_EQ(item.popup()->currentIndex(), 2);
    // Following the document sends nothing to the application.
    EXPECT_TRUE(listener.pagesAskedFor.empty());
}

TEST_F(PageSelector, ChoosingAnItemAsksTheApplicationForThatPage)
{
    pages = MCPageSelectorToolbarItem::SPageList{{L"1: Motion", L"2: Force"}, 1};
    MCPageSelectorToolbarItem item;
    item.popup()->setCurrentIndex(0);
    emit item.popup()->activated(0);
    EXPECT_EQ(listener.pagesAskedFor, std::vector<std::int32_t>{0});
}
}  // namespace
}  // namespace InPageHolderViewTest
}  // namespace PageElementTest
