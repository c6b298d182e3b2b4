// mkcontent [--debug-labels] CONTENT OUTPUT: builds the packaged-assets
// folder OUTPUT (its "Data/" tree) from the content tree CONTENT. Top-level
// ".dat" files are scrambled with the game's record key, the same setting the
// game hands the asset reader at start. --debug-labels prints each picture's
// slot and name on it, for developers. On an error nothing is left at OUTPUT.

#include <filesystem>
#include <iostream>
#include <string>

#include "framework/resource/ResourceSettings.h"
#include "tools/content/ContentBuild.h"

int main(int argc, char** argv) {
    sweetshop::tools::BuildOptions options;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--debug-labels") {
        options.debugLabels = true;
        first = 2;
    }
    if (argc - first != 2) {
        std::cerr << "usage: mkcontent [--debug-labels] CONTENT OUTPUT\n";
        return 2;
    }
    const std::filesystem::path output = argv[first + 1];
    try {
        const uint32_t k = uint32_t(tovel::vanta::util::ResourceSettings::RecordKey());
        const std::vector<uint8_t> key = {uint8_t(k), uint8_t(k >> 8), uint8_t(k >> 16),
                                          uint8_t(k >> 24)};
        sweetshop::tools::RunContentBuild(argv[first], output, key, options);
    } catch (const std::exception& e) {
        std::cerr << "mkcontent: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
