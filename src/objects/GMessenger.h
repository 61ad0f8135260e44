#pragma once

#include "objects/GMsg.h"

// Delivery of messages to objects.
class GMessenger
{
public:
    GMessenger() = delete;

    // Sends synchronously, on the calling thread, to the application brain and returns its
    // answer; -1 when there is no application brain.
    static long AppMessage(GMsg::EMessage message, void* data);
};
