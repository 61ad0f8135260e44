#pragma once

#include "dialogs/GDialogs.h"
#include "text/cppstring.h"

GX_CONTROL_KEY(IDC_SIMPLE_EDIT_EDIT);

// What the one-field edit dialog shows and gives back; the caller owns it.
struct SSimpleEdit
{
    cppstring m_title;  // the window's title
    cppstring m_text;   // the field's text when the dialog opens; what the user typed after OK
};

// Asks for one line of text under a title given by the caller (the name of a new folder ...).
// The record is written only when the user chooses OK.
class GSimpleEditDlg : public GXPlatformDlg
{
public:
    GSimpleEditDlg() = default;
    ~GSimpleEditDlg() override = default;

    void Initialize(DlgHost* host, SSimpleEdit* record);
    bool OnOK() override;

private:
    SSimpleEdit* m_pRecord = nullptr;  // not owned
};

const DlgLayout& SimpleEditDlgLayout();

namespace GDialogs
{
// True when the user chose OK; the record's text then holds the field.
bool OSSimpleEditDialog(SSimpleEdit* record);
}  // namespace GDialogs
