#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/ControlKey.h"
#include "dialogs/DlgLayout.h"
#include "dialogs/GXPlatformDlg.h"
#include "document/GDocument.h"

GX_CONTROL_KEY(IDC_DEGREES);
GX_CONTROL_KEY(IDC_RADIANS);
GX_CONTROL_KEY(IDC_DERIVATIVE);
GX_CONTROL_KEY(IDC_SMOOTHING);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_SHOW_ZERO);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_SHOW_DATA_MARK);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_SHOW_SENSOR_CONFLICT);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_GRAPH_MATCH_CONSTANT);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC);
GX_CONTROL_KEY(IDC_GRAPH_MATCH_NUM_SECTIONS);
GX_CONTROL_KEY(IDC_FILE_SETTINGS_NEW_FILE_WARNING);

// The document-wide settings the file settings dialog edits; the caller owns it.
struct SFileSettings
{
    bool bRadians = true;
    std::int32_t numDerivativePoints = 3;
    std::int32_t numSmoothingPoints = 3;
    bool bShowZero = false;
    bool bShowDataMark = false;
    bool bSensorConflictEnabled = true;
    bool bShowGraphMatch = false;
    SGraphMatchSettings graphMatch;

    bool operator==(const SFileSettings& other) const;
};

// The file settings dialog: the angle unit, the point counts of derivatives and smoothing, the
// toolbar buttons, sensor-conflict checking and the graph-match options, and a note when the file
// comes from a later build of the program.
class GFileSettingsDlg : public GXPlatformDlg
{
public:
    GFileSettingsDlg() = default;
    ~GFileSettingsDlg() override = default;

    void Initialize(DlgHost* host, SFileSettings* settings);
    void OnDegrees();
    void OnRadians();
    // The segment kinds and the segment count are open exactly while the button is to be shown.
    void OnShowGraphMatch();
    // Copies the controls into the record (even when it then refuses) and validates it.
    bool OnOK() override;
    // A graph-match button needs at least one segment kind; says so when it has none.
    bool ValidateFileSettings();
    void OnHelp() override;

    // The texts of the segment-count pop-up, in string-file order.
    static std::vector<cppstring> GetGraphMatchSectionTexts();
    // The segment count an entry's text stands for: its number, or 0 (automatic).
    static std::uint64_t SectionsOfText(const cppstring& text);
    // The note on the file's build: fileBuild is the build date and time the file records.
    static cppstring NewFileWarningText(const cppstring& appBuild, const cppstring& fileBuild);

private:
    SFileSettings* m_pSettings = nullptr;  // not owned
    std::vector<ControlKey> m_AngleRadioGroup;
};

const DlgLayout& FileSettingsDlgLayout();

namespace GDialogs
{
// Runs the file settings dialog on the record; true on OK (the record then holds the choices).
bool OSFileSettings(SFileSettings* settings);
}  // namespace GDialogs
