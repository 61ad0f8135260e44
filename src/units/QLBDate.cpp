#include "units/QLBDate.h"

#include <cmath>

#include "text/GDiagnostics.h"

const double sFractionsOfTen[11] = {1.0, 0.1, 0.01, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10};

double AlignFractionsOfSeconds(double seconds, int places)
{
    const double step = (places >= 0 && places <= 10) ? sFractionsOfTen[places] : std::pow(10.0, -places);
    const double remainder = std::fmod(seconds, step);
    // Within a tenth of a step above a multiple counts as aligned: rounding noise must not push
    // a value that is already on a tick to the next one.
    if (remainder < step / 10.0)
        return seconds;
    return seconds + (step - remainder);
}

QLBDate::QLBDate() { AssignSeconds(OSGetCurrentEpochSeconds()); }

void QLBDate::IgnoreFractionsOfSeconds() { m_seconds = std::floor(m_seconds); }

void QLBDate::Align(ETimeAlignmentType alignment)
{
    if (alignment >= kAlignFraction10 && alignment <= kAlignFraction1000000)
    {
        m_seconds = AlignFractionsOfSeconds(m_seconds, static_cast<int>(alignment - kAlignFraction10) + 1);
        return;
    }
    if (alignment == kAlignSecond)
    {
        IgnoreFractionsOfSeconds();
        return;
    }
    if (alignment < kAlignYear || alignment > kAlignFraction1000000)
    {
        GDiagnostics::AssertionFailed(__FILE__, "Align", __LINE__, cppstring());
        return;
    }

    QLBDateComponents c = OSLocaleGetComponents();
    const bool midnight = c.hour == 0 && c.minute == 0 && c.second == 0;
    // Steps the minute (or second) to the next multiple of n, as the alignments by parts of an
    // hour (or of a minute) do.
    auto onMinuteMultiple = [&c](int n) { return c.minute % n == 0 && c.second == 0; };
    auto nextMinuteMultiple = [&c](int n) {
        c.minute = c.minute - (c.minute % n) + n;
        c.second = 0;
    };
    bool aligned = false;
    switch (alignment)
    {
        case kAlignYear:
            aligned = midnight && c.month == 1 && c.day == 1;
            if (!aligned)
            {
                c.year += 1;
                c.month = 1;
                c.day = 1;
            }
            break;
        case kAlignMonth:
            aligned = midnight && c.day == 1;
            if (!aligned)
            {
                c.month += 1;
                c.day = 1;
            }
            break;
        case kAlignWeek:
            aligned = midnight && c.weekday == 1;
            if (!aligned)
                c.day += 8 - c.weekday;
            break;
        case kAlignDay:
            aligned = midnight;
            if (!aligned)
                c.day += 1;
            break;
        case kAlignHour:
            aligned = c.minute == 0 && c.second == 0;
            if (!aligned)
            {
                c.hour += 1;
                c.minute = 0;
                c.second = 0;
            }
            break;
        case kAlignHalfHour:
        case kAlignQuarterHour:
        case kAlignFiveMinutes:
        {
            const int n = alignment == kAlignHalfHour ? 30 : (alignment == kAlignQuarterHour ? 15 : 5);
            aligned = onMinuteMultiple(n);
            if (!aligned)
                nextMinuteMultiple(n);
            break;
        }
        case kAlignMinute:
            aligned = c.second == 0;
            if (!aligned)
            {
                c.minute += 1;
                c.second = 0;
            }
            break;
        case kAlignHalfMinute:
        case kAlignQuarterMinute:
        case kAlignFiveSeconds:
        {
            const int n = alignment == kAlignHalfMinute ? 30 : (alignment == kAlignQuarterMinute ? 15 : 5);
            aligned = c.second % n == 0;
            if (!aligned)
                c.second += n - c.second % n;
            break;
        }
        default:
            break;
    }
    if (aligned)
        return;
    if (alignment <= kAlignDay)
        c.hour = c.minute = c.second = 0;
    c.millisecond = 0.0;
    OSLocaleAssignFromComponents(c);
}

void QLBDate::Increment(ETimeComponentID component, double count)
{
    switch (component)
    {
        case kTimeComponentYear:
        case kTimeComponentMonth: OSIncrement(component, static_cast<int>(std::trunc(count))); break;
        case kTimeComponentWeek: m_seconds += count * 604800.0; break;
        case kTimeComponentDay: m_seconds += count * 86400.0; break;
        case kTimeComponentHour: m_seconds += count * 3600.0; break;
        case kTimeComponentMinute: m_seconds += count * 60.0; break;
        case kTimeComponentSecond: m_seconds += count; break;
        case kTimeComponentMillisecond: m_seconds += count / 1000.0; break;
    }
}

cppstring QLBDateFormat::GetUserDisplayableExample() const { return QLBDate().OSLocaleGetDateStringWithFormat(*this); }
