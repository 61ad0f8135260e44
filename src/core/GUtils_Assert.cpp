#include "core/GUtils.h"

#include <cstdio>
#include <cstdlib>

bool GUtils::AssertPreamble(bool condition, const char* file, const char* function, int line,
                            cppstring testingInfo)
{
    if (condition)
        return true;
    std::fprintf(stderr, "Assertion failed: %s %s(%d) %ls\n", file ? file : "", function ? function : "", line,
                 testingInfo.c_str());
    std::exit(1);
}
