#include "objects/GTemporaryObjects.h"

#include "objects/GMessenger.h"

GTemporaryObjects::GTemporaryObjects() : GStdObject(kTemporaryObjectsType, GMessenger::GetApplicationObject()) {}

long GTemporaryObjects::Message(GMsg::EMessage message, void* data)
{
    return MessageToAllChildren(message, data, false);
}
