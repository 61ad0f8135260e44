// Copying, cutting and pasting page objects through the clipboard as page-object markup, pasted
// markup from elsewhere, and a page's block read back from a document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "DocumentTestKit.h"
#include "PageMarkupScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "core/EDataType.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Markup.h"
#include "page/GUIObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageMarkupTest
{
namespace
{
std::size_t CountOf(const cppstring& text, const cppstring& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != cppstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The document beside a data world, without the application brain.
using PageMarkup = PageMarkupTest::PageMarkupFixture<DocumentTest::DocumentWorldScene>;

TEST_F(PageMarkup, CopyAndPasteRoundTripThroughTheClipboard)
{
    GUIObject* graph = NewShape(GRealRect(1.0, 1.0, 4.0, 3.0));
    ASSERT_NE(graph, nullptr);
    const StdIDT original = graph->GetID();

    const cppstring markup = CopiedMarkup({graph});
    // The page's bounds and the document's ID lead; six Stop tags close the sections.
    EXPECT_EQ(markup.find(L"<CurrentPageBounds>"), 0u);
    EXPECT_NE(markup.find(L"<FileIDString>"), cppstring::npos);
    EXPECT_EQ(CountOf(markup, L"<Stop>"), 6u);
    EXPECT_EQ(CountOf(markup, L"<PageRectangle>"), 1u);
    EXPECT_TRUE(Page()->IsEnabledForMessage(GMsg::kPaste));

    // Each paste gives a copy with an ID of its own, a step further right and down than the one
    // before, and only that copy is selected.
    for (int paste = 1; paste <= 2; ++paste)
    {
        Page()->Message(GMsg::kPaste, nullptr);
        const StdIDVector ids = Page()->GetChildIDVector();
        ASSERT_EQ(ids.size(), static_cast<std::size_t>(paste + 1));
        GUIObject* copy = Object(ids.back());
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetID(), original);
        EXPECT_EQ(copy->GetType(), kPageRectangleType);
        const GRealRect bounds = copy->GetXBounds();
        EXPECT_NEAR(bounds.left_, 1.0 + 0.25 * paste, 1e-5);
        EXPECT_NEAR(bounds.top_, 1.0 + 0.25 * paste, 1e-5);
        // Bounds are stored to the precision of the page's drawing.
        EXPECT_NEAR(bounds.Width(), 3.0, 1e-5);
        EXPECT_NEAR(bounds.Height(), 2.0, 1e-5);
        EXPECT_EQ(Page()->GetSelectedObjectIDs(), StdIDVector{copy->GetID()});
    }
}

TEST_F(PageMarkup, CutCopiesTheSelectionWithItsUnlockedObjectsAndDeletesIt)
{
    GUIObject* locked = NewShape(GRealRect(1.0, 1.0, 3.0, 2.0));
    ASSERT_NE(locked, nullptr);
    locked->SetLocked(true);
    locked->SetSelected(true);
    Page()->OSClearClipboard();

    // Only locked objects selected: nothing at all, not even the copy.
    EXPECT_FALSE(Page()->IsEnabledForMessage(GMsg::kCut));
    Page()->Message(GMsg::kCut, nullptr);
    EXPECT_EQ(Page()->GetNumObjects(), 1u);
    EXPECT_FALSE(GPage::OSPageObjectsAvailableInClipboard());

    GUIObject* free = NewShape(GRealRect(4.0, 1.0, 6.0, 2.0));
    ASSERT_NE(free, nullptr);
    const StdIDT freeID = free->GetID();
    free->SetSelected(true);
    EXPECT_TRUE(Page()->IsEnabledForMessage(GMsg::kCut));
    Page()->Message(GMsg::kCut, nullptr);
    EXPECT_EQ(Page()->GetChildIDVector(), StdIDVector{locked->GetID()});
    cppstring markup;
    ASSERT_TRUE(GPage::OSPageObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(CountOf(markup, L"<PageRectangle>"), 2u);

    // After a cut the stored ID is free again: the pasted graph keeps it.
    Page()->Message(GMsg::kPaste, nullptr);
    EXPECT_NE(Object(freeID), nullptr);
}

TEST_F(PageMarkup, ForeignMarkupChangesNothingOfThePage)
{
    GPage* page = Page();
    const SPageDlgOptions options = page->GetSPageDlgOptions();
    const GDeviceRect replay = page->GetReplayPosition();
    const bool replayShowing = page->IsReplayShowing();
    const StdIDT pageID = page->GetID();
    const std::uint64_t pages = Document()->GetNumPages();

    // Whatever a section holds beyond what our writer puts there is passed over: page settings,
    // IDs, the replay window, a whole page among the data sets, sources among the data sets.
    const cppstring markup = L"<CurrentPageBounds>0 0 10 7.5</CurrentPageBounds>\n"
                             L"<FileIDString>someone else</FileIDString>\n"
                             L"<ID>" + std::to_wstring(pageID + 1000) + L"</ID>\n"
                             L"<PageTitle>Taken over</PageTitle>\n"
                             L"<PageColor>1 2 3</PageColor>\n"
                             L"<PageGraphPaper>1</PageGraphPaper>\n"
                             L"<PageReplayWindowPosition>1 5 6 500 400</PageReplayWindowPosition>\n"
                             L"<PageRectangle>\n</PageRectangle>\n"
                             L"<Stop>End of GUIObjects</Stop>\n"
                             L"<PageTitle>Again</PageTitle>\n"
                             L"<Stop>End of CurveFit FunctionModels</Stop>\n"
                             L"<Page>\n<PageTitle>Added</PageTitle>\n</Page>\n"
                             L"<Stop>End of DataWorld Objects</Stop>\n"
                             L"<Page>\n</Page>\n"
                             L"<Stop>End of SourceServer Objects</Stop>\n"
                             L"<Stop>End of DataWorld Objects</Stop>\n"
                             L"<Stop>End of SourceServer Objects</Stop>\n";
    ASSERT_TRUE(page->AcceptClipData(::PageMarkup::kDataTypePageObjectsMarkup, const_cast<cppstring*>(&markup)));

    EXPECT_EQ(Document()->GetNumPages(), pages);
    EXPECT_EQ(Document()->GetCurrentPage(), page);
    EXPECT_EQ(page->GetID(), pageID);
    EXPECT_EQ(page->GetTitle(), options.title);
    EXPECT_EQ(page->GetSPageDlgOptions().pageColor, options.pageColor);
    EXPECT_EQ(page->IsGraphPaper(), options.bGraphPaper);
    EXPECT_EQ(page->GetReplayPosition(), replay);
    EXPECT_EQ(page->IsReplayShowing(), replayShowing);
    // The page object it brings is pasted, and tracking ended: nothing stays tagged.
    EXPECT_EQ(page->GetNumObjects(), 1u);
    EXPECT_FALSE(page->IsTagged());
    EXPECT_TRUE(page->GetTaggedOrUntaggedObjects(true).empty());
    EXPECT_FALSE(m_scene.World()->IsTagged());
}

TEST_F(PageMarkup, BrokenOffOrEmptyMarkupLeavesNothingTagged)
{
    struct Case
    {
        const char* what;
        cppstring markup;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"empty", L"", false},
        {"cut inside an object", L"<CurrentPageBounds>0 0 10 8</CurrentPageBounds>\n<PageRectangle>\n  <ID>", true},
        {"cut inside the page bounds", L"<CurrentPageBounds>0 0 1", true},
        {"only end tags", L"</Stop></PageGroup></Page>", true},
        {"group without end", L"<PageGroup>\n<PageGroup>\n<PageRectangle>\n", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Page()->AcceptClipData(::PageMarkup::kDataTypePageObjectsMarkup, const_cast<cppstring*>(&c.markup)),
                  c.accepted);
        EXPECT_FALSE(Page()->IsTagged());
        EXPECT_FALSE(Document()->IsTagged());
        EXPECT_TRUE(Page()->GetTaggedOrUntaggedObjects(true).empty());
    }
    cppstring text = L"<CurrentPageBounds>0 0 10 8</CurrentPageBounds>";
    EXPECT_FALSE(Page()->AcceptClipData(kDataTypeText, &text));
}

TEST_F(PageMarkup, MarkupWithoutPageBoundsKeepsTheObjectsSizes)
{
    GUIObject* graph = NewShape(GRealRect(2.0, 1.0, 5.0, 3.0));
    ASSERT_NE(graph, nullptr);
    cppstring markup = CopiedMarkup({graph});
    const std::size_t end = markup.find(L"</CurrentPageBounds>");
    ASSERT_NE(end, cppstring::npos);
    struct Case
    {
        const char* what;
        cppstring bounds;
    };
    const cppstring rest = markup.substr(markup.find(L'\n', end) + 1);
    for (const Case& c : std::vector<Case>{{"no bounds", L""},
                                           {"zero bounds", L"<CurrentPageBounds>0 0 0 0</CurrentPageBounds>\n"},
                                           {"no width", L"<CurrentPageBounds>3 0 3 8</CurrentPageBounds>\n"}})
    {
        SCOPED_TRACE(c.what);
        cppstring pasted = c.bounds + rest;
        ASSERT_TRUE(Page()->AcceptClipData(::PageMarkup::kDataTypePageObjectsMarkup, &pasted));
        GUIObject* copy = Object(Page()->GetChildIDVector().back());
        ASSERT_NE(copy, nullptr);
        const GRealRect bounds = copy->GetXBounds();
        EXPECT_TRUE(std::isfinite(bounds.left_) && std::isfinite(bounds.top_));
        EXPECT_TRUE(std::isfinite(bounds.right_) && std::isfinite(bounds.bottom_));
        EXPECT_GT(bounds.Width(), 0.0);
        EXPECT_GT(bounds.Height(), 0.0);
    }
}

TEST_F(PageMarkup, APageReadsGroupsOfLinkedGraphsAndSizesObjectsStoredWithoutOne)
{
    GUIObject* first = NewGraph(GRealRect(1.0, 1.0, 3.0, 2.0));
    GUIObject* second = NewGraph(GRealRect(1.0, 3.0, 3.0, 4.0));
    ASSERT_TRUE(first && second);
    std::wostringstream written;
    Page()->WriteToXMBLStream(&written);
    Empty();

    // The two graphs inside a group, the second stored with empty bounds.
    cppstring block = written.str();
    const std::size_t firstGraph = block.find(L"<PageGraphCartesian>");
    const std::size_t secondGraph = block.rfind(L"<PageGraphCartesian>");
    const std::size_t pageEnd = block.rfind(L"</Page>");
    ASSERT_NE(firstGraph, secondGraph);
    ASSERT_NE(pageEnd, cppstring::npos);
    const std::size_t bounds = block.find(L"<Bounds>", secondGraph);
    ASSERT_NE(bounds, cppstring::npos);
    const std::size_t boundsEnd = block.find(L"</Bounds>", bounds);
    block.insert(pageEnd, L"</PageGroup>\n");
    block.replace(bounds, boundsEnd - bounds, L"<Bounds>0 0 0 0 ");
    block.insert(firstGraph, L"<PageGroup>\n");

    std::unique_ptr<GPage> page = Document()->CreatePage();
    page->ClearAutoArrangePending();
    std::wistringstream in(block);
    GFileIO reader(&in, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagPage);
    page->ReadFromFile(&reader);

    const StdIDVector graphs = page->GetObjectIDsOfType(kPageGraphCartesianType);
    ASSERT_EQ(graphs.size(), 2u);
    for (StdIDT id : graphs)
    {
        auto* graph = dynamic_cast<GUIObject*>(page->GetChildPtrByID(id));
        ASSERT_NE(graph, nullptr);
        const StdIDVector links = graph->GetXLinkIDs();
        // Each is linked to the other.
        for (StdIDT other : graphs)
            EXPECT_EQ(std::find(links.begin(), links.end(), other) != links.end(), other != id);
    }
    auto* unsized = dynamic_cast<GUIObject*>(page->GetChildPtrByID(graphs.back()));
    ASSERT_NE(unsized, nullptr);
    const SRealPoint size = unsized->GetDefaultSize();
    EXPECT_EQ(unsized->GetXBounds(), GRealRect(0.0, 0.0, size.x, size.y));
    EXPECT_TRUE(page->IsAutoArrangePending());
}
TEST_F(PageMarkup, DataSetsGoWholeOrWithTheNamedObjectsAloneAndStayWritable)
{
    GDataWorld* world = m_scene.World();
    GDataSet* partial = world->AddNewDataSet(L"Markup Partial");
    GDataSet* whole = world->AddNewDataSet(L"Markup Whole");
    ASSERT_TRUE(partial && whole);
    GColumn* wanted = partial->AddNewColumn(L"Wanted Column");
    GColumn* unwanted = partial->AddNewColumn(L"Unwanted Column");
    GColumn* member = whole->AddNewColumn(L"Member Column");
    ASSERT_TRUE(wanted && unwanted && member);
    unwanted->SetWriteOn(false);

    std::wostringstream out;
    ::PageMarkup::CopyNonPageObjects(&out, {wanted->GetID(), whole->GetID()});
    const cppstring text = out.str();
    EXPECT_NE(text.find(L"Markup Partial"), cppstring::npos);
    EXPECT_NE(text.find(L">Wanted Column<"), cppstring::npos);
    EXPECT_EQ(text.find(L">Unwanted Column<"), cppstring::npos);
    EXPECT_NE(text.find(L"Markup Whole"), cppstring::npos);
    EXPECT_NE(text.find(L">Member Column<"), cppstring::npos);
    EXPECT_EQ(CountOf(text, L"<Stop>"), 2u);
    // Afterwards everything is writable again, whatever it was before.
    for (GStdObject* object : {static_cast<GStdObject*>(partial), static_cast<GStdObject*>(whole),
                               static_cast<GStdObject*>(wanted), static_cast<GStdObject*>(unwanted),
                               static_cast<GStdObject*>(member)})
        EXPECT_TRUE(object->IsWriteOn());
    world->DeleteDataSet(L"Markup Partial", false);
    world->DeleteDataSet(L"Markup Whole", false);
}

TEST_F(PageMarkup, TheDataShownIsReadOnlyFromAnotherDocument)
{
    GDataWorld* world = m_scene.World();
    struct Case
    {
        const char* what;
        cppstring idString;
        std::size_t dataSetsAdded;
    };
    for (const Case& c : std::vector<Case>{{"same document", Document()->GetIDString(), 0},
                                           {"another document", L"another document's ID", 1}})
    {
        SCOPED_TRACE(c.what);
        const std::size_t before = world->GetChildPtrList().size();
        cppstring markup = L"<CurrentPageBounds>0 0 10 7.5</CurrentPageBounds>\n<FileIDString>" + c.idString +
                           L"</FileIDString>\n"
                           L"<PageRectangle>\n<Bounds>1 1 3 2 </Bounds>\n</PageRectangle>\n"
                           L"<Stop>End of GUIObjects</Stop>\n<Stop>End of CurveFit FunctionModels</Stop>\n"
                           L"<Stop>End of DataWorld Objects</Stop>\n<Stop>End of SourceServer Objects</Stop>\n"
                           L"<DataSet>\n<DataSetName>Shown Run</DataSetName>\n</DataSet>\n"
                           L"<Stop>End of DataWorld Objects</Stop>\n<Stop>End of SourceServer Objects</Stop>\n";
        ASSERT_TRUE(Page()->AcceptClipData(::PageMarkup::kDataTypePageObjectsMarkup, &markup));
        const std::size_t after = world->GetChildPtrList().size();
        // An empty data set made on its own may give way to the pasted data from elsewhere.
        EXPECT_LE(after, before + c.dataSetsAdded);
        bool shownRunRead = false;
        for (GStdObject* child : world->GetChildPtrList())
            if (auto* dataSet = dynamic_cast<GDataSet*>(child); dataSet && dataSet->GetName().find(L"Shown Run") == 0)
                shownRunRead = true;
        EXPECT_EQ(shownRunRead, c.dataSetsAdded == 1);
        if (shownRunRead)
            world->DeleteDataSet(L"Shown Run", false);
    }
}

TEST_F(PageMarkup, DroppedDataObjectsMakeATableInsideThePage)
{
    const GRealRect page = Page()->GetXBounds();
    StdIDVector vanished{987654321};
    const SRealPoint corner(page.right_ - 0.1, page.bottom_ - 0.1);
    EXPECT_FALSE(Page()->AcceptDragData(kDataTypeText, &vanished, corner));
    EXPECT_EQ(Page()->GetNumObjects(), 0u);

    // Nothing that still exists was dropped: an empty table, and false.
    EXPECT_FALSE(Page()->AcceptDragData(kDataTypeDataObjects, &vanished, corner));
    const StdIDVector tables = Page()->GetAllTables();
    ASSERT_EQ(tables.size(), 1u);
    GUIObject* table = Object(tables.front());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->GetXBounds().IsInside(page));
    EXPECT_EQ(Page()->GetSelectedObjectIDs(), tables);

    // A data set dropped beside a vanished ID: a second table shows its columns.
    GDataSet* run = m_scene.World()->AddNewDataSet(L"Dropped");
    const StdIDVector columns{run->AddNewColumn(L"Time")->GetID(), run->AddNewColumn(L"Force")->GetID()};
    StdIDVector dropped{987654321, run->GetID()};
    EXPECT_TRUE(Page()->AcceptDragData(kDataTypeDataObjects, &dropped, SRealPoint(1, 1)));
    ASSERT_EQ(Page()->GetAllTables().size(), 2u);
    EXPECT_EQ(Object(Page()->GetAllTables().back())->GetColumnIDVector(), columns);
    Empty();
    m_scene.World()->DeleteDataSet(L"Dropped", false);
}
}  // namespace

TEST_F(PageMarkup, ANewPageCopyingThePageOnShowTakesItsObjectsThroughTheirMarkup)
{
    GUIObject* first = NewShape(GRealRect(1.0, 1.0, 2.0, 2.0));
    GUIObject* second = NewShape(GRealRect(3.0, 1.0, 5.0, 4.0));
    GPage* old = Page();
    SAddNewPage request;
    request.choice = SAddNewPage::kCopyOfCurrentPage;
    request.bInsertAfterCurrent = true;
    request.newPageOptions = GPage::GetDefaultSPageDlgOptions();
    Document()->InsertNewPage(request);

    GPage* copy = Page();
    ASSERT_NE(copy, old);
    std::vector<GRealRect> bounds;
    for (GStdObject* child : copy->GetChildPtrList())
    {
        EXPECT_EQ(child->GetType(), kPageRectangleType);
        EXPECT_TRUE(child->GetID() != first->GetID() && child->GetID() != second->GetID());
        bounds.push_back(dynamic_cast<GUIObject*>(child)->GetXBounds());
    }
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_NEAR(bounds[1].Width(), 2.0, 1e-5);
    EXPECT_NEAR(bounds[1].Height(), 3.0, 1e-5);
    EXPECT_TRUE(first->IsSelected() && second->IsSelected());

    Empty();
    Document()->DoDeleteCurrentPage();
}
}  // namespace InPageMarkupTest
