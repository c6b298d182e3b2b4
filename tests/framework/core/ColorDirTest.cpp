/*
 * Fixes the packing, clamping, conversion and byte order of Color, and the direction tables and
 * lookup of Dir. Colours are packed as alpha, red, green, blue from the highest byte down, while
 * the constructors and the engine colour put alpha last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Color.h"
#include "framework/core/Dir.h"
#include "framework/core/EngineColor.h"

namespace {

using core::EngineColor;
using tovel::vanta::type::Color;
using tovel::vanta::type::Dir;
using tovel::vanta::type::Location;

TEST(Color, ClampingConstructorsAndUnclampedSetters) {
    struct Case {
        Color c;
        int32_t a, r, g, b;
        const char16_t* text;
    };
    // Separate channels are clamped to 0..255, and a missing alpha means opaque: (300, -5, 128)
    // becomes 255, 0, 128 with alpha 255. A single argument is the packed value itself, so -1 sets
    // all four bytes to 255.
    const Case cases[] = {
        {Color(300, -5, 128), 255, 255, 0, 128, u"ARGB(255,255,0,128)"},
        {Color(10, 20, 30, -1), 0, 10, 20, 30, u"ARGB(0,10,20,30)"},
        {Color(-1), 255, 255, 255, 255, u"ARGB(255,255,255,255)"},
        {Color(0x80FF0000u), 128, 255, 0, 0, u"ARGB(128,255,0,0)"},
        {Color(), 0, 0, 0, 0, u"ARGB(0,0,0,0)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.c.A(), c.a);
        EXPECT_EQ(c.c.R(), c.r);
        EXPECT_EQ(c.c.G(), c.g);
        EXPECT_EQ(c.c.B(), c.b);
        EXPECT_EQ(c.c.ToString(), core::String(std::u16string_view(c.text)));
    }

    Color c(1, 2, 3);
    // The single-channel setters keep only the low eight bits: 256 turns into 0, -1 into 255, and
    // 0x1234 into 0x34.
    c.SetR(256);
    EXPECT_EQ(c.R(), 0);
    c.SetR(-1);
    EXPECT_EQ(c.R(), 255);
    c.SetA(0x1234);
    EXPECT_EQ(c.GetArgb(), int32_t(0x34FF0203u));
    // Set with four channels clamps as the constructors do, so -20 gives alpha 0 and not 236.
    c.Set(500, 500, 500, -20);
    EXPECT_EQ(int32_t(c), 0x00FFFFFF);
    EXPECT_TRUE(Color(5).Equals(Color(5)));
    EXPECT_EQ(Color(7).GetHashCode(), 7);
}

TEST(Color, EngineColourConversions) {
    // The half channel comes to 0.5 * 255 + 0.001 = 127.501, which is cut to 127, or 0x7F.
    EXPECT_EQ(core::ColorToArgb({1, 0, 0.5f, 1}), int32_t(0xFFFF007Fu));
    // Channels are clamped; 0.002 * 255 + 0.001 truncates to 0.
    EXPECT_EQ(core::ColorToArgb({2, -1, 0.002f, 0}), 0x00FF0000);
    // A channel that is not a number counts as 0.
    EXPECT_EQ(core::ColorToArgb({0, 0, 0, std::nanf("")}), 0);
    EngineColor e = core::ArgbToColor(int32_t(0x80FF0033u));
    EXPECT_FLOAT_EQ(e.r, 1.0f);
    EXPECT_FLOAT_EQ(e.g, 0.0f);
    EXPECT_FLOAT_EQ(e.b, 0.2f);
    EXPECT_FLOAT_EQ(e.a, 128.0f / 255.0f);

    Color fromEngine = EngineColor{0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_EQ(fromEngine.ToString(), core::String(u"ARGB(204,51,102,153)"));
    EngineColor back = Color(0x336699CCu);
    EXPECT_EQ(Color(back).GetArgb(), int32_t(0x336699CCu));
    // Every packed colour survives the trip through the engine colour.
    for (uint32_t v : {0u, 0x01020304u, 0xFFFFFFFFu, 0x7F808182u}) {
        // The small amount added before truncating matters here, since v / 255 * 255 may fall just
        // below v in floating point.
        EXPECT_EQ(core::ColorToArgb(core::ArgbToColor(int32_t(v))), int32_t(v));
    }
}

TEST(Color, BinaryForm) {
    java::io::ByteArrayOutputStream os;
    Color(255, 0, 0, 128).Serialize(os);
    core::ByteArray a = os.ToByteArray();
    // Alpha is written first, although it is the constructor's last argument.
    EXPECT_EQ(std::vector<uint8_t>(a.begin(), a.end()), (std::vector<uint8_t>{128, 255, 0, 0}));
    java::io::ByteArrayInputStream in(a);
    Color c;
    c.Deserialize(in);
    EXPECT_EQ(c.ToString(), core::String(u"ARGB(128,255,0,0)"));
}

TEST(Dir, Tables) {
    // The tables below are indexed by these values, so renumbering a direction would require
    // reordering their rows. END serves as the row count.
    static_assert(Dir::UP == 0 && Dir::RIGHT == 1 && Dir::DOWN == 2 && Dir::LEFT == 3 &&
                  Dir::END == 4);
    // The y axis points down, so UP is (0, -1).
    const int32_t offsets[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const int32_t iso[4][2] = {{2, -1}, {2, 1}, {-2, 1}, {-2, -1}};
    for (int i = 0; i < Dir::END; ++i) {
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Dir::CELL_OFFSET[i][k], offsets[i][k]);
            EXPECT_EQ(Dir::VECTOR[i][k], offsets[i][k]);
            EXPECT_EQ(Dir::ISOMETRIC_OFFSET[i][k], iso[i][k]);
        }
    }
}

TEST(Dir, GetDirect) {
    struct Case {
        int32_t x1, y1, x2, y2;
        bool adjacentOnly;
        int32_t dir;
    };
    // The result is -1 for the same cell, for a diagonal, and for a distance above one when
    // adjacentOnly is set. From (5,5) to (9,5) is RIGHT without the flag and -1 with it.
    const Case cases[] = {
        {5, 5, 9, 5, false, Dir::RIGHT}, {5, 5, 9, 5, true, -1},
        {5, 5, 5, 4, true, Dir::UP},     {5, 5, 6, 6, false, -1},
        {5, 5, 5, 5, false, -1},         {5, 5, 5, -100, false, Dir::UP},
        {5, 5, 4, 5, true, Dir::LEFT},   {5, 5, 5, 6, true, Dir::DOWN},
        {5, 5, -3, 5, false, Dir::LEFT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dir::GetDirect(c.x1, c.y1, c.x2, c.y2, c.adjacentOnly), c.dir)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " " << c.adjacentOnly;
    }
    // Only the first two coordinates count; the differing third one does not prevent an answer.
    EXPECT_EQ(Dir::GetDirect(Location(5, 5, 0), Location(5, 9, 7, true), false), Dir::DOWN);
}

}  // namespace
