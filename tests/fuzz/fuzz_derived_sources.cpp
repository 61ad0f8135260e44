// A histogram or FFT source's block of a document file, read as the source server reads it (as
// both kinds), then recomputed as the server's posted message asks, over a data world whose
// columns the stored lists may name in any order and number (inputs, outputs, the same column
// twice): a data set of four columns whose IDs are 101, 103, 105 and 107. What was read must write a block that reads back and writes again to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "formula/GFFTSource.h"
#include "formula/GHistogramSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

namespace
{
std::unique_ptr<GBulkSource> MakeSource(ETagType tag, GStdObject* parent)
{
    if (tag == kTagHistogramSource)
        return std::make_unique<GHistogramSource>(parent);
    return std::make_unique<GFFTSource>(parent);
}

std::unique_ptr<GBulkSource> ReadBlock(ETagType tag, GStdObject* parent, const std::wstring& text)
{
    std::unique_ptr<GBulkSource> source = MakeSource(tag, parent);
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    if (reader.GetNextTag() != tag)
        std::abort();
    source->DisableBroadcasting();
    source->ReadFromFile(&reader);
    source->EnableBroadcasting();
    return source;
}

std::wstring Write(GBulkSource* source)
{
    std::wostringstream out;
    source->WriteToXMBLStream(&out);
    return out.str();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    // One data set of four columns for the whole run, so that their IDs stay the same (the
    // corpus names them); their cells are set afresh for every input, since the recomputation
    // rewrites whatever the lists name.
    static GDataWorld* const world = FuzzSupport::MakeBareDataWorld();
    static GDataSet* const dataSet = [] {
        GDataSet* made = world->AddNewDataSet(new GDataSet(world));
        for (const wchar_t* name : {L"Time", L"Position", L"Velocity", L"Count"})
            made->AddNewColumn(name);
        return made;
    }();
    GStdObject::StartDuplicateIDTracking();  // forgets the ID clashes of the previous input
    double step = 0.5;
    for (GStdObject* child : dataSet->GetChildPtrList())
    {
        auto* column = dynamic_cast<GColumn*>(child);
        if (column == nullptr)
            continue;
        column->DeleteAllCells(false);
        for (int row = 0; row < 16; ++row)
            column->AddValueCell(row * step - 3.0);
        step += 1.0;
    }

    const std::wstring text = FuzzSupport::Wide(data, size);
    for (ETagType tag : {kTagHistogramSource, kTagFFTSource})
    {
        const std::wstring name = tag == kTagHistogramSource ? L"HistogramSource" : L"FFTSource";
        const std::wstring block = L"<" + name + L">\n" + text + L"\n</" + name + L">\n";
        std::unique_ptr<GBulkSource> source = ReadBlock(tag, world, block);
        source->Message(GMsg::kGenerateData, nullptr);
        const std::wstring first = Write(source.get());
        source.reset();
        std::unique_ptr<GBulkSource> again = ReadBlock(tag, world, first);
        if (Write(again.get()) != first)
            std::abort();
    }
    GMessenger::DeleteAllPendingMessages();
    return 0;
}
