#pragma once

// A dialog with a constant pop-up and a value field, and the math-constants editor answered in
// place of the user: for the tests of the constant pop-ups, with the document's constants and,
// under the application, with its undo steps.

#include <vector>

#include "DialogHooks.h"
#include "DocumentHooks.h"
#include "FakeDlgHost.h"
#include "document/SMathConstant.h"

namespace ConstantsDlgTest
{
inline SMathConstant Constant(const wchar_t* name, double value, int places, const wchar_t* units)
{
    SMathConstant constant;
    constant.name = name;
    constant.value = value;
    constant.numPlaces = places;
    constant.units = units;
    return constant;
}
GX_CONTROL_KEY(IDC_CONSTTEST_POPUP);
GX_CONTROL_KEY(IDC_CONSTTEST_VALUE);

inline const DlgLayout& ConstTestLayout()
{
    static const DlgLayout layout{
        L"IDSX_BLANK_NAME", {Dlg::PopUp(IDC_CONSTTEST_POPUP), Dlg::Edit(IDC_CONSTTEST_VALUE)}, kDlgOKCancel};
    return layout;
}

class ConstDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int*) { SetOSDlg(host); }
};

// The editor answers with a fixed list (or cancels) in place of the user.
struct EditorScope
{
    EditorScope(bool confirm, std::vector<SMathConstant> result)
    {
        editor.Install([=, this](std::vector<SMathConstant>* list) {
            ++calls;
            if (confirm)
                *list = result;
            return confirm;
        });
    }
    int calls = 0;
    GraphoniTest::MathConstantsEditorScope editor;
};
}  // namespace ConstantsDlgTest
