#pragma once

// The small building blocks for sharing data between threads and for periodic callbacks.
#include "core/GQLBLockedObject.h"
#include "core/GQLBMutex.h"
#include "core/GQLBSimpleTimer.h"
