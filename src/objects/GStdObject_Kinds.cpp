#include <cstddef>
#include <iterator>
#include <locale>
#include <sstream>

#include "core/GUtils.h"
#include "objects/GStdObject.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
struct SKindKey
{
    EStdObjectType type;
    const wchar_t* key;
};

// The name of each kind that has one, in kind order. 62 has no name although its text is
// recognised, and 52, 53 and 70 have names that are never recognised (see below).
constexpr SKindKey kKindNames[] = {
    {kApplicationBrainType, L"IDSX_TYPE_NAME_APPBRAIN"},
    {kMBLBrainType, L"IDSX_TYPE_NAME_MBLBRAIN"},
    {kDocumentType, L"IDSX_TYPE_NAME_DOCUMENT"},
    {kDataWorldType, L"IDSX_TYPE_NAME_DATAWORLD"},
    {kMainWindowType, L"IDSX_TYPE_NAME_MAINWINDOW"},
    {kDataBrowserType, L"IDSX_TYPE_NAME_DATABROWSER"},
    {kReplayWindowType, L"IDSX_TYPE_NAME_REPLAYWINDOW"},
    {kMathEngineType, L"IDSX_TYPE_NAME_MATHENGINE"},
    {kSourceServerType, L"IDSX_TYPE_NAME_SOURCESERVER"},
    {kTemporaryObjectsType, L"IDSX_TYPE_NAME_TEMPORARYOBJECTS"},
    {kSourceTICalculatorType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATOR"},
    {kSourceTICalculatorZ80Type, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORZ80"},
    {kSourceTICalculator68kType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATOR68K"},
    {kSourceTICalculatorCBL2Type, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCBL2"},
    {kSourceTICalculatorCBLType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCBL"},
    {kSourceTICalculatorCARSType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCARS"},
    {kSourceTICalculatorTITalkType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORTITALK"},
    {kSourceTICoraboxImportType, L"IDSX_TYPE_NAME_SOURCE_TICORABOXIMPORT"},
    {kSourceTextImportType, L"IDSX_TYPE_NAME_SOURCE_TEXTIMPORT"},
    {kSourceCalcColumnType, L"IDSX_TYPE_NAME_SOURCE_CALCCOLUMN"},
    {kSourceHistogramType, L"IDSX_TYPE_NAME_SOURCE_HISTOGRAM"},
    {kSourceFFTType, L"IDSX_TYPE_NAME_SOURCE_FFT"},
    {kSourceFunctionType, L"IDSX_TYPE_NAME_SOURCE_FUNCTION"},
    {kSourceReplayType, L"IDSX_TYPE_NAME_SOURCE_REPLAY"},
    {kMBLInterfaceWindowType, L"IDSX_TYPE_NAME_MBLINTERFACEWINDOW"},
    {kSourceCoraboxType, L"IDSX_TYPE_NAME_SOURCE_RIR_CORABOX"},
    {kSourceKestinType, L"IDSX_TYPE_NAME_SOURCE_RIR_KESTIN"},
    {kSourceChrometteType, L"IDSX_TYPE_NAME_SOURCE_RIR_CHROMETTE"},
    {kSourceUSBDirectTempType, L"IDSX_TYPE_NAME_SOURCE_RIR_USBDIRECTTEMP"},
    {kSourceOrbixType, L"IDSX_TYPE_NAME_SOURCE_RIR_ORBIX"},
    {kSourceOhausScoutProType, L"IDSX_TYPE_NAME_SOURCE_RIR_OHAUSSCOUTPRO"},
    {kSourceSpectrometerType, L"IDSX_TYPE_NAME_SOURCE_RIR_SPECTROMETER"},
    {kSourceGPSGarminType, L"IDSX_TYPE_NAME_SOURCE_RIR_GPSGARMIN"},
    {kSourceDCUType, L"IDSX_TYPE_NAME_SOURCE_RIR_DCU"},
    {kSourceImpactRigType, L"IDSX_TYPE_NAME_SOURCE_RIR_IMPACTRIG"},
    {kSourceBLEType, L"IDSX_TYPE_NAME_SOURCE_RIR_BLE"},
    {kSourceProbeDAQType, L"IDSX_TYPE_NAME_SOURCE_RIR_PROBEDAQ"},
    {kSourceNexbenchType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH"},
    {kSourceNexbenchMiniType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_MINI"},
    {kSourceNexbenchTwoType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_TWO"},
    {kSourceNexbenchStreamType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_STREAM"},
    {kSourceHGPSType, L"IDSX_TYPE_NAME_SOURCE_RIR_HGPS"},
    {kSourceWattsUpType, L"IDSX_TYPE_NAME_SOURCE_RIR_WATTSUP"},
    {kDeviceIOSerialType, L"IDSX_TYPE_NAME_DEVICEIO_SERIAL"},
    {kDeviceIOBlackLinkType, L"IDSX_TYPE_NAME_DEVICEIO_BLACKLINK"},
    {kDeviceIOUSBGraphLinkType, L"IDSX_TYPE_NAME_DEVICEIO_USBGRAPHLINK"},
    {kDeviceIOUSBCoraboxType, L"IDSX_TYPE_NAME_DEVICEIO_USBCORABOX"},
    {kDeviceIOUSBOhausScoutProType, L"IDSX_TYPE_NAME_DEVICEIO_USBOHAUSSCOUTPRO"},
    {kDeviceIOUSBSpectrometerType, L"IDSX_TYPE_NAME_DEVICEIO_USBSPECTROMETER"},
    {kDeviceIOUSBDirectTempType, L"IDSX_TYPE_NAME_DEVICEIO_USBDIRECTTEMP"},
    {kDeviceIOUSBProbeDAQType, L"IDSX_TYPE_NAME_DEVICEIO_USBPROBEDAQ"},
    {kDeviceIOChrometteType, L"IDSX_TYPE_NAME_DEVICEIO_CHROMETTE"},
    {kDeviceIOOrbixType, L"IDSX_TYPE_NAME_DEVICEIO_ORBIX"},
    {kDeviceIOUSBTICARSType, L"IDSX_TYPE_NAME_DEVICEIO_USBTI_CARS"},
    {kDeviceIOTITalkType, L"IDSX_TYPE_NAME_DEVICEIO_TI_TALK"},
    {kDeviceIOUSBGarminType, L"IDSX_TYPE_NAME_DEVICEIO_USBGARMIN"},
    {kDeviceIOHGPSType, L"IDSX_TYPE_NAME_DEVICEIO_HGPS"},
    {kDataSetType, L"IDSX_TYPE_NAME_DATASET"},
    {kDataType, L"IDSX_TYPE_NAME_DATA"},
    {kFunctionModelType, L"IDSX_TYPE_NAME_FUNCTIONMODEL"},
    {kColumnType, L"IDSX_TYPE_NAME_DATACOLUMN"},
    {kPageType, L"IDSX_TYPE_NAME_PAGE"},
    {kPageGraphCartesianType, L"IDSX_TYPE_NAME_PAGEGRAPHCARTESIAN"},
    {kPageGraphHistogramType, L"IDSX_TYPE_NAME_PAGEGRAPHHISTOGRAM"},
    {kPageGraphFFTType, L"IDSX_TYPE_NAME_PAGEGRAPHFFT"},
    {kPageTableType, L"IDSX_TYPE_NAME_PAGETABLE"},
    {kPageMovieType, L"IDSX_TYPE_NAME_PAGEQTMOVIE"},
    {kPagePictureType, L"IDSX_TYPE_NAME_PAGEQTPICTURE"},
    {kPageDigitalMeterType, L"IDSX_TYPE_NAME_PAGEDIGITALMETER"},
    {kPageThermometerType, L"IDSX_TYPE_NAME_PAGETHERMOMETER"},
    {kPageGaugeType, L"IDSX_TYPE_NAME_PAGEGAUGE"},
    {kPageAnimatedMeterType, L"IDSX_TYPE_NAME_PAGEANIMATEDMETER"},
    {kPageTextType, L"IDSX_TYPE_NAME_PAGETEXT"},
    {kPageTextAnnotationType, L"IDSX_TYPE_NAME_PAGETEXTANNOTATION"},
    {kPageRectangleType, L"IDSX_TYPE_NAME_PAGERECTANGLE"},
    {kPageOvalType, L"IDSX_TYPE_NAME_PAGEOVAL"},
    {kPageHelperPointsTangentType, L"IDSX_TYPE_NAME_PAGEHELPERPOINTSTANGENT"},
    {kPageHelperDataIntegralType, L"IDSX_TYPE_NAME_PAGEHELPERDATAINTEGRAL"},
    {kPageHelperDataGCPeakIntegralType, L"IDSX_TYPE_NAME_PAGEHELPERDATAGCPEAKINTEGRAL"},
    {kPageHelperDataInterpCalcType, L"IDSX_TYPE_NAME_PAGEHELPERDATAINTERPCALC"},
    {kPageHelperDataStatisticsType, L"IDSX_TYPE_NAME_PAGEHELPERDATASTATISTICS"},
    {kPageHelperDataCurveFitType, L"IDSX_TYPE_NAME_PAGEHELPERDATACURVEFIT"},
    {kPageHelperDataEventMarkerType, L"IDSX_TYPE_NAME_PAGEHELPERDATAEVENTMARKER"},
    {kPageHelperLegendType, L"IDSX_TYPE_NAME_PAGEHELPERLEGEND"},
    {kPageHelperPhotoDistanceType, L"IDSX_TYPE_NAME_PAGEHELPERPHOTODISTANCE"},
    {kPageArrowheadType, L"IDSX_TYPE_NAME_PAGEARROWHEAD"},
    {kPageConstantType, L"IDSX_TYPE_NAME_PAGECONSTANT"},
    {kPageDummyType, L"IDSX_TYPE_NAME_PAGEDUMMY"},
};

// The texts that name a kind, in the order they are compared: the first equal text decides, so
// where a translation names two kinds alike, the earlier one wins. Kind order except that the
// interface window comes right after the replay window, the USB Garmin device after the USB
// Corabox device, the Nexbench 2 after both Nexbench Stream names and the wireless sensors last.
// The HGPS and power-meter sources and the HGPS device are never looked for by name.
constexpr SKindKey kRecognisedNames[] = {
    {kApplicationBrainType, L"IDSX_TYPE_NAME_APPBRAIN"},
    {kMBLBrainType, L"IDSX_TYPE_NAME_MBLBRAIN"},
    {kDocumentType, L"IDSX_TYPE_NAME_DOCUMENT"},
    {kDataWorldType, L"IDSX_TYPE_NAME_DATAWORLD"},
    {kMainWindowType, L"IDSX_TYPE_NAME_MAINWINDOW"},
    {kDataBrowserType, L"IDSX_TYPE_NAME_DATABROWSER"},
    {kReplayWindowType, L"IDSX_TYPE_NAME_REPLAYWINDOW"},
    {kMBLInterfaceWindowType, L"IDSX_TYPE_NAME_MBLINTERFACEWINDOW"},
    {kMathEngineType, L"IDSX_TYPE_NAME_MATHENGINE"},
    {kSourceServerType, L"IDSX_TYPE_NAME_SOURCESERVER"},
    {kTemporaryObjectsType, L"IDSX_TYPE_NAME_TEMPORARYOBJECTS"},
    {kSourceTICalculatorType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATOR"},
    {kSourceTICalculatorZ80Type, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORZ80"},
    {kSourceTICalculator68kType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATOR68K"},
    {kSourceTICalculatorCBL2Type, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCBL2"},
    {kSourceTICalculatorCBLType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCBL"},
    {kSourceTICalculatorCARSType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORCARS"},
    {kSourceTICalculatorTITalkType, L"IDSX_TYPE_NAME_SOURCE_TICALCULATORTITALK"},
    {kSourceTICoraboxImportType, L"IDSX_TYPE_NAME_SOURCE_TICORABOXIMPORT"},
    {kSourceTextImportType, L"IDSX_TYPE_NAME_SOURCE_TEXTIMPORT"},
    {kSourceCalcColumnType, L"IDSX_TYPE_NAME_SOURCE_CALCCOLUMN"},
    {kSourceHistogramType, L"IDSX_TYPE_NAME_SOURCE_HISTOGRAM"},
    {kSourceFFTType, L"IDSX_TYPE_NAME_SOURCE_FFT"},
    {kSourceFunctionType, L"IDSX_TYPE_NAME_SOURCE_FUNCTION"},
    {kSourceReplayType, L"IDSX_TYPE_NAME_SOURCE_REPLAY"},
    {kSourceCoraboxType, L"IDSX_TYPE_NAME_SOURCE_RIR_CORABOX"},
    {kSourceKestinType, L"IDSX_TYPE_NAME_SOURCE_RIR_KESTIN"},
    {kSourceChrometteType, L"IDSX_TYPE_NAME_SOURCE_RIR_CHROMETTE"},
    {kSourceUSBDirectTempType, L"IDSX_TYPE_NAME_SOURCE_RIR_USBDIRECTTEMP"},
    {kSourceOrbixType, L"IDSX_TYPE_NAME_SOURCE_RIR_ORBIX"},
    {kSourceOhausScoutProType, L"IDSX_TYPE_NAME_SOURCE_RIR_OHAUSSCOUTPRO"},
    {kSourceSpectrometerType, L"IDSX_TYPE_NAME_SOURCE_RIR_SPECTROMETER"},
    {kSourceGPSGarminType, L"IDSX_TYPE_NAME_SOURCE_RIR_GPSGARMIN"},
    {kSourceDCUType, L"IDSX_TYPE_NAME_SOURCE_RIR_DCU"},
    {kSourceImpactRigType, L"IDSX_TYPE_NAME_SOURCE_RIR_IMPACTRIG"},
    {kSourceProbeDAQType, L"IDSX_TYPE_NAME_SOURCE_RIR_PROBEDAQ"},
    {kSourceNexbenchType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH"},
    {kSourceNexbenchMiniType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_MINI"},
    {kSourceNexbenchStreamType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_STREAM"},
    {kSourceNexbenchStreamType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_STREAM_BLUETOOTH"},
    {kSourceNexbenchTwoType, L"IDSX_TYPE_NAME_SOURCE_RIR_NEXBENCH_TWO"},
    {kDeviceIOSerialType, L"IDSX_TYPE_NAME_DEVICEIO_SERIAL"},
    {kDeviceIOBlackLinkType, L"IDSX_TYPE_NAME_DEVICEIO_BLACKLINK"},
    {kDeviceIOUSBGraphLinkType, L"IDSX_TYPE_NAME_DEVICEIO_USBGRAPHLINK"},
    {kDeviceIOUSBCoraboxType, L"IDSX_TYPE_NAME_DEVICEIO_USBCORABOX"},
    {kDeviceIOUSBGarminType, L"IDSX_TYPE_NAME_DEVICEIO_USBGARMIN"},
    {kDeviceIOUSBOhausScoutProType, L"IDSX_TYPE_NAME_DEVICEIO_USBOHAUSSCOUTPRO"},
    {kDeviceIOUSBSpectrometerType, L"IDSX_TYPE_NAME_DEVICEIO_USBSPECTROMETER"},
    {kDeviceIOUSBDirectTempType, L"IDSX_TYPE_NAME_DEVICEIO_USBDIRECTTEMP"},
    {kDeviceIOUSBProbeDAQType, L"IDSX_TYPE_NAME_DEVICEIO_USBPROBEDAQ"},
    {kDeviceIOKestinType, L"IDSX_TYPE_NAME_DEVICEIO_KESTIN"},
    {kDeviceIOChrometteType, L"IDSX_TYPE_NAME_DEVICEIO_CHROMETTE"},
    {kDeviceIOOrbixType, L"IDSX_TYPE_NAME_DEVICEIO_ORBIX"},
    {kDeviceIOUSBTICARSType, L"IDSX_TYPE_NAME_DEVICEIO_USBTI_CARS"},
    {kDeviceIOTITalkType, L"IDSX_TYPE_NAME_DEVICEIO_TI_TALK"},
    {kDataSetType, L"IDSX_TYPE_NAME_DATASET"},
    {kDataType, L"IDSX_TYPE_NAME_DATA"},
    {kFunctionModelType, L"IDSX_TYPE_NAME_FUNCTIONMODEL"},
    {kColumnType, L"IDSX_TYPE_NAME_DATACOLUMN"},
    {kPageType, L"IDSX_TYPE_NAME_PAGE"},
    {kPageGraphCartesianType, L"IDSX_TYPE_NAME_PAGEGRAPHCARTESIAN"},
    {kPageGraphHistogramType, L"IDSX_TYPE_NAME_PAGEGRAPHHISTOGRAM"},
    {kPageGraphFFTType, L"IDSX_TYPE_NAME_PAGEGRAPHFFT"},
    {kPageTableType, L"IDSX_TYPE_NAME_PAGETABLE"},
    {kPageMovieType, L"IDSX_TYPE_NAME_PAGEQTMOVIE"},
    {kPagePictureType, L"IDSX_TYPE_NAME_PAGEQTPICTURE"},
    {kPageDigitalMeterType, L"IDSX_TYPE_NAME_PAGEDIGITALMETER"},
    {kPageThermometerType, L"IDSX_TYPE_NAME_PAGETHERMOMETER"},
    {kPageGaugeType, L"IDSX_TYPE_NAME_PAGEGAUGE"},
    {kPageAnimatedMeterType, L"IDSX_TYPE_NAME_PAGEANIMATEDMETER"},
    {kPageTextType, L"IDSX_TYPE_NAME_PAGETEXT"},
    {kPageTextAnnotationType, L"IDSX_TYPE_NAME_PAGETEXTANNOTATION"},
    {kPageRectangleType, L"IDSX_TYPE_NAME_PAGERECTANGLE"},
    {kPageOvalType, L"IDSX_TYPE_NAME_PAGEOVAL"},
    {kPageHelperPointsTangentType, L"IDSX_TYPE_NAME_PAGEHELPERPOINTSTANGENT"},
    {kPageHelperDataIntegralType, L"IDSX_TYPE_NAME_PAGEHELPERDATAINTEGRAL"},
    {kPageHelperDataGCPeakIntegralType, L"IDSX_TYPE_NAME_PAGEHELPERDATAGCPEAKINTEGRAL"},
    {kPageHelperDataInterpCalcType, L"IDSX_TYPE_NAME_PAGEHELPERDATAINTERPCALC"},
    {kPageHelperDataStatisticsType, L"IDSX_TYPE_NAME_PAGEHELPERDATASTATISTICS"},
    {kPageHelperDataCurveFitType, L"IDSX_TYPE_NAME_PAGEHELPERDATACURVEFIT"},
    {kPageHelperDataEventMarkerType, L"IDSX_TYPE_NAME_PAGEHELPERDATAEVENTMARKER"},
    {kPageHelperLegendType, L"IDSX_TYPE_NAME_PAGEHELPERLEGEND"},
    {kPageHelperPhotoDistanceType, L"IDSX_TYPE_NAME_PAGEHELPERPHOTODISTANCE"},
    {kPageArrowheadType, L"IDSX_TYPE_NAME_PAGEARROWHEAD"},
    {kPageConstantType, L"IDSX_TYPE_NAME_PAGECONSTANT"},
    {kPageDummyType, L"IDSX_TYPE_NAME_PAGEDUMMY"},
    {kSourceBLEType, L"IDSX_TYPE_NAME_SOURCE_RIR_BLE"},
};

static_assert(std::size(kKindNames) == 88, "every named kind");
static_assert(std::size(kRecognisedNames) == 87, "every recognised name");
}  // namespace

cppstring GStdObject::GetStdTypeName(EStdObjectType type)
{
    for (const SKindKey& entry : kKindNames)
    {
        if (entry.type == type)
            return QLBResourceStrings::StringValueForKey(entry.key);
    }
    GSTD_TRACE(L"Unknown type: " + GTextUtils::LongToCPPString(static_cast<long>(type)));
    return cppstring();
}

EStdObjectType GStdObject::GetStdType(const cppstring& name)
{
    for (const SKindKey& entry : kRecognisedNames)
    {
        // Exact comparison: a name in another letter case or with a blank more is no name.
        if (QLBResourceStrings::StringValueForKey(entry.key) == name)
            return entry.type;
    }
    GSTD_TRACE(L"Unknown name: " + name);
    return kNoObjectType;
}

void GStdObject::DebugTrace()
{
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << GetStdTypeName(GetType()) << L" ID: " << GetID() << L" Address: " << std::hex
         << static_cast<const void*>(this) << std::dec << L'\r';
    text << L"    Broadcast Enabled: " << GetBroadcastingEnabled() << L" Tagged " << (IsTagged() ? 1 : 0)
         << L" WriteOn " << (IsWriteOn() ? 1 : 0) << L" Visible " << (IsVisible() ? 1 : 0) << L'\r';
    const StdIDList listeners = GetBroadcastingToList();
    if (!listeners.empty())
    {
        text << L" Broadcasting to:";
        for (StdIDT id : listeners)
        {
            if (GStdObject* listener = GetStdObjectPtr(id))
                text << GetStdTypeName(listener->GetType()) << L"(" << id << L") ";
            else
                text << L"NULL object (" << id << L") ";
        }
    }
    text << L'\r';
    if (IsTagged())
        text << L"    Tagged 1" << L'\r';
    if (GStdObject* parent = GetParent())
        text << L"    Parent " << GetStdTypeName(parent->GetType()) << L" (" << parent->GetID() << L")" << L'\r';
    GUtils::Trace(text.str(), nullptr, nullptr, -1);
}
