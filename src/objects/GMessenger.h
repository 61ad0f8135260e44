#pragma once

#include "objects/GMsg.h"

// Delivery of messages to objects.
class GMessenger
{
public:
    GMessenger() = delete;

    // Sends synchronously to the application brain; -1 when there is none.
    static int AppMessage(GMsg::EMessage message, void* data);
};
