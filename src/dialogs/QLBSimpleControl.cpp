#include "dialogs/QLBSimpleControl.h"

#include "dialogs/GDialogs.h"

namespace
{
// The owner's window as a dialog host; null when the owner has none (nothing to log then).
DlgHost* HostOf(const QLBSimpleControlOwner* owner)
{
    return owner ? static_cast<DlgHost*>(owner->GetPlatformWindowImplementation()) : nullptr;
}
}  // namespace

std::wstring QLBSimpleControl::Title() const
{
    cppstring text;
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSGetControlText(host, m_controlID, &text);
    return text;
}

void QLBSimpleControl::SetTitle(const std::wstring& title)
{
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSSetControlText(host, m_controlID, cppstring(title));
}

bool QLBSimpleControl::Enabled() const
{
    bool enabled = false;
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSIsControlEnabled(host, m_controlID, &enabled);
    return enabled;
}

void QLBSimpleControl::SetEnabled(bool enabled)
{
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSEnableControl(host, m_controlID, enabled);
}

void QLBSimpleControl::Show(bool show)
{
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSShowControl(host, m_controlID, show);
}

bool QLBSimpleControl::BoolValue() const
{
    bool on = false;
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSGetButtonValue(host, m_controlID, &on);
    return on;
}

void QLBSimpleControl::SetBoolValue(bool on)
{
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSSetButtonValue(host, m_controlID, on);
}

int QLBSimpleControl::Value() const
{
    int value = 0;
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSGetNewSliderValue(host, m_controlID, &value);
    return value;
}

void QLBSimpleControl::SetValue(int value)
{
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSSetNewSliderValue(host, m_controlID, value);
}

void QLBSimpleControl::SetSelectionStrings(const std::vector<std::wstring>& strings)
{
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSSetStrings(host, m_controlID, std::vector<cppstring>(strings.begin(), strings.end()), cppstring(),
                               -1, true);
}

unsigned long QLBSimpleControl::SelectionIndex() const
{
    int index = 0;
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSGetSelection(host, m_controlID, &index, true);
    return static_cast<unsigned long>(static_cast<long>(index));
}

void QLBSimpleControl::SetSelectionIndex(unsigned long index)
{
    if (DlgHost* host = HostOf(m_owner))
        GDialogs::OSSetSelection(host, m_controlID, static_cast<int>(index), true);
}
