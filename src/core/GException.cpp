#include "core/GException.h"

GException::GException(const std::exception& exception)
    : m_nOrigin(kFromStdException),
      m_nCode(dynamic_cast<const std::bad_alloc*>(&exception) ? kExceptionOutOfMemory : kExceptionNoCode)
{
}

GException::GException(short&) : m_nOrigin(kFromPlatformError) {}
