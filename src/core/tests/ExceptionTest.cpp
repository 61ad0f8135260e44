#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

#include "Hooks.h"
#include "core/GAutoPool.h"
#include "core/GException.h"
#include "core/GUtils.h"
#include "core/SAppError.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InExceptionTest
{
TEST(GException, OriginAndCodeFollowHowTheRecordWasMade)
{
    const std::bad_alloc outOfMemory;
    const std::runtime_error runtime("x");
    const std::out_of_range outOfRange("y");
    short platformError = -43;
    int platformObject = 0;

    struct Case
    {
        const char* what;
        GException exception;
        GException::EOrigin origin;
        EExceptionCode code;
    };
    const Case cases[] = {
        {"default", GException(), GException::kFromErrorCode, kExceptionNoCode},
        {"error code 3", GException(kExceptionOutOfMemory), GException::kFromErrorCode, kExceptionOutOfMemory},
        {"bad_alloc", GException(outOfMemory), GException::kFromStdException, kExceptionOutOfMemory},
        {"runtime_error", GException(runtime), GException::kFromStdException, kExceptionNoCode},
        {"logic error subclass", GException(outOfRange), GException::kFromStdException, kExceptionNoCode},
        {"platform error number", GException(platformError), GException::kFromPlatformError, kExceptionNoCode},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.exception.GetOrigin(), c.origin);
        EXPECT_EQ(c.exception.GetCode(), c.code);
    }
    EXPECT_EQ(GException(&platformObject).GetPlatformObject(), &platformObject);
    EXPECT_EQ(platformError, -43);
}

TEST(GException, ACopyCarriesOriginCodeAndPointer)
{
    int platformObject = 0;
    GException withPointer(&platformObject);
    const GException copy(withPointer);
    EXPECT_EQ(copy.GetPlatformObject(), &platformObject);
    EXPECT_EQ(copy.GetOrigin(), withPointer.GetOrigin());

    GException assigned;
    assigned = GException(std::bad_alloc());
    const GException second(assigned);
    EXPECT_EQ(second.GetOrigin(), GException::kFromStdException);
    EXPECT_EQ(second.GetCode(), kExceptionOutOfMemory);
}

TEST(GException, TheOutOfMemoryHookTracesOneLineAndReturns)
{
    std::bad_alloc caught;
    std::vector<cppstring> traced;
    {
        GraphoniTest::TraceCapture capture;
        GException::OSHandleBadAllocObject(caught);
        traced = capture.Lines();
    }

    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find(L"*** Method/Function Not Implemented"), cppstring::npos);
    EXPECT_NE(traced[0].find(L"OSHandleBadAllocObject"), cppstring::npos);
    EXPECT_STREQ(caught.what(), std::bad_alloc().what());
}

TEST(SAppError, ANewRecordHasThreeEmptyTexts)
{
    const SAppError error;
    EXPECT_TRUE(error.message.empty());
    EXPECT_TRUE(error.details.empty());
    EXPECT_TRUE(error.reportPath.empty());
}
}  // namespace InExceptionTest
