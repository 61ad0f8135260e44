#pragma once

// The page-object markup tests' page: the current page of a document, emptied of objects before
// and after each test, whose shapes and graphs read their blocks back. The document comes from a
// scene: the document's own (DocumentTestKit.h) or the application brain's.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PageHooks.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "graph/GUIGraphCartesian.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"

namespace PageMarkupTest
{
// A page object of a kind that reads its own block back, as every kind will.
class MarkupShape : public GUIObject
{
public:
    explicit MarkupShape(GStdObject* parent) : GUIObject(kPageRectangleType, parent) {}
    bool ReadsItsBlock() const override { return true; }
    void WriteToXMBLStream(std::wostream* stream) override
    {
        GFileIO::WriteStartTag(stream, kTagPageRectangle, true);
        GUIObject::WriteToXMBLStream(stream);
        GFileIO::WriteEndTag(stream, kTagPageRectangle, true);
    }
};

// A graph that reads its block back (its common tags), for the groups a page reads.
class ReadingGraph : public GUIGraphCartesian
{
public:
    explicit ReadingGraph(GStdObject* parent) : GUIGraphCartesian(parent) {}
    bool ReadsItsBlock() const override { return true; }
};

// The scene's current page (Scene answers Document()), emptied of objects before and after each
// test, whose shapes read their blocks.
template <class Scene>
class PageMarkupFixture : public ::testing::Test
{
protected:
    PageMarkupFixture()
    {
        const auto document = GHook<SPageObjectFactory>::Get().make;
        m_factory.Install([document](EStdObjectType type, GStdObject* parent) -> std::unique_ptr<GStdObject> {
            if (type == kPageRectangleType)
                return std::make_unique<MarkupShape>(parent);
            if (type == kPageGraphCartesianType)
                return std::make_unique<ReadingGraph>(parent);
            return document ? document(type, parent) : nullptr;
        });
        Empty();
    }
    ~PageMarkupFixture() override { Empty(); }

    GDocument* Document() const { return m_scene.Document(); }
    GPage* Page() const { return Document()->GetCurrentPage(); }
    GUIObject* Object(StdIDT id) const { return dynamic_cast<GUIObject*>(Page()->GetChildPtrByID(id)); }

    // A shape at the bounds, frontmost.
    GUIObject* NewShape(const GRealRect& bounds)
    {
        auto* shape = new MarkupShape(Page());
        Page()->GetChildPtrList().push_back(shape);
        shape->Reposition(bounds, false);
        return shape;
    }

    // A Cartesian graph at the bounds, made as the insert command makes it.
    GUIObject* NewGraph(const GRealRect& bounds)
    {
        GUIObject* graph = Object(Page()->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr));
        EXPECT_NE(graph, nullptr);
        if (graph)
            graph->Reposition(bounds, false);
        return graph;
    }

    // The markup a Copy of the objects puts on the clipboard.
    cppstring CopiedMarkup(const std::vector<GUIObject*>& objects)
    {
        Page()->SelectAll(false);
        for (GUIObject* object : objects)
            object->SetSelected(true);
        Page()->Message(GMsg::kCopy, nullptr);
        cppstring markup;
        EXPECT_TRUE(GPage::OSPageObjectsAvailableInClipboard());
        EXPECT_TRUE(GPage::OSPageObjectsMarkupFromClipboard(&markup));
        return markup;
    }

    void Empty()
    {
        StdIDVector ids = Page()->GetChildIDVector();
        Page()->DeleteGUIObjects(ids);
    }

    Scene m_scene;
    GraphoniTest::PageObjectFactoryScope m_factory;
};
}  // namespace PageMarkupTest
