#pragma once

#include "objects/GStdObject.h"

// The holder of objects that exist only for the length of one operation: the one object of kind
// 14 (so ID 14), a child of the application brain. Messages go to the held objects in order until
// one answers non-zero.
class GTemporaryObjects : public GStdObject
{
public:
    GTemporaryObjects();
    ~GTemporaryObjects() override = default;

    long Message(GMsg::EMessage message, void* data) override;
};
