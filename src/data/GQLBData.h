#pragma once

#include "gx/SColor.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

// What columns and function models have in common: a name, a short name and a display colour.
class GQLBData : public GStdObject
{
public:
    GQLBData(EStdObjectType type, GStdObject* parent);
    ~GQLBData() override = default;

    std::string GetClassnameString() const override { return "GQLBData"; }

    cppstring GetName() const { return m_name; }
    void SetName(const cppstring& name) { m_name = name; }
    // May be empty.
    cppstring GetShortName() const { return m_shortName; }
    void SetShortName(const cppstring& shortName) { m_shortName = shortName; }
    SColor GetColor() const { return m_color; }
    void SetColor(const SColor& color) { m_color = color; }

private:
    cppstring m_name;
    cppstring m_shortName;
    SColor m_color;
};
