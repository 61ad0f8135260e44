// The modal progress sheet: shown on a window, cancelled by the user, ended by its owner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <memory>

#include "app/GraphoniAppController.h"
#include "dialogs/QLBModalProgressView.h"
#include "dialogs/QLBModalProgressViewContext.h"
#include "dialogs/tests/LogCapture.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InProgressViewTest
{
namespace
{
QDialog* Sheet(const QLBModalProgressView& view) { return static_cast<QDialog*>(static_cast<QWidget*>(view.GetSheetWindow())); }
QPushButton* CancelButton(const QLBModalProgressView& view)
{
    return Sheet(view)->findChild<QPushButton*>(QStringLiteral("ProgressCancel"));
}

TEST(ModalProgressView, HangsOnTheWindowWithItsMessageAndReturnsAtOnce)
{
    QWidget window;
    window.show();
    QLBModalProgressViewContext context;
    for (const wchar_t* message : {L"Searching for sensors\u2026", L""})
    {
        QLBModalProgressView view(message, L"Cancel", 1.0, &context, [] {});
        QDialog* sheet = Sheet(view);
        EXPECT_FALSE(sheet->isVisible()) << "made, not shown";
        view.PresentModally(&window);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->parentWidget(), &window);
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Connecting"));
        EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("ProgressLabel"))->text(), QString::fromStdWString(message));
        EXPECT_FALSE(CancelButton(view)->isHidden());
        EXPECT_EQ(CancelButton(view)->text(), QStringLiteral("Cancel"));
    }
    EXPECT_FALSE(context.m_connectionAttemptEnded);
}

TEST(ModalProgressView, CancelRunsTheActionAndLeavesTheSheetUpUntilDismissed)
{
    QWidget window;
    window.show();
    int cancels = 0;
    QLBModalProgressView view(L"Connecting to the sensor", L"Stop", 1.0, nullptr, [&] { ++cancels; });
    view.PresentModally(&window);
    CancelButton(view)->click();
    CancelButton(view)->click();
    Sheet(view)->reject();  // Escape
    EXPECT_EQ(cancels, 3);
    EXPECT_TRUE(Sheet(view)->isVisible());
    view.Dismiss();
    EXPECT_FALSE(Sheet(view)->isVisible());
    view.Dismiss();  // a second time: nothing
    EXPECT_FALSE(Sheet(view)->isVisible());
}

TEST(ModalProgressView, WithoutATitleThereIsNoCancel)
{
    QWidget window;
    window.show();
    int cancels = 0;
    QLBModalProgressView view(L"Connecting", L"", 1.0, nullptr, [&] { ++cancels; });
    view.PresentModally(&window);
    EXPECT_TRUE(CancelButton(view)->isHidden());
    Sheet(view)->reject();  // Escape and the close box
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(Sheet(view)->isVisible()) << "only the owner ends it";
}

// A Cancel button with no action used to call an empty function; it now does nothing.
TEST(ModalProgressView, ACancelWithoutAnActionIsHarmless)
{
    QWidget window;
    window.show();
    QLBModalProgressView view(L"Connecting", L"Cancel", 1.0, nullptr, nullptr);
    view.PresentModally(&window);
    LogCapture log;
    CancelButton(view)->click();
    EXPECT_TRUE(Sheet(view)->isVisible());
    EXPECT_TRUE(LogCapture::Contains("cancelled, and nobody listens"));
}

TEST(ModalProgressView, DestroyingAShownViewEndsItsSheet)
{
    QWidget window;
    window.show();
    auto view = std::make_shared<QLBModalProgressView>(L"Connecting", L"Cancel", 1.0, nullptr, [] {});
    view->PresentModally(&window);
    EXPECT_EQ(window.findChildren<QDialog*>().size(), 1);
    view.reset();
    EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
}

TEST(ModalProgressView, WithoutAWindowItUsesTheMainWindowOrShowsNothing)
{
    {
        QLBModalProgressView view(L"Connecting", L"Cancel", 1.0, nullptr, [] {});
        LogCapture log;
        view.PresentModally(nullptr);
        EXPECT_FALSE(Sheet(view)->isVisible());
        EXPECT_TRUE(LogCapture::Contains("no window to show on"));
    }
    GraphoniAppController controller;
    controller.startUp();
    ASSERT_NE(controller.mainWindow(), nullptr);
    QLBModalProgressView view(L"Connecting", L"Cancel", 1.0, nullptr, [] {});
    view.PresentModally(nullptr);
    EXPECT_TRUE(Sheet(view)->isVisible());
    EXPECT_EQ(Sheet(view)->parentWidget(), controller.mainWindow());
    view.Dismiss();
    EXPECT_FALSE(Sheet(view)->isVisible());
}
}  // namespace
}  // namespace InProgressViewTest
