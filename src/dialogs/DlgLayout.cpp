#include "dialogs/DlgLayout.h"

#include <set>
#include <string>
#include <utility>

namespace
{
bool IsContainer(EDlgControlKind kind)
{
    switch (kind)
    {
    case EDlgControlKind::kRow:
    case EDlgControlKind::kColumn:
    case EDlgControlKind::kGroup:
    case EDlgControlKind::kTabs:
    case EDlgControlKind::kTab:
        return true;
    default:
        return false;
    }
}

cppstring Wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

bool CheckItem(const DlgItem& item, bool insideTabs, std::set<std::string>* keys, cppstring* problem)
{
    const cppstring where = item.key.IsNull() ? Wide(DlgKindName(item.kind))
                                              : Wide(item.key.GetName());
    if ((item.kind == EDlgControlKind::kTab) != insideTabs)
    {
        *problem = where + L": tab pages belong directly inside tabs, and only there";
        return false;
    }
    if (!IsContainer(item.kind) && !item.children.empty())
    {
        *problem = where + L": a control cannot hold other items";
        return false;
    }
    const bool keyed = item.kind != EDlgControlKind::kLabel && item.kind != EDlgControlKind::kRow &&
                       item.kind != EDlgControlKind::kColumn && item.kind != EDlgControlKind::kGroup &&
                       item.kind != EDlgControlKind::kTab;
    if (keyed && item.key.IsNull())
    {
        *problem = where + L": this kind of control needs a key";
        return false;
    }
    if (!item.key.IsNull() && !keys->insert(item.key.GetName()).second)
    {
        *problem = where + L": the key is used twice";
        return false;
    }
    if (item.minimum > item.maximum)
    {
        *problem = where + L": the minimum lies above the maximum";
        return false;
    }
    for (const DlgItem& child : item.children)
        if (!CheckItem(child, item.kind == EDlgControlKind::kTabs, keys, problem))
            return false;
    return true;
}

void Visit(const DlgItem& item, const std::function<void(const DlgItem&)>& visit)
{
    visit(item);
    for (const DlgItem& child : item.children)
        Visit(child, visit);
}

DlgItem Make(EDlgControlKind kind, ControlKey key, const wchar_t* captionKey)
{
    DlgItem item;
    item.kind = kind;
    item.key = key;
    item.captionKey = captionKey;
    return item;
}

DlgItem Container(EDlgControlKind kind, ControlKey key, const wchar_t* captionKey, std::vector<DlgItem> children)
{
    DlgItem item = Make(kind, key, captionKey);
    item.children = std::move(children);
    return item;
}
}  // namespace

bool DlgLayout::Validate(cppstring* problem) const
{
    cppstring ignored;
    if (!problem)
        problem = &ignored;
    if (!titleKey || !*titleKey)
    {
        *problem = L"the layout has no title";
        return false;
    }
    if (items.empty() && buttons == kDlgNoButtons)
    {
        *problem = L"the layout is empty";
        return false;
    }
    std::set<std::string> keys;
    for (ControlKey key : GetButtonKeys())
        keys.insert(key.GetName());
    for (const DlgItem& item : items)
        if (!CheckItem(item, false, &keys, problem))
            return false;
    return true;
}

const DlgItem* DlgLayout::FindItem(ControlKey key) const
{
    if (key.IsNull())
        return nullptr;
    const DlgItem* found = nullptr;
    ForEachItem([&](const DlgItem& item) {
        if (!found && item.key == key)
            found = &item;
    });
    return found;
}

void DlgLayout::ForEachItem(const std::function<void(const DlgItem&)>& visit) const
{
    for (const DlgItem& item : items)
        Visit(item, visit);
}

std::vector<ControlKey> DlgLayout::GetButtonKeys() const
{
    std::vector<ControlKey> keys;
    if (buttons & kDlgOK)
        keys.push_back(IDOK);
    if (buttons & kDlgCancel)
        keys.push_back(IDCANCEL);
    if (buttons & kDlgHelp)
        keys.push_back(IDC_HELP_BUTTON);
    return keys;
}

bool DlgKindHandles(EDlgControlKind kind, EDlgOp op)
{
    using K = EDlgControlKind;
    const bool text = kind == K::kLabel || kind == K::kEdit || kind == K::kTextArea;
    const bool button = kind == K::kPushButton || kind == K::kCheckBox || kind == K::kTriStateBox || kind == K::kRadio;
    const bool box = kind == K::kCheckBox || kind == K::kTriStateBox;
    const bool ranged = kind == K::kSlider || kind == K::kStepper || kind == K::kScrollBar;
    const bool container = kind == K::kRow || kind == K::kColumn || kind == K::kTab;
    switch (op)
    {
    case EDlgOp::kEnable:
    case EDlgOp::kShow:
    case EDlgOp::kTooltip:
    case EDlgOp::kUpdate:
        return !container;
    case EDlgOp::kItems:
        return kind == K::kPopUp || kind == K::kStringList;
    case EDlgOp::kEditable:
    case EDlgOp::kSelection:
        return kind == K::kEdit || kind == K::kTextArea;
    case EDlgOp::kText:
        return text || button || kind == K::kPopUp || kind == K::kGroup || kind == K::kStringList;
    case EDlgOp::kButtonValue:
        return button && kind != K::kPushButton;
    case EDlgOp::kTriState:
        return box;
    case EDlgOp::kValue:
        return ranged || kind == K::kPopUp || kind == K::kStringList;
    case EDlgOp::kRange:
        return ranged;
    case EDlgOp::kFocus:
        return kind == K::kEdit || kind == K::kTextArea || button || kind == K::kPopUp || kind == K::kSlider ||
               kind == K::kStepper || kind == K::kStringList;
    case EDlgOp::kDefaultButton:
        return kind == K::kPushButton;
    case EDlgOp::kTextColor:
        return text;
    case EDlgOp::kColor:
        return kind == K::kColorWell;
    case EDlgOp::kDataSource:
        return kind == K::kDataBrowser;
    }
    return false;
}

const char* DlgKindName(EDlgControlKind kind)
{
    switch (kind)
    {
    case EDlgControlKind::kLabel: return "label";
    case EDlgControlKind::kEdit: return "edit";
    case EDlgControlKind::kTextArea: return "text area";
    case EDlgControlKind::kPushButton: return "push button";
    case EDlgControlKind::kCheckBox: return "check box";
    case EDlgControlKind::kTriStateBox: return "three-state box";
    case EDlgControlKind::kRadio: return "radio button";
    case EDlgControlKind::kPopUp: return "pop-up";
    case EDlgControlKind::kSlider: return "slider";
    case EDlgControlKind::kStepper: return "stepper";
    case EDlgControlKind::kScrollBar: return "scroll bar";
    case EDlgControlKind::kStringList: return "string list";
    case EDlgControlKind::kColorWell: return "colour well";
    case EDlgControlKind::kDataBrowser: return "data browser";
    case EDlgControlKind::kRow: return "row";
    case EDlgControlKind::kColumn: return "column";
    case EDlgControlKind::kGroup: return "group";
    case EDlgControlKind::kTabs: return "tabs";
    case EDlgControlKind::kTab: return "tab";
    }
    return "?";
}

namespace Dlg
{
DlgItem Label(ControlKey key, const wchar_t* captionKey) { return Make(EDlgControlKind::kLabel, key, captionKey); }
DlgItem Label(const wchar_t* captionKey) { return Make(EDlgControlKind::kLabel, ControlKey(), captionKey); }
DlgItem Edit(ControlKey key) { return Make(EDlgControlKind::kEdit, key, nullptr); }
DlgItem TextArea(ControlKey key) { return Make(EDlgControlKind::kTextArea, key, nullptr); }
DlgItem Button(ControlKey key, const wchar_t* captionKey)
{
    return Make(EDlgControlKind::kPushButton, key, captionKey);
}
DlgItem Check(ControlKey key, const wchar_t* captionKey) { return Make(EDlgControlKind::kCheckBox, key, captionKey); }
DlgItem TriState(ControlKey key, const wchar_t* captionKey)
{
    return Make(EDlgControlKind::kTriStateBox, key, captionKey);
}
DlgItem Radio(ControlKey key, const wchar_t* captionKey) { return Make(EDlgControlKind::kRadio, key, captionKey); }
DlgItem PopUp(ControlKey key, std::initializer_list<const wchar_t*> itemKeys)
{
    DlgItem item = Make(EDlgControlKind::kPopUp, key, nullptr);
    item.itemKeys = itemKeys;
    return item;
}
DlgItem Slider(ControlKey key, int minimum, int maximum)
{
    DlgItem item = Make(EDlgControlKind::kSlider, key, nullptr);
    item.minimum = minimum;
    item.maximum = maximum;
    return item;
}
DlgItem Stepper(ControlKey key, int minimum, int maximum)
{
    DlgItem item = Make(EDlgControlKind::kStepper, key, nullptr);
    item.minimum = minimum;
    item.maximum = maximum;
    return item;
}
DlgItem ScrollBar(ControlKey key, int minimum, int maximum, int page)
{
    DlgItem item = Make(EDlgControlKind::kScrollBar, key, nullptr);
    item.minimum = minimum;
    item.maximum = maximum;
    item.page = page;
    return item;
}
DlgItem StringList(ControlKey key, std::initializer_list<const wchar_t*> itemKeys)
{
    DlgItem item = Make(EDlgControlKind::kStringList, key, nullptr);
    item.itemKeys = itemKeys;
    return item;
}
DlgItem ColorWell(ControlKey key) { return Make(EDlgControlKind::kColorWell, key, nullptr); }
DlgItem DataBrowser(ControlKey key, EDataBrowserType browserType)
{
    DlgItem item = Make(EDlgControlKind::kDataBrowser, key, nullptr);
    item.dataBrowserType = browserType;
    return item;
}
DlgItem Row(std::vector<DlgItem> children)
{
    return Container(EDlgControlKind::kRow, ControlKey(), nullptr, std::move(children));
}
DlgItem Column(std::vector<DlgItem> children)
{
    return Container(EDlgControlKind::kColumn, ControlKey(), nullptr, std::move(children));
}
DlgItem Group(const wchar_t* captionKey, std::vector<DlgItem> children, ControlKey key)
{
    return Container(EDlgControlKind::kGroup, key, captionKey, std::move(children));
}
DlgItem Tabs(ControlKey key, std::vector<DlgItem> tabs)
{
    return Container(EDlgControlKind::kTabs, key, nullptr, std::move(tabs));
}
DlgItem Tab(const wchar_t* captionKey, std::vector<DlgItem> children)
{
    return Container(EDlgControlKind::kTab, ControlKey(), captionKey, std::move(children));
}
}  // namespace Dlg
