#include "dialogs/QLBSimpleChooserUI.h"

#include <utility>

#include "core/GUtils.h"
#include "text/QLBResourceStrings.h"

QLBSimpleChooserUI::QLBSimpleChooserUI()
    : m_okayButtonText(QLBResourceStrings::StringValueForKey(L"IDSX_OK")),
      m_cancelButtonText(QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL"))
{
}

QLBSimpleChooserUI::~QLBSimpleChooserUI() { ClearDelegate(); }

void QLBSimpleChooserUI::SetDelegate(std::unique_ptr<QLBSimpleChooserUIClientProtocol> delegate)
{
    // The one set now is the chooser's before the old one's destructor runs.
    if (delegate != m_delegate)
        std::exchange(m_delegate, std::move(delegate)).reset();
    else
        (void)delegate.release();  // the very same object: it has one owner already
    PlatformReloadTable();
}

void QLBSimpleChooserUI::SetOkayButtonText(const std::wstring& text)
{
    m_okayButtonText = text;
    PlatformUpdateWindow();
}

void QLBSimpleChooserUI::SetWindowTitle(const std::wstring& text)
{
    m_windowTitle = text;
    PlatformUpdateWindow();
}

void QLBSimpleChooserUI::SetProgressIndicatorText(const std::wstring& text)
{
    m_progressIndicatorText = text;
    PlatformUpdateWindow();
}

void QLBSimpleChooserUI::SetSupportsMultipleSelection(bool multiple)
{
    m_supportsMultipleSelection = multiple;
    PlatformReloadTable();
}

void QLBSimpleChooserUI::PresentModally(void* parentWindow) { PlatformPresentModally(parentWindow); }

void QLBSimpleChooserUI::ReloadTable() { PlatformReloadTable(); }

void QLBSimpleChooserUI::OnOkay()
{
    const std::vector<std::uint64_t> rows = PlatformGetSelectedRowIndices();
    PlatformDismiss();
    // Out of the member before the call: the delegate may delete the chooser, or give it a new
    // delegate, and is itself deleted when the call returns.
    std::unique_ptr<QLBSimpleChooserUIClientProtocol> delegate = std::move(m_delegate);
    if (delegate && !rows.empty())
        delegate->UserSelectedRows(this, rows);
}

void QLBSimpleChooserUI::OnCancel()
{
    const std::weak_ptr<char> alive = m_alive;
    if (std::unique_ptr<QLBSimpleChooserUIClientProtocol> delegate = std::move(m_delegate))
        delegate->UserCanceled(this);
    // A chooser deleted by its delegate has taken its sheet down already.
    if (!alive.expired())
        PlatformDismiss();
}

void QLBSimpleChooserUI::OnHelp()
{
    if (!m_delegate)
        return;
    const EHelpPage page = m_delegate->HelpPage();
    if (GSTD_ASSERT_INFO(page != 0, L"a chooser's delegate gives no help page"))
        GHelp::OSDisplayHTMLHelpPage(page);
}

void QLBSimpleChooserUI::ClearDelegate() { std::exchange(m_delegate, nullptr).reset(); }
