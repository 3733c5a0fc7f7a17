// korvix-art-icons <folder>: writes the thirteen bird pictures (birds/<bird>.ico) and the camera
// pointers (camera-a.ico, camera-b.ico) under <folder>, each from its letter grid in grids/ (the
// letters are listed in icon_grid.h). Camera A is held as its changes to camera B, so the two
// cannot drift apart outside the pixels where they are meant to differ.
#include "icon_grid.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

const std::filesystem::path Grids = KORVIX_ICON_GRIDS;

// In the bird table's order, Image2 to Image14.
constexpr const char *Birds[] = {
    "owl", "sparrow", "white-eye", "long-tailed-tit", "dusky-thrush", "bull-headed-shrike", "bush-warbler",
    "pygmy-woodpecker", "kingfisher", "crested-kingfisher", "brown-eared-bulbul", "great-tit", "lapwing",
};

std::string readGrid(const std::filesystem::path &name)
{
    std::ifstream in(Grids / name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + (Grids / name).string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: korvix-art-icons <folder>\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        const art::Icon32 cameraB = art::parseIconGrid(readGrid("camera-b.txt"));
        art::writeFile(out / "camera-b.ico", art::ico4Bytes(cameraB));
        art::writeFile(out / "camera-a.ico",
                       art::ico4Bytes(art::parseIconChanges(cameraB, readGrid("camera-a.txt"))));
        for (const char *bird : Birds) {
            const std::string name = std::string("birds/") + bird;
            art::writeFile(out / (name + ".ico"), art::ico4Bytes(art::parseIconGrid(readGrid(name + ".txt"))));
        }
    } catch (const std::exception &e) {
        std::cerr << "korvix-art-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
