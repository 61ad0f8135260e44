// Meters: their scales Y-link with graphs that plot their columns, linked changes reach them, and
// a sonified meter tunes its tone through the accessibility object.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "AccessibilityHooks.h"
#include "DataHooks.h"
#include "MessageHooks.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "graph/GUIGraphCartesian.h"
#include "meters/GUIAnimatedMeter.h"
#include "meters/GUIGauge.h"
#include "meters/GUIThermometer.h"
#include "meters/tests/MeterPageScene.h"
#include "objects/GMsg.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMeterTest
{
namespace
{
// A page on show with a data set of three columns, two Cartesian graphs and a thermometer and a
// gauge; graph G plots "temperature", graph H plots "pressure".
class MeterScene : public MeterTest::MeterPageScene
{
protected:
    MeterScene()
    {
        G = Add(new GUIGraphCartesian(page.get()));
        H = Add(new GUIGraphCartesian(page.get()));
        thermometer = Add(new GUIThermometer(page.get()));
        gauge = Add(new GUIGauge(page.get()));
        G->SetBaseColumnID(time.GetID(), false);
        G->AppendTraceID(temperature.GetID(), 0);
        H->SetBaseColumnID(time.GetID(), false);
        H->AppendTraceID(pressure.GetID(), 0);
        thermometer->SetColumnID(temperature.GetID());
        gauge->SetColumnID(pressure.GetID());
    }

    GUIGraph2D* G = nullptr;
    GUIGraph2D* H = nullptr;
    GUIThermometer* thermometer = nullptr;
    GUIGauge* gauge = nullptr;
};

TEST_F(MeterScene, TheYLinkOperationsReadAndSetTheMetersScale)
{
    GUIAnimatedMeter animated(nullptr);
    EXPECT_TRUE(animated.IsYLinkable());
    EXPECT_TRUE(std::isnan(animated.GetYLinkMin()));
    EXPECT_FALSE(animated.IsColumnUsedInYLinkedAxis(temperature.GetID()));

    for (GUIMeter* meter : {static_cast<GUIMeter*>(thermometer), static_cast<GUIMeter*>(gauge)})
    {
        SCOPED_TRACE(meter->GetClassnameString());
        EXPECT_TRUE(meter->IsYLinkable());
        meter->SetYLinkMin(-5);
        meter->SetYLinkMax(45);
        meter->SetYLinkLog(true);
        EXPECT_EQ(meter->GetYLinkMin(), -5);
        EXPECT_EQ(meter->GetYLinkMax(), 45);
        EXPECT_TRUE(meter->IsYLinkLog());
        EXPECT_TRUE(meter->IsColumnUsedInYLinkedAxis(meter->GetColumnID()));
        EXPECT_FALSE(meter->IsColumnUsedInYLinkedAxis(time.GetID()));
        EXPECT_FALSE(meter->IsColumnUsedInYLinkedAxis(0));
    }
}

TEST_F(MeterScene, AMeterLinksWithTheGraphThatPlotsItsColumnAndThatGraphsGroup)
{
    // H is Y-linked with a second thermometer of the page before the gauge looks for a graph.
    auto* other = Add(new GUIThermometer(page.get()));
    H->AddYLinkIDs(other->GetID());
    other->AddYLinkIDs(H->GetID());

    EXPECT_TRUE(gauge->FindGraphToLinkTo());
    EXPECT_EQ(gauge->GetYLinkIDs(), (StdIDVector{H->GetID(), other->GetID()}));
    EXPECT_EQ(H->GetYLinkIDs(), (StdIDVector{gauge->GetID(), other->GetID()}));  // pruned: ascending
    EXPECT_EQ(other->GetYLinkIDs(), (StdIDVector{H->GetID(), gauge->GetID()}));
    EXPECT_TRUE(G->GetYLinkIDs().empty());
    EXPECT_TRUE(H->IsColumnInYLinks(pressure.GetID()));
}

TEST_F(MeterScene, AMeterWithoutAPlottingGraphStaysUnlinked)
{
    const struct
    {
        const char* name;
        StdIDT column;
    } cases[] = {{"no column", 0}, {"a column no graph plots", time.GetID()}};
    for (const auto& c : cases)
    {
        thermometer->SetColumnID(c.column);
        EXPECT_FALSE(thermometer->FindGraphToLinkTo()) << c.name;
        EXPECT_FALSE(thermometer->IsYLinked()) << c.name;
    }
}

TEST_F(MeterScene, AxisChangesTravelBetweenGraphsAndThermometer)
{
    // G - thermometer - (second graph) as a chain: a change at either end reaches the other.
    auto* distant = Add(new GUIGraphCartesian(page.get()));
    ASSERT_TRUE(thermometer->FindGraphToLinkTo());
    distant->AddYLinkIDs(thermometer->GetID());
    thermometer->AddYLinkIDs(distant->GetID());

    G->SetTraceMax(80, true, false);
    EXPECT_EQ(thermometer->GetYLinkMax(), 80);
    EXPECT_EQ(distant->GetTraceMax(), 80);

    distant->SetTraceMin(-20, true, false);
    EXPECT_EQ(thermometer->GetYLinkMin(), -20);
    EXPECT_EQ(G->GetTraceMin(), -20);

    thermometer->SetYLinkMax(60);
    EXPECT_EQ(G->GetTraceMax(), 60);
    EXPECT_EQ(distant->GetTraceMax(), 60);

    G->SetYLog(true);
    EXPECT_TRUE(thermometer->IsYLinkLog());

    // A sender the thermometer does not list changes nothing; nor do base-axis kinds.
    SAxisRangeChange stranger{kAxisRangeLeftMax, 5, H->GetID()};
    thermometer->Message(GMsg::kAxisRangeChanged, &stranger);
    SAxisRangeChange base{kAxisRangeBaseMax, 5, G->GetID()};
    thermometer->Message(GMsg::kAxisRangeChanged, &base);
    EXPECT_EQ(thermometer->GetYLinkMax(), 60);
}

TEST_F(MeterScene, SetAudioReportsAChange)
{
    EXPECT_FALSE(thermometer->IsAudio());
    EXPECT_TRUE(thermometer->SetAudio(true));
    EXPECT_FALSE(thermometer->SetAudio(true));
    EXPECT_TRUE(thermometer->IsAudio());
    EXPECT_TRUE(thermometer->SetAudio(false));
}

// The accessibility object with silent thread bodies, answering for the real meters.
class MeterToneScene : public MeterScene
{
protected:
    MeterToneScene()
    {
        SAccessibilityPageQueries queries;
        GUIMeter::FillAccessibilityQueries(&queries);
        m_queries.Install(queries);
        thermometer->SetYLinkMin(0);
        thermometer->SetYLinkMax(10);
        gauge->SetYLinkMin(0);
        gauge->SetYLinkMax(100);
    }
    ~MeterToneScene() override { accessibility.StopThread(); }

    double Tone(unsigned long index)
    {
        double hz = -1;
        EXPECT_TRUE(accessibility.GetFrequencyHz(index, &hz));
        return hz;
    }

    GraphoniTest::AccessibilityPageQueriesScope m_queries;
    GraphoniTest::AccessibilityAudioOutputScope m_output{AccessibilityTest::Output::Running()};
    GAccessibility accessibility{nullptr};
};

TEST_F(MeterToneScene, EachSonifiedMeterTunesItsOwnToneToItsValue)
{
    thermometer->SetAudio(true);
    gauge->SetAudio(true);
    thermometer->ChangeMeterValue(5);
    gauge->ChangeMeterValue(100);
    accessibility.StartContinuousToneMeters();
    ASSERT_EQ(accessibility.GetNumTones(), 2u);
    EXPECT_EQ(thermometer->GetAudioIndex(), 0u);
    EXPECT_EQ(gauge->GetAudioIndex(), 1u);
    EXPECT_DOUBLE_EQ(Tone(0), GUtils::FindFrequencyHz(5, 0, 10));
    EXPECT_DOUBLE_EQ(Tone(1), GUtils::FindFrequencyHz(100, 0, 100));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        double value;
        double expected;
    } cases[] = {
        {"bottom of the scale", 0, GUtils::FindFrequencyHz(0, 0, 10)},
        {"beyond the top", 20, GUtils::FindFrequencyHz(20, 0, 10)},
        {"not a number is silence", nan, 0.0},
        {"back into range", 7.5, GUtils::FindFrequencyHz(7.5, 0, 10)},
    };
    for (const auto& c : cases)
    {
        thermometer->ChangeMeterValue(c.value);
        EXPECT_DOUBLE_EQ(Tone(0), c.expected) << c.name;
        EXPECT_DOUBLE_EQ(Tone(1), GUtils::FindFrequencyHz(100, 0, 100)) << c.name;
    }
}

TEST_F(MeterToneScene, OnlyASonifiedMeterOnThePageOnShowTouchesItsTone)
{
    thermometer->SetAudio(true);
    thermometer->ChangeMeterValue(5);
    accessibility.StartContinuousToneMeters();
    ASSERT_EQ(accessibility.GetNumTones(), 1u);
    const double before = Tone(0);

    thermometer->SetAudio(false);
    thermometer->ChangeMeterValue(9);
    EXPECT_EQ(Tone(0), before);
    EXPECT_EQ(thermometer->GetMeterValue(), 9);

    thermometer->SetAudio(true);
    CurrentPage() = 0;
    thermometer->ChangeMeterValue(1);
    EXPECT_EQ(Tone(0), before);
}
}  // namespace
}  // namespace InMeterTest
