// The common part of a page object's block in a document file (bounds, owner, offset, flags,
// colour, links, font, the other application's position tags), read into a page object on a page
// as the page reads it. The input is the block's content. Reading must end without a crash or a
// failed assertion whatever the text says, leave bounds that are numbers, and once written and
// read again the block must write the same text each time.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <QGuiApplication>

#include "FuzzSupport.h"
#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/GHook.h"

namespace
{
GUIObject* ReadBlock(GPage* page, const std::wstring& text)
{
    auto* object = new GUIObject(kPageRectangleType, page);
    page->GetChildPtrList().push_back(object);
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    if (reader.GetNextTag() != kTagPageRectangle)
        std::abort();
    object->ReadFromFile(&reader);
    return object;
}

std::wstring Write(GUIObject* object)
{
    std::wostringstream out;
    GFileIO::nTab = 0;
    GFileIO::WriteStartTag(&out, kTagPageRectangle, true);
    object->WriteToXMBLStream(&out);
    GFileIO::WriteEndTag(&out, kTagPageRectangle, true);
    return out.str();
}

void CheckBounds(GUIObject* object)
{
    const GRealRect b = object->GetXBounds();
    for (const double edge : {b.left_, b.top_, b.right_, b.bottom_})
        if (!GUtils::OSIsValidNumber(edge))
            std::abort();
}

// A page under a plain application object (without it nothing broadcasts and no bounds are
// taken), made once and never destroyed. Fonts ask Qt for the system's font, which takes a GUI
// application (offscreen).
GPage* MakePage()
{
    static int argc = 1;
    static char name[] = "fuzz_page_object";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr)
        new QGuiApplication(argc, argv);
    GFileIO::InitTagTypes();
    GXColor::InitializeColors();
    auto* application = new GStdObject(kApplicationBrainType, nullptr);
    static auto& kept = *new GHook<GMessenger::SApplicationObject>::Token();  // never put back
    kept = GHook<GMessenger::SApplicationObject>::Install({application});
    auto* page = new GPage(application);
    page->SetXBounds(GRealRect(0, 0, 10, 7.5));
    return page;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static GPage* const page = MakePage();
    GStdObject::StartDuplicateIDTracking();  // forgets the ID clashes of the previous input

    const std::wstring name = GFileIO::GetTagString(kTagPageRectangle);
    GUIObject* object = ReadBlock(page, L"<" + name + L">\n" + FuzzSupport::Wide(data, size) + L"\n</" + name + L">\n");
    CheckBounds(object);
    const std::wstring first = Write(object);
    GStdObject::DeleteObject(page, object->GetID());

    // Colours take their standard number when read, so the text settles after one more pass.
    GUIObject* again = ReadBlock(page, first);
    CheckBounds(again);
    const std::wstring second = Write(again);
    GStdObject::DeleteObject(page, again->GetID());
    GUIObject* third = ReadBlock(page, second);
    if (const std::wstring settled = Write(third); settled != second)
    {
        std::fprintf(stderr, "written again differently:\n%ls\n----\n%ls\n", second.c_str(), settled.c_str());
        std::abort();
    }
    GStdObject::DeleteObject(page, third->GetID());
    GMessenger::DeleteAllPendingMessages();
    return 0;
}
