#pragma once

#include <cstdint>

// The kinds of file the open and save panels offer and default names are made for.
enum EFileType : std::int32_t
{
    kFileTypeDocument = 0,
    kFileTypeText = 1,
    kFileTypeNexbenchDocument = 2,
    kFileTypeMovie = 3,
    kFileTypePicture = 4,
    kFileTypeCSV = 5,
    kFileTypeAllDocuments = 6
};
