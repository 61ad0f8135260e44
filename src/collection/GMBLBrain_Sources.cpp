// The controller's roster of sources (interfaces): the device sources among the source server's
// children.

#include <memory>
#include <utility>

#include "collection/GMBLBrain.h"
#include "collection/GMBLSource.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "sensors/GMBLSensor.h"

StdIDVector GMBLBrain::GetRIRSourceIDs(EStdObjectType type) const
{
    StdIDVector ids;
    const GSourceServer* server = GetSourceServer();
    if (server == nullptr)
        return ids;
    for (const GStdObject* child : server->GetChildPtrList())
    {
        const auto* source = dynamic_cast<const GMBLSource*>(child);
        if (source != nullptr && (type == kNoObjectType || source->GetType() == type))
            ids.push_back(source->GetID());
    }
    return ids;
}

StdIDVector GMBLBrain::GetOfflineRIRSourceIDs(EStdObjectType type) const
{
    StdIDVector ids;
    for (const StdIDT id : GetRIRSourceIDs(type))
    {
        const GMBLSource* source = GetSourceByID(id, true);
        if (source != nullptr && source->IsOffline())
            ids.push_back(id);
    }
    return ids;
}

GMBLSource* GMBLBrain::GetSourceByID(StdIDT id, bool assertPresence) const
{
    GMBLSource* source = id == 0 ? nullptr : dynamic_cast<GMBLSource*>(GStdObject::GetStdObjectPtr(id));
    if (assertPresence)
        GSTD_ASSERT(source != nullptr);
    return source;
}

GMBLSource* GMBLBrain::GetSourceByPortRef(const GPortRef& port) const
{
    for (const StdIDT id : GetRIRSourceIDs(kNoObjectType))
    {
        GMBLSource* source = GetSourceByID(id, false);
        if (source != nullptr && source->GetPortRefPtr()->IsSamePort(port))
            return source;
    }
    return nullptr;
}

bool GMBLBrain::IsUpdatingFirmware() const
{
    for (const StdIDT id : GetRIRSourceIDs(kNoObjectType))
    {
        const GMBLSource* source = GetSourceByID(id, false);
        if (source != nullptr && source->IsUpdatingFirmware())
            return true;
    }
    return false;
}

StdIDT GMBLBrain::AddOfflineSource(EStdObjectType type)
{
    GSourceServer* server = GetSourceServer();
    if (server == nullptr)
        return 0;
    auto made = std::make_unique<GMBLSource>(type, server);
    GMBLSource* source = made.get();
    if (source->GetID() == 0 || server->AddNewSource(std::move(made)) == nullptr)
        return 0;

    GMessenger::DispatchMessage(kDocumentType, GMsg::kSetDocumentDirty, nullptr);
    const cppstring fixedSensor = source->GetFixedSensorID();
    if (!fixedSensor.empty())
    {
        // The built-in sensor sits on the first channel.
        auto madeSensor = std::make_unique<GMBLSensor>(source, fixedSensor);
        GMBLSensor* sensor = madeSensor.get();
        source->GetChildPtrList().push_back(madeSensor.release());
        sensor->SetSourceID(source->GetID());
        sensor->SetChannelIndex(1);
    }
    if (type == kSourceSpectrometerType && GetRIRSourceIDs(kNoObjectType).size() == 1)
        m_collectionRecord.SetUserCollectMode(kUserCollectModeFullSpectrum);
    // The interface windows show the new source's sensors.
    GMessenger::DispatchMessage(kApplicationBrainType, GMsg::kUpdateSensorDisplays, nullptr);
    return source->GetID();
}

void GMBLBrain::UserRemoveAllInterfaces()
{
    if (IsUserCollecting())
        return;
    GSourceServer* server = GetSourceServer();
    if (server == nullptr)
        return;
    for (const StdIDT id : GetRIRSourceIDs(kNoObjectType))
        GStdObject::DeleteObject(server, id);
}
