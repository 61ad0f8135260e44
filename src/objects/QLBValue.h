#pragma once

#include "objects/QLBProperty.h"

// One scalar of the property tree: a text, a boolean, a signed or unsigned integer, a real or
// null. The text form and the number are kept side by side: a real keeps its number (and an
// empty text, or "nan"); every other kind keeps its text and a NaN number.
class QLBValue : public QLBProperty
{
public:
    // An empty text.
    QLBValue();
    explicit QLBValue(double x);
    ~QLBValue() override = default;

    void AssignFromDouble(double x);
    void AssignFromString(const cppstring& text);
    void AssignFromBool(bool b);
    void SetNULL();

    EPropertyType GetType() const override { return kPropertyTypeValue; }
    ENumericType GetNumericType() const override { return m_numericType; }

    // The stored fields as they are, without conversion.
    const cppstring& GetText() const { return m_text; }
    double GetNumber() const { return m_number; }

private:
    cppstring m_text;
    ENumericType m_numericType = kNumericTypeNone;
    double m_number;
};
