#pragma once

#include "meters/GUIMeter.h"

// A thermometer: the column's value as the height of a bar on a scale that Y-links with graphs.
class GUIThermometer : public GUIMeter
{
public:
    explicit GUIThermometer(GStdObject* parent) : GUIMeter(kPageThermometerType, parent) { SetHasScale(true); }
    ~GUIThermometer() override = default;

    std::string GetClassnameString() const override { return "GUIThermometer"; }

    // A thermometer is a tall narrow column, never under half an inch by an inch.
    SRealPoint GetDefaultSize() override { return SRealPoint(1.2, 6.0); }
    SRealPoint GetMinimumSize() override { return SRealPoint(0.5, 1.0); }
    // Takes a strip 1.2 wide at the left of the first 2-D graph of its page that it is Y-linked
    // to, and moves the graph's left edge past it; nothing without such a graph.
    void ResizeLinkedObjects() override;
};
