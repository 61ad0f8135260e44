#pragma once

// A padding length in logical units, read through the platform's conversion of 1/72 units.
class GXPaddingValue
{
public:
    GXPaddingValue(double value = 0.0) { SetValue(value); }

    void SetValue(double value) { m_value = value; }
    double GetLogicalValue() const { return OSConvertFrom1_72ToSystemLogical(m_value); }
    operator double() const { return GetLogicalValue(); }

    // The identity here: logical units already are what drawing takes.
    static double OSConvertFrom1_72ToSystemLogical(double value) { return value; }

private:
    double m_value = 0.0;
};
