#pragma once

// The analysis library's recursive Chebyshev filters. Frequencies are normalized: a fraction of the
// sampling rate, usable between 0 and 0.5 (both excluded). The ripple is the pass band's ripple in
// percent, from 0 (maximally flat, a Butterworth response) up to but excluding 100. The cutoff of
// a design is where its unnormalized response has fallen to half power (epsilon * T_n = 1).
//
// Each filter runs once forward over the input, from rest (earlier inputs and outputs count as 0),
// writes exactly count outputs and leaves the input alone. The status is 0 on success; bad
// parameters give -1 with every output NaN (there is no filter to run), a negative count -1 with
// nothing written.

#include <cstdint>

// The coefficients of a two-pole low-pass (highPass 0) or high-pass (highPass 1) Chebyshev filter
// with unit gain at zero frequency (low-pass) or at half the sampling rate (high-pass), for
//     y[n] = a[0] x[n] + a[1] x[n-1] + a[2] x[n-2] + b[1] y[n-1] + b[2] y[n-2]
// (b[0] is set to 0). Returns 0, or -1 for a cutoff or ripple outside the ranges above (a and b
// are then left alone).
int qlb_filter_calculate_coeffs(double cutoff, int highPass, double ripple, double a[3], double b[3]);

// The two-pole low-pass or high-pass filter above over count samples. Fewer than 3 samples give
// 0 in every output.
int qlb_filter_apply_cheby_2pole_lowhigh(const double* input, double* output, std::int32_t count, int highPass,
                                         double cutoff, double ripple);

// A four-pole band-pass (bandStop 0) or band-stop (bandStop 1) filter between the normalized edges
// lowEdge < highEdge: the two-pole low-pass at cutoff 0.125 with the given ripple, carried onto the
// band by the all-pass substitution of z^-1 that maps its cutoff onto both edges. Unit gain at the
// band's centre (band-pass) or at zero frequency (band-stop). Run as two cascaded two-pole sections,
// which keeps narrow bands at low frequencies stable where one fourth-order recursion would not
// be. Fewer than 4 samples give 0 in every output.
int qlb_filter_apply_cheby_4pole_stoppass(const double* input, double* output, std::int32_t count, int bandStop,
                                          double lowEdge, double highEdge, double ripple);
