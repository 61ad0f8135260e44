// The About, application-error and one-field edit dialogs on screen: every declared control is
// built and reached by its logic, and the About entries keep out of the way of other dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>
#include <memory>

#include "PlatformHooks.h"
#include "TestSupport.h"
#include "app/GraphoniAppController.h"
#include "core/SAppError.h"
#include "dialogs/GAboutDlg.h"
#include "dialogs/GAboutTalwickDlg.h"
#include "dialogs/GAppErrorDlg.h"
#include "dialogs/GSimpleEditDlg.h"
#include "dialogs/QtDlgHost.h"
#include "dialogs/tests/LogCapture.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAboutDlgScreenTest
{
namespace
{
SAppError s_error{L"Message", L"Details", L"/tmp/none.txt"};
SSimpleEdit s_edit{L"New Folder", L"Untitled folder"};

template <class Dlg, class... Args>
std::function<void(QtDlgHost&)> Starter(Args... args)
{
    return [args...](QtDlgHost& host) {
        auto logic = std::make_unique<Dlg>();
        logic->SetOSDlg(&host);
        logic->Initialize(&host, args...);
        host.AdoptLogic(std::move(logic));
    };
}

TEST(CommonDialogsOnScreen, EveryDeclaredControlIsBuiltAndReached)
{
    GraphoniTest::BrainScope brain;
    struct Case
    {
        const char* what;
        const DlgLayout* layout;
        std::function<void(QtDlgHost&)> start;
        int notFound;  // controls the logic names that this platform does not have
    } cases[] = {
        {"about", &AboutDlgLayout(), Starter<GAboutDlg>(), 1},
        {"maker", &AboutTalwickDlgLayout(), Starter<GAboutTalwickDlg>(), 0},
        {"app error", &AppErrorDlgLayout(), Starter<GAppErrorDlg>(&s_error), 0},
        {"one-field edit", &SimpleEditDlgLayout(), Starter<GSimpleEditDlg>(&s_edit), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        cppstring problem;
        ASSERT_TRUE(c.layout->Validate(&problem)) << GTextUtils::ConvertUTF16WideStringToUTF8String(problem);
        LogCapture log;
        QtDlgHost host(*c.layout, nullptr);
        c.layout->ForEachItem([&](const DlgItem& item) {
            if (!item.key.IsNull())
            {
                EXPECT_NE(host.FindWidget(item.key), nullptr) << item.key.GetName();
            }
        });
        for (ControlKey key : c.layout->GetButtonKeys())
            EXPECT_NE(host.FindWidget(key), nullptr) << key.GetName();
        c.start(host);
        // A missing control logs that it was not found; a control of the wrong kind, "unhandled".
        EXPECT_EQ(LogCapture::CountContaining("could not find value"), c.notFound);
        EXPECT_EQ(LogCapture::CountContaining("unhandled."), c.notFound);
    }
}

TEST(CommonDialogsOnScreen, TheLogicFillsTheScreenControls)
{
    GraphoniTest::BrainScope brain;
    LogCapture quiet;
    {
        QtDlgHost host(AboutDlgLayout(), nullptr);
        Starter<GAboutDlg>()(host);
        EXPECT_EQ(host.windowTitle(), QStringLiteral("About Graphoni Lite"));
        EXPECT_TRUE(qobject_cast<QLabel*>(host.FindWidget(IDC_ABOUT_APPLICATION_NAME))->text().startsWith(QStringLiteral("Graphoni Lite ")));
        EXPECT_TRUE(qobject_cast<QLabel*>(host.FindWidget(IDC_ABOUT_COPYRIGHT))->text().contains(QChar(0x00A9)));
    }
    {
        QtDlgHost host(AppErrorDlgLayout(), nullptr);
        Starter<GAppErrorDlg>(&s_error)(host);
        auto* text = qobject_cast<QPlainTextEdit*>(host.FindWidget(IDC_ASSERT_INFO_TEXT));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText(), QStringLiteral("Message\nDetails"));
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(host.FindWidget(IDC_SEND_REPORT)->isEnabled());
    }
}

class AboutEntry : public ::testing::Test
{
protected:
    GraphoniAppController controller;  // not started: only its modal count is used
    GraphoniTest::BrainScope brain;
    GraphoniTest::RunObserverScope user;
};

TEST_F(AboutEntry, RunsModallyUntilOK)
{
    int runs = 0;
    int countInside = -1;
    QString title;
    user.Install([&](QtDlgHost& host) {
        ++runs;
        countInside = controller.modalDialogCount();
        title = host.windowTitle();
        qobject_cast<QAbstractButton*>(host.FindWidget(IDOK))->click();
    });
    LogCapture quiet;
    GDialogs::OSAboutDialog();
    GDialogs::OSAboutTalwickDialog();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(countInside, 1);
    EXPECT_EQ(title, QString::fromStdWString(QLBResourceStrings::StringValueForKey(L"IDSX_ABOUT_TALWICK_TITLE")));
    EXPECT_EQ(controller.modalDialogCount(), 0);
}

TEST_F(AboutEntry, WhileAnotherModalDialogShowsNothingOpens)
{
    int runs = 0;
    user.Install([&](QtDlgHost& host) {
        ++runs;
        host.reject();
    });
    controller.setIsShowingModalDialog(true);
    EXPECT_TRUE(GAboutDlg::OSBeepWhenInADialog());
    GDialogs::OSAboutDialog();
    GDialogs::OSAboutTalwickDialog();
    controller.setIsShowingModalDialog(false);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(GAboutDlg::OSBeepWhenInADialog());
}
}  // namespace
}  // namespace InAboutDlgScreenTest
