#pragma once

// What simple controls ask for the platform object that holds their views: a dialog host, the
// wireless-sensor interface window ... Null when the owner has none.
class QLBSimpleControlOwner
{
public:
    virtual void* GetPlatformWindowImplementation() const { return nullptr; }
    virtual ~QLBSimpleControlOwner() = default;
};
