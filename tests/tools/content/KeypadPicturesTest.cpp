// The keypad frame's pictures in the surface archive's content: each picture
// at the width its texture table is written for, and every source rectangle
// of the table inside its picture and showing its piece.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/boot/GamePad.h"
#include "host/soft/Png.h"

namespace {

using P = game::boot::GamePad;

host::Image Read(const char* name) {
    std::ifstream in(std::filesystem::path(SWEETSHOP_CONTENT_DIR) / "system" / name,
                     std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = host::soft::DecodePng(bytes);
    EXPECT_TRUE(image.has_value()) << name;
    return image.value_or(host::Image{});
}

TEST(KeypadPictures, EverySourceRectangleShowsItsPiece) {
    const host::Image images[] = {Read("keypad01.png"), Read("keypad02.png"), Read("battery.png")};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(images[i].width, P::IMAGE_WIDTH[i]);
    for (int32_t row = 0; row < P::TEX_COUNT; ++row) {
        const P::Texture& t = P::TEXTURES[size_t(row)];
        const host::Image& img = images[size_t(t.img)];
        ASSERT_LE(t.u + t.w, img.width) << row;
        ASSERT_LE(t.v + t.h, img.height) << row;
        int drawn = 0;
        for (int32_t y = t.v; y < t.v + t.h; ++y)
            for (int32_t x = t.u; x < t.u + t.w; ++x)  // rows are kept bottom-up
                drawn += (img.pixels[size_t(img.height - 1 - y) * size_t(img.width) + size_t(x)] >>
                          24) != 0;
        EXPECT_GE(drawn, t.w) << "row " << row;
    }
}

}  // namespace
