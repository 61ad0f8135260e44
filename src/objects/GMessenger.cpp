#include "objects/GMessenger.h"

#include "app/GApplicationBrain.h"

long GMessenger::AppMessage(GMsg::EMessage message, void* data)
{
    GApplicationBrain* brain = GetAppBrain();
    return brain ? brain->Message(message, data) : -1;
}
