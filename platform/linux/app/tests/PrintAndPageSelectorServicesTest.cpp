#include <gtest/gtest.h>

#include <QComboBox>

#include <vector>

#include "Hooks.h"
#include "MessageHooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "app/GraphoniAppController.h"
#include "document/GDocument.h"
#include "page/GPage.h"
#include "page/GPrintServices.h"
#include "page/SPageDlgOptions.h"
#include "page/MCPageSelectorToolbarItem.h"
#include "text/GHook.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPrintAndPageSelectorServicesTest
{
namespace
{
class ControllerServices : public ::testing::Test
{
protected:
    ControllerServices() { GMessenger::DeleteAllPendingMessages(); }
    ~ControllerServices() override
    {
        GPrintServices::SetPrinting(false);
        GMessenger::DeleteAllPendingMessages();
    }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::MessageDeliveryScope m_delivering{true};
    GraphoniAppController m_controller;
};

std::vector<QString> Items(const QComboBox& popup)
{
    std::vector<QString> items;
    for (int index = 0; index < popup.count(); ++index)
        items.push_back(popup.itemText(index));
    return items;
}

TEST_F(ControllerServices, ThePageSelectorListsTheDocumentsPagesWithThePageOnShowSelected)
{
    GDocument* document = m_brain->GetDocument();
    ASSERT_NE(document, nullptr);
    while (document->GetNumPages() < 3)
    {
        SAddNewPage request;
        request.bInsertAfterCurrent = true;
        document->SetCurrentPageIndex(document->GetNumPages() - 1, false);
        document->InsertNewPage(request);
    }
    ASSERT_EQ(document->GetNumPages(), 3u);
    document->SetCurrentPageIndex(1, false);

    MCPageSelectorToolbarItem item;
    std::vector<QString> expected;
    for (std::uint64_t index = 0; index < 3; ++index)
        expected.push_back(QString::fromStdWString(document->GetPageDisplayString(index)));
    EXPECT_TRUE(item.popup()->isEnabled());
    EXPECT_EQ(Items(*item.popup()), expected);
    EXPECT_EQ(item.popup()->currentIndex(), 1);

    // A page retitled: the popup is rebuilt with the new text, the page on show still selected.
    GPage* second = document->GetPageByIndex(1);
    ASSERT_NE(second, nullptr);
    second->SetTitle(L"Force");
    item.updatePages();
    EXPECT_EQ(item.popup()->itemText(1), QString::fromStdWString(document->GetPageDisplayString(1)));
    EXPECT_EQ(item.popup()->count(), 3);
    EXPECT_EQ(item.popup()->currentIndex(), 1);
}

TEST(ControllerServicesGone, WithoutTheControllerThePageSelectorIsDisabledAndPrintJobsShowTheirPanel)
{
    {
        GraphoniTest::BrainScope brain;
        GraphoniAppController controller;
        EXPECT_TRUE(GHook<MCPageSelectorToolbarItem::SPageListSource>::Get().pages);
    }
    EXPECT_FALSE(GHook<MCPageSelectorToolbarItem::SPageListSource>::Get().pages)
        << "the controller takes its source along";
    MCPageSelectorToolbarItem item;
    EXPECT_FALSE(item.popup()->isEnabled());
    EXPECT_TRUE(GPrintServices::ShouldShowPrintPanels());
}

TEST_F(ControllerServices, PrintJobsAskTheControllerWhetherToShowThePanelAndTheBrainSeesItsPrintingFlag)
{
    EXPECT_TRUE(m_controller.shouldShowPrintPanels());
    EXPECT_TRUE(GPrintServices::ShouldShowPrintPanels());

    const bool states[] = {true, false};
    for (const bool printing : states)
    {
        m_controller.setIsPrinting(printing);
        EXPECT_EQ(m_controller.isPrinting(), printing);
        EXPECT_EQ(GApplicationBrain::OS_XIsPrinting(), printing);
        EXPECT_EQ(GPrintServices::IsPrinting(), printing) << "one flag: what page printing sets";
    }
    // Page printing sets the flag the brain reads.
    GPrintServices::SetPrinting(true);
    EXPECT_TRUE(GApplicationBrain::OS_XIsPrinting());
}
}  // namespace
}  // namespace InPrintAndPageSelectorServicesTest
