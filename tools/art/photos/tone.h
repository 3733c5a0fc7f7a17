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
    int levels;       // distinct levels in use
    double white = 0; // share of pixels at pure white
};

// Maps brightness through a monotone curve fitted to the range, adds the film's grain (`grain`
// grey levels strong, strongest in the middle tones, none at either end) and rounds to grey
// levels; a picture meant to use few levels is rounded to that many, evenly spread. The grain is
// added after the curve so that it is equally fine wherever the curve stretches the tones.
std::vector<std::uint8_t> develop(const std::vector<double> &brightness, const GreyRange &range, double grain,
                                  std::uint64_t seed);

} // namespace photo
