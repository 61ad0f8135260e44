#include <cmath>

#include "core/GUtils.h"

bool GUtils::OSIsValidNumber(double x) { return GRealNumbers::IsValid(x); }
