#pragma once

#include <cstdint>

// The link-type enum without its names, for headers that only pass it along (devices/calculator/EGraphLinkType.h).
enum EGraphLinkType : std::int32_t;
