// The control access layer for item lists: pop-ups and string lists.
#include <string>

#include "core/GUtils.h"
#include "dialogs/GDialogs.h"

namespace
{
cppstring Wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// The control when its kind has item lists; otherwise null, with the unhandled line.
DlgControl* ReachList(DlgHost* dlg, ControlKey key, const char* operation)
{
    DlgControl* control = GDialogs::FindView(dlg, key);
    if (control && DlgKindHandles(control->GetKind(), EDlgOp::kItems))
        return control;
    GUtils::OSTrace(L"*** GDialogs::" + Wide(operation) + L": " +
                    (control ? Wide(DlgKindName(control->GetKind())) + L" " + Wide(key.GetName()) : cppstring(L"nil")) +
                    L" unhandled.");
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
