#pragma once

#include <memory>

#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GStdObject.h"
#include "text/GHook.h"

// The application brain lives far above this area; the tests of objects use this stand-in for it.
namespace ObjectTest
{
// The root of the object tree, as the brain is: of the brain's kind (and so with its ID), the
// messenger's application object while it lives, and reading tags as the brain has them read. Like
// the brain, it hands tree-wide messages and the tagged and untagged walks to its core objects,
// here one world that handles what it handles and passes every message on to its children, as the
// data world does.
class ApplicationStandIn : public GStdObject
{
public:
    ApplicationStandIn() : GStdObject(kApplicationBrainType, nullptr)
    {
        m_application = GHook<GMessenger::SApplicationObject>::Install({this});
        GFileIO::InitTagTypes();
        m_world = std::make_unique<CoreWorld>(this);
    }
    ~ApplicationStandIn() override
    {
        // Posted messages name objects that are about to go.
        GMessenger::DeleteAllPendingMessages();
        m_world.reset();
        m_application = {};
    }
    ApplicationStandIn(const ApplicationStandIn&) = delete;
    ApplicationStandIn& operator=(const ApplicationStandIn&) = delete;

    GStdObject* World() const { return m_world.get(); }

    long Message(GMsg::EMessage message, void* data) override { return m_world->Message(message, data); }
    long MessageToTaggedChildren(GMsg::EMessage message, void* data) override
    {
        m_world->MessageToTaggedChildren(message, data);
        return 0;
    }
    long MessageToUnTaggedChildren(GMsg::EMessage message, void* data) override
    {
        m_world->MessageToUnTaggedChildren(message, data);
        return 0;
    }

private:
    class CoreWorld : public GStdObject
    {
    public:
        explicit CoreWorld(GStdObject* parent) : GStdObject(kDataWorldType, parent) {}
        long Message(GMsg::EMessage message, void* data) override
        {
            const long result = GStdObject::Message(message, data);
            return result != 0 ? result : MessageToAllChildren(message, data, false);
        }
    };

    GHook<GMessenger::SApplicationObject>::Token m_application;
    std::unique_ptr<CoreWorld> m_world;
};
}  // namespace ObjectTest
