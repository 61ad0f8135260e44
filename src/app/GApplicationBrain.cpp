#include "app/GApplicationBrain.h"

#include "core/GUtils.h"
#include "prefs/GPreferences.h"

namespace
{
GApplicationBrain* s_pAppBrain = nullptr;
}

GApplicationBrain::GApplicationBrain()
    : GStdObject(kApplicationBrainType, kApplicationBrainType), m_pPreferences(std::make_unique<GPreferences>())
{
    s_pAppBrain = this;
}

GApplicationBrain::~GApplicationBrain()
{
    if (s_pAppBrain == this)
        s_pAppBrain = nullptr;
}

int GApplicationBrain::Message(GMsg::EMessage message, void* data)
{
    return GStdObject::Message(message, data);
}

cppstring GApplicationBrain::GetApplicationName() { return L"Graphoni Lite"; }

GApplicationBrain* GetAppBrain() { return s_pAppBrain; }

GPreferences* GetAppPrefs()
{
    GApplicationBrain* brain = GetAppBrain();
    GSTD_ASSERT(brain && brain->GetPreferences());
    return brain ? brain->GetPreferences() : nullptr;
}
