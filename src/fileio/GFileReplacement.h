#pragma once

#include <sys/types.h>

#include "text/cppstring.h"

// Puts a new file in place of an old one without ever leaving a half-written file behind. The new
// content goes to a temporary file beside the real target (a symbolic link is followed, so the link
// stays and the file it leads to is replaced); once the caller has written and closed it, Commit
// gives it the old file's permission bits and, where the system allows it, its owner, flushes it to
// the disk and renames it over the target in one step. Until Commit succeeds the target is
// untouched, and the temporary file is removed when the replacement ends without a commit. A
// read-only target (no write permission at all, or none for this process) is refused, not
// replaced against its mode.
//
// A temporary file outlives its process only when the process dies before its commit: the
// replacement holds a lock on it while it lives, and the next replacement of the same target
// removes the temporaries of this program that nobody holds.
class GFileReplacement
{
public:
    explicit GFileReplacement(const cppstring& targetPath);
    ~GFileReplacement();

    GFileReplacement(const GFileReplacement&) = delete;
    GFileReplacement& operator=(const GFileReplacement&) = delete;

    // Makes the empty temporary file, open to this process for writing; false (with the error
    // kept) when the target is read-only or the folder refuses the file.
    bool Begin();
    // Gives the written temporary file the old one's mode and owner, syncs it, renames it over the
    // target and syncs the folder. false when any step fails; the temporary file is then removed
    // and the target stays as it was.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Abandon();

    // The file that will be replaced: the target with symbolic links resolved.
    const cppstring& GetRealTargetPath() const { return m_RealTargetPath; }
    // Empty before Begin and after Commit or Abandon.
    const cppstring& GetTemporaryPath() const { return m_TemporaryPath; }
    // The errno of the step that failed; 0 when none did.
    int GetError() const { return m_nError; }
    // Whether Begin failed because the target is read-only (the error is then EACCES).
    bool IsTargetReadOnly() const { return m_bTargetReadOnly; }

private:
    bool Fail(int error);

    cppstring m_TargetPath;
    cppstring m_RealTargetPath;
    cppstring m_TemporaryPath;
    // The temporary file, open and locked from Begin to the commit or abandon.
    int m_nTemporaryFd = -1;
    // What the new file takes at the commit: the old file's bits and owner, or a new file's bits.
    mode_t m_Mode = 0;
    bool m_bKeepOwner = false;
    uid_t m_Owner = 0;
    gid_t m_Group = 0;
    int m_nError = 0;
    bool m_bTargetReadOnly = false;
};
