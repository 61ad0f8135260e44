// The application's whole-document undo history and the snapshots the document writes for it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <vector>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "document/cellMatrix.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The brain with an empty history, the undo levels and the dirty mark as the test found them,
// and everything the test added to the data world gone again.
class UndoScope
{
public:
    UndoScope() : m_levels(GetAppPrefs()->GetUndoLevels()), m_dirty(Document()->IsDirty())
    {
        m_brain->ClearUndoAndRedo();
        m_brain.World()->DestroyDataWorld();
    }
    ~UndoScope()
    {
        GetAppPrefs()->SetUndoLevels(m_levels);
        m_brain.World()->DestroyDataWorld();
        Document()->SetRestoringUndo(false);
        Document()->SetDirty(m_dirty);
        GMessenger::DeleteAllPendingMessages();
    }
    UndoScope(const UndoScope&) = delete;
    UndoScope& operator=(const UndoScope&) = delete;

    GApplicationBrain* Brain() const { return m_brain.get(); }
    GDocument* Document() const { return m_brain->GetDocument(); }
    GDataWorld* World() const { return m_brain.World(); }

    // A data set of one column holding the values.
    GColumn* AddColumn(const std::vector<double>& values)
    {
        GDataSet* dataSet = World()->AddNewDataSet(L"Run");
        auto* column = dynamic_cast<GColumn*>(World()->AddNewColumn(dataSet->GetName(), L"X"));
        for (const double value : values)
            column->AddValueCell(value);
        return column;
    }

private:
    GraphoniTest::BrainScope m_brain;
    unsigned long m_levels;
    bool m_dirty;
};

cppstring Text(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

// A stream that fails on its first write, as a full memory or a broken device would.
class FailingBuffer : public std::wstreambuf
{
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
}  // namespace

TEST(UndoRedo, TheStackKeepsTheMostRecentStepsUpToTheUndoLevels)
{
    UndoScope scope;
    struct Case
    {
        unsigned long levels;
        int recorded;
        std::uint64_t kept;
    };
    const Case cases[] = {{4, 5, 4}, {4, 3, 3}, {1, 3, 1}, {2, 2, 2}, {9, 6, 4}};
    for (const Case& c : cases)
    {
        GetAppPrefs()->SetUndoLevels(c.levels);
        EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), 0u) << "setting the levels empties the history";
        cppstring last;
        for (int step = 1; step <= c.recorded; ++step)
        {
            last = L"step " + std::to_wstring(step);
            scope.Brain()->RecordComboUndo(last, false, false);
        }
        EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), c.kept) << c.levels << " " << c.recorded;
        EXPECT_NE(scope.Brain()->GetTopUndoString().find(last), cppstring::npos);
    }
}

TEST(UndoRedo, WithUndoLevelsZeroNothingIsKeptYetTheDocumentIsChanged)
{
    UndoScope scope;
    GetAppPrefs()->SetUndoLevels(0);
    scope.Document()->SetDirty(false);
    scope.Brain()->RecordComboUndo(L"Typing", true, false);
    EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), 0u);
    EXPECT_EQ(scope.Brain()->GetNumPossibleRedos(), 0u);
    EXPECT_TRUE(scope.Document()->IsDirty());
}

TEST(UndoRedo, NothingIsRecordedWhileASnapshotIsRestored)
{
    UndoScope scope;
    scope.Document()->SetDirty(false);
    scope.Document()->SetRestoringUndo(true);
    scope.Brain()->RecordComboUndo(L"During the restore", true, false);
    EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), 0u);
    EXPECT_FALSE(scope.Document()->IsDirty());
}

TEST(UndoRedo, UndoAndRedoOnEmptyStacksChangeNothingAndPostNothing)
{
    UndoScope scope;
    GMessenger::DeleteAllPendingMessages();
    scope.Document()->SetDirty(false);
    const std::uint64_t pages = scope.Document()->GetNumPages();
    const StdIDT pageID = scope.Document()->GetCurrentPage()->GetID();
    for (const GMsg::EMessage command : {GMsg::kUndo, GMsg::kRedo})
    {
        GMessenger::AppMessage(command, nullptr);
        EXPECT_EQ(scope.Document()->GetNumPages(), pages);
        EXPECT_EQ(scope.Document()->GetCurrentPage()->GetID(), pageID);
        EXPECT_FALSE(scope.Document()->IsDirty());
        EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
    }
}

TEST(UndoRedo, MenuTextsPutTheTopStepsNameInPlaceOfTheMarker)
{
    UndoScope scope;
    const cppstring marker = Text(L"IDSX_UNDO_REDO_SUB");
    ASSERT_NE(Text(L"IDSX_UNDO").find(marker), cppstring::npos);
    ASSERT_NE(Text(L"IDSX_REDO").find(marker), cppstring::npos);
    const auto replaced = [&](const wchar_t* key, const cppstring& name) {
        cppstring text = Text(key);
        return text.replace(text.find(marker), marker.size(), name);
    };
    // Empty stacks: the marker gives way to the blank text.
    EXPECT_EQ(scope.Brain()->GetTopUndoString(), replaced(L"IDSX_UNDO", Text(L"IDSX_BLANK")));
    EXPECT_EQ(scope.Brain()->GetTopRedoString(), replaced(L"IDSX_REDO", Text(L"IDSX_BLANK")));
    scope.Brain()->RecordComboUndo(L"New Page", false, false);
    scope.Brain()->RecordComboUndo(L"Delete Page", false, false);
    EXPECT_EQ(scope.Brain()->GetTopUndoString(), replaced(L"IDSX_UNDO", L"Delete Page"));
    scope.Brain()->ClearTopUndo();
    EXPECT_EQ(scope.Brain()->GetTopUndoString(), replaced(L"IDSX_UNDO", L"New Page"));
}

TEST(UndoRedo, DataCommandsRecordTheirStepThroughTheBrain)
{
    UndoScope scope;
    scope.AddColumn({1, 2});
    const std::uint64_t before = scope.Brain()->GetNumPossibleUndos();
    GDataApplicationServices::RecordComboUndo(Text(L"IDSX_NEWPAGE"), true, false);
    EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), before + 1);
    EXPECT_NE(scope.Brain()->GetTopUndoString().find(Text(L"IDSX_NEWPAGE")), cppstring::npos);
}

TEST(UndoRedo, ASnapshotWithDataCopiesEveryCellExactlyAndLeavesNoneInTheText)
{
    UndoScope scope;
    const double values[] = {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-300, std::numeric_limits<double>::denorm_min(),
                             std::nextafter(1.0, 2.0), 123456789.123456789, -0.0};
    GColumn* first = scope.AddColumn(std::vector<double>(std::begin(values), std::end(values)));
    first->AddTextCell(L"seven");
    GColumn* second = scope.AddColumn({6.02214076e23});
    std::wostringstream stream;
    cellMatrix cells;
    cells.columns.push_back({GCell()});  // an earlier snapshot's leftovers go
    scope.Document()->CreateUndo(&stream, &cells, true, false);

    const StdIDVector ids = scope.World()->GetAllColumnIDs();
    ASSERT_EQ(cells.columns.size(), ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index)
    {
        const std::vector<GCell> expected = scope.World()->GetColumn(ids[index])->GetCells();
        ASSERT_EQ(cells.columns[index].size(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row)
        {
            EXPECT_TRUE(SameBits(cells.columns[index][row].GetValue(), expected[row].GetValue()));
            EXPECT_EQ(cells.columns[index][row].GetType(), expected[row].GetType());
            EXPECT_EQ(cells.columns[index][row].Text(), expected[row].Text());
        }
    }
    EXPECT_EQ(stream.str().find(L"ColumnCells"), std::wstring::npos);
    // The columns write their cells again in every later save.
    EXPECT_TRUE(first->IsWriteCells());
    EXPECT_TRUE(second->IsWriteCells());
    EXPECT_EQ(scope.Document()->GetFileSaveContext(), kFileSaveUser);
}

TEST(UndoRedo, ASnapshotThatFailsHalfwayLeavesTheSaveContextAndTheColumnsAsTheyWere)
{
    UndoScope scope;
    GColumn* column = scope.AddColumn({1, 2, 3});
    FailingBuffer failing;
    std::wostream stream(&failing);
    stream.exceptions(std::ios::badbit);
    cellMatrix cells;
    EXPECT_THROW(scope.Document()->CreateUndo(&stream, &cells, true, false), std::ios_base::failure);
    EXPECT_EQ(scope.Document()->GetFileSaveContext(), kFileSaveUser);
    EXPECT_TRUE(column->IsWriteCells());
}

TEST(UndoRedo, AStepThatCannotBeWrittenIsLeftOutAndTheChangeGoesOn)
{
    UndoScope scope;
    scope.AddColumn({1});
    scope.Brain()->RecordComboUndo(L"kept", true, false);
    // A column that throws while it writes stands for any writer running out of memory.
    struct ThrowingColumn : GColumn
    {
        using GColumn::GColumn;
        void WriteToXMBLStream(std::wostream*) override { throw std::bad_alloc(); }
    };
    GDataSet* dataSet = scope.World()->GetDataSet(L"Run");
    ASSERT_NE(dataSet, nullptr);
    auto* throwing = new ThrowingColumn(dataSet);
    dataSet->GetChildPtrList().push_back(throwing);
    scope.Document()->SetDirty(false);
    scope.Brain()->RecordComboUndo(L"lost", true, false);
    EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), 1u);
    EXPECT_NE(scope.Brain()->GetTopUndoString().find(L"kept"), cppstring::npos);
    EXPECT_TRUE(scope.Document()->IsDirty());
    EXPECT_EQ(scope.Document()->GetFileSaveContext(), kFileSaveUser);
}
