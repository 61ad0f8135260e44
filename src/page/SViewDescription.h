#pragma once

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// What a meter or a two-dimensional graph tells the data-sharing server's clients about itself:
// the meter its column; the graph its axis ranges, its columns by axis, its title and lines.
struct SViewDescription
{
    enum EKind
    {
        kNotAView,
        kMeterView,
        kGraphView,
    };
    EKind kind = kNotAView;

    // ---- A meter ----
    StdIDT columnID = 0;

    // ---- A graph ----
    double baseMin = 0.0;
    double baseMax = 0.0;
    double leftTraceMin = 0.0;
    double leftTraceMax = 0.0;
    StdIDT baseColumnID = 0;
    cppstring title;
    bool connectLines = false;
    // The IDs traced against each vertical axis, in trace order; not all need be columns.
    StdIDVector leftTraceIDs;
    bool rightYAxis = false;
    double rightTraceMin = 0.0;
    double rightTraceMax = 0.0;
    StdIDVector rightTraceIDs;
};
