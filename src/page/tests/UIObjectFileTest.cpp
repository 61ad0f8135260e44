// The stored form of page objects, placing new objects, copying, and the placement record of
// objects from the other analysis application's documents.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "PageHooks.h"
#include "UIObjectScene.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUIObjectFileTest
{
using UIObjectTest::CountingObject;

namespace
{
class UIObjectFile : public UIObjectTest::Scene
{
protected:
    UIObjectFile() { GFileIO::InitTagTypes(); }

    // The object's block, as a kind's container would hold it.
    static cppstring Block(GUIObject& object)
    {
        std::wostringstream out;
        GFileIO::nTab = 0;
        GFileIO::WriteStartTag(&out, kTagPageRectangle, true);
        object.WriteToXMBLStream(&out);
        GFileIO::WriteEndTag(&out, kTagPageRectangle, true);
        return out.str();
    }

    // A new object of the page reads the block.
    CountingObject& Read(const cppstring& block)
    {
        CountingObject& object = Add();
        std::wistringstream input(block);
        GFileIO reader(&input, 0, cppstring());
        EXPECT_EQ(reader.GetNextTag(), kTagPageRectangle);
        object.ReadFromFile(&reader);
        return object;
    }

    // A block of the common tags around the given ones.
    static cppstring BlockOf(const cppstring& tags)
    {
        const cppstring name = GFileIO::GetTagString(kTagPageRectangle);
        return L"<" + name + L">\n" + tags + L"</" + name + L">\n";
    }

    static cppstring Tag(ETagType tag, const cppstring& content)
    {
        const cppstring name = GFileIO::GetTagString(tag);
        return L"<" + name + L">" + content + L"</" + name + L">\n";
    }
};

TEST_F(UIObjectFile, ABlockReadsBackWhatWasWritten)
{
    CountingObject& linked = Add();
    CountingObject& yLinked = Add();
    CountingObject& owner = Add();
    CountingObject& object = Add();
    object.SetXBounds(GRealRect(1.25, 2.5, 4.125, 3.0625));
    object.SetSubordinateToID(owner.GetID());
    object.SetXSubordinateOffset(0.5, -0.75);
    object.SetBackgroundTransparent(true);
    SColor custom(0x1234, 0xABCD, 0x0F0F);
    custom.eColor = -1;  // a colour read from a file is no standard one
    object.SetBackgroundColor(custom);
    object.SetAddNewData(true);
    object.SetLocked(true);
    object.SetAutoCreated(true);
    object.SetXLinkIDs({linked.GetID()});
    object.SetYLinkIDs({yLinked.GetID()});
    object.GetFontSpecPtr()->SetFontSize(17);
    object.GetFontSpecPtr()->SetFontStyles(SFontStyles{true, false, true});

    const cppstring block = Block(object);
    // The stored IDs are taken by the object read back, so the original goes first.
    GStdObject::DeleteObject(&page, object.GetID());
    CountingObject& back = Read(block);

    const GRealRect b = back.GetXBounds();
    EXPECT_EQ(b.left_, 1.25);
    EXPECT_EQ(b.top_, 2.5);
    EXPECT_EQ(b.right_, 4.125);
    EXPECT_EQ(b.bottom_, 3.0625);
    EXPECT_EQ(back.GetSubordinateToID(), owner.GetID());
    EXPECT_EQ(back.GetXSubordinateOffset().x, 0.5);
    EXPECT_EQ(back.GetXSubordinateOffset().y, -0.75);
    EXPECT_TRUE(back.IsBackgroundTransparent());
    EXPECT_EQ(back.GetBackgroundColor().red, 0x1234);
    EXPECT_EQ(back.GetBackgroundColor().green, 0xABCD);
    EXPECT_EQ(back.GetBackgroundColor().blue, 0x0F0F);
    EXPECT_TRUE(back.IsAddNewData());
    EXPECT_TRUE(back.IsLocked());
    EXPECT_TRUE(back.IsAutoCreated());
    EXPECT_EQ(back.GetXLinkIDs(), StdIDVector{linked.GetID()});
    EXPECT_EQ(back.GetYLinkIDs(), StdIDVector{yLinked.GetID()});
    EXPECT_TRUE(back.IsBroadcastingTo(linked.GetID())) << "linked objects hear of changes";
    EXPECT_EQ(back.GetFontSpecPtr()->GetFontSize(), 17);
    EXPECT_TRUE(back.GetFontSpecPtr()->GetFontStyles().bold);
    EXPECT_TRUE(back.GetFontSpecPtr()->GetFontStyles().underline);
    EXPECT_EQ(UIObjectTest::Narrow(Block(back)), UIObjectTest::Narrow(block)) << "and writes the same block again";
}

TEST_F(UIObjectFile, TheTagsComeInTheirOrder)
{
    CountingObject& object = Add();
    const cppstring block = Block(object);
    std::size_t last = 0;
    for (const ETagType tag : {kTagID, kTagBroadcastTo, kTagVisible, kTagBounds, kTagSubordinateToID,
                               kTagSubordinateOffset, kTagBackgroundTransparent, kTagBackgroundColor, kTagAddNewData,
                               kTagLocked, kTagAutoCreated, kTagGraphLinkedIDs, kTagYLinkedIDs, kTagFont})
    {
        const std::size_t at = block.find(L"<" + GFileIO::GetTagString(tag) + L">");
        ASSERT_NE(at, cppstring::npos) << UIObjectTest::Narrow(GFileIO::GetTagString(tag));
        EXPECT_GT(at, last) << UIObjectTest::Narrow(GFileIO::GetTagString(tag));
        last = at;
    }
    EXPECT_NE(block.find(Tag(kTagGraphLinkedIDs, L"0 ")), cppstring::npos) << "an empty list is its count";
}

TEST_F(UIObjectFile, XLinksAreStoredAsTheyAreAndYLinksPruned)
{
    CountingObject& a = Add();
    CountingObject& b = Add();
    CountingObject& y = Add();
    CountingObject& gone = Add();
    CountingObject& object = Add();
    const StdIDT goneID = gone.GetID();
    object.SetXLinkIDs({a.GetID(), b.GetID(), a.GetID()});
    object.SetYLinkIDs({y.GetID(), goneID});
    GStdObject::DeleteObject(&page, goneID);

    const cppstring block = Block(object);
    const std::wstring xs = std::to_wstring(a.GetID()) + L" " + std::to_wstring(b.GetID()) + L" " +
                            std::to_wstring(a.GetID()) + L" ";
    EXPECT_NE(block.find(Tag(kTagGraphLinkedIDs, L"3 " + xs)), cppstring::npos) << UIObjectTest::Narrow(block);
    EXPECT_NE(block.find(Tag(kTagYLinkedIDs, L"1 " + std::to_wstring(y.GetID()) + L" ")), cppstring::npos) << UIObjectTest::Narrow(block);
    EXPECT_EQ(object.GetYLinkIDs(), StdIDVector{y.GetID()}) << "writing pruned the stored list";
}

TEST_F(UIObjectFile, FlagsAreSetOnlyByExactlyOne)
{
    struct Case
    {
        const wchar_t* content;
        bool expected;
    };
    for (const Case c : {Case{L"1", true}, Case{L"2", false}, Case{L"0", false}, Case{L"", false},
                         Case{L"yes", false}, Case{L"-1", false}})
    {
        CountingObject& object = Read(BlockOf(Tag(kTagAutoCreated, c.content) + Tag(kTagLocked, c.content) +
                                              Tag(kTagAddNewData, c.content) +
                                              Tag(kTagBackgroundTransparent, c.content)));
        EXPECT_EQ(object.IsAutoCreated(), c.expected) << UIObjectTest::Narrow(c.content);
        EXPECT_EQ(object.IsLocked(), c.expected) << UIObjectTest::Narrow(c.content);
        EXPECT_EQ(object.IsAddNewData(), c.expected) << UIObjectTest::Narrow(c.content);
        EXPECT_EQ(object.IsBackgroundTransparent(), c.expected) << UIObjectTest::Narrow(c.content);
    }
}

TEST_F(UIObjectFile, TheOtherApplicationsPositionTagsGiveAPlacePosition)
{
    struct Case
    {
        const char* what;
        cppstring tags;
        bool hasPosition;
        double x;
        double y;
    };
    const Case cases[] = {
        {"point x and y", Tag(kTagUDMGraphPointX, L"3.5") + Tag(kTagUDMGraphPointY, L"12"), true, 3.5, 12},
        {"annotation x and y", Tag(kTagUDMGraphAnnotationPlotX, L"-1") + Tag(kTagUDMGraphAnnotationPlotY, L"2.25"),
         true, -1, 2.25},
        {"one point", Tag(kTagUDMGraphPoint, L" 4  5 "), true, 4, 5},
        {"x alone", Tag(kTagUDMGraphPointX, L"3.5"), false, 3.5, NAN},
        {"no number", Tag(kTagUDMGraphPointX, L"abc") + Tag(kTagUDMGraphPointY, L"1"), false, NAN, 1},
        {"a point short of y", Tag(kTagUDMGraphPoint, L"7"), false, 7, NAN},
    };
    for (const Case& c : cases)
    {
        CountingObject& object = Read(BlockOf(c.tags));
        EXPECT_EQ(object.HasVMPositionData(), c.hasPosition) << c.what;
        const SRealPoint p = object.GetVMPosition();
        EXPECT_TRUE(std::isnan(c.x) ? std::isnan(p.x) : p.x == c.x) << c.what;
        EXPECT_TRUE(std::isnan(c.y) ? std::isnan(p.y) : p.y == c.y) << c.what;
        EXPECT_TRUE(object.Placed()) << c.what << ": the tags leave the flags alone";
        EXPECT_EQ(object.ReadyForPlacement(), c.hasPosition) << c.what;
    }
}

TEST_F(UIObjectFile, DamagedContentLeavesSafeValues)
{
    struct Case
    {
        const char* what;
        cppstring tags;
        GRealRect bounds;
        StdIDT owner;
        std::size_t xLinks;
    };
    const Case cases[] = {
        {"words for bounds", Tag(kTagBounds, L"left top right bottom"), GRealRect(0, 0, 0, 0), 0, 0},
        {"too few numbers", Tag(kTagBounds, L"1 2 3"), GRealRect(1, 2, 3, 0), 0, 0},
        {"a number too large ends the numbers", Tag(kTagBounds, L"1 1e999 3 4"), GRealRect(1, 0, 0, 0), 0, 0},
        {"a negative owner", Tag(kTagSubordinateToID, L"-5"), GRealRect(), 0, 0},
        {"a count larger than the list", Tag(kTagGraphLinkedIDs, L"99999999 5 6"), GRealRect(), 0, 2},
        {"a list of words", Tag(kTagGraphLinkedIDs, L"two a b"), GRealRect(), 0, 0},
        {"nested markup", Tag(kTagBackgroundColor, L"<Bounds>1 2 3 4</Bounds>"), GRealRect(), 0, 0},
        {"an unknown tag", L"<Mystery>1 2</Mystery>\n", GRealRect(), 0, 0},
    };
    for (const Case& c : cases)
    {
        CountingObject& object = Read(BlockOf(c.tags));
        if (c.what == std::string("words for bounds") || c.what == std::string("too few numbers") ||
            c.what == std::string("a number too large ends the numbers"))
        {
            const GRealRect b = object.GetXBounds();
            EXPECT_EQ(b.left_, c.bounds.left_) << c.what;
            EXPECT_EQ(b.top_, c.bounds.top_) << c.what;
            EXPECT_EQ(b.right_, c.bounds.right_) << c.what;
            EXPECT_EQ(b.bottom_, c.bounds.bottom_) << c.what;
        }
        EXPECT_EQ(object.GetSubordinateToID(), c.owner) << c.what;
        EXPECT_EQ(object.GetXLinkIDs().size(), c.xLinks) << c.what;
    }
}

TEST_F(UIObjectFile, NewObjectsCascadeAndStartAgainWhenThePageIsFull)
{
    struct Case
    {
        const char* what;
        GRealRect pageBounds;
        SRealPoint next;
        GRealRect expected;
        SRealPoint expectedNext;
    };
    const Case cases[] = {
        {"at the next location", GRealRect(0, 0, 10, 7.5), SRealPoint(1, 1), GRealRect(1, 1, 3, 2),
         SRealPoint(1.3, 1.3)},
        {"past the right edge", GRealRect(0, 0, 10, 7.5), SRealPoint(9, 1), GRealRect(0.3, 0.3, 2.3, 1.3),
         SRealPoint(0.6, 0.6)},
        {"past the bottom edge", GRealRect(0, 0, 10, 7.5), SRealPoint(1, 7), GRealRect(0.3, 0.3, 2.3, 1.3),
         SRealPoint(0.6, 0.6)},
        {"a page narrower than the object", GRealRect(0, 0, 1.5, 7.5), SRealPoint(0.3, 0.3),
         GRealRect(0.3, 0.3, 1.5, 1.3), SRealPoint(0.6, 0.6)},
    };
    for (const Case& c : cases)
    {
        page.SetXBounds(c.pageBounds);
        page.SetNextLocation(c.next);
        CountingObject& object = Add();
        const GRealRect b = object.GetXBounds();
        EXPECT_DOUBLE_EQ(b.left_, c.expected.left_) << c.what;
        EXPECT_DOUBLE_EQ(b.top_, c.expected.top_) << c.what;
        EXPECT_DOUBLE_EQ(b.right_, c.expected.right_) << c.what;
        EXPECT_DOUBLE_EQ(b.bottom_, c.expected.bottom_) << c.what;
        EXPECT_DOUBLE_EQ(page.GetNextLocation().x, c.expectedNext.x) << c.what;
        EXPECT_DOUBLE_EQ(page.GetNextLocation().y, c.expectedNext.y) << c.what;
    }
}

TEST_F(UIObjectFile, WithoutAPageOnShowANewObjectIsNotPlaced)
{
    ShowPage(nullptr);
    page.SetNextLocation(SRealPoint(2, 2));
    CountingObject& object = Add();
    EXPECT_EQ(object.GetXBounds().right_, 0.0);
    EXPECT_EQ(page.GetNextLocation().x, 2.0);
}

TEST_F(UIObjectFile, CopyTakesTheCommonStateButNotFontLinksOrBestSize)
{
    CountingObject& owner = Add();
    CountingObject& source = Add();
    CountingObject& target = Add();
    source.SetXBounds(GRealRect(2, 3, 5, 4));
    source.SetSubordinateToID(owner.GetID());
    source.SetXSubordinateOffset(0.25, 0.5);
    source.SetBackgroundColor(SColor(1, 2, 3));
    source.SetBackgroundTransparent(true);
    source.SetAddNewData(true);
    source.SetLocked(true);
    source.SetAutoCreated(true);
    source.GetFontSpecPtr()->SetFontSize(30);
    source.SetXLinkIDs({owner.GetID()});
    source.SetBestSize(SRealPoint(9, 9));

    target.Copy(&source);
    EXPECT_EQ(target.GetXBounds().left_, 2.0);
    EXPECT_EQ(target.GetXBounds().bottom_, 4.0);
    EXPECT_EQ(target.GetSubordinateToID(), owner.GetID());
    EXPECT_EQ(target.GetXSubordinateOffset().y, 0.5);
    EXPECT_EQ(target.GetBackgroundColor().blue, 3);
    EXPECT_TRUE(target.IsBackgroundTransparent());
    EXPECT_TRUE(target.IsAddNewData());
    EXPECT_TRUE(target.IsLocked());
    EXPECT_TRUE(target.IsAutoCreated());
    EXPECT_NE(target.GetFontSpecPtr()->GetFontSize(), 30);
    EXPECT_TRUE(target.GetXLinkIDs().empty());
    EXPECT_EQ(target.GetBestSize().x, 0.0);
}

TEST_F(UIObjectFile, CopyFromASelectedSourceSelectsAndFocusesTheOnlySelectedCopy)
{
    GPage other{&application};
    CountingObject& source = Add(&other);
    CountingObject& target = Add();
    CountingObject& bystander = Add();
    source.SetSelected(true);
    bystander.SetFocused(true);

    target.Copy(&source);
    EXPECT_TRUE(target.IsSelected());
    EXPECT_TRUE(target.IsFocused());
    EXPECT_FALSE(bystander.IsFocused()) << "the page on show has one focused object";
    EXPECT_TRUE(source.IsFocused()) << "the source lies on another page";
    GStdObject::DeleteObject(&other, source.GetID());
}

TEST_F(UIObjectFile, CopyFromAFocusedSourceOnThePageTakesItsFocus)
{
    CountingObject& source = Add();
    CountingObject& target = Add();
    source.SetFocused(true);
    target.Copy(&source);
    EXPECT_FALSE(target.IsSelected());
    EXPECT_TRUE(target.IsFocused());
    EXPECT_FALSE(source.IsFocused());
}

TEST_F(UIObjectFile, ANewObjectTakesTheSettingsOfTheLastOfItsKind)
{
    static GUIObject* s_given = nullptr;
    class Remembering : public CountingObject
    {
    public:
        using CountingObject::CountingObject;
        void CopyFromMostRecentlyCreated(GUIObject* mostRecent) override { s_given = mostRecent; }
    };
    GStdObject document(kDocumentType, &application);
    GPage onDocument(&document);
    document.GetChildPtrList().push_back(&onDocument);
    auto* first = new CountingObject(&onDocument);
    onDocument.GetChildPtrList().push_back(first);
    auto* last = new CountingObject(&onDocument);
    onDocument.GetChildPtrList().push_back(last);
    auto* text = new CountingObject(&onDocument, kPageTextType);
    onDocument.GetChildPtrList().push_back(text);
    auto* made = new Remembering(&onDocument);
    onDocument.GetChildPtrList().push_back(made);

    made->SetupCopyFromMostRecentlyCreated();
    EXPECT_EQ(s_given, last);

    // The page runs it on every object a create command makes.
    s_given = nullptr;
    GraphoniTest::PageObjectFactoryScope factory(
        [](EStdObjectType type, GStdObject* parent) -> std::unique_ptr<GStdObject> {
            return std::make_unique<Remembering>(parent, type);
        });
    const StdIDT firstTable = onDocument.CreateNewUIObject(GMsg::kCreateTable, nullptr);
    EXPECT_EQ(s_given, nullptr) << "the first table has no model";
    onDocument.CreateNewUIObject(GMsg::kCreateTable, nullptr);
    ASSERT_NE(s_given, nullptr);
    EXPECT_EQ(s_given->GetID(), firstTable);
    s_given = nullptr;
    auto* alone = new Remembering(&onDocument, kPageOvalType);
    onDocument.GetChildPtrList().push_back(alone);
    alone->SetupCopyFromMostRecentlyCreated();
    EXPECT_EQ(s_given, nullptr) << "no other object of its kind";
    onDocument.DestroyAllChildren();
    document.GetChildPtrList().clear();
}

TEST_F(UIObjectFile, ThePlacementRecord)
{
    GraphoniTest::DocumentFileQueriesScope queries;
    static bool s_vm4 = false;
    static bool s_opening = false;
    SDocumentFileQueries fileQueries = queries.Previous();
    fileQueries.isFileVM4 = [] { return s_vm4; };
    queries.Install(fileQueries);
    SDataApplicationServices services = m_services.Previous();
    services.currentPageID = &UIObjectTest::CurrentPageID;
    services.isDoingFileNewOrOpen = [] { return s_opening; };
    m_services.Install(services);

    struct Case
    {
        bool vm4;
        bool opening;
        bool placed;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, false}})
    {
        s_vm4 = c.vm4;
        s_opening = c.opening;
        SVM4PagePositionInfo info;
        EXPECT_EQ(info.Placed(), c.placed) << c.vm4 << c.opening;
        EXPECT_FALSE(info.HasPositionData());
        EXPECT_FALSE(info.ReadyForPlacement());
        EXPECT_FALSE(info.CompletedSpecialSetup());
    }

    s_vm4 = false;
    s_opening = false;
    SVM4PagePositionInfo info;
    info.SetPosition(SRealPoint(3, 4));
    EXPECT_TRUE(info.HasPositionData());
    EXPECT_TRUE(info.ReadyForPlacement());
    info.SetPlaced(false);
    EXPECT_TRUE(info.HasPositionData()) << "unplacing keeps the position";
    info.SetPlaced(true);
    EXPECT_FALSE(info.HasPositionData());
    EXPECT_FALSE(info.ReadyForPlacement());
    EXPECT_TRUE(info.SetReadyForPlacement(true));
    EXPECT_TRUE(info.ReadyForPlacement());
    info.SetPositionX(INFINITY);
    info.SetPositionY(1);
    EXPECT_FALSE(info.HasPositionData());

    // A helper a graph adds waits to be placed only in such a document.
    info.SetIsVM4HelperForPlacement();
    EXPECT_TRUE(info.Placed());
    s_vm4 = true;
    info.SetPosition(SRealPoint(1, 1));
    info.SetIsVM4HelperForPlacement();
    EXPECT_FALSE(info.Placed());
    EXPECT_FALSE(info.ReadyForPlacement());
    EXPECT_FALSE(info.HasPositionData());
}

TEST_F(UIObjectFile, TheWriteMessageWritesTheBlock)
{
    CountingObject& object = Add();
    std::wostringstream direct;
    std::wostringstream byMessage;
    object.WriteToXMBLStream(&direct);
    object.Message(GMsg::kWriteToStream, &byMessage);
    EXPECT_EQ(byMessage.str(), direct.str());
}
}  // namespace
}  // namespace InUIObjectFileTest
