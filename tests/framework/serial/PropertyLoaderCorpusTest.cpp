// Replays the property-loader fuzz target's committed seeds and every crash
// input it has found, so that a fixed fault stays fixed in the ordinary builds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/PropertyLoaders.h"

namespace {

TEST(PropertyLoaderCorpusTest, SeedsAndCrashInputsLoadSafely) {
    auto fuzzDir = std::filesystem::path(__FILE__).parent_path() / "../../fuzz";
    int files = 0;
    for (const char* sub : {"corpus/property_loaders", "regressions/property_loaders"}) {
        auto dir = fuzzDir / sub;
        if (!std::filesystem::exists(dir))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            EXPECT_NO_THROW(fuzz::RunPropertyLoaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 10);
}

}  // namespace
