#include <QDrag>
#include <QPixmap>

#include <string>

#include "core/GUtils.h"
#include "gx/GXBitmap.h"
#include "gx/GXDrawingContext.h"
#include "page/GDragInfo.h"
#include "page/GXDragAndDrop.h"
#include "page/GXPageElement.h"
#include "page/GXQtPageHandles.h"
#include "page/MCDragUtils.h"
#include "page/MCView.h"
#include "text/QLBStringConversion.h"

namespace MCDragUtils
{
const char* const kDragTokenMimeType = "application/x-graphoni-lite-drag-token";

QString MimeTypeForDataType(EDataType type)
{
    const cppstring name = GUtils::StringRepresentationOfEDataType(type);
    return name.empty() ? QString() : QStringLiteral("application/x-") + QStringFromCppString(name);
}

bool carriesAnyOf(const QMimeData* data, const std::vector<EDataType>& types)
{
    if (data == nullptr)
        return false;
    for (const EDataType type : types)
    {
        const QString mimeType = MimeTypeForDataType(type);
        if (!mimeType.isEmpty() && data->hasFormat(mimeType))
            return true;
    }
    return false;
}

std::unique_ptr<QMimeData> mimeDataForDragInfo(const GDragInfo& info)
{
    auto data = std::make_unique<QMimeData>();
    for (const EDataType type : info.GetDataTypes())
    {
        QByteArray content;
        if (type == kDataTypeDataObjects)
        {
            const GDragInfo::IDList& ids = *info.GetDataObjectIDs();
            for (const std::uint64_t id : ids)
            {
                GUtils::OSTrace(L"Adding DataWorld ID: " + std::to_wstring(id) + L" to drag");
            }
            const std::string bytes = GXDragAndDrop::EncodeDataObjectIDs(ids);
            content = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
        data->setData(MimeTypeForDataType(type), content);
    }
    const std::string& token = GXDragAndDrop::DragToken();
    data->setData(kDragTokenMimeType, QByteArray(token.data(), static_cast<qsizetype>(token.size())));
    return data;
}

bool setQLBDragInfo(GDragInfo& info, const QMimeData* data, Qt::DropActions actions, QObject* source)
{
    std::uint32_t mask = 0;
    if (actions.testFlag(Qt::CopyAction))
        mask |= GXDragAndDrop::MaskOfOperation(kDragOperationCopy);
    if (actions.testFlag(Qt::LinkAction))
        mask |= GXDragAndDrop::MaskOfOperation(kDragOperationLink);
    if (actions.testFlag(Qt::MoveAction))
        mask |= GXDragAndDrop::MaskOfOperation(kDragOperationMove);
    info.SetAllowedOperations(GXDragAndDrop::OperationsFromMask(mask));
    if (auto* view = qobject_cast<MCView*>(source))
        info.SetSourceElement(view->pageElement());

    const QString idsType = MimeTypeForDataType(kDataTypeDataObjects);
    if (data == nullptr || !data->hasFormat(idsType))
        return true;
    const QByteArray payload = data->data(idsType);
    std::string token;
    const bool hasToken = data->hasFormat(kDragTokenMimeType);
    if (hasToken)
        token = data->data(kDragTokenMimeType).toStdString();
    // Qt names the source of a drag only when it comes from this process.
    const bool inProcess = source != nullptr;
    if (!inProcess && (!hasToken || token != GXDragAndDrop::DragToken()))
    {
        GUtils::OSTrace(L"Error getting property list from pasteboard data: the object IDs come from another program");
        return false;
    }
    if (!GXDragAndDrop::ReadDataObjectsPayload(payload.toStdString(), hasToken ? &token : nullptr, inProcess, info))
    {
        GUtils::OSTrace(L"Error getting property list from pasteboard data: the object ID list cannot be read");
        return false;
    }
    return true;
}
}  // namespace MCDragUtils

// ---- Data drags out of a page element ----

void GXPageElement::OS_XBeginDataDrag(const SXMouseState& /*state: Qt starts the drag where the mouse is*/, GDragInfo& info, const cppstring& imageName,
                                      const SRealPoint& offset)
{
    auto* view = qobject_cast<MCView*>(GXQt::Widget(m_pOSUIObject));
    if (view == nullptr)
        return;
    GXDrawingContext* context = view->checkOutDrawingContext();
    const SSystemPoint imageOffset = context->OSConvertPointToSystemPoint(offset);
    view->checkInDrawingContext(context);
    std::unique_ptr<QMimeData> data = MCDragUtils::mimeDataForDragInfo(info);
    QPixmap image;
    if (!imageName.empty())
        if (GXPlatformImage named = GXBitmap::OSLoadAndCacheImage(imageName.c_str(), nullptr))
            image = QPixmap::fromImage(*GXQt::Image(named));
    view->runDataDrag(std::move(data), image, QPoint(qRound(imageOffset.x), qRound(imageOffset.y)));
    GUtils::OSTrace(L"Drag Image Ended");
}
