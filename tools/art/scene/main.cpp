// korvix-art-scene <folder>: draws the scene, the hand-drawn valley the birds hide in, and writes
// it to <folder>/scene.bmp. It refuses to write a scene in which any bird's ground is broken.
#include "landscape.h"
#include "grounds.h"
#include "report.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        scene::Canvas canvas(scene::Silver);
        scene::drawLand(canvas);
        scene::drawWhite(canvas);
        scene::drawGrass(canvas);
        scene::drawTree(canvas);
        scene::settleSquares(canvas);

        scene::printReport(canvas);
        const auto breaches = scene::groundBreaches(canvas);
        for (const auto &b : breaches)
            std::fprintf(stderr, "ground broken: %s\n", b.c_str());
        if (!breaches.empty())
            return 1;
        art::writeFile(std::filesystem::path(argv[1]) / "scene.bmp",
                       art::bmp8Bytes(canvas.image(), scene::palette(), art::Bmp8Header{0, 0}));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
