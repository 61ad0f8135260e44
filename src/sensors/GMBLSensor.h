#pragma once

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// A sensor plugged into a source: the sensor map's identifier name ("MD", "USB_MD" …) and the
// data column it fills.
class GMBLSensor : public GStdObject
{
public:
    // The source (or the controller) appends the sensor to its children.
    GMBLSensor(GStdObject* parent, const cppstring& idName);
    ~GMBLSensor() override = default;

    std::string GetClassnameString() const override { return "GMBLSensor"; }

    const cppstring& GetIDName() const { return m_idName; }

    // The ID of the first data column the sensor fills; 0 when there is none.
    StdIDT GetSensorColumnID() const { return m_nColumnID; }
    void SetSensorColumnID(StdIDT columnID) { m_nColumnID = columnID; }

private:
    cppstring m_idName;
    StdIDT m_nColumnID = 0;
};
