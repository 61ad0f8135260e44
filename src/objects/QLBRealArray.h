#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "objects/QLBProperty.h"

// An ordered list of reals in the property tree (a column's values), kept as plain numbers
// rather than one value node each.
class QLBRealArray : public QLBProperty
{
public:
    QLBRealArray() = default;
    explicit QLBRealArray(std::vector<double> values) : m_values(std::move(values)) {}
    QLBRealArray(const QLBRealArray& other);
    QLBRealArray& operator=(const QLBRealArray& other);
    ~QLBRealArray() override = default;

    void PushBack(double x) { m_values.push_back(x); }
    std::uint64_t GetCount() const { return m_values.size(); }
    // The real at index; an index at or past the count throws std::out_of_range.
    double GetValueAtIndex(std::uint64_t index) const { return m_values.at(index); }
    const std::vector<double>& GetValues() const { return m_values; }
    void Clear() { m_values.clear(); }
    // Copies the other array's reals (nothing happens when it is this array).
    void AssignFromRealArray(const QLBRealArray& other);

    QLBProperty* Copy() const override;
    // Same count and equal reals pair by pair; a NaN is equal to nothing.
    bool Equals(const QLBProperty& other) const override;
    EPropertyType GetType() const override { return kPropertyTypeRealArray; }
    // Each real with 18 significant digits (%.18g); NaN and infinities as null.
    void StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const override;

private:
    std::vector<double> m_values;
};
