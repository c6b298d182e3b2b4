#pragma once
// A set of content/ built in memory through the content tools, so tests of the
// game's pictures read what the packaging step would write.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/core/JArray.h"
#include "tests/SourceTree.h"
#include "tools/content/ContentBuild.h"
#include "tools/mkarchive/ArchiveListing.h"
#include "tools/mkseb/SebFile.h"

namespace sweetshop::test {

using SetFiles = std::map<std::string, std::vector<uint8_t>>;

// One packed output of content/<folder>, as the record store keeps it.
inline std::vector<uint8_t> PackedSet(const char* folder, const char* output) {
    return sweetshop::tools::BuildSet(sweetshop::SourceTree() / "content" / folder)
        .at(output);
}

// The same as the record store hands it to the game.
inline core::ByteArray PackedArchive(const char* folder, const char* output) {
    const auto bytes = PackedSet(folder, output);
    return core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
}

// The files of one packed output of content/<folder>, by their archive names.
inline SetFiles SetEntries(const char* folder, const char* output) {
    const auto root = sweetshop::SourceTree() / "content" / folder;
    SetFiles out;
    for (auto& e : sweetshop::tools::ReadArchive(sweetshop::tools::BuildSet(root).at(output)))
        out[e.name] = e.content;
    return out;
}

// The frame count of sprite `seb`; 0 when the set has no such sprite.
inline int32_t Frames(const SetFiles& entries, int32_t seb) {
    auto it = entries.find("seb/" + std::to_string(seb) + ".seb");
    return it == entries.end() ? 0 : sweetshop::tools::ReadSeb(it->second).frames;
}

}  // namespace sweetshop::test
