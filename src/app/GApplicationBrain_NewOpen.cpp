#include "app/GApplicationBrain.h"

#include <new>

#include "collection/GMBLBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GCollectionRecord.h"
#include "data/GDataWorld.h"
#include "data/SImportText.h"
#include "dataserver/GDSInterface.h"
#include "document/GDocument.h"
#include "fileio/GFileRef.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
GHook<GDocument::SOpenServices>::Token s_openServices;  // dropped when the brain goes
}  // namespace

void GApplicationBrain::InstallOpenServices()
{
    GDocument::SOpenServices services;
    services.setDoingFileNewOrOpen = [](bool doing) {
        if (GApplicationBrain* brain = GetAppBrain())
            brain->SetDoingFileNewOrOpen(doing);
    };
    services.clearUndoAndRedo = [] {
        if (GApplicationBrain* brain = GetAppBrain())
            brain->ClearUndoAndRedo();
    };
    services.resetApplicationMode = [] {
        if (GApplicationBrain* brain = GetAppBrain())
            brain->SetApplicationMode(kApplicationModeNormal);
    };
    services.readDocumentFile = [](GFileIO* io) {
        if (GApplicationBrain* brain = GetAppBrain())
            brain->ReadFromFile(io);
    };
    s_openServices = GHook<GDocument::SOpenServices>::Install(services);
}

void GApplicationBrain::RemoveOpenServices() { s_openServices = {}; }

void GApplicationBrain::AllocateLowMemoryBuffer()
{
    m_pLowMemoryBuffer.reset();
    m_pLowMemoryBuffer.reset(new (std::nothrow) char[kLowMemoryBufferSize]);
}

void GApplicationBrain::FreeLowMemoryBuffer() { m_pLowMemoryBuffer.reset(); }

bool GApplicationBrain::RouteNewAndOpenMessage(GMsg::EMessage message, void* data, long* result)
{
    *result = 0;
    switch (message)
    {
    case GMsg::kRestoreLowMemoryReserve:
        AllocateLowMemoryBuffer();
        return true;
    case GMsg::kFreeLowMemoryReserve:
        FreeLowMemoryBuffer();
        return true;
    case GMsg::kNewDocument:
        GMessenger::AppMessage(GMsg::kStopReplayAndPlayback, nullptr);
        OnFileNew();
        return true;
    case GMsg::kSetUpNewFile:
        SetUpNewFile();
        return true;
    case GMsg::kImportTextFile:
    case GMsg::kImportCSVFile:
    {
        if (!GSTD_ASSERT(m_pSourceServer != nullptr))
        {
            *result = -1;
            return true;
        }
        SImportText request;
        if (data == nullptr)
            data = &request;
        *result = m_pSourceServer->Message(message, data);
        // What was imported shows at once, on a graph that suits it or a new one.
        if (*result != -1)
            EnsureImportIsGraphed(nullptr);
        return true;
    }
    default:
        return false;
    }
}

void GApplicationBrain::SetUpNewFile()
{
    GDocument* document = GetDocument();
    if (!GSTD_ASSERT(m_pDataWorld != nullptr && document != nullptr))
        return;
    StdIDT dataSetID = m_pDataWorld->NewDefaultDataSet();
    document->SetFileAppType(GetAppType());
    document->SetFileNew(true);
    document->SetFileNewForAutomatic(true);
    document->Message(GMsg::kNewDefaultPageObjects, &dataSetID);
    GMessenger::AppMessage(GMsg::kDocumentCreated, nullptr);
}
