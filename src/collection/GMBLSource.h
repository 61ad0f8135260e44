#pragma once

#include "units/SColumnHeader.h"
