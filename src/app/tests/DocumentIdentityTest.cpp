#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "MessageHooks.h"
#include "app/GApplicationBrain.h"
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
// The brain and document the program runs under, made for the test when missing. The angle unit
// is put back afterwards.
class DocumentScope
{
public:
    DocumentScope() : m_radians(GMathEngine::kbRadians)
    {
        if (!GetAppBrain())
            m_brain = std::make_unique<GApplicationBrain>();
        if (!GetAppBrain()->GetDocument())
            m_document = std::make_unique<GDocument>(GetAppBrain());
    }
    ~DocumentScope()
    {
        m_document.reset();
        m_brain.reset();
        GMathEngine::kbRadians = m_radians;
    }
    GDocument* Document() const { return GetAppBrain()->GetDocument(); }

private:
    bool m_radians;
    std::unique_ptr<GApplicationBrain> m_brain;
    std::unique_ptr<GDocument> m_document;
};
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
