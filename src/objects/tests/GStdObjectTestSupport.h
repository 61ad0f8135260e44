#pragma once

#include "ApplicationStandIn.h"
#include "Hooks.h"
#include <functional>
#include <memory>
#include <vector>

#include "core/GUtils.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"

namespace ObjectTest
{
// What a Recorder saw: which object received which message, with which data.
struct SReceived
{
    StdIDT receiver = 0;
    GMsg::EMessage message = GMsg::kNoMessage;
    void* data = nullptr;
    StdIDT idInData = 0;  // for messages whose data is an ID (GMsg::kObjectDeleted, GMsg::kDeleteChildObject ...)

    bool operator==(const SReceived&) const = default;
};

// An object that logs every message it receives, runs an optional reaction, and otherwise behaves
// as the base does. It answers what it was told to (0 leaves the base's answer).
class Recorder : public GStdObject
{
public:
    Recorder(EStdObjectType type, GStdObject* parent, std::vector<SReceived>* log = nullptr, long answer = 0)
        : GStdObject(type, parent), m_log(log), m_answer(answer)
    {
    }
    ~Recorder() override
    {
        if (m_destroyed)
            m_destroyed->push_back(GetID());
    }

    long Message(GMsg::EMessage message, void* data) override
    {
        if (m_log)
        {
            const bool idData = message == GMsg::kObjectDeleted || message == GMsg::kDeleteChildObject;
            m_log->push_back({GetID(), message, data, idData && data ? *static_cast<StdIDT*>(data) : 0});
        }
        if (m_reaction)
        {
            // Copied first: the reaction may destroy this object's members with the object.
            auto reaction = m_reaction;
            reaction(message, data);
        }
        const long base = GStdObject::Message(message, data);
        return m_answer != 0 ? m_answer : base;
    }

    bool BroadcastToDuplicateObjects(StdIDT) override { return m_broadcastToDuplicates; }

    std::vector<StdIDT>* m_destroyed = nullptr;
    std::function<void(GMsg::EMessage, void*)> m_reaction;
    bool m_broadcastToDuplicates = false;

private:
    std::vector<SReceived>* m_log;
    long m_answer;
};

// Makes a Recorder and appends it to its parent's child list, as creators do.
inline Recorder* AddChild(GStdObject* parent, std::vector<SReceived>* log = nullptr,
                          EStdObjectType type = kColumnType, long answer = 0)
{
    auto* child = new Recorder(type, parent, log, answer);
    parent->GetChildPtrList().push_back(child);
    return child;
}

using GraphoniTest::TraceCapture;
}  // namespace ObjectTest
