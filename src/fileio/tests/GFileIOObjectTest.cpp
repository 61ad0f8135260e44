#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileIOObject.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGFileIOObjectTest
{
namespace
{
// Takes "ID" leaves and "DataSet" containers (as children); everything else goes to the base.
class Recorder : public GFileIOObject
{
public:
    bool ProcessTag(GFileIO* io, ETagType tag) override
    {
        offered.push_back(tag);
        switch (tag)
        {
            case kTagID:
                ids.push_back(io->GetTagContent(tag));
                return true;
            case kTagDataSet:
                children.push_back(std::make_unique<Recorder>());
                children.back()->ReadFromFile(io);
                return true;
            default:
                return GFileIOObject::ProcessTag(io, tag);
        }
    }
    void StartRead() override { ++starts; }

    std::vector<cppstring> ids;
    std::vector<ETagType> offered;
    std::vector<std::unique_ptr<Recorder>> children;
    int starts = 0;
};

void Quiet(const cppstring&)
{
}
}  // namespace

TEST(GFileIOObject, TheReadLoopTakesKnownTagsSkipsOthersAndStopsAtItsEnd)
{
    GFileIO::InitTagTypes();
    GraphoniTest::LogSinkScope quiet(&Quiet);
    struct Case
    {
        const wchar_t* name;
        const wchar_t* text;
        std::vector<cppstring> ids;
        ETagType lastOffered;
        ETagType nextTag;  // what the reader hands out after the object's loop
    } const cases[] = {
        {L"an unknown element is skipped whole, known ones after it are read",
         L"<ID>1</ID><Unknown><ID>9</ID></Unknown><Comment>x</Comment><ID>2</ID></DataSet><ID>3</ID>", {L"1", L"2"},
         kEndTag, kTagID},
        {L"a stray end tag ends the object early", L"<ID>1</ID></Foo><ID>2</ID>", {L"1"}, kEndTag, kTagID},
        {L"a Stop element ends the object after its content", L"<ID>1</ID><Stop><ID>8</ID></Stop><ID>2</ID>", {L"1"},
         kTagStop, kTagID},
        {L"a truncated stream ends the object", L"<ID>1</ID><ID>2", {L"1", L"2"}, kEndOfStream, kEndOfStream},
        {L"an empty stream", L"", {}, kEndOfStream, kEndOfStream},
    };
    for (const Case& c : cases)
    {
        std::wistringstream in(c.text);
        GFileIO io(&in, 0, L"");
        Recorder object;
        object.ReadFromFile(&io);
        const std::string name = GTextUtils::ConvertUTF16WideStringToUTF8String(c.name);
        EXPECT_EQ(object.starts, 1) << name;
        EXPECT_EQ(object.ids, c.ids) << name;
        ASSERT_FALSE(object.offered.empty()) << name;
        EXPECT_EQ(object.offered.back(), c.lastOffered) << name;
        EXPECT_EQ(io.GetNextTag(), c.nextTag) << name;
    }
}

TEST(GFileIOObject, AContainerIsReadByItsChildUpToItsOwnEndTag)
{
    GFileIO::InitTagTypes();
    std::wistringstream in(L"<DataSet>\n  <ID>5</ID>\n  <DataSet><ID>6</ID></DataSet>\n</DataSet>\n<ID>7</ID>\n</Page>");
    GFileIO io(&in, 0, L"");
    Recorder object;
    object.ReadFromFile(&io);
    EXPECT_EQ(object.ids, std::vector<cppstring>{L"7"});
    ASSERT_EQ(object.children.size(), 1u);
    EXPECT_EQ(object.children[0]->ids, std::vector<cppstring>{L"5"});
    ASSERT_EQ(object.children[0]->children.size(), 1u);
    EXPECT_EQ(object.children[0]->children[0]->ids, std::vector<cppstring>{L"6"});
    EXPECT_EQ(io.GetNextTag(), kEndOfStream);
}

TEST(GFileIOObject, TheBaseTakesOnlyEndTagsAndWritesNothing)
{
    GFileIOObject object;
    GFileIO io;
    EXPECT_TRUE(object.ProcessTag(&io, kEndTag));
    for (ETagType tag : {kEndOfStream, kUnknownTag, kTagStop, kTagID, kTagUDMGraphPoint})
        EXPECT_FALSE(object.ProcessTag(&io, tag)) << static_cast<int>(tag);
    std::wostringstream out;
    object.WriteToXMBLStream(&out);
    EXPECT_TRUE(out.str().empty());
}

TEST(GFileIOObject, CopiesCarryTheWriteOnFlag)
{
    GFileIOObject object;
    EXPECT_TRUE(object.IsWriteOn());
    object.SetWriteOn(false);
    const GFileIOObject copy(object);
    EXPECT_FALSE(copy.IsWriteOn());
    GFileIOObject assigned;
    assigned = object;
    EXPECT_FALSE(assigned.IsWriteOn());
    object.SetWriteOn(true);
    assigned = object;
    EXPECT_TRUE(assigned.IsWriteOn());
}
}  // namespace InGFileIOObjectTest
