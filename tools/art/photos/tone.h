// The darkroom: a smooth tone curve that gives a picture the grey range it aims at, its lowest
// and highest level, the band of its middle 90 in 100 pixels, its mean, how many distinct levels
// it uses and what share of it is burnt out to pure white.
#pragma once

#include <cstdint>
#include <vector>

namespace photo {

struct GreyRange {
    int lowest, highest; // darkest and brightest level
    int low5, high95;    // the middle 90 %: the levels at the 5th and the 95th percentile
    int mean;
    int levels;          // distinct levels in use
    double white = 0;    // share of pixels at pure white
};

// Maps brightness through a monotone curve fitted to the range and rounds it to grey levels;
// a picture meant to use few levels is rounded to that many, evenly spread.
std::vector<std::uint8_t> develop(const std::vector<double> &brightness, const GreyRange &range);

} // namespace photo
