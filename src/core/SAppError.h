#pragma once

#include "text/cppstring.h"

// What the application error alert shows: its main line, the informative text under it, and the
// path of a report file that the alert's second button opens (empty when there is none).
struct SAppError
{
    cppstring message;
    cppstring details;
    cppstring reportPath;
};
