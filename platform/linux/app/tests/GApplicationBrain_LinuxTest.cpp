#include <gtest/gtest.h>

#include <cstdio>

#include "app/GApplicationBrain.h"
#include "app/GraphoniAppController.h"
#include "data/GDataWorld.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGApplicationBrain_LinuxTest
{
namespace
{
// Says on standard error that it was destroyed, so a dying process shows its clean-up.
class Witness : public GStdObject
{
public:
    explicit Witness(GStdObject* parent) : GStdObject(kDataSetType, parent) {}
    ~Witness() override { std::fprintf(stderr, "witness destroyed\n"); }
};
}  // namespace

TEST(GApplicationBrainDeathTest, EmergencyExitCleansUpAndEndsWithStatusOne)
{
    EXPECT_EXIT(
        {
            GraphoniAppController controller;
            controller.startUp();
            GDataWorld* world = GetAppBrain()->GetDataWorld();
            world->GetChildPtrList().push_back(new Witness(world));
            GApplicationBrain::OSEmergencyExit();
        },
        ::testing::ExitedWithCode(1), "Application has fatal error -- exiting now\\.(.|\n)*witness destroyed");
}
}  // namespace InGApplicationBrain_LinuxTest
