#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "DocumentTestKit.h"
#include "MessageHooks.h"
#include "core/GUtils.h"
#include "document/GDocument.h"
#include "document/GUtils_Document.h"
#include "formula/GMathEngine.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentIdentityTest
{
namespace
{
// The document under a stand-in of the application, the angle unit put back afterwards.
using DocumentTest::DocumentScope;
}  // namespace

TEST(DocumentIdentity, NyquistLimitInTheDocumentsAngleUnit)
{
    DocumentScope scope;
    const double twoPi = 2.0 * std::numbers::pi;
    const struct
    {
        bool radians;
        double frequency, interval;
        bool above;
    } cases[] = {
        {true, twoPi * 5.1, 0.1, true},  // 5.1 cycles per unit against a limit of 5
        {true, twoPi * 4.9, 0.1, false},
        {true, twoPi * 5.1, -0.1, true},  // the interval's magnitude counts
        {true, 1e9, 0.0, false},          // no interval, no limit
        {false, 360.0 * 5.1, 0.1, true},
        {false, 360.0 * 4.9, 0.1, false},
        {false, twoPi * 5.1, 0.1, false},  // the same number in degrees is far below
    };
    for (const auto& c : cases)
    {
        scope.Document()->SetRadians(c.radians);
        EXPECT_EQ(scope.Document()->IsRadians(), c.radians);
        EXPECT_EQ(GUtilsDocument::IsFrequencyGreaterThanNyquist(c.frequency, c.interval), c.above)
            << c.frequency << " / " << c.interval << (c.radians ? " radians" : " degrees");
    }
}

TEST(DocumentIdentity, ClearingTheDocumentDropsPostedMessagesAndLeavesBroadcastingOn)
{
    DocumentScope scope;
    GraphoniTest::MessageDeliveryScope delivering(true);
    GMessenger::PostAsyncMessage(scope.Document()->GetID(), GMsg::kDebugTrace, __FILE__, __func__, __LINE__);
    ASSERT_FALSE(GMessenger::GetPendingMessages().empty());
    scope.Document()->ClearCurrentFile();
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
    EXPECT_TRUE(GStdObject::IsGlobalBroadcastingEnabled());
}
}  // namespace InDocumentIdentityTest
