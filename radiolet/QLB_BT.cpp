#include "radiolet/QLB_BT.h"

#include <atomic>

namespace
{
// The library starts once per process; the flags are read from whichever thread asks.
std::atomic<bool> s_everInitialized{false};
std::atomic<bool> s_running{false};
}  // namespace

extern "C" bool QLB_BT_InitializeWithExecutableFolderPath(const char* folderPath)
{
    if (folderPath == nullptr || s_everInitialized.exchange(true))
        return false;
    s_running = true;
    return true;
}

extern "C" bool QLB_BT_DeIntialize(void) { return s_running.exchange(false); }
