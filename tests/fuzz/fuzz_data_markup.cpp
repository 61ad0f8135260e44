// Pasted data-object markup: the bytes (UTF-8, any other byte taken as its own character, as the
// clipboard's text arrives) are pasted into a data world that already holds a data set, so stored
// IDs clash; whatever arrives is then copied again and the copy pasted back.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "data/GDataWorld.h"
#include "data/tests/MarkupStandIns.h"
#include "fileio/GFileIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const bool tagsReady = [] {
        GFileIO::InitTagTypes();
        return true;
    }();
    (void)tagsReady;

    MarkupTest::ApplicationRecorder application;
    GDataWorld world(nullptr);
    MarkupTest::DocumentReader document(&world);
    MarkupTest::SourceServerReader sourceServer;

    auto* existing = new MarkupTest::BlockDataSet(&world);
    existing->SetName(L"Run 1");
    world.GetChildPtrList().push_back(existing);
    auto* column = new GColumn(existing);
    existing->GetChildPtrList().push_back(column);
    column->SetName(L"Time", false);
    for (int row = 0; row < 4; ++row)
        column->SetCellValue(static_cast<std::uint64_t>(row), row * 0.5);

    const cppstring markup = FuzzSupport::Wide(data, size);
    world.DataObjectsFromTextMarkup(markup, L"Paste");

    StdIDVector pasted = world.GetChildIDVector();
    pasted.erase(pasted.begin());
    cppstring again;
    world.DataObjectsToTextMarkup(&pasted, &again);
    world.DataObjectsFromTextMarkup(again, L"Paste");
    return 0;
}
