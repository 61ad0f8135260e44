#include "document/GFileSettingsDlg.h"

#include <cmath>
#include <string>

#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "dialogs/GHelp.h"
#include "formula/GMathEngine.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

bool SFileSettings::operator==(const SFileSettings& other) const
{
    return bRadians == other.bRadians && numDerivativePoints == other.numDerivativePoints &&
           numSmoothingPoints == other.numSmoothingPoints && bShowZero == other.bShowZero &&
           bShowDataMark == other.bShowDataMark && bSensorConflictEnabled == other.bSensorConflictEnabled &&
           bShowGraphMatch == other.bShowGraphMatch && graphMatch.bUseConstant == other.graphMatch.bUseConstant &&
           graphMatch.bUseLinear == other.graphMatch.bUseLinear &&
           graphMatch.bUseQuadratic == other.graphMatch.bUseQuadratic &&
           graphMatch.numSections == other.graphMatch.numSections;
}

namespace
{
std::vector<cppstring> PointCountTexts()
{
    std::vector<cppstring> texts;
    for (const int count : GMathEngine::gSmoothingPoints)
        texts.push_back(std::to_wstring(count));
    return texts;
}

using GResourceText::Text;

GDocument* DocumentOfDialog() { return dynamic_cast<GDocument*>(GStdObject::GetStdObjectPtr(kDocumentType)); }

// The entry of the point-count pop-up chosen, as a count; the count given when none is chosen.
std::int32_t ChosenPointCount(DlgHost* host, ControlKey popUp, std::int32_t count)
{
    int index = -1;
    GDialogs::OSGetSelection(host, popUp, &index, false);
    if (index >= 0 && index < GMathEngine::kNumSmoothingPts)
        return GMathEngine::gSmoothingPoints[static_cast<std::size_t>(index)];
    return count;
}
}  // namespace

std::vector<cppstring> GFileSettingsDlg::GetGraphMatchSectionTexts()
{
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC");
    const std::uint64_t end = QLBResourceStrings::GetStringIndexByKey(L"IDSX_GRAPH_MATCH_SECTIONS_LAST");
    std::vector<cppstring> texts;
    for (std::uint64_t index = first; index < end; ++index)
        texts.push_back(QLBResourceStrings::GetStringByIndex(index));
    return texts;
}

std::uint64_t GFileSettingsDlg::SectionsOfText(const cppstring& text)
{
    const double value = GTextUtils::CPPStringToReal(text);
    // A count is never negative; anything that is not a count means automatic.
    if (!GUtils::OSIsValidNumber(value) || value < 0.0 || value >= 18446744073709551616.0)
        return 0;
    return static_cast<std::uint64_t>(std::trunc(value));
}

cppstring GFileSettingsDlg::NewFileWarningText(const cppstring& appBuild, const cppstring& fileBuild)
{
    const cppstring fileDate = GTimeUtils::CleanUpNMBLDate(fileBuild);
    cppstring text = Text(L"IDSX_NEW_FILE_WARNING");
    text = GTextUtils::StringReplace(text, Text(L"IDSX_NEW_FILE_WARNING_FILE_SUB"), fileDate);
    text = GTextUtils::StringReplace(text, Text(L"IDSX_NEW_FILE_WARNING_APP_SUB"), appBuild);
    // Negative also when either text is no build date: then the warning shows, to be safe.
    const bool newerFile = GTimeUtils::CompareBuildDateTimes(appBuild, fileBuild) < 0;
    text = GTextUtils::StringReplace(text, Text(L"IDSX_NEW_FILE_WARNING_WARNING_SUB"),
                                     newerFile ? Text(L"IDSX_NEW_FILE_BUILD_DATE") : cppstring(L" "));
    return text;
}

void GFileSettingsDlg::Initialize(DlgHost* host, SFileSettings* settings)
{
    SetOSDlg(host);
    if (!GSTD_ASSERT(host != nullptr) || !GSTD_ASSERT(settings != nullptr))
        return;
    m_pSettings = settings;
    m_AngleRadioGroup = {IDC_DEGREES, IDC_RADIANS};

    const GDocument* document = DocumentOfDialog();
    cppstring title;
    GDialogs::OSGetDialogTitle(host, &title);
    const cppstring name = document ? document->GetUserFileName() : Text(L"IDSX_FILE_DEFAULT_NAME");
    GDialogs::OSSetDialogTitle(host, GTextUtils::StringReplace(title, L"%s", name));

    GDialogs::OSSetButtonValue(host, IDC_DEGREES, !settings->bRadians);
    GDialogs::OSSetButtonValue(host, IDC_RADIANS, settings->bRadians);

    const std::vector<cppstring> counts = PointCountTexts();
    GDialogs::OSSetStrings(host, IDC_DERIVATIVE, counts, std::to_wstring(settings->numDerivativePoints), -1, false);
    GDialogs::OSSetStrings(host, IDC_SMOOTHING, counts, std::to_wstring(settings->numSmoothingPoints), -1, false);

    GDialogs::OSSetButtonValue(host, IDC_FILE_SETTINGS_SHOW_ZERO, settings->bShowZero);
    GDialogs::OSSetButtonValue(host, IDC_FILE_SETTINGS_SHOW_DATA_MARK, settings->bShowDataMark);
    GDialogs::OSSetButtonValue(host, IDC_FILE_SETTINGS_SHOW_SENSOR_CONFLICT, settings->bSensorConflictEnabled);
    GDialogs::OSSetButtonValue(host, IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH, settings->bShowGraphMatch);
    OnShowGraphMatch();
    GDialogs::OSSetButtonValue(host, IDC_FILE_SETTINGS_GRAPH_MATCH_CONSTANT, settings->graphMatch.bUseConstant);
    GDialogs::OSSetButtonValue(host, IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR, settings->graphMatch.bUseLinear);
    GDialogs::OSSetButtonValue(host, IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC, settings->graphMatch.bUseQuadratic);

    // The last numeric entry equal to the count; the automatic entry when none is.
    const std::vector<cppstring> sections = GetGraphMatchSectionTexts();
    int selected = -1;
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        const double value = GTextUtils::CPPStringToReal(sections[i]);
        if (GUtils::OSIsValidNumber(value) && value == static_cast<double>(settings->graphMatch.numSections))
            selected = static_cast<int>(i);
    }
    GDialogs::OSSetStrings(host, IDC_GRAPH_MATCH_NUM_SECTIONS, sections,
                           Text(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC"), selected, false);

    const cppstring fileBuild = document ? document->GetFileCreatorAppBuildDateTime() : cppstring();
    GDialogs::OSSetControlText(host, IDC_FILE_SETTINGS_NEW_FILE_WARNING,
                               NewFileWarningText(GTimeUtils::GetBuildDateTimeText(), fileBuild));
}

void GFileSettingsDlg::OnDegrees() { GDialogs::HandleRadioGroup(GetOSDlg(), m_AngleRadioGroup, IDC_DEGREES); }

void GFileSettingsDlg::OnRadians() { GDialogs::HandleRadioGroup(GetOSDlg(), m_AngleRadioGroup, IDC_RADIANS); }

void GFileSettingsDlg::OnShowGraphMatch()
{
    bool show = false;
    GDialogs::OSGetButtonValue(GetOSDlg(), IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH, &show);
    for (const ControlKey& key : {IDC_FILE_SETTINGS_GRAPH_MATCH_CONSTANT, IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR,
                                  IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC, IDC_GRAPH_MATCH_NUM_SECTIONS})
        GDialogs::OSEnableControl(GetOSDlg(), key, show);
}

bool GFileSettingsDlg::OnOK()
{
    if (!GSTD_ASSERT(m_pSettings != nullptr))
        return true;
    DlgHost* host = GetOSDlg();
    SFileSettings& settings = *m_pSettings;
    GDialogs::OSGetButtonValue(host, IDC_RADIANS, &settings.bRadians);
    settings.numDerivativePoints = ChosenPointCount(host, IDC_DERIVATIVE, settings.numDerivativePoints);
    settings.numSmoothingPoints = ChosenPointCount(host, IDC_SMOOTHING, settings.numSmoothingPoints);

    GDialogs::OSGetButtonValue(host, IDC_FILE_SETTINGS_SHOW_ZERO, &settings.bShowZero);
    GDialogs::OSGetButtonValue(host, IDC_FILE_SETTINGS_SHOW_DATA_MARK, &settings.bShowDataMark);
    GDialogs::OSGetButtonValue(host, IDC_FILE_SETTINGS_SHOW_SENSOR_CONFLICT, &settings.bSensorConflictEnabled);
    GDialogs::OSGetButtonValue(host, IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH, &settings.bShowGraphMatch);
    GDialogs::OSGetButtonValue(host, IDC_FILE_SETTINGS_GRAPH_MATCH_CONSTANT, &settings.graphMatch.bUseConstant);
    GDialogs::OSGetButtonValue(host, IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR, &settings.graphMatch.bUseLinear);
    GDialogs::OSGetButtonValue(host, IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC, &settings.graphMatch.bUseQuadratic);

    int index = -1;
    GDialogs::OSGetSelection(host, IDC_GRAPH_MATCH_NUM_SECTIONS, &index, false);
    if (index >= 0)
    {
        const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_GRAPH_MATCH_SECTIONS_AUTOMATIC");
        settings.graphMatch.numSections =
            SectionsOfText(QLBResourceStrings::GetStringByIndex(first + static_cast<std::uint64_t>(index)));
    }
    return ValidateFileSettings();
}

bool GFileSettingsDlg::ValidateFileSettings()
{
    if (!m_pSettings)
        return true;
    const SGraphMatchSettings& kinds = m_pSettings->graphMatch;
    if (m_pSettings->bShowGraphMatch && !kinds.bUseConstant && !kinds.bUseLinear && !kinds.bUseQuadratic)
    {
        GUtils::MessageBox(Text(L"IDSX_MUST_CHECK_A_GRAPH_MATCH_GRAPH_TYPE"));
        return false;
    }
    return true;
}

void GFileSettingsDlg::OnHelp() { DoHelp(kHelpPageFileSettings); }

const DlgLayout& FileSettingsDlgLayout()
{
    static const DlgLayout layout{
        L"IDSX_FILE_SETTINGS_TITLE",
        {Dlg::Group(L"IDSX_FILE_SETTINGS_ANGLES",
                    {Dlg::Row({Dlg::Radio(IDC_DEGREES, L"IDSX_FILE_SETTINGS_DEGREES").Does(&GFileSettingsDlg::OnDegrees),
                               Dlg::Radio(IDC_RADIANS, L"IDSX_FILE_SETTINGS_RADIANS").Does(&GFileSettingsDlg::OnRadians)})}),
         Dlg::Group(L"IDSX_FILE_SETTINGS_POINTS",
                    {Dlg::Row({Dlg::Label(L"IDSX_FILE_SETTINGS_DERIVATIVE"), Dlg::PopUp(IDC_DERIVATIVE)}),
                     Dlg::Row({Dlg::Label(L"IDSX_FILE_SETTINGS_SMOOTHING"), Dlg::PopUp(IDC_SMOOTHING)})}),
         Dlg::Group(L"IDSX_FILE_SETTINGS_TOOLBAR",
                    {Dlg::Check(IDC_FILE_SETTINGS_SHOW_ZERO, L"IDSX_FILE_SETTINGS_SHOW_ZERO"),
                     Dlg::Check(IDC_FILE_SETTINGS_SHOW_DATA_MARK, L"IDSX_FILE_SETTINGS_SHOW_DATA_MARK"),
                     Dlg::Check(IDC_FILE_SETTINGS_SHOW_GRAPH_MATCH, L"IDSX_FILE_SETTINGS_SHOW_GRAPH_MATCH")
                         .Does(&GFileSettingsDlg::OnShowGraphMatch)}),
         Dlg::Group(L"IDSX_FILE_SETTINGS_GRAPH_MATCH",
                    {Dlg::Check(IDC_FILE_SETTINGS_GRAPH_MATCH_CONSTANT, L"IDSX_FILE_SETTINGS_GRAPH_MATCH_CONSTANT"),
                     Dlg::Check(IDC_FILE_SETTINGS_GRAPH_MATCH_LINEAR, L"IDSX_FILE_SETTINGS_GRAPH_MATCH_LINEAR"),
                     Dlg::Check(IDC_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC, L"IDSX_FILE_SETTINGS_GRAPH_MATCH_QUADRATIC"),
                     Dlg::Row({Dlg::Label(L"IDSX_FILE_SETTINGS_GRAPH_MATCH_SECTIONS"),
                               Dlg::PopUp(IDC_GRAPH_MATCH_NUM_SECTIONS)})}),
         Dlg::Check(IDC_FILE_SETTINGS_SHOW_SENSOR_CONFLICT, L"IDSX_FILE_SETTINGS_SHOW_SENSOR_CONFLICT"),
         Dlg::Label(IDC_FILE_SETTINGS_NEW_FILE_WARNING)},
        kDlgOKCancelHelp};
    return layout;
}

bool GDialogs::OSFileSettings(SFileSettings* settings)
{
    if (!GSTD_ASSERT(settings != nullptr))
        return false;
    return RunDialog<GFileSettingsDlg>(&FileSettingsDlgLayout(), settings);
}
