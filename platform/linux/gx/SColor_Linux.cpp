#include "gx/SColor.h"

void SColor::OSSoften(double percentage)
{
    alpha = static_cast<unsigned short>(static_cast<double>(alpha) * (percentage / 100.0));
}
