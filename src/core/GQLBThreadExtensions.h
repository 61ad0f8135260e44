#pragma once

// The small building blocks for sharing data between threads, handing work to the main thread
// and periodic callbacks.
#include "core/GPriorityMutex.h"
#include "core/GQLBLockedObject.h"
#include "core/GQLBMutex.h"
#include "core/GQLBSemaphore.h"
#include "core/GQLBSimpleTimer.h"
#include "core/QLBAsyncQueue.h"
