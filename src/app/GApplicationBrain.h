#pragma once

#include <memory>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GPreferences;

// The application object: owner of the core objects and router of application messages.
class GApplicationBrain : public GStdObject
{
public:
    GApplicationBrain();
    ~GApplicationBrain() override;

    int Message(GMsg::EMessage message, void* data) override;

    static cppstring GetApplicationName();
    GPreferences* GetPreferences() const { return m_pPreferences.get(); }

private:
    std::unique_ptr<GPreferences> m_pPreferences;
};

// The single application brain, or null before it is made and after it is destroyed.
GApplicationBrain* GetAppBrain();
GPreferences* GetAppPrefs();
