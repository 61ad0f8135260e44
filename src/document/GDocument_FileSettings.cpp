#include "document/GDocument.h"

#include "collection/GMBLBrain.h"
#include "collection/GReplayWindow.h"
#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "document/GFileSettingsDlg.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/QLBResourceStrings.h"

void GDocument::DoFileSettings()
{
    SFileSettings settings;
    settings.bRadians = IsRadians();
    settings.numDerivativePoints = static_cast<std::int32_t>(GetNumDerivativePoints());
    settings.numSmoothingPoints = static_cast<std::int32_t>(GetNumSmoothingPoints());
    settings.bShowZero = IsShowZeroOnToolbar();
    settings.bShowDataMark = IsShowDataMarkOnToolbar();
    settings.bSensorConflictEnabled = IsSensorConflictEnabled();
    settings.bShowGraphMatch = IsShowGraphMatchOnToolbar();
    settings.graphMatch = GetGraphMatchOptions();
    SFileSettings old = settings;

    if (!GDialogs::OSFileSettings(&settings))
        return;

    if (!(settings == old))
        SetDirty(true);
    SetRadians(settings.bRadians);
    SetNumDerivativePoints(settings.numDerivativePoints);
    SetNumSmoothingPoints(settings.numSmoothingPoints);
    // Chosen by the user: not counted as switched on by a sensor.
    SetShowZeroOnToolbar(settings.bShowZero, false);
    SetShowDataMarkOnToolbar(settings.bShowDataMark, false);
    SetSensorConflictEnabled(settings.bSensorConflictEnabled);
    SetShowGraphMatchOnToolbar(settings.bShowGraphMatch);
    SetGraphMatchOptions(settings.graphMatch);

    // Also after an OK without changes: the toolbar and the derived data follow the settings.
    GMessenger::AppMessage(GMsg::kUpdateToolbar, nullptr);
    GMessenger::AppMessage(GMsg::kFileSettingsChanged, &old);
}

void GDocument::SaveAsStationery()
{
    if (m_FileName.empty())
    {
        GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_STATIONERY_NEEDS_NAME"));
        SaveFileAs(kFileSaveUser, kFileTypeDocument, nullptr, cppstring(), true);
    }
    // Cancelled above: still no name, nothing is saved.
    if (m_FileName.empty())
        return;
    GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_STATIONERY_SAVE"));
    DoSaveCurrentFile(kFileSaveUser, true, nullptr, cppstring(), true, true);
}

bool GDocument::OKToQuit()
{
    bool updatingFirmware = false;
    GMessenger::DispatchMessage(kMBLBrainType, GMsg::kIsUpdatingFirmware, &updatingFirmware);
    if (updatingFirmware)
        return false;
    GMBLBrain* controller = GetRIRBrain(false);
    bool answer = controller == nullptr || controller->IsOKToQuit();

    GPage* page = GetCurrentPage();
    const GReplayWindow* replay = GetReplayWindow();
    if (page != nullptr && replay != nullptr)
        page->SetReplayPosition(replay->GetWindowPosition());

    if (answer && IsDirty())
    {
        switch (GDialogs::OSSaveDontCancelDialog(GetUserFileName(), true))
        {
        case 0:
            if (controller)
                controller->StopEverything();
            // A save that fails keeps the program open: quitting would lose the changes.
            if (m_FileName.empty() || IsStationery())
                answer = SaveFileAs(kFileSaveUser, kFileTypeDocument, nullptr, cppstring(), true);
            else
                answer = DoSaveCurrentFile(kFileSaveUser, false, nullptr, cppstring(), true, true);
            break;
        case 2:
            answer = false;
            break;
        default:
            break;
        }
    }
    if (answer && controller)
        controller->StopEverything();
    return answer;
}

bool GDocument::IsAutomaticEnabled() const
{
    // Without preferences (no brain) a new document is set up automatically and an opened one is not.
    const GPreferences* preferences = FindAppPrefs();
    const GMBLBrain* controller = GetRIRBrain(false);
    if (m_bFileNewForAutomatic)
    {
        const bool newFileEnabled = preferences == nullptr || preferences->IsAutomaticNewFileEnabled();
        const bool settingUp =
            controller != nullptr && (!controller->IsCompletedFileRead() || !controller->IsCompletedNewFileRead());
        if (newFileEnabled || settingUp)
            return true;
    }
    else if (preferences != nullptr && preferences->IsAutomaticOpenedFileEnabled())
    {
        return true;
    }
    return m_bAutoConfigForSpectrometer;
}
