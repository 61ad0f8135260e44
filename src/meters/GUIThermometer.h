#pragma once

#include "meters/GUIMeter.h"

// A thermometer: the column's value as the height of a bar on a scale that Y-links with graphs.
class GUIThermometer : public GUIMeter
{
public:
    explicit GUIThermometer(GStdObject* parent) : GUIMeter(kPageThermometerType, parent) { SetHasScale(true); }
    ~GUIThermometer() override = default;

    std::string GetClassnameString() const override { return "GUIThermometer"; }

    bool IsYLinkable() override { return true; }
    double GetYLinkMin() override { return GetScaleMin(); }
    void SetYLinkMin(double value) override { SetScaleMin(value); }
    double GetYLinkMax() override { return GetScaleMax(); }
    void SetYLinkMax(double value) override { SetScaleMax(value); }
    bool IsYLinkLog() override { return IsScaleLog(); }
    void SetYLinkLog(bool log) override { SetScaleLog(log); }
    bool IsColumnUsedInYLinkedAxis(StdIDT column) override { return column != 0 && column == GetColumnID(); }
};
