// A picture while it is being made: linear radiance and the depth of what each pixel sees, before
// the lens, the grain and the tone curve turn it into grey levels.
#pragma once

#include <cstddef>
#include <vector>

namespace photo {

struct Film {
    Film(int w, int h) : width(w), height(h), radiance(size()), depth(size()), bird(size()) {}

    std::size_t size() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

    int width;
    int height;
    std::vector<double> radiance;
    std::vector<double> depth; // distance along the view axis; far beyond the scene for the backdrop
    std::vector<double> bird;  // the share of the pixel that the bird covers
};

} // namespace photo
