// A calculated column's source block of a document file, read as the source server reads it: once
// as this program's and once as the other application's version 4 file, whose stored function is
// then turned into an equation over the data world's columns. What was read must write a block
// (the second time as a save for the handheld, with its definition tags) that reads back and
// writes again to the same text. The same text is also read as the 3.0 block of derived sources,
// which then makes its sources over the data world's columns.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataSource.h"
#include "data/GDataWorld.h"
#include "data/GDocumentFileQueries.h"
#include "fileio/GFileIO.h"
#include "formula/G3_0CalcColumnSource.h"
#include "formula/GCalcColumnSource.h"
#include "formula/UDMUtility.h"
#include "objects/GMessenger.h"

namespace
{
bool gFileVM4 = false;
EFileSaveContext gSaveContext = kFileSaveUser;

std::unique_ptr<GCalcColumnSource> ReadBlock(GStdObject* parent, const std::wstring& text)
{
    auto source = std::make_unique<GCalcColumnSource>(parent);
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    if (reader.GetNextTag() != kTagCalcColumnSource2)
        std::abort();
    source->ReadFromFile(&reader);
    return source;
}

// The 3.0 block: read, then turned into sources that live only for this input.
void ReadOldBlock(const std::wstring& text)
{
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    if (reader.GetNextTag() != kTagCalcColumnSource)
        std::abort();
    G3_0CalcColumnSource old;
    old.DisableBroadcasting();
    old.ReadFromFile(&reader);
    std::vector<std::unique_ptr<GDataSource>> made;
    old.CreateNewObjects([&made](std::unique_ptr<GDataSource> source) {
        made.push_back(std::move(source));
        return made.back().get();
    });
}

std::wstring Write(GCalcColumnSource* source)
{
    std::wostringstream out;
    source->WriteToXMBLStream(&out);
    return out.str();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    // A data world with a few columns for the stored inputs to name, for the whole run.
    static GDataWorld* const world = [] {
        GDataWorld* dataWorld = FuzzSupport::MakeBareDataWorld();
        GDataSet* dataSet = dataWorld->AddNewDataSet(new GDataSet(dataWorld));
        for (const wchar_t* name : {L"Time", L"Position", L"Velocity"})
            dataSet->AddNewColumn(name);
        SDocumentFileQueries queries;
        queries.isFileVM4 = [] { return gFileVM4; };
        queries.fileSaveContext = [] { return gSaveContext; };
        static const GHook<SDocumentFileQueries>::Token installed = GHook<SDocumentFileQueries>::Install(queries);
        return dataWorld;
    }();
    GStdObject::StartDuplicateIDTracking();  // forgets the ID clashes of the previous input

    const std::wstring block = L"<CalcColumnSource2>\n" + FuzzSupport::Wide(data, size) + L"\n</CalcColumnSource2>\n";
    for (bool vm4 : {false, true})
    {
        gFileVM4 = vm4;
        gSaveContext = vm4 ? kFileSaveHandheld : kFileSaveUser;
        std::unique_ptr<GCalcColumnSource> source = ReadBlock(world, block);
        if (vm4 && source->GetEquation().empty())
            UDMUtility::FunctionStringToTZCalcColumnEquation(source.get());
        const std::wstring first = Write(source.get());
        source.reset();
        std::unique_ptr<GCalcColumnSource> again = ReadBlock(world, first);
        if (Write(again.get()) != first)
            std::abort();
    }
    gFileVM4 = false;
    gSaveContext = kFileSaveUser;
    ReadOldBlock(L"<CalcColumnSource>\n" + FuzzSupport::Wide(data, size) + L"\n</CalcColumnSource>\n");
    GMessenger::DeleteAllPendingMessages();
    return 0;
}
