#include "core/GProcess.h"

namespace
{
// The firmware updater of the Nexbench handhelds, version 1.1.0, as its desktop entry names it.
constexpr const wchar_t* kNBUpdaterBundleID = L"com.talwick.NexbenchUpdater_1_1_0";
}  // namespace

const SProcessID* const kGraphoniLiteID = new SProcessID(MakeCreatorCode("GphL"), L"", L"Graphoni Lite", L"");
const SProcessID* const kGraphoniProID = new SProcessID(MakeCreatorCode("GphP"), L"", L"Graphoni Pro", L"");
const SProcessID* const kVistamereID = new SProcessID(MakeCreatorCode("Talw"), L"", L"Vistamere", L"");
const SProcessID* const kNBUpdater1_1_0ID = new SProcessID(MakeCreatorCode("NBUp"), kNBUpdaterBundleID, L"", L"");
const SProcessID* const kNBUpdaterNonSpecific = new SProcessID(MakeCreatorCode("NBUp"), L"", L"", L"");

GProcess* GProcess::FindOrLaunchProcessByID(const SProcessID* id, bool launch, const char* flags)
{
    if (!id)
        return nullptr;
    GProcess* process = new GProcess(id);
    if (process->OSIsRunning())
        return process;
    if (launch && process->OSLaunchWithFlags(flags))
        return process;
    delete process;
    return nullptr;
}

GProcess::GProcess(const SProcessID* id) : m_id(id ? *id : SProcessID()), m_pid(0) { OSInit(); }

GProcess::~GProcess() { OSDeInit(); }
