#pragma once

#include <cstdint>

// The marker symbol of a data point: 1 to 7 filled shapes, 8 to 14 the same shapes hollow, 15 and
// 16 a plus sign hollow and filled; 0 (and any value outside 1 to 16) draws nothing.
enum EPointProtectorStyle : std::int32_t
{
    kPointProtectorNone = 0,
    kPointProtectorCircle = 1,
    kPointProtectorSquare = 2,
    kPointProtectorTriangleUp = 3,
    kPointProtectorDiamond = 4,
    kPointProtectorUprightBar = 5,
    kPointProtectorFlatBar = 6,
    kPointProtectorTriangleDown = 7,
    kPointProtectorHollowCircle = 8,
    kPointProtectorHollowTriangleDown = 14,
    kPointProtectorPlus = 15,
    kPointProtectorFilledPlus = 16
};
