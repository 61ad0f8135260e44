#pragma once

#include <cstdint>

// Changes whenever the string tables change (loaded, read into, freed): what was read from them
// under another number may be out of date. Apart from QLBResourceStrings.h, which nearly every
// file includes.
uint64_t GetResourceStringsGeneration();
