#pragma once

// Marks the scope of a loop body or callback that may make many short-lived platform objects.
// Linux has no autorelease pools, so it does nothing; it stays so that such scopes keep one form.
class GAutoPool
{
public:
    GAutoPool() = default;
    virtual ~GAutoPool() = default;

    GAutoPool(const GAutoPool&) = delete;
    GAutoPool& operator=(const GAutoPool&) = delete;
};
