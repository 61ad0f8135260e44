#pragma once

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// The data-collection controller, a singleton object (its ID is its kind). So far what the
// preferences ask of it.
class GMBLBrain : public GStdObject
{
public:
    explicit GMBLBrain(GStdObject* parent);
    ~GMBLBrain() override = default;

    // Every online source as "<kind name>;<port location>;", in source order: the ports to open
    // again at the next start.
    cppstring GetAllRIRPortsToAutoOpen() const;
};

// The data-collection controller, or null; with assertPresence its absence is an assertion.
GMBLBrain* GetRIRBrain(bool assertPresence);
