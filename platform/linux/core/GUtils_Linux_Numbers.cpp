#include <cmath>

#include "core/GUtils.h"

bool GUtils::OSIsValidNumber(double x) { return std::isfinite(x); }
