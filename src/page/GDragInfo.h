#pragma once

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "core/EDataType.h"
#include "page/EDragSourceOperation.h"
#include "text/cppstring.h"

class GXPageElement;

// One drag: the dragged data by data type (at most one payload each: a text for kDataTypeText,
// a list of data-world object IDs for kDataTypeDataObjects), the operations the drag's source
// allows, in the source's order, and the page element the drag started from (null for a drag
// from outside the program or from a view that is no page element). The record owns its
// payloads; a payload's kind always follows its type, so no payload can be of a kind that the
// record would not know how to free.
class GDragInfo
{
public:
    using IDList = std::vector<std::uint64_t>;

    GDragInfo() = default;
    virtual ~GDragInfo() = default;
    GDragInfo(const GDragInfo&) = delete;
    GDragInfo& operator=(const GDragInfo&) = delete;

    // Replace the payload of the type.
    void SetText(const cppstring& text) { m_payloads[kDataTypeText] = text; }
    void SetDataObjectIDs(const IDList& ids) { m_payloads[kDataTypeDataObjects] = ids; }
    void RemovePayload(EDataType type) { m_payloads.erase(type); }
    // The payload of the type, or null when the record holds none.
    const cppstring* GetText() const;
    const IDList* GetDataObjectIDs() const;
    bool HasPayload(EDataType type) const { return m_payloads.count(type) != 0; }
    // The types that have a payload, ascending.
    std::vector<EDataType> GetDataTypes() const;

    // Not owned.
    void SetSourceElement(GXPageElement* element) { m_pSourceElement = element; }
    GXPageElement* GetSourceElement() const { return m_pSourceElement; }

    void SetAllowedOperations(const std::vector<EDragSourceOperation>& operations) { m_allowedOperations = operations; }
    const std::vector<EDragSourceOperation>& GetAllowedOperations() const { return m_allowedOperations; }
    bool IsOperationAllowed(EDragSourceOperation operation) const;

private:
    using Payload = std::variant<cppstring, IDList>;

    std::map<EDataType, Payload> m_payloads;
    GXPageElement* m_pSourceElement = nullptr;
    std::vector<EDragSourceOperation> m_allowedOperations;
};
