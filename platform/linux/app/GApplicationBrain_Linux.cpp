#include "app/GApplicationBrain.h"

#include <cstdio>
#include <unistd.h>

#include "app/GraphoniAppController.h"
#include "core/GUtils.h"

void GApplicationBrain::OSEmergencyExit()
{
    GUtils::OSTrace(L"*** Application has fatal error -- exiting now.");
    if (GraphoniAppController* controller = GraphoniAppController::appController())
        controller->cleanUp();
    // The program is in a fatal state: leave without running static destructors, which could
    // touch objects that other threads still use.
    std::fflush(nullptr);
    ::_exit(1);
}
