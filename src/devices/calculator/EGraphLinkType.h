#pragma once

#include <cstdint>

// The kind of link cable or connection of a calculator (0 to 5; 2 the USB cable, 5 a calculator
// connected directly by USB). The calculator link gives the kinds their meaning; the preferences
// keep only the number.
enum EGraphLinkType : std::int32_t
{
    kGraphLinkUSBCable = 2,
    kGraphLinkDirectUSB = 5,
};
