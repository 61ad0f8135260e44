#include <atomic>

#include "core/EAppType.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
std::atomic<GUtils::HVIOGetDLLVersionProc> s_hvioGetDLLVersion{nullptr};
std::atomic<GUtils::ZipIOGetDLLVersionProc> s_zipIOGetDLLVersion{nullptr};

cppstring LibraryVersionText(std::int32_t status, std::uint16_t major, std::uint16_t minor)
{
    if (status != 0)
        return cppstring();
    return GTextUtils::LongToCPPString(major) + L"." + GTextUtils::LongToCPPString(minor);
}
}  // namespace

cppstring GUtils::GetApplicationAcronym() { return L"GN"; }

cppstring GUtils::GetApplicationISBN()
{
    return QLBResourceStrings::StringValueForKey((L"IDSX_" + GetApplicationAcronym() + L"_APPLICATION_ISBN").c_str());
}

cppstring GUtils::GetNativeFileExtension()
{
    return QLBResourceStrings::StringValueForKey((L"IDSX_NATIVE_FILE_EXTENSION_" + GetApplicationAcronym()).c_str());
}

cppstring GUtils::GetAppNameFromAppType(EAppType type)
{
    const wchar_t* key = nullptr;
    switch (type)
    {
    case kVistamereAppType:
        key = L"IDSX_VM_APPLICATION_NAME";
        break;
    case kGraphoniProAppType:
        key = L"IDSX_TZ_APPLICATION_NO_VERSION_NAME";
        break;
    case kGraphoniLiteAppType:
        key = L"IDSX_GN_APPLICATION_NAME";
        break;
    case kNexbenchAppType:
        key = L"IDSX_NB_APPLICATION_NAME";
        break;
    case kVistamere4AppType:
        key = L"IDSX_VM4_APPLICATION_NAME";
        break;
    default:
        return L"Application";
    }
    return QLBResourceStrings::StringValueForKey(key);
}

namespace
{
std::atomic<void*> s_hvioLibrary{nullptr};
std::atomic<GUtils::HVIOSetTraceThresholdProc> s_hvioSetThreshold{nullptr};
}  // namespace

void GUtils::SetHVIOLibrary(void* library, HVIOSetTraceThresholdProc setThreshold)
{
    s_hvioSetThreshold.store(setThreshold);
    s_hvioLibrary.store(library);
}

void* GUtils::GetHVIOLibrary() { return s_hvioLibrary.load(); }

GUtils::HVIOSetTraceThresholdProc GUtils::GetHVIOTraceThresholdProc() { return s_hvioSetThreshold.load(); }

void GUtils::SetHVIOTraceThreshold(int threshold)
{
    void* library = s_hvioLibrary.load();
    const HVIOSetTraceThresholdProc setThreshold = s_hvioSetThreshold.load();
    if (library && setThreshold)
        setThreshold(library, threshold);
}

void GUtils::SetDeviceLibraryVersionQueries(HVIOGetDLLVersionProc hvio, ZipIOGetDLLVersionProc zipIO)
{
    s_hvioGetDLLVersion.store(hvio);
    s_zipIOGetDLLVersion.store(zipIO);
}

std::pair<GUtils::HVIOGetDLLVersionProc, GUtils::ZipIOGetDLLVersionProc> GUtils::GetDeviceLibraryVersionQueries()
{
    return {s_hvioGetDLLVersion.load(), s_zipIOGetDLLVersion.load()};
}

cppstring GUtils::GetHVIOLibVersion()
{
    const HVIOGetDLLVersionProc query = s_hvioGetDLLVersion.load();
    if (!query)
        return cppstring();
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    const std::int32_t status = query(GetHVIOLibrary(), &major, &minor);
    return LibraryVersionText(status, major, minor);
}

cppstring GUtils::GetZipIOLibVersion()
{
    const ZipIOGetDLLVersionProc query = s_zipIOGetDLLVersion.load();
    if (!query)
        return cppstring();
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    const std::int32_t status = query(&major, &minor);
    return LibraryVersionText(status, major, minor);
}
