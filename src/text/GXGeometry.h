#pragma once

#include <cstdint>

// The point that stays fixed when a rectangle is resized from one of its handles.
enum ERectAnchor : std::int32_t
{
    kAnchorTopLeft = 0,
    kAnchorCenter = 1,
    kAnchorTopMiddle = 2,
    kAnchorLeftMiddle = 3,
    kAnchorBottomMiddle = 4,
    kAnchorRightMiddle = 5,
    kAnchorTopRight = 6,
    kAnchorBottomLeft = 7,
    kAnchorBottomRight = 8
};

// A side of a rectangle, used to index margins.
enum ESide : std::int32_t
{
    kSideLeft = 0,
    kSideTop = 1,
    kSideRight = 2,
    kSideBottom = 3
};
