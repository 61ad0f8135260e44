#include "data/GDataSharingNotices.h"

#include <string>

namespace
{
const SDataSharingNotices& InstalledDataSharingNotices()
{
    return GHook<SDataSharingNotices>::Get();
}
}  // namespace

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
