#pragma once

#include <vector>

// An x/y pair of equally long lists: the result of a spectrum (frequencies, amplitudes) or of a
// histogram (bin centres, counts).
struct S2Vectors
{
    std::vector<double> x;
    std::vector<double> y;
};
