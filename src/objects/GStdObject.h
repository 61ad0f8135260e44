#pragma once

#include <cstdint>

#include "objects/GMsg.h"

using StdIDT = std::uint64_t;

enum EStdObjectType : int
{
    kNoObjectType = 0,
    kApplicationBrainType = 2,
};

// The base of every object of the program: a type, a numeric ID registered process-wide, and a
// message handler.
class GStdObject
{
public:
    GStdObject(EStdObjectType type, StdIDT id);
    virtual ~GStdObject();

    GStdObject(const GStdObject&) = delete;
    GStdObject& operator=(const GStdObject&) = delete;

    virtual int Message(GMsg::EMessage message, void* data);

    EStdObjectType GetType() const { return m_nType; }
    StdIDT GetID() const { return m_nID; }

    static GStdObject* GetStdObjectPtr(StdIDT id);
    static EStdObjectType GetStdObjectType(StdIDT id);

private:
    EStdObjectType m_nType;
    StdIDT m_nID;
};
