#include "video/GVideoCaptureDlg.h"

#include "text/QLBResourceStrings.h"

void GVideoCaptureDlg::GetDefaultSVideoCaptureDlgOptions(SVideoCaptureDlgOptions* options)
{
    if (options == nullptr)
        return;
    options->m_bDurationFromCollection = false;
    options->m_bTimeLapseMode = false;
    options->m_duration = 10.0;
    options->m_captureInterval = 5.0;
    options->m_sBaseName = QLBResourceStrings::StringValueForKey(L"IDSX_VIDEOCAPTURE_MOVIE_BASE_NAME");
    options->m_durationUnits = 1;
    options->m_captureIntervalUnits = 1;
    options->m_cameraLatency = 0.0;
    options->m_dataSourceLatency = 0.0;
    options->m_bStartsCollection = false;
    options->m_resWidth = 320;
    options->m_resHeight = 240;
    options->m_sSound.clear();
    options->m_takePhotoAnalysisType = -1;
    options->m_bGelPhotoCloseAfterCapture = true;
    options->m_bGelPhotoAutoArrange = true;
}
