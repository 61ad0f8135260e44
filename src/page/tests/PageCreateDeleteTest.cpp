// Making page objects from create messages, the insert commands' undo steps, a new page's default
// text, and deleting objects with their subordinates and the data only they owned.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "DiagnosticsHooks.h"
#include "ObjectTree.h"
#include "SubordinateScene.h"
#include "page/SPageGraphServices.h"
#include "page/GPage_Subordinates.h"
#include "text/QLBResourceStrings.h"
#include "data/SNonPageRefs.h"
#include "page/GUIText.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace SubordinateTest
{
namespace InPageCreateDeleteTest
{
namespace
{
// What the page's factory makes here: an object that records how it was set up, answers the
// set-up as told, and owns outside objects as a histogram owns its source and data set.
class MadeObject : public PlainObject
{
public:
    MadeObject(EStdObjectType type, GStdObject* parent) : PlainObject(type, parent)
    {
        // Made objects start silent, as the factory makes them.
        SetBroadcastingEnabled(0);
    }
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        if (message == GMsg::kPageObjectCreated || message == GMsg::kPageObjectCreatedFromFile)
        {
            setUpData = data;
            if (auto* page = GetPage())
                selectedWhileSettingUp = page->GetNumSelectedObjects();
            broadcastingWhileSettingUp = IsBroadcastingEnabled();
            return setUpAnswer;
        }
        return PlainObject::Message(message, data);
    }
    void UserCreated() override { ++userCreated; }
    long GetNonPageRefIDs(void* record) override
    {
        auto* refs = static_cast<SNonPageRefs*>(record);
        if (refs->flag)
            refs->ids.insert(refs->ids.end(), owned.begin(), owned.end());
        return 0;
    }
    bool IsEmpty() override { return empty; }

    static inline long setUpAnswer = 0;
    std::vector<GMsg::EMessage> heard;
    void* setUpData = nullptr;
    std::size_t selectedWhileSettingUp = 0;
    bool broadcastingWhileSettingUp = false;
    int userCreated = 0;
    StdIDVector owned;
    bool empty = false;
};

class TextObject : public GUIText
{
public:
    TextObject(EStdObjectType type, GStdObject* parent) : GUIText(type, parent) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kSetAutoCreatedText && data != nullptr && IsAutoCreated())
            text = *static_cast<cppstring*>(data);
        if (message == GMsg::kResumeLocalEdit)
            ++openedForTyping;
        return GUIText::Message(message, data);
    }
    void SetXBounds(const GRealRect& bounds) override
    {
        boundsSet.push_back(bounds);
        GUIText::SetXBounds(bounds);
    }
    std::vector<GRealRect> boundsSet;
    cppstring text;
    int openedForTyping = 0;
};

std::vector<bool> gWithCells;  // the with-cells flag of each undo step recorded

bool Heard(const std::vector<GMsg::EMessage>& heard, GMsg::EMessage message)
{
    return std::find(heard.begin(), heard.end(), message) != heard.end();
}

class Creating : public Scene
{
protected:
    Creating() { MadeObject::setUpAnswer = 0; }
    ~Creating() override { MadeObject::setUpAnswer = 0; }

    static std::unique_ptr<GStdObject> MakeForTest(EStdObjectType type, GStdObject* parent)
    {
        if (type == kPageTextType)
            return std::make_unique<TextObject>(type, parent);
        if (type == kPageTextAnnotationType || type == kPageArrowheadType)
            return Scene::Make(type, parent);
        return std::make_unique<MadeObject>(type, parent);
    }
    MadeObject* Made(StdIDT id) { return dynamic_cast<MadeObject*>(page->GetChildPtrByID(id)); }
    MadeObject& AddMade(EStdObjectType type, const GRealRect& bounds = GRealRect(1, 1, 3, 3))
    {
        auto* object = new MadeObject(type, page);
        object->EnableBroadcasting();
        page->GetChildPtrList().push_back(object);
        object->SetXBounds(bounds);
        return *object;
    }

    GraphoniTest::PageObjectFactoryScope m_madeFactory{&Creating::MakeForTest};
};

TEST_F(Creating, EveryCreateMessageMakesItsKindFrontmostAloneSelectedAndBroadcasting)
{
    struct Case
    {
        GMsg::EMessage message;
        EStdObjectType type;
        const wchar_t* undoKey;
    };
    const Case cases[] = {
        {GMsg::kCreateGraphCartesian, kPageGraphCartesianType, L"IDSX_INSERT_GRAPHCARTESIAN"},
        {GMsg::kCreateGraphHistogram, kPageGraphHistogramType, L"IDSX_INSERT_GRAPHHISTOGRAM"},
        {GMsg::kCreateGraphFFT, kPageGraphFFTType, L"IDSX_INSERT_GRAPHFFT"},
        {GMsg::kCreateGraphStripChart, kPageGraphCartesianType, L"IDSX_INSERT_GRAPHSTRIPCHART"},
        {GMsg::kCreateConstant, kPageConstantType, L"IDSX_INSERT_CONSTANT"},
        {GMsg::kCreateTable, kPageTableType, L"IDSX_INSERT_TABLE"},
        {GMsg::kCreateOval, kPageOvalType, L"IDSX_INSERT_OVAL"},
        {GMsg::kCreateRectangle, kPageRectangleType, L"IDSX_INSERT_RECTANGLE"},
        {GMsg::kCreatePicture, kPagePictureType, L"IDSX_INSERT_QTPICTURE"},
        {GMsg::kCreateMovie, kPageMovieType, L"IDSX_INSERT_QTMOVIE"},
        {GMsg::kCreateMovieFromFile, kPageMovieType, L"IDSX_INSERT_QTMOVIEFROMVIDEOCAPTURE"},
        {GMsg::kCreateDigitalMeter, kPageDigitalMeterType, L"IDSX_INSERT_DIGITALMETER"},
        {GMsg::kCreateThermometer, kPageThermometerType, L"IDSX_INSERT_THERMOMETER"},
        {GMsg::kCreateGauge, kPageGaugeType, L"IDSX_INSERT_GAUGE"},
        {GMsg::kCreateAnimatedMeter, kPageAnimatedMeterType, L"IDSX_INSERT_ANIMATEDMETER"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        MadeObject& before = AddMade(kPageRectangleType);
        before.SetSelected(true);
        gUndoTitles.clear();
        root.heard.clear();
        int data = 7;
        const StdIDT id = page->CreateNewUIObjectWithUndo(c.message, &data);
        ASSERT_NE(id, 0u);
        MadeObject* made = Made(id);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetType(), c.type);
        EXPECT_EQ(page->GetChildPtrList().back(), made) << "frontmost";
        EXPECT_EQ(page->GetSelectedObjectIDs(), StdIDVector{id}) << "the new object alone is selected";
        EXPECT_TRUE(made->IsBroadcastingEnabled());
        EXPECT_TRUE(made->broadcastingWhileSettingUp);
        EXPECT_EQ(made->setUpData, &data) << "the data reach the object's set-up";
        EXPECT_TRUE(Heard(made->heard, c.message == GMsg::kCreateMovieFromFile ? GMsg::kPageObjectCreatedFromFile
                                                                                : GMsg::kPageObjectCreated));
        EXPECT_EQ(gUndoTitles, std::vector<cppstring>{QLBResourceStrings::StringValueForKey(c.undoKey)});
        EXPECT_TRUE(Heard(root.heard, GMsg::kSyncDataBrowser));
        page->DeleteGUIObjects(page->GetChildIDVector());
    }
}

TEST_F(Creating, AKindWithoutAClassMakesNothingAndEndsNothing)
{
    // Kinds without a class of their own come from the factory as stand-ins for stored blocks, no
    // page objects.
    GraphoniTest::PageObjectFactoryScope standIns([](EStdObjectType type, GStdObject* parent) {
        return std::make_unique<GStdObject>(type, parent);
    });
    GraphoniTest::AssertionCapture assertions;
    const StdIDVector order = PageOrder();
    EXPECT_EQ(page->CreateNewUIObjectWithUndo(GMsg::kCreateGauge, nullptr), 0u);
    EXPECT_EQ(PageOrder(), order);
    EXPECT_EQ(GraphoniTest::AssertionCapture::Count(), 0u);
    // A new page then starts empty rather than with the default text.
    AddMade(kPageTableType);
    page->NewDefaultUIObjects(0);
    EXPECT_EQ(page->GetNumObjects(), 0u);
}

TEST_F(Creating, AnFFTGraphSetsItselfUpWithTheSelectionTheUserMade)
{
    MadeObject& source = AddMade(kPageGraphCartesianType);
    source.SetSelected(true);
    const StdIDT fft = page->CreateNewUIObject(GMsg::kCreateGraphFFT, nullptr);
    const StdIDT graph = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    ASSERT_NE(Made(fft), nullptr);
    ASSERT_NE(Made(graph), nullptr);
    EXPECT_EQ(Made(fft)->selectedWhileSettingUp, 1u) << "the user's selection stays until the FFT graph is set up";
    EXPECT_EQ(Made(graph)->selectedWhileSettingUp, 0u) << "any other kind starts from an empty selection";
}

TEST_F(Creating, AnObjectThatRefusesLeavesNothingButTheUndoStepAndAnEmptySelection)
{
    MadeObject& before = AddMade(kPageRectangleType);
    before.SetSelected(true);
    const StdIDVector order = PageOrder();
    MadeObject::setUpAnswer = -1;
    root.heard.clear();
    EXPECT_EQ(page->UserCreateNewUIObjectWithUndo(GMsg::kCreateMovie, nullptr), nullptr);
    EXPECT_EQ(PageOrder(), order);
    EXPECT_EQ(page->GetNumSelectedObjects(), 0u);
    EXPECT_EQ(gUndoTitles, std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_INSERT_QTMOVIE")});
    EXPECT_FALSE(Heard(root.heard, GMsg::kSyncDataBrowser)) << "nothing was made, nobody hears of it";
}

TEST_F(Creating, TheUsersCommandTellsTheNewObjectAndAnnotatesThroughItsOwnCommand)
{
    page->UserCreateNewUIObjectWithUndo(GMsg::kCreateGraphCartesian, nullptr);
    ASSERT_EQ(page->GetNumObjects(), 1u);
    auto* graph = dynamic_cast<MadeObject*>(page->GetChildPtrList().back());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->userCreated, 1);
    const StdIDT table = page->CreateNewUIObject(GMsg::kCreateTable, nullptr);
    ASSERT_NE(Made(table), nullptr);
    EXPECT_EQ(Made(table)->userCreated, 0) << "only the user's command tells the object";

    gUndoTitles.clear();
    page->UserCreateNewUIObjectWithUndo(GMsg::kCreateTextAnnotation, nullptr);
    EXPECT_EQ(graph->GetSubordinateObjectIDs(kPageTextAnnotationType).size(), 1u) << "the graph is annotated";
    EXPECT_EQ(gUndoTitles, std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_INSERT_TEXTANNOTATION")});
}

TEST_F(Creating, AnnotatingWithoutGraphsOrPicturesRecordsAndMakesNothing)
{
    AddMade(kPageTableType).SetSelected(true);
    const StdIDVector order = PageOrder();
    page->HandleNewTextAnnotation();
    EXPECT_TRUE(gUndoTitles.empty());
    EXPECT_EQ(PageOrder(), order);
}

TEST_F(Creating, AStripChartIsTurnedIntoOneByTheGraphs)
{
    std::vector<StdIDT> turned;
    SPageGraphServices services;
    services.makeStripChart = [&turned](GUIObject& graph) {
        turned.push_back(graph.GetID());
        return true;
    };
    GraphoniTest::GraphServicesScope graphs(services);
    const StdIDT chart = page->CreateNewUIObject(GMsg::kCreateGraphStripChart, nullptr);
    page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    EXPECT_EQ(turned, StdIDVector{chart});
}

TEST_F(Creating, ANewTextOpensForTypingUnlessTheProgramMadeIt)
{
    const StdIDT id = page->CreateNewUIObject(GMsg::kCreateText, nullptr);
    auto* text = dynamic_cast<TextObject*>(page->GetChildPtrByID(id));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->openedForTyping, 1);
}

TEST_F(Creating, ANewPageShowsOneTransparentDefaultTextAcrossTheMiddleOfItsUpperHalf)
{
    AddMade(kPageGraphCartesianType);
    AddMade(kPageTableType);
    page->NewDefaultUIObjects(0);
    ASSERT_EQ(page->GetNumObjects(), 1u);
    auto* text = dynamic_cast<TextObject*>(page->GetChildPtrList().front());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsAutoCreated());
    EXPECT_EQ(text->text, QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_GN_TEXT"));
    EXPECT_TRUE(text->IsBackgroundTransparent());
    EXPECT_FALSE(text->IsSelected());
    // From the bounds the fit gave: the same top, the middle three fifths of the width, the upper
    // half of the height.
    ASSERT_GE(text->boundsSet.size(), 2u);
    const GRealRect fitted = text->boundsSet[text->boundsSet.size() - 2];
    const GRealRect bounds = text->GetXBounds();
    EXPECT_DOUBLE_EQ(bounds.left_, fitted.left_ + fitted.Width() / 5);
    EXPECT_DOUBLE_EQ(bounds.right_, fitted.right_ - fitted.Width() / 5);
    EXPECT_DOUBLE_EQ(bounds.top_, fitted.top_);
    EXPECT_DOUBLE_EQ(bounds.bottom_, fitted.bottom_ - fitted.Height() / 2);
}

// ---- Deleting ----

TEST_F(Creating, DeletingNothingSendsNothingAndDeletingTheUnknownStillTellsTheBrowser)
{
    MadeObject& object = AddMade(kPageRectangleType);
    object.SetStateChanged(false);
    page->DeleteGUIObjects({});
    EXPECT_FALSE(GMessenger::IsMessageInPostedQueue(GMsg::kSyncDataBrowser));
    EXPECT_FALSE(object.IsStateChanged());

    page->DeleteGUIObjects({987654321});
    EXPECT_TRUE(GMessenger::IsMessageInPostedQueue(GMsg::kSyncDataBrowser));
    EXPECT_TRUE(object.IsStateChanged()) << "the page redrew";
    EXPECT_EQ(page->GetNumObjects(), 1u);
}

TEST_F(Creating, SubordinatesOfTheLastGivenObjectGoFirstAndAGivenSubordinateGoesOnce)
{
    MadeObject& first = AddMade(kPageGraphCartesianType);
    MadeObject& firstHelper = AddMade(kPageHelperLegendType);
    MadeObject& second = AddMade(kPageGraphCartesianType);
    MadeObject& secondHelper = AddMade(kPageHelperDataStatisticsType);
    Subordinate(first, firstHelper);
    Subordinate(second, secondHelper);
    const StdIDT f = first.GetID(), fh = firstHelper.GetID(), s = second.GetID(), sh = secondHelper.GetID();
    page->DeleteGUIObjects({f, fh, s});
    EXPECT_EQ(page->GetNumObjects(), 0u);
    // Every subordinate is announced once, those of the last given object first.
    EXPECT_EQ(root.closedHelpers, (StdIDVector{sh, fh}));
    for (const StdIDT id : {f, fh, s, sh})
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
}

// The selection on the page: which objects go and which data go with them.
TEST_F(Creating, DeleteTakesTheUnlockedSelectionAndOnlyTheDataThoseObjectsOwned)
{
    struct Case
    {
        const char* what;
        bool histogramLocked;
        bool graphSelected;
        bool histogramGoes;
        bool dataGo;
        bool undo;
    };
    const Case cases[] = {
        {"histogram and graph", false, true, true, true, true},
        {"locked histogram with a graph", true, true, false, false, true},
        {"only a locked histogram", true, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GStdObject* source = GraphoniTest::AddChild(&root, kDataSetType);
        GStdObject* dataSet = GraphoniTest::AddChild(&root, kDataSetType);
        const StdIDT sourceID = source->GetID(), dataSetID = dataSet->GetID();
        MadeObject& histogram = AddMade(kPageGraphHistogramType);
        histogram.owned = {sourceID, dataSetID, sourceID};
        histogram.SetLocked(c.histogramLocked);
        histogram.SetSelected(true);
        MadeObject& graph = AddMade(kPageGraphCartesianType);
        graph.SetSelected(c.graphSelected);
        const StdIDT histogramID = histogram.GetID(), graphID = graph.GetID();
        gWithCells.clear();
        GraphoniTest::DataApplicationServicesScope undo;
        SDataApplicationServices services = undo.Previous();
        services.recordComboUndo = [](const cppstring&, bool includeData, bool) { gWithCells.push_back(includeData); };
        undo.Install(services);

        page->Message(GMsg::kDeleteSelection, nullptr);

        EXPECT_EQ(GStdObject::GetStdObjectPtr(histogramID) == nullptr, c.histogramGoes);
        EXPECT_EQ(GStdObject::GetStdObjectPtr(graphID) == nullptr, c.graphSelected);
        EXPECT_EQ(GStdObject::GetStdObjectPtr(sourceID) == nullptr, c.dataGo);
        EXPECT_EQ(GStdObject::GetStdObjectPtr(dataSetID) == nullptr, c.dataGo);
        EXPECT_EQ(gWithCells.size(), c.undo ? 1u : 0u);
        if (c.undo && !gWithCells.empty())
        {
            EXPECT_EQ(gWithCells.front(), c.dataGo) << "the step holds the cells when data go";
        }
        page->DeleteGUIObjects(page->GetChildIDVector());
        for (const StdIDT id : {sourceID, dataSetID})
        {
            if (GStdObject::GetStdObjectPtr(id) != nullptr)
                GStdObject::DeleteObject(&root, id);
        }
    }
}

TEST_F(Creating, AutomaticObjectsGoWhenEmptyAndAutomaticTextsGoAlways)
{
    MadeObject& emptyAuto = AddMade(kPageGraphCartesianType);
    emptyAuto.SetAutoCreated(true);
    emptyAuto.empty = true;
    MadeObject& fullAuto = AddMade(kPageGraphCartesianType);
    fullAuto.SetAutoCreated(true);
    MadeObject& emptyUsers = AddMade(kPageGraphCartesianType);
    emptyUsers.empty = true;
    MadeObject& autoText = AddMade(kPageTextType);
    autoText.SetAutoCreated(true);
    MadeObject& usersText = AddMade(kPageTextType);
    const StdIDT full = fullAuto.GetID(), users = emptyUsers.GetID(), text = usersText.GetID();

    StdIDVector pages;
    page->Message(GMsg::kDeleteEmptyAutoCreatedObjects, &pages);
    EXPECT_EQ(pages, StdIDVector{page->GetID()});
    page->Message(GMsg::kDeleteAutoCreatedText, &pages);
    EXPECT_EQ(pages, (StdIDVector{page->GetID(), page->GetID()}));
    EXPECT_EQ(PageOrder(), (StdIDVector{full, users, text}));

    page->Message(GMsg::kDeleteAutoCreatedText, &pages);
    EXPECT_EQ(pages.size(), 2u) << "a page that deleted nothing does not add itself";
}

TEST_F(OwnerScene, DanglingSubordinatesLeaveAListOfIDs)
{
    // G owns L and T, T owns A.
    struct Case
    {
        const char* what;
        StdIDVector ids;
        StdIDVector kept;
    };
    const StdIDT g = G.GetID(), l = L.GetID(), t = T.GetID(), a = A.GetID();
    const Case cases[] = {
        {"graph and helper", {g, l}, {g, l}},
        {"helper alone", {l}, {}},
        {"arrowhead without its annotation", {g, a}, {g}},
        {"all", {g, l, t, a}, {g, l, t, a}},
    };
    for (const Case& c : cases)
    {
        StdIDVector ids = c.ids;
        PageSubordinates::RemoveDanglingSubordinates(&ids);
        EXPECT_EQ(ids, c.kept) << c.what;
    }
}
}  // namespace
}  // namespace InPageCreateDeleteTest
}  // namespace SubordinateTest
