#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DialogHooks.h"
#include "Hooks.h"
#include "dialogs/DlgHost.h"
#include "dialogs/GDialogs.h"

// The data browser a control of kind kDataBrowser holds. Its rows come from the data area, above
// the dialogs, so FakeDataBrowser.h makes it: a test that includes that header gets working data
// browsers; elsewhere such a control has no browser, as a host without the data area would.
class FakeDataBrowserPart
{
public:
    virtual ~FakeDataBrowserPart() = default;
    virtual MCDataBrowserSource* GetSource() = 0;
    // Clicks the check box of the data set with the ID, else of the first row below one with it.
    virtual bool ClickBox(std::uint64_t id) = 0;
};

// One control of the fake host: its state in memory, with the same kind rules as on screen.
class FakeDlgControl : public DlgControl
{
public:
    FakeDlgControl(EDlgControlKind kind, const DlgItem* item, int exclusiveGroup);

    EDlgControlKind GetKind() const override { return m_kind; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    // Within a disabled or hidden group, as on screen, a control is disabled or hidden too.
    bool IsEnabled() const override { return m_enabled && (!m_parent || m_parent->IsEnabled()); }
    void SetVisible(bool visible) override { m_visible = visible; }
    void SetEditable(bool editable) override { m_editable = editable; }
    void SetText(const cppstring& text) override;
    cppstring GetText() const override;
    void SetOn(bool on) override;
    bool IsOn() const override { return m_on || !m_known; }
    void SetTriState(bool known, bool on) override;
    void GetTriState(bool* known, bool* on) const override;
    void SetValue(int value) override;
    int GetValue() const override;
    void SetRange(int minimum, int maximum, int page) override;
    void GetRange(int* minimum, int* maximum, int* page) const override;
    bool SetFocus() override;
    bool HasFocus() const override { return m_focused; }
    void MakeDefault() override { m_default = true; }
    void SetTextColor(unsigned short red, unsigned short green, unsigned short blue) override;
    void SetTooltip(const cppstring& tip) override { m_tooltip = tip; }
    void GetSelection(std::size_t* start, std::size_t* end) const override;
    void SetSelection(std::size_t start, std::size_t end) override;
    void ReplaceSelection(const cppstring& text) override;
    void Update() override { ++m_updates; }
    void SetItems(const std::vector<cppstring>& items, bool separators) override;
    void AddItems(const std::vector<cppstring>& items) override;
    std::vector<cppstring> GetItems() const override { return m_items; }
    void SetSelectedRows(const std::vector<int>& rows) override;
    std::vector<int> GetSelectedRows() const override { return m_rows; }
    void SetMultipleSelection(bool allow) override { m_multiple = allow; }
    void SetItemPicture(int index, const DlgItemPicture& picture) override;
    DlgItemPicture GetItemPicture(int index) const override;
    void SetItemText(int index, const cppstring& text) override;
    void SetColor(const SColor& color) override { m_color = color; }
    SColor GetColor() const override { return m_color; }
    MCDataBrowserSource* GetDataBrowserSource() override { return m_browser ? m_browser->GetSource() : nullptr; }

    // What a test reads.
    bool IsVisible() const { return m_visible && (!m_parent || m_parent->IsVisible()); }
    bool IsEditable() const { return m_editable; }
    bool IsDefault() const { return m_default; }
    bool IsMixedAllowed() const { return m_mixedAllowed; }
    const cppstring& GetTooltip() const { return m_tooltip; }
    unsigned short GetRed() const { return m_red; }
    unsigned short GetGreen() const { return m_green; }
    unsigned short GetBlue() const { return m_blue; }
    int GetUpdateCount() const { return m_updates; }
    bool AllowsMultipleSelection() const { return m_multiple; }
    int GetExclusiveGroup() const { return m_exclusiveGroup; }
    // The data browser, when this is one and a test made it (FakeDataBrowser.h).
    FakeDataBrowserPart* GetDataBrowserPart() const { return m_browser.get(); }

private:
    friend class FakeDlgHost;
    int LastValue() const;

    EDlgControlKind m_kind;
    int m_exclusiveGroup;
    std::vector<DlgItemPicture> m_pictures;  // beside m_items (pop-ups)
    SColor m_color;                          // colour wells
    cppstring m_text;
    std::vector<cppstring> m_items;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_editable = true;
    bool m_on = false;
    bool m_known = true;
    bool m_mixedAllowed = false;
    bool m_focused = false;
    bool m_default = false;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_page = 0;
    unsigned short m_red = 0, m_green = 0, m_blue = 0;
    cppstring m_tooltip;
    std::size_t m_selStart = 0;
    std::size_t m_selEnd = 0;
    int m_updates = 0;
    std::vector<int> m_rows;  // the selected rows of a string list, ascending
    bool m_multiple = false;
    class FakeDlgHost* m_host = nullptr;
    const FakeDlgControl* m_parent = nullptr;  // the enclosing group or tabs with a key
    std::unique_ptr<FakeDataBrowserPart> m_browser;
};

// A dialog host in memory, built from a layout like the Qt host, that a test drives as the user
// would: clicks, typing, choices, focus, OK, Cancel and Help. It owns the logic, as every host.
class FakeDlgHost : public DlgHost
{
public:
    explicit FakeDlgHost(const DlgLayout& layout);
    ~FakeDlgHost() override;

    // Makes the data browser of a control of kind kDataBrowser, installed as
    // GHook<FakeDlgHost::SDataBrowserMaker>; FakeDataBrowser.h installs one for the whole program.
    using DataBrowserMaker = std::function<std::unique_ptr<FakeDataBrowserPart>(const DlgItem& item)>;
    struct SDataBrowserMaker
    {
        DataBrowserMaker make;
    };

    // Makes the logic, sets it up with Initialize(this, args...) and adopts it.
    template <class Dlg, class... Args>
    Dlg& Start(Args&&... args)
    {
        auto logic = std::make_unique<Dlg>();
        Dlg& dlg = *logic;
        logic->SetOSDlg(this);
        logic->Initialize(this, std::forward<Args>(args)...);
        AdoptLogic(std::move(logic));
        return dlg;
    }
    // As the entry functions do; false when the set-up made no logic.
    bool Start(const GDialogs::DlgSetup& setup);

    // ---- The user ----
    // A click on a button or box (standard buttons take their paths). A disabled or hidden control
    // does not respond: answers whether the click reached it.
    bool Click(ControlKey key);
    // Replaces the text of a field as typing would, then runs the handler.
    bool Type(ControlKey key, const cppstring& text);
    // Chooses a pop-up item.
    bool Choose(ControlKey key, int index);
    // Selects rows of a string list, as clicks (with shift or control for several) would.
    bool SelectRows(ControlKey key, const std::vector<int>& rows);
    // Clicks the check box of a data browser's row: the data set with the ID, else
    // the first row below a data set with it. False when the box is not there or cannot be clicked.
    bool ClickDataBrowserBox(ControlKey key, std::uint64_t id);
    // Moves a slider, stepper or scroll bar (kept within its range).
    bool Move(ControlKey key, int value);
    // Moves the focus to the control; text controls report gaining and losing it.
    bool Focus(ControlKey key);
    // Escape or the window's close box.
    void Dismiss() { PerformCancel(); }

    FakeDlgControl* Control(ControlKey key);
    bool IsEnded() const { return m_ended; }
    int GetResult() const { return m_result; }
    bool IsHidden() const { return m_hidden; }
    int GetBringToFrontCount() const { return m_frontCount; }

    // DlgHost
    DlgControl* FindControl(ControlKey key) override { return Control(key); }
    void SetTitle(const cppstring& title) override { m_title = title; }
    cppstring GetTitle() const override { return m_title; }
    void* GetWindow() override { return this; }
    int GetActivePageIndex() const override { return m_pageCount > 0 ? m_activePage : -1; }
    void SetActivePageIndex(int index) override;
    void EndDialog(int result) override;

    // The control that has the focus moves here (FakeDlgControl::SetFocus).
    void MoveFocus(FakeDlgControl* control);
    void TurnOffRadios(int exclusiveGroup);

protected:
    void OSHideWindow() override { m_hidden = true; }
    void OSBringToFront() override { ++m_frontCount; }

private:
    void Add(const DlgItem& item, int exclusiveGroup, const FakeDlgControl* parent);
    bool Reachable(FakeDlgControl* control) const;

    std::map<std::string, std::unique_ptr<FakeDlgControl>> m_controls;
    cppstring m_title;
    int m_nextGroup = 1;
    int m_pageCount = 0;
    int m_activePage = 0;
    bool m_ended = false;
    bool m_hidden = false;
    int m_result = 0;
    int m_frontCount = 0;
};

// While alive, every dialog an entry function runs is built on a FakeDlgHost and acted on by the
// script; the run answers the host's result (0 when the script left the dialog open).
class ScopedFakeDialogs
{
public:
    using Script = std::function<void(FakeDlgHost& host)>;
    explicit ScopedFakeDialogs(Script script);
    ~ScopedFakeDialogs();

    ScopedFakeDialogs(const ScopedFakeDialogs&) = delete;
    ScopedFakeDialogs& operator=(const ScopedFakeDialogs&) = delete;

    int GetRunCount() const { return *m_runs; }
    // The title keys of the dialogs run, in order.
    const std::vector<std::wstring>& GetTitleKeys() const { return *m_titles; }

private:
    std::shared_ptr<int> m_runs = std::make_shared<int>(0);
    std::shared_ptr<std::vector<std::wstring>> m_titles = std::make_shared<std::vector<std::wstring>>();
    GraphoniTest::ModalRunnerScope m_runner;  // put back at the end
};
