#pragma once

#include <cstdint>

// The tag enum without its 600-odd names, for headers that only pass a tag along (the full list
// is fileio/ETagType.h; editing it then rebuilds only the files that name tags).
enum ETagType : std::int32_t;
