#include "objects/GTemporaryObjects.h"

#include "app/GApplicationBrain.h"

GTemporaryObjects::GTemporaryObjects() : GStdObject(kTemporaryObjectsType, GetAppBrain()) {}

long GTemporaryObjects::Message(GMsg::EMessage message, void* data)
{
    return MessageToAllChildren(message, data, false);
}
