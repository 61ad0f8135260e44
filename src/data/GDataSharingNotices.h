#pragma once

#include <functional>

#include "objects/GStdObject.h"
#include "text/GHook.h"
#include "text/cppstring.h"

// What the data-sharing interface hears of the lives of the objects it publishes. The interface
// lives high above the data objects, so the application installs these at start-up, as
// GHook<SDataSharingNotices>; until then nobody listens.
struct SDataSharingNotices
{
    // The interface's object ID, registered as a listener of every published object.
    StdIDT listenerID = 0;
    std::function<void(StdIDT id)> objectWasCreated;
    std::function<void(StdIDT id)> objectWasDeleted;
    std::function<void(StdIDT oldID, StdIDT newID)> objectWillChangeID;
    // The text under which clients know the object: made the first time, the same afterwards.
    std::function<cppstring(StdIDT id)> objectIDToClientID;
};

class GDataSharingNotices
{
public:
    GDataSharingNotices() = delete;

    // The listener to register, 0 when no interface is installed.
    static StdIDT ListenerID();
    static void ObjectWasCreated(StdIDT id);
    static void ObjectWasDeleted(StdIDT id);
    static void ObjectWillChangeID(StdIDT oldID, StdIDT newID);
    // Without an interface, the object ID's decimal text: as stable, though not hidden.
    static cppstring ObjectIDToClientID(StdIDT id);
};
