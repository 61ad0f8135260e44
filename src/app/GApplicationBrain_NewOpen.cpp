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
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
GDocument::SOpenServices s_replacedOpenServices;  // put back when the brain goes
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
    s_replacedOpenServices = GDocument::SetOpenServices(services);
}

void GApplicationBrain::RemoveOpenServices() { GDocument::SetOpenServices(s_replacedOpenServices); }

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

void GApplicationBrain::OnFileNew()
{
    GDocument* document = GetDocument();
    if (!GSTD_ASSERT(document != nullptr && m_pPreferences != nullptr))
        return;
    bool collecting = false;
    GMessenger::DispatchMessage(kMBLBrainType, GMsg::kIsCollecting, &collecting);
    if (collecting)
    {
        if (!GUtils::YesNo(QLBResourceStrings::StringValueForKey(L"IDSX_STOP_COLLECTION_FILENEW")))
            return;
        GMessenger::DispatchMessage(kMBLBrainType, GMsg::kStopCollection, nullptr);
    }
    const bool useStartupFile = m_pPreferences->IsStartupFile() && m_pPreferences->IsStartupFileForFileNew();
    if (!document->AskToSaveChangesBeforeReplacing())
        return;
    if (GMBLBrain* controller = GetRIRBrain(false))
        controller->GetCollectionRecord()->SetKeyboardTrigger(false);

    document->SetFileNewForAutomatic(true);
    if (useStartupFile && !m_pPreferences->IsStartupFileReadOnly())
        document->SetFileNewForAutomatic(false);
    bool makeBlank = !useStartupFile;
    SetDoingFileNewOrOpen(true);
    if (useStartupFile)
    {
        GFileRef startupFile(*m_pPreferences->GetStartupFileRefPtr());
        if (GMessenger::AppMessage(GMsg::kOpenFile, &startupFile) == -1)
            makeBlank = true;
        // Opening may have replaced the document object's content only; it is the same object.
        document = GetDocument();
    }
    if (makeBlank)
    {
        document->ClearCurrentFile();
        document->CreateDummyFirstPage();
        GMessenger::AppMessage(GMsg::kSetUpNewFile, nullptr);
        GMessenger::AppMessage(GMsg::kSetDocumentClean, nullptr);
        document->SetFileAppType(GetAppType());
        document->SetUserExperimentFile(false);
        document->SetFileNewForAutomatic(true);
        document->SetFileCreatorAppBuildDateTime(GTimeUtils::GetBuildDateTimeText());
    }
    SetDoingFileNewOrOpen(false);
    if (!(useStartupFile && !m_pPreferences->IsStartupFileReadOnly()))
    {
        document->SetFileName(QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
        document->ClearFileRef();
    }
    document->SetFileNew(true);
    document->CreateNewSessionInfo(false);
    document->OSUpdateUserFileNameDisplay();
    document->SetIDString(GUtils::GetUniqueIDString());
    document->SetMathConstantPI();
    document->SetAbsoluteFileVersion(QLBResourceStrings::StringValueForKey(L"IDSX_ABSOLUTE_FILE_VERSION"));
    GMessenger::AppMessage(GMsg::kUpdateToolbar, nullptr);
}
