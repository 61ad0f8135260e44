// A whole document file, read through the application brain as opening reads it: the header
// values, constants, pages, data sets and the blocks of the source server and the controller.
// The input is the file's bytes (plain; the stream also takes gzip). Reading must end without a
// crash whatever the bytes say, leave only pages below the document and only data sets in the
// data world, and keep the point counts in range. Any single request for memory above the cap
// fails as running out of memory does, which the reader's caller handles as a damaged file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "AllocationCap.h"
#include "FuzzSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "objects/GMessenger.h"
#include "page/GPage.h"
#include "text/GTextUtils.h"

namespace
{
void EmptyDocument(GApplicationBrain* brain)
{
    brain->GetDocument()->ClearCurrentFile();
    brain->GetDataWorld()->DestroyDataWorld();
    brain->GetSourceServer()->DeleteAllSources();
    GMessenger::DeleteAllPendingMessages();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    // Lives for the whole run and is never destroyed, so nothing depends on the order in which
    // statics go at exit.
    static GApplicationBrain* const brain = new GApplicationBrain();
    GDocument* document = brain->GetDocument();
    EmptyDocument(brain);
    GStdObject::StartDuplicateIDTracking();

    const FuzzSupport::ScratchFile file(data, size);
    GQLBStream stream;
    stream.SetDoCompression(true);
    stream.open(GTextUtils::ConvertUTF8StringToUTF16WideString(file.Path()).c_str(),
                static_cast<unsigned>(std::ios_base::in | std::ios_base::binary));
    if (!stream.is_open())
        std::abort();
    document->SetFileCoherent(true);
    try
    {
        const FuzzSupport::CapScope cap;
        GFileIO reader(&stream, 0, cppstring());
        brain->ReadFromFile(&reader);
    }
    catch (const std::bad_alloc&)
    {
        // What was read so far stays until the document is emptied, as after a damaged file.
    }
    GStdObject::EndDuplicateIDTracking();

    for (const GStdObject* child : document->GetChildPtrList())
        if (dynamic_cast<const GPage*>(child) == nullptr)
            std::abort();
    for (const GStdObject* child : brain->GetDataWorld()->GetChildPtrList())
        if (child->GetType() != kDataSetType)
            std::abort();
    if (document->GetNumSmoothingPoints() < 3 || document->GetNumSmoothingPoints() > 97 ||
        document->GetNumDerivativePoints() < 3 || document->GetNumDerivativePoints() > 97)
        std::abort();
    if (brain->GetSourceServer()->GetID() != kSourceServerType || document->GetID() != kDocumentType)
        std::abort();

    EmptyDocument(brain);
    document->CreateDummyFirstPage();
    return 0;
}
