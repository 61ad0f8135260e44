#include <array>
#include <cmath>
#include <locale>
#include <sstream>

#include "core/GUtils.h"
#include "gx/SColor.h"
#include "prefs/GPreferences.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The key names, by EApplicationPrefStrings. "Getl" in the gel-photo key is how it is stored.
const std::array<cppstring, kNumApplicationPrefStrings> gPrefStrings = {
    L"LargeText", L"ThickGraphLines", L"LargeToolbars", L"GraphRainbowAsStrip", L"ToolbarLabels",
    L"SimplifiedMenus", L"AllowAutomaticCurveFit", L"DefaultFitPrecision", L"DefaultFitPrecisionDecimal",
    L"ShowMostRecentFiles", L"UndoLevels", L"NewDataSetTemplate", L"AutomaticallyStoreRuns", L"StartupFile",
    L"StartupFileRef", L"StartupFileReadOnly", L"StartupFileForFileNew", L"DefaultFolderRef", L"AlwaysShowDialog",
    L"ShowFooter", L"FooterName", L"FooterComment", L"ShowFooterDate", L"ShowFooterPageTitle",
    L"ShowFooterPageNumber", L"ShowFooterFileName", L"PrintGridLinesBlack", L"PrintRainbow", L"TIModel",
    L"TIPortName", L"TILinkType", L"TIScanForExperiments", L"CoraboxPortName", L"CoraboxLinkType",
    L"LastGoodRIRSerialPortNames", L"LastGoodAutoOpenPortNames", L"RecentFileNames0", L"RecentFileNames1",
    L"RecentFileNames2", L"RecentFileNames3", L"RecentFileNames4", L"RecentFileNames5", L"RecentFileNames6",
    L"RecentFileNames7", L"RecentFileNames8", L"RecentFileNames9", L"CoraboxScanForExperiments",
    L"DataBrowserVisible", L"DataBrowserPosition", L"MainWindowPosition", L"MainWindowState",
    L"MoveTableSelectionDown", L"Temperature", L"TemperatureUnits", L"AutomaticNewFileEnabled",
    L"AutomaticOpenedFileEnabled", L"AxisFontSize", L"AxisFontColor", L"AxisTickCount", L"AutoSaveEnabled",
    L"ColorFamilySame", L"EnableMDLiveReadouts", L"VideoCaptureResWidth", L"VideoCaptureResHeight",
    L"VideoCaptureSound", L"VideoCaptureDuration", L"VideoCaptureUnits", L"VideoCaptureDurationFromCollection",
    L"VideoCaptureStartsCollection", L"VideoCaptureCameraLatency", L"VideoCaptureDataSourceLatency",
    L"VideoCaptureTimeLapseMode", L"VideoCaptureCaptureInterval", L"VideoCaptureCaptureIntervalUnits",
    L"VideoCaptureBaseName", L"VideoCaptureTakePhotoAnalysisType", L"VideoCaptureUseSync", L"VideoCaptureSync",
    L"VideoCaptureGelPhotoCloseAfterCapture", L"VideoCaptureGetlPhotoAutoArrange", L"OceanOpticsSerialNumbers",
    L"OceanOpticsParameters", L"OceanOpticsCalibrationSize", L"OceanOpticsCalibrationMin",
    L"OceanOpticsCalibrationMax", L"GPSDisplayTypeDefault", L"AccessibilityPlaybackLength",
    L"AccessibilityPopOnGridLines", L"AccessibilityEmbossingFontName", L"AccessibilityEmbossingScaleFactor",
    L"AccessibilityAlwaysShowEmbossingOptsDlg", L"DataServicesStartAtLaunch", L"DataServicesUseDynamicPort",
    L"DataServicesManualPortNumber", L"DataServicesAllowRemoteControl",
};

const std::array<cppstring, kNumPrefsSections> gPreferencesSectionStrings = {L"Application"};

// The real form every real and the 32-bit "as real" kinds are written in.
cppstring RealText(double value) { return GTextUtils::RealToCPPString(value, 3, kFloatStyleGeneral, false); }

bool IsAcceptedKind(EArgumentType kind) { return kind >= kArgBool && kind <= kArgTemperatureUnits && kind != kArgRefused10; }
}  // namespace

cppstring GPreferences::GetPrefString(EApplicationPrefStrings index)
{
    GSTD_ASSERT(index >= 0 && index < kNumApplicationPrefStrings);
    return (index >= 0 && index < kNumApplicationPrefStrings) ? gPrefStrings[index] : cppstring();
}

cppstring GPreferences::GetPrefsSectionString(EPrefsSection section) const
{
    GSTD_ASSERT(section >= 0 && section < kNumPrefsSections);
    return (section >= 0 && section < kNumPrefsSections) ? gPreferencesSectionStrings[section] : cppstring();
}

cppstring GPreferences::GetRecentFileKey(unsigned long slot)
{
    GSTD_ASSERT(slot < kNumRecentFiles);
    return GetPrefString(static_cast<EApplicationPrefStrings>(kPrefRecentFileNames0 + slot));
}

void GPreferences::ReadPreference(const cppstring& key, void* value, EArgumentType kind, bool* isLocal)
{
    if (kind == kArgFileRef)
    {
        OSReadFileRefPreference(kPrefsSectionApplication, key, static_cast<GFileRef*>(value), isLocal);
        return;
    }
    cppstring text;
    if (!OSReadPreference(&text, kPrefsSectionApplication, key, isLocal))
        return;
    if (!IsAcceptedKind(kind))
    {
        GUtils::AssertPreamble(false, __FILE__, "ReadPreference", __LINE__, cppstring());
        return;
    }
    if (value == nullptr)
        return;

    switch (kind)
    {
    case kArgBool:
        *static_cast<bool*>(value) = text == QLBResourceStrings::StringValueForKey(L"IDSX_ONE");
        break;
    case kArgInt:
    case kArgSignedAsReal12:
    case kArgSignedAsReal13:
    case kArgSignedAsReal18:
        *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(GTextUtils::CPPStringToLong(text));
        break;
    case kArgUnsigned:
    case kArgEnum:
        *static_cast<std::uint32_t*>(value) = static_cast<std::uint32_t>(GTextUtils::CPPStringToUnsignedLong(text));
        break;
    case kArgUnsignedAsReal9:
    case kArgUnsignedAsReal11:
    case kArgUnsignedAsReal16:
    case kArgUnsignedAsReal19:
    case kArgGraphLinkType:
    case kArgTemperatureUnits:
        *static_cast<std::uint32_t*>(value) = static_cast<std::uint32_t>(GTextUtils::CPPStringToLong(text));
        break;
    case kArgLong:
        *static_cast<long*>(value) = GTextUtils::CPPStringToLong(text);
        break;
    case kArgUnsignedLong:
        *static_cast<unsigned long*>(value) = static_cast<unsigned long>(GTextUtils::CPPStringToLong(text));
        break;
    case kArgReal:
        // Held within the program's range like every real read whole: a number with something
        // after it ("1e308x") reads as far as it goes, unrestricted, and would not read back.
        *static_cast<double*>(value) = GRealNumbers::Restrict(GTextUtils::CPPStringToReal(text));
        break;
    case kArgString:
        *static_cast<cppstring*>(value) = text;
        break;
    case kArgChar:
        *static_cast<char*>(value) = text.empty() ? 0 : static_cast<char>(text[0] & 0xFF);
        break;
    case kArgColor:
    {
        std::wistringstream stream(text);
        stream.imbue(std::locale::classic());
        stream >> *static_cast<SColor*>(value);
        break;
    }
    case kArgDeviceRect:
    {
        std::wistringstream stream(text);
        stream.imbue(std::locale::classic());
        stream >> *static_cast<GDeviceRect*>(value);
        break;
    }
    case kArgIDVector:
        *static_cast<std::vector<std::uint64_t>*>(value) = GUtils::ConvertStringToIDVector(text);
        break;
    case kArgIDList:
        *static_cast<std::list<std::uint64_t>*>(value) = GUtils::ConvertStringToIDList(text);
        break;
    default:
        break;
    }
}

void GPreferences::WritePreference(const cppstring& key, const void* value, EArgumentType kind)
{
    if (kind == kArgFileRef)
    {
        OSWriteFileRefPreference(kPrefsSectionApplication, key, static_cast<const GFileRef*>(value));
        return;
    }
    if (!IsAcceptedKind(kind))
    {
        GUtils::AssertPreamble(false, __FILE__, "WritePreference", __LINE__, cppstring());
        return;
    }
    if (value == nullptr)
        return;

    cppstring text;
    switch (kind)
    {
    case kArgBool:
        text = *static_cast<const bool*>(value) ? L"1" : L"0";
        break;
    case kArgInt:
        text = GTextUtils::LongToCPPString(*static_cast<const std::int32_t*>(value));
        break;
    case kArgUnsigned:
    case kArgEnum:
    case kArgGraphLinkType:
    case kArgTemperatureUnits:
        text = GTextUtils::Size_tToCPPString(*static_cast<const std::uint32_t*>(value));
        break;
    case kArgLong:
        text = GTextUtils::LongToCPPString(*static_cast<const long*>(value));
        break;
    case kArgUnsignedLong:
        text = GTextUtils::Size_tToCPPString(*static_cast<const unsigned long*>(value));
        break;
    case kArgReal:
        text = RealText(*static_cast<const double*>(value));
        break;
    case kArgUnsignedAsReal9:
    case kArgUnsignedAsReal11:
    case kArgUnsignedAsReal16:
    case kArgUnsignedAsReal19:
        text = RealText(static_cast<double>(*static_cast<const std::uint32_t*>(value)));
        break;
    case kArgSignedAsReal12:
    case kArgSignedAsReal13:
    case kArgSignedAsReal18:
        text = RealText(static_cast<double>(*static_cast<const std::int32_t*>(value)));
        break;
    case kArgString:
        text = *static_cast<const cppstring*>(value);
        break;
    case kArgChar:
    {
        // A NUL stays out of the settings file: the empty text reads back as 0 all the same.
        const auto character = static_cast<unsigned char>(*static_cast<const char*>(value));
        if (character != 0)
            text.push_back(static_cast<wchar_t>(character));
        break;
    }
    case kArgColor:
    {
        std::wostringstream stream;
        stream.imbue(std::locale::classic());
        stream << *static_cast<const SColor*>(value);
        text = stream.str();
        break;
    }
    case kArgDeviceRect:
    {
        std::wostringstream stream;
        stream.imbue(std::locale::classic());
        stream << *static_cast<const GDeviceRect*>(value);
        text = stream.str();
        break;
    }
    case kArgIDVector:
        text = GUtils::ConvertIDVectorToString(*static_cast<const std::vector<std::uint64_t>*>(value), true, false);
        break;
    case kArgIDList:
        text = GUtils::ConvertIDListToString(*static_cast<const std::list<std::uint64_t>*>(value));
        break;
    default:
        break;
    }
    OSWritePreference(kPrefsSectionApplication, key, text);
}
