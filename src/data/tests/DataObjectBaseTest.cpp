// What every data object has: full names, copying, renumbered sources, its messages and its tags.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "DataHooks.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GQLBData.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataObjectBaseTest
{
namespace
{
using GResourceText::Text;

// Reads the tag text into the object as a document does.
void ReadTags(GQLBData* object, const cppstring& text)
{
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    for (ETagType tag = reader.GetNextTag(); tag != kEndOfStream; tag = reader.GetNextTag())
        if (!object->ProcessTag(&reader, tag))
            reader.FlushTag(tag);
}

cppstring Tag(const cppstring& name, const cppstring& content)
{
    return L"<" + name + L">" + content + L"</" + name + L">\n";
}

class DataObjectBase : public ::testing::Test
{
protected:
    DataObjectBase() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    GQLBData* AddObject(const cppstring& name)
    {
        auto* object = new GQLBData(kFunctionModelType, m_dataSet);
        m_dataSet->GetChildPtrList().push_back(object);
        object->SetName(name, false);
        return object;
    }

    std::vector<ObjectTest::SReceived> m_heard;
    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

TEST_F(DataObjectBase, FullNamesWithAndWithoutADataSet)
{
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    m_dataSet->SetName(L"Run 1");
    GQLBData* fit = AddObject(L"Linear fit");
    EXPECT_EQ(fit->GetParentName(), L"Run 1");
    EXPECT_EQ(fit->GetFullName(), L"Run 1" + separator + L"Linear fit");
    EXPECT_EQ(fit->GetFullNameWithSpaces(), L"Run 1 " + separator + L" Linear fit");

    GQLBData loose(kFunctionModelType, m_brain.World());
    loose.SetName(L"Fit", false);
    EXPECT_EQ(loose.GetParentName(), L"");
    EXPECT_EQ(loose.GetFullName(), separator + L"Fit");
    EXPECT_EQ(loose.GetFullNameWithSpaces(), L" " + separator + L" Fit");
}

TEST_F(DataObjectBase, RenamingToTheSeparatorAloneGivesTheBlankNameAndIsAnnounced)
{
    GQLBData* object = AddObject(L"Fit");
    auto* listener = ObjectTest::AddChild(m_brain.World(), &m_heard, kPageGraphCartesianType);
    object->RegisterListener(listener->GetID());
    cppstring separatorOnly = Text(L"IDSX_SEPARATOR");
    EXPECT_EQ(object->Message(GMsg::kSetName, &separatorOnly), 0);
    EXPECT_EQ(object->GetName(), Text(L"IDSX_BLANK_NAME"));
    EXPECT_FALSE(m_heard.empty());
    EXPECT_EQ(m_heard.front().message, GMsg::kNameChanged);
    EXPECT_EQ(object->Message(GMsg::kSetName, nullptr), -1);
    EXPECT_EQ(object->Message(GMsg::kGetInfo, nullptr), -1);
    cppstring info = L"untouched";
    EXPECT_EQ(object->Message(GMsg::kGetInfo, &info), 0);
    EXPECT_EQ(info, L"") << "a plain data object describes itself with nothing";
}

TEST_F(DataObjectBase, CopyTakesTheSourceButNotTheLiveValue)
{
    GQLBData* source = AddObject(L"Source");
    source->SetShortName(L"S");
    source->SetColor(SColor(1, 2, 3));
    source->SetPrecisionDecimal(false);
    source->SetPrecision(4);
    source->SetDataSourceID(777);
    source->SetThickLines(true);
    source->SetLiveDataValue(5);

    GQLBData* copy = AddObject(L"Copy");
    copy->Copy(source);
    EXPECT_EQ(copy->GetName(), L"Source");
    EXPECT_EQ(copy->GetShortName(), L"S");
    EXPECT_EQ(copy->GetColor(), SColor(1, 2, 3));
    EXPECT_FALSE(copy->IsPrecisionDecimal());
    EXPECT_FALSE(copy->IsAutomaticDecimal()) << "significant figures never grow automatically";
    EXPECT_EQ(copy->GetPrecision(), 4);
    EXPECT_EQ(copy->GetDataSourceID(), 777u);
    EXPECT_TRUE(copy->IsThickLines());
    EXPECT_TRUE(std::isnan(copy->GetLiveDataValue()));
}

TEST_F(DataObjectBase, RenumberedSourcesAreFollowedButNeverFromIDZero)
{
    GQLBData* object = AddObject(L"Fit");
    const struct
    {
        StdIDT sourceID;
        SStdIDPair pair;
        StdIDT expected;
    } cases[] = {
        {500, {500, 900}, 900},
        {500, {501, 900}, 500},
        {0, {0, 900}, 0},
    };
    for (const auto& c : cases)
    {
        object->SetDataSourceID(c.sourceID);
        SStdIDPair pair = c.pair;
        EXPECT_EQ(object->Message(GMsg::kRenumberIDs, &pair), 0);
        EXPECT_EQ(object->GetDataSourceID(), c.expected);
    }
}

TEST_F(DataObjectBase, ReadingTagsHoldsBackBroadcastsAndKeepsThePrecisionRule)
{
    GQLBData* object = AddObject(L"Old");
    auto* listener = ObjectTest::AddChild(m_brain.World(), &m_heard, kPageGraphCartesianType);
    object->RegisterListener(listener->GetID());
    const int counter = object->GetBroadcastingEnabled();

    ReadTags(object, Tag(L"DataObjectName", L"Read") + Tag(L"DataObjectPrecisionDecimal", L"0") +
                         Tag(L"DataObjectAutomaticDecimal", L"1") + Tag(L"DataObjectThickLines", L"2"));
    EXPECT_EQ(object->GetName(), L"Read");
    EXPECT_FALSE(object->IsPrecisionDecimal());
    EXPECT_FALSE(object->IsAutomaticDecimal()) << "significant figures stay without automatic places";
    EXPECT_FALSE(object->IsThickLines()) << "a flag is set only by 1";
    EXPECT_EQ(object->GetBroadcastingEnabled(), counter);
    // The rename reaches the recorder once, as the application's message (it is a child of the
    // world); the object's own broadcast is held back while reading.
    std::size_t renames = 0;
    for (const auto& received : m_heard)
        renames += received.message == GMsg::kNameChanged ? 1 : 0;
    EXPECT_EQ(renames, 1u);

    // The older tag of automatic places is still read.
    ReadTags(object, Tag(L"DataObjectPrecisionDecimal", L"1") + Tag(L"UDMAutomaticPrecision", L"1"));
    EXPECT_TRUE(object->IsAutomaticDecimal());
}

bool CatalogueShortName(const cppstring& longName, cppstring* shortName)
{
    if (longName != L"Temperature")
        return false;
    *shortName = L"Temp";
    return true;
}

TEST_F(DataObjectBase, ANameWithoutAShortNameTakesTheCataloguesShortName)
{
    GraphoniTest::DataCollectionQueriesScope scope;
    SDataCollectionQueries queries = scope.Previous();
    queries.sensorShortName = &CatalogueShortName;
    scope.Install(queries);

    GQLBData* object = AddObject(L"x");
    object->SetShortName(L"old");
    ReadTags(object, Tag(L"DataObjectName", L"Temperature"));
    EXPECT_EQ(object->GetShortName(), L"Temp");
    ReadTags(object, Tag(L"DataObjectName", L"Pressure"));
    EXPECT_EQ(object->GetShortName(), L"") << "no sensor of that name";
    ReadTags(object, Tag(L"DataObjectName", L"Temperature") + Tag(L"DataObjectShortName", L"T1"));
    EXPECT_EQ(object->GetShortName(), L"T1") << "a stored short name wins";
}
}  // namespace
}  // namespace InDataObjectBaseTest
