#pragma once

#include <cstdint>

#include "objects/GStdObject.h"

// The records of the linked-axis broadcasts (GMsg::kAxisRangeChanged, kAxisLogChanged,
// kAxisAutoscaleChanged). A receiver applies one only when it lists the sender among its links:
// the base-axis kinds for its x links, the left-vertical kinds for its y links.

// Which end of which axis a range change concerns.
enum EAxisRangeChange : std::int32_t
{
    kAxisRangeBaseMin = 0,
    kAxisRangeBaseMax = 1,
    kAxisRangeLeftMin = 2,
    kAxisRangeLeftMax = 3,
    kAxisRangeRightMin = 4,
    kAxisRangeRightMax = 5,
};

// Which axis a log or autoscale change concerns.
enum EAxisType : std::int32_t
{
    kAxisBase = 0,
    kAxisLeft = 1,
    kAxisRight = 2,
};

struct SRangeChange
{
    EAxisRangeChange kind = kAxisRangeBaseMin;
    double value = 0.0;
    StdIDT senderID = 0;
};

struct SLogChange
{
    EAxisType kind = kAxisBase;
    bool log = false;
    StdIDT senderID = 0;
};

struct SAutoscaleChange
{
    EAxisType kind = kAxisBase;
    std::int32_t setting = 0;
    StdIDT senderID = 0;
};

// The names the meters and older callers use.
using EAxisRangeKind = EAxisRangeChange;
using EAxisKind = EAxisType;
using SAxisRangeChange = SRangeChange;
using SAxisLogChange = SLogChange;
using SAxisAutoscaleChange = SAutoscaleChange;
