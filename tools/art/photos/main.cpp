// Draws the thirteen greyscale photographs, the reward for each find, into <folder>/photos/.
// Real photographs of these birds cannot be had, so each is rendered from a three-dimensional
// scene in a photographic style and developed to the grey range its picture aims at.
#include "photograph.h"
#include "scenes.h"

#include "bitmap_files.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using photo::GreyRange;
using photo::Shot;

// Name, size, and grey range: lowest, highest, 5th and 95th percentile, mean, levels, white share.
const Shot Shots[] = {
    {"owl", 293, 221, GreyRange{28, 255, 69, 197, 130, 114}, photo::owlScene, true},
    {"sparrow", 302, 219, GreyRange{43, 249, 87, 205, 142, 127}, photo::sparrowScene},
    {"white-eye", 304, 197, GreyRange{24, 255, 69, 194, 99, 123}, photo::whiteEyeScene},
    {"long-tailed-tit", 316, 209, GreyRange{0, 255, 56, 254, 110, 249}, photo::longTailedTitScene},
    {"dusky-thrush", 295, 214, GreyRange{1, 255, 97, 209, 141, 243}, photo::duskyThrushScene},
    {"bull-headed-shrike", 304, 209, GreyRange{0, 255, 60, 110, 82, 256}, photo::shrikeScene},
    {"bush-warbler", 319, 214, GreyRange{0, 255, 41, 240, 114, 256}, photo::bushWarblerScene},
    {"pygmy-woodpecker", 325, 211, GreyRange{0, 255, 42, 231, 158, 256}, photo::pygmyWoodpeckerScene},
    {"kingfisher", 311, 224, GreyRange{0, 255, 72, 167, 133, 256}, photo::kingfisherScene},
    {"crested-kingfisher", 314, 212, GreyRange{40, 255, 60, 190, 90, 216}, photo::crestedKingfisherScene},
    {"brown-eared-bulbul", 303, 214, GreyRange{35, 255, 70, 255, 140, 221, 0.21}, photo::bulbulScene},
    {"great-tit", 302, 220, GreyRange{17, 255, 43, 183, 95, 239}, photo::greatTitScene},
    {"lapwing", 296, 207, GreyRange{1, 255, 120, 192, 157, 224}, photo::lapwingScene},
};

std::vector<art::Rgb> greyRamp()
{
    std::vector<art::Rgb> ramp;
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        ramp.push_back({v, v, v});
    }
    return ramp;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::uint64_t seed = 0x50F7u;
        for (const Shot &shot : Shots) {
            const art::IndexedImage image = photo::photograph(shot, ++seed);
            art::writeFile(folder / "photos" / (std::string(shot.name) + ".bmp"),
                           art::bmp8Bytes(image, greyRamp(), {256, 256}));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
