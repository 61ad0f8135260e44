#include "analysis/QLBAnalysisFilters.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "text/GRealNumbers.h"

// The designs start in the s plane from the Chebyshev poles of a two-pole low-pass with its cutoff
// at 1 rad/s, go to the z plane by the bilinear transform with T = 2 tan(1/2), which puts that
// cutoff at 1 rad per sample, and then move the cutoff where it is wanted by an all-pass
// substitution of z^-1 (low-pass to low-pass, high-pass, band-pass or band-stop). The composite is
// the bilinear transform prewarped at the wanted edges.

namespace
{
using GRealNumbers::kPi;
using GRealNumbers::kNaN;
// The prototype of the four-pole filters: a low-pass at an eighth of the sampling rate.
constexpr double kPrototypeCutoff = 0.125;

using Complex = std::complex<double>;

bool UsableFrequency(double f) { return std::isfinite(f) && f > 0.0 && f < 0.5; }
bool UsableRipple(double ripple) { return std::isfinite(ripple) && ripple >= 0.0 && ripple < 100.0; }

// One two-pole section, y[n] = a0 x[n] + a1 x[n-1] + a2 x[n-2] + b1 y[n-1] + b2 y[n-2], run from
// rest. Reads each input before it writes the output of the same row, so in and out may be one
// buffer.
struct Section
{
    double a0 = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;

    void Run(const double* in, double* out, std::int32_t count) const
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::int32_t n = 0; n < count; ++n)
        {
            const double x = in[n];
            const double y = a0 * x + a1 * x1 + a2 * x2 + b1 * y1 + b2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            out[n] = y;
        }
    }
};

// Two sections one after the other in one pass: each sample goes through both before the next is
// read, with the same arithmetic as running them in turn, but the samples cross memory once.
void RunCascade(const Section& first, const Section& second, const double* in, double* out, std::int32_t count)
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // the first section's
    double v1 = 0, v2 = 0, w1 = 0, w2 = 0;  // the second's: its input is the first's output
    for (std::int32_t n = 0; n < count; ++n)
    {
        const double x = in[n];
        const double y = first.a0 * x + first.a1 * x1 + first.a2 * x2 + first.b1 * y1 + first.b2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        const double w = second.a0 * y + second.a1 * v1 + second.a2 * v2 + second.b1 * w1 + second.b2 * w2;
        v2 = v1;
        v1 = y;
        w2 = w1;
        w1 = w;
        out[n] = w;
    }
}

int Refuse(double* output, std::int32_t count)
{
    std::fill(output, output + count, kNaN);
    return -1;
}

// The roots of z^2 + beta z + gamma.
void QuadraticRoots(Complex beta, Complex gamma, Complex* r1, Complex* r2)
{
    const Complex root = std::sqrt(beta * beta - 4.0 * gamma);
    // The root of larger magnitude first, then the other from the product: no cancellation.
    const Complex big = std::abs(-beta + root) >= std::abs(-beta - root) ? (-beta + root) / 2.0 : (-beta - root) / 2.0;
    *r1 = big;
    *r2 = std::abs(big) > 0.0 ? gamma / big : Complex(0.0);
}
}  // namespace

int qlb_filter_calculate_coeffs(double cutoff, int highPass, double ripple, double a[3], double b[3])
{
    if (!UsableFrequency(cutoff) || !UsableRipple(ripple) || !a || !b)
        return -1;
    constexpr int kPoles = 2;
    // The pole pair of a Butterworth low-pass on the unit circle ...
    double rp = -std::cos(kPi / (kPoles * 2));
    double ip = std::sin(kPi / (kPoles * 2));
    const double es = std::sqrt(std::pow(100.0 / (100.0 - ripple), 2) - 1.0);
    if (es > 0.0)
    {
        // ... moved onto the Chebyshev ellipse and scaled so that the cutoff stays where
        // epsilon * T_n reaches 1. Past a ripple of about 29.3 % (epsilon > 1) that point lies
        // inside the ripple band, where T_n is a cosine: the same point, by the cosine form.
        const double vx = std::asinh(1.0 / es) / kPoles;
        const double kx = es <= 1.0 ? std::cosh(std::acosh(1.0 / es) / kPoles) : std::cos(std::acos(1.0 / es) / kPoles);
        rp *= std::sinh(vx) / kx;
        ip *= std::cosh(vx) / kx;
    }
    // Bilinear transform to the z plane, cutoff at 1 rad per sample.
    const double t = 2.0 * std::tan(0.5);
    const double w = 2.0 * kPi * cutoff;
    const double m = rp * rp + ip * ip;
    double d = 4.0 - 4.0 * rp * t + m * t * t;
    const double x0 = t * t / d;
    const double x1 = 2.0 * t * t / d;
    const double x2 = t * t / d;
    const double y1 = (8.0 - 2.0 * m * t * t) / d;
    const double y2 = (-4.0 - 4.0 * rp * t - m * t * t) / d;
    // Low-pass to low-pass or to high-pass at w.
    const double k = highPass ? -std::cos(w / 2.0 + 0.5) / std::cos(w / 2.0 - 0.5)
                              : std::sin(0.5 - w / 2.0) / std::sin(0.5 + w / 2.0);
    d = 1.0 + y1 * k - y2 * k * k;
    double a0 = (x0 - x1 * k + x2 * k * k) / d;
    double a1 = (-2.0 * x0 * k + x1 + x1 * k * k - 2.0 * x2 * k) / d;
    double a2 = (x0 * k * k - x1 * k + x2) / d;
    double b1 = (2.0 * k + y1 + y1 * k * k - 2.0 * y2 * k) / d;
    const double b2 = (-(k * k) - y1 * k + y2) / d;
    if (highPass)
    {
        a1 = -a1;
        b1 = -b1;
    }
    // Unit gain at zero frequency (z = 1) or at half the sampling rate (z = -1).
    const double sign = highPass ? -1.0 : 1.0;
    const double gain = (a0 + sign * a1 + a2) / (1.0 - (sign * b1 + b2));
    a0 /= gain;
    a1 /= gain;
    a2 /= gain;
    a[0] = a0;
    a[1] = a1;
    a[2] = a2;
    b[0] = 0.0;
    b[1] = b1;
    b[2] = b2;
    return 0;
}

int qlb_filter_apply_cheby_2pole_lowhigh(const double* input, double* output, std::int32_t count, int highPass,
                                         double cutoff, double ripple)
{
    if (count < 0 || (count > 0 && (!input || !output)))
        return -1;
    if (count < 3)
    {
        std::fill(output, output + count, 0.0);
        return 0;
    }
    double a[3];
    double b[3];
    if (qlb_filter_calculate_coeffs(cutoff, highPass, ripple, a, b) != 0)
        return Refuse(output, count);
    Section{a[0], a[1], a[2], b[1], b[2]}.Run(input, output, count);
    return 0;
}

int qlb_filter_apply_cheby_4pole_stoppass(const double* input, double* output, std::int32_t count, int bandStop,
                                          double lowEdge, double highEdge, double ripple)
{
    if (count < 0 || (count > 0 && (!input || !output)))
        return -1;
    if (count < 4)
    {
        std::fill(output, output + count, 0.0);
        return 0;
    }
    double a[3];
    double b[3];
    if (!UsableFrequency(lowEdge) || !UsableFrequency(highEdge) || !(lowEdge < highEdge) ||
        qlb_filter_calculate_coeffs(kPrototypeCutoff, 0, ripple, a, b) != 0)
        return Refuse(output, count);

    // The substitution: z^-1 -> s * N / D with N = z^-2 - c1 z^-1 + c2, D = c2 z^-2 - c1 z^-1 + 1,
    // s = -1 for band-pass and +1 for band-stop.
    const double thetaP = 2.0 * kPi * kPrototypeCutoff;
    const double w1 = 2.0 * kPi * lowEdge;
    const double w2 = 2.0 * kPi * highEdge;
    const double alpha = std::cos((w2 + w1) / 2.0) / std::cos((w2 - w1) / 2.0);
    double c1 = 0;
    double c2 = 0;
    if (bandStop)
    {
        const double k = std::tan((w2 - w1) / 2.0) * std::tan(thetaP / 2.0);
        c1 = 2.0 * alpha / (1.0 + k);
        c2 = (1.0 - k) / (1.0 + k);
    }
    else
    {
        const double k = std::tan(thetaP / 2.0) / std::tan((w2 - w1) / 2.0);
        c1 = 2.0 * alpha * k / (k + 1.0);
        c2 = (k - 1.0) / (k + 1.0);
    }
    // A factor (1 - q z^-1) of the prototype becomes (D + m N) / D, m = q for band-pass and -q for
    // band-stop: a quadratic L (1 + beta z^-1 + gamma z^-2). The D's cancel between numerator and
    // denominator, both being of degree two.
    const double mSign = bandStop ? -1.0 : 1.0;
    struct Quadratic
    {
        Complex lead, beta, gamma;
    };
    auto substitute = [&](Complex q) {
        const Complex m = mSign * q;
        const Complex lead = 1.0 + m * c2;
        return Quadratic{lead, -c1 * (1.0 + m) / lead, (c2 + m) / lead};
    };

    // The prototype: a0 (1 + z^-1)^2 / ((1 - p1 z^-1)(1 - p2 z^-1)), its zeros at z = -1.
    const Quadratic zeros = substitute(Complex(-1.0));
    const double disc = b[1] * b[1] + 4.0 * b[2];
    Section first;
    Section second;
    double denominatorLead = 1.0;
    if (disc < 0.0)
    {
        // A conjugate pole pair: the conjugate pole's quadratic has the conjugate roots, so each
        // root of one quadratic pairs with its own conjugate into a real section.
        const Complex p(b[1] / 2.0, std::sqrt(-disc) / 2.0);
        const Quadratic poles = substitute(p);
        Complex r1;
        Complex r2;
        QuadraticRoots(poles.beta, poles.gamma, &r1, &r2);
        first.b1 = 2.0 * r1.real();
        first.b2 = -std::norm(r1);
        second.b1 = 2.0 * r2.real();
        second.b2 = -std::norm(r2);
        denominatorLead = std::norm(poles.lead);
    }
    else
    {
        // Two real poles: each quadratic is real and is a section of its own.
        const double root = std::sqrt(disc);
        const double p1 = (b[1] + root) / 2.0;
        const double p2 = (b[1] - root) / 2.0;
        const Quadratic q1 = substitute(Complex(p1));
        const Quadratic q2 = substitute(Complex(p2));
        first.b1 = -q1.beta.real();
        first.b2 = -q1.gamma.real();
        second.b1 = -q2.beta.real();
        second.b2 = -q2.gamma.real();
        denominatorLead = q1.lead.real() * q2.lead.real();
    }
    const double gain = a[0] * std::norm(zeros.lead) / denominatorLead;
    first.a0 = gain;
    first.a1 = gain * zeros.beta.real();
    first.a2 = gain * zeros.gamma.real();
    second.a0 = 1.0;
    second.a1 = zeros.beta.real();
    second.a2 = zeros.gamma.real();
    RunCascade(first, second, input, output, count);
    return 0;
}
