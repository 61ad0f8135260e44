#pragma once

#include "objects/GMsg.h"

namespace GMsg
{
// The messages that start, steer and stop a replay: each goes on to every part that shows one.
constexpr bool IsReplayMessage(EMessage message)
{
    switch (message)
    {
    case kStartReplay:
    case kStopReplay:
    case kStopReplayAndPlayback:
    case kSetReplayTimeShift:
    case kPauseReplay:
    case kResumeReplay:
        return true;
    default:
        return false;
    }
}
}  // namespace GMsg
