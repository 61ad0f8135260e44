// The version pre-check on the head of a document file: the file is opened as documents are
// (gzip or plain), its head pre-read and judged, and the notice composed (the alert is dismissed).
// The first byte picks this edition's own version from a few, so every row of the decision is
// reached; the rest is the file.

#include <cstddef>
#include <cstdint>
#include <ios>
#include <memory>

#include "FuzzSupport.h"
#include "document/GDocument.h"
#include "fileio/EFileType.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileRef.h"
#include "text/GTextUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const std::unique_ptr<GDocument> document = [] {
        GFileIO::InitTagTypes();
        return std::make_unique<GDocument>(nullptr, true);
    }();
    if (size == 0)
        return 0;
    static const wchar_t* const kVersions[] = {L"1.9.2.0", L"0.0", L"", L"99999999999.1.2.3"};
    const FuzzSupport::ScratchFile file(data + 1, size - 1);
    GFileRef ref(GTextUtils::ConvertUTF8StringToUTF16WideString(file.Path()).c_str());
    if (!ref.OSOpenFStream(std::ios_base::in | std::ios_base::binary, false, kFileTypeDocument))
        return 0;
    const SDocumentFileHead head = GDocument::ReadFileHead(ref.GetFStream());
    GDocument::DecideFileVersion(head, kVersions[data[0] & 3], (data[0] & 4) != 0);
    ref.OSCloseFStream();
    if (ref.OSOpenFStream(std::ios_base::in | std::ios_base::binary, false, kFileTypeDocument))
    {
        document->PreCheckVersion(&ref);
        ref.OSCloseFStream();
    }
    return 0;
}
