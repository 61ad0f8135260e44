// The control access layer: every read and write of a control, by host and key.
#include <algorithm>
#include <climits>
#include <string>

#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "gx/GXColor.h"

namespace
{
cppstring WideText(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// A control found for one operation: null control with found true means a kind the operation
// does not handle.
struct Reached
{
    DlgControl* control = nullptr;
    bool found = false;
};

Reached Reach(DlgHost* dlg, ControlKey key, EDlgOp op, const char* operation, bool silent = false)
{
    Reached reached;
    DlgControl* control = GDialogs::FindView(dlg, key);
    reached.found = control != nullptr;
    if (control && DlgKindHandles(control->GetKind(), op))
        reached.control = control;
    else if (!silent)
        GDialogs::LogUnhandled(operation, control, key);
    return reached;
}
}  // namespace

void GDialogs::LogUnhandled(const char* operation, const DlgControl* control, ControlKey key)
{
    GUtils::OSTrace(L"*** GDialogs::" + WideText(operation) + L": " +
                    (control ? WideText(DlgKindName(control->GetKind())) + L" " + WideText(key.GetName()) : cppstring(L"nil")) +
                    L" unhandled.");
}

DlgControl* GDialogs::FindView(DlgHost* dlg, ControlKey key)
{
    if (!dlg)
    {
        GUtils::OSTrace(L"*** GDialogs could not find value for key \"" + WideText(key.GetName()) + L"\" without a dialog");
        return nullptr;
    }
    DlgControl* control = dlg->FindControl(key);
    if (!control)
    {
        const wchar_t* title = dlg->GetLayout().titleKey;
        GUtils::OSTrace(L"*** GDialogs could not find value for key \"" + WideText(key.GetName()) + L"\" on dialog " +
                        cppstring(title ? title : L"?"));
    }
    return control;
}

void GDialogs::OSEnableControl(DlgHost* dlg, ControlKey key, bool enable)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kEnable, "OSEnableControl").control)
        control->SetEnabled(enable);
}

void GDialogs::OSSetTextControlEditable(DlgHost* dlg, ControlKey key, bool editable)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kEditable, "OSSetTextControlEditable", true).control)
        control->SetEditable(editable);
}

void GDialogs::OSIsControlEnabled(DlgHost* dlg, ControlKey key, bool* enabled)
{
    const Reached reached = Reach(dlg, key, EDlgOp::kEnable, "OSIsControlEnabled");
    if (reached.control && GSTD_ASSERT(enabled != nullptr))
        *enabled = reached.control->IsEnabled();
    else if (!reached.found && enabled)
        *enabled = false;
}

void GDialogs::OSShowControl(DlgHost* dlg, ControlKey key, bool show)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kShow, "OSShowControl").control)
        control->SetVisible(show);
}

void GDialogs::OSSetDefaultButton(DlgHost* dlg, ControlKey key)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kDefaultButton, "OSSetDefaultButton", true).control)
        control->MakeDefault();
}

void GDialogs::OSGetFocus(DlgHost* dlg, ControlKey key, bool* focused)
{
    if (!GSTD_ASSERT(focused != nullptr))
        return;
    const Reached reached = Reach(dlg, key, EDlgOp::kFocus, "OSGetFocus");
    *focused = reached.control && reached.control->HasFocus();
}

void GDialogs::OSSetFocus(DlgHost* dlg, ControlKey key)
{
    DlgControl* control = Reach(dlg, key, EDlgOp::kFocus, "OSSetFocus").control;
    if (!control)
        return;
    if (control->HasFocus())
    {
        GUtils::OSTrace(L" GDialogs::OSSetFocus: control already focused");
        return;
    }
    if (!control->SetFocus())
        GUtils::OSTrace(L"*** GDialogs::OSSetFocus: setting " + WideText(key.GetName()) +
                        L" to the focus failed: the window refused.");
}

void GDialogs::OSUpdate(DlgHost* dlg, ControlKey key)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kUpdate, "OSUpdate").control)
        control->Update();
}

void GDialogs::OSSetControlText(DlgHost* dlg, ControlKey key, const cppstring& text)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kText, "OSSetControlText").control)
        control->SetText(text);
}

void GDialogs::OSGetControlText(DlgHost* dlg, ControlKey key, cppstring* text)
{
    const Reached reached = Reach(dlg, key, EDlgOp::kText, "OSGetControlText");
    if (!text)
        return;
    *text = reached.control ? reached.control->GetText() : cppstring();
}

void GDialogs::OSSetButtonValue(DlgHost* dlg, ControlKey key, bool on)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kButtonValue, "OSSetButtonValue").control)
        control->SetOn(on);
}

void GDialogs::OSGetButtonValue(DlgHost* dlg, ControlKey key, bool* on)
{
    const Reached reached = Reach(dlg, key, EDlgOp::kButtonValue, "OSGetButtonValue");
    if (!on)
        return;
    if (reached.control)
        *on = reached.control->IsOn();
    else if (!reached.found)
        *on = false;
}

void GDialogs::OSTriStateSetState(DlgHost* dlg, ControlKey key, bool known, bool on)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kTriState, "OSTriStateSetState").control)
        control->SetTriState(known, on);
}

void GDialogs::OSTriStateGetState(DlgHost* dlg, ControlKey key, bool* known, bool* on)
{
    const Reached reached = Reach(dlg, key, EDlgOp::kTriState, "OSTriStateGetState");
    bool k = false;
    bool o = false;
    if (reached.control)
        reached.control->GetTriState(&k, &o);
    else if (reached.found)
        return;
    if (known)
        *known = k;
    if (on)
        *on = o;
}

void GDialogs::OSTriStateOnClick(DlgHost* dlg, ControlKey key, bool* known)
{
    DlgControl* control = Reach(dlg, key, EDlgOp::kTriState, "OSTriStateOnClick").control;
    if (!control || !GSTD_ASSERT(known != nullptr))
        return;
    bool boxKnown = true;
    bool on = false;
    control->GetTriState(&boxKnown, &on);
    if (!boxKnown)
        control->SetTriState(true, true);
    *known = true;
}

namespace
{
void SetValue(DlgHost* dlg, ControlKey key, int value, const char* operation, bool silent)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kValue, operation, silent).control)
        control->SetValue(value);
}

void GetValue(DlgHost* dlg, ControlKey key, int* value, const char* operation, bool silent)
{
    const Reached reached = Reach(dlg, key, EDlgOp::kValue, operation, silent);
    if (!value)
        return;
    if (reached.control)
        *value = reached.control->GetValue();
    else if (!reached.found)
        *value = 0;
}
}  // namespace

void GDialogs::OSSetSliderValue(DlgHost* dlg, ControlKey key, int value) { SetValue(dlg, key, value, "OSSetSliderValue", false); }
void GDialogs::OSGetSliderValue(DlgHost* dlg, ControlKey key, int* value) { GetValue(dlg, key, value, "OSGetSliderValue", false); }
void GDialogs::OSSetNewSliderValue(DlgHost* dlg, ControlKey key, int value) { OSSetSliderValue(dlg, key, value); }
void GDialogs::OSGetNewSliderValue(DlgHost* dlg, ControlKey key, int* value) { OSGetSliderValue(dlg, key, value); }
void GDialogs::OSSetStepperValue(DlgHost* dlg, ControlKey key, int value) { SetValue(dlg, key, value, "OSSetStepperValue", true); }
void GDialogs::OSGetStepperValue(DlgHost* dlg, ControlKey key, int* value) { GetValue(dlg, key, value, "OSGetStepperValue", true); }
void GDialogs::OSSetScrollPosition(DlgHost* dlg, ControlKey key, int position) { SetValue(dlg, key, position, "OSSetScrollPosition", false); }
void GDialogs::OSGetScrollPosition(DlgHost* dlg, ControlKey key, int* position) { GetValue(dlg, key, position, "OSGetScrollPosition", false); }

void GDialogs::OSSetStepperRange(DlgHost* dlg, ControlKey key, int minimum, int maximum)
{
    DlgControl* control = Reach(dlg, key, EDlgOp::kRange, "OSSetStepperRange", true).control;
    if (!control)
        return;
    int ignored = 0;
    int page = 0;
    control->GetRange(&ignored, &ignored, &page);
    control->SetRange(minimum, maximum, page);
}

void GDialogs::OSSetScrollRange(DlgHost* dlg, ControlKey key, int minimum, int maximum, int page)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kRange, "OSSetScrollRange").control)
        control->SetRange(minimum, maximum, page);
}

void GDialogs::OSGetScrollRange(DlgHost* dlg, ControlKey key, int* minimum, int* maximum, int* page)
{
    const Reached reached = Reach(dlg, key, EDlgOp::kRange, "OSGetScrollRange");
    int values[3] = {0, 0, 0};
    if (reached.control)
        reached.control->GetRange(&values[0], &values[1], &values[2]);
    else if (reached.found)
        return;
    int* results[3] = {minimum, maximum, page};
    for (int i = 0; i < 3; ++i)
        if (results[i])
            *results[i] = values[i];
}

void GDialogs::OSSetControlColor(DlgHost* dlg, ControlKey key, EColor color)
{
    DlgControl* control = Reach(dlg, key, EDlgOp::kTextColor, "OSSetControlColor", true).control;
    if (!control)
        return;
    if (color < 0 || color >= GXColor::kNumStandardColors)
    {
        GSTD_TRACE(L"*** GDialogs::OSSetControlColor: no standard colour " + std::to_wstring(color));
        return;
    }
    const GXColor::SStandardRGB& rgb = GXColor::kStandardColorRGB[color];
    control->SetTextColor(rgb.red, rgb.green, rgb.blue);
}

void GDialogs::OSSetControlTooltip(DlgHost* dlg, ControlKey key, const cppstring& tip)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kTooltip, "OSSetControlTooltip", true).control)
        control->SetTooltip(tip);
}

void GDialogs::OSEditGetSelectionIndex(DlgHost* dlg, ControlKey key, std::size_t* start, std::size_t* end)
{
    if (!GSTD_ASSERT(start != nullptr && end != nullptr))
        return;
    const Reached reached = Reach(dlg, key, EDlgOp::kSelection, "OSEditGetSelectionIndex");
    if (reached.control)
        reached.control->GetSelection(start, end);
    else if (!reached.found)
        *start = *end = 0;
}

void GDialogs::OSEditSetSelectionIndex(DlgHost* dlg, ControlKey key, std::size_t start, std::size_t end)
{
    DlgControl* control = Reach(dlg, key, EDlgOp::kSelection, "OSEditSetSelectionIndex").control;
    if (!control)
        return;
    // Kept inside the text whatever the caller passes.
    const std::size_t length = control->GetText().size();
    end = std::min(end, length);
    start = std::min(start, end);
    control->SetSelection(start, end);
}

void GDialogs::OSEditReplaceSelection(DlgHost* dlg, ControlKey key, const cppstring& text)
{
    if (DlgControl* control = Reach(dlg, key, EDlgOp::kSelection, "OSEditReplaceSelection").control)
        control->ReplaceSelection(text);
}

// ---- The dialog as a whole ----

void GDialogs::OSEndDialog(DlgHost* dlg, bool ok)
{
    if (GSTD_ASSERT(dlg != nullptr))
        dlg->EndDialog(ok ? 1 : 0);
}

void GDialogs::OSEndDialogFromTimer(DlgHost* dlg, bool)
{
    if (GSTD_ASSERT(dlg != nullptr))
        dlg->EndDialog(DlgHost::kModalAbort);
}

void GDialogs::OSSetDialogTitle(DlgHost* dlg, const cppstring& title)
{
    if (GSTD_ASSERT(dlg != nullptr))
        dlg->SetTitle(title);
}

void GDialogs::OSGetDialogTitle(DlgHost* dlg, cppstring* title)
{
    if (GSTD_ASSERT(dlg != nullptr) && title)
        *title = dlg->GetTitle();
}

void* GDialogs::OSGetWindow(DlgHost* dlg) { return dlg ? dlg->GetWindow() : nullptr; }

unsigned long GDialogs::OSGetActivePageIndex(DlgHost* dlg)
{
    if (!GSTD_ASSERT(dlg != nullptr))
        return 0;
    // Sign-extended: no page reads as the largest value.
    return static_cast<unsigned long>(static_cast<long>(dlg->GetActivePageIndex()));
}

void GDialogs::OSSetActivePageIndex(DlgHost* dlg, unsigned long index)
{
    if (GSTD_ASSERT(dlg != nullptr))
        dlg->SetActivePageIndex(static_cast<int>(static_cast<std::uint32_t>(index)));
}
