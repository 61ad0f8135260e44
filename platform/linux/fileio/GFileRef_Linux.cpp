#include "fileio/GFileRef.h"

#include <cerrno>
#include <fcntl.h>
#include <ios>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "core/GUtils.h"
#include "fileio/GQLBStream.h"
#include "text/GTextUtils.h"

namespace
{
std::string NativePath(const cppstring& path)
{
    return GTextUtils::ConvertUTF16WideStringToUTF8String(path);
}

bool Has(unsigned int mode, std::ios_base::openmode bit)
{
    return (mode & static_cast<unsigned int>(bit)) != 0;
}
}  // namespace

bool GFileRef::OSIsFileExists() const
{
    struct stat info;
    return !m_FilePath.empty() && ::stat(NativePath(m_FilePath).c_str(), &info) == 0;
}

bool GFileRef::OSIsFileDirectory() const
{
    struct stat info;
    return !m_FilePath.empty() && ::stat(NativePath(m_FilePath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool GFileRef::OSCreateFile(EFileType)
{
    if (m_FilePath.empty())
        return false;
    const int fd = ::open(NativePath(m_FilePath).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

bool GFileRef::OSOpenFStream(unsigned int mode, bool compress, EFileType type)
{
    if (!m_Stream)
    {
        if (compress && (Has(mode, std::ios_base::ate) || Has(mode, std::ios_base::app) ||
                         (Has(mode, std::ios_base::in) && Has(mode, std::ios_base::out))))
        {
            GSTD_TRACE(L"zlib can not be used with append or read/write modes");
            return false;
        }
        m_Stream = std::make_unique<GQLBStream>();
    }
    auto* stream = dynamic_cast<GQLBStream*>(m_Stream.get());
    if (stream == nullptr)
        return false;

    const bool writing = Has(mode, std::ios_base::out);
    if (writing && !OSIsFileExists())
        OSCreateFile(type);
    // Reading always asks for compression: that reads gzip and plain files alike.
    stream->SetDoCompression(writing ? compress : true);
    stream->SetEncodingType(m_EncodingType);
    stream->open(m_FilePath.c_str(), mode);
    if (stream->is_open())
    {
        // A reused stream starts clean, not at the end of the file it read before.
        stream->clear();
        // Look for a byte-order mark at the start of the file; the stream drops it.
        if (!writing)
            stream->rdbuf()->SetState(GCodecvtUTF8::MakeState(0));
    }
    return IsOpen();
}

void GFileRef::OSCloseFStream()
{
    if (auto* stream = dynamic_cast<GQLBStream*>(m_Stream.get()); stream && stream->is_open())
        stream->close();
}
