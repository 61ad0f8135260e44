// While a document lives, its meters answer what the accessibility object asks of meters.
#include <gtest/gtest.h>

#include "AccessibilityHooks.h"
#include "DocumentTestKit.h"
#include "meters/GUIThermometer.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "text/GHook.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMeterQueriesTest
{
using DocumentTest::DocumentScope;

namespace
{
bool NoMeterSonifies(StdIDT) { return false; }
}  // namespace

TEST(DocumentMeterQueries, TheDocumentsMetersAnswerAndThePreviousAnswersComeBack)
{
    SAccessibilityPageQueries before;
    before.isAudioMeter = &NoMeterSonifies;
    GraphoniTest::AccessibilityPageQueriesScope queries(before);
    {
        DocumentScope scope;
        GUIThermometer thermometer(scope.Document()->GetCurrentPage());
        thermometer.SetColumnID(42);
        thermometer.SetAudio(true);
        const SAccessibilityPageQueries installed = GHook<SAccessibilityPageQueries>::Get();
        ASSERT_NE(installed.isAudioMeter, nullptr);
        EXPECT_TRUE(installed.isAudioMeter(thermometer.GetID()));
        EXPECT_EQ(installed.meterColumnID(thermometer.GetID()), 42u);
        EXPECT_FALSE(installed.setAudioMeter(thermometer.GetID(), true));
        EXPECT_TRUE(installed.setAudioMeter(thermometer.GetID(), false));
        EXPECT_FALSE(thermometer.IsAudio());
        // An ID that names no meter is none.
        EXPECT_FALSE(installed.isAudioMeter(scope.Document()->GetCurrentPage()->GetID()));
        EXPECT_EQ(installed.meterColumnID(0), 0u);
    }
    const auto* restored = GHook<SAccessibilityPageQueries>::Get().isAudioMeter.target<bool (*)(StdIDT)>();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(*restored, &NoMeterSonifies);
}
}  // namespace InMeterQueriesTest
