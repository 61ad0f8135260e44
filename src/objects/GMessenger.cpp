#include "objects/GMessenger.h"

#include "app/GApplicationBrain.h"

int GMessenger::AppMessage(GMsg::EMessage message, void* data)
{
    GApplicationBrain* brain = GetAppBrain();
    return brain ? brain->Message(message, data) : -1;
}
