#pragma once

#include <cstdint>
#include <string>

#include "objects/QLBProperty.h"

class QLBJSONParser;

// One scalar of the property tree: a text, a boolean, a signed or unsigned integer, a real or
// null. The text form and the number are kept side by side: a real keeps its number (and an
// empty text, or "nan"); every other kind keeps its text and a NaN number, so integers are held
// as their decimal text and converted on every read.
class QLBValue : public QLBProperty
{
public:
    // An empty text.
    QLBValue();
    explicit QLBValue(const std::wstring& text);
    explicit QLBValue(const wchar_t* text);
    explicit QLBValue(bool b);
    explicit QLBValue(std::int32_t i);
    explicit QLBValue(std::uint32_t u);
    // A count: only its low 32 bits are kept, as an unsigned integer.
    explicit QLBValue(std::uint64_t count);
    explicit QLBValue(double x);
    QLBValue(const QLBValue& other);
    QLBValue& operator=(const QLBValue& other);
    // The reader makes values with the constructors above; this one gives an empty text.
    explicit QLBValue(QLBJSONParser& parser);
    ~QLBValue() override = default;

    void AssignFromValue(const QLBValue& other);
    void AssignFromString(const cppstring& text);
    void AssignFromBool(bool b);
    void AssignFromInt(std::int32_t i);
    void AssignFromUInt(std::uint32_t u);
    // Integers wider than 32 bits, as JSON texts from elsewhere carry them; the 32-bit getters
    // clamp them, GetInt64, GetUInt64 and GetString give them whole.
    void AssignFromInt64(std::int64_t i);
    void AssignFromUInt64(std::uint64_t u);
    void AssignFromDouble(double x);
    void SetNULL();

    QLBProperty* Copy() const override;
    // Same kinds compare as that kind; different kinds compare their GetString texts.
    bool Equals(const QLBProperty& other) const override;
    EPropertyType GetType() const override { return kPropertyTypeValue; }
    ENumericType GetNumericType() const override { return m_numericType; }
    // A real as %g would write it (6 significant digits); any other kind its text.
    cppstring GetString() const override;
    bool GetBool() const override;
    std::int32_t GetInt() const override;
    std::uint32_t GetUInt() const override;
    double GetDouble() const override;
    std::int64_t GetInt64() const;
    std::uint64_t GetUInt64() const;
    void StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const override;

    // Same kinds by that kind's order, different kinds by the order of their texts.
    bool operator>(const QLBValue& other) const;

    // The stored fields as they are, without conversion.
    const cppstring& GetText() const { return m_text; }
    double GetNumber() const { return m_number; }

private:
    // A real that is not NaN.
    bool HasNumber() const;

    cppstring m_text;
    ENumericType m_numericType = kNumericTypeNone;
    double m_number;
};
