#pragma once

#include <map>
#include <memory>

#include "dialogs/ControlKey.h"
#include "dialogs/DlgControl.h"
#include "dialogs/DlgEvents.h"
#include "dialogs/DlgLayout.h"
#include "text/cppstring.h"

class GXPlatformDlg;

// The portable face of one running dialog: built from the dialog's layout, it holds a control
// for every declared key and owns the dialog's logic object. Implemented on Qt by the platform and
// in memory by the tests' fake host. The standard OK, Cancel and Help paths are written here once.
//
// Lifetime: the entry function makes the host, the host owns the logic, and the host (with the
// logic, first) is deleted when the dialog has ended. The logic only points back at its host.
class DlgHost
{
public:
    // The modal result of a dialog ended from a timer.
    static constexpr int kModalAbort = -1001;

    explicit DlgHost(const DlgLayout& layout);
    virtual ~DlgHost();

    DlgHost(const DlgHost&) = delete;
    DlgHost& operator=(const DlgHost&) = delete;

    const DlgLayout& GetLayout() const { return m_layout; }

    // Takes the logic and makes this host its native dialog.
    void AdoptLogic(std::unique_ptr<GXPlatformDlg> logic);
    GXPlatformDlg* GetLogic() const { return m_logic.get(); }
    // Deletes the logic now (hosts do it before their controls go).
    void ReleaseLogic();

    // The control with the key, or null when the dialog has none (unknown and placeholder keys).
    virtual DlgControl* FindControl(ControlKey key) = 0;

    virtual void SetTitle(const cppstring& title) = 0;
    virtual cppstring GetTitle() const = 0;
    // The window as an opaque reference (for parents of sheets and boxes).
    virtual void* GetWindow() = 0;
    // The visible page of the dialog's tabs; -1 without tabs.
    virtual int GetActivePageIndex() const = 0;
    virtual void SetActivePageIndex(int index) = 0;
    // Ends the modal run with the result (1 OK, 0 Cancel, kModalAbort) and hides the window.
    virtual void EndDialog(int result) = 0;

    // ---- What the host's buttons and controls do ----
    // OK: the logic's OnOK decides; accepted ends the run with 1, refused keeps the dialog open
    // and in front. Answers whether it was accepted.
    bool PerformOK();
    // Cancel (also Escape and closing the window): hides the window, tells the logic, ends with 0.
    void PerformCancel();
    void PerformHelp();
    // The user acted on the control: runs its declared handler.
    void PerformAction(ControlKey key);
    // A text control began (gained) or ended editing.
    void TextFocusChanged(ControlKey key, bool gained);

    // Objects that listen to controls beside the layout's handlers (a control binding) connect
    // here; each hears its control after the declared handler ran.
    DlgEventHub& GetEvents() { return m_events; }

    // ---- Tab panels ----
    // The logic of one tab page's panel, told when its page is shown (SwapPanelIn) or left
    // (SwapPanelOut). Not owned: the dialog's logic owns its panels and removes them before it
    // deletes them. Replaces an earlier panel of the page; a page without a panel swaps nothing.
    void AddPanel(int page, GXPlatformDlg* panel);
    void RemovePanel(int page);
    // While panels swap, the page being switched to (so the incoming panel reaches its own
    // page's controls); otherwise the shown page.
    int GetCurrentOrPendingPage() const;
    // The hosts call it after the shown page of the tabs changed.
    void PageChanged(int page);

protected:
    virtual void OSHideWindow() = 0;
    virtual void OSBringToFront() = 0;

private:
    const DlgLayout& m_layout;
    std::unique_ptr<GXPlatformDlg> m_logic;
    std::map<int, GXPlatformDlg*> m_panels;
    int m_lastPage = -1;  // no page swapped in yet
    int m_pendingPage = -1;
    DlgEventHub m_events;
};
