#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/GUtils.h"
#include "dialogs/EDataBrowserType.h"
#include "dialogs/ControlKey.h"
#include "dialogs/DlgControl.h"
#include "text/cppstring.h"

class GXPlatformDlg;

// A handler of a control: runs when the user acts on it (clicks a button or box, edits a text,
// chooses a pop-up item, moves a slider, stepper or scroll bar).
using DlgAction = std::function<void(GXPlatformDlg&)>;

// One node of a dialog's declaration: a control, or a container of further nodes.
struct DlgItem
{
    EDlgControlKind kind = EDlgControlKind::kLabel;
    ControlKey key;                         // null for fixed labels and plain containers
    const wchar_t* captionKey = nullptr;    // resource-string key of the caption or title
    std::vector<const wchar_t*> itemKeys;   // a pop-up's items
    int minimum = 0;
    int maximum = 100;
    int page = 0;
    EDataBrowserType dataBrowserType = kDataBrowserType_Plain;
    DlgAction action;
    std::vector<DlgItem> children;

    // The handler, a member of the dialog's logic class: .Does(&GSetDeltaDlg::OnZero)
    template <class Dlg>
    DlgItem Does(void (Dlg::*handler)()) &&
    {
        action = [handler](GXPlatformDlg& logic) {
            Dlg* dlg = dynamic_cast<Dlg*>(&logic);
            if (GSTD_ASSERT_INFO(dlg != nullptr, L"a handler of another dialog class"))
                (dlg->*handler)();
        };
        return std::move(*this);
    }
    DlgItem Does(DlgAction handler) &&
    {
        action = std::move(handler);
        return std::move(*this);
    }
};

// The standard buttons at the foot of a dialog.
enum EDlgButtons : unsigned
{
    kDlgNoButtons = 0,
    kDlgOK = 1,
    kDlgCancel = 2,
    kDlgHelp = 4,
    kDlgOKCancel = kDlgOK | kDlgCancel,
    kDlgOKCancelHelp = kDlgOK | kDlgCancel | kDlgHelp,
};

// The declaration of one dialog, from which each host builds it: a title, the items from top to
// bottom and the standard buttons. Written once per dialog, beside its logic class, as a function
// that returns a static layout.
struct DlgLayout
{
    const wchar_t* titleKey = nullptr;
    std::vector<DlgItem> items;
    unsigned buttons = kDlgOKCancel;

    // Whether a host can build it: a title, at least one item or button, containers where
    // containers belong, and every key used once. On failure says why.
    bool Validate(cppstring* problem) const;
    // The declared node with the key, or null; the standard buttons are not nodes.
    const DlgItem* FindItem(ControlKey key) const;
    // Every node, depth first, parents before children.
    void ForEachItem(const std::function<void(const DlgItem&)>& visit) const;
    // The keys of the standard buttons the layout asks for, in order OK, Cancel, Help.
    std::vector<ControlKey> GetButtonKeys() const;
};

// The builders of declarations.
namespace Dlg
{
DlgItem Label(ControlKey key, const wchar_t* captionKey = nullptr);
DlgItem Label(const wchar_t* captionKey);
DlgItem Edit(ControlKey key);
DlgItem TextArea(ControlKey key);
DlgItem Button(ControlKey key, const wchar_t* captionKey);
DlgItem Check(ControlKey key, const wchar_t* captionKey);
DlgItem TriState(ControlKey key, const wchar_t* captionKey);
DlgItem Radio(ControlKey key, const wchar_t* captionKey);
DlgItem PopUp(ControlKey key, std::initializer_list<const wchar_t*> itemKeys = {});
DlgItem Slider(ControlKey key, int minimum, int maximum);
DlgItem Stepper(ControlKey key, int minimum, int maximum);
DlgItem ScrollBar(ControlKey key, int minimum, int maximum, int page);
// A one-column list of texts (filled from code, or with the items given).
DlgItem StringList(ControlKey key, std::initializer_list<const wchar_t*> itemKeys = {});
// A colour well: shows a colour, and its handler runs when it is clicked.
DlgItem ColorWell(ControlKey key);
// A data browser: data sets with their columns and function models below them,
// with check boxes as the browser type says; filled and read through GDialogs::OSSetDataBrowser
// and the other data-browser operations (data/GDialogs_DataBrowser.h).
DlgItem DataBrowser(ControlKey key, EDataBrowserType browserType);
DlgItem Row(std::vector<DlgItem> children);
DlgItem Column(std::vector<DlgItem> children);
DlgItem Group(const wchar_t* captionKey, std::vector<DlgItem> children, ControlKey key = ControlKey());
DlgItem Tabs(ControlKey key, std::vector<DlgItem> tabs);
DlgItem Tab(const wchar_t* captionKey, std::vector<DlgItem> children);
}  // namespace Dlg
