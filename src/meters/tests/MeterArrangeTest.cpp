// Thermometers and graphs on an arranged page, and what a page's description reads of real
// meters and graphs.

#include <gtest/gtest.h>

#include <memory>

#include "data/GColumn.h"
#include "graph/GUIGraphCartesian.h"
#include "meters/GUIThermometer.h"
#include "meters/tests/MeterPageScene.h"
#include "objects/QLBArray.h"
#include "page/GPage.h"
#include "page/GXPageElement.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMeterArrangeTest
{
namespace
{
bool Near(const GRealRect& a, const GRealRect& b)
{
    constexpr double kTolerance = 1e-9;
    return std::abs(a.left_ - b.left_) < kTolerance && std::abs(a.top_ - b.top_) < kTolerance &&
           std::abs(a.right_ - b.right_) < kTolerance && std::abs(a.bottom_ - b.bottom_) < kTolerance;
}

// A page on show, 10 by 7.5, with a data set of three columns.
class MeterArrange : public MeterTest::MeterPageScene
{
protected:
    MeterArrange() { page->SetXBounds(GRealRect(0, 0, 10, 7.5)); }
};

TEST_F(MeterArrange, AThermometerIsATallColumnNeverUnderHalfAnInchByAnInch)
{
    GUIThermometer thermometer(nullptr);
    EXPECT_DOUBLE_EQ(thermometer.GetDefaultSize().x, 1.2);
    EXPECT_DOUBLE_EQ(thermometer.GetDefaultSize().y, 6.0);
    EXPECT_DOUBLE_EQ(thermometer.GetMinimumSize().x, 0.5);
    EXPECT_DOUBLE_EQ(thermometer.GetMinimumSize().y, 1.0);
}

TEST_F(MeterArrange, ALinkedThermometerTakesAStripAtItsGraphsLeftAndTheOthersAColumn)
{
    GUIGraphCartesian* graph = Add(new GUIGraphCartesian(page.get()));
    GUIThermometer* linked = Add(new GUIThermometer(page.get()));
    linked->SetYLinkIDs({graph->GetID()});
    GUIThermometer* unlinked = Add(new GUIThermometer(page.get()));

    page->DoAutoArrange();
    // The unlinked one stands in a column 1.2 wide at the left of the graphs' region; the graph
    // then fills the rest less 0.02, and the linked thermometer takes 1.2 of it.
    EXPECT_TRUE(Near(unlinked->GetXBounds(), GRealRect(0, 0, 1.2, 7.5)));
    const double graphLeft = 1.22 + 0.02;
    EXPECT_TRUE(Near(linked->GetXBounds(), GRealRect(graphLeft, 0.02, graphLeft + 1.2, 7.48)));
    EXPECT_TRUE(Near(graph->GetXBounds(), GRealRect(graphLeft + 1.2 + 0.02, 0.02, 9.98, 7.48)));

    // Linked to nothing that is a graph, a thermometer stays where it is.
    const GRealRect before = unlinked->GetXBounds();
    unlinked->ResizeLinkedObjects();
    EXPECT_TRUE(Near(unlinked->GetXBounds(), before));
}

TEST_F(MeterArrange, TheDescriptionReadsTheGraphsRangesTitleAndColumnsByAxis)
{
    GUIGraphCartesian* graph = Add(new GUIGraphCartesian(page.get()));
    graph->SetBaseColumnID(time.GetID(), false);
    graph->AppendTraceID(temperature.GetID(), 0);
    graph->AppendRightYAxisTraceID(pressure.GetID());
    graph->SetTitle(L"Weather");
    graph->SetConnectLines(true);
    GUIThermometer* thermometer = Add(new GUIThermometer(page.get()));
    thermometer->SetColumnID(temperature.GetID());

    EXPECT_EQ(graph->GetLeftYAxisTraceIDs(), StdIDVector{temperature.GetID()});
    std::unique_ptr<QLBDictionary> description(page->BriefDescription());
    const cppstring graphKey = GDataSharingNotices::ObjectIDToClientID(graph->GetID());
    const auto* entry = dynamic_cast<const QLBDictionary*>(description->GetPropForKey(graphKey));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetPropForKey(L"title")->GetString(), L"Weather");
    EXPECT_TRUE(entry->GetPropForKey(L"connectLines")->GetBool());
    EXPECT_EQ(entry->GetPropForKey(L"baseColID")->GetString(), GDataSharingNotices::ObjectIDToClientID(time.GetID()));
    const auto* left = dynamic_cast<const QLBArray*>(entry->GetPropForKey(L"leftTraceColIDs"));
    const auto* right = dynamic_cast<const QLBArray*>(entry->GetPropForKey(L"rightTraceColIDs"));
    ASSERT_TRUE(left && right);
    ASSERT_EQ(left->GetCount(), 1u);
    EXPECT_EQ(left->GetPropAtIndex(0)->GetString(), GDataSharingNotices::ObjectIDToClientID(temperature.GetID()));
    ASSERT_EQ(right->GetCount(), 1u);
    EXPECT_EQ(right->GetPropAtIndex(0)->GetString(), GDataSharingNotices::ObjectIDToClientID(pressure.GetID()));

    const cppstring meterKey = GDataSharingNotices::ObjectIDToClientID(thermometer->GetID());
    const auto* meter = dynamic_cast<const QLBDictionary*>(description->GetPropForKey(meterKey));
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->GetPropForKey(L"colID")->GetString(), GDataSharingNotices::ObjectIDToClientID(temperature.GetID()));
}
}  // namespace
}  // namespace InMeterArrangeTest
