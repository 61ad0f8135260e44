#pragma once

#include <istream>
#include <memory>

#include "fileio/EFileType.h"
#include "text/GCodecvtUTF8.h"
#include "text/cppstring.h"

// A file or folder by its path, with the text encoding to read it with and, while it is read or
// written, its own wide stream. The stream belongs to the reference alone: copies never share it.
class GFileRef
{
public:
    GFileRef();
    // The platform reference is accepted for the callers' sake and not used.
    GFileRef(const wchar_t* path, void* platformRef = nullptr);
    GFileRef(const GFileRef& other);
    GFileRef& operator=(const GFileRef& other);
    virtual ~GFileRef();

    // Frees the stream (closing its file); the folder flag is read from the disk.
    GFileRef* Assign(const wchar_t* path, void* platformRef = nullptr);
    // Copies path, flags and encoding type; this reference's stream is freed.
    GFileRef* Assign(const GFileRef* other);
    void Clear();

    cppstring GetFilePath() const { return m_FilePath; }
    void SetFilePath(const cppstring& path) { m_FilePath = path; }
    EncodingType GetEncodingType() const { return m_EncodingType; }
    void SetEncodingType(EncodingType type) { m_EncodingType = type; }
    bool IsDirectory() const { return m_IsDirectory; }
    void SetIsDirectory(bool isDirectory) { m_IsDirectory = isDirectory; }
    bool IsStationery() const { return m_IsStationery; }
    void SetStationery(bool isStationery) { m_IsStationery = isStationery; }

    cppstring GetFileName() const;
    cppstring GetFileFolder() const;

    // The reference's stream, null until OSOpenFStream made one.
    std::wiostream* GetFStream() const { return m_Stream.get(); }
    bool IsOpen() const;

    // ---- Platform half (GFileRef_Linux.cpp) ----
    bool OSIsFileExists() const;
    bool OSIsFileDirectory() const;
    // An empty file at the path, replacing one that is there.
    bool OSCreateFile(EFileType type);
    // Opens the reference's stream with the std::ios_base mode bits. Reading accepts gzip and
    // plain files and drops a leading UTF-8 byte-order mark; compress applies to writing only.
    bool OSOpenFStream(unsigned int mode, bool compress, EFileType type);
    // Closes the stream; the stream object stays for the next open.
    void OSCloseFStream();

private:
    EncodingType m_EncodingType = kEncodingUTF8;
    std::unique_ptr<std::wiostream> m_Stream;
    cppstring m_FilePath;
    bool m_IsDirectory = false;
    bool m_IsStationery = false;
};
