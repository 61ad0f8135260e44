// The one-field edit dialog run modally on screen through its entry.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "PlatformHooks.h"
#include "app/GraphoniAppController.h"
#include "dialogs/GSimpleEditDlg.h"
#include "dialogs/QtDlgHost.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InEditDlgScreenTest
{
namespace
{
class SimpleEditOnScreen : public ::testing::Test
{
protected:
    GraphoniAppController controller;  // not started: only its modal count is used
    GraphoniTest::RunObserverScope user;
};

TEST_F(SimpleEditOnScreen, TypingAndReturnGiveTheTextEscapeKeepsTheRecord)
{
    for (bool accept : {true, false})
    {
        SSimpleEdit record{L"New Folder", L""};
        QString shownTitle;
        user.Install([&](QtDlgHost& host) {
            shownTitle = host.windowTitle();
            auto* edit = qobject_cast<QLineEdit*>(host.FindWidget(IDC_SIMPLE_EDIT_EDIT));
            ASSERT_NE(edit, nullptr);
            edit->insert(QStringLiteral("Trials \u00e9t\u00e9"));
            const int key = accept ? Qt::Key_Return : Qt::Key_Escape;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&host, &press);
        });
        EXPECT_EQ(GDialogs::OSSimpleEditDialog(&record), accept);
        EXPECT_EQ(shownTitle, QStringLiteral("New Folder"));
        EXPECT_EQ(record.m_text, accept ? L"Trials \u00e9t\u00e9" : L"");
        EXPECT_EQ(record.m_title, L"New Folder");
    }
    EXPECT_EQ(controller.modalDialogCount(), 0);
}
}  // namespace
}  // namespace InEditDlgScreenTest
