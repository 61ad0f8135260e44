#pragma once

#include <atomic>

// The calculation engine: the program-wide angle unit and the real-valued functions that the
// evaluators share.
class GMathEngine
{
public:
    // True while angles are in radians, false for degrees; radians when the program starts. The
    // document owns the setting (GDocument::SetRadians); the functions read it at each call, on
    // collection threads too.
    static std::atomic<bool> kbRadians;

    // The point counts offered for derivatives and smoothing, ascending; a document keeps its
    // counts between the first and the last.
    static constexpr int kNumSmoothingPts = 13;
    static constexpr int gSmoothingPoints[kNumSmoothingPts] = {3, 5, 7, 9, 11, 15, 21, 29, 39, 51, 65, 81, 97};

    // The function of x, x taken in the angle unit above (degrees are turned into radians
    // first); an x that is not a finite number gives NaN.
    static double r_sin(double x);
    static double r_cos(double x);
    static double r_tan(double x);
    static double r_sinh(double x);
    static double r_cosh(double x);
    static double r_tanh(double x);
    // The inverse function of x, its angle given in the angle unit above; an x that is not a
    // finite number gives NaN.
    static double r_asin(double x);
    static double r_acos(double x);
    static double r_atan(double x);
};
