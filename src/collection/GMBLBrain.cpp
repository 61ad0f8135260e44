#include "collection/GMBLBrain.h"

#include "core/GUtils.h"

GMBLBrain::GMBLBrain(GStdObject* parent) : GStdObject(kMBLBrainType, parent) {}

cppstring GMBLBrain::GetAllRIRPortsToAutoOpen() const
{
    // No source goes online before the sources join the controller, so there is nothing to list.
    return cppstring();
}

GMBLBrain* GetRIRBrain(bool assertPresence)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(kMBLBrainType);
    GMBLBrain* brain = (object && object->GetType() == kMBLBrainType) ? static_cast<GMBLBrain*>(object) : nullptr;
    if (assertPresence)
        GSTD_ASSERT(brain != nullptr);
    return brain;
}
