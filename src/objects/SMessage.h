#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "objects/GMsg.h"

// One posted message: who receives it, the number and data, whether the queued message owns the
// data, who posted it (for diagnosis), and for message 646 the work to run instead of a dispatch.
//
// A record never frees its data: copies share the pointer and the owns-data flag, and the
// messenger's queue entry is the one owner that frees the data, once.
struct SMessage
{
    std::uint64_t targetID = 0;
    GMsg::EMessage message = GMsg::kNoMessage;
    void* data = nullptr;
    bool ownsData = false;
    std::string file;
    std::string function;
    int line = 0;
    std::function<void()> action;

    SMessage() = default;
    SMessage(std::uint64_t target, GMsg::EMessage number, void* messageData = nullptr, bool owns = false);
    // Work for the main thread: message 646 with the action.
    static SMessage MakeAction(std::function<void()> work);
};
