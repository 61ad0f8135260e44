// The end of the program, the New command and the book-keeping of system sleep.

#include <cmath>

#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "collection/GMBLSource.h"
#include "collection/GReplayWindow.h"
#include "core/GUtils.h"
#include "data/GCollectionRecord.h"
#include "data/GGeoDataUtils.h"
#include "document/GDocument.h"
#include "fileio/GFileRef.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
// Testers switch keeping the computer awake off with a whole number other than 0.
bool IsPreventSleepOverridden()
{
    const double value = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_QA_TEST_OVERRIDE_PREVENT_SLEEP", 0.0);
    return std::isfinite(value) && std::trunc(value) != 0.0;
}
}  // namespace

void GApplicationBrain::DoQuit()
{
    // Typed input that is still being edited belongs in the preferences and the document.
    Message(GMsg::kEndLocalEdit, nullptr);
    if (GMBLBrain* controller = GetRIRBrain(false))
    {
        controller->StopWorkerThreads(0);
        controller->SetAppPrefs();
        for (const StdIDT id : controller->GetRIRSourceIDs(kNoObjectType))
        {
            GMBLSource* source = dynamic_cast<GMBLSource*>(GStdObject::GetStdObjectPtr(id));
            if (GSTD_ASSERT(source != nullptr))
                source->Disconnect();
        }
    }
    if (GSTD_ASSERT(m_pPreferences != nullptr))
        m_pPreferences->WriteApplicationPrefs();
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
    // The replay window comes back where it was when this page shows again.
    GReplayWindow* replayWindow = GetReplayWindow();
    GPage* page = document->GetCurrentPage();
    if (replayWindow != nullptr && page != nullptr)
        page->SetReplayPosition(replayWindow->GetWindowPosition());

    const bool useStartupFile = m_pPreferences->IsStartupFile() && m_pPreferences->IsStartupFileForFileNew();
    // Cancel, or a save that did not complete, keeps the document; otherwise the autosave copy
    // of the changes goes with it.
    if (!document->AskToSaveChangesBeforeReplacing())
        return;
    GMessenger::AppMessage(GMsg::kHideInterfaceWindows, nullptr);
    if (GMBLBrain* controller = GetRIRBrain(false))
    {
        controller->StopEverything();
        controller->SetAppPrefs();
        controller->GetCollectionRecord()->SetKeyboardTrigger(false);
    }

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
    // A start-up file opened for editing keeps its name; anything else asks for one at the next save.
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
    GGeoDataUtils::SetGlobalGeoDisplayType(kGeoDisplayDecimalDegrees, false, false);
    GMessenger::AppMessage(GMsg::kUpdateToolbar, nullptr);
}

void GApplicationBrain::PreventSleep()
{
    if (IsPreventSleepOverridden())
        return;
    ++m_nPreventSleepCount;
}

void GApplicationBrain::RestoreSleep()
{
    if (IsPreventSleepOverridden())
        return;
    if (m_nPreventSleepCount > 0)
        --m_nPreventSleepCount;
}

void GApplicationBrain::HandleSleepDemand()
{
    SetAppSleeping(true);
    if (GMBLBrain* controller = GetRIRBrain(false))
        controller->HandleSleepDemand();
    if (GUtils::IsLogOpen())
        GUtils::WriteToLog(L"Sleep", __FILE__, __func__, __LINE__);
}

void GApplicationBrain::HandleWakeup()
{
    if (GUtils::IsLogOpen())
        GUtils::WriteToLog(L"Wakeup", __FILE__, __func__, __LINE__);
    if (GMBLBrain* controller = GetRIRBrain(false))
        controller->HandleWakeup();
    SetAppSleeping(false);
}

void GApplicationBrain::OnToggleLog()
{
    if (GUtils::IsLogOpen())
    {
        GUtils::CloseLog();
        GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_CLOSING_LOGFILE"));
        return;
    }
    const cppstring path = GUtils::OpenLog();
    if (path.empty())
        return;
    GUtils::MessageBox(GTextUtils::StringReplace(QLBResourceStrings::StringValueForKey(L"IDSX_OPENING_LOGFILE"),
                                                 QLBResourceStrings::StringValueForKey(L"IDSX_OPENING_LOGFILE_SUB"),
                                                 path));
}
