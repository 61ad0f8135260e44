#include "core/GProcess.h"

#include <unistd.h>

namespace
{
// The firmware updater of the Nexbench handhelds, version 1.1.0, as its desktop entry names it.
constexpr const wchar_t* kNBUpdaterBundleID = L"com.talwick.NexbenchUpdater_1_1_0";

const SProcessID kGraphoniLite(MakeCreatorCode("GphL"), L"", L"Graphoni Lite", L"");
const SProcessID kGraphoniPro(MakeCreatorCode("GphP"), L"", L"Graphoni Pro", L"");
const SProcessID kVistamere(MakeCreatorCode("Talw"), L"", L"Vistamere", L"");
const SProcessID kNBUpdater1_1_0(MakeCreatorCode("NBUp"), kNBUpdaterBundleID, L"", L"");
const SProcessID kNBUpdaterAnyVersion(MakeCreatorCode("NBUp"), L"", L"", L"");
}  // namespace

const SProcessID* const kGraphoniLiteID = &kGraphoniLite;
const SProcessID* const kGraphoniProID = &kGraphoniPro;
const SProcessID* const kVistamereID = &kVistamere;
const SProcessID* const kNBUpdater1_1_0ID = &kNBUpdater1_1_0;
const SProcessID* const kNBUpdaterNonSpecific = &kNBUpdaterAnyVersion;

std::unique_ptr<GProcess> GProcess::FindOrLaunchProcessByID(const SProcessID* id, bool launch, const char* flags)
{
    if (!id)
        return nullptr;
    auto process = std::make_unique<GProcess>(id);
    if (process->OSIsRunning() || (launch && process->OSLaunchWithFlags(flags)))
        return process;
    return nullptr;
}

void GProcessDescriptor::Reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

GProcess::GProcess(const SProcessID* id) : m_id(id ? *id : SProcessID()), m_pid(0) { OSInit(); }

GProcess::~GProcess() { OSDeInit(); }
