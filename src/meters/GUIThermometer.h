#pragma once

#include "meters/GUIMeter.h"

// A thermometer: the column's value as the height of a bar on a scale that Y-links with graphs.
class GUIThermometer : public GUIMeter
{
public:
    explicit GUIThermometer(GStdObject* parent) : GUIMeter(kPageThermometerType, parent) { SetHasScale(true); }
    ~GUIThermometer() override = default;

    std::string GetClassnameString() const override { return "GUIThermometer"; }
};
