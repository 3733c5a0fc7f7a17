// Twips, 1440 to the inch, are the unit of every place and size in a window description. The
// window is laid out at 15 twips to the pixel, the density at which every image is exactly the size
// of its picture.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace forms {

inline constexpr int TwipsPerPixel = 15;

// One rule turns a place or a size into whole pixels: round down. A place that falls a third or
// two thirds of a pixel beyond a whole one lands on the pixel below it, so a marker placed apart
// from the scene stays within one pixel of its spot in the scene at any scroll value.
inline int ToPixels(double twips)
{
    return static_cast<int>(std::floor(twips / TwipsPerPixel));
}

inline float ToTwips(int pixels)
{
    return static_cast<float>(pixels * TwipsPerPixel);
}

// Converts a single-precision number to a signed 16-bit integer the way the handlers' arithmetic
// does: to the nearest integer, a tie going to the even one; outside -32768..32767 it overflows.
inline std::int16_t CInt(float value)
{
    const float rounded = std::nearbyint(value); // the default rounding mode: ties to even
    if (!(rounded >= -32768.0f && rounded <= 32767.0f))
        throw std::overflow_error("overflow converting to a 16-bit integer");
    return static_cast<std::int16_t>(rounded);
}

// A 16-bit signed sum, as the handlers add a scroll value and a marker's offset.
inline std::int16_t Add16(std::int16_t a, std::int16_t b)
{
    const int sum = a + b;
    if (sum < -32768 || sum > 32767)
        throw std::overflow_error("overflow in a 16-bit sum");
    return static_cast<std::int16_t>(sum);
}

} // namespace forms
