#pragma once

#include "meters/GUIMeter.h"

// A gauge: the column's value as a needle on a dial whose scale Y-links with graphs.
class GUIGauge : public GUIMeter
{
public:
    explicit GUIGauge(GStdObject* parent) : GUIMeter(kPageGaugeType, parent) { SetHasScale(true); }
    ~GUIGauge() override = default;

    std::string GetClassnameString() const override { return "GUIGauge"; }

    bool IsYLinkable() override { return true; }
    double GetYLinkMin() override { return GetScaleMin(); }
    void SetYLinkMin(double value) override { SetScaleMin(value); }
    double GetYLinkMax() override { return GetScaleMax(); }
    void SetYLinkMax(double value) override { SetScaleMax(value); }
    bool IsYLinkLog() override { return IsScaleLog(); }
    void SetYLinkLog(bool log) override { SetScaleLog(log); }
    bool IsColumnUsedInYLinkedAxis(StdIDT column) override { return column != 0 && column == GetColumnID(); }
};
