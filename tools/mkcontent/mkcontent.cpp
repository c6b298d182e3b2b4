// mkcontent [--debug-labels] [--contact-sheets DIR] CONTENT OUTPUT: builds the
// packaged-assets folder OUTPUT (its "Data/" tree) from the content tree
// CONTENT. Top-level ".dat" files are scrambled with the game's record key,
// the same setting the game hands the asset reader at start. --debug-labels
// prints each picture's slot and name on it, for developers; --contact-sheets
// writes one page a set of every picture with its slot, for reviewers. On an
// error nothing is left at OUTPUT.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "framework/resource/ResourceSettings.h"
#include "tools/content/ContentBuild.h"

int main(int argc, char** argv) {
    sweetshop::tools::BuildOptions options;
    sweetshop::tools::PackagedFiles sheets;
    std::filesystem::path sheetFolder;
    int first = 1;
    while (first < argc && std::string(argv[first]).starts_with("--")) {
        const std::string flag = argv[first];
        if (flag == "--debug-labels") {
            options.debugLabels = true;
        } else if (flag == "--contact-sheets" && first + 1 < argc) {
            sheetFolder = argv[++first];
            options.contactSheets = &sheets;
        } else {
            break;
        }
        ++first;
    }
    if (argc - first != 2) {
        std::cerr << "usage: mkcontent [--debug-labels] [--contact-sheets DIR] CONTENT OUTPUT\n";
        return 2;
    }
    const std::filesystem::path output = argv[first + 1];
    try {
        const uint32_t k = uint32_t(tovel::vanta::util::ResourceSettings::RecordKey());
        const std::vector<uint8_t> key = {uint8_t(k), uint8_t(k >> 8), uint8_t(k >> 16),
                                          uint8_t(k >> 24)};
        sweetshop::tools::RunContentBuild(argv[first], output, key, options);
        if (options.contactSheets) {
            std::filesystem::create_directories(sheetFolder);
            for (const auto& [name, bytes] : sheets) {
                std::ofstream o(sheetFolder / name, std::ios::binary | std::ios::trunc);
                o.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
                if (!o)
                    throw std::runtime_error("cannot write " + (sheetFolder / name).string());
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "mkcontent: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
