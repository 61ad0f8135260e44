#include "objects/SMessage.h"

#include <utility>
#include "objects/GMsg.h"

SMessage::SMessage(std::uint64_t target, GMsg::EMessage number, void* messageData, bool owns)
    : targetID(target), message(number), data(messageData), ownsData(owns)
{
}

SMessage SMessage::MakeAction(std::function<void()> work)
{
    SMessage record(0, GMsg::kRunFunction);
    record.action = std::move(work);
    return record;
}
