#include "dialogs/GXControlBinding.h"

#include <climits>
#include <cmath>

#include "core/GUtils.h"
#include "dialogs/DlgHost.h"
#include "dialogs/GDialogs.h"
#include "text/GTextUtils.h"

namespace
{
// Marks a write of the binding's own for its length.
class StUpdating
{
public:
    explicit StUpdating(bool& flag) : m_flag(flag) { m_flag = true; }
    ~StUpdating() { m_flag = false; }
    StUpdating(const StUpdating&) = delete;
    StUpdating& operator=(const StUpdating&) = delete;

private:
    bool& m_flag;
};

// A ratio as a control position; a range without width (a step or span of 0) gives 0.
int Position(double numerator, double denominator)
{
    if (!(denominator != 0) || !std::isfinite(numerator / denominator))
        return 0;
    const double ratio = numerator / denominator;
    if (ratio >= INT_MAX || ratio <= INT_MIN)
        return ratio > 0 ? INT_MAX : INT_MIN;
    return GUtils::NearbyInt(ratio);
}
}  // namespace

std::map<unsigned long, GXControlBinding*>& GXControlBinding::Registry()
{
    static std::map<unsigned long, GXControlBinding*> sCurrentBindingsMap;
    return sCurrentBindingsMap;
}

GXControlBinding::GXControlBinding(DlgHost* dlg, unsigned long uniqueID, ControlKey textField, ControlKey stepper,
                                   ControlKey slider)
    : m_textField(textField), m_stepper(stepper), m_slider(slider), m_uniqueID(uniqueID), m_dlg(dlg)
{
    if (dlg)
        m_dlgAlive = dlg->GetEvents().GetLifeToken();
    Registry()[uniqueID] = this;
    OSCreatePlatformMember();
}

GXControlBinding::~GXControlBinding()
{
    OSDestroyPlatformMember();
    // A later binding that took the ID over keeps its entry.
    auto found = Registry().find(m_uniqueID);
    if (found != Registry().end() && found->second == this)
        found->second = nullptr;
}

GXControlBinding* GXControlBinding::GetBindingWithUID(unsigned long uniqueID)
{
    auto found = Registry().find(uniqueID);
    return found == Registry().end() ? nullptr : found->second;
}

DlgHost* GXControlBinding::Dlg() const { return m_dlgAlive.expired() ? nullptr : m_dlg; }

void GXControlBinding::OSCreatePlatformMember()
{
    DlgHost* dlg = Dlg();
    if (!dlg)
        return;
    DlgEventHub& events = dlg->GetEvents();
    m_connections.push_back(events.Connect(m_stepper, [this](EDlgEvent event) {
        if (event == EDlgEvent::kAction)
            OnStepper();
    }));
    m_connections.push_back(events.Connect(m_slider, [this](EDlgEvent event) {
        if (event == EDlgEvent::kAction)
            OnSlider();
    }));
    m_connections.push_back(events.Connect(m_textField, [this](EDlgEvent event) {
        if (event == EDlgEvent::kAction)
            OnEditChange();
        else if (event == EDlgEvent::kEditEnded)
            OnEditDidEnd();
    }));
}

void GXControlBinding::OSDestroyPlatformMember() { m_connections.clear(); }

void GXControlBinding::SetMinMax(double minimum, double maximum, double step)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_step = step;
    // The stepper counts whole steps from the minimum; truncated toward zero.
    double steps = step != 0 ? (maximum - minimum) / step : 0;
    if (!std::isfinite(steps))
        steps = 0;
    const int count = steps >= INT_MAX ? INT_MAX : steps <= INT_MIN ? INT_MIN : static_cast<int>(steps);
    if (DlgHost* dlg = Dlg(); dlg && !m_stepper.IsNull())
        GDialogs::OSSetStepperRange(dlg, m_stepper, 0, count);
    if (m_value < m_minimum)
        m_value = m_minimum;
    if (m_value > m_maximum)
        m_value = m_maximum;
    SetValue(m_value);
}

void GXControlBinding::SetValue(double value)
{
    if (!(m_minimum <= value && value <= m_maximum))
        return;
    m_value = value;
    SetTextEdit(value);
    SetStepper(value);
    SetSlider(value);
}

void GXControlBinding::SetNumberTextStyle(EFloatStyle style, int digits)
{
    m_style = style;
    m_digits = digits;
    SetTextEdit(m_value);
}

void GXControlBinding::SetTextEdit(double value)
{
    GSTD_ASSERT_INFO(!m_updating, L"a control write inside another");
    DlgHost* dlg = Dlg();
    if (!dlg || m_textField.IsNull())
        return;
    StUpdating updating(m_updating);
    GDialogs::OSSetControlText(dlg, m_textField, GTextUtils::RealToCPPString(value, m_digits, m_style, false));
}

void GXControlBinding::SetStepper(double value)
{
    GSTD_ASSERT_INFO(!m_updating, L"a control write inside another");
    DlgHost* dlg = Dlg();
    if (!dlg || m_stepper.IsNull())
        return;
    StUpdating updating(m_updating);
    GDialogs::OSSetStepperValue(dlg, m_stepper, Position(value - m_minimum, m_step));
}

void GXControlBinding::SetSlider(double value)
{
    GSTD_ASSERT_INFO(!m_updating, L"a control write inside another");
    DlgHost* dlg = Dlg();
    if (!dlg || m_slider.IsNull())
        return;
    StUpdating updating(m_updating);
    GDialogs::OSSetNewSliderValue(dlg, m_slider, Position(100.0 * (value - m_minimum), m_maximum - m_minimum));
}

void GXControlBinding::Tell(double value, EValueChangeType kind)
{
    if (m_target)
        m_target->OnValueChanged(this, value, kind);
}

void GXControlBinding::OnEditChange()
{
    DlgHost* dlg = Dlg();
    if (m_updating || !dlg)
        return;
    cppstring text;
    GDialogs::OSGetControlText(dlg, m_textField, &text);
    const double number = GTextUtils::CPPStringToReal(text);
    if (!(m_minimum <= number && number <= m_maximum))
        return;
    // The field stays as typed.
    m_value = number;
    SetStepper(number);
    SetSlider(number);
    Tell(m_value, kValueChangeTyping);
}

void GXControlBinding::OnEditDidEnd()
{
    if (m_updating)
        return;
    // The end of editing reaches the target with or without a dialog; only the rewrite of the
    // controls needs one (and SetValue writes nothing without it).
    SetValue(m_value);
    Tell(m_value, kValueChangeEditEnd);
}

void GXControlBinding::OnStepper()
{
    DlgHost* dlg = Dlg();
    if (m_updating || !dlg)
        return;
    int steps = 0;
    GDialogs::OSGetStepperValue(dlg, m_stepper, &steps);
    SetValue(steps * m_step + m_minimum);
    Tell(m_value, kValueChangeStepper);
}

void GXControlBinding::OnSlider()
{
    DlgHost* dlg = Dlg();
    if (m_updating || !dlg)
        return;
    int position = 0;
    GDialogs::OSGetNewSliderValue(dlg, m_slider, &position);
    SetValue(position / 100.0 * (m_maximum - m_minimum) + m_minimum);
    Tell(m_value, kValueChangeSlider);
}

void GXControlBinding::SetEnabledState(bool enabled)
{
    DlgHost* dlg = Dlg();
    if (!dlg)
        return;
    GDialogs::OSEnableControl(dlg, m_textField, enabled);
    GDialogs::OSEnableControl(dlg, m_stepper, enabled);
    if (!m_slider.IsNull())
        GDialogs::OSEnableControl(dlg, m_slider, enabled);
}
