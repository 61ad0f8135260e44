#include "data/GDataBrowser.h"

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
}  // namespace

GDataBrowser::GDataBrowser(GStdObject* parent) : GStdObject(kDataBrowserType, parent) {}

GDataBrowser::~GDataBrowser() { OSBindWindow(nullptr); }

void GDataBrowser::UpdateContents()
{
    if (m_pOutlineSource)
        m_pOutlineSource->updateContents();
}

long GDataBrowser::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kClear:
    {
        if (!m_pOutlineSource)
            return 0;
        StdIDVector selected = m_pOutlineSource->selectedItemIDs();
        GMessenger::DispatchMessage(kDataWorldType, GMsg::kDeleteDataObjects, &selected);
        UpdateContents();
        return 1;
    }
    case GMsg::kPaste:
        GMessenger::DispatchMessage(kDataWorldType, GMsg::kPasteDataObjects, nullptr);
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
    default:
        return GStdObject::Message(message, data);
    }
}

bool GDataBrowser::IsEnabledForMessage(GMsg::EMessage message)
{
    switch (message)
    {
    case GMsg::kCut:
    case GMsg::kCopy:
        return m_pOutlineSource && !m_pOutlineSource->selectedItemIDs().empty();
    case GMsg::kPaste:
        return GDataWorld::OSDataObjectsAvailableInClipboard();
    case GMsg::kClear:
        return m_pOutlineSource && AnyDeletable(m_pOutlineSource->selectedItemIDs());
    case GMsg::kSelectAll:
        return true;
    default:
        return false;
    }
}
