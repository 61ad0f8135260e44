#include "page/GPage.h"

#include "objects/GMsg.h"

GPage::GPage(GStdObject* parent) : GStdObject(kPageType, parent), m_options(GetDefaultSPageDlgOptions()) {}

SPageDlgOptions GPage::GetDefaultSPageDlgOptions()
{
    SPageDlgOptions options;
    options.pageColor = L"65535 65535 65535";
    options.lineColor = L"0 0 0";
    return options;
}

long GPage::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kCurrentPageChanged:
    case GMsg::kStartReplay:
    case GMsg::kStopReplay:
    case GMsg::kStopReplayAndPlayback:
    case GMsg::kSetReplayTimeShift:
    case GMsg::kPauseReplay:
    case GMsg::kResumeReplay:
    case GMsg::kSetAutoscaleFrom0:
        MessageToAllChildren(message, data, true);
        return 0;
    case GMsg::kWriteToStream:
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;
    default:
        return GStdObject::Message(message, data);
    }
}

StdIDVector GPage::GetObjectIDsOfType(EStdObjectType type) const { return GetChildIDVectorByType(type); }

void GPage::DeleteGUIObjects(const StdIDVector& ids)
{
    for (const StdIDT id : ids)
    {
        // Only the page's own objects: a helper under a graph belongs to its graph.
        if (GetChildPtrByID(id) != nullptr)
            GStdObject::DeleteObject(this, id);
    }
}
