// What a text object tells the floating editor that edits it.

#include <gtest/gtest.h>

#include <vector>

#include "page/GUIText.h"
#include "page/GUITextAnnotation.h"
#include "page/tests/PageElementScene.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InTextObjectTest
{
namespace
{
class TextObject : public GUIText
{
public:
    explicit TextObject(GStdObject* parent) : GUIText(kPageTextType, parent) {}
    void SetTextDisplay(const GRealRect& bounds) { ElementArea(kGXE_TextDisplay).SetXBounds(bounds); }
};

using TextObjectScene = Scene;

TEST_F(TextObjectScene, EditorBoundsAndMinimumSize)
{
    struct SCase
    {
        GRealRect bounds;
        std::vector<GRealRect> textDisplay;  // none: the area is not laid out yet
        GRealRect editorBounds;
    };
    const std::vector<SCase> table = {
        {GRealRect(1, 2, 4, 3), {GRealRect(0.1, 0.2, 2.9, 0.8)}, GRealRect(0.1, 0.2, 2.9, 0.8)},
        {GRealRect(5, 5, 6, 7), {GRealRect(0, 0, 1, 2)}, GRealRect(0, 0, 1, 2)},
        {GRealRect(1, 2, 4, 3), {}, GRealRect(0, 0, 3, 1)},
    };
    for (const SCase& c : table)
    {
        auto* text = new TextObject(&page);
        page.GetChildPtrList().push_back(text);
        text->SetXBounds(c.bounds);
        for (const GRealRect& area : c.textDisplay)
            text->SetTextDisplay(area);

        EXPECT_EQ(text->GetEditorBounds(), c.editorBounds);
        EXPECT_EQ(text->GetMinimumSize().x, 0.33);
        EXPECT_EQ(text->GetMinimumSize().y, 0.33);
        SFloatingEditorPlacement placement;
        ASSERT_TRUE(text->GetFloatingEditorPlacement(&placement));
        EXPECT_EQ(placement.editorBounds, c.editorBounds);
        EXPECT_EQ(placement.elementBounds, c.bounds);
        EXPECT_EQ(placement.pageBounds, GRealRect(0, 0, 8, 10));
        EXPECT_EQ(placement.minimumSize.x, 0.33);
        EXPECT_EQ(placement.minimumSize.y, 0.33);
    }
}

TEST_F(TextObjectScene, OnNoPageThereIsNoFloatingEditorPlacement)
{
    TextObject loose(&application);
    SFloatingEditorPlacement placement;
    EXPECT_FALSE(loose.GetFloatingEditorPlacement(&placement));
    TestObject& other = Add(GRealRect(1, 1, 2, 2));
    EXPECT_FALSE(other.GetFloatingEditorPlacement(&placement)) << "not a text object";
}

TEST_F(TextObjectScene, AnAnnotationIsATextObject)
{
    GUITextAnnotation annotation(&page);
    EXPECT_NE(dynamic_cast<GUIText*>(&annotation), nullptr);
    EXPECT_EQ(annotation.GetMinimumSize().x, 0.33);
}

// What a copy of texts puts on the clipboard: a text box always goes as text; an annotation goes
// as text alone and as part of a picture with others.
TEST_F(TextObjectScene, CopiedTextsGoAsTextAndAnnotationsAsAPictureWithOthers)
{
    TextObject text(&page);
    GUITextAnnotation annotation(&page);
    const struct
    {
        GUIObject* object;
        unsigned long count;
        bool asText, asPicture;
    } cases[] = {
        {&text, 1, true, false},       {&text, 3, true, false},
        {&annotation, 1, true, false}, {&annotation, 2, false, true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.object->IsCopyText(c.count), c.asText) << c.object->GetClassnameString() << " of " << c.count;
        EXPECT_EQ(c.object->IsCopyBitmap(c.count), c.asPicture) << c.object->GetClassnameString() << " of " << c.count;
    }
}
}  // namespace
}  // namespace InTextObjectTest
}  // namespace PageElementTest
