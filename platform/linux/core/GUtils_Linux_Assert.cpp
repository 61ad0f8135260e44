#include "core/GUtils.h"
#include "text/GHook.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <climits>
#include <functional>

#include <unistd.h>

#include "core/MCApplicationState.h"
#include "core/GQLBThread.h"
#include "text/GTextUtils.h"

namespace
{
// Set by the first failed assertion and never cleared: the program ends with that report.
// Taken atomically, so of two threads failing at once exactly one reports and the other
// returns false at once (it may be the main thread, which the report needs).
std::atomic<bool> s_handlingAssert{false};

constexpr long kAssertLockLimit = 2147483647;

// The application's exit for fatal states when it has installed one (it cleans up first).
[[noreturn]] void EmergencyExit()
{
    if (const GUtils::SAssertionHooks hooks = GHook<GUtils::SAssertionHooks>::Get(); hooks.emergencyExit)
        hooks.emergencyExit();
    GUtils::OSTrace(L"*** Application has fatal error -- exiting now.");
    // The program is in a fatal state: leave without running static destructors, which could
    // touch objects that other threads still use.
    std::fflush(nullptr);
    ::_exit(1);
}

// Runs the report where the user interface lives. A failure on another thread hands the report
// to the main thread and waits there for the end of the program.
void RunOnMainThread(const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
    {
        work();
        return;
    }
    QMetaObject::invokeMethod(application, work, Qt::BlockingQueuedConnection);
}
}  // namespace

bool GUtils::OSAssert(bool condition, const char* file, const char* function, int line, const cppstring& testingInfo)
{
    if (condition)
        return true;
    if (s_handlingAssert.exchange(true))
        return false;

    static void* s_assertMutex = GQLBThread::OSCreateMutex(L"");  // made once, safely; never released
    if (s_assertMutex)
        GQLBThread::OSTryLockMutex(s_assertMutex, kAssertLockLimit);

    const cppstring fileName =
        GTextUtils::GetFileNameAndExtension(file ? GTextUtils::ConvertUTF8StringToUTF16WideString(file) : cppstring());
    const cppstring functionName = function ? GTextUtils::ConvertUTF8StringToUTF16WideString(function) : cppstring();

    // From here on every trace of every thread is collected for the report.
    InstallAltTraceDest();

    // The object tree belongs to the main thread, and so do the window and the alert.
    RunOnMainThread([&] {
        if (const SAssertionHooks hooks = GHook<GUtils::SAssertionHooks>::Get(); hooks.traceObjectTree)
            hooks.traceObjectTree();

        OSTrace(L"****** Application Assert *** ");
        OSTrace(L"Source file: " + fileName + L"\nFunction: " + functionName + L"-Line " +
                GTextUtils::LongToCPPString(line) + L".\nTestingInfo:\n" + testingInfo + L"\nThe program will now exit.");

        if (QMainWindow* window = MCApplicationState::MainWindow())
            window->hide();

        m_nLine = line;
        m_sFile = fileName;
        m_sFunction = functionName;
        m_sTestingInfo = testingInfo;
        m_sDebugTrace = GetAltTraceText();

        AssertDialog(fileName, functionName, line, testingInfo, m_sDebugTrace, cppstring());
        EmergencyExit();
    });
    EmergencyExit();
}
