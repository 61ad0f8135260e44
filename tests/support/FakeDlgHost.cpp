#include "FakeDlgHost.h"

#include <algorithm>
#include <utility>

#include "gx/GXScrollBar.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"

namespace
{
cppstring Caption(const wchar_t* key) { return key && *key ? QLBResourceStrings::StringValueForKey(key) : cppstring(); }
}  // namespace

// ---- FakeDlgControl ----

FakeDlgControl::FakeDlgControl(EDlgControlKind kind, const DlgItem* item, int exclusiveGroup)
    : m_kind(kind), m_exclusiveGroup(exclusiveGroup)
{
    if (!item)
        return;
    m_text = Caption(item->captionKey);
    m_minimum = item->minimum;
    m_maximum = item->maximum;
    m_page = item->page;
    m_mixedAllowed = kind == EDlgControlKind::kTriStateBox;
    if (kind == EDlgControlKind::kSlider || kind == EDlgControlKind::kStepper || kind == EDlgControlKind::kScrollBar)
        m_value = m_minimum;
    for (const wchar_t* key : item->itemKeys)
        m_items.push_back(Caption(key));
    if (kind == EDlgControlKind::kPopUp)
    {
        m_value = m_items.empty() ? -1 : 0;
        m_minimum = m_maximum = 0;
    }
    const auto& makeBrowser = GHook<FakeDlgHost::SDataBrowserMaker>::Get().make;
    if (kind == EDlgControlKind::kDataBrowser && makeBrowser)
        m_browser = makeBrowser(*item);
}

void FakeDlgControl::SetText(const cppstring& text)
{
    if (m_kind == EDlgControlKind::kStringList)
    {
        auto found = std::find(m_items.begin(), m_items.end(), text);
        if (found != m_items.end())
            SetSelectedRows({static_cast<int>(found - m_items.begin())});
        return;
    }
    if (m_kind == EDlgControlKind::kPopUp)
    {
        auto found = std::find(m_items.begin(), m_items.end(), text);
        if (found != m_items.end())
            m_value = static_cast<int>(found - m_items.begin());
        return;
    }
    m_text = text;
    m_selStart = m_selEnd = m_text.size();
}

cppstring FakeDlgControl::GetText() const
{
    if (m_kind == EDlgControlKind::kPopUp)
        return m_value >= 0 && m_value < static_cast<int>(m_items.size()) ? m_items[m_value] : cppstring();
    if (m_kind == EDlgControlKind::kStringList)
        return m_rows.empty() ? cppstring() : m_items[m_rows.front()];
    return m_text;
}

void FakeDlgControl::SetOn(bool on)
{
    // A radio button turned on turns the others of its group off, as on screen.
    if (on && m_kind == EDlgControlKind::kRadio && m_host)
        m_host->TurnOffRadios(m_exclusiveGroup);
    m_on = on;
    m_known = true;
}

void FakeDlgControl::SetTriState(bool known, bool on)
{
    if (!known)
    {
        m_mixedAllowed = true;
        m_known = false;
        m_on = false;
        return;
    }
    m_known = true;
    m_on = on;
}

void FakeDlgControl::GetTriState(bool* known, bool* on) const
{
    *known = m_known;
    *on = m_known && m_on;
}

void FakeDlgControl::SetValue(int value)
{
    if (m_kind == EDlgControlKind::kPopUp)
        m_value = value >= 0 && value < static_cast<int>(m_items.size()) ? value : -1;
    else if (m_kind == EDlgControlKind::kStringList)
        SetSelectedRows({value});
    else
        m_value = std::clamp(value, m_minimum, LastValue());
}

int FakeDlgControl::GetValue() const
{
    if (m_kind == EDlgControlKind::kStringList)
        return m_rows.empty() ? -1 : m_rows.front();
    return m_value;
}

void FakeDlgControl::SetItems(const std::vector<cppstring>& items, bool separators)
{
    m_items.clear();
    m_rows.clear();
    m_pictures.clear();
    for (const cppstring& item : items)
        // A pop-up's separator line is an item without text, as on screen.
        m_items.push_back(separators && m_kind == EDlgControlKind::kPopUp && item == L"-" ? cppstring() : item);
    if (m_kind == EDlgControlKind::kPopUp)
        m_value = -1;
}

void FakeDlgControl::SetItemPicture(int index, const DlgItemPicture& picture)
{
    if (m_kind != EDlgControlKind::kPopUp || index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    if (m_pictures.size() < m_items.size())
        m_pictures.resize(m_items.size());
    m_pictures[index] = picture;
}

DlgItemPicture FakeDlgControl::GetItemPicture(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_pictures.size()) || index >= static_cast<int>(m_items.size()))
        return {};
    return m_pictures[index];
}

void FakeDlgControl::SetItemText(int index, const cppstring& text)
{
    if (m_kind == EDlgControlKind::kPopUp && index >= 0 && index < static_cast<int>(m_items.size()))
        m_items[index] = text;
}

void FakeDlgControl::AddItems(const std::vector<cppstring>& items)
{
    m_items.insert(m_items.end(), items.begin(), items.end());
}

void FakeDlgControl::SetSelectedRows(const std::vector<int>& rows)
{
    if (m_kind != EDlgControlKind::kStringList)
        return;
    std::vector<int> chosen;
    for (int row : rows)
    {
        if (row < 0 || row >= static_cast<int>(m_items.size()))
            continue;
        chosen.push_back(row);
        if (!m_multiple)
            break;
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    m_rows = chosen;
}

void FakeDlgControl::SetRange(int minimum, int maximum, int page)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    if (m_kind == EDlgControlKind::kScrollBar)
        m_page = page;
    m_value = std::clamp(m_value, m_minimum, LastValue());
}

int FakeDlgControl::LastValue() const
{
    // A scroll bar reads back at most the first value whose page ends at the maximum.
    if (m_kind == EDlgControlKind::kScrollBar)
        return GXScrollBar::DialogScrollerLastValue(m_minimum, m_maximum, m_page);
    return std::max(m_minimum, m_maximum);
}

void FakeDlgControl::GetRange(int* minimum, int* maximum, int* page) const
{
    *minimum = m_minimum;
    *maximum = m_maximum;
    *page = m_kind == EDlgControlKind::kScrollBar ? m_page : 0;
}

bool FakeDlgControl::SetFocus()
{
    if (!IsEnabled() || !m_host)
        return false;
    m_host->MoveFocus(this);
    return true;
}

void FakeDlgControl::SetTextColor(unsigned short red, unsigned short green, unsigned short blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void FakeDlgControl::GetSelection(std::size_t* start, std::size_t* end) const
{
    *start = m_selStart;
    *end = m_selEnd;
}

void FakeDlgControl::SetSelection(std::size_t start, std::size_t end)
{
    m_selStart = std::min(start, m_text.size());
    m_selEnd = std::clamp(end, m_selStart, m_text.size());
}

void FakeDlgControl::ReplaceSelection(const cppstring& text)
{
    m_text = cppstring(m_text.substr(0, m_selStart) + text + m_text.substr(m_selEnd));
    m_selStart = m_selEnd = m_selStart + text.size();
}

// ---- FakeDlgHost ----

FakeDlgHost::FakeDlgHost(const DlgLayout& layout) : DlgHost(layout), m_title(Caption(layout.titleKey))
{
    for (const DlgItem& item : layout.items)
        Add(item, 0, nullptr);
    for (ControlKey key : layout.GetButtonKeys())
    {
        auto control = std::make_unique<FakeDlgControl>(EDlgControlKind::kPushButton, nullptr, 0);
        control->m_text = Caption(key == IDOK ? L"IDSX_OK" : key == IDCANCEL ? L"IDSX_CANCEL" : L"IDSX_HELP");
        control->m_default = key == IDOK;
        control->m_host = this;
        m_controls[key.GetName()] = std::move(control);
    }
    // As the Qt tabs report their first page when built.
    if (m_pageCount > 0)
        PageChanged(0);
}

FakeDlgHost::~FakeDlgHost() { ReleaseLogic(); }

void FakeDlgHost::Add(const DlgItem& item, int exclusiveGroup, const FakeDlgControl* parent)
{
    // Radio buttons exclude one another within their group box or tab page, as on screen.
    int childGroup = exclusiveGroup;
    if (item.kind == EDlgControlKind::kGroup || item.kind == EDlgControlKind::kTab)
        childGroup = m_nextGroup++;
    if (item.kind == EDlgControlKind::kTabs && m_pageCount == 0)
        m_pageCount = static_cast<int>(item.children.size());
    if (!item.key.IsNull())
    {
        auto control = std::make_unique<FakeDlgControl>(item.kind, &item, exclusiveGroup);
        control->m_host = this;
        control->m_parent = parent;
        parent = control.get();
        m_controls[item.key.GetName()] = std::move(control);
    }
    for (const DlgItem& child : item.children)
        Add(child, childGroup, parent);
}

bool FakeDlgHost::Start(const GDialogs::DlgSetup& setup)
{
    std::unique_ptr<GXPlatformDlg> logic = setup(this);
    if (!logic)
        return false;
    AdoptLogic(std::move(logic));
    return true;
}

FakeDlgControl* FakeDlgHost::Control(ControlKey key)
{
    auto found = m_controls.find(key.GetName());
    return found == m_controls.end() ? nullptr : found->second.get();
}

bool FakeDlgHost::Reachable(FakeDlgControl* control) const
{
    return control && control->IsEnabled() && control->IsVisible() && !m_ended;
}

bool FakeDlgHost::Click(ControlKey key)
{
    FakeDlgControl* control = Control(key);
    if (!Reachable(control))
        return false;
    if (key == IDOK)
        PerformOK();
    else if (key == IDCANCEL)
        PerformCancel();
    else if (key == IDC_HELP_BUTTON)
        PerformHelp();
    else
    {
        switch (control->m_kind)
        {
        case EDlgControlKind::kCheckBox:
        case EDlgControlKind::kTriStateBox:
            // As Qt cycles a box that allows the mixed state: off, mixed, on, off.
            if (control->m_mixedAllowed && control->m_known && !control->m_on)
                control->SetTriState(false, false);
            else if (!control->m_known)
                control->SetTriState(true, true);
            else
                control->SetOn(!control->m_on);
            break;
        case EDlgControlKind::kRadio:
            control->SetOn(true);
            break;
        case EDlgControlKind::kPushButton:
            break;
        default:
            return false;
        }
        PerformAction(key);
    }
    return true;
}

bool FakeDlgHost::Type(ControlKey key, const cppstring& text)
{
    FakeDlgControl* control = Control(key);
    if (!Reachable(control) || !control->m_editable ||
        (control->m_kind != EDlgControlKind::kEdit && control->m_kind != EDlgControlKind::kTextArea))
        return false;
    control->SetText(text);
    PerformAction(key);
    return true;
}

bool FakeDlgHost::Choose(ControlKey key, int index)
{
    FakeDlgControl* control = Control(key);
    if (!Reachable(control) || control->m_kind != EDlgControlKind::kPopUp || index < 0 ||
        index >= static_cast<int>(control->m_items.size()))
        return false;
    control->m_value = index;
    PerformAction(key);
    return true;
}

bool FakeDlgHost::SelectRows(ControlKey key, const std::vector<int>& rows)
{
    FakeDlgControl* control = Control(key);
    if (!Reachable(control) || control->m_kind != EDlgControlKind::kStringList)
        return false;
    const std::vector<int> before = control->m_rows;
    control->SetSelectedRows(rows);
    if (control->m_rows != before)
        PerformAction(key);
    return true;
}
bool FakeDlgHost::ClickDataBrowserBox(ControlKey key, std::uint64_t id)
{
    FakeDlgControl* control = Control(key);
    if (!Reachable(control) || !control->m_browser || !control->m_browser->ClickBox(id))
        return false;
    PerformAction(key);
    return true;
}

bool FakeDlgHost::Move(ControlKey key, int value)
{
    FakeDlgControl* control = Control(key);
    if (!Reachable(control) || !DlgKindHandles(control->m_kind, EDlgOp::kRange))
        return false;
    const int before = control->m_value;
    control->SetValue(value);
    if (control->m_value != before)
        PerformAction(key);
    return true;
}

bool FakeDlgHost::Focus(ControlKey key)
{
    FakeDlgControl* control = Control(key);
    return Reachable(control) && DlgKindHandles(control->m_kind, EDlgOp::kFocus) && control->SetFocus();
}

void FakeDlgHost::MoveFocus(FakeDlgControl* control)
{
    for (auto& [name, other] : m_controls)
    {
        if (!other->m_focused || other.get() == control)
            continue;
        other->m_focused = false;
        if (other->m_kind == EDlgControlKind::kEdit || other->m_kind == EDlgControlKind::kTextArea)
            TextFocusChanged(ControlKey(name.c_str()), false);
    }
    if (!control || control->m_focused)
        return;
    control->m_focused = true;
    for (auto& [name, other] : m_controls)
        if (other.get() == control &&
            (control->m_kind == EDlgControlKind::kEdit || control->m_kind == EDlgControlKind::kTextArea))
            TextFocusChanged(ControlKey(name.c_str()), true);
}

void FakeDlgHost::TurnOffRadios(int exclusiveGroup)
{
    for (auto& [name, other] : m_controls)
        if (other->m_kind == EDlgControlKind::kRadio && other->m_exclusiveGroup == exclusiveGroup)
            other->m_on = false;
}

void FakeDlgHost::SetActivePageIndex(int index)
{
    if (index < 0 || index >= m_pageCount || index == m_activePage)
        return;
    m_activePage = index;
    PageChanged(index);
}

void FakeDlgHost::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    m_hidden = true;
}

// ---- ScopedFakeDialogs ----

ScopedFakeDialogs::ScopedFakeDialogs(Script script)
{
    m_runner.Install(
        [script = std::move(script), runs = m_runs, titles = m_titles](const DlgLayout& layout,
                                                                          const GDialogs::DlgSetup& setup) {
            ++*runs;
            titles->push_back(layout.titleKey ? layout.titleKey : L"");
            FakeDlgHost host(layout);
            if (!host.Start(setup))
                return 0;
            script(host);
            return host.IsEnded() ? host.GetResult() : 0;
        });
}

ScopedFakeDialogs::~ScopedFakeDialogs() = default;
