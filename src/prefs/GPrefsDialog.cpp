#include "prefs/GPrefsDialog.h"

#include <initializer_list>

#include "collection/GMBLBrain.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "dialogs/DlgLayout.h"
#include "objects/GMessenger.h"
#include "dialogs/GHelp.h"
#include "prefs/GPreferences.h"
#include "sensors/GMBLCommon.h"
#include "sensors/GMBLSensor.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "objects/GMsg.h"

namespace
{
// The resource texts from IDSX_1 through IDSX_MAX_PRECISION, in string-file order.
std::vector<cppstring> PrecisionTexts()
{
    std::vector<cppstring> texts;
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_1");
    const std::uint64_t last = QLBResourceStrings::GetStringIndexByKey(L"IDSX_MAX_PRECISION");
    if (first > last || last == static_cast<std::uint64_t>(-1))
        return texts;
    for (std::uint64_t index = first; index <= last; ++index)
        texts.push_back(QLBResourceStrings::GetStringByIndex(index));
    return texts;
}

// A button's on state; a setting whose control is missing (the toolbar labels) keeps its value.
bool ButtonValue(DlgHost* host, ControlKey key, bool current)
{
    bool on = current;
    GDialogs::OSGetButtonValue(host, key, &on);
    return host && host->FindControl(key) ? on : current;
}

void AppendMark(DlgHost* host, ControlKey key)
{
    cppstring text;
    GDialogs::OSGetControlText(host, key, &text);
    GDialogs::OSSetControlText(host, key, text + L" *");
}

// Enables the controls that hang on a check box while it is on.
void EnableWithBox(DlgHost* host, ControlKey box, std::initializer_list<ControlKey> dependents)
{
    const bool on = ButtonValue(host, box, false);
    for (ControlKey key : dependents)
        GDialogs::OSEnableControl(host, key, on);
}

GColumn* ColumnOf(StdIDT id)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(id);
    return object && object->GetType() == kColumnType ? static_cast<GColumn*>(object) : nullptr;
}
}  // namespace

const DlgLayout& PrefsDialogLayout()
{
    static const DlgLayout layout{
        L"IDSX_PREFS_TITLE",
        {Dlg::Row(
             {Dlg::Column(
                  {Dlg::Group(L"IDSX_PREFS_STARTUP_GROUP",
                              {Dlg::Check(IDC_PREFS_STARTUP_FILE, L"IDSX_PREFS_STARTUP_FILE").Does(&GPrefsDialog::OnStartupFile),
                               Dlg::Row({Dlg::Label(IDC_PREFS_STARTUP_FILE_REF_TEXT, L"IDSX_PREFS_STARTUP_FILE_REF_TEXT"),
                                         Dlg::Label(IDC_PREFS_STARTUP_FILE_NAME),
                                         Dlg::Button(IDC_PREFS_BROWSE, L"IDSX_PREFS_BROWSE")
                                             .Does([](GXPlatformDlg& logic) {
                                                 if (auto* dlg = dynamic_cast<GPrefsDialog*>(&logic))
                                                     dlg->OnBrowseForFile();
                                             })}),
                               Dlg::Check(IDC_PREFS_STARTUP_READONLY, L"IDSX_PREFS_STARTUP_READONLY"),
                               Dlg::Check(IDC_PREFS_STARTUP_FILENEW, L"IDSX_PREFS_STARTUP_FILENEW")}),
                   Dlg::Group(L"IDSX_PREFS_FOLDER_GROUP",
                              {Dlg::Row({Dlg::Label(IDC_PREFS_DEFAULT_FOLDER_REF_TEXT, L"IDSX_PREFS_DEFAULT_FOLDER_REF_TEXT"),
                                         Dlg::Label(IDC_PREFS_DEFAULT_FOLDER),
                                         Dlg::Button(IDC_PREFS_BROWSE_FOR_FOLDER, L"IDSX_PREFS_BROWSE_FOR_FOLDER")
                                             .Does([](GXPlatformDlg& logic) {
                                                 if (auto* dlg = dynamic_cast<GPrefsDialog*>(&logic))
                                                     dlg->OnBrowseForFolder();
                                             })})}),
                   Dlg::Group(L"IDSX_PREFS_CURVEFIT_GROUP",
                              {Dlg::Check(IDC_PREFS_ALLOW_CURVEFIT, L"IDSX_PREFS_ALLOW_CURVEFIT").Does(&GPrefsDialog::OnAllowCurveFit),
                               Dlg::Row({Dlg::Label(IDC_PREF_DEFAULT_PRECISION_TEXT, L"IDSX_PREFS_DEFAULT_PRECISION_TEXT"),
                                         Dlg::PopUp(IDC_PREFS_DISPLAYED_PRECISION)}),
                               Dlg::Radio(IDC_PREFS_DECIMAL_PLACES, L"IDSX_PREFS_DECIMAL_PLACES").Does(&GPrefsDialog::OnDecimal),
                               Dlg::Radio(IDC_PREFS_SIG_FIGS, L"IDSX_PREFS_SIG_FIGS").Does(&GPrefsDialog::OnSigFigures)}),
                   Dlg::Group(L"IDSX_PREFS_ENTER_GROUP",
                              {Dlg::Radio(IDC_PREFS_ENTER_DOWN, L"IDSX_PREFS_ENTER_DOWN").Does(&GPrefsDialog::OnEnterDown),
                               Dlg::Radio(IDC_PREFS_ENTER_RIGHT, L"IDSX_PREFS_ENTER_RIGHT").Does(&GPrefsDialog::OnEnterRight)})}),
              Dlg::Column(
                  {Dlg::Group(L"IDSX_PREFS_FILES_GROUP",
                              {Dlg::Check(IDC_PREFS_AUTOMATIC_NEW, L"IDSX_PREFS_AUTOMATIC_NEW"),
                               Dlg::Check(IDC_PREFS_AUTOMATIC_OPEN, L"IDSX_PREFS_AUTOMATIC_OPEN"),
                               Dlg::Check(IDC_PREFS_SHOW_MOST_RECENT_FILES, L"IDSX_PREFS_SHOW_MOST_RECENT_FILES"),
                               Dlg::Check(IDC_PREFS_AUTORECOVERY, L"IDSX_PREFS_AUTORECOVERY"),
                               Dlg::Check(IDC_PREFS_DATASET_TEMPLATE, L"IDSX_PREFS_DATASET_TEMPLATE"),
                               Dlg::Check(IDC_PREFS_AUTOMATICALLY_STORE_RUNS, L"IDSX_PREFS_AUTOMATICALLY_STORE_RUNS"),
                               Dlg::Check(IDC_PREFS_ENABLE_MD_LIVE_READOUTS_RB, L"IDSX_PREFS_ENABLE_MD_LIVE_READOUTS"),
                               Dlg::Row({Dlg::Label(IDC_UNDO_LEVELS_TEXT, L"IDSX_PREFS_UNDO_LEVELS_TEXT"),
                                         Dlg::PopUp(IDC_PREFS_UNDO_LEVELS)})}),
                   Dlg::Group(L"IDSX_PREFS_DISPLAY_GROUP",
                              {Dlg::Check(IDC_PREFS_LARGE_TEXT, L"IDSX_PREFS_LARGE_TEXT"),
                               Dlg::Check(IDC_PREFS_THICK_GRAPH_LINES, L"IDSX_PREFS_THICK_GRAPH_LINES"),
                               Dlg::Check(IDC_PREFS_RAINBOW_AS_STRIP, L"IDSX_PREFS_RAINBOW_AS_STRIP"),
                               Dlg::Check(IDC_PREFS_LARGE_TOOLBARS, L"IDSX_PREFS_LARGE_TOOLBARS")}),
                   Dlg::Group(L"IDSX_PREFS_COLOR_GROUP",
                              {Dlg::Radio(IDC_PREFS_COLOR_FAMILY_SAME_RB, L"IDSX_PREFS_COLOR_FAMILY_SAME")
                                   .Does(&GPrefsDialog::OnColorFamilySame),
                               Dlg::Radio(IDC_PREFS_ONE_COLOR_PER_DATASET_RB, L"IDSX_PREFS_ONE_COLOR_PER_DATASET")
                                   .Does(&GPrefsDialog::OnOneColorPerDataSet)})})}),
         Dlg::Label(IDC_PREFS_OVERRIDDEN_WARING, L"IDSX_PREFS_OVERRIDDEN_WARNING")},
        kDlgOKCancelHelp};
    return layout;
}

void GPrefsDialog::Initialize(DlgHost* host, GPreferences* preferences)
{
    SetOSDlg(host);
    if (!GSTD_ASSERT(host != nullptr) || !GSTD_ASSERT(preferences != nullptr))
        return;
    m_preferences = preferences;
    m_startupFileChanged = false;
    m_defaultFolderChanged = false;
    m_precisionRadioGroup = {IDC_PREFS_DECIMAL_PLACES, IDC_PREFS_SIG_FIGS};
    m_enterRadioGroup = {IDC_PREFS_ENTER_DOWN, IDC_PREFS_ENTER_RIGHT};
    m_colorRadioGroup = {IDC_PREFS_COLOR_FAMILY_SAME_RB, IDC_PREFS_ONE_COLOR_PER_DATASET_RB};

    GDialogs::OSSetButtonValue(host, IDC_PREFS_STARTUP_FILE, preferences->IsStartupFile());
    GDialogs::OSSetControlText(host, IDC_PREFS_STARTUP_FILE_NAME, preferences->GetStartupFileRef().GetFilePath());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_STARTUP_READONLY, preferences->IsStartupFileReadOnly());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_STARTUP_FILENEW, preferences->IsStartupFileForFileNew());
    OnStartupFile();

    GDialogs::OSSetControlText(host, IDC_PREFS_DEFAULT_FOLDER, preferences->GetDefaultOpenFolderRef().GetFilePath());

    GDialogs::OSSetButtonValue(host, IDC_PREFS_ALLOW_CURVEFIT, preferences->IsAllowAutomaticCurveFit());
    const bool decimal = preferences->IsDefaultFitPrecisionDecimal();
    GDialogs::OSSetButtonValue(host, IDC_PREFS_DECIMAL_PLACES, decimal);
    GDialogs::OSSetButtonValue(host, IDC_PREFS_SIG_FIGS, !decimal);
    if (decimal)
        OnDecimal();
    else
        OnSigFigures();
    OnAllowCurveFit();

    GDialogs::OSSetButtonValue(host, IDC_PREFS_AUTOMATIC_NEW, preferences->IsAutomaticNewFileEnabled());
    if (GPreferences::IsManualSensorConfigMode())
        GDialogs::OSEnableControl(host, IDC_PREFS_AUTOMATIC_NEW, false);
    GDialogs::OSSetButtonValue(host, IDC_PREFS_AUTOMATIC_OPEN, preferences->IsAutomaticOpenedFileEnabled());

    GDialogs::OSSetButtonValue(host, IDC_PREFS_ENTER_DOWN, preferences->IsMoveTableSelectionDown());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_ENTER_RIGHT, !preferences->IsMoveTableSelectionDown());

    GDialogs::OSSetButtonValue(host, IDC_PREFS_LARGE_TEXT, preferences->IsLargeText());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_THICK_GRAPH_LINES, preferences->IsThickGraphLines());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_RAINBOW_AS_STRIP, preferences->IsGraphRainbowAsStrip());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_LARGE_TOOLBARS, preferences->IsLargeToolbars());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_TOOLBAR_TEXT, preferences->IsShowToolbarItemLabels());
    GDialogs::OSShowControl(host, IDC_PREFS_TOOLBAR_TEXT, false);

    GDialogs::OSSetButtonValue(host, IDC_PREFS_COLOR_FAMILY_SAME_RB, preferences->IsColorFamilySame());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_ONE_COLOR_PER_DATASET_RB, !preferences->IsColorFamilySame());

    GDialogs::OSSetButtonValue(host, IDC_PREFS_ENABLE_MD_LIVE_READOUTS_RB, preferences->IsEnableMDLiveReadouts());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_SHOW_MOST_RECENT_FILES, preferences->IsShowMostRecentFiles());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_AUTORECOVERY, preferences->IsAutoSaveEnabled());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_DATASET_TEMPLATE, preferences->IsNewDataSetXY());
    GDialogs::OSSetButtonValue(host, IDC_PREFS_AUTOMATICALLY_STORE_RUNS, preferences->IsAutomaticallyStoreRuns());

    std::vector<cppstring> undoTexts{QLBResourceStrings::StringValueForKey(L"IDSX_NONE")};
    for (unsigned long level = 1; level <= GPreferences::kMaxUndoLevels; ++level)
        undoTexts.push_back(GTextUtils::Size_tToCPPString(level));
    const unsigned long levels = preferences->GetUndoLevels();
    const int undoIndex = levels >= 1 && levels <= GPreferences::kMaxUndoLevels ? static_cast<int>(levels) : 0;
    GDialogs::OSSetStrings(host, IDC_PREFS_UNDO_LEVELS, undoTexts, cppstring(), undoIndex, false);

    GlobalOverrideWarning();
}

void GPrefsDialog::OnStartupFile()
{
    EnableWithBox(GetOSDlg(), IDC_PREFS_STARTUP_FILE,
                  {IDC_PREFS_STARTUP_FILE_NAME, IDC_PREFS_STARTUP_READONLY, IDC_PREFS_STARTUP_FILENEW, IDC_PREFS_BROWSE,
                   IDC_PREFS_STARTUP_FILE_REF_TEXT});
}

void GPrefsDialog::OnAllowCurveFit()
{
    EnableWithBox(GetOSDlg(), IDC_PREFS_ALLOW_CURVEFIT,
                  {IDC_PREFS_DISPLAYED_PRECISION, IDC_PREFS_DECIMAL_PLACES, IDC_PREFS_SIG_FIGS});
}

void GPrefsDialog::FillPrecision(bool decimalPlaces)
{
    if (!m_preferences)
        return;
    GDialogs::HandleRadioGroup(GetOSDlg(), m_precisionRadioGroup,
                               decimalPlaces ? IDC_PREFS_DECIMAL_PLACES : IDC_PREFS_SIG_FIGS);
    std::vector<cppstring> texts;
    if (decimalPlaces)
        texts.push_back(QLBResourceStrings::StringValueForKey(L"IDSX_0"));
    for (const cppstring& text : PrecisionTexts())
        texts.push_back(text);
    // Both lists start from the stored precision, whatever the pop-up showed before the switch.
    const int stored = m_preferences->GetDefaultFitPrecision();
    int index = decimalPlaces ? stored : stored - 1;
    if (index < 0)
        index = 0;
    GDialogs::OSSetStrings(GetOSDlg(), IDC_PREFS_DISPLAYED_PRECISION, texts, cppstring(), index, false);
}

void GPrefsDialog::OnDecimal() { FillPrecision(true); }

void GPrefsDialog::OnSigFigures() { FillPrecision(false); }

void GPrefsDialog::OnEnterDown() { GDialogs::HandleRadioGroup(GetOSDlg(), m_enterRadioGroup, IDC_PREFS_ENTER_DOWN); }

void GPrefsDialog::OnEnterRight() { GDialogs::HandleRadioGroup(GetOSDlg(), m_enterRadioGroup, IDC_PREFS_ENTER_RIGHT); }

void GPrefsDialog::OnColorFamilySame()
{
    GDialogs::HandleRadioGroup(GetOSDlg(), m_colorRadioGroup, IDC_PREFS_COLOR_FAMILY_SAME_RB);
}

void GPrefsDialog::OnOneColorPerDataSet()
{
    GDialogs::HandleRadioGroup(GetOSDlg(), m_colorRadioGroup, IDC_PREFS_ONE_COLOR_PER_DATASET_RB);
}

bool GPrefsDialog::OnBrowseForFile()
{
    // The panel opens where the stored default folder is, not where this dialog's pick points.
    const cppstring startFolder = GetAppPrefs()->GetDefaultOpenFolderRef().GetFileFolder();
    GFileRef chosen;
    if (!GFileRef::OSUserSelectFile(startFolder, &chosen, cppstring(), kFileTypeDocument))
        return false;
    m_startupFileRef.Assign(&chosen);
    m_startupFileChanged = true;
    GDialogs::OSSetControlText(GetOSDlg(), IDC_PREFS_STARTUP_FILE_NAME, chosen.GetFilePath());
    return true;
}

bool GPrefsDialog::OnBrowseForFolder()
{
    GFileRef chosen;
    if (!GFileRef::OSUserSelectDirectory(&chosen))
        return false;
    m_defaultFolderRef.Assign(&chosen);
    m_defaultFolderChanged = true;
    GDialogs::OSSetControlText(GetOSDlg(), IDC_PREFS_DEFAULT_FOLDER, chosen.GetFilePath());
    return true;
}

void GPrefsDialog::GlobalOverrideWarning()
{
    if (!m_preferences)
        return;
    const GPreferences& p = *m_preferences;
    const struct
    {
        bool local;
        std::vector<ControlKey> controls;
    } marks[] = {
        {p.IsAllowAutomaticCurveFitLocal(), {IDC_PREFS_ALLOW_CURVEFIT}},
        {p.IsAutomaticNewFileEnabledLocal(), {IDC_PREFS_AUTOMATIC_NEW}},
        {p.IsAutomaticOpenedFileEnabledLocal(), {IDC_PREFS_AUTOMATIC_OPEN}},
        {p.IsAutoSaveEnabledLocal(), {IDC_PREFS_AUTORECOVERY}},
        {p.IsDefaultFitPrecisionDecimalLocal(), {IDC_PREFS_DECIMAL_PLACES, IDC_PREFS_SIG_FIGS}},
        {p.IsLargeTextLocal(), {IDC_PREFS_LARGE_TEXT}},
        {p.IsGraphRainbowAsStripLocal(), {IDC_PREFS_RAINBOW_AS_STRIP}},
        {p.IsLargeToolbarsLocal(), {IDC_PREFS_LARGE_TOOLBARS}},
        {p.IsShowToolbarItemLabelsLocal(), {IDC_PREFS_TOOLBAR_TEXT}},
        {p.IsColorFamilySameLocal(), {IDC_PREFS_COLOR_FAMILY_SAME_RB, IDC_PREFS_ONE_COLOR_PER_DATASET_RB}},
        {p.IsEnableMDLiveReadoutsLocal(), {IDC_PREFS_ENABLE_MD_LIVE_READOUTS_RB}},
        {p.IsMoveTableSelectionDownLocal(), {IDC_PREFS_ENTER_DOWN, IDC_PREFS_ENTER_RIGHT}},
        {p.IsNewDataSetXYLocal(), {IDC_PREFS_DATASET_TEMPLATE}},
        {p.IsAutomaticallyStoreRunsLocal(), {IDC_PREFS_AUTOMATICALLY_STORE_RUNS}},
        {p.IsShowMostRecentFilesLocal(), {IDC_PREFS_SHOW_MOST_RECENT_FILES}},
        {p.IsStartupFileLocal(), {IDC_PREFS_STARTUP_FILE}},
        {p.IsStartupFileForFileNewLocal(), {IDC_PREFS_STARTUP_FILENEW}},
        {p.IsStartupFileReadOnlyLocal(), {IDC_PREFS_STARTUP_READONLY}},
        {p.IsThickGraphLinesLocal(), {IDC_PREFS_THICK_GRAPH_LINES}},
        {p.IsUndoLevelsLocal(), {IDC_UNDO_LEVELS_TEXT}},
        {p.IsDefaultFitPrecisionLocal(), {IDC_PREF_DEFAULT_PRECISION_TEXT}},
        {p.IsStartupFileRefLocal(), {IDC_PREFS_STARTUP_FILE_REF_TEXT}},
        {p.IsDefaultOpenFolderRefLocal(), {IDC_PREFS_DEFAULT_FOLDER_REF_TEXT}},
    };
    bool marked = false;
    for (const auto& mark : marks)
    {
        if (mark.local)
            continue;
        for (ControlKey key : mark.controls)
            AppendMark(GetOSDlg(), key);
        marked = true;
    }
    GDialogs::OSShowControl(GetOSDlg(), IDC_PREFS_OVERRIDDEN_WARING, marked);
}

bool GPrefsDialog::OnOK()
{
    if (!m_preferences)
        return true;
    DlgHost* host = GetOSDlg();
    GPreferences& p = *m_preferences;

    p.SetAutoSaveEnabled(ButtonValue(host, IDC_PREFS_AUTORECOVERY, p.IsAutoSaveEnabled()));
    p.SetLargeText(ButtonValue(host, IDC_PREFS_LARGE_TEXT, p.IsLargeText()));
    p.SetThickGraphLines(ButtonValue(host, IDC_PREFS_THICK_GRAPH_LINES, p.IsThickGraphLines()));

    if (m_defaultFolderChanged)
        p.SetDefaultOpenFolderRef(m_defaultFolderRef);

    p.SetStartupFile(ButtonValue(host, IDC_PREFS_STARTUP_FILE, p.IsStartupFile()));
    if (m_startupFileChanged)
        p.SetStartupFileRef(m_startupFileRef);
    p.SetStartupFileReadOnly(ButtonValue(host, IDC_PREFS_STARTUP_READONLY, p.IsStartupFileReadOnly()));
    p.SetStartupFileForFileNew(ButtonValue(host, IDC_PREFS_STARTUP_FILENEW, p.IsStartupFileForFileNew()));

    p.SetAllowAutomaticCurveFit(ButtonValue(host, IDC_PREFS_ALLOW_CURVEFIT, p.IsAllowAutomaticCurveFit()));
    p.SetDefaultFitPrecisionDecimal(ButtonValue(host, IDC_PREFS_DECIMAL_PLACES, p.IsDefaultFitPrecisionDecimal()));
    int precisionIndex = p.IsDefaultFitPrecisionDecimal() ? p.GetDefaultFitPrecision() : p.GetDefaultFitPrecision() - 1;
    GDialogs::OSGetSelection(host, IDC_PREFS_DISPLAYED_PRECISION, &precisionIndex, false);
    p.SetDefaultFitPrecision(p.IsDefaultFitPrecisionDecimal() ? precisionIndex : precisionIndex + 1);

    p.SetAutomaticNewFileEnabled(ButtonValue(host, IDC_PREFS_AUTOMATIC_NEW, p.IsAutomaticNewFileEnabled()));
    p.SetAutomaticOpenedFileEnabled(ButtonValue(host, IDC_PREFS_AUTOMATIC_OPEN, p.IsAutomaticOpenedFileEnabled()));
    p.SetMoveTableSelectionDown(ButtonValue(host, IDC_PREFS_ENTER_DOWN, p.IsMoveTableSelectionDown()));

    const bool largeToolbars = ButtonValue(host, IDC_PREFS_LARGE_TOOLBARS, p.IsLargeToolbars());
    if (largeToolbars != p.IsLargeToolbars())
    {
        p.SetLargeToolbars(largeToolbars);
        GMessenger::AppMessage(GMsg::kRefreshToolbar, nullptr);
    }
    const bool toolbarLabels = ButtonValue(host, IDC_PREFS_TOOLBAR_TEXT, p.IsShowToolbarItemLabels());
    if (toolbarLabels != p.IsShowToolbarItemLabels())
    {
        p.SetShowToolbarItemLabels(toolbarLabels);
        GMessenger::AppMessage(GMsg::kRefreshToolbar, nullptr);
    }

    p.SetGraphRainbowAsStrip(ButtonValue(host, IDC_PREFS_RAINBOW_AS_STRIP, p.IsGraphRainbowAsStrip()));
    p.SetColorFamilySame(ButtonValue(host, IDC_PREFS_COLOR_FAMILY_SAME_RB, p.IsColorFamilySame()));

    const bool liveReadouts = ButtonValue(host, IDC_PREFS_ENABLE_MD_LIVE_READOUTS_RB, p.IsEnableMDLiveReadouts());
    if (liveReadouts != p.IsEnableMDLiveReadouts())
    {
        // Stored first: sensor columns consult the setting when their readout changes.
        p.SetEnableMDLiveReadouts(liveReadouts);
        ApplyMotionDetectorLiveReadouts(liveReadouts);
    }

    p.SetShowMostRecentFiles(ButtonValue(host, IDC_PREFS_SHOW_MOST_RECENT_FILES, p.IsShowMostRecentFiles()));
    p.SetNewDataSetXY(ButtonValue(host, IDC_PREFS_DATASET_TEMPLATE, p.IsNewDataSetXY()));
    p.SetAutomaticallyStoreRuns(ButtonValue(host, IDC_PREFS_AUTOMATICALLY_STORE_RUNS, p.IsAutomaticallyStoreRuns()));

    int undoIndex = static_cast<int>(p.GetUndoLevels());
    GDialogs::OSGetSelection(host, IDC_PREFS_UNDO_LEVELS, &undoIndex, false);
    p.SetUndoLevels(undoIndex > 0 ? static_cast<unsigned long>(undoIndex) : 0);
    return true;
}

void GPrefsDialog::ApplyMotionDetectorLiveReadouts(bool on)
{
    const GMBLBrain* collection = GetRIRBrain(false);
    if (!collection)
        return;
    std::vector<GMBLSensor*> sensors = collection->GetSensorPtrVector(GMBLCommon::k_sMotionDetectorIDName, nullptr);
    for (GMBLSensor* sensor : collection->GetSensorPtrVector(GMBLCommon::k_sUSBMotionDetectorIDName, nullptr))
        sensors.push_back(sensor);
    const GDataSet* latest = collection->GetLatestDataSetPtr();
    for (const GMBLSensor* sensor : sensors)
    {
        // A sensor without a column has nothing to show; it is passed over.
        GColumn* column = ColumnOf(sensor->GetSensorColumnID());
        if (!column)
        {
            GSTD_TRACE(L"Motion detector without a column left as it is");
            continue;
        }
        column->SetShowLiveReadout(on);
        if (!latest)
            continue;
        for (StdIDT id : latest->GetColumnIDs(true))
        {
            GColumn* dependent = latest->GetColumn(id);
            if (!dependent || !dependent->IsDependentOn(column->GetID()))
                continue;
            // A value that needs several points (a derivative, a smoothing) has no live reading.
            if (!on || dependent->GetNumDependentPoints() == 1)
                dependent->SetShowLiveReadout(on);
        }
    }
}

void GPrefsDialog::OnHelp() { DoHelp(kHelpPageUserPreferences); }

bool GDialogs::OSPreferencesDialog(GPreferences* preferences)
{
    return RunDialog<GPrefsDialog>(&PrefsDialogLayout(), preferences);
}
