#pragma once

// The application brain of a benchmark program that needs one: made on first use, offscreen and
// quiet (alerts dismissed, system-log lines dropped, so that a figure never waits on a dialog),
// and destroyed by DropBrain at the end of main while the program's services still run.

#include <cstdlib>
#include <memory>

#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "objects/GMessenger.h"
#include "text/GHook.h"

namespace GraphoniBench
{
namespace Detail
{
inline std::unique_ptr<GApplicationBrain>& BrainSlot()
{
    static std::unique_ptr<GApplicationBrain> brain;
    return brain;
}

inline int DropAlert(const GUtils::SAlertRequest&) { return GUtils::kAlertDismissed; }
inline void DropTrace(const cppstring&) {}
}  // namespace Detail

inline GApplicationBrain* Brain()
{
    std::unique_ptr<GApplicationBrain>& brain = Detail::BrainSlot();
    if (!brain)
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // For the life of the program.
        static auto& responder = *new GHook<GUtils::SAlertResponder>::Token();
        responder = GHook<GUtils::SAlertResponder>::Install({&Detail::DropAlert});
        static auto& sink = *new GHook<GUtils::SSystemLogSink>::Token();
        sink = GHook<GUtils::SSystemLogSink>::Install({&Detail::DropTrace});
        brain = std::make_unique<GApplicationBrain>();
    }
    return brain.get();
}

inline void DropBrain() { Detail::BrainSlot().reset(); }

// The document emptied between runs: no data sets, no sources, no messages waiting.
inline void EmptyDocument(GApplicationBrain* brain)
{
    brain->GetDataWorld()->DestroyDataWorld();
    brain->GetSourceServer()->DeleteAllSources();
    GMessenger::DeleteAllPendingMessages();
}
}  // namespace GraphoniBench
