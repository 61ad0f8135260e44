#include "core/GUtils.h"

#include <atomic>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include "core/GQLBThread.h"
#include "text/GDeviceRect.h"
#include "core/GRealRect.h"
#include "text/GTextFile.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

namespace
{
// Entries that the trace itself writes name this file, however the class is split into files.
constexpr const char* kGUtilsSourceName = "GUtils";

// The log mutex ("mtxLogfile"): made by the first OpenLog and kept until the process ends.
std::atomic<void*> s_LogFileLock{nullptr};
// The log file: UTF-8 without a byte-order mark.
class LogStream
{
public:
    explicit LogStream(const cppstring& path)
        : m_file(GTextUtils::ConvertUTF16WideStringToUTF8String(path), std::ios::binary | std::ios::trunc)
    {
    }
    void Write(const cppstring& text)
    {
        m_file << GTextUtils::ConvertUTF16WideStringToUTF8String(text);
        m_file.flush();  // what was written survives a crash
    }

private:
    std::ofstream m_file;
};

// The same stream as below for readers that do not take the lock: the log counts as open exactly
// while this is not null.
std::atomic<LogStream*> s_pLogOStream{nullptr};

// The open log's stream, guarded by s_LogFileLock. A log still open when the program ends is
// closed then, and traces made later find it closed.
struct SLogStreamOwner
{
    std::unique_ptr<LogStream> stream;
    ~SLogStreamOwner()
    {
        void* lock = s_LogFileLock.load();
        const bool locked = lock && GQLBThread::OSTryLockMutex(lock, 100);
        s_pLogOStream.store(nullptr);
        stream.reset();
        if (locked)
            GQLBThread::OSUnlockMutex(lock);
    }
};
SLogStreamOwner s_LogStream;

// Try limits of the log mutex, in milliseconds.
constexpr long kWriteLockLimit = 100;
constexpr long kOpenLockLimit = 1000;
constexpr long kCloseLockLimit = 1500;

// HVIO diagnostic levels: chatty while our log is open, quiet otherwise.
constexpr int kHVIOThresholdLogOpen = 10;
constexpr int kHVIOThresholdLogClosed = 100;

// The alternative trace destination. Traces of several threads may arrive at once, so appends
// are serialised by a lock of their own.
std::mutex s_altTraceLock;
std::wostringstream* s_pAltTraceDest = nullptr;  // guarded by s_altTraceLock; never freed
std::atomic<bool> s_hasAltTraceDest{false};

cppstring FromUTF8(const char* text) { return text ? GTextUtils::ConvertUTF8StringToUTF16WideString(text) : cppstring(); }

}  // namespace

// ---- Trace ----

void GUtils::Trace(const cppstring& message, const char* file, const char* function, int line)
{
    cppstring traceLine;
    if (file && function && line > 0)
    {
        traceLine = FromUTF8(file) + L" " + FromUTF8(function) + L"(" + GTextUtils::LongToCPPString(line) + L") : " +
                    message + L"\r";
    }
    else
    {
        traceLine = message;
    }

    bool diverted = false;
    if (s_hasAltTraceDest.load())
    {
        std::lock_guard<std::mutex> hold(s_altTraceLock);
        if (s_pAltTraceDest)
        {
            *s_pAltTraceDest << traceLine;
            diverted = true;
        }
    }
    if (!diverted)
        OSTrace(traceLine);

    if (IsLogOpen())
        WriteToLog(message, kGUtilsSourceName, "Trace", __LINE__);
}

void GUtils::InstallAltTraceDest()
{
    std::lock_guard<std::mutex> hold(s_altTraceLock);
    if (!s_pAltTraceDest)
        s_pAltTraceDest = new std::wostringstream;  // lives until the program ends
    s_hasAltTraceDest.store(true);
}

bool GUtils::HasAltTraceDest() { return s_hasAltTraceDest.load(); }

cppstring GUtils::GetAltTraceText()
{
    std::lock_guard<std::mutex> hold(s_altTraceLock);
    return s_pAltTraceDest ? cppstring(s_pAltTraceDest->str()) : cppstring();
}

// ---- Log file ----

bool GUtils::IsLogOpen() { return s_pLogOStream.load() != nullptr; }

void GUtils::WriteToLog(cppstring message, const char* file, const char* function, int line)
{
    void* lock = s_LogFileLock.load();
    if (!lock)
        return;
    if (!GQLBThread::OSTryLockMutex(lock, kWriteLockLimit))
        return;  // a busy log drops the entry rather than hold up the caller
    if (LogStream* stream = s_pLogOStream.load())
    {
        stream->Write(GTimeUtils::OSGetCurrentStdTimeText() + L" " + GTextUtils::GetFileNameWithoutExtension(FromUTF8(file)) +
                      L" " + FromUTF8(function) + L":" + GTextUtils::LongToCPPString(line) + L" " + message + L"\r");
    }
    GQLBThread::OSUnlockMutex(lock);
}

void GUtils::WriteAddressToLog(void* address, const char* file, const char* function, int line)
{
    std::wostringstream text;
    text << address;
    WriteToLog(L"Allocated memory at: " + cppstring(text.str()), file, function, line);
}

cppstring GUtils::OpenLog()
{
    if (!s_LogFileLock.load())
    {
        static std::once_flag created;
        std::call_once(created, [] { s_LogFileLock.store(GQLBThread::OSCreateMutex(L"mtxLogfile")); });
    }
    void* lock = s_LogFileLock.load();

    CloseLog();
    SetHVIOTraceThreshold(kHVIOThresholdLogOpen);

    cppstring path = OSCreateLogFilePath();
    if (!lock || !GQLBThread::OSTryLockMutex(lock, kOpenLockLimit))
        return path;

    // The box is shown after the mutex is released, so traces made while it is up still reach
    // the log.
    cppstring failure;
    try
    {
        s_LogStream.stream = std::make_unique<LogStream>(path);
        s_pLogOStream.store(s_LogStream.stream.get());
    }
    catch (const std::bad_exception& exception)
    {
        failure = OSGetExceptionErrorString(exception) + path;
    }
    catch (...)
    {
        failure = L"A generic exception occurred opening log file";
    }
    GQLBThread::OSUnlockMutex(lock);

    if (!failure.empty())
    {
        MessageBox(failure);
        return cppstring();
    }
    return path;
}

void GUtils::CloseLog()
{
    void* lock = s_LogFileLock.load();
    if (lock && GQLBThread::OSTryLockMutex(lock, kCloseLockLimit))
    {
        s_pLogOStream.store(nullptr);
        s_LogStream.stream.reset();  // closes the file
        GQLBThread::OSUnlockMutex(lock);
    }
    SetHVIOTraceThreshold(kHVIOThresholdLogClosed);
}

// ---- Trace texts ----

std::uint64_t GUtils::TraceClock()
{
    const std::uint64_t ticks = static_cast<std::uint64_t>(std::clock());
    Trace(L" clock: " + GTextUtils::Size_tToCPPString(ticks) + L"\r", nullptr, nullptr, -1);
    return ticks;
}

void GUtils::TraceDeviceRect(GDeviceRect& rect)
{
    std::wostringstream text;
    text << L"{T: " << rect.top_ << L" L: " << rect.left_ << L" B: " << rect.bottom_ << L" R: " << rect.right_
         << L"}{H: " << (rect.bottom_ - rect.top_) << L" W: " << (rect.right_ - rect.left_) << L"}\r";
    Trace(text.str(), nullptr, nullptr, -1);
}

void GUtils::TraceRealRect(GRealRect rect)
{
    std::wostringstream text;
    text << L"{T: " << rect.top_ << L" L: " << rect.left_ << L" B: " << rect.bottom_ << L" R: " << rect.right_
         << L"}{H: " << (rect.bottom_ - rect.top_) << L" W: " << (rect.right_ - rect.left_) << L"}\r";
    Trace(text.str(), nullptr, nullptr, -1);
}

// ---- Files ----

bool GUtils::ReadFileIntoString(const cppstring& path, cppstring* text)
{
    if (!GSTD_ASSERT(text != nullptr))
        return false;
    return GTextFile::ReadUTF8(path, text);
}
