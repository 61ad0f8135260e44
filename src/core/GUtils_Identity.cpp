#include "core/EAppType.h"
#include "core/GUtils.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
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

void* GUtils::GetHVIOLibrary() { return GHook<GUtils::SHVIOLibrary>::Get().library; }

GUtils::HVIOSetTraceThresholdProc GUtils::GetHVIOTraceThresholdProc()
{
    return GHook<GUtils::SHVIOLibrary>::Get().setThreshold;
}

void GUtils::SetHVIOTraceThreshold(int threshold)
{
    const SHVIOLibrary& opened = GHook<GUtils::SHVIOLibrary>::Get();
    if (opened.library && opened.setThreshold)
        opened.setThreshold(opened.library, threshold);
}

std::pair<GUtils::HVIOGetDLLVersionProc, GUtils::ZipIOGetDLLVersionProc> GUtils::GetDeviceLibraryVersionQueries()
{
    const SDeviceLibraryVersionQueries& queries = GHook<GUtils::SDeviceLibraryVersionQueries>::Get();
    return {queries.hvio, queries.zipIO};
}

cppstring GUtils::GetHVIOLibVersion()
{
    const HVIOGetDLLVersionProc query = GHook<GUtils::SDeviceLibraryVersionQueries>::Get().hvio;
    if (!query)
        return cppstring();
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    const std::int32_t status = query(GetHVIOLibrary(), &major, &minor);
    return LibraryVersionText(status, major, minor);
}

cppstring GUtils::GetZipIOLibVersion()
{
    const ZipIOGetDLLVersionProc query = GHook<GUtils::SDeviceLibraryVersionQueries>::Get().zipIO;
    if (!query)
        return cppstring();
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    const std::int32_t status = query(&major, &minor);
    return LibraryVersionText(status, major, minor);
}
