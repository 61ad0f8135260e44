#include "page/GPage.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "objects/GMsg.h"
#include "objects/GReplayMessages.h"
#include "page/GUIObject.h"

namespace
{
// The IDs of the page's objects of any of the kinds, in page order.
StdIDVector ChildIDsOfKinds(const GStdObject& page, std::initializer_list<EStdObjectType> kinds)
{
    StdIDVector ids;
    for (const GStdObject* child : page.GetChildPtrList())
    {
        if (child && std::find(kinds.begin(), kinds.end(), child->GetType()) != kinds.end())
            ids.push_back(child->GetID());
    }
    return ids;
}
}  // namespace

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
    if (message == GMsg::kCurrentPageChanged || message == GMsg::kSetAutoscaleFrom0 || GMsg::IsReplayMessage(message))
    {
        MessageToAllChildren(message, data, true);
        return 0;
    }
    switch (message)
    {
    case GMsg::kFocusTaken:
        // Every object but the one taking the focus drops its own.
    case GMsg::kEndLocalEdit:
        // Editing ends everywhere, kept.
        MessageToAllChildren(message, data, true);
        return 0;
    case GMsg::kWriteToStream:
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;
    case GMsg::kSetTagged:
    case GMsg::kObjectIDsRemapped:
    case GMsg::kRemoveNullListeners:
    case GMsg::kValidateObjectIDs:
        // After a read or paste: the page objects re-attach their subordinates and repair their
        // references too.
        GStdObject::Message(message, data);
        MessageToAllChildren(message, data, true);
        return 0;
    default:
        return GStdObject::Message(message, data);
    }
}

StdIDVector GPage::GetObjectIDsOfType(EStdObjectType type) const { return GetChildIDVectorByType(type); }

StdIDVector GPage::GetAllGraphs() const
{
    return ChildIDsOfKinds(*this, {kPageGraphCartesianType, kPageGraphHistogramType, kPageGraphFFTType});
}

StdIDVector GPage::GetAllTables() const { return ChildIDsOfKinds(*this, {kPageTableType}); }

StdIDVector GPage::GetAllMeters() const
{
    return ChildIDsOfKinds(*this,
                           {kPageDigitalMeterType, kPageThermometerType, kPageGaugeType, kPageAnimatedMeterType});
}

void GPage::Refresh()
{
    // Every object's drawing cache is redrawn on the next pass.
    for (GStdObject* child : GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child))
            object->SetStateChanged(true);
    }
    MessageToAllChildren(GMsg::kRefresh, nullptr, true);
}

// ---- Page objects: selection, placement and options ----

StdIDVector GPage::GetSelectedObjectIDs() const
{
    StdIDVector ids;
    for (GStdObject* child : GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child); object && object->IsSelected())
            ids.push_back(object->GetID());
    }
    return ids;
}

namespace
{
std::map<EStdObjectType, GPage::OptionsDialogOpener>& OptionsDialogOpeners()
{
    static std::map<EStdObjectType, GPage::OptionsDialogOpener> openers;
    return openers;
}
}  // namespace

GPage::OptionsDialogOpener GPage::SetOptionsDialogOpener(EStdObjectType type, OptionsDialogOpener opener)
{
    OptionsDialogOpener& slot = OptionsDialogOpeners()[type];
    OptionsDialogOpener previous = std::move(slot);
    slot = std::move(opener);
    return previous;
}

void GPage::EditSelectedObjectsOfType(EStdObjectType type, bool flag1, bool flag2)
{
    const auto found = OptionsDialogOpeners().find(type);
    if (found == OptionsDialogOpeners().end() || !found->second)
        return;
    StdIDVector ids;
    for (const StdIDT id : GetSelectedObjectIDs())
    {
        if (GStdObject::GetStdObjectType(id) == type)
            ids.push_back(id);
    }
    if (!ids.empty())
        found->second(*this, ids, flag1, flag2);
}
