#pragma once

#include <cstdint>

// What a drag does to its data at the destination. The platform half translates these to and
// from the platform's own operation masks.
enum EDragSourceOperation : std::int32_t
{
    kDragOperationNone = 0,
    kDragOperationCopy = 1,
    kDragOperationLink = 2,
    kDragOperationGeneric = 3,
    kDragOperationPrivate = 4,
    kDragOperationMove = 5,
    kDragOperationDelete = 6
};
