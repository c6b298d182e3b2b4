#pragma once
// A common set of solid sheets, one colour for each slot and frame, and the
// screen's pixels after a drawing: a test draws what the game draws and then
// what it should, and a wrong sprite, frame, digit or place shows as a pixel
// that differs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/state/GameContext.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {

// The colour (0xRRGGBB) of frame f of a slot's sheet.
inline uint32_t SheetColour(int32_t slot, int32_t f) {
    return uint32_t(slot * 37 + 5) % 256 << 16 | uint32_t(f * 20 + 30) << 8 | uint32_t(slot) % 256;
}

// The colour (0xRRGGBB) of frame f of a slot of set `set`, where sets of
// several kinds load at once; never black, the screen's ground.
inline uint32_t SetSheetColour(int32_t set, int32_t slot, int32_t f) {
    const uint32_t s = uint32_t(set), k = uint32_t(slot), n = uint32_t(f);
    return (40 + (k * 37 + s * 71) % 200) << 16 | (40 + (n * 23 + s * 53 + k * 5) % 200) << 8 |
           (40 + (k * 11 + n * 7 + s * 97) % 200);
}

// The colour of a cell's right half, so that a flipped picture shows.
inline uint32_t DarkerHalf(uint32_t colour) {
    return colour >> 1 & 0x7F7F7F;
}

// An image of cols x rows cells w x h, cell (c, r) in paint(c, r); with
// halves, each cell's right half darker.
inline core::Ref<tovel::vanta::ui::Image> CellImage(
    int32_t cols, int32_t rows, int32_t w, int32_t h, bool halves,
    const std::function<uint32_t(int32_t, int32_t)>& paint) {
    using tovel::vanta::ui::Image;
    auto image =
        Image::CreateImage(cols * w, rows * h, Image::Format::ARGB32, Image::Filter::Point);
    core::JArray<int32_t> px(cols * w * rows * h);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) {
            const uint32_t colour = paint(c, r);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x)
                    px[(r * h + y) * cols * w + c * w + x] =
                        int32_t(0xFF000000u | (halves && x >= w / 2 ? DarkerHalf(colour) : colour));
        }
    image->SetARGBPixels(0, 0, cols * w, rows * h, px, 0);
    return image;
}

// A sprite of `frames` solid w x h sheets, frame f in SheetColour(slot, f).
inline std::string SolidSheets(int32_t slot, int32_t frames, int32_t w, int32_t h) {
    std::string t = "frames " + std::to_string(frames) + "\nlayer\n";
    for (int32_t f = 0; f < frames; ++f) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", 0xFF000000u | SheetColour(slot, f));
        t += "key " + std::to_string(f) + " tex=-2 x=0 y=0 w=" + std::to_string(w) +
             " h=" + std::to_string(h) + " color=" + hex + "\n";
    }
    return t;
}

// (slot, frames) pairs into the current game context's common set; each
// frame is w x h in its own colour.
inline void InstallCommonSheets(std::initializer_list<std::pair<int32_t, int32_t>> slots,
                                int32_t w = 6, int32_t h = 8) {
    int32_t size = 0;
    for (auto [slot, frames] : slots)
        size = std::max(size, slot + 1);
    auto set = SpriteSets::Make(size);
    for (auto [slot, frames] : slots)
        SpriteSets::Put(*set, slot, SolidSheets(slot, frames, w, h));
    game::state::GameContext::Current().resCom_ = set;
}

// One frame of the screen: black, then draw.
inline void PaintScreen(const std::function<void(tovel::vanta::ui::Graphics*)>& draw) {
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    tovel::vanta::ui::Graphics* g = canvas->BeginPaint();
    g->SetColor(int32_t(0xFF000000));
    g->FillRect(0, 0, 240, 300);
    draw(g);
    canvas->EndPaint();
}

// The whole 240 x 300 screen as 0xRRGGBB after PaintScreen(draw).
inline std::vector<uint32_t> ScreenAfter(
    const std::function<uint32_t(int, int)>& pixel,
    const std::function<void(tovel::vanta::ui::Graphics*)>& draw) {
    PaintScreen(draw);
    std::vector<uint32_t> out;
    out.reserve(240 * 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 240; ++x)
            out.push_back(pixel(x, y));
    return out;
}

// The number a slot's digit sheets (w x h cells) show on the screen with its
// last cell ending at x = right and its top at y = top; -1 for none, -2 when
// a digit touches it on the right, as when the number stands out of place.
inline int64_t NumberEndingAt(const std::function<uint32_t(int, int)>& pixel, int32_t slot,
                              int32_t right, int32_t top, int32_t w = 6, int32_t h = 8) {
    auto digitAt = [&](int32_t x) {
        if (x < 0 || x >= 240 || top + h / 2 < 0 || top + h / 2 >= 300)
            return -1;
        const uint32_t c = pixel(x, top + h / 2);
        for (int32_t f = 0; f < 10; ++f)
            if (c == SheetColour(slot, f))
                return f;
        return -1;
    };
    if (digitAt(right) >= 0)
        return -2;
    int64_t value = -1, place = 1;
    for (int32_t k = 1; k < 19; ++k, place *= 10) {
        const int32_t d = digitAt(right - k * w + w / 2);
        if (d < 0)
            break;
        value = (value < 0 ? 0 : value) + d * place;
    }
    return value;
}

// How many pixels two screens differ in: the message a failed comparison
// gives rather than two whole screens.
inline int32_t PixelsApart(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int32_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n;
}

using Screen = std::vector<uint32_t>;
using PixelRead = std::function<uint32_t(int, int)>;

// The screen that pictures alone paint, each by its own Draw(g).
template <class Pics>
Screen PicturesScreen(const PixelRead& pixel, const Pics& pics) {
    return ScreenAfter(pixel, [&](tovel::vanta::ui::Graphics* g) {
        for (const auto& p : pics)
            p.Draw(g);
    });
}

// Success when drawn shows just the pictures; a picture that shows nothing
// would pass unseen, so the pictures must show something.
template <class Pics>
::testing::AssertionResult ShowsPictures(const PixelRead& pixel, const Screen& drawn,
                                         const Pics& pics) {
    const Screen want = PicturesScreen(pixel, pics);
    if (!pics.empty() && PixelsApart(want, PicturesScreen(pixel, Pics{})) == 0)
        return ::testing::AssertionFailure() << "the expected pictures show nothing";
    if (const int32_t apart = PixelsApart(drawn, want))
        return ::testing::AssertionFailure() << apart << " pixels differ";
    return ::testing::AssertionSuccess();
}

}  // namespace sweetshop::test
