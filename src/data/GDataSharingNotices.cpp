#include "data/GDataSharingNotices.h"

#include <string>

namespace
{
SDataSharingNotices& InstalledDataSharingNotices()
{
    static SDataSharingNotices notices;
    return notices;
}
}  // namespace

SDataSharingNotices GDataSharingNotices::Install(const SDataSharingNotices& notices)
{
    const SDataSharingNotices previous = InstalledDataSharingNotices();
    InstalledDataSharingNotices() = notices;
    return previous;
}

SDataSharingNotices GDataSharingNotices::Get()
{
    return InstalledDataSharingNotices();
}

StdIDT GDataSharingNotices::ListenerID()
{
    return InstalledDataSharingNotices().listenerID;
}

void GDataSharingNotices::ObjectWasCreated(StdIDT id)
{
    if (InstalledDataSharingNotices().objectWasCreated)
        InstalledDataSharingNotices().objectWasCreated(id);
}

void GDataSharingNotices::ObjectWasDeleted(StdIDT id)
{
    if (InstalledDataSharingNotices().objectWasDeleted)
        InstalledDataSharingNotices().objectWasDeleted(id);
}

void GDataSharingNotices::ObjectWillChangeID(StdIDT oldID, StdIDT newID)
{
    if (InstalledDataSharingNotices().objectWillChangeID)
        InstalledDataSharingNotices().objectWillChangeID(oldID, newID);
}

cppstring GDataSharingNotices::ObjectIDToClientID(StdIDT id)
{
    if (InstalledDataSharingNotices().objectIDToClientID)
        return InstalledDataSharingNotices().objectIDToClientID(id);
    return std::to_wstring(id);
}
