// Undoing an import of another document file's data sets and calculated columns, with the
// application's own undo. The import itself is tested with the document's tests
// (src/document/tests/DocumentImportTest.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "TestEnvironment.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "formula/GCalcColumnSource.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentImportUndoTest
{
namespace
{
// With the application's own undo: undoing the import takes away everything it added.
TEST(DocumentImportUndo, UndoingTheImportRemovesWhatItAdded)
{
    GraphoniTest::BrainScope brain;
    GXColor::InitializeColors();
    GMessenger::DeleteAllPendingMessages();
    brain.World()->DestroyDataWorld();
    GetSourceServer()->DeleteAllSources();
    GDataSet* own = brain.World()->AddNewDataSet(L"Own");
    own->AddNewColumn(L"Mass")->SetCellValue(0, 1.5);

    const std::string path = GraphoniTest::TemporaryHome() + "/import-undo.gmbl";
    {
        auto stored = std::make_unique<GDataSet>(brain.World());
        stored->SetName(L"Run 1");
        GColumn* time = stored->AddNewColumn(L"Time");
        time->SetCellValue(0, 0.5);
        GCalcColumnSource source(nullptr);
        source.SetOutputColumnID(stored->AddNewColumn(L"Twice")->GetID());
        source.SetEquation(L"\"Time\"*2");
        std::wofstream out(path);
        out << L"<Document>\n";
        stored->WriteToXMBLStream(&out);
        source.WriteToXMBLStream(&out);
        out << L"</Document>\n";
    }
    const std::uint64_t undosBefore = brain->GetNumPossibleUndos();
    GFileRef file;
    file.Assign(std::wstring(path.begin(), path.end()).c_str());
    const SFileImportInfo info = brain->GetDocument()->OnFileImportGraphoniPro(kFileTypeAllDocuments, &file, false, true, true);
    ASSERT_EQ(info.dataSetIDs.size(), 1u);
    ASSERT_EQ(brain.World()->GetDataSetIDs().size(), 2u);
    ASSERT_EQ(brain->GetNumPossibleUndos(), undosBefore + 1);

    GMessenger::DeleteAllPendingMessages();
    brain->DoAppUndo();
    EXPECT_EQ(brain.World()->GetDataSetIDs().size(), 1u);
    EXPECT_EQ(brain.World()->GetDataSet(info.dataSetIDs[0]), nullptr);
    ASSERT_NE(brain.World()->GetColumn(L"Mass"), nullptr);
    EXPECT_EQ(brain.World()->GetColumn(L"Mass")->GetCellValue(0), 1.5);
    std::size_t calcSources = 0;
    for (GStdObject* child : GetSourceServer()->GetChildPtrList())
        calcSources += dynamic_cast<GCalcColumnSource*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(calcSources, 0u);

    GMessenger::DeleteAllPendingMessages();
    brain.World()->DestroyDataWorld();
    GetSourceServer()->DeleteAllSources();
    brain->ClearUndoAndRedo();
    std::remove(path.c_str());
}
}  // namespace
}  // namespace InDocumentImportUndoTest
