// A data set's block of a document file (its texts, flags, metadata and columns), read into a new
// data set of the data world as the document reads it. The input is the block's content. What was
// read must write a block whose own part (everything before the metadata) reads back and writes
// again to the same text, with the same metadata elements and children.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"

namespace
{
GDataSet* ReadBlock(GDataWorld* world, const std::wstring& text)
{
    auto* dataSet = new GDataSet(world);
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    if (reader.GetNextTag() != kTagDataSet)
        std::abort();
    dataSet->ReadFromFile(&reader);
    return world->AddNewDataSet(dataSet);
}

void Delete(GDataWorld* world, GDataSet* dataSet)
{
    world->GetChildPtrList().remove(dataSet);
    delete dataSet;
    GDataWorld::InvalidateLookups();
}

std::wstring Write(GDataSet* dataSet)
{
    std::wostringstream out;
    dataSet->WriteToXMBLStream(&out);
    return out.str();
}

// Everything the data set writes of its own, up to its metadata.
std::wstring OwnPart(const std::wstring& block)
{
    return block.substr(0, block.find(L"<Metadata>"));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static GDataWorld* const world = FuzzSupport::MakeBareDataWorld();
    GStdObject::StartDuplicateIDTracking();  // forgets the ID clashes of the previous input

    // Handed to the data world as the document does; each input's data set is gone before the next.
    GDataSet* dataSet = ReadBlock(world, L"<DataSet>\n" + FuzzSupport::Wide(data, size) + L"\n</DataSet>\n");
    const std::wstring first = Write(dataSet);
    const std::uint64_t elements = dataSet->GetMetadata().GetNumberOfMetadataElements();
    const std::size_t children = dataSet->GetNumChildren();
    Delete(world, dataSet);

    GDataSet* again = ReadBlock(world, first);
    const std::wstring second = Write(again);
    if (OwnPart(second) != OwnPart(first))
        std::abort();
    if (again->GetMetadata().GetNumberOfMetadataElements() != elements || again->GetNumChildren() != children)
        std::abort();
    Delete(world, again);
    GMessenger::DeleteAllPendingMessages();
    return 0;
}
