#pragma once

// A small dialog on the framework, with a control of every declared kind: the tests of the fake
// host and of the Qt host both run it.

#include <string>
#include <vector>

#include "dialogs/GDialogs.h"
#include "text/QLBResourceStrings.h"

GX_CONTROL_KEY(IDC_SAMPLE_PROMPT);
GX_CONTROL_KEY(IDC_SAMPLE_NAME);
GX_CONTROL_KEY(IDC_SAMPLE_NOTES);
GX_CONTROL_KEY(IDC_SAMPLE_RESET);
GX_CONTROL_KEY(IDC_SAMPLE_AUTOSCALE);
GX_CONTROL_KEY(IDC_SAMPLE_LOG);
GX_CONTROL_KEY(IDC_SAMPLE_UNITS_GROUP);
GX_CONTROL_KEY(IDC_SAMPLE_METRIC);
GX_CONTROL_KEY(IDC_SAMPLE_IMPERIAL);
GX_CONTROL_KEY(IDC_SAMPLE_OTHER_RADIO);
GX_CONTROL_KEY(IDC_SAMPLE_CHOICE);
GX_CONTROL_KEY(IDC_SAMPLE_LEVEL);
GX_CONTROL_KEY(IDC_SAMPLE_STEPS);
GX_CONTROL_KEY(IDC_SAMPLE_SCROLL);
GX_CONTROL_KEY(IDC_SAMPLE_TABS);
GX_CONTROL_KEY(IDC_SAMPLE_LIST);
GX_CONTROL_KEY(IDC_SAMPLE_WELL);
GX_CONTROL_KEY(IDC_SAMPLE_BROWSER);
GX_PLACEHOLDER_KEY(IDC_SAMPLE_FONT_BUTTON, "USED_ONLY_ON_LINUX");

struct SSampleRecord
{
    cppstring name = L"Alpha";
    cppstring notes;
    bool autoScale = false;
    bool logKnown = false;  // several objects disagree
    bool log = false;
    bool metric = true;
    int choice = 1;
    int level = 40;
    int steps = 3;
    // What the dialog noticed.
    bool cancelled = false;
    int helpCount = 0;
    int nameEdits = 0;
    std::vector<std::string> focusEvents;
    int* destroyed = nullptr;
};

class GSampleDlg : public GXPlatformDlg
{
public:
    ~GSampleDlg() override
    {
        if (m_record && m_record->destroyed)
            ++*m_record->destroyed;
    }

    void Initialize(DlgHost* host, SSampleRecord* record)
    {
        SetOSDlg(host);
        m_record = record;
        m_logKnown = record->logKnown;
        GDialogs::OSSetControlText(host, IDC_SAMPLE_NAME, record->name);
        GDialogs::OSSetControlText(host, IDC_SAMPLE_NOTES, record->notes);
        GDialogs::OSSetButtonValue(host, IDC_SAMPLE_AUTOSCALE, record->autoScale);
        GDialogs::OSTriStateSetState(host, IDC_SAMPLE_LOG, record->logKnown, record->log);
        GDialogs::OSSetButtonValue(host, record->metric ? IDC_SAMPLE_METRIC : IDC_SAMPLE_IMPERIAL, true);
        GDialogs::OSSetSliderValue(host, IDC_SAMPLE_CHOICE, record->choice);
        GDialogs::OSSetSliderValue(host, IDC_SAMPLE_LEVEL, record->level);
        GDialogs::OSSetStepperValue(host, IDC_SAMPLE_STEPS, record->steps);
        GDialogs::OSEnableControl(host, IDC_SAMPLE_STEPS, !record->autoScale);
    }

    bool OnOK() override
    {
        DlgHost* host = GetOSDlg();
        cppstring name;
        GDialogs::OSGetControlText(host, IDC_SAMPLE_NAME, &name);
        if (name.empty())
            return false;  // a name is required
        m_record->name = name;
        GDialogs::OSGetControlText(host, IDC_SAMPLE_NOTES, &m_record->notes);
        GDialogs::OSGetButtonValue(host, IDC_SAMPLE_AUTOSCALE, &m_record->autoScale);
        bool on = false;
        GDialogs::OSTriStateGetState(host, IDC_SAMPLE_LOG, &m_record->logKnown, &on);
        m_record->log = on;
        GDialogs::OSGetButtonValue(host, IDC_SAMPLE_METRIC, &m_record->metric);
        GDialogs::OSGetSliderValue(host, IDC_SAMPLE_CHOICE, &m_record->choice);
        GDialogs::OSGetSliderValue(host, IDC_SAMPLE_LEVEL, &m_record->level);
        GDialogs::OSGetStepperValue(host, IDC_SAMPLE_STEPS, &m_record->steps);
        return true;
    }
    void OnCancel() override { m_record->cancelled = true; }
    void OnHelp() override { ++m_record->helpCount; }
    void HandleTextEditGetFocus(ControlKey key) override { m_record->focusEvents.push_back(std::string("+") + key.GetName()); }
    void HandleTextEditLoseFocus(ControlKey key) override { m_record->focusEvents.push_back(std::string("-") + key.GetName()); }

    void OnAutoScale()
    {
        bool on = false;
        GDialogs::OSGetButtonValue(GetOSDlg(), IDC_SAMPLE_AUTOSCALE, &on);
        GDialogs::OSEnableControl(GetOSDlg(), IDC_SAMPLE_STEPS, !on);
    }
    void OnLog() { GDialogs::OSTriStateOnClick(GetOSDlg(), IDC_SAMPLE_LOG, &m_logKnown); }
    void OnReset() { GDialogs::OSSetControlText(GetOSDlg(), IDC_SAMPLE_NAME, L"Alpha"); }
    void OnNameEdited() { ++m_record->nameEdits; }

    bool IsLogKnown() const { return m_logKnown; }

private:
    SSampleRecord* m_record = nullptr;
    bool m_logKnown = true;
};

// Captions borrow keys the string files already hold.
inline const DlgLayout& SampleDlgLayout()
{
    static const DlgLayout layout{
        L"IDSX_BLANK_NAME",
        {
            Dlg::Row({Dlg::Label(IDC_SAMPLE_PROMPT, L"IDSX_NONE"),
                      Dlg::Edit(IDC_SAMPLE_NAME).Does(&GSampleDlg::OnNameEdited),
                      Dlg::Button(IDC_SAMPLE_RESET, L"IDSX_CANCEL").Does(&GSampleDlg::OnReset)}),
            Dlg::Check(IDC_SAMPLE_AUTOSCALE, L"IDSX_OK").Does(&GSampleDlg::OnAutoScale),
            Dlg::TriState(IDC_SAMPLE_LOG, L"IDSX_HELP").Does(&GSampleDlg::OnLog),
            Dlg::Group(L"IDSX_NONE",
                       {Dlg::Radio(IDC_SAMPLE_METRIC, L"IDSX_OK"), Dlg::Radio(IDC_SAMPLE_IMPERIAL, L"IDSX_CANCEL")},
                       IDC_SAMPLE_UNITS_GROUP),
            Dlg::Tabs(IDC_SAMPLE_TABS,
                      {Dlg::Tab(L"IDSX_OK",
                                {Dlg::PopUp(IDC_SAMPLE_CHOICE, {L"IDSX_NONE", L"IDSX_OK", L"IDSX_CANCEL"}),
                                 Dlg::Row({Dlg::Slider(IDC_SAMPLE_LEVEL, 0, 100), Dlg::Stepper(IDC_SAMPLE_STEPS, 1, 10)})}),
                       Dlg::Tab(L"IDSX_CANCEL",
                                {Dlg::TextArea(IDC_SAMPLE_NOTES), Dlg::ScrollBar(IDC_SAMPLE_SCROLL, 0, 50, 10),
                                 Dlg::Radio(IDC_SAMPLE_OTHER_RADIO, L"IDSX_HELP"),
                                 Dlg::StringList(IDC_SAMPLE_LIST, {L"IDSX_OK", L"IDSX_CANCEL", L"IDSX_OK"}),
                                 Dlg::ColorWell(IDC_SAMPLE_WELL),
                                 Dlg::DataBrowser(IDC_SAMPLE_BROWSER, kDataBrowserType_CheckColumnsByDataSet)})}),
        },
        kDlgOKCancelHelp};
    return layout;
}

// The entry, as a dialog's area writes it.
namespace GDialogs
{
inline bool OSSampleDialog(SSampleRecord* record) { return RunDialog<GSampleDlg>(&SampleDlgLayout(), record); }
}  // namespace GDialogs
