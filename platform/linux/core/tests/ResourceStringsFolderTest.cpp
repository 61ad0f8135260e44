#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InResourceStringsFolderTest
{
// The platform half finds the string files in the resources folder.

namespace
{
int AnswerAndPrint(const GUtils::SAlertRequest& request)
{
    std::fprintf(stderr, "[alert] %ls %ls\n", request.message.c_str(), request.info.c_str());
    return 0;
}

class ResourcesFolder : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ::setenv("GRAPHONI_RESOURCES", GSourceTree::ResourcesFolder(), 1);
        QLBResourceStrings::FreeResourceStrings();
        QLBResourceStrings::LoadResourceStrings();
    }
    GraphoniTest::AlertResponderScope m_responder{&AnswerAndPrint};
};

TEST_F(ResourcesFolder, TheEnvironmentNamesTheFolderAndTheSourceTreeIsTheLastResort)
{
    for (bool fromEnvironment : {true, false})
    {
        if (fromEnvironment)
            ::setenv("GRAPHONI_RESOURCES", GSourceTree::ResourcesFolder(), 1);
        else
            ::unsetenv("GRAPHONI_RESOURCES");  // and no installed share folder beside the test
        QLBResourceStrings::FreeResourceStrings();
        QLBResourceStrings::LoadResourceStrings();
        EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_OK"), L"OK");
        EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_APPNAME_SUB"), L"Graphoni Lite");
    }
}

TEST_F(ResourcesFolder, AFolderWithoutTheMainFileEndsTheProgramCleanly)
{
    const std::filesystem::path empty = std::filesystem::path(GraphoniTest::TemporaryHome()) / "no-resources";
    std::filesystem::create_directories(empty);
    ::setenv("GRAPHONI_RESOURCES", empty.c_str(), 1);
    QLBResourceStrings::FreeResourceStrings();
    EXPECT_EXIT(QLBResourceStrings::LoadResourceStrings(), testing::ExitedWithCode(1),
                testing::AllOf(testing::HasSubstr("[alert] Error opening support file: "),
                               testing::HasSubstr("/no-resources/LocalizableStrings.txt"),
                               testing::Not(testing::HasSubstr("Application Assert"))));
}
}  // namespace
}  // namespace InResourceStringsFolderTest
