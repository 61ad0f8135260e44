#include "dataserver/QLBDataServer.h"

#include <memory>
#include <sys/stat.h>

#include "text/QLBResourceStrings.h"
#include "text/GTextUtils.h"

namespace
{
std::unique_ptr<QLBDataServer> s_server;
}

QLBDataServer* QLBDataServer::GetSharedServer()
{
    if (!s_server)
        s_server.reset(new QLBDataServer());
    return s_server.get();
}

void QLBDataServer::DestroySharedServer() { s_server.reset(); }

bool QLBDataServer::SharedServerExists() { return s_server != nullptr; }

bool QLBDataServer::IsDataServerSupported()
{
    const cppstring page = QLBResourceStrings::OSGetResourcesFolder() + L"/DataShare/index.html";
    struct stat info{};
    return ::stat(GTextUtils::ConvertUTF16WideStringToUTF8String(page).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
