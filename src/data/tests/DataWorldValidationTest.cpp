// Keeping ID lists valid, taking data sets in, removing empty ones the program made, announcing
// visibility and renaming data sets and data objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DataSetOpsKit.h"
#include "Hooks.h"
#include "MessageHooks.h"
#include "data/GQLBData.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataWorldValidationTest
{
using namespace DataSetOpsTest;

namespace
{
using GResourceText::Text;

class DataWorldValidation : public DataWorldTest
{
protected:
    GQLBData* AddModel(GDataSet* dataSet, const cppstring& name)
    {
        auto* model = new GQLBData(kFunctionModelType, dataSet);
        dataSet->GetChildPtrList().push_back(model);
        model->SetName(name, false);
        GDataWorld::InvalidateLookups();
        return model;
    }
    std::size_t Count(GMsg::EMessage message) const
    {
        return static_cast<std::size_t>(
            std::count(m_application.messages.begin(), m_application.messages.end(), message));
    }
    static std::size_t Count(const Listener& listener, GMsg::EMessage message)
    {
        return static_cast<std::size_t>(std::count_if(listener.heard.begin(), listener.heard.end(),
                                                       [message](const auto& h) { return h.message == message; }));
    }
};
}  // namespace

TEST_F(DataWorldValidation, IDListsKeepOnlyLiveDataObjects)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* column = AppendColumn(run, L"X");
    GColumn* doomed = AppendColumn(run, L"Y");
    GQLBData* model = AddModel(run, L"Fit");
    const StdIDT deletedID = doomed->GetID();
    GStdObject::DeleteObject(run, deletedID);
    GDataWorld::InvalidateLookups();

    EXPECT_EQ(World().ValidateIDList({column->GetID(), deletedID, run->GetID(), model->GetID()}),
              (StdIDList{column->GetID(), model->GetID()}));
    EXPECT_EQ(World().ValidateIDVector({run->GetID(), model->GetID(), deletedID, column->GetID()}),
              (StdIDVector{model->GetID(), column->GetID()}));

    const std::vector<SStdIDPair> pairs{
        {0, model->GetID()},               // a function model needs no base
        {0, column->GetID()},              // a column does
        {column->GetID(), deletedID},      // the trace is gone
        {column->GetID(), column->GetID()},
        {model->GetID(), column->GetID()}, // the base must be a column
        {deletedID, model->GetID()},
    };
    EXPECT_EQ(World().ValidateIDPairVector(pairs),
              (std::vector<SStdIDPair>{{0, model->GetID()}, {column->GetID(), column->GetID()}, {deletedID, model->GetID()}}));
}

TEST_F(DataWorldValidation, ATakenInDataSetComesLastUnderAFreeName)
{
    AddDataSet(L"Run");
    AddDataSet(L"Other");
    auto* incoming = new GDataSet(&World());
    incoming->SetName(L"Run");
    EXPECT_EQ(World().AddNewDataSet(incoming), incoming);
    EXPECT_EQ(incoming->GetName(), L"Run" + Text(L"IDSX_SPACE") + L"2");
    EXPECT_EQ(World().GetChildPtrList().back(), incoming);
    EXPECT_EQ(World().GetDataSet(incoming->GetName()), incoming);
    EXPECT_TRUE(UndoLabels().empty());
}

TEST_F(DataWorldValidation, EmptyAutoCreatedDataSetsGoOneAtATime)
{
    GDataSet* user = AddDataSet(L"User");  // empty but made by the user
    GDataSet* first = AddDataSet(L"Auto 1");
    first->SetAutoCreated(true);
    AppendColumn(first, L"X");
    GDataSet* withText = AddDataSet(L"Auto text");
    withText->SetAutoCreated(true);
    AppendColumn(withText, L"Note")->AddTextCell(L"kept");
    GDataSet* latest = AddDataSet(L"Auto latest");
    latest->SetAutoCreated(true);
    latest->SetLatest(true);
    GDataSet* withModel = AddDataSet(L"Auto model");
    withModel->SetAutoCreated(true);
    AddModel(withModel, L"Fit");
    GDataSet* second = AddDataSet(L"Auto 2");
    second->SetAutoCreated(true);
    const StdIDT firstID = first->GetID();
    const StdIDT secondID = second->GetID();
    Listener listener;
    first->RegisterListener(listener.GetID());

    EXPECT_TRUE(World().DeleteEmptyAutoCreatedDataSets());
    EXPECT_EQ(World().GetDataSet(firstID), nullptr);
    EXPECT_EQ(Count(listener, GMsg::kObjectDeleted), 1u) << "its deletion is told";
    EXPECT_NE(World().GetDataSet(secondID), nullptr) << "only one per call";
    EXPECT_TRUE(World().DeleteEmptyAutoCreatedDataSets());
    EXPECT_EQ(World().GetDataSet(secondID), nullptr);
    EXPECT_FALSE(World().DeleteEmptyAutoCreatedDataSets());
    EXPECT_EQ(World().GetDataSetIDs(),
              (StdIDVector{user->GetID(), withText->GetID(), latest->GetID(), withModel->GetID()}));
    EXPECT_TRUE(UndoLabels().empty());
}

TEST_F(DataWorldValidation, VisibilityIsAnnouncedInOrderWithTheDataSet)
{
    GDataSet* run = AddDataSet(L"Run");
    struct SRecorder : GStdObject
    {
        SRecorder() : GStdObject(kApplicationBrainType, nullptr) {}
        long Message(GMsg::EMessage message, void* data) override
        {
            messages.push_back(message);
            if (message == GMsg::kDataSetVisibilityChanged && data)
                dataSetID = *static_cast<StdIDT*>(data);
            return 0;
        }
        std::vector<GMsg::EMessage> messages;
        StdIDT dataSetID = 0;
    } recorder;
    GraphoniTest::ApplicationObjectScope scope{&recorder};
    World().UpdateDataSetVisibility(run->GetID());
    EXPECT_EQ(recorder.messages, (std::vector<GMsg::EMessage>{GMsg::kDataSetVisibilityChanged, GMsg::kRefreshHelpers,
                                                              GMsg::kRefresh, GMsg::kSyncDataBrowser}));
    EXPECT_EQ(recorder.dataSetID, run->GetID());
    EXPECT_TRUE(run->IsVisible()) << "the announcement changes nothing itself";
}

TEST_F(DataWorldValidation, RefusedNamesChangeNothing)
{
    GDataSet* run = AddDataSet(L"Run");
    AddDataSet(L"Other");
    GColumn* x = AppendColumn(run, L"X");
    AppendColumn(run, L"Y");
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    const struct
    {
        const char* what;
        cppstring name;
        GStdObject* object;
        cppstring message;  // empty: refused silently
    } cases[] = {
        {"quote in a data set", L"A\"B", run, Text(L"IDSX_ILLEGAL_CHARACTER_ERROR")},
        {"separator in a column", L"A" + separator + L"B", x, Text(L"IDSX_ILLEGAL_CHARACTER_ERROR")},
        {"empty data set", L"", run, Text(L"IDSX_EMPTY_NAME_ERROR")},
        {"empty column", L"", x, Text(L"IDSX_EMPTY_NAME_ERROR")},
        {"data set of another", L"Other", run, Text(L"IDSX_DUPLICATE_NAME_ERROR")},
        {"column of its own data set", L"Y", x, Text(L"IDSX_DUPLICATE_NAME_ERROR")},
        {"data set's own name", L"Run", run, L""},
        {"column's own name", L"X", x, L""},
        {"the data world", L"World", &World(), L""},
    };
    for (const auto& c : cases)
    {
        GraphoniTest::AlertCapture alerts;
        m_application.messages.clear();
        EXPECT_FALSE(World().ChangeObjectName(c.name, c.object)) << c.what;
        EXPECT_EQ(alerts.Texts(), c.message.empty() ? std::vector<cppstring>{} : std::vector<cppstring>{c.message})
            << c.what;
        EXPECT_TRUE(UndoLabels().empty()) << c.what;
        EXPECT_TRUE(m_application.messages.empty()) << c.what;
    }
    EXPECT_EQ(run->GetName(), L"Run");
    EXPECT_EQ(x->GetName(), L"X");
}

TEST_F(DataWorldValidation, RenamesRecordOneStepAndAnnounceTheName)
{
    GDataSet* run = AddDataSet(L"Run");
    GDataSet* other = AddDataSet(L"Other");
    GColumn* x = AppendColumn(run, L"X");
    AppendColumn(other, L"Y");
    Listener dataSetListener;
    run->RegisterListener(dataSetListener.GetID());
    Listener columnListener;
    x->RegisterListener(columnListener.GetID());
    GraphoniTest::AlertCapture alerts;

    // A column may take a name that a column of another data set bears.
    ASSERT_TRUE(World().ChangeObjectName(L"Y", x));
    EXPECT_EQ(x->GetName(), L"Y");
    EXPECT_EQ(World().GetColumn(L"Run", L"Y"), x);
    EXPECT_EQ(UndoLabels(), std::vector<cppstring>{Text(L"IDSX_EDITCURRENTCOLUMN")});
    EXPECT_EQ(Count(columnListener, GMsg::kNameChanged), 2u);

    // A data set's name differing only in letter case is another name.
    ASSERT_TRUE(World().ChangeObjectName(L"other", run));
    EXPECT_EQ(run->GetName(), L"other");
    EXPECT_EQ(World().GetDataSet(L"other"), run);
    EXPECT_EQ(World().GetDataSet(L"Other"), other);
    EXPECT_EQ(UndoLabels(), (std::vector<cppstring>{Text(L"IDSX_EDITCURRENTCOLUMN"), Text(L"IDSX_EDITCURRENTDATASET")}));
    EXPECT_EQ(Count(dataSetListener, GMsg::kNameChanged), 2u);
    EXPECT_EQ(Count(GMsg::kDataObjectsDeleted), 1u) << "menus of data sets rebuild";
    EXPECT_TRUE(alerts.Texts().empty());
}

TEST_F(DataWorldValidation, FunctionModelsAreRenamedLikeColumns)
{
    GDataSet* run = AddDataSet(L"Run");
    AppendColumn(run, L"X");
    GQLBData* model = AddModel(run, L"Fit");
    GraphoniTest::AlertCapture alerts;
    EXPECT_FALSE(World().ChangeObjectName(L"X", model));
    EXPECT_EQ(alerts.Texts(), std::vector<cppstring>{Text(L"IDSX_DUPLICATE_NAME_ERROR")});
    EXPECT_TRUE(World().ChangeObjectName(L"Line", model));
    EXPECT_EQ(model->GetName(), L"Line");
}
}  // namespace InDataWorldValidationTest
