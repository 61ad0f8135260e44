#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The video-capture options; the capture dialog edits them and the preferences keep them.
// Units are time units: 0 milliseconds, 1 seconds, 2 minutes, 3 hours.
struct SVideoCaptureDlgOptions
{
    cppstring m_sBaseName;
    double m_duration = 0.0;
    bool m_bDurationFromCollection = false;  // not kept in the preferences
    bool m_bTimeLapseMode = false;
    double m_captureInterval = 0.0;
    std::int32_t m_captureIntervalUnits = 0;
    std::int32_t m_durationUnits = 0;
    double m_cameraLatency = 0.0;
    double m_dataSourceLatency = 0.0;
    bool m_bStartsCollection = false;
    long m_resWidth = 0;
    long m_resHeight = 0;
    cppstring m_sSound;
    std::int32_t m_takePhotoAnalysisType = 0;
    bool m_bGelPhotoCloseAfterCapture = false;
    bool m_bGelPhotoAutoArrange = false;
};
