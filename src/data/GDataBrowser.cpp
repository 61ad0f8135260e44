#include "data/GDataBrowser.h"

#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "data/MCDataBrowserSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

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
    case GMsg::kSelectAll:
        return true;
    default:
        return false;
    }
}
