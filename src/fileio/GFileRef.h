#pragma once

#include <cstdio>
#include <istream>
#include <memory>
#include <vector>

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

    // The text after the last "/" or backslash; the text up to and including it.
    cppstring GetFileName() const;
    cppstring GetFileFolder() const;

    // ---- Path operations ----
    // IDSX_FILE_DEFAULT_NAME, a dot and the kind's extension (nothing after the dot for movies,
    // pictures and the all-documents kind).
    static cppstring GetDefaultFileName(EFileType kind);
    // The target seen from the folder of the base (a file path): "../" for every folder of the
    // base below the common part, then the rest of the target. The common part is compared
    // without regard to case and ends at a "/".
    static cppstring GetRelativePath(cppstring basePath, cppstring targetPath);
    // The inverse: leading "../" steps climb from the folder of the base, never above the root.
    // A base without "/" gives the relative path unchanged.
    static cppstring GetAbsolutePath(cppstring basePath, cppstring relativePath);
    // The first name that nothing on disk has: the name without its trailing digits, then with
    // the counter (starting at those digits, or 1) appended. The path needs a folder and a name.
    static GFileRef GetUniqueFileRef(const cppstring& path);
    // Deletes everything inside the folder, which itself stays. Only a folder inside the
    // application's own folders is emptied; symbolic links inside are removed, never followed.
    static void RecursiveDeleteAll(cppstring folderPath);
    // The entries of the folder this reference names whose names match the wildcard pattern,
    // as names or as this path (expected to end with "/") joined to each name. Sub-folders are
    // listed, not entered. Empty when this is no folder.
    std::vector<cppstring> GetMatchingFiles(const cppstring& pattern, bool fullPaths);
    // The movie and picture paths (QTAbsolutePath elements) a saved document names, as stored;
    // plain or gzip files. Empty when the file cannot be read.
    static std::vector<cppstring> GetAllEmbeddedFileRefs(const cppstring& documentPath);

    // The reference's stream, null until OSOpenFStream made one.
    std::wiostream* GetFStream() const { return m_Stream.get(); }
    bool IsOpen() const;

    // ---- Platform half (GFileRef_Linux.cpp) ----
    // Failures that the operations below log go to the system log as one line beginning "*** ".

    // True for files and folders (a symbolic link counts by what it leads to).
    bool OSIsFileExists() const;
    // True only when a folder is there.
    bool OSIsFileDirectory() const;
    // True when the path itself is a symbolic link, whatever it leads to.
    bool OSIsSymbolicLink() const;
    // In bytes, 64 bits wide; 0 (logged) when the file cannot be examined.
    long OSGetFileSize() const;
    // The entry names of the folder in the order the file system lists them, hidden ones
    // included ("." and ".." not); empty when the folder cannot be read.
    std::vector<cppstring> OSGetFilesInFolder() const;

    // An empty file at the path, replacing one that is there.
    bool OSCreateFile(EFileType type);
    // Removes the file, or the folder with everything in it. Symbolic links are removed
    // themselves, never followed. Logged on failure.
    bool OSDeleteFile();
    // Copies the file or folder; refused (logged) when the destination exists.
    bool OSCopyFile(GFileRef* destination);
    // Creates the folder with any missing parents; true when it exists afterwards.
    bool OSCreateFolder();
    // The path read from a stored preference value, as the platform half's settings hand it over:
    // a text is the path, and stored alias bytes read as the UTF-8 path they hold (aliases are not
    // resolved here). Anything else changes nothing. Always true.
    bool OSAssignCFTypeRef(const void* value);

    // Whether the folder lies inside one of the application's own folders (its data folder or
    // the user's private temporary folder), symbolic links resolved. Nothing else is emptied.
    static bool OSIsInsideOwnFolders(const cppstring& folderPath);
    // fopen of the UTF-8 path, "wb" or "rb"; null when it cannot be opened. The caller closes it.
    static FILE* OSfopenBinary(cppstring path, bool forWriting);
    // The file a document's movie or picture names: the absolute path when it exists, else the
    // relative path from the document's folder, else the file name in the document's folder
    // (logged when none exists; that last path is still returned).
    static GFileRef OSGetFileRef(GFileRef* documentRef, const cppstring& relativePath,
                                 const cppstring& absolutePath);

    // ---- File panels (GFileRef_Linux_Panels.cpp) ----
    // Modal; each counts as a modal dialog of the application controller while it shows, and
    // returns true, setting only the path, when the user confirmed it.
    static bool OSUserSelectFile(const cppstring& startFolder, GFileRef* chosen, const cppstring& title,
                                 EFileType kind);
    static bool OSUserSelectGraphoniProFile(const cppstring& startFolder, GFileRef* chosen, const cppstring& title,
                                            EFileType kind);
    // The name proposed is the default name, or the file's own name when it has a path and is
    // no stationery; the kind's extension is added when the name lacks an allowed one.
    static bool OSUserPutNewFile(const cppstring& startFolder, EFileType kind, GFileRef* file, cppstring* title);
    // The chosen folder's path ends with "/".
    static bool OSUserSelectDirectory(GFileRef* chosen);
    // Opens the reference's stream with the std::ios_base mode bits. Reading accepts gzip and
    // plain files and drops a leading UTF-8 byte-order mark; compress applies to writing only.
    bool OSOpenFStream(unsigned int mode, bool compress, EFileType type);
    // Closes the stream; the stream object stays for the next open. false when the last writes or
    // the close itself failed (a written file is then incomplete); true when nothing was open.
    bool OSCloseFStream();

private:
    EncodingType m_EncodingType = kEncodingUTF8;
    std::unique_ptr<std::wiostream> m_Stream;
    cppstring m_FilePath;
    bool m_IsDirectory = false;
    bool m_IsStationery = false;
};
