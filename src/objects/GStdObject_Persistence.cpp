#include <ostream>
#include <string>
#include <vector>

#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "objects/GStdObject.h"
#include "objects/GUtils_ObjectIDs.h"
#include "text/GTextUtils.h"
#include "objects/GMsg.h"

namespace
{
// The application brain, by its fixed ID: it routes tree-wide messages to every core object.
GStdObject* TreeRoot() { return GStdObject::GetStdObjectPtr(static_cast<StdIDT>(kApplicationBrainType)); }
}  // namespace

// ---- The common tags ----

void GStdObject::WriteToXMBLStream(std::wostream* stream)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;

    GFileIO::WriteStartTag(stream, kTagID, false);
    *stream << std::to_wstring(GetID()) << L' ';
    GFileIO::WriteEndTag(stream, kTagID, false);

    // Listeners that are gone by now would only be dropped again when read back.
    GFileIO::WriteStartTag(stream, kTagBroadcastTo, false);
    *stream << GUtils::ConvertIDListToString(GUtilsObjectIDs::GetPrunedIDList(GetBroadcastingToList()));
    GFileIO::WriteEndTag(stream, kTagBroadcastTo, false);

    GFileIO::WriteStartTag(stream, kTagVisible, false);
    *stream << (IsVisible() ? L'1' : L'0');
    GFileIO::WriteEndTag(stream, kTagVisible, false);
}

bool GStdObject::ProcessTag(GFileIO* io, ETagType tag)
{
    // Setters used while reading must not broadcast half-read state.
    DisableBroadcasting();
    bool consumed = true;
    switch (tag)
    {
    case kEndTag:
        // Goes out only when the counter stood at 2 on entry: it is one lower here.
        Broadcast(GMsg::kObjectChanged, this);
        break;

    case kTagID:
        // SetID refuses what a damaged document may hold (0, a singleton's ID, a negative or huge
        // number, an ID in use): the object then takes a fresh ID and the pair is recorded. The
        // counter moves past the ID taken, never past one that was refused.
        SetID(static_cast<StdIDT>(GTextUtils::CPPStringToLong(io->GetTagContent(tag))));
        SetIDIncrementor(GetID() + 1);
        break;

    case kTagBroadcastTo:
        // Taken as stored; EndDuplicateIDTracking repairs IDs that were remapped.
        for (StdIDT id : GUtils::ConvertStringToIDVector(io->GetTagContent(tag)))
            RegisterListener(id);
        break;

    case kTagVisible:
        SetVisible(GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1);
        break;

    default:
        consumed = false;
        break;
    }
    EnableBroadcasting();
    return consumed;
}

// ---- ID remapping ----

void GStdObject::StartDuplicateIDTracking()
{
    gvDuplicateIDs.clear();
    if (GStdObject* brain = TreeRoot())
    {
        bool tagged = true;
        brain->Message(GMsg::kSetTagged, &tagged);
    }
}

StdIDT GStdObject::ChangeOldIDToNew(StdIDT id)
{
    if (id == 0)
        return 0;
    StdIDT result = id;
    for (const SStdIDPair& pair : gvDuplicateIDs)
    {
        if (pair.first == id)
            result = pair.second;
    }
    return result;
}

void GStdObject::EndDuplicateIDTracking()
{
    if (GStdObject* brain = TreeRoot())
    {
        // Handlers may read objects of their own and so record pairs: walk what was recorded.
        const std::vector<SStdIDPair> pairs = gvDuplicateIDs;
        for (const SStdIDPair& recorded : pairs)
        {
            // A stored ID of 0 cannot be told from "no object" in the references that were read
            // with it: rewriting those would tie empty references to the new object.
            if (recorded.first == 0)
                continue;
            SStdIDPair forNewObjects = recorded;
            brain->MessageToUnTaggedChildren(GMsg::kObjectIDChanged, &forNewObjects);
            SStdIDPair forOldObjects = recorded;
            brain->MessageToTaggedChildren(GMsg::kObjectDuplicated, &forOldObjects);
        }

        bool tagged = false;
        brain->Message(GMsg::kSetTagged, &tagged);
        brain->Message(GMsg::kObjectIDsRemapped, nullptr);
        brain->Message(GMsg::kRemoveNullListeners, nullptr);
        brain->Message(GMsg::kRefreshDocument, nullptr);  // views refresh
    }
    gvDuplicateIDs.clear();
}

// ---- Tree maintenance ----

void GStdObject::InsertObject(GStdObject* object, StdIDT childID, bool after)
{
    if (!object || GetDeepChildPtrByID(object->GetID()) != nullptr)
        return;
    if (childID == 0)
    {
        m_childList.push_back(object);
        return;
    }
    for (auto it = m_childList.begin(); it != m_childList.end(); ++it)
    {
        GStdObject* child = *it;
        if (!GSTD_ASSERT(child != nullptr))
            continue;
        if (child->GetID() == childID)
        {
            m_childList.insert(after ? std::next(it) : it, object);
            return;
        }
    }
}

void GStdObject::BeginSettingOptions() { DisableBroadcasting(); }

void GStdObject::EndSettingOptions()
{
    EnableBroadcasting();
    Broadcast(GMsg::kOptionsChanged, this);
}
