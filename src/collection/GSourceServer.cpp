#include "collection/GSourceServer.h"

#include "objects/EStdObjectType.h"

GSourceServer::GSourceServer(GStdObject* parent) : GStdObject(kSourceServerType, parent) {}

GSourceServer::~GSourceServer() = default;

GSourceServer* GetSourceServer()
{
    return dynamic_cast<GSourceServer*>(GStdObject::GetStdObjectPtr(kSourceServerType));
}
