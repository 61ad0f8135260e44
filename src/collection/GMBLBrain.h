#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GDataSet;
class GMBLSensor;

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

    // The sensors whose identifier name is idName (every sensor when it is empty), on the given
    // source or, with null, on every source; in source and then plug order.
    std::vector<GMBLSensor*> GetSensorPtrVector(const cppstring& idName, const GStdObject* source) const;

    // The data set the current or last collection fills, or null.
    GDataSet* GetLatestDataSetPtr() const;
};

class GDataSet;
class GMBLSensor;

// The data-collection controller, or null; with assertPresence its absence is an assertion.
GMBLBrain* GetRIRBrain(bool assertPresence);
