#pragma once

#include <cstdint>
#include <utility>

#include "text/cppstring.h"

// What the JSON reader throws, by value, when a member of an object or array does not read.
// The position is always -1: the reader reports what failed, not where.
class QLBJSONParseException
{
public:
    explicit QLBJSONParseException(cppstring message, std::int32_t position = -1)
        : m_message(std::move(message)), m_position(position)
    {
    }

    const cppstring& GetMessage() const { return m_message; }
    std::int32_t GetPosition() const { return m_position; }

private:
    cppstring m_message;
    std::int32_t m_position;
};
