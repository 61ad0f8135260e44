#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/GDialogs.h"

// The dialog helpers of data browsers: they reach the browser's data source, which reads the data
// world.
namespace GDialogs
{
// A data browser's IDs are object IDs: data sets, and the columns and function models below them.
// Each operation reaches the browser's data source; another control is logged as unhandled.
// Shows the data sets of ids (in order; IDs of other objects and data sets hidden from the data
// browser are passed over), checks the rows of checked and opens the data sets of expanded (every
// listed one when it is empty). The check type is not used.
void OSSetDataBrowser(DlgHost* dlg, ControlKey key, const std::vector<std::uint64_t>& ids,
                      const std::vector<std::uint64_t>& expanded, const std::vector<std::uint64_t>& checked,
                      EDataBrowserCheckType checkType);
// Shows the data sets of ids instead, every one open, keeping the checked rows that are still shown.
void OSSetDataBrowserDataSetIDs(DlgHost* dlg, ControlKey key, const std::vector<std::uint64_t>& ids);
// The checked IDs as the browser type says (data sets, or the rows below them, in browser order).
// False (vector untouched) when the control is no data browser.
bool OSGetDataBrowserCheckedIDs(DlgHost* dlg, ControlKey key, std::vector<std::uint64_t>* checked);
// Checks exactly the rows below the data sets whose IDs are listed (empty unchecks them all);
// data-set marks stay.
void OSSetDataBrowserCheckedIDs(DlgHost* dlg, ControlKey key, const std::vector<std::uint64_t>& checked);
void OSEnableDataBrowser(DlgHost* dlg, ControlKey key, bool enable);
}  // namespace GDialogs
