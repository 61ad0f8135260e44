#include "dataserver/QLBDataServer.h"

QLBDataServer* QLBDataServer::GetSharedServer()
{
    static QLBDataServer server;
    return &server;
}
