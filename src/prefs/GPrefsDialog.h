#pragma once

#include <vector>

#include "dialogs/GDialogs.h"
#include "dialogs/GXPlatformDlg.h"
#include "fileio/GFileRef.h"

class GPreferences;

GX_CONTROL_KEY(IDC_PREFS_STARTUP_FILE);
GX_CONTROL_KEY(IDC_PREFS_STARTUP_FILE_NAME);
GX_CONTROL_KEY(IDC_PREFS_BROWSE);
GX_CONTROL_KEY(IDC_PREFS_STARTUP_READONLY);
GX_CONTROL_KEY(IDC_PREFS_STARTUP_FILENEW);
GX_CONTROL_KEY(IDC_PREFS_STARTUP_FILE_REF_TEXT);
GX_CONTROL_KEY(IDC_PREFS_DEFAULT_FOLDER);
GX_CONTROL_KEY(IDC_PREFS_BROWSE_FOR_FOLDER);
GX_CONTROL_KEY(IDC_PREFS_DEFAULT_FOLDER_REF_TEXT);
GX_CONTROL_KEY(IDC_PREFS_ALLOW_CURVEFIT);
GX_CONTROL_KEY(IDC_PREFS_DECIMAL_PLACES);
GX_CONTROL_KEY(IDC_PREFS_SIG_FIGS);
GX_CONTROL_KEY(IDC_PREFS_DISPLAYED_PRECISION);
GX_CONTROL_KEY(IDC_PREF_DEFAULT_PRECISION_TEXT);
GX_CONTROL_KEY(IDC_PREFS_AUTOMATIC_NEW);
GX_CONTROL_KEY(IDC_PREFS_AUTOMATIC_OPEN);
GX_CONTROL_KEY(IDC_PREFS_ENTER_DOWN);
GX_CONTROL_KEY(IDC_PREFS_ENTER_RIGHT);
GX_CONTROL_KEY(IDC_PREFS_LARGE_TEXT);
GX_CONTROL_KEY(IDC_PREFS_THICK_GRAPH_LINES);
GX_CONTROL_KEY(IDC_PREFS_RAINBOW_AS_STRIP);
GX_CONTROL_KEY(IDC_PREFS_LARGE_TOOLBARS);
// The toolbar-labels setting has no control here; the value passes through unchanged.
GX_PLACEHOLDER_KEY(IDC_PREFS_TOOLBAR_TEXT, "Placeholder-Please-Ignore");
GX_CONTROL_KEY(IDC_PREFS_COLOR_FAMILY_SAME_RB);
GX_CONTROL_KEY(IDC_PREFS_ONE_COLOR_PER_DATASET_RB);
GX_CONTROL_KEY(IDC_PREFS_ENABLE_MD_LIVE_READOUTS_RB);
GX_CONTROL_KEY(IDC_PREFS_SHOW_MOST_RECENT_FILES);
GX_CONTROL_KEY(IDC_PREFS_AUTORECOVERY);
GX_CONTROL_KEY(IDC_PREFS_DATASET_TEMPLATE);
GX_CONTROL_KEY(IDC_PREFS_AUTOMATICALLY_STORE_RUNS);
GX_CONTROL_KEY(IDC_PREFS_UNDO_LEVELS);
GX_CONTROL_KEY(IDC_UNDO_LEVELS_TEXT);
GX_CONTROL_KEY(IDC_PREFS_OVERRIDDEN_WARING);

// The preferences dialog: about two dozen application settings. Values go back into the
// preferences only in OnOK, so Cancel leaves every setting (and a file or folder picked with
// Browse) as it was; storing them is the opener's business.
class GPrefsDialog : public GXPlatformDlg
{
public:
    GPrefsDialog() = default;
    ~GPrefsDialog() override = default;

    void Initialize(DlgHost* host, GPreferences* preferences);

    void OnStartupFile();
    bool OnBrowseForFile();
    bool OnBrowseForFolder();
    void OnAllowCurveFit();
    void OnDecimal();
    void OnSigFigures();
    void OnEnterDown();
    void OnEnterRight();
    void OnColorFamilySame();
    void OnOneColorPerDataSet();
    // Marks with " *" the controls of settings that a global override holds.
    void GlobalOverrideWarning();

    bool OnOK() override;
    void OnHelp() override;

private:
    // Rebuilds the precision pop-up from the stored precision, counting decimal places or
    // significant figures.
    void FillPrecision(bool decimalPlaces);
    // Applies the motion detectors' live-readout setting to their columns and to the columns
    // calculated from them.
    void ApplyMotionDetectorLiveReadouts(bool on);

    GPreferences* m_preferences = nullptr;  // not owned
    GFileRef m_startupFileRef;
    bool m_startupFileChanged = false;
    GFileRef m_defaultFolderRef;
    bool m_defaultFolderChanged = false;
    std::vector<ControlKey> m_precisionRadioGroup;
    std::vector<ControlKey> m_enterRadioGroup;
    std::vector<ControlKey> m_colorRadioGroup;
};

const DlgLayout& PrefsDialogLayout();

namespace GDialogs
{
// True when the user chose OK.
bool OSPreferencesDialog(GPreferences* preferences);
}  // namespace GDialogs
