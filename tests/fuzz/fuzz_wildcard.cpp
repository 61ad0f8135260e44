// Wildcard matching (GWildcard) of names from documents and devices against patterns: the input
// up to its first line feed is the pattern, the rest the name.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "text/GWildcard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const auto [pattern, name] = FuzzSupport::SplitAtLineFeed(data, size);
    GWildcard::Match(pattern, name);
    return 0;
}
