#pragma once

#include "objects/GStdObject.h"

// Holds an object's broadcasting back for a scope, so that a half-read or half-built object
// tells nobody of its intermediate states; broadcasting comes back on every way out.
class GBroadcastingHeld
{
public:
    explicit GBroadcastingHeld(GStdObject* object) : m_object(object) { m_object->DisableBroadcasting(); }
    ~GBroadcastingHeld() { m_object->EnableBroadcasting(); }
    GBroadcastingHeld(const GBroadcastingHeld&) = delete;
    GBroadcastingHeld& operator=(const GBroadcastingHeld&) = delete;

private:
    GStdObject* m_object;
};
