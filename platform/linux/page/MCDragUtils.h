#pragma once

#include <QDropEvent>
#include <QMimeData>
#include <QString>

#include <memory>
#include <vector>

#include "core/EDataType.h"

class GDragInfo;
class QObject;

// What the program's drags carry on the platform. Each data type goes under a MIME type made
// from its pasteboard name ("application/x-QLB_DragType_DataObjects"); the data objects' ID list
// in the byte form of GXDragAndDrop, and this run's token under kDragTokenMimeType beside it.
namespace MCDragUtils
{
extern const char* const kDragTokenMimeType;

// The MIME type of a data type; empty for a type without a pasteboard name.
QString MimeTypeForDataType(EDataType type);
// Whether the data carries one of the types.
bool carriesAnyOf(const QMimeData* data, const std::vector<EDataType>& types);

// The drag's content for a record: every type that has a payload, ascending, declared under its
// MIME type; only the ID list gets content (each ID written to the system log), then the token.
std::unique_ptr<QMimeData> mimeDataForDragInfo(const GDragInfo& info);

// Fills a record from a drag over a view: the allowed operations from Qt's actions, the source
// element when the drag comes from an element's view, and the ID list when the drag carries one.
// False, with a line in the system log, when the ID list is not this run's or cannot be read.
bool setQLBDragInfo(GDragInfo& info, const QMimeData* data, Qt::DropActions actions, QObject* source);
}  // namespace MCDragUtils
