#include "data/GDataBrowser.h"

#include <algorithm>

#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/MCDataBrowserSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

namespace
{
// Whether one of the rows stands for a data set the user may delete, or for a data object of one.
bool AnyDeletable(const StdIDVector& ids)
{
    for (StdIDT id : ids)
    {
        GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (object && object->GetType() != kDataSetType)
            object = object->GetParent();
        auto* dataSet = object && object->GetType() == kDataSetType ? dynamic_cast<GDataSet*>(object) : nullptr;
        if (dataSet && dataSet->IsDataSetDeletableByUser())
            return true;
    }
    return false;
}

GDataWorld* TheDataWorld() { return dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType)); }

void AppendOnce(StdIDVector* ids, StdIDT id)
{
    if (std::find(ids->begin(), ids->end(), id) == ids->end())
        ids->push_back(id);
}
}  // namespace

GDataBrowser::GDataBrowser(GStdObject* parent) : GUtilityWindow(kDataBrowserType, parent) {}

GDataBrowser::~GDataBrowser() { OSBindWindow(nullptr); }

void GDataBrowser::UpdateContents()
{
    if (m_pOutlineSource)
        m_pOutlineSource->updateContents();
}

void GDataBrowser::ShowWindow() { UpdateAndShow(nullptr); }

void GDataBrowser::UpdateAndShow(const SDataBrowserState* state)
{
    UpdateContents();
    OSSetDataBrowserState(state);
    OSShow();
}

void GDataBrowser::SelectOnly(StdIDT objectID)
{
    if (!IsWindowVisible())
        OSShow();
    SDataBrowserState state = OSGetDataBrowserState();
    state.m_SelectedItemIDs = {objectID};
    OSSetDataBrowserState(&state);
}

StdIDVector GDataBrowser::GetSelectedItemIDs() const
{
    return m_pOutlineSource ? m_pOutlineSource->selectedItemIDs() : StdIDVector();
}

StdIDVector GDataBrowser::GetSelectedColumnIDs() const
{
    const GDataWorld* world = TheDataWorld();
    StdIDVector columns;
    for (StdIDT id : GetSelectedItemIDs())
    {
        const GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (object && object->GetType() == kDataSetType)
        {
            if (world)
                for (StdIDT column : world->GetColumnsInDataSet(id))
                    AppendOnce(&columns, column);
        }
        else
        {
            AppendOnce(&columns, id);
        }
    }
    return columns;
}

bool GDataBrowser::DoEditCopy()
{
    StdIDVector selected = GetSelectedItemIDs();
    GDataWorld* world = TheDataWorld();
    // An empty list "succeeds" without touching the clipboard: that is no copy to cut after.
    if (selected.empty() || !world)
        return false;
    return world->Message(GMsg::kCopyDataObjects, &selected) == 0;
}

void GDataBrowser::DoEditDelete()
{
    if (!m_pOutlineSource)
        return;
    StdIDVector selected = GetSelectedItemIDs();
    GMessenger::DispatchMessage(kDataWorldType, GMsg::kDeleteDataObjects, &selected);
    UpdateContents();
}

void GDataBrowser::DoEditPaste() { GMessenger::DispatchMessage(kDataWorldType, GMsg::kPasteDataObjects, nullptr); }

void GDataBrowser::DoSelectAll()
{
    if (!m_pOutlineSource)
        return;
    // Rows below closed data sets are passed over by the selection itself.
    StdIDVector all;
    for (int i = 0; i < m_pOutlineSource->numberOfChildrenOfItem(nullptr); ++i)
    {
        const MCDataBrowserItem* dataSet = m_pOutlineSource->childOfItem(i, nullptr);
        all.push_back(dataSet->dataWorldID());
        for (int j = 0; j < m_pOutlineSource->numberOfChildrenOfItem(dataSet); ++j)
            all.push_back(m_pOutlineSource->childOfItem(j, dataSet)->dataWorldID());
    }
    m_pOutlineSource->setSelectedItemIDs(&all);
}

bool GDataBrowser::AcceptObjects(const StdIDVector& objectIDs, StdIDT targetID)
{
    GStdObject* target = GStdObject::GetStdObjectPtr(targetID);
    if (!target || target->GetType() != kDataSetType)
        return false;
    StdIDVector columns;
    for (StdIDT id : objectIDs)
    {
        const GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (object && object->GetType() == kColumnType)
            columns.push_back(id);
    }
    if (columns.empty() || target->Message(GMsg::kAddSimilarDataObjects, &columns) == -1)
        return false;
    UpdateContents();
    return true;
}

bool GDataBrowser::AcceptText(cppstring*, StdIDT) const { return false; }

long GDataBrowser::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDelete:
        if (!m_pOutlineSource)
            return 0;
        DoEditDelete();
        return 1;
    case GMsg::kCut:
        // Deleting what did not reach the clipboard would lose it.
        if (DoEditCopy())
            DoEditDelete();
        return 1;
    case GMsg::kCopy:
        DoEditCopy();
        return 1;
    case GMsg::kSelectAll:
        DoSelectAll();
        return 1;
    case GMsg::kClearDataBrowser:
        if (m_pOutlineSource)
            m_pOutlineSource->clearContents();
        return 0;
    case GMsg::kPaste:
        DoEditPaste();
        return 1;
    case GMsg::kNewDataObjects:
    case GMsg::kSyncDataBrowser:
        // Other views hear of new objects too.
        UpdateContents();
        return 0;
    case GMsg::kGetDataBrowserState:
        if (GSTD_ASSERT(data != nullptr))
            *static_cast<SDataBrowserState*>(data) = OSGetDataBrowserState();
        return 1;
    case GMsg::kSetDataBrowserState:
        if (GSTD_ASSERT(data != nullptr))
            OSSetDataBrowserState(static_cast<const SDataBrowserState*>(data));
        return 1;
    case GMsg::kResyncDataBrowser:
    {
        const SDataBrowserState view = OSGetDataBrowserState();
        UpdateContents();
        OSSetDataBrowserState(&view);
        return 1;
    }
    case GMsg::kSelectInDataBrowser:
        if (GSTD_ASSERT(data != nullptr))
            SelectOnly(*static_cast<const StdIDT*>(data));
        return 0;
    case GMsg::kToggleDataBrowser:
        ToggleWindowVisible();
        return 0;
    case GMsg::kRefresh:
        OSRefresh();
        return 0;
    case GMsg::kEndLocalEdit:
        OSDeactivateEdit(true);
        return 0;
    default:
        return GUtilityWindow::Message(message, data);
    }
}

bool GDataBrowser::IsEnabledForMessage(GMsg::EMessage message)
{
    switch (message)
    {
    case GMsg::kCut:
    case GMsg::kCopy:
        // Only a copy can be cut: without a data world to copy, neither is offered.
        return m_pOutlineSource && TheDataWorld() && !m_pOutlineSource->selectedItemIDs().empty();
    case GMsg::kPaste:
        return GDataWorld::OSDataObjectsAvailableInClipboard();
    case GMsg::kDelete:
        return m_pOutlineSource && AnyDeletable(m_pOutlineSource->selectedItemIDs());
    case GMsg::kSelectAll:
        return true;
    default:
        return false;
    }
}
