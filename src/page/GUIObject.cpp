#include "page/GUIObject.h"

#include <algorithm>
#include <ostream>

#include "fileio/GFileIO.h"
#include "objects/GMsg.h"

namespace
{
void AppendUnique(StdIDVector& ids, StdIDT id)
{
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}
}  // namespace

void GUIObject::AddXLinkIDs(const StdIDVector& ids)
{
    // Every object reached through a link shares one set: collect the whole group first, so that
    // linking A with B and then B with C leaves A, B and C with the same set.
    StdIDVector joined = m_xLinkIDs;
    for (const StdIDT id : ids)
        AppendUnique(joined, id);
    for (std::size_t index = 0; index < joined.size(); ++index)
    {
        if (const auto* linked = dynamic_cast<const GUIObject*>(GStdObject::GetStdObjectPtr(joined[index])))
        {
            for (const StdIDT id : linked->m_xLinkIDs)
                AppendUnique(joined, id);
        }
    }
    m_xLinkIDs = joined;
    for (const StdIDT id : joined)
    {
        if (auto* linked = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id)); linked && linked != this)
            linked->m_xLinkIDs = joined;
    }
}

long GUIObject::Message(GMsg::EMessage message, void* data)
{
    if (message == GMsg::kPageObjectCreated)
        return 0;
    return GStdObject::Message(message, data);
}

void GUIObject::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr)
        return;
    GStdObject::WriteToXMBLStream(stream);
    GFileIO::WriteLeafTag(stream, kTagAutoCreated, GFileIO::FlagText(m_bAutoCreated));
}
