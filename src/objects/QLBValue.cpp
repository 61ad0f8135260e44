#include "objects/QLBValue.h"

#include <cmath>
#include <limits>

namespace
{
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
}

QLBValue::QLBValue() : m_number(kNoNumber) {}

QLBValue::QLBValue(double x) : m_number(kNoNumber) { AssignFromDouble(x); }

void QLBValue::AssignFromDouble(double x)
{
    m_numericType = kNumericTypeDouble;
    m_number = x;
    // JSON has no NaN; the text keeps it recognisable.
    m_text = std::isnan(x) ? cppstring(L"nan") : cppstring();
}

void QLBValue::AssignFromString(const cppstring& text)
{
    m_numericType = kNumericTypeNone;
    m_number = kNoNumber;
    m_text = text;
}

void QLBValue::AssignFromBool(bool b)
{
    m_numericType = kNumericTypeBool;
    m_number = kNoNumber;
    m_text = b ? L"true" : L"false";
}

void QLBValue::SetNULL()
{
    m_numericType = kNumericTypeNull;
    m_number = kNoNumber;
    m_text.clear();
}
