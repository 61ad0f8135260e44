#include "core/GUtils.h"

#include <cstdio>
#include <cwchar>

// Minimal sink until the log file and system log are in place.
void GUtils::Trace(const cppstring& message, const char* file, const char* function, int line)
{
    if (file && function && line > 0)
        std::fprintf(stderr, "%s %s(%d) : %ls\n", file, function, line, message.c_str());
    else
        std::fprintf(stderr, "%ls\n", message.c_str());
}
