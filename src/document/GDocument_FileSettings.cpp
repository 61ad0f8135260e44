#include "document/GDocument.h"

#include "document/GFileSettingsDlg.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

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
