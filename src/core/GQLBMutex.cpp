#include "core/GQLBMutex.h"

#include <cstdint>
#include <cwchar>

#include "core/GQLBThread.h"

GQLBMutex::GQLBMutex(const std::wstring& name)
{
    wchar_t address[2 + 2 * sizeof(void*) + 1] = {};
    std::swprintf(address, sizeof(address) / sizeof(address[0]), L"0x%lx",
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(this)));
    m_pMutex = GQLBThread::OSCreateMutex(cppstring(name + address));
}

GQLBMutex::~GQLBMutex() { GQLBThread::OSDestroyMutex(m_pMutex); }

bool GQLBMutex::Lock() { return GQLBThread::OSLockMutex(m_pMutex); }

bool GQLBMutex::TryLock(int ms) { return GQLBThread::OSTryLockMutex(m_pMutex, ms); }

bool GQLBMutex::Unlock() { return GQLBThread::OSUnlockMutex(m_pMutex); }
