#include "gx/GStWaitCursor.h"

std::int32_t GStWaitCursor::sNestLevel = 0;
