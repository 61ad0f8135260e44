#pragma once

#include <exception>
#include <new>

// What a GException says went wrong; the program itself only assigns these two.
enum EExceptionCode : int
{
    kExceptionNoCode = 0,
    kExceptionOutOfMemory = 3,
};

// The program's own exception record. Failures travel as return values, and running out of
// memory as std::bad_alloc; this record describes such a failure and is never thrown.
class GException
{
public:
    // How the record was made.
    enum EOrigin : int
    {
        kFromErrorCode = 0,
        kFromStdException = 1,
        kFromPlatformError = 3,
    };

    GException() = default;
    explicit GException(EExceptionCode code) : m_nCode(code) {}
    // Out of memory when the exception is a std::bad_alloc, else no specific code.
    explicit GException(const std::exception& exception);
    // Keeps a platform exception object, not owned.
    explicit GException(void* platformObject) : m_pPlatformObject(platformObject) {}
    // A platform error number; the number itself is not kept.
    explicit GException(short& platformError);
    GException(const GException&) = default;
    GException& operator=(const GException&) = default;
    virtual ~GException() = default;

    EOrigin GetOrigin() const { return m_nOrigin; }
    EExceptionCode GetCode() const { return m_nCode; }
    void* GetPlatformObject() const { return m_pPlatformObject; }

    // The platform's step of every out-of-memory handler, after the application brain has freed
    // its reserve and before the emergency exit. Linux has nothing of its own to release, so it
    // only traces; it leaves the exception as it is.
    static void OSHandleBadAllocObject(std::bad_alloc& exception);

private:
    EOrigin m_nOrigin = kFromErrorCode;
    EExceptionCode m_nCode = kExceptionNoCode;
    void* m_pPlatformObject = nullptr;
};
