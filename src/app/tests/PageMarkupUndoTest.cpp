// A paste of page-object markup as one step of the application's undo.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "document/GDocument.h"
#include "document/tests/PageMarkupScene.h"
#include "page/GPage.h"
#include "page/GPage_Markup.h"
#include "page/GUIObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageMarkupUndoTest
{
namespace
{
// The brain's document.
class BrainDocument : public GraphoniTest::BrainScope
{
public:
    GDocument* Document() const { return get()->GetDocument(); }
};

using PageMarkup = PageMarkupTest::PageMarkupFixture<BrainDocument>;

TEST_F(PageMarkup, APasteIsOneUndoStepThatGivesBackThePageAsItWas)
{
    GUIObject* shape = NewShape(GRealRect(1.0, 1.0, 3.0, 2.0));
    cppstring markup = CopiedMarkup({shape});
    m_scene->ClearUndoAndRedo();
    ASSERT_TRUE(Page()->AcceptClipData(::PageMarkup::kDataTypePageObjectsMarkup, &markup));
    ASSERT_EQ(Page()->GetNumObjects(), 2u);
    EXPECT_EQ(m_scene->GetNumPossibleUndos(), 1u);
    EXPECT_NE(m_scene->GetTopUndoString().find(L"Paste"), cppstring::npos);

    m_scene->DoAppUndo();
    EXPECT_EQ(Page()->GetNumObjects(), 1u);
}
}  // namespace
}  // namespace InPageMarkupUndoTest
