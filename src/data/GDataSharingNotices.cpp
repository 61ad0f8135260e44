#include "data/GDataSharingNotices.h"

#include <string>

namespace
{
SDataSharingNotices& Installed()
{
    static SDataSharingNotices notices;
    return notices;
}
}  // namespace

SDataSharingNotices GDataSharingNotices::Install(const SDataSharingNotices& notices)
{
    const SDataSharingNotices previous = Installed();
    Installed() = notices;
    return previous;
}

SDataSharingNotices GDataSharingNotices::Get()
{
    return Installed();
}

StdIDT GDataSharingNotices::ListenerID()
{
    return Installed().listenerID;
}

void GDataSharingNotices::ObjectWasCreated(StdIDT id)
{
    if (Installed().objectWasCreated)
        Installed().objectWasCreated(id);
}

void GDataSharingNotices::ObjectWasDeleted(StdIDT id)
{
    if (Installed().objectWasDeleted)
        Installed().objectWasDeleted(id);
}

void GDataSharingNotices::ObjectWillChangeID(StdIDT oldID, StdIDT newID)
{
    if (Installed().objectWillChangeID)
        Installed().objectWillChangeID(oldID, newID);
}

cppstring GDataSharingNotices::ObjectIDToClientID(StdIDT id)
{
    if (Installed().objectIDToClientID)
        return Installed().objectIDToClientID(id);
    return std::to_wstring(id);
}
