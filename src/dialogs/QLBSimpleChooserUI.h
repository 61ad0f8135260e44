#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/GHelp.h"

class QLBSimpleChooserUI;

// What the chooser asks of the code that uses it: the rows, and where the user's choice goes.
// Rows count from 0. The chooser owns its delegate and deletes it when the choice is made.
class QLBSimpleChooserUIClientProtocol
{
public:
    virtual std::uint64_t NumberOfRows(QLBSimpleChooserUI*) { return 0; }
    // The name of the row's icon; empty for none.
    virtual std::wstring IconFilenameForRow(QLBSimpleChooserUI*, std::uint64_t) { return {}; }
    // Answered for other choosers; this one does not show them.
    virtual bool IsStaleRow(QLBSimpleChooserUI*, std::uint64_t) { return false; }
    virtual std::wstring HWInterfaceTypeLabelForRow(QLBSimpleChooserUI*, std::uint64_t) { return {}; }
    virtual std::wstring MainLabelTextForRow(QLBSimpleChooserUI*, std::uint64_t) { return {}; }
    virtual std::wstring DetailLabelTextForRow(QLBSimpleChooserUI*, std::uint64_t) { return {}; }
    // Names the row's item across reloads: the selection follows it.
    virtual std::wstring UniqueIdentifierForRow(QLBSimpleChooserUI*, std::uint64_t) { return {}; }
    // OK with at least one row selected; the rows ascending.
    virtual void UserSelectedRows(QLBSimpleChooserUI*, std::vector<std::uint64_t>) {}
    virtual void UserCanceled(QLBSimpleChooserUI*) {}
    // The page Help shows; never 0.
    virtual EHelpPage HelpPage() { return static_cast<EHelpPage>(0); }
    virtual ~QLBSimpleChooserUIClientProtocol() = default;
};

// A sheet over a window with a one-column table of rows, a busy indicator with a line of text,
// and OK, Cancel and Help. Presenting returns at once; the outcome reaches the delegate. The
// chooser can be presented again with a new delegate, and deleting it while its sheet shows
// takes the sheet down without telling the delegate anything.
class QLBSimpleChooserUI
{
public:
    // The platform's chooser.
    static std::unique_ptr<QLBSimpleChooserUI> CreateChooserUI();

    QLBSimpleChooserUI();
    virtual ~QLBSimpleChooserUI();

    QLBSimpleChooserUI(const QLBSimpleChooserUI&) = delete;
    QLBSimpleChooserUI& operator=(const QLBSimpleChooserUI&) = delete;

    // A delegate set before is deleted.
    void SetDelegate(std::unique_ptr<QLBSimpleChooserUIClientProtocol> delegate);
    QLBSimpleChooserUIClientProtocol* Delegate() const { return m_delegate.get(); }
    void SetOkayButtonText(const std::wstring& text);
    void SetWindowTitle(const std::wstring& text);
    // Non-empty shows the busy indicator beside the text.
    void SetProgressIndicatorText(const std::wstring& text);
    void SetSupportsMultipleSelection(bool multiple);
    // The parent window (null: the main window); returns at once.
    void PresentModally(void* parentWindow);
    void ReloadTable();

    // The buttons. OK ends the sheet before the delegate hears of the rows; Cancel tells the
    // delegate first. Either way the delegate is deleted afterwards, called or not.
    void OnOkay();
    void OnCancel();
    void OnHelp();
    void ClearDelegate();

    const std::wstring& GetOkayButtonText() const { return m_okayButtonText; }
    const std::wstring& GetCancelButtonText() const { return m_cancelButtonText; }
    const std::wstring& GetWindowTitle() const { return m_windowTitle; }
    const std::wstring& GetProgressIndicatorText() const { return m_progressIndicatorText; }
    bool SupportsMultipleSelection() const { return m_supportsMultipleSelection; }

protected:
    virtual void PlatformUpdateWindow() = 0;
    virtual void PlatformReloadTable() = 0;
    virtual void PlatformPresentModally(void* parentWindow) = 0;
    virtual void PlatformDismiss() = 0;
    virtual std::vector<std::uint64_t> PlatformGetSelectedRowIndices() = 0;

private:
    std::unique_ptr<QLBSimpleChooserUIClientProtocol> m_delegate;
    std::wstring m_okayButtonText;
    std::wstring m_cancelButtonText;
    std::wstring m_windowTitle;
    std::wstring m_progressIndicatorText;
    bool m_supportsMultipleSelection = false;
    // Expires with the chooser: a delegate may delete the chooser from its callback.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};
