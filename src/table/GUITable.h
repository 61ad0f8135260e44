#pragma once

#include <iosfwd>

#include "page/GUIObject.h"

// The data table page object, the kind the page makes for GMsg::kCreateTable. So far only the
// page object it is.
class GUITable : public GUIObject
{
public:
    explicit GUITable(GStdObject* parent) : GUIObject(kPageTableType, parent) {}
    ~GUITable() override = default;

    std::string GetClassnameString() const override { return "GUITable"; }

    // Its block: the common tags and what the table knows so far.
    void WriteToXMBLStream(std::wostream* stream) override;
};
