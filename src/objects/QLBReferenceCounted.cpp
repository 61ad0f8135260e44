#include "objects/QLBReferenceCounted.h"

QLBReferenceCounted* QLBReferenceCounted::Retain()
{
    // Taking a reference needs no ordering: the caller already holds one.
    m_refCount.fetch_add(1, std::memory_order_relaxed);
    return this;
}

void QLBReferenceCounted::Release()
{
    // Acquire-release: every thread's writes to the object happen before the deletion by
    // whichever thread drops the last reference.
    if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) <= 1)
        delete this;
}

std::int32_t QLBReferenceCounted::RefCount() const { return m_refCount.load(std::memory_order_acquire); }
