#pragma once

#include <cstdint>

// A value outside the domain of an operation met while an equation is evaluated at x.
class GCurveFitException
{
public:
    enum EExceptionType : std::int32_t
    {
        kDivisionByZero = 0,               // a zero divisor; zero to a negative power
        kNegativeArgument = 1,             // a logarithm of a value <= 0; a square root of a value < 0
        kArgumentOutOfRange = 2,           // an arc sine or arc cosine beyond -1 to 1
        kNegativeBaseFractionalPower = 3,  // a negative base to a power that is not whole
    };

    explicit GCurveFitException(EExceptionType type) : m_eExceptionType(type) {}
    EExceptionType GetExceptionType() const { return m_eExceptionType; }

private:
    EExceptionType m_eExceptionType;
};
