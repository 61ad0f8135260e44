#pragma once

// The record lives with the expression trees, the lowest area that reads it.
#include "formula/SMathConstant.h"
