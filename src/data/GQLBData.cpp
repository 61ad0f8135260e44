#include "data/GQLBData.h"

GQLBData::GQLBData(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent) {}
