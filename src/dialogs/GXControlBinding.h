#pragma once

#include <map>
#include <memory>
#include <vector>

#include "dialogs/ControlKey.h"
#include "dialogs/DlgEvents.h"
#include "text/GTextUtils_FloatStyle.h"

class DlgHost;
class GXControlBinding;

// Which control changed a bound value.
enum EValueChangeType : int
{
    kValueChangeStepper = 0,
    kValueChangeSlider = 1,
    kValueChangeTyping = 2,   // text being typed
    kValueChangeEditEnd = 3,  // end of editing in the text field
};

// Told of the user's changes to a bound value.
class GXControlBindingTarget
{
public:
    virtual ~GXControlBindingTarget() = default;
    virtual void OnValueChanged(GXControlBinding* binding, double value, EValueChangeType kind) = 0;
};

// One real number of a dialog bound to a text field, a stepper and an optional slider, kept
// within a minimum and maximum and stepped by a fixed increment. Whichever control the user
// works, the others follow and the target is told. The stepper counts whole steps from the
// minimum; the slider runs from 0 to 100 over the range. A null key is an absent control.
//
// The binding listens to its controls through guarded connections and holds its dialog through
// a guarded reference: freed before its dialog, its controls no longer reach it; outliving its
// dialog, it writes nothing. Main thread only.
class GXControlBinding
{
public:
    GXControlBinding(DlgHost* dlg, unsigned long uniqueID, ControlKey textField, ControlKey stepper, ControlKey slider);
    ~GXControlBinding();

    GXControlBinding(const GXControlBinding&) = delete;
    GXControlBinding& operator=(const GXControlBinding&) = delete;

    void SetTarget(GXControlBindingTarget* target) { m_target = target; }
    double GetValue() const { return m_value; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    double GetStep() const { return m_step; }
    unsigned long GetUniqueID() const { return m_uniqueID; }

    void SetMinMax(double minimum, double maximum, double step);
    // A value outside the range (or not a number) changes nothing.
    void SetValue(double value);
    void SetNumberTextStyle(EFloatStyle style, int digits);
    void SetTextEdit(double value);
    void SetStepper(double value);
    void SetSlider(double value);

    // The controls' events; the binding's own writes never echo back through them. Without a
    // dialog only the end of editing does anything: it still tells the target.
    void OnEditChange();
    void OnEditDidEnd();
    void OnStepper();
    void OnSlider();

    // Null when no binding was made with the ID or it has been destroyed.
    static GXControlBinding* GetBindingWithUID(unsigned long uniqueID);
    void SetEnabledState(bool enabled);

    // Connects to and disconnects from the controls.
    void OSCreatePlatformMember();
    void OSDestroyPlatformMember();

private:
    // The dialog while it lives, otherwise null.
    DlgHost* Dlg() const;
    void Tell(double value, EValueChangeType kind);

    static std::map<unsigned long, GXControlBinding*>& Registry();

    double m_minimum = 0;
    double m_maximum = 100;
    double m_step = 1;
    double m_value = 0;
    ControlKey m_textField;
    ControlKey m_stepper;
    ControlKey m_slider;
    unsigned long m_uniqueID;
    DlgHost* m_dlg;
    std::weak_ptr<const void> m_dlgAlive;
    std::vector<DlgConnection> m_connections;
    GXControlBindingTarget* m_target = nullptr;
    EFloatStyle m_style = kFloatStyleGeneral;
    int m_digits = 0;
    bool m_updating = false;
};
