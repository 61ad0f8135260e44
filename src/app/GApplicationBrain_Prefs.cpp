#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "objects/GMessenger.h"
#include "page/GAccessibility.h"
#include "prefs/GPreferences.h"
#include "prefs/GPrefsDialog.h"
#include "objects/GMsg.h"

GAccessibility* GApplicationBrain::GetAccessibility() const
{
    GStdObject* object = GStdObject::GetStdObjectPtr(kAccessibilityType);
    return (object && object->GetType() == kAccessibilityType) ? static_cast<GAccessibility*>(object) : nullptr;
}

void GApplicationBrain::ClearUndoAndRedo()
{
    m_UndoStack.clear();
    m_RedoStack.clear();
}

void GApplicationBrain::OnFileUserPreferences()
{
    GPreferences* preferences = GetPreferences();
    if (!preferences || !GDialogs::OSPreferencesDialog(preferences))
        return;
    preferences->WriteApplicationPrefs();
    GUtils::OSSetCurrentDirectory(preferences->GetDefaultOpenFolderRef());
    GMessenger::AppMessage(GMsg::kPreferencesChanged, nullptr);
}
