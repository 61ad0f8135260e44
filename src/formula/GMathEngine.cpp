#include "formula/GMathEngine.h"

bool GMathEngine::kbRadians = true;
