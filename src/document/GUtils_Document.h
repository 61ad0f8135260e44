#pragma once

// Numeric helpers that read the document's settings.
namespace GUtilsDocument
{
// Whether an angular frequency (in the document's angle unit per unit of time) lies above the
// Nyquist limit of the sampling interval; false for an interval of 0.
bool IsFrequencyGreaterThanNyquist(double frequency, double interval);
}  // namespace GUtilsDocument
