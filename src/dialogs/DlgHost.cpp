#include "dialogs/DlgHost.h"

#include <utility>

#include "core/GUtils.h"
#include "dialogs/GXPlatformDlg.h"

DlgHost::DlgHost(const DlgLayout& layout) : m_layout(layout) {}

DlgHost::~DlgHost() { ReleaseLogic(); }

void DlgHost::AdoptLogic(std::unique_ptr<GXPlatformDlg> logic)
{
    ReleaseLogic();
    m_logic = std::move(logic);
    if (m_logic)
        m_logic->SetOSDlg(this);
}

void DlgHost::ReleaseLogic()
{
    // Out of the member first: the logic's destructor may still ask its host for controls.
    std::unique_ptr<GXPlatformDlg> logic = std::move(m_logic);
    logic.reset();
}

bool DlgHost::PerformOK()
{
    if (!GSTD_ASSERT(m_logic != nullptr))
        return false;
    if (m_logic->OnOK())
    {
        EndDialog(1);
        return true;
    }
    OSBringToFront();
    return false;
}

void DlgHost::PerformCancel()
{
    if (!GSTD_ASSERT(m_logic != nullptr))
        return;
    OSHideWindow();
    m_logic->OnCancel();
    EndDialog(0);
}

void DlgHost::PerformHelp()
{
    if (GSTD_ASSERT(m_logic != nullptr))
        m_logic->OnHelp();
}

void DlgHost::PerformAction(ControlKey key)
{
    if (!m_logic)
        return;  // still being set up
    const DlgItem* item = m_layout.FindItem(key);
    if (item && item->action)
        item->action(*m_logic);
    m_events.Notify(key, EDlgEvent::kAction);
}

void DlgHost::TextFocusChanged(ControlKey key, bool gained)
{
    if (!m_logic || key.IsNull())
        return;
    if (gained)
        m_logic->HandleTextEditGetFocus(key);
    else
        m_logic->HandleTextEditLoseFocus(key);
    m_events.Notify(key, gained ? EDlgEvent::kEditBegan : EDlgEvent::kEditEnded);
}

void DlgHost::AddPanel(int page, GXPlatformDlg* panel)
{
    if (panel)
        m_panels[page] = panel;
    else
        m_panels.erase(page);
}

void DlgHost::RemovePanel(int page) { m_panels.erase(page); }

int DlgHost::GetCurrentOrPendingPage() const { return m_pendingPage >= 0 ? m_pendingPage : GetActivePageIndex(); }

void DlgHost::PageChanged(int page)
{
    if (page < 0 || page == m_lastPage)
        return;
    GUtils::OSTrace(L"shouldchangetab");
    m_pendingPage = page;
    // The page left first, so it stores its controls before the new page reads the data.
    if (m_lastPage >= 0)
        if (auto found = m_panels.find(m_lastPage); found != m_panels.end())
            found->second->SwapPanelOut();
    if (auto found = m_panels.find(page); found != m_panels.end())
        found->second->SwapPanelIn();
    m_lastPage = page;
    m_pendingPage = -1;
    GUtils::OSTrace(L"didchangetab");
}
