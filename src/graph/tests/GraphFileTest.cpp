// The tags every graph stores: its title, the title's colour and its analysis switches, after the
// page object's tags and before those of the 2-D graph.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fileio/GFileIO.h"
#include "graph/GUIGraphCartesian.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGraphFileTest
{
namespace
{
class GraphFile : public ::testing::Test
{
protected:
    GraphFile() { GFileIO::InitTagTypes(); }

    static cppstring Block(GUIGraphCartesian& graph)
    {
        std::wostringstream out;
        GFileIO::nTab = 0;
        graph.WriteToXMBLStream(&out);
        return out.str();
    }

    static void Read(GUIGraphCartesian& graph, const cppstring& block)
    {
        std::wistringstream input(block);
        GFileIO reader(&input, 0, cppstring());
        ASSERT_EQ(reader.GetNextTag(), kTagPageGraphCartesian);
        graph.ReadFromFile(&reader);
    }

    static cppstring Tag(ETagType tag, const cppstring& content)
    {
        const cppstring name = GFileIO::GetTagString(tag);
        return L"<" + name + L">" + content + L"</" + name + L">\n";
    }

    static cppstring BlockOf(const cppstring& tags)
    {
        const cppstring name = GFileIO::GetTagString(kTagPageGraphCartesian);
        return L"<" + name + L">\n" + tags + L"</" + name + L">\n";
    }
};

TEST_F(GraphFile, TheGraphsTagsFollowThePageObjectsInTheirOrder)
{
    GUIGraphCartesian graph(nullptr);
    graph.SetTitle(L"x < y & z");
    graph.SetTitleColor(SColor(0xFFFF, 0, 0));
    graph.SetShowTangent(true);
    graph.SetShowCursorDelta(true);
    const cppstring block = Block(graph);

    const ETagType order[] = {kTagYLinkedIDs,        kTagGraphTitle,         kTagGraphTitleColor,
                              kTagGraphShowPoints,   kTagGraphInterpolate,   kTagGraphShowTangent,
                              kTagGraphShowLegend,   kTagGraphShowCursorStatus, kTagGraphShowCursorDelta,
                              kTagGraphPlotBaseColumnID};
    std::size_t last = 0;
    for (const ETagType tag : order)
    {
        const std::size_t at = block.find(L"<" + GFileIO::GetTagString(tag) + L">");
        ASSERT_NE(at, cppstring::npos) << GUTF8Text::Narrow(GFileIO::GetTagString(tag));
        EXPECT_GT(at, last) << GUTF8Text::Narrow(GFileIO::GetTagString(tag));
        last = at;
    }
    EXPECT_NE(block.find(Tag(kTagGraphShowTangent, L"1")), cppstring::npos);
    EXPECT_NE(block.find(Tag(kTagGraphShowPoints, L"0")), cppstring::npos);
    // The title is stored with its special characters escaped.
    EXPECT_EQ(block.find(L"x < y"), cppstring::npos);

    GUIGraphCartesian back(nullptr);
    Read(back, block);
    EXPECT_EQ(back.GetTitle(), L"x < y & z");
    EXPECT_EQ(back.GetTitleColor().red, 0xFFFF);
    EXPECT_EQ(back.GetTitleColor().green, 0);
    EXPECT_TRUE(back.IsShowTangent());
    EXPECT_TRUE(back.IsShowCursorDelta());
    EXPECT_FALSE(back.IsShowPoints());
    EXPECT_FALSE(back.IsShowCursorStatus());
}

TEST_F(GraphFile, ASwitchIsOnOnlyForOne)
{
    const struct
    {
        const wchar_t* content;
        bool on;
    } cases[] = {{L"1", true}, {L"0", false}, {L"2", false}, {L"true", false}, {L"", false}};
    for (const auto& c : cases)
    {
        GUIGraphCartesian graph(nullptr);
        graph.SetShowLegend(!c.on);
        graph.SetInterpolate(!c.on);
        Read(graph, BlockOf(Tag(kTagGraphShowLegend, c.content) + Tag(kTagGraphInterpolate, c.content)));
        EXPECT_EQ(graph.IsShowLegend(), c.on) << GUTF8Text::Narrow(c.content);
        EXPECT_EQ(graph.IsInterpolate(), c.on) << GUTF8Text::Narrow(c.content);
    }
}

TEST_F(GraphFile, AbsentTagsLeaveTheStartingValues)
{
    GUIGraphCartesian graph(nullptr);
    Read(graph, BlockOf(Tag(kTagGraphShowPoints, L"1")));
    EXPECT_TRUE(graph.IsShowPoints());
    EXPECT_EQ(graph.GetTitle(), L"");
    EXPECT_EQ(graph.GetTitleColor().alpha, 0xFFFF);
    EXPECT_FALSE(graph.IsShowLegend());
}
}  // namespace
}  // namespace InGraphFileTest
