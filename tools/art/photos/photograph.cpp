/*
 * Turns one Shot into grey levels by way of a film of radiance, depth and bird coverage. The
 * framing check comes straight after rendering, so a badly placed bird stops the run before the
 * later steps. The seed goes to develop alone.
 */
#include "photograph.h"

#include "lens.h"
#include "render.h"

#include <stdexcept>
#include <string>

namespace photo {
namespace {

// Rays along each side of a pixel: four rays give edges as smooth as a lens draws them.
constexpr int Samples = 2;

// film.bird holds the share of a pixel's rays that met the bird, so one ray is enough to throw.
// Columns 0 to 292 and rows 0 to 188 may hold it.
void checkFraming(const Film &film, const Shot &shot)
{
    for (int y = 0; y < film.height; ++y)
        for (int x = 0; x < film.width; ++x)
            if (film.bird[film.index(x, y)] > 0 && (x >= ShownWidth || y >= ShownHeight))
                throw std::runtime_error(std::string(shot.name) + ": the bird reaches outside the shown part at " +
                                         std::to_string(x) + "," + std::to_string(y));
}

} // namespace

art::IndexedImage photograph(const Shot &shot, std::uint64_t seed)
{
    const std::unique_ptr<Scene> scene = shot.scene();
    const Film film = render(*scene, shot.width, shot.height, Samples);
    if (!shot.fillsFrame)
        checkFraming(film, shot);
    const std::vector<double> light = defocus(film, scene->camera);
    const std::vector<double> shown = expose(light, shot.width, shot.height, shot.vignette);
    return {shot.width, shot.height, develop(shown, shot.grey, shot.grain, seed)};
}

} // namespace photo
