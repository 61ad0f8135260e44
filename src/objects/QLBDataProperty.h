#pragma once

#include <cstdint>
#include <memory>

#include "objects/QLBProperty.h"

// A block of bytes in the property tree (advertisement data, peripheral metadata). Its JSON text
// is the bytes in hexadecimal.
class QLBDataProperty : public QLBProperty
{
public:
    // Who frees the bytes.
    enum Ownership : int
    {
        kReferenceData = 0,  // the caller's bytes, never freed here
        kAdoptData = 1,      // a buffer the caller made with new[], freed here with delete[]
        kCopyData = 2,       // a buffer of our own holding a copy of the caller's bytes

        kOwnershipReference = kReferenceData,
        kOwnershipTakeOver = kAdoptData,
        kOwnershipCopy = kCopyData,
    };

    QLBDataProperty(const unsigned char* bytes, std::uint64_t size, Ownership ownership);
    ~QLBDataProperty() override;

    // Releases the present block first, so the new bytes must not lie in a block this property
    // owns.
    void AssignData(const unsigned char* bytes, std::uint64_t size, Ownership ownership);
    // Frees the block when it is ours and leaves the property empty (null, size 0).
    void ClearData();
    std::uint64_t Size() const { return m_size; }
    const unsigned char* Get() const { return m_data; }
    const unsigned char* DataPtr() const { return m_data; }
    Ownership GetOwnership() const { return m_ownership; }

    // A copy holds its own copy of the bytes, whatever this property's ownership.
    QLBProperty* Copy() const override;
    // Equal to another byte block with the same bytes; ownership does not matter.
    bool Equals(const QLBProperty& other) const override;
    EPropertyType GetType() const override { return kPropertyTypeData; }
    // A double quote, each byte as two upper-case hexadecimal digits, a blank after the bytes at
    // indexes 0, 8, 16 ..., a double quote. depth and formatted are not used.
    void StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const override;

private:
    const unsigned char* m_data = nullptr;
    // The block when it is ours (adopted or copied); m_data points into it then.
    std::unique_ptr<unsigned char[]> m_owned;
    std::uint64_t m_size = 0;
    Ownership m_ownership = kReferenceData;
};
