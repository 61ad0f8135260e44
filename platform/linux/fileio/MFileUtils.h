#pragma once

#include <cstdint>

// The four-character creator and type codes of this edition's documents, the first character
// in the most significant byte. Only another platform's file system records them; they are
// kept so that every edition names its documents alike.
class MFileUtils
{
public:
    MFileUtils() = delete;

    static std::uint32_t GetThisAppCreatorCode();   // "GphL"
    static std::uint32_t GetThisAppFileTypeCode();  // "GMBL"
};
