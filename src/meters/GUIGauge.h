#pragma once

#include "meters/GUIMeter.h"

// A gauge: the column's value as a needle on a dial whose scale Y-links with graphs.
class GUIGauge : public GUIMeter
{
public:
    explicit GUIGauge(GStdObject* parent) : GUIMeter(kPageGaugeType, parent) { SetHasScale(true); }
    ~GUIGauge() override = default;

    std::string GetClassnameString() const override { return "GUIGauge"; }
};
