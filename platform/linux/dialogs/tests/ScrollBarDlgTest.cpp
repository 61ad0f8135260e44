// A dialog's scroll bar keeps the scrolling model on both hosts: limits, read-back and paging.
#include <gtest/gtest.h>

#include <QScrollBar>

#include <memory>

#include "FakeDlgHost.h"
#include "dialogs/GDialogs.h"
#include "dialogs/QtDlgHost.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InScrollBarDlgTest
{
namespace
{
GX_CONTROL_KEY(IDC_SCROLL_TEST);

const DlgLayout& ScrollDlgLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME", {Dlg::ScrollBar(IDC_SCROLL_TEST, 0, 50, 5)}, kDlgOKCancel};
    return layout;
}

int Value(DlgHost* host)
{
    int value = -1;
    GDialogs::OSGetScrollPosition(host, IDC_SCROLL_TEST, &value);
    return value;
}

class ScrollBarDlgTest : public ::testing::TestWithParam<bool>
{
protected:
    ScrollBarDlgTest()
    {
        if (GetParam())
            host = std::make_unique<QtDlgHost>(ScrollDlgLayout(), nullptr);
        else
            host = std::make_unique<FakeDlgHost>(ScrollDlgLayout());
    }
    std::unique_ptr<DlgHost> host;
};

TEST_P(ScrollBarDlgTest, ValuesStayWithinWhatTheKnobStandsFor)
{
    EXPECT_EQ((GDialogs::OSSetScrollPosition(host.get(), IDC_SCROLL_TEST, 60), Value(host.get())), 46)
        << "the declared range: 50 - 5 + 1";
    GDialogs::OSSetScrollRange(host.get(), IDC_SCROLL_TEST, 10, 100, 10);
    int minimum = 0, maximum = 0, page = 0;
    GDialogs::OSGetScrollRange(host.get(), IDC_SCROLL_TEST, &minimum, &maximum, &page);
    EXPECT_EQ(minimum, 10);
    EXPECT_EQ(maximum, 100);
    EXPECT_EQ(page, 10);
    const struct
    {
        int set, readBack;
    } cases[] = {{50, 50}, {5, 10}, {200, 91}, {91, 91}, {92, 91}};
    for (const auto& c : cases)
    {
        GDialogs::OSSetScrollPosition(host.get(), IDC_SCROLL_TEST, c.set);
        EXPECT_EQ(Value(host.get()), c.readBack) << c.set;
    }
    GDialogs::OSSetScrollRange(host.get(), IDC_SCROLL_TEST, 0, 4, 20);  // everything fits
    EXPECT_EQ(Value(host.get()), 0);
}

INSTANTIATE_TEST_SUITE_P(BothHosts, ScrollBarDlgTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Qt" : "Fake"; });

TEST(ScrollBarDlgQtTest, TrackClicksPageUnevenly)
{
    QtDlgHost host(ScrollDlgLayout(), nullptr);
    GDialogs::OSSetScrollRange(&host, IDC_SCROLL_TEST, 0, 100, 10);
    auto* scroller = qobject_cast<QScrollBar*>(host.FindWidget(IDC_SCROLL_TEST));
    ASSERT_NE(scroller, nullptr);
    const struct
    {
        QAbstractSlider::SliderAction action;
        int expected;
    } cases[] = {
        {QAbstractSlider::SliderPageStepSub, 39},
        {QAbstractSlider::SliderPageStepAdd, 59},
        {QAbstractSlider::SliderSingleStepSub, 49},
        {QAbstractSlider::SliderSingleStepAdd, 51},
    };
    for (const auto& c : cases)
    {
        GDialogs::OSSetScrollPosition(&host, IDC_SCROLL_TEST, 50);
        scroller->triggerAction(c.action);
        EXPECT_EQ(Value(&host), c.expected) << c.action;
    }
    GDialogs::OSSetScrollPosition(&host, IDC_SCROLL_TEST, 5);
    scroller->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(Value(&host), 0);
}
}  // namespace
}  // namespace InScrollBarDlgTest
