#pragma once

// The kind of a GStdObject. The numbers are fixed: kinds show up in stored preferences by name and
// in the ID space (a kind below kFirstDynamicIDType is a singleton whose ID is its kind number).
// Numbers missing below (1, 3, 11, 18, 40, 51, 76) name no kind.
enum EStdObjectType : int
{
    kNoObjectType = 0,

    // Application-level singletons and windows
    kApplicationBrainType = 2,
    kMBLBrainType = 4,  // the data-collection controller
    kDocumentType = 5,
    kDataWorldType = 6,
    kMainWindowType = 7,
    kDataBrowserType = 8,
    kReplayWindowType = 9,
    kVideoSyncWindowType = 10,
    kMathEngineType = 12,
    kSourceServerType = 13,
    kTemporaryObjectsType = 14,
    kVideoCaptureWindowType = 15,
    kAccessibilityType = 16,
    kDSInterfaceType = 17,  // the data-sharing interface

    // Not a kind: the first kind whose objects take their IDs from the counter.
    kFirstDynamicIDType = 18,

    // Data sources that are not devices
    kSourceTICalculatorType = 19,
    kSourceTICalculatorZ80Type = 20,
    kSourceTICalculator68kType = 21,
    kSourceTICalculatorCBL2Type = 22,
    kSourceTICalculatorCBLType = 23,
    kSourceTICalculatorCARSType = 24,
    kSourceTICalculatorTITalkType = 25,
    kSourceTICoraboxImportType = 26,
    kSourceTextImportType = 27,
    kSourceCalcColumnType = 28,
    kSourceHistogramType = 29,
    kSourceFFTType = 30,
    kSourceFunctionType = 31,
    kSourceReplayType = 32,

    // Interface windows (sensor set-up of one interface, function generator)
    kMBLInterfaceWindowType = 33,

    // Device (interface) sources
    kSourceCoraboxType = 34,
    kSourceKestinType = 35,
    kSourceChrometteType = 36,
    kSourceUSBDirectTempType = 37,
    kSourceOrbixType = 38,
    kSourceOhausScoutProType = 39,
    kSourceSpectrometerType = 41,
    kSourceGPSGarminType = 42,
    kSourceDCUType = 43,
    kSourceImpactRigType = 44,
    kSourceBLEType = 45,  // wireless sensors
    kSourceProbeDAQType = 46,
    kSourceNexbenchType = 47,
    kSourceNexbenchMiniType = 48,
    kSourceNexbenchTwoType = 49,
    kSourceNexbenchStreamType = 50,
    kSourceHGPSType = 52,
    kSourceWattsUpType = 53,  // power meter

    // Device input/output objects
    kDeviceIOSerialType = 54,
    kDeviceIOBlackLinkType = 55,
    kDeviceIOUSBGraphLinkType = 56,
    kDeviceIOUSBCoraboxType = 57,
    kDeviceIOUSBOhausScoutProType = 58,
    kDeviceIOUSBSpectrometerType = 59,
    kDeviceIOUSBDirectTempType = 60,
    kDeviceIOUSBProbeDAQType = 61,
    kDeviceIOKestinType = 62,
    kDeviceIOChrometteType = 63,
    kDeviceIOOrbixType = 64,
    kDeviceIOUSBTICARSType = 65,
    kDeviceIOTITalkType = 66,
    kDeviceIOImpactRigType = 67,
    kDeviceIOUSBGarminType = 68,
    kDeviceIOLibraryType = 69,  // devices reached through a device library
    kDeviceIOHGPSType = 70,
    kDeviceIOFTDISerialType = 71,

    // Data objects
    kDataSetType = 72,
    kDataType = 73,
    kFunctionModelType = 74,
    kColumnType = 75,

    // Pages and page objects
    kPageType = 77,
    kPageGraphCartesianType = 78,
    kPageGraphHistogramType = 79,
    kPageGraphFFTType = 80,
    kPageTableType = 81,
    kPageMovieType = 82,
    kPagePictureType = 83,
    kPageDigitalMeterType = 84,
    kPageThermometerType = 85,
    kPageGaugeType = 86,
    kPageAnimatedMeterType = 87,
    kPageTextType = 88,
    kPageTextAnnotationType = 89,
    kPageRectangleType = 90,
    kPageOvalType = 91,
    kPageHelperPointsTangentType = 92,
    kPageHelperDataIntegralType = 93,
    kPageHelperDataGCPeakIntegralType = 94,
    kPageHelperDataInterpCalcType = 95,
    kPageHelperDataStatisticsType = 96,
    kPageHelperDataCurveFitType = 97,
    kPageHelperDataEventMarkerType = 98,
    kPageHelperLegendType = 99,
    kPageHelperPhotoDistanceType = 100,
    kPageHelperGCPeakIntegralSummaryType = 101,
    kPageArrowheadType = 102,
    kPageConstantType = 103,
    kPageDummyType = 104,  // placeholder page object

    // Objects made outside those groups
    kTimerMessageObjType = 105,
    kSource3_0CalcColumnType = 106,  // only during construction; the object turns itself into 28
    kSensorType = 107,
};
