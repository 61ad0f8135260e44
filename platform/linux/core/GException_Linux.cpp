#include "core/GException.h"

#include "core/GUtils.h"

void GException::OSHandleBadAllocObject(std::bad_alloc&)
{
    GUtils::Trace(L"*** Method/Function Not Implemented", __FILE__, "OSHandleBadAllocObject", __LINE__);
}
