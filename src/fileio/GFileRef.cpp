#include "fileio/GFileRef.h"

#include "fileio/GQLBStream.h"
#include "text/GTextUtils.h"

GFileRef::GFileRef() = default;

GFileRef::GFileRef(const wchar_t* path, void* platformRef)
{
    Assign(path, platformRef);
}

GFileRef::GFileRef(const GFileRef& other)
{
    Assign(&other);
}

GFileRef& GFileRef::operator=(const GFileRef& other)
{
    Assign(&other);
    return *this;
}

GFileRef::~GFileRef() = default;

GFileRef* GFileRef::Assign(const wchar_t* path, void*)
{
    m_Stream.reset();
    m_IsStationery = false;
    m_FilePath = path ? cppstring(path) : cppstring();
    m_IsDirectory = OSIsFileDirectory();
    return this;
}

GFileRef* GFileRef::Assign(const GFileRef* other)
{
    if (other == nullptr)
        return this;
    m_FilePath = other->m_FilePath;
    m_IsStationery = other->m_IsStationery;
    m_IsDirectory = other->m_IsDirectory;
    m_EncodingType = other->m_EncodingType;
    m_Stream.reset();
    return this;
}

void GFileRef::Clear()
{
    if (IsOpen())
        OSCloseFStream();
    m_Stream.reset();
    m_FilePath.clear();
    m_IsDirectory = false;
    m_IsStationery = false;
}

cppstring GFileRef::GetFileName() const
{
    return GTextUtils::GetFileNameAndExtension(m_FilePath);
}

cppstring GFileRef::GetFileFolder() const
{
    return GTextUtils::GetFileFolder(m_FilePath);
}

bool GFileRef::IsOpen() const
{
    if (const auto* stream = dynamic_cast<const GQLBStream*>(m_Stream.get()))
        return stream->is_open();
    return false;
}
