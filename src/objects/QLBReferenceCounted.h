#pragma once

#include <atomic>
#include <cstdint>

// A base for objects shared between threads by counted references (the data-sharing server's
// responses and cache nodes). It starts with one reference and deletes itself on the release
// that drops the count to zero. The count is atomic: a release can never be lost to a busy
// lock, which would leak the object.
class QLBReferenceCounted
{
public:
    QLBReferenceCounted() = default;
    QLBReferenceCounted(const QLBReferenceCounted&) = delete;
    QLBReferenceCounted& operator=(const QLBReferenceCounted&) = delete;

    // Adds a reference; returns the object itself.
    QLBReferenceCounted* Retain();
    // Drops a reference; the last one deletes the object, which must not be used afterwards.
    void Release();
    // The count at this moment (another thread may change it at once).
    std::int32_t RefCount() const;

protected:
    // Only Release deletes.
    virtual ~QLBReferenceCounted() = default;

private:
    std::atomic<std::int32_t> m_refCount{1};
};
