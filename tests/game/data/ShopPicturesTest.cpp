// The box, combo, common and effect sets of content/, read through the
// content tools: every sprite the shop objects and particles draw has the
// frames they ask for, and the sizes they read exist. These check
// consistency with the set descriptions, not figures of the rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "host/soft/Png.h"
#include "tests/game/ContentSets.h"

namespace sweetshop::test {
namespace {

std::pair<int32_t, int32_t> ImageSize(const std::map<std::string, std::vector<uint8_t>>& entries,
                                      int32_t image) {
    auto it = entries.find("img/" + std::to_string(image) + ".png");
    if (it == entries.end())
        return {0, 0};
    const auto decoded = host::soft::DecodePng(it->second);
    return decoded ? std::pair{decoded->width, decoded->height} : std::pair{0, 0};
}

TEST(ShopPictures, EverySpriteOfTheShopHasItsFrames) {
    struct Case {
        const char* folder;
        const char* output;
        int32_t seb, frames;
    };
    const Case cases[] = {
        {"box", "box.dat", 0, 78},        // 26 kinds, normal and two rare tints
        {"com", "com.dat", 79, 4},        // door
        {"com", "com.dat", 80, 6},        // loading
        {"com", "com.dat", 81, 2},        // baking
        {"com", "com.dat", 84, 3},        // rare baking
        {"com", "com.dat", 82, 1},        // dough (runs on its own)
        {"com", "com.dat", 83, 4},        // rare dough
        {"com", "com.dat", 116, 3},       // sparkle
        {"com", "com.dat", 119, 3},       // smoke
        {"com", "com.dat", 120, 10},      // debug digits
        {"com", "com.dat", 165, 1},       // combo plate
        {"com", "com.dat", 218, 3},       // treasure boxes
        {"com", "com.dat", 319, 12},      // crystal, four frames per size
        {"effect", "effect.dat", 5, 6},   // medal
        {"effect", "effect.dat", 11, 4},  // notes
        {"effect", "effect.dat", 75, 6},  // big medal
    };
    for (const Case& c : cases)
        EXPECT_GE(Frames(SetEntries(c.folder, c.output), c.seb), c.frames)
            << c.folder << " " << c.seb;
}

TEST(ShopPictures, TheImagesThatPlaceParticlesAndLabels) {
    const auto combo = SetEntries("combo", "combo.dat");
    for (int32_t image = 0; image < 24; ++image)
        EXPECT_GT(ImageSize(combo, image).first, 0) << image;
    EXPECT_GT(ImageSize(combo, 13).second, 0);  // places the medals
    const auto effect = SetEntries("effect", "effect.dat");
    EXPECT_GT(ImageSize(effect, 0).first, 0);  // the star
}

}  // namespace
}  // namespace sweetshop::test
