// mkcontent CONTENT OUTPUT: builds the packaged-assets folder OUTPUT (its
// "Data/" tree) from the content tree CONTENT. Top-level ".dat" files are
// scrambled with the game's record key, the same setting the game hands the
// asset reader at start. On an error nothing is left at OUTPUT.

#include <filesystem>
#include <iostream>

#include "framework/resource/ResourceSettings.h"
#include "tools/content/ContentBuild.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mkcontent CONTENT OUTPUT\n";
        return 2;
    }
    const std::filesystem::path output = argv[2];
    try {
        const uint32_t k = uint32_t(tovel::vanta::util::ResourceSettings::RecordKey());
        const std::vector<uint8_t> key = {uint8_t(k), uint8_t(k >> 8), uint8_t(k >> 16),
                                          uint8_t(k >> 24)};
        sweetshop::tools::RunContentBuild(argv[1], output, key);
    } catch (const std::exception& e) {
        std::cerr << "mkcontent: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
