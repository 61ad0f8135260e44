#pragma once

#include "video/SVideoCaptureDlgOptions.h"

// The video-capture dialog. So far only its defaults, which the preferences start from.
class GVideoCaptureDlg
{
public:
    // Fills the record with the capture defaults.
    static void GetDefaultSVideoCaptureDlgOptions(SVideoCaptureDlgOptions* options);
};
