// A small seeded random generator of our own (SplitMix64), so that every drawing tool gives the
// same bytes on every machine, compiler and standard library: std::uniform_*_distribution is not
// specified to the bit and differs between library vendors.
#pragma once

#include <cstdint>

namespace art {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), from the top 53 bits: exact in a double.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }

    // Uniform whole number in [0, n); n > 0. The modulo bias is below 2^-40 for the sizes used here.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }

    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

} // namespace art
