#pragma once
// The committed inputs of a fuzz target (its seeds in corpus/<target>, the
// crash inputs it found in regressions/<target>), for the replay tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/SourceTree.h"

namespace fuzz {

// File name → bytes of every file in tests/fuzz/<sub>; empty when the folder is missing.
inline std::map<std::string, std::vector<uint8_t>> CorpusFiles(const std::string& sub) {
    std::map<std::string, std::vector<uint8_t>> out;
    const auto dir = sweetshop::SourceTree() / "tests/fuzz" / sub;
    if (!std::filesystem::exists(dir))
        return out;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream file(entry.path(), std::ios::binary);
        out[entry.path().filename().string()] =
            std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
    }
    return out;
}

}  // namespace fuzz
