// The control access layer for data browsers: each operation hands its IDs to the browser's
// data source, which keeps the rows and marks for whichever host shows it.
#include "data/GDialogs_DataBrowser.h"

#include "core/GUtils.h"
#include "data/MCDataBrowserSource.h"

namespace
{
// The data source of the browser with the key. Without one, the unhandled line is written,
// except for an existing control when quietForOthers is set.
MCDataBrowserSource* ReachSource(DlgHost* dlg, ControlKey key, const char* operation, bool quietForOthers = false)
{
    DlgControl* control = GDialogs::FindView(dlg, key);
    MCDataBrowserSource* source = nullptr;
    if (control && DlgKindHandles(control->GetKind(), EDlgOp::kDataSource))
        source = control->GetDataBrowserSource();
    if (!source && !(control && quietForOthers))
        GDialogs::LogUnhandled(operation, control, key);
    return source;
}
}  // namespace

void GDialogs::OSSetDataBrowser(DlgHost* dlg, ControlKey key, const std::vector<std::uint64_t>& ids,
                                const std::vector<std::uint64_t>& expanded, const std::vector<std::uint64_t>& checked,
                                EDataBrowserCheckType /*checkType*/)
{
    if (MCDataBrowserSource* source = ReachSource(dlg, key, "OSSetDataBrowser"))
        source->updateContentsWithIDs(ids, checked, expanded);
}

void GDialogs::OSSetDataBrowserDataSetIDs(DlgHost* dlg, ControlKey key, const std::vector<std::uint64_t>& ids)
{
    MCDataBrowserSource* source = ReachSource(dlg, key, "OSSetDataBrowserDataSetIDs");
    if (!source)
        return;
    const StdIDVector kept = source->checkedItemIDs();
    // The kept marks go in with the rebuild, so a browser that checks data sets keeps its
    // checked data sets too (the later call restores only the rows below them).
    source->updateContentsWithIDs(ids, kept, ids);
    source->setCheckedItemIDs(&kept);
}

bool GDialogs::OSGetDataBrowserCheckedIDs(DlgHost* dlg, ControlKey key, std::vector<std::uint64_t>* checked)
{
    if (!GSTD_ASSERT(checked != nullptr))
        return false;
    MCDataBrowserSource* source = ReachSource(dlg, key, "OSGetDataBrowserCheckedIDs");
    if (!source)
        return false;
    *checked = source->checkedItemIDs();
    return true;
}

void GDialogs::OSSetDataBrowserCheckedIDs(DlgHost* dlg, ControlKey key, const std::vector<std::uint64_t>& checked)
{
    if (MCDataBrowserSource* source = ReachSource(dlg, key, "OSSetDataBrowserCheckedIDs", true))
        source->setCheckedItemIDs(&checked);
}

void GDialogs::OSEnableDataBrowser(DlgHost* dlg, ControlKey key, bool enable)
{
    DlgControl* control = GDialogs::FindView(dlg, key);
    if (control && DlgKindHandles(control->GetKind(), EDlgOp::kEnable))
        control->SetEnabled(enable);
    else
        GDialogs::LogUnhandled("OSEnableDataBrowser", control, key);
}
