#include "export/GExportManager.h"

#include <memory>

namespace
{
std::unique_ptr<GExportManager> s_manager;
}

GExportManager* GExportManager::GetExportManager()
{
    if (!s_manager)
        s_manager.reset(new GExportManager());
    return s_manager.get();
}

void GExportManager::DestroyExportManager() { s_manager.reset(); }

bool GExportManager::Exists() { return s_manager != nullptr; }
