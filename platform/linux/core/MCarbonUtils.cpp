#include "MCarbonUtils.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/GUTF16Text.h"
#include "text/QLBStringConversion.h"

std::u16string MCarbonUtils::StringToUniCharArray(const cppstring& text) { return GUTF16Text::FromCppString(text); }

cppstring MCarbonUtils::UniCharArrayToString(const char16_t* units, unsigned long count)
{
    if (!units)
        return cppstring();
    std::size_t length = 0;
    while (length < count && units[length] != 0)
        ++length;
    return GUTF16Text::ToCppString(std::u16string_view(units, length));
}

int MCarbonUtils::ConvertCharCodeToInt(cppstring code)
{
    bool allDigits = true;
    for (const wchar_t c : code)
    {
        const unsigned low = static_cast<std::uint32_t>(c) & 0xFF;
        if (low < '0' || low > '9')
            allDigits = false;
    }
    if (code.size() == 4 && !allDigits)
    {
        std::uint32_t value = 0;
        for (const wchar_t c : code)
            value = (value << 8) | (static_cast<std::uint32_t>(c) & 0xFF);
        return static_cast<int>(value);
    }
    return static_cast<int>(GTextUtils::CPPStringToLong(code));
}

cppstring MCarbonUtils::ConvertIntToCharCode(int value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    cppstring code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code.push_back(static_cast<wchar_t>(static_cast<signed char>((bits >> shift) & 0xFF)));
    return code;
}

namespace
{
// The lock files this process holds, by path; each stays open (and locked) until the end.
std::mutex s_locksMutex;
std::map<std::string, int> s_heldLocks;
}  // namespace

bool MCarbonUtils::IsLockHeldByAnotherProcess(const std::string& lockFilePath)
{
    if (lockFilePath.empty())
        return false;
    std::lock_guard<std::mutex> lock(s_locksMutex);
    if (s_heldLocks.count(lockFilePath))
        return false;

    const int fd = ::open(lockFilePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        GSTD_TRACE(L"Cannot open the instance lock file: " +
                   CppStringFromQString(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
    {
        s_heldLocks[lockFilePath] = fd;
        return false;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return true;
    GSTD_TRACE(L"Cannot lock the instance lock file: " +
               CppStringFromQString(QString::fromLocal8Bit(std::strerror(error))));
    return false;
}

std::string MCarbonUtils::GetInstanceLockFilePath()
{
    // Qt gives a runtime folder that is the user's own and closed to others, or none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return std::string();
    return QFile::encodeName(runtime + QStringLiteral("/graphoni-instance.lock")).toStdString();
}

bool MCarbonUtils::IsAnotherGraphoniAppRunning() { return IsLockHeldByAnotherProcess(GetInstanceLockFilePath()); }
