#include "data/GDataSource.h"

#include "objects/GMsg.h"
#include "units/GTimeUtils.h"

GDataSource::GDataSource(EStdObjectType type, GStdObject* parent)
    : GStdObject(type, parent), m_nCreationTime(GTimeUtils::OSTime())
{
}

GDataSource::~GDataSource() = default;

long GDataSource::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kGenerateData:
        return GenerateData(data) ? 0 : -1;
    case GMsg::kUserGenerateData:
        return UserGenerateData(data) ? 0 : -1;
    case GMsg::kStopGeneratingData:
        StopGeneratingData();
        return 0;
    case GMsg::kConfigure:
        return Configure(data) ? 0 : -1;
    case GMsg::kUserConfigure:
        return UserConfigure(data) ? 0 : -1;
    default:
        return GStdObject::Message(message, data);
    }
}

bool GDataSource::GenerateData(void* /*data*/) { return false; }

bool GDataSource::StopGeneratingData() { return true; }

bool GDataSource::Configure(void* /*data*/) { return true; }

bool GDataSource::UserConfigure(void* /*data*/) { return true; }

bool GDataSource::UserGenerateData(void* data)
{
    if (!UserConfigure(data))
        return false;
    return GenerateData(nullptr);
}

bool GDataSource::SetUpOutputDataObjects(void* /*data*/) { return false; }
