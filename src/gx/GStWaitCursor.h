#pragma once

#include <cstdint>

// Marks a lengthy operation for the life of the object; nested marks are counted. The cursor
// itself is left alone here: the count is the only record.
class GStWaitCursor
{
public:
    GStWaitCursor() { ++sNestLevel; }
    virtual ~GStWaitCursor() { --sNestLevel; }
    GStWaitCursor(const GStWaitCursor&) = delete;
    GStWaitCursor& operator=(const GStWaitCursor&) = delete;

    static std::int32_t GetNestLevel() { return sNestLevel; }

private:
    static std::int32_t sNestLevel;
};
