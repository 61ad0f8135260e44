// The chooser sheet on screen: what it shows, how the selection follows the rows, and that a
// chooser deleted while its sheet shows leaves nothing that can still call it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/QLBSimpleChooserUIQt.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InChooserQtTest
{
namespace
{
struct Row
{
    std::wstring id, main, detail, icon;
};

struct Heard
{
    std::vector<std::vector<std::uint64_t>> selections;
    int cancels = 0;
    int deleted = 0;
    bool sheetShownAtCall = false;
};

class RowsDelegate : public QLBSimpleChooserUIClientProtocol
{
public:
    RowsDelegate(std::vector<Row>* rows, Heard* heard) : m_rows(rows), m_heard(heard) {}
    ~RowsDelegate() override { ++m_heard->deleted; }
    std::uint64_t NumberOfRows(QLBSimpleChooserUI*) override { return m_rows->size(); }
    std::wstring IconFilenameForRow(QLBSimpleChooserUI*, std::uint64_t r) override { return (*m_rows)[r].icon; }
    std::wstring MainLabelTextForRow(QLBSimpleChooserUI*, std::uint64_t r) override { return (*m_rows)[r].main; }
    std::wstring DetailLabelTextForRow(QLBSimpleChooserUI*, std::uint64_t r) override { return (*m_rows)[r].detail; }
    std::wstring UniqueIdentifierForRow(QLBSimpleChooserUI*, std::uint64_t r) override { return (*m_rows)[r].id; }
    void UserSelectedRows(QLBSimpleChooserUI*, std::vector<std::uint64_t> rows) override
    {
        m_heard->sheetShownAtCall = QLBSimpleChooserUIQt::CurrentSheet() != nullptr;
        m_heard->selections.push_back(rows);
    }
    void UserCanceled(QLBSimpleChooserUI*) override
    {
        m_heard->sheetShownAtCall = QLBSimpleChooserUIQt::CurrentSheet() != nullptr;
        ++m_heard->cancels;
    }

private:
    std::vector<Row>* m_rows;
    Heard* m_heard;
};

struct ChooserSheet : ::testing::Test
{
    ChooserSheet()
    {
        parent.show();
        chooser->SetDelegate(std::make_unique<RowsDelegate>(&rows, &heard));
    }
    ~ChooserSheet() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void Present()
    {
        chooser->PresentModally(&parent);
        ASSERT_NE(Sheet(), nullptr);
    }
    QDialog* Sheet() const { return static_cast<QLBSimpleChooserUIQt*>(chooser.get())->GetSheet(); }
    template <class W>
    W* Widget(const char* name) const
    {
        return Sheet()->findChild<W*>(QString::fromLatin1(name));
    }
    QListWidget* Table() const { return Widget<QListWidget>("tableView"); }
    std::vector<int> SelectedRows() const
    {
        std::vector<int> selected;
        for (int r = 0; r < Table()->count(); ++r)
            if (Table()->item(r)->isSelected())
                selected.push_back(r);
        return selected;
    }

    QWidget parent;
    std::vector<Row> rows{{L"a", L"Alpha", L"one", L""}, {L"b", L"Beta", L"two", L""}, {L"c", L"Gamma", L"three", L""}};
    Heard heard;
    std::unique_ptr<QLBSimpleChooserUI> chooser{QLBSimpleChooserUI::CreateChooserUI()};
};

TEST_F(ChooserSheet, ShowsItsTextsAndTheBusyIndicatorOnlyWithABusyText)
{
    chooser->SetOkayButtonText(L"Connect");  // before the sheet exists: applied when it shows
    chooser->SetWindowTitle(L"Choose a sensor");
    Present();
    EXPECT_EQ(Widget<QPushButton>("okayButton")->text(), QStringLiteral("Connect"));
    EXPECT_EQ(Widget<QPushButton>("cancelButton")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Sheet()->windowTitle(), QStringLiteral("Choose a sensor"));
    EXPECT_TRUE(Widget<QProgressBar>("progressSpinner")->isHidden());
    chooser->SetProgressIndicatorText(L"Scanning…");
    EXPECT_FALSE(Widget<QProgressBar>("progressSpinner")->isHidden());
    EXPECT_EQ(Widget<QLabel>("indicatorText")->text(), QStringLiteral("Scanning…"));
    chooser->SetProgressIndicatorText(L"");
    EXPECT_TRUE(Widget<QProgressBar>("progressSpinner")->isHidden());
    ASSERT_EQ(Table()->count(), 3);
    EXPECT_EQ(Table()->item(1)->text(), QStringLiteral("Beta\ntwo"));
}

TEST_F(ChooserSheet, OKIsEnabledOnlyWithASelectedRow)
{
    Present();
    auto* okay = Widget<QPushButton>("okayButton");
    EXPECT_FALSE(okay->isEnabled());
    Table()->item(1)->setSelected(true);
    EXPECT_TRUE(okay->isEnabled());
    Table()->clearSelection();
    EXPECT_FALSE(okay->isEnabled());
}

TEST_F(ChooserSheet, TheSelectionFollowsItsItemAcrossReloads)
{
    Present();
    Table()->item(2)->setSelected(true);
    rows = {{L"c", L"Gamma", L"", L""}, {L"a", L"Alpha", L"", L""}};
    chooser->ReloadTable();
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
    rows = {{L"a", L"Alpha", L"", L""}};
    chooser->ReloadTable();
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_FALSE(Widget<QPushButton>("okayButton")->isEnabled());
}

TEST_F(ChooserSheet, OKEndsTheSheetFirstAndPassesTheSelectedRowsAscending)
{
    chooser->SetSupportsMultipleSelection(true);
    Present();
    Table()->item(2)->setSelected(true);
    Table()->item(0)->setSelected(true);
    Widget<QPushButton>("okayButton")->click();
    ASSERT_EQ(heard.selections.size(), 1u);
    EXPECT_EQ(heard.selections[0], (std::vector<std::uint64_t>{0, 2}));
    EXPECT_FALSE(heard.sheetShownAtCall);
    EXPECT_EQ(heard.deleted, 1);
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_EQ(chooser->Delegate(), nullptr);
}

TEST_F(ChooserSheet, CancelTellsTheDelegateWhileTheSheetStillShows)
{
    Present();
    Widget<QPushButton>("cancelButton")->click();
    EXPECT_EQ(heard.cancels, 1);
    EXPECT_TRUE(heard.sheetShownAtCall);
    EXPECT_EQ(heard.deleted, 1);
    EXPECT_EQ(Sheet(), nullptr);
}

TEST_F(ChooserSheet, ADoubleClickChoosesOnlyThatRow)
{
    chooser->SetSupportsMultipleSelection(true);
    Present();
    Table()->item(0)->setSelected(true);
    emit Table()->itemDoubleClicked(Table()->item(1));
    ASSERT_EQ(heard.selections.size(), 1u);
    EXPECT_EQ(heard.selections[0], std::vector<std::uint64_t>{1});
}

TEST_F(ChooserSheet, AReusedRowLosesAnIconItNoLongerHas)
{
    rows[0].icon = L"TransparentColorImg";  // one of the program's images
    Present();
    ASSERT_FALSE(Table()->item(0)->icon().isNull());
    rows[0].icon.clear();
    chooser->ReloadTable();
    EXPECT_TRUE(Table()->item(0)->icon().isNull());
}

TEST_F(ChooserSheet, DeletingTheChooserTakesDownItsSheetAndNothingCallsIntoItAfterwards)
{
    Present();
    QPointer<QDialog> sheet = Sheet();
    QPointer<QPushButton> okay = Widget<QPushButton>("okayButton");
    QPointer<QListWidget> table = Table();
    table->item(0)->setSelected(true);
    chooser.reset();
    EXPECT_EQ(heard.deleted, 1);
    EXPECT_EQ(QLBSimpleChooserUIQt::CurrentSheet(), sheet.data());  // still named until it goes
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->isHidden());
    // The widgets outlive the chooser until the event loop deletes them: user actions on them
    // reach nothing.
    okay->click();
    table->clearSelection();
    emit table->itemDoubleClicked(table->item(0));
    sheet->reject();
    EXPECT_TRUE(heard.selections.empty());
    EXPECT_EQ(heard.cancels, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(QLBSimpleChooserUIQt::CurrentSheet(), nullptr);
}

TEST_F(ChooserSheet, WithoutAnyWindowNoSheetIsShown)
{
    parent.hide();
    QApplication::setActiveWindow(nullptr);
    chooser->PresentModally(nullptr);
    EXPECT_EQ(static_cast<QLBSimpleChooserUIQt*>(chooser.get())->GetSheet(), nullptr);
}
}  // namespace
}  // namespace InChooserQtTest
