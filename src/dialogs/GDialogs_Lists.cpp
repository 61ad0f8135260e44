// The control access layer for item lists: pop-ups and string lists.
#include <algorithm>
#include <limits>
#include <string>

#include "core/GUtils.h"
#include "dialogs/GDialogs.h"

namespace
{
// The control when its kind has item lists; otherwise null, with the unhandled line.
DlgControl* ReachList(DlgHost* dlg, ControlKey key, const char* operation)
{
    DlgControl* control = GDialogs::FindView(dlg, key);
    if (control && DlgKindHandles(control->GetKind(), EDlgOp::kItems))
        return control;
    GDialogs::LogUnhandled(operation, control, key);
    return nullptr;
}

// The control when it keeps a set of selected rows (a string list); otherwise null, with the
// unhandled line.
DlgControl* ReachRows(DlgHost* dlg, ControlKey key, const char* operation)
{
    DlgControl* control = GDialogs::FindView(dlg, key);
    if (control && control->GetKind() == EDlgControlKind::kStringList)
        return control;
    GDialogs::LogUnhandled(operation, control, key);
    return nullptr;
}
}  // namespace

void GDialogs::OSSetStrings(DlgHost* dlg, ControlKey key, const std::vector<cppstring>& texts, const cppstring& title,
                            int index, bool separators)
{
    DlgControl* control = ReachList(dlg, key, "OSSetStrings");
    if (!control)
        return;
    control->SetItems(texts, separators);
    // Filled lists start with nothing selected; an empty title would only match separators.
    if (!title.empty())
        control->SetText(title);
    // The index wins over the title.
    if (index >= 0 && !texts.empty())
        control->SetValue(index);
}

void GDialogs::OSAddStrings(DlgHost* dlg, ControlKey key, const std::vector<cppstring>& texts, const cppstring& title,
                            int index, bool /*separators*/)
{
    DlgControl* control = ReachList(dlg, key, "OSAddStrings");
    if (!control)
        return;
    control->AddItems(texts);
    if (!title.empty())
        control->SetText(title);
    if (index >= 0 && control->GetKind() == EDlgControlKind::kPopUp)
        control->SetValue(index);
}

void GDialogs::OSSetSelection(DlgHost* dlg, ControlKey key, int index, bool /*flag*/)
{
    if (DlgControl* control = ReachList(dlg, key, "OSSetSelection"))
        control->SetValue(index);
}

void GDialogs::OSGetSelection(DlgHost* dlg, ControlKey key, int* index, bool /*flag*/)
{
    if (!GSTD_ASSERT(index != nullptr))
        return;
    if (DlgControl* control = ReachList(dlg, key, "OSGetSelection"))
        *index = control->GetValue();
}

void GDialogs::OSSetAllowsMultiSelection(DlgHost* dlg, ControlKey key, bool allow)
{
    DlgControl* control = ReachList(dlg, key, "OSSetAllowsMultiSelection");
    if (control && control->GetKind() == EDlgControlKind::kStringList)
        control->SetMultipleSelection(allow);
}

void GDialogs::OSGetMultiListSelection(DlgHost* dlg, ControlKey key, std::vector<int>* rows)
{
    if (!GSTD_ASSERT(rows != nullptr))
        return;
    rows->clear();
    DlgControl* control = ReachList(dlg, key, "OSGetMultiListSelection");
    if (control)
        *rows = control->GetSelectedRows();
}

void GDialogs::OSSetDropDownUnicodeStrings(DlgHost* dlg, ControlKey key, const std::vector<cppstring>& texts,
                                           const cppstring& title, int index, bool separators)
{
    OSSetStrings(dlg, key, texts, title, index, separators);
}

void GDialogs::OSGetMultiSelection(DlgHost* dlg, ControlKey key, std::vector<int>* rows)
{
    if (!GSTD_ASSERT(rows != nullptr))
        return;
    if (DlgControl* control = ReachRows(dlg, key, "OSGetMultiSelection"))
        *rows = control->GetSelectedRows();
}

void GDialogs::OSIsSelected(DlgHost* dlg, ControlKey key, int row, bool* selected)
{
    if (!GSTD_ASSERT(selected != nullptr))
        return;
    if (DlgControl* control = ReachRows(dlg, key, "OSIsSelected"))
    {
        const std::vector<int> rows = control->GetSelectedRows();
        *selected = std::find(rows.begin(), rows.end(), row) != rows.end();
    }
}

void GDialogs::OSGetSelectedCount(DlgHost* dlg, ControlKey key, unsigned long* count)
{
    if (!GSTD_ASSERT(count != nullptr))
        return;
    if (DlgControl* control = ReachRows(dlg, key, "OSGetSelectedCount"))
        *count = control->GetSelectedRows().size();
}

void GDialogs::OSSetSelected(DlgHost* dlg, ControlKey key, unsigned long row, bool select)
{
    DlgControl* control = ReachRows(dlg, key, "OSSetSelected");
    if (!control)
        return;
    // Rows beyond int would wrap to another row; they cannot exist in a list anyway.
    if (row > static_cast<unsigned long>(std::numeric_limits<int>::max()))
        return;
    std::vector<int> rows = control->GetSelectedRows();
    const int target = static_cast<int>(row);
    auto found = std::find(rows.begin(), rows.end(), target);
    if (select == (found != rows.end()))
        return;
    if (select)
        rows.push_back(target);
    else
        rows.erase(found);
    std::sort(rows.begin(), rows.end());
    control->SetSelectedRows(rows);
}

void GDialogs::OSBuildFloatingMenu(DlgHost* /*dlg*/, const std::vector<cppstring>& /*texts*/,
                                   unsigned long /*firstCommand*/, unsigned long /*a*/, unsigned long /*b*/,
                                   unsigned long /*popUpKey*/, std::vector<cppstring>* /*result*/, unsigned long /*c*/)
{
    // No dialog of this platform builds its own nested menu yet; callers get nothing, silently.
}

void GDialogs::OSSetInsertSymbolStrings(DlgHost* /*dlg*/, ControlKey /*key*/, const std::vector<cppstring>& /*texts*/,
                                        unsigned long /*a*/, unsigned long /*b*/, unsigned long /*c*/)
{
    GSTD_TRACE(L"*** Method/Function Not Implemented");
}

void GDialogs::OSSetInsertSymbolFont(DlgHost* /*dlg*/, ControlKey /*key*/) {}

void GDialogs::OSSetFontButton(DlgHost*, ControlKey, bool, const cppstring&, bool, int, bool, bool, bool, bool, bool,
                               bool)
{
}

void GDialogs::OSGetFontButton(DlgHost*, ControlKey, bool*, cppstring*, bool*, int*, bool*, bool*, bool*, bool*, bool*,
                               bool*)
{
}
