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
#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "document/cellMatrix.h"
#include "document/SMathConstant.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "sensors/GMBLSensor.h"
#include "units/SUnitConversion.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUndoRedoTest
{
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

using GResourceText::Text;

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
    cells.columns.emplace_back().AppendNumber(9);  // an earlier snapshot's leftovers go
    scope.Document()->CreateUndo(&stream, &cells, true, false);

    const StdIDVector ids = scope.World()->GetAllColumnIDs();
    ASSERT_EQ(cells.columns.size(), ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index)
    {
        const std::vector<GCell> expected = scope.World()->GetColumn(ids[index])->GetCells();
        ASSERT_EQ(cells.columns[index].Size(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row)
        {
            const GCell copied = cells.columns[index].Cell(row);
            EXPECT_TRUE(SameBits(copied.GetValue(), expected[row].GetValue()));
            EXPECT_EQ(copied.GetType(), expected[row].GetType());
            EXPECT_EQ(copied.GetState(), expected[row].GetState());
            EXPECT_EQ(copied.Text(), expected[row].Text());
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

namespace
{
// The values of every column, in the data world's order, as bit patterns (text cells as -1).
std::vector<std::vector<std::uint64_t>> ColumnBits(const GDataWorld* world)
{
    std::vector<std::vector<std::uint64_t>> bits;
    for (const StdIDT id : world->GetAllColumnIDs())
    {
        bits.emplace_back();
        for (const GCell& cell : world->GetColumn(id)->GetCells())
            bits.back().push_back(cell.GetType() == kCellText ? ~std::uint64_t(0)
                                                              : std::bit_cast<std::uint64_t>(cell.GetValue()));
    }
    return bits;
}
}  // namespace

TEST(UndoRedo, UndoBringsBackDeletedColumnsWithTheirExactCellsAndRedoTakesThemAwayAgain)
{
    UndoScope scope;
    GColumn* kept = scope.AddColumn({0.1, 1.0 / 3.0, std::numeric_limits<double>::denorm_min(), -0.0});
    kept->AddTextCell(L"note");
    GColumn* deleted = scope.AddColumn({6.02214076e23, std::nextafter(1.0, 0.0)});
    const StdIDT deletedID = deleted->GetID();
    const auto before = ColumnBits(scope.World());
    const std::uint64_t pages = scope.Document()->GetNumPages();

    scope.Brain()->RecordComboUndo(L"Delete", true, false);
    StdIDVector doomed{deletedID};
    scope.World()->DeleteObjects(&doomed, false);
    kept->SetCellValue(0, 42.0);
    scope.AddColumn({7});  // added after the step: gone after the undo
    const auto after = ColumnBits(scope.World());
    ASSERT_NE(after, before);

    GMessenger::AppMessage(GMsg::kUndo, nullptr);
    EXPECT_EQ(ColumnBits(scope.World()), before);
    EXPECT_NE(scope.World()->GetColumn(deletedID), nullptr) << "the column comes back under its own ID";
    EXPECT_EQ(scope.Document()->GetNumPages(), pages);
    EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), 0u);
    EXPECT_EQ(scope.Brain()->GetNumPossibleRedos(), 1u);

    GMessenger::AppMessage(GMsg::kRedo, nullptr);
    EXPECT_EQ(ColumnBits(scope.World()), after);
    EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), 1u);
    EXPECT_EQ(scope.Brain()->GetNumPossibleRedos(), 0u);
}

TEST(UndoRedo, AStepWithoutTheDataRebuildsThePagesAndLeavesTheDataAsTheyAre)
{
    UndoScope scope;
    scope.AddColumn({1, 2, 3});
    const std::uint64_t pages = scope.Document()->GetNumPages();
    scope.Brain()->RecordComboUndo(L"Pages only", false, false);
    // A page added without a step of its own, so that the step above is the one undone.
    scope.Document()->GetChildPtrList().push_back(scope.Document()->CreatePage().release());
    GColumn* collected = scope.AddColumn({4, 5});
    const StdIDT collectedID = collected->GetID();
    const auto data = ColumnBits(scope.World());
    ASSERT_EQ(scope.Document()->GetNumPages(), pages + 1);

    scope.Brain()->DoAppUndo();
    EXPECT_EQ(scope.Document()->GetNumPages(), pages);
    EXPECT_EQ(ColumnBits(scope.World()), data);
    EXPECT_EQ(scope.World()->GetColumn(collectedID), collected) << "the data objects are the same objects";
}

TEST(UndoRedo, ADeletedPageComesBackAsThePageOnShow)
{
    UndoScope scope;
    scope.Document()->InsertNewPage(SAddNewPage());
    scope.Document()->InsertNewPage(SAddNewPage());
    scope.Document()->SetCurrentPageIndex(1, true);
    const StdIDT pageID = scope.Document()->GetCurrentPage()->GetID();
    const std::uint64_t pages = scope.Document()->GetNumPages();

    scope.Document()->DoDeleteCurrentPage();  // records its own step first
    ASSERT_EQ(scope.Document()->GetNumPages(), pages - 1);
    scope.Document()->SetCurrentPageIndex(0, true);

    scope.Brain()->DoAppUndo();
    ASSERT_EQ(scope.Document()->GetNumPages(), pages);
    EXPECT_EQ(scope.Document()->GetCurrentPageIndex(), 1u);
    EXPECT_EQ(scope.Document()->GetCurrentPage()->GetID(), pageID);
    EXPECT_TRUE(scope.Document()->GetCurrentPage()->IsShown());
}

TEST(UndoRedo, UndoingPastASaveLeavesChangesToSaveAndRedoingBackToItDoesNot)
{
    UndoScope scope;
    scope.Document()->SetDirty(false);
    scope.Brain()->RecordComboUndo(L"Edit", false, false);
    ASSERT_TRUE(scope.Document()->IsDirty());
    scope.Document()->SetDirty(false);  // saved

    scope.Brain()->DoAppUndo();
    EXPECT_TRUE(scope.Document()->IsDirty());
    scope.Brain()->DoAppRedo();
    EXPECT_FALSE(scope.Document()->IsDirty());
    // The step made from the clean state counts as unsaved once the document was saved after it.
    scope.Brain()->DoAppUndo();
    EXPECT_TRUE(scope.Document()->IsDirty());
}

TEST(UndoRedo, NamedConstantsComeBackWithTheirExactValues)
{
    UndoScope scope;
    const std::vector<SMathConstant> saved = scope.Document()->GetMathConstants();
    scope.Document()->AddMathConstant(L"k", 1.0 / 3.0, 0.1, L"N/m");
    const std::vector<SMathConstant> before = scope.Document()->GetMathConstants();
    scope.Brain()->RecordComboUndo(L"Constants", false, false);
    scope.Document()->SetMathConstant(L"k", 2.5, 1, L"m");
    scope.Document()->AddMathConstant(L"later", 1, 1, L"");

    scope.Brain()->DoAppUndo();
    const std::vector<SMathConstant> restored = scope.Document()->GetMathConstants();
    ASSERT_EQ(restored.size(), before.size());
    for (std::size_t index = 0; index < before.size(); ++index)
    {
        EXPECT_EQ(restored[index].name, before[index].name);
        EXPECT_TRUE(SameBits(restored[index].value, before[index].value)) << index;
        EXPECT_EQ(restored[index].units, before[index].units);
    }
    scope.Document()->SetMathConstants(saved);
}

TEST(UndoRedo, TheSensorsKeepTheirColumnsAndGetBackTheirDisplayedUnits)
{
    UndoScope scope;
    GMBLBrain controller(scope.Brain());
    auto* sensor = new GMBLSensor(&controller, L"Temperature");
    controller.GetChildPtrList().push_back(sensor);
    sensor->SetConversions({SUnitConversion{L"°C", L"K"}, SUnitConversion{L"°C", L"°F"}});
    // The restore rebuilds the column under the same ID: only the ID outlives the undo.
    const StdIDT columnID = scope.AddColumn({20.5, 21.0})->GetID();
    sensor->SetSensorColumnID(columnID);
    sensor->SetDisplayedUnitIndex(1);

    scope.Brain()->RecordComboUndo(L"Units", true, false);
    sensor->SetDisplayedUnitIndex(0);
    scope.Brain()->DoAppUndo();
    EXPECT_EQ(sensor->GetDisplayedUnitIndex(), 1);
    EXPECT_EQ(sensor->GetSensorColumnID(), columnID);
    ASSERT_NE(scope.World()->GetColumn(sensor->GetSensorColumnID()), nullptr);

    // The calibration's own units (-1) come back as well.
    sensor->SetDisplayedUnitIndex(-1);
    scope.Brain()->RecordComboUndo(L"Units", false, false);
    sensor->SetDisplayedUnitIndex(1);
    scope.Brain()->DoAppUndo();
    EXPECT_EQ(sensor->GetDisplayedUnitIndex(), -1);
}

TEST(UndoRedo, StepsRecordedWhileTheSnapshotIsReadDoNotLandOnTheStacks)
{
    UndoScope scope;
    scope.AddColumn({1});
    scope.Brain()->RecordComboUndo(L"First", true, false);
    scope.Brain()->RecordComboUndo(L"Second", true, false);
    scope.Brain()->DoAppUndo();
    EXPECT_EQ(scope.Brain()->GetNumPossibleUndos(), 1u);
    EXPECT_EQ(scope.Brain()->GetNumPossibleRedos(), 1u);
    EXPECT_FALSE(scope.Document()->IsRestoringUndo());
    EXPECT_EQ(scope.Document()->GetFileSaveContext(), kFileSaveUser);
}

TEST(UndoRedo, RealsThatObjectsStreamIntoASnapshotKeepEveryDigit)
{
    UndoScope scope;
    SPageDlgOptions options = scope.Document()->GetCurrentPage()->GetSPageDlgOptions();
    options.lineSpacing = 1.0 / 3.0;
    scope.Document()->GetCurrentPage()->SetSPageDlgOptions(options);
    std::wostringstream stream;
    cellMatrix cells;
    scope.Document()->CreateUndo(&stream, &cells, false, false);
    std::wostringstream exact;
    exact.precision(17);
    exact << 1.0 / 3.0;
    EXPECT_NE(stream.str().find(exact.str()), std::wstring::npos) << exact.str();
    EXPECT_EQ(stream.precision(), std::wostringstream().precision()) << "the stream's own setting is put back";
}

TEST(UndoRedo, AConstantHalfReadBeforeARestoreLeavesNothingInTheRestoredOnes)
{
    UndoScope scope;
    const std::vector<SMathConstant> saved = scope.Document()->GetMathConstants();
    // A reading that broke off after a constant's units, before its name.
    std::wistringstream broken(L"<MathConstantUnits>leaked</MathConstantUnits>");
    GFileIO brokenReader(&broken, 0, cppstring());
    ASSERT_EQ(brokenReader.GetNextTag(), kTagMathConstantUnits);
    ASSERT_TRUE(scope.Document()->ProcessMathConstantTag(&brokenReader, kTagMathConstantUnits));

    // The one-tag form of a constant leaves the units as the record has them.
    std::wistringstream snapshot(L"<Page>\n</Page>\n<MathConstant>2 1 1 1 k</MathConstant>\n");
    scope.Document()->RestoreUndo(&snapshot, nullptr, false, false);
    SMathConstant restored;
    ASSERT_TRUE(scope.Document()->GetMathConstant(L"k", &restored));
    EXPECT_EQ(restored.units, L"");
    EXPECT_EQ(restored.value, 2.0);
    EXPECT_GE(scope.Document()->GetNumPages(), 1u);
    scope.Document()->SetMathConstants(saved);
}

TEST(UndoRedo, TheTitleOfThePageOnShowIsInItsSnapshotAndComesBack)
{
    UndoScope scope;
    GDocument* document = scope.Document();
    document->InsertNewPage(SAddNewPage());
    document->InsertNewPage(SAddNewPage());
    const cppstring title = L"Cart <run> & ramp";
    document->GetCurrentPage()->SetTitle(title);
    const std::uint64_t shown = document->GetCurrentPageIndex();

    std::wostringstream stream;
    cellMatrix cells;
    document->CreateUndo(&stream, &cells, false, false);
    EXPECT_NE(stream.str().find(L"<PageTitle>Cart"), std::wstring::npos) << stream.str();

    scope.Brain()->RecordComboUndo(L"Title", false, false);
    document->GetCurrentPage()->SetTitle(L"changed");
    scope.Brain()->DoAppUndo();
    ASSERT_EQ(document->GetCurrentPageIndex(), shown);
    EXPECT_EQ(document->GetCurrentPage()->GetTitle(), title);
    scope.Brain()->DoAppRedo();
    EXPECT_EQ(document->GetCurrentPage()->GetTitle(), L"changed");
}
}  // namespace InUndoRedoTest
