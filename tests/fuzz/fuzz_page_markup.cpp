// Pasted page-object markup: the bytes (UTF-8, any other byte taken as its own character, as the
// clipboard's text arrives) are pasted into a page that already holds an object, beside a data
// world with a data set, so stored IDs clash; the pasted objects are then copied again and the
// copy pasted back.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <QGuiApplication>

#include "FuzzSupport.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/tests/MarkupStandIns.h"
#include "fileio/GFileIO.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Markup.h"
#include "page/GPage_Subordinates.h"
#include "page/GUIObject.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"

namespace
{
// A page object that reads its own block back, so pasted objects are placed and selected.
class Shape : public GUIObject
{
public:
    explicit Shape(GStdObject* parent) : GUIObject(kPageRectangleType, parent) {}
    bool ReadsItsBlock() const override { return true; }
    void WriteToXMBLStream(std::wostream* stream) override
    {
        GFileIO::WriteStartTag(stream, kTagPageRectangle, true);
        GUIObject::WriteToXMBLStream(stream);
        GFileIO::WriteEndTag(stream, kTagPageRectangle, true);
    }
};

void ForEachDeep(GStdObject* object, const std::function<void(GStdObject*)>& action)
{
    action(object);
    const StdObjectPtrList children = object->GetChildPtrList();
    for (GStdObject* child : children)
        if (child)
            ForEachDeep(child, action);
}

// The application brain as a paste meets it: its messages reach every object of the data world,
// the document (with the page) and the source server, as the brain's walks do.
class Application : public GStdObject
{
public:
    explicit Application(std::vector<GStdObject*> parts)
        : GStdObject(kApplicationBrainType, nullptr), m_parts(std::move(parts))
    {
        m_application = GHook<GMessenger::SApplicationObject>::Install({this});
    }
    ~Application() override { m_application = {}; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    long Message(GMsg::EMessage message, void* data) override
    {
        GStdObject::Message(message, data);
        for (GStdObject* part : m_parts)
            ForEachDeep(part, [message, data](GStdObject* object) { object->GStdObject::Message(message, data); });
        return 0;
    }
    long MessageToTaggedChildren(GMsg::EMessage message, void* data) override
    {
        for (GStdObject* part : m_parts)
            part->MessageToTaggedChildren(message, data);
        return 0;
    }
    long MessageToUnTaggedChildren(GMsg::EMessage message, void* data) override
    {
        for (GStdObject* part : m_parts)
            part->MessageToUnTaggedChildren(message, data);
        return 0;
    }

private:
    std::vector<GStdObject*> m_parts;
    GHook<GMessenger::SApplicationObject>::Token m_application;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    // Page objects' fonts ask Qt for the system's font, which takes a GUI application (offscreen).
    static const bool ready = [] {
        static int argc = 1;
        static char name[] = "fuzz_page_markup";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr)
            new QGuiApplication(argc, argv);
        GFileIO::InitTagTypes();
        GXColor::InitializeColors();
        return true;
    }();
    (void)ready;
    const GHook<SPageObjectFactory>::Token factory = GHook<SPageObjectFactory>::Install(
        {[](EStdObjectType type, GStdObject* parent) -> std::unique_ptr<GStdObject> {
            if (type == kPageRectangleType)
                return std::make_unique<Shape>(parent);
            return nullptr;
        }});

    {
        GDataWorld world(nullptr);
        MarkupTest::DocumentReader document(&world);
        MarkupTest::SourceServerReader sourceServer;
        Application application({&world, &document, &sourceServer});

        auto* existing = new GDataSet(&world);
        existing->SetName(L"Run 1");
        world.GetChildPtrList().push_back(existing);
        auto* column = new GColumn(existing);
        existing->GetChildPtrList().push_back(column);
        column->SetName(L"Time", false);

        auto* page = new GPage(&document);
        document.GetChildPtrList().push_back(page);
        page->SetXBounds(GRealRect(0.0, 0.0, 10.0, 7.5));
        auto* shape = new Shape(page);
        page->GetChildPtrList().push_back(shape);
        shape->Reposition(GRealRect(1.0, 1.0, 3.0, 2.0), false);

        cppstring markup = FuzzSupport::Wide(data, size);
        page->AcceptClipData(PageMarkup::kDataTypePageObjectsMarkup, &markup);

        StdObjectPtrList pasted;
        for (StdIDT id : page->GetSelectedObjectIDs())
            if (GStdObject* object = page->GetChildPtrByID(id))
                pasted.push_back(object);
        PageSubordinates::RemoveDanglingSubordinates(&pasted);
        cppstring again;
        page->PageObjectsToTextMarkup(pasted, &again);
        page->AcceptClipData(PageMarkup::kDataTypePageObjectsMarkup, &again);
        GMessenger::DeleteAllPendingMessages();
    }
    return 0;
}
