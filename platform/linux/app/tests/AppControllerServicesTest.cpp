#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "Hooks.h"
#include "MessageHooks.h"
#include "OutsideTools.h"
#include "PlatformHooks.h"
#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "app/GraphoniAppController.h"
#include "core/MCApplicationState.h"
#include "document/GDocument.h"
#include "fileio/GFileRef.h"
#include "objects/EStdObjectType.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GStdObject.h"
#include "page/GPage.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAppControllerServicesTest
{
namespace
{
using GUTF8Text::Wide;

// A document of this program, saved from the brain's own.
std::string WriteDocument(const std::string& name)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/" + name;
    GFileRef target(Wide(path).c_str());
    EXPECT_TRUE(GetAppBrain()->GetDocument()->DoSaveCurrentFile(kFileSaveUser, false, &target, cppstring(), true,
                                                                false));
    return path;
}

// What waits in the posted queue, as (target, message, file path of a GFileRef) lines.
struct Posted
{
    std::uint64_t target;
    GMsg::EMessage message;
    cppstring path;
    bool operator==(const Posted&) const = default;
};
std::vector<Posted> PostedOpens()
{
    std::vector<Posted> opens;
    for (const SMessage& record : GMessenger::GetPendingMessages())
        if (record.message == GMsg::kOpenDocument)
            opens.push_back({record.targetID, record.message,
                             record.data ? static_cast<GFileRef*>(record.data)->GetFilePath() : cppstring()});
    return opens;
}

std::size_t Count(const std::vector<cppstring>& lines, const cppstring& line)
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

class Services : public ::testing::Test
{
protected:
    Services() { GMessenger::DeleteAllPendingMessages(); }
    ~Services() override { GMessenger::DeleteAllPendingMessages(); }

    GraphoniTest::BrainScope m_brain;
    GraphoniTest::MessageDeliveryScope m_delivering{true};
    GraphoniTest::TraceCapture m_log;
    GraphoniAppController m_controller;
};
}  // namespace

// ---- Files asked to open while modal dialogs show ----

TEST_F(Services, AFileAskedForUnderAModalDialogOpensOnceTheLastDialogHasClosed)
{
    const std::string path = WriteDocument("asked under a dialog.gmbl");
    m_controller.setIsShowingModalDialog(true);   // a dialog ...
    m_controller.setIsShowingModalDialog(true);   // ... and a message box from inside it
    EXPECT_TRUE(m_controller.requestOpenDocument(QString::fromStdString(path))) << "the request is taken at once";
    EXPECT_EQ(Count(m_log.Lines(), L"### Cannot open a file during modal dialog session. Will defer file open: " + Wide(path)), 1u);

    m_controller.setIsShowingModalDialog(false);
    EXPECT_TRUE(PostedOpens().empty()) << "the outer dialog still shows";
    EXPECT_NE(m_brain->GetDocument()->GetFilePath(), Wide(path));

    m_controller.setIsShowingModalDialog(false);
    EXPECT_EQ(PostedOpens(), (std::vector<Posted>{{kApplicationBrainType, GMsg::kOpenDocument, Wide(path)}}));
    EXPECT_EQ(Count(m_log.Lines(), L"### Posted deferred file open: " + Wide(path)), 1u);
    EXPECT_NE(m_brain->GetDocument()->GetFilePath(), Wide(path)) << "nothing opens before the next delivery";

    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(m_brain->GetDocument()->GetFilePath(), Wide(path));
    EXPECT_TRUE(PostedOpens().empty());
}

TEST_F(Services, OfTwoFilesAskedForUnderOneDialogOnlyTheLaterWaits)
{
    m_controller.setIsShowingModalDialog(true);
    m_controller.requestOpenDocument(QStringLiteral("/data/first.gmbl"));
    m_controller.openFiles({QStringLiteral("/data/second run.gmbl")});
    m_controller.setIsShowingModalDialog(false);
    EXPECT_EQ(PostedOpens(),
              (std::vector<Posted>{{kApplicationBrainType, GMsg::kOpenDocument, L"/data/second run.gmbl"}}));

    // Nothing waits any more: a later dialog's end posts nothing.
    GMessenger::DeleteAllPendingMessages();
    m_controller.setIsShowingModalDialog(true);
    m_controller.setIsShowingModalDialog(false);
    EXPECT_TRUE(PostedOpens().empty());
}

TEST_F(Services, ADialogEndingMoreOftenThanItBeganKeepsTheCountAtZeroAndStillPostsTheWaitingFile)
{
    m_controller.setIsShowingModalDialog(true);
    m_controller.requestOpenDocument(QStringLiteral("/data/run.gmbl"));
    m_controller.setIsShowingModalDialog(false);
    m_controller.setIsShowingModalDialog(false);
    EXPECT_EQ(m_controller.modalDialogCount(), 0);
    EXPECT_FALSE(m_controller.isInADialog());
    EXPECT_EQ(Count(m_log.Lines(), L"*** Warning: modal dialog count went negative."), 1u);
    EXPECT_EQ(PostedOpens().size(), 1u);

    // A message box of the core counts in the same count.
    MCApplicationState::SetIsShowingModalDialog(true);
    EXPECT_TRUE(m_controller.isInADialog());
    EXPECT_EQ(m_controller.dialogCount(), 1u);
    MCApplicationState::SetIsShowingModalDialog(false);
}

// ---- Files asked to open with no dialog showing ----

TEST_F(Services, WithoutADialogTheFirstFileOpensAtOnceAndTheAnswerSaysWhetherItOpened)
{
    const std::string first = WriteDocument("first.gmbl");
    const std::string second = WriteDocument("second.gmbl");
    EXPECT_TRUE(m_controller.openFiles({QString::fromStdString(first), QString::fromStdString(second)}));
    EXPECT_EQ(m_brain->GetDocument()->GetFilePath(), Wide(first));
    EXPECT_EQ(Count(m_log.Lines(), L"*** GraphoniPro can only have one file open at a time. Only the first file will be "
                                   L"opened: '" + Wide(first) + L"'"),
              1u);
    EXPECT_TRUE(PostedOpens().empty());

    GraphoniTest::AlertCapture alerts;  // the document reports the missing file
    EXPECT_FALSE(m_controller.requestOpenDocument(
        QString::fromStdString(GraphoniTest::TemporaryHome() + "/no such file.gmbl")));
    EXPECT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(m_brain->GetDocument()->GetFilePath(), Wide(first)) << "a file that fails changes nothing";

    EXPECT_TRUE(m_controller.openFiles({})) << "nothing asked, nothing done";
}

// ---- Modal dialogs and live readouts ----

namespace
{
// The data-collection controller, as a modal dialog sees it: whether readouts run, and what it
// was told.
class StandInCollectionController : public GStdObject
{
public:
    explicit StandInCollectionController(bool running) : GStdObject(kMBLBrainType, nullptr), m_running(running) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        switch (message)
        {
        case GMsg::kIsGettingLiveReadouts:
            if (data)
                *static_cast<bool*>(data) = m_running;
            return 0;
        case GMsg::kStopLiveReadouts:
            heard.push_back(message);
            m_running = false;
            return 0;
        case GMsg::kStartLiveReadouts:
            heard.push_back(message);
            m_running = true;
            return 0;
        default:
            return GStdObject::Message(message, data);
        }
    }
    bool Running() const { return m_running; }
    std::vector<GMsg::EMessage> heard;

private:
    bool m_running;
};
}  // namespace

// Without a brain, whose own controller would hold the controller's ID.
class ModalServices : public ::testing::Test
{
protected:
    ModalServices() { GMessenger::DeleteAllPendingMessages(); }
    ~ModalServices() override { GMessenger::DeleteAllPendingMessages(); }

    GraphoniTest::MessageDeliveryScope m_delivering{true};
    GraphoniAppController m_controller;
};

TEST_F(ModalServices, LiveReadoutsStopForADialogAndStartAgainAfterItOnlyWhenTheyRan)
{
    ASSERT_EQ(GetAppBrain(), nullptr);
    QMainWindow main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    GraphoniTest::MainWindowScope window(&main);

    for (const bool running : {true, false})
    {
        SCOPED_TRACE(running ? "readouts running" : "readouts off");
        GMessenger::DeleteAllPendingMessages();
        StandInCollectionController collection(running);
        ASSERT_EQ(collection.GetID(), static_cast<StdIDT>(kMBLBrainType));
        QDialog dialog;
        dialog.resize(200, 100);
        int countInside = -1;
        bool runningInside = true;
        QPoint centreInside;
        QTimer::singleShot(0, &dialog, [&] {
            countInside = m_controller.modalDialogCount();
            runningInside = collection.Running();
            centreInside = dialog.frameGeometry().center();
            dialog.done(7);
        });

        EXPECT_EQ(GraphoniAppController::runModalForWindow(&dialog), 7);

        EXPECT_EQ(countInside, 1);
        EXPECT_FALSE(runningInside);
        EXPECT_LE((centreInside - main.frameGeometry().center()).manhattanLength(), 2);
        EXPECT_EQ(m_controller.modalDialogCount(), 0);
        EXPECT_EQ(collection.heard, std::vector<GMsg::EMessage>{GMsg::kStopLiveReadouts})
            << "nothing starts before the next delivery";
        EXPECT_EQ(GMessenger::IsMessageInPostedQueue(GMsg::kStartLiveReadouts), running);
        GMessenger::DeliverAllPendingMessages();
        EXPECT_EQ(collection.Running(), running);
    }
}

TEST_F(ModalServices, DialogsOfTheDialogFrameworkRunThroughTheController)
{
    StandInCollectionController collection(true);
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    EXPECT_EQ(MCApplicationState::RunModalForWindow(dialog), QDialog::Accepted);
    EXPECT_EQ(collection.heard, std::vector<GMsg::EMessage>{GMsg::kStopLiveReadouts});
    EXPECT_TRUE(GMessenger::IsMessageInPostedQueue(GMsg::kStartLiveReadouts));
}

// ---- Locale changes ----

namespace
{
// A page object that notes each redraw its page asks for.
class RefreshCounter : public GStdObject
{
public:
    explicit RefreshCounter(GStdObject* page) : GStdObject(kPageTextType, page) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kRefresh)
            ++refreshes;
        return GStdObject::Message(message, data);
    }
    int refreshes = 0;
};
}  // namespace

TEST_F(Services, ALocaleChangeRedrawsThePageOnShowAndOtherEventsDoNothing)
{
    GPage* page = m_brain->GetDocument()->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    auto* counter = new RefreshCounter(page);
    page->GetChildPtrList().push_back(counter);

    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    EXPECT_EQ(counter->refreshes, 1);

    QEvent paletteChange(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &paletteChange);
    EXPECT_EQ(counter->refreshes, 2);

    // Another event, or the locale event as each widget gets it, changes nothing.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &languageChange);
    QWidget widget;
    QCoreApplication::sendEvent(&widget, &localeChange);
    EXPECT_EQ(counter->refreshes, 2);

    page->GetChildPtrList().remove(counter);
    delete counter;
}

TEST(ServicesWithoutBrain, ALocaleChangeWithoutABrainOnlyDropsTheDateFormatters)
{
    ASSERT_EQ(GetAppBrain(), nullptr);
    GraphoniAppController controller;
    controller.localeChanged();  // must not touch a page that is not there
}

// ---- Windows and the system's version ----

TEST_F(Services, VisibleNonMainWindowsLeaveOutTheMainWindowAndHiddenOnes)
{
    // The brain's own main window.
    QMainWindow* main = MCApplicationState::MainWindow();
    ASSERT_NE(main, nullptr);
    main->show();
    EXPECT_TRUE(m_controller.visibleNonMainWindows().isEmpty());

    QWidget shown;
    shown.show();
    QWidget hidden;
    hidden.show();
    hidden.hide();
    EXPECT_EQ(m_controller.visibleNonMainWindows(), QList<QWidget*>{&shown});
}

TEST_F(Services, TheSystemVersionIsTheSameEveryTimeAndTracedOnce)
{
    // The kernel release as uname(1) gives it, e.g. "6.1.0-18-amd64".
    const std::string release = GraphoniTest::RunCommand({"uname", "-r"});
    int major = 0, minor = 0, bugFix = 0;
    ASSERT_EQ(std::sscanf(release.c_str(), "%d.%d.%d", &major, &minor, &bugFix), 3) << release;

    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(GraphoniAppController::osReleaseVersion(), minor);
    const cppstring traced = L"****** osReleaseVersion " + std::to_wstring(major) + L"." + std::to_wstring(minor) +
                             L"." + std::to_wstring(bugFix) + L" ******";
    EXPECT_EQ(Count(m_log.Lines(), traced), 1u) << GTextUtils::ConvertUTF16WideStringToUTF8String(m_log.All());
}

// ---- Sleep and wake ----

TEST_F(Services, SleepAndWakeNotesReachTheBrainAndAreLogged)
{
    m_controller.receiveSleepNote(QStringLiteral("PrepareForSleep"));
    EXPECT_TRUE(m_brain->IsAppSleeping());
    m_controller.receiveWakeNote(QStringLiteral("PrepareForSleep"));
    EXPECT_FALSE(m_brain->IsAppSleeping());
    EXPECT_EQ(Count(m_log.Lines(), L"receiveSleepNote: PrepareForSleep"), 1u);
    EXPECT_EQ(Count(m_log.Lines(), L"receiveWakeNote: PrepareForSleep"), 1u);
}
}  // namespace InAppControllerServicesTest
