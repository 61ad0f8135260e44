#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "objects/QLBProperty.h"

class QLBJSONParser;

// An ordered list of nodes of the property tree. The array owns its elements: a node given to
// PushBack is the array's from then on; the operations that take another array copy its
// elements deeply and leave it to its owner.
class QLBArray : public QLBProperty
{
public:
    QLBArray() = default;
    QLBArray(const QLBArray& other);
    QLBArray& operator=(const QLBArray& other);
    // Reads the elements of a JSON array whose opening bracket the reader has passed, and stops
    // at the closing bracket. Throws QLBJSONParseException on an element that does not read.
    explicit QLBArray(QLBJSONParser& parser);
    ~QLBArray() override = default;

    // Appends the node and takes it over; never null.
    void PushBack(QLBProperty* node);
    std::uint64_t GetCount() const { return m_elements.size(); }
    // The element at index, still the array's; an index at or past the count throws
    // std::out_of_range.
    QLBProperty* GetPropAtIndex(std::uint64_t index) const;
    // Deletes every element.
    void Clear();
    // Becomes a deep copy of the other array.
    void AssignFromArray(const QLBArray& other);
    // Takes over the other array's elements (deleting its own) and leaves the other empty.
    void AssignFromArray(QLBArray&& other);
    // Appends copies of the other array's elements.
    void Append(const QLBArray& other);
    // Copies of the other array's elements overwrite this array's from index on (deleting the
    // elements they replace) and are appended once past the end. An index beyond the count is a
    // failed assertion.
    void InsertAtIndex(const QLBArray& other, std::uint64_t index);

    QLBProperty* Copy() const override;
    // Same count and pairwise equal elements.
    bool Equals(const QLBProperty& other) const override;
    EPropertyType GetType() const override { return kPropertyTypeArray; }
    void StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const override;

private:
    // Deep copies of the other array's elements (safe when the other is this array).
    static std::vector<std::unique_ptr<QLBProperty>> CopyElements(const QLBArray& other);

    std::vector<std::unique_ptr<QLBProperty>> m_elements;
};
