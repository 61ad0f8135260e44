#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "objects/GMsgFwd.h"

// One posted message: who receives it, the number and data, whether the queued message owns the
// data, who posted it (for diagnosis), and for GMsg::kRunFunction the work to run instead of a dispatch.
//
// A record never frees its data: copies share the pointer, the owns-data flag and the deleter,
// and the messenger's queue entry is the one owner that frees the data, once.
struct SMessage
{
    // Frees owned data. Records made with WithOwnedData carry the deleter for their data's type,
    // so any message number may own data; without one the messenger falls back on its table of
    // the numbers whose data type it knows.
    using OwnedDataDeleter = void (*)(void*);

    std::uint64_t targetID = 0;
    GMsg::EMessage message{};  // GMsg::kNoMessage
    void* data = nullptr;
    bool ownsData = false;
    OwnedDataDeleter deleter = nullptr;
    std::string file;
    std::string function;
    int line = 0;
    std::function<void()> action;

    SMessage() = default;
    SMessage(std::uint64_t target, GMsg::EMessage number, void* messageData = nullptr, bool owns = false);

    // A message that owns its data, whatever its number: the data are freed as a T once the
    // message has been delivered or dropped.
    template <typename T>
    static SMessage WithOwnedData(std::uint64_t target, GMsg::EMessage number, std::unique_ptr<T> owned)
    {
        SMessage record(target, number, owned.release(), true);
        record.deleter = [](void* p) { delete static_cast<T*>(p); };
        return record;
    }

    // Work for the main thread: GMsg::kRunFunction with the action.
    static SMessage MakeAction(std::function<void()> work);
};
