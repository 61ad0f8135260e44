#pragma once

#include <cstddef>
#include <cstdint>

#include "dialogs/ControlKey.h"
#include "dialogs/QLBSimpleControlOwner.h"

enum EHelpPage : std::int32_t;  // prefs/GHelp.h
class DlgHost;
class GXPageElement;
struct SXMouseState;

// The base of every dialog's logic: the dialog's data, validation and reactions, with no
// platform type in sight. It reaches its controls through GDialogs with its host (GetOSDlg())
// and the controls' keys. A subclass's set-up, by convention Initialize(host, record), calls
// SetOSDlg(host) before it touches a control, then fills the controls from the record; its
// OnOK() reads them back and writes the record.
//
// The host owns the logic; the logic does not own its host.
class GXPlatformDlg : public QLBSimpleControlOwner
{
public:
    GXPlatformDlg() = default;
    ~GXPlatformDlg() override = default;

    GXPlatformDlg(const GXPlatformDlg&) = delete;
    GXPlatformDlg& operator=(const GXPlatformDlg&) = delete;

    // The host, as the object simple controls look up their views in.
    void* GetPlatformWindowImplementation() const override { return m_OSDlg; }

    // Read the controls, validate, write the record: true closes the dialog, false keeps it open.
    virtual bool OnOK() { return false; }
    virtual void OnHelp() {}
    // After the window is hidden; Cancel cannot be refused.
    virtual void OnCancel() {}
    virtual void OnTimerFired() {}
    virtual void HandleTextEditGetFocus(ControlKey) {}
    virtual void HandleTextEditLoseFocus(ControlKey) {}
    // A page element shown in the dialog offers each mouse event here first; true consumes it.
    virtual bool HandleHostedPageElementMouseEventBefore(const SXMouseState&, GXPageElement*) { return false; }
    virtual void HandleHostedPageElementMouseEventAfter(const SXMouseState&, GXPageElement*) {}
    // Controls into the data, and the data into the controls.
    virtual void GetControls() {}
    virtual void SetControls() {}
    // A tab panel being shown or left.
    virtual void SwapPanelIn() { SetControls(); }
    virtual void SwapPanelOut() { GetControls(); }
    // The insert-symbol menu of the dialog and the insertion of the chosen symbol (npos: none)
    // at a field's caret, through GDialogs::SetInsertSymbolStrings and HandleInsertSymbol.
    virtual void BuildInsertSymbolPopUp(ControlKey menu, unsigned long a, unsigned long b, unsigned long c);
    virtual void HandleInsertSymbolPopUp(ControlKey field, std::size_t symbol);

    DlgHost* GetOSDlg() const { return m_OSDlg; }
    void SetOSDlg(DlgHost* host) { m_OSDlg = host; }
    // Shows the help page, as a dialog's OnHelp() does.
    void DoHelp(EHelpPage page);

private:
    DlgHost* m_OSDlg = nullptr;
};
