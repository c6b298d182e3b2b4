// The game view's control pictures in the surface archive's content: each
// picture at the width its texture table is written for, and every source
// rectangle of the table showing its control (drawn pixels inside, and the
// table's rows never sharing a pixel).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/boot/GameView.h"
#include "host/soft/Png.h"

namespace {

using V = game::boot::GameView;

host::Image Read(const char* name) {
    std::ifstream in(std::filesystem::path(SWEETSHOP_CONTENT_DIR) / "system" / name,
                     std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = host::soft::DecodePng(bytes);
    EXPECT_TRUE(image.has_value()) << name;
    return image.value_or(host::Image{});
}

TEST(ControlPictures, EverySourceRectangleShowsItsControl) {
    const host::Image images[] = {Read("buttoneffect.png"), Read("notes.png")};
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(images[i].width, V::IMAGE_WIDTH[i]);
    std::vector<std::vector<int>> owner(2);
    for (size_t i = 0; i < 2; ++i)
        owner[i].assign(size_t(images[i].width) * size_t(images[i].height), -1);
    for (int32_t row = 0; row < int32_t(V::TEXTURES.size()); ++row) {
        const auto& t = V::TEXTURES[size_t(row)];
        const host::Image& img = images[size_t(t[V::T_IMG])];
        ASSERT_LE(t[V::T_U] + t[V::T_W], img.width) << row;
        ASSERT_LE(t[V::T_V] + t[V::T_H], img.height) << row;
        int drawn = 0;
        for (int32_t y = t[V::T_V]; y < t[V::T_V] + t[V::T_H]; ++y) {
            for (int32_t x = t[V::T_U]; x < t[V::T_U] + t[V::T_W]; ++x) {
                // Rows are kept bottom-up.
                const size_t k = size_t(img.height - 1 - y) * size_t(img.width) + size_t(x);
                int& o = owner[size_t(t[V::T_IMG])][k];
                EXPECT_EQ(o, -1) << "rows " << o << " and " << row << " overlap";
                o = row;
                drawn += (img.pixels[k] >> 24) != 0;
            }
        }
        EXPECT_GE(drawn, t[V::T_W])
            << "row " << row;  // at least a line: the marker pieces are edges
    }
}

}  // namespace
