#pragma once

#include <cstdint>
#include <map>

#include "objects/GMsgFwd.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

// The data-sharing server's view of the open document. So far the client identifiers: the texts
// under which browsers know the published objects (data sets and columns). An identifier is made
// the first time an object is asked for and kept for the object's life, also across a change of
// its object ID. It is an object of its own kind (ID 17), a child of the application object.
class GDSInterface : public GStdObject
{
public:
    // The one interface, made on first use.
    static GDSInterface* SharedInterface();
    static void DestroySharedInterface();

    std::string GetClassnameString() const override { return "GDSInterface"; }
    // Every application message, after the application's router. The interface is no part of
    // the document's object tree: the tree's own messages (dumps, deletion, tags) are not for it.
    long Message(GMsg::EMessage message, void* data) override;

    cppstring ObjectIDToClientID(std::uint64_t objectID);
    // The object's identifier goes with it; a later object of the same ID gets a new one.
    void ObjectWasDeleted(std::uint64_t objectID);
    // The identifier follows the object to its new ID.
    void ObjectWillChangeID(std::uint64_t oldID, std::uint64_t newID);

private:
    GDSInterface();

    // Differs from run to run, so that a browser still holding an identifier of an earlier run
    // never finds it naming another object.
    cppstring m_sessionPrefix;
    std::uint64_t m_nextClientNumber = 1;
    std::map<std::uint64_t, cppstring> m_clientIDs;
};
