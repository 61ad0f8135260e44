// What page objects say about themselves: the screen reader's line and the trace.

#include <string>

#include "Hooks.h"
#include "UIObjectScene.h"
#include "gx/GDrawing.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUIObjectDescribeTest
{
using UIObjectTest::CountingObject;

namespace
{
class UIObjectDescribe : public UIObjectTest::Scene
{
protected:
    UIObjectDescribe()
        : m_converter(GDrawing::gClientConverter),
          m_xOffset(GDrawing::gClientPageXOffset),
          m_yOffset(GDrawing::gClientPageYOffset)
    {
    }
    ~UIObjectDescribe() override
    {
        GDrawing::gClientConverter = m_converter;
        GDrawing::gClientPageXOffset = m_xOffset;
        GDrawing::gClientPageYOffset = m_yOffset;
    }

    // The trace entries of the object's own trace, after the standard object's entry.
    static std::vector<cppstring> OwnEntries(GUIObject& object)
    {
        GraphoniTest::TraceCapture capture;
        object.Message(GMsg::kDebugTrace, nullptr);
        std::vector<cppstring> lines = GraphoniTest::TraceCapture::Lines();
        EXPECT_FALSE(lines.empty());
        if (!lines.empty())
            lines.erase(lines.begin());
        return lines;
    }

private:
    double m_converter;
    std::int32_t m_xOffset;
    std::int32_t m_yOffset;
};

TEST_F(UIObjectDescribe, TheScreenReaderLineIsTheTypeAndTheClientRectangle)
{
    CountingObject& rectangle = Add();
    CountingObject& text = Add(nullptr, kPageTextType);
    const cppstring rectangleName = GStdObject::GetStdTypeName(kPageRectangleType);
    const cppstring textName = GStdObject::GetStdTypeName(kPageTextType);
    ASSERT_FALSE(rectangleName.empty());
    struct Case
    {
        const char* what;
        CountingObject* object;
        GRealRect bounds;
        double scale;
        std::int32_t xOffset;
        std::int32_t yOffset;
        cppstring expected;
    };
    const Case cases[] = {
        {"at 72 per unit", &rectangle, GRealRect(1, 2, 3, 3), 72, 0, 0, rectangleName + L":72,144,216,216|"},
        {"rounded", &text, GRealRect(0.5, 0.25, 1.01, 1), 100, 0, 0, textName + L":50,25,101,100|"},
        {"with the page's offset", &rectangle, GRealRect(1, 1, 2, 2), 72, 10, -5, rectangleName + L":82,67,154,139|"},
        {"into negative pixels", &rectangle, GRealRect(1, 1, 2, 2), 72, -100, -80,
         rectangleName + L":-28,-8,44,64|"},
    };
    for (const Case& c : cases)
    {
        GDrawing::gClientConverter = c.scale;
        GDrawing::gClientPageXOffset = c.xOffset;
        GDrawing::gClientPageYOffset = c.yOffset;
        c.object->SetXBounds(c.bounds);
        EXPECT_EQ(c.object->GetJAWSText(), c.expected) << c.what;
    }
    EXPECT_EQ(rectangle.GetStdTypeNameForJAWS(), rectangleName);
}

TEST_F(UIObjectDescribe, TheTraceGivesBoundsFocusLinksAndAreas)
{
    CountingObject& owner = Add();
    CountingObject& linked = Add();
    CountingObject& object = Add();
    object.SetXBounds(GRealRect(1, 2, 3.5, 2.75));
    object.SetFocused(true);
    object.SetXLinkIDs({linked.GetID(), linked.GetID()});
    object.SetSubordinateToID(owner.GetID());
    object.SetXSubordinateOffset(0.5, 0.25);

    const std::vector<cppstring> entries = OwnEntries(object);
    ASSERT_FALSE(entries.empty());
    const std::wstring linkedID = std::to_wstring(linked.GetID());
    const cppstring expected = L"    Position(m_bounds-RealRect): (1, 2) (3.5, 2.75)\r"
                               L"\t   Size: {W:2.5 H:0.75    Focused: 1 EditActive 0\r"
                               L"    Link IDs 2 " + linkedID + L" " + linkedID + L" \r"
                               L"    YLink IDs 0 \r"
                               L"    Subordinate to: " + std::to_wstring(owner.GetID()) + L" Offset: 0.5 0.25\r";
    EXPECT_EQ(entries.front(), expected);

    // Then one entry per element area, in the order of the area map.
    const GXPageElement::ElementAreaMap areas = object.GetElementAreaMap();
    ASSERT_EQ(entries.size(), 1 + areas.size());
    std::size_t index = 1;
    for (const auto& [key, area] : areas)
    {
        EXPECT_EQ(entries[index].rfind(L"    Element Area: " + key + L"  ", 0), 0u) << UIObjectTest::Narrow(entries[index]);
        ++index;
    }
}

TEST_F(UIObjectDescribe, AnObjectThatIsNoSubordinateHasNoOwnerLine)
{
    CountingObject& object = Add();
    const std::vector<cppstring> entries = OwnEntries(object);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().find(L"Subordinate to:"), cppstring::npos);
    EXPECT_NE(entries.front().find(L"    Link IDs 0 \r    YLink IDs 0 \r"), cppstring::npos);
}
}  // namespace
}  // namespace InUIObjectDescribeTest
