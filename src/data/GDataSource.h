#pragma once

#include <cstdint>

#include "objects/GStdObject.h"

// The base of every object that fills columns: the text importer, the replay, the device
// sources and the sources that derive columns from other columns. A source is a child of the
// source server; the columns it fills name it by ID and are not owned by it.
//
// Messages 507 to 511 reach the five operations below; each subclass overrides only what it
// does. The untyped argument is whatever the caller and the subclass agree on.
class GDataSource : public GStdObject
{
public:
    GDataSource(EStdObjectType type, GStdObject* parent);
    ~GDataSource() override;

    std::string GetClassnameString() const override { return "GDataSource"; }

    // 507, 508, 510 and 511 answer 0 when their operation answers true, -1 otherwise; 509
    // always answers 0. Other numbers go to the object base; none is passed to the children.
    long Message(GMsg::EMessage message, void* data) override;
    // No data source has platform resources of its own to set up.
    bool OSInitialize() override { return false; }

    virtual bool UsesLiveDataStreaming() const { return false; }
    virtual bool UsesExternalIO() const { return false; }
    virtual bool GenerateData(void* data);
    virtual bool StopGeneratingData();
    virtual bool Configure(void* data);
    virtual bool UserConfigure(void* data);
    // UserConfigure with the argument; only when it agrees, GenerateData without one.
    virtual bool UserGenerateData(void* data);
    virtual bool SetUpOutputDataObjects(void* data);

    // Whole seconds since 1970 (UTC) when the source was made.
    std::int64_t GetCreationTime() const { return m_nCreationTime; }

private:
    std::int64_t m_nCreationTime = 0;
};
