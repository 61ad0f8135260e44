// Importing another document file into the open one (GDocument::OnFileImportGraphoniPro): the
// input is the other file, scanned line by line for the data sets and calculated-column sources it
// holds, each read by its own reader. The import must end without a crash whatever the bytes say,
// leave only data sets in the data world, and name only data sets that are there. Any single
// request for memory above the cap fails as running out of memory does, which the import handles
// as a damaged file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "AllocationCap.h"
#include "FuzzSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GSourceServer.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "document/SFileImportInfo.h"
#include "fileio/EFileType.h"
#include "fileio/GFileRef.h"
#include "objects/GMessenger.h"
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

void Fail(const char* what)
{
    std::fprintf(stderr, "import: %s\n", what);
    std::abort();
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

    // A file with a document's name: the import chooses its progress steps by the extension.
    static const std::string path = std::string(std::getenv("TMPDIR")) + "/other.gmbl";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    GFileRef file;
    file.SetFilePath(GTextUtils::ConvertUTF8StringToUTF16WideString(path));
    SFileImportInfo result;
    try
    {
        const FuzzSupport::CapScope cap;
        result = document->OnFileImportGraphoniPro(kFileTypeDocument, &file, false, false, true);
    }
    catch (const std::bad_alloc&)
    {
        // Beyond what the import itself catches: what was read so far stays until the document is
        // emptied, as after a damaged file.
    }

    GDataWorld* world = brain->GetDataWorld();
    for (const GStdObject* child : world->GetChildPtrList())
        if (child->GetType() != kDataSetType)
            Fail("the data world holds something other than data sets");
    for (StdIDT id : result.dataSetIDs)
    {
        const GStdObject* added = GStdObject::GetStdObjectPtr(id);
        if (added == nullptr || added->GetType() != kDataSetType || added->GetParent() != world)
            Fail("the import names a data set that is not in the data world");
    }
    EmptyDocument(brain);
    document->CreateDummyFirstPage();
    return 0;
}
