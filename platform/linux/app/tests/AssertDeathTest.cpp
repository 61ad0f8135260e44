#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "Hooks.h"
#include "app/GraphoniAppController.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAssertDeathTest
{
// A failed assertion ends the program, so each case runs in a child process. The children tell
// what they saw on standard error, where the system log lines arrive too.
namespace
{
using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

using GUTF8Text::Narrow;

std::atomic<int> s_alerts{0};
int s_answer = 0;

int PrintAlert(const GUtils::SAlertRequest& request)
{
    const bool onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    GraphoniAppController* controller = GraphoniAppController::appController();
    const bool windowHidden = controller && controller->mainWindow() && !controller->mainWindow()->isVisible();
    std::fprintf(stderr, "ALERT#%d main=%d hidden=%d modal=%d debug=%d title=%s\n", ++s_alerts, onMainThread,
                 windowHidden, controller ? controller->modalDialogCount() : -1, !GUtils::m_sDebugTrace.empty(),
                 Narrow(request.title).c_str());
    return s_answer;
}

bool PrintOpen(const cppstring& url, bool isFile)
{
    std::fprintf(stderr, "OPEN %s file=%d\n", Narrow(url).c_str(), isFile);
    return true;
}

// Tells on which thread the main window is hidden.
class HideWatcher : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            std::fprintf(stderr, "HIDDEN main=%d\n", QThread::currentThread() == QCoreApplication::instance()->thread());
        return QObject::eventFilter(watched, event);
    }
};

void PrepareChild(int answer)
{
    QLBResourceStrings::LoadResourceStrings();
    s_answer = answer;
    static GraphoniTest::AlertResponderScope responder;  // for the child's life
    responder.Install(&PrintAlert);
    static GraphoniTest::FileOpenerScope opener;  // for the child's life
    opener.Install([](const cppstring& path, bool) { return PrintOpen(path, true); });
}
}  // namespace

TEST(AssertDeathTest, AFailedAssertionLogsShowsTheAlertAndEndsWithStatus1)
{
    const std::string logged = "\\*\\*\\*\\*\\*\\* Application Assert \\*\\*\\*.*"
                               "Source file: GFoo\nFunction: Bar-Line 12\\.\nTestingInfo:\nx\nThe program will now exit\\.";
    for (int answer : {0, 1})
    {
        EXPECT_EXIT(
            {
                PrepareChild(answer);
                GUtils::AssertPreamble(false, "/src/GFoo", "Bar", 12, L"x");
                std::fprintf(stderr, "RETURNED\n");
            },
            ::testing::ExitedWithCode(1),
            AllOf(ContainsRegex(logged + ".*ALERT#1 .*title=Graphoni Lite Error"), Not(HasSubstr("RETURNED")),
                  answer == 1 ? ::testing::Matcher<const std::string&>(
                                    ContainsRegex("OPEN .*/GraphoniLiteErrorReport\\.txt file=1"))
                              : ::testing::Matcher<const std::string&>(Not(HasSubstr("OPEN")))))
            << "answer " << answer;
    }
}

TEST(AssertDeathTest, AFailureOnAWorkerThreadIsReportedOnTheMainThread)
{
    EXPECT_EXIT(
        {
            PrepareChild(0);
            GraphoniAppController controller;
            controller.startUp();
            HideWatcher watcher;
            controller.mainWindow()->installEventFilter(&watcher);
            std::thread([] { GUtils::AssertPreamble(false, "/src/GWorker.cpp", "Run", 3, L"from a worker"); }).detach();
            QEventLoop().exec();
        },
        ::testing::ExitedWithCode(1),
        AllOf(HasSubstr("Source file: GWorker.cpp\nFunction: Run-Line 3."),
              HasSubstr("HIDDEN main=1\nALERT#1 main=1 hidden=1 modal=1 debug=1")));
}

TEST(AssertDeathTest, FurtherFailuresDuringTheReportReturnFalseAtOnce)
{
    EXPECT_EXIT(
        {
            PrepareChild(0);
            // While the first report's alert is up, fail again on this thread and on another.
            GraphoniTest::AlertResponderScope again([](const GUtils::SAlertRequest& request) {
                const bool here = GUtils::AssertPreamble(false, "/src/GFoo", "Again", 1, L"second");
                bool there = true;
                std::thread([&] { there = GSTD_ASSERT(false); }).join();
                std::fprintf(stderr, "here=%d there=%d\n", here, there);
                return PrintAlert(request);
            });
            GUtils::AssertPreamble(false, "/src/GFoo", "Bar", 12, L"first");
        },
        ::testing::ExitedWithCode(1),
        AllOf(HasSubstr("here=0 there=0\nALERT#1"), Not(HasSubstr("ALERT#2")), Not(HasSubstr("second")),
              Not(ContainsRegex("Application Assert(.|\n)*Application Assert"))));
}
}  // namespace InAssertDeathTest
