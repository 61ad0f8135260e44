#pragma once

#include "page/GUIObject.h"

// The animated display: points and vectors moving with the data. The page may Y-link it with
// other objects; it keeps no linked scale of its own, so the other Y-link operations are the
// page object's.
class GUIAnimatedMeter : public GUIObject
{
public:
    explicit GUIAnimatedMeter(GStdObject* parent) : GUIObject(kPageAnimatedMeterType, parent) {}
    ~GUIAnimatedMeter() override = default;

    std::string GetClassnameString() const override { return "GUIAnimatedMeter"; }

    bool IsYLinkable() override { return true; }
};
