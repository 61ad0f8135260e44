#include "core/GUtils.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include "core/GQLBThread.h"
#include "devices/nexbench/GMBLNexbenchBaseSource.h"
#include "gx/GDeviceRect.h"
#include "gx/GRealRect.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

namespace
{
// Entries that the trace itself writes name this file, however the class is split into files.
constexpr const char* kGUtilsSourceName = "GUtils";

// The open log file: UTF-8 with a byte-order mark, flushed after every entry.
class LogFileStream
{
public:
    bool Open(const cppstring& path)
    {
        m_file.open(GTextUtils::ConvertUTF16WideStringToUTF8String(path), std::ios::out | std::ios::binary | std::ios::trunc);
        if (m_file.is_open())
            m_file.write("\xEF\xBB\xBF", 3);
        return m_file.is_open();
    }

    void WriteEntry(const cppstring& entry)
    {
        if (!m_file.is_open())
            return;
        const std::string bytes = GTextUtils::ConvertUTF16WideStringToUTF8String(entry);
        m_file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        m_file.flush();
    }

private:
    std::ofstream m_file;
};

// The log mutex ("mtxLogfile"): made by the first OpenLog and kept until the process ends.
std::atomic<void*> s_LogFileLock{nullptr};
// The log counts as open exactly while this is not null; guarded by s_LogFileLock.
std::atomic<LogFileStream*> s_pLogOStream{nullptr};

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

void SetHVIOThreshold(int threshold)
{
    if (void* library = GMBLNexbenchBaseSource::GetHVIOLibraryHandle())
        GMBLNexbenchBaseSource::SetHVIODebugTraceThreshold(library, threshold);
}

// A UTF-8 decoder for whole files: a leading byte-order mark is dropped, and a malformed
// sequence becomes U+FFFD so the rest of the text survives.
cppstring DecodeUTF8File(const std::string& bytes)
{
    std::size_t i = 0;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    cppstring text;
    text.reserve(bytes.size() - i);
    const auto byteAt = [&](std::size_t n) { return static_cast<unsigned char>(bytes[n]); };
    while (i < bytes.size())
    {
        const unsigned char lead = byteAt(i);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80)
        {
            length = 1;
            code = lead;
        }
        else if (lead >= 0xC2 && lead < 0xE0)
        {
            length = 2;
            code = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead < 0xF0)
        {
            length = 3;
            code = lead & 0x0F;
        }
        else if (lead >= 0xF0 && lead < 0xF5)
        {
            length = 4;
            code = lead & 0x07;
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
        for (int k = 1; valid && k < length; ++k)
        {
            const unsigned char next = byteAt(i + static_cast<std::size_t>(k));
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (code < kSmallest[length] || code > 0x10FFFF))
            valid = false;
        if (!valid)
        {
            text.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        text.push_back(static_cast<wchar_t>(code));
        i += static_cast<std::size_t>(length);
    }
    return text;
}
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
    if (LogFileStream* stream = s_pLogOStream.load())
    {
        const cppstring entry = GTimeUtils::OSGetCurrentStdTimeText() + L" " +
                                GTextUtils::GetFileNameWithoutExtension(FromUTF8(file)) + L" " + FromUTF8(function) +
                                L":" + GTextUtils::LongToCPPString(line) + L" " + message + L"\r";
        stream->WriteEntry(entry);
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
    SetHVIOThreshold(kHVIOThresholdLogOpen);

    cppstring path = OSCreateLogFilePath();
    if (!lock || !GQLBThread::OSTryLockMutex(lock, kOpenLockLimit))
        return path;

    // The box is shown after the mutex is released, so traces made while it is up still reach
    // the log.
    cppstring failure;
    try
    {
        auto* stream = new LogFileStream;
        s_pLogOStream.store(stream);
        stream->Open(path);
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
        std::unique_ptr<LogFileStream> stream(s_pLogOStream.exchange(nullptr));
        GQLBThread::OSUnlockMutex(lock);
    }
    SetHVIOThreshold(kHVIOThresholdLogClosed);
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
    std::ifstream in(GTextUtils::ConvertUTF16WideStringToUTF8String(path), std::ios::in | std::ios::binary);
    if (!in.is_open())
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    *text = DecodeUTF8File(bytes);
    return true;
}
