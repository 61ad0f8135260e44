#pragma once

#include <functional>
#include <vector>

#include "dialogs/GDialogs.h"
#include "text/cppstring.h"

struct SMathConstant;

// The dialog helpers of the document's math constants.
namespace GDialogs
{
// Appends one display text per math constant of the document (none without a document) and
// answers the position in the list of the constant named name, or -1.
long GetMathConstantStrings(std::vector<cppstring>* list, const cppstring& name);
// The same, the entry of the constant with edited's name showing edited's values; answers that
// constant's position among the document's constants, or -1.
long GetMathConstantStrings(std::vector<cppstring>* list, const SMathConstant& edited);
// Runs the math-constants editor on a copy of the document's constants; when confirmed stores
// the edit and tells the application (GMsg::kMathConstantsChanged with the old list). Then refills
// the pop-up (the constants, then the edit-constants entry), selects name's entry (the first when
// name is gone) and writes the selected constant's value into the value field.
void BrowseConstants(DlgHost* dlg, ControlKey popUp, ControlKey valueField, const cppstring& name);
// The math-constants editor (the one installed as GHook<GDialogs::SMathConstantsEditor>, if any):
// true when the user confirmed the edited list.
bool OSEditMathConstants(std::vector<SMathConstant>* constants);
// Test seam: the editor that OSEditMathConstants runs; an empty one is none (nothing changes).
using MathConstantsEditor = std::function<bool(std::vector<SMathConstant>* constants)>;
struct SMathConstantsEditor
{
    MathConstantsEditor edit;
};
}  // namespace GDialogs
