#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/GStdObject.h"
#include "page/EDragSourceOperation.h"
#include "page/GDragInfo.h"

// What a drag carries between views and programs, apart from any platform.
//
// The data-object payload ("QLB_DragType_DataObjects") is a list of data-world object IDs in this
// byte form, all numbers little-endian:
//
//     8 bytes   "QLBIDS01"
//     8 bytes   the number of IDs, n
//     8 n bytes the IDs, unsigned 64-bit, in the order the drag's source put them
//
// and nothing after them. IDs mean something only in the process that wrote them, and a second
// running copy of the program is common, so every drag we start also carries this run's token
// (DragToken); a destination takes the IDs only when the token is its own or the platform tells
// it that the drag comes from a view of this process.
namespace GXDragAndDrop
{
// The bytes of an ID list.
std::string EncodeDataObjectIDs(const GDragInfo::IDList& ids);
// Reads bytes written by EncodeDataObjectIDs: false (and ids left alone) for anything else,
// including a wrong header, a count that does not match the length, or bytes after the list.
bool DecodeDataObjectIDs(const std::string& bytes, GDragInfo::IDList* ids);

// This run's token: random, made on first use, the same for the whole run.
const std::string& DragToken();

// Stores the data-object payload as the record's type-2 payload when it can be trusted: the
// token (null when the drag carries none) is this run's, or the drag comes from a view of this
// process (sourceInProcess). Answers false, leaving the record as it was, when the payload is
// not ours or cannot be read.
bool ReadDataObjectsPayload(const std::string& payload, const std::string* token, bool sourceInProcess,
                            GDragInfo& info);

// The platform's operation bits (copy 1, link 2, generic 4, private 8, move 16, delete 32) as
// drag operations, in that order, and back. Other bits are ignored.
std::vector<EDragSourceOperation> OperationsFromMask(std::uint32_t mask);
std::uint32_t MaskFromOperations(const std::vector<EDragSourceOperation>& operations);
std::uint32_t MaskOfOperation(EDragSourceOperation operation);

// The dropped objects of the kind, in the drag's order: an ID that no longer names an object, or
// names one of another kind, is left out.
template <typename T>
std::vector<T*> DroppedObjectsOfKind(const GDragInfo& info)
{
    std::vector<T*> objects;
    if (const GDragInfo::IDList* ids = info.GetDataObjectIDs())
        for (const std::uint64_t id : *ids)
            if (T* object = dynamic_cast<T*>(GStdObject::GetStdObjectPtr(static_cast<StdIDT>(id))))
                objects.push_back(object);
    return objects;
}
}  // namespace GXDragAndDrop
