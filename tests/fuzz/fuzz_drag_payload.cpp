// The object-ID list a drag carries, read as a drop on a page element reads it: the first byte
// picks the token beside the list (this run's, another's, none) and whether the drag comes from
// this process; the rest is the list's bytes. What is taken must be exactly what was given, written
// back the same; what is refused must leave the record empty.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QMimeData>

#include "FuzzSupport.h"
#include "page/GDragInfo.h"
#include "page/GXDragAndDrop.h"
#include "page/MCDragUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string ours = GXDragAndDrop::DragToken();
    const std::string another(ours.size(), '0');
    const std::string* token = (mode & 3) == 0 ? &ours : (mode & 3) == 1 ? &another : nullptr;
    const bool inProcess = (mode & 4) != 0;
    const bool trusted = inProcess || token == &ours;

    GDragInfo info;
    const bool taken = GXDragAndDrop::ReadDataObjectsPayload(payload, token, inProcess, info);
    if (taken)
    {
        if (!trusted || info.GetDataObjectIDs() == nullptr ||
            GXDragAndDrop::EncodeDataObjectIDs(*info.GetDataObjectIDs()) != payload)
            std::abort();
    }
    else if (!info.GetDataTypes().empty())
        std::abort();

    // The same through the platform's drag content; a synthetic drag names no source.
    if (!inProcess)
    {
        QMimeData mime;
        mime.setData(MCDragUtils::MimeTypeForDataType(kDataTypeDataObjects),
                     QByteArray(payload.data(), static_cast<qsizetype>(payload.size())));
        if (token != nullptr)
            mime.setData(MCDragUtils::kDragTokenMimeType, QByteArray::fromStdString(*token));
        GDragInfo viaPlatform;
        const bool filled = MCDragUtils::setQLBDragInfo(viaPlatform, &mime, Qt::CopyAction, nullptr);
        if (filled != taken || viaPlatform.HasPayload(kDataTypeDataObjects) != taken)
            std::abort();
    }
    return 0;
}
