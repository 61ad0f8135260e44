#pragma once

#include <iosfwd>

#include "graph/GUIGraph2D.h"

// The Cartesian graph, the kind the page makes for GMsg::kCreateGraphCartesian.
class GUIGraphCartesian : public GUIGraph2D
{
public:
    explicit GUIGraphCartesian(GStdObject* parent) : GUIGraph2D(kPageGraphCartesianType, parent) {}
    ~GUIGraphCartesian() override = default;

    std::string GetClassnameString() const override { return "GUIGraphCartesian"; }

    // Its block: the page object's and every graph's tags, then what the 2-D graph knows so far.
    void WriteToXMBLStream(std::wostream* stream) override;
};
