#pragma once
// The shop objects drawn on the headless screen from loaded sets of solid
// sheets: every sprite's frame in a colour of its own, its right half darker,
// so that a wrong set, sprite, frame, place, order or flip shows in the
// pixels. A check draws what the game draws and then what it should, each
// over black, and compares the two screens.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "game/data/effect/SweetContext.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/data/ShopFixture.h"
#include "tests/game/data/effect/PictureSizes.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {

using game::data::effect::SpriteSet;
using tovel::vanta::ui::Graphics;

// A sprite draw as the screen should show it; a frame of RUNNING_FRAME is the
// sprite's running frame, which the sheets keep at ShopPixels::kRunning.
struct SebDraw {
    SpriteSet set;
    int32_t x, y, seb, frame;
};

class ShopPixels {
  public:
    static constexpr int32_t kW = 6, kH = 8;
    static constexpr int32_t kRunning = 5;
    // The sets the shop objects draw from: (set, sprites, frames). The box
    // set holds every kind in its three tints.
    struct Shape {
        SpriteSet set;
        int32_t slots, frames;
    };
    static constexpr Shape kShapes[] = {
        {SpriteSet::Com, 120, 16}, {SpriteSet::Effect, 8, 8}, {SpriteSet::Box, 1, 78}};

    // Distinct over every set, sprite and frame; no darker half matches a
    // left half (its blue is 50 or 75, or its red 32 on the box sheet).
    static uint32_t Colour(SpriteSet set, int32_t slot, int32_t frame) {
        const uint32_t b = set == SpriteSet::Box ? 200 : set == SpriteSet::Effect ? 150 : 100;
        return uint32_t(64 + slot) << 16 | uint32_t(64 + 2 * frame) << 8 | b;
    }

    // Into the game context; needs the headless host. Image 0 of each set is
    // a 6 x 6 picture of its own for the rules that measure one.
    static void Install() {
        for (const Shape& s : kShapes)
            SpriteSetOf(s.set) = Make(s);
    }
    static tovel::vanta::ui::ResourceManager& Of(SpriteSet set) { return *SpriteSetOf(set); }

    // The set, sprite and frame whose left half shows in rgb, if any.
    static std::optional<SebDraw> Sheet(uint32_t rgb) {
        for (const Shape& s : kShapes)
            for (int32_t slot = 0; slot < s.slots; ++slot)
                for (int32_t f = 0; f < s.frames; ++f)
                    if (Colour(s.set, slot, f) == rgb)
                        return SebDraw{s.set, 0, 0, slot, f};
        return std::nullopt;
    }
    static void Draw(Graphics* g, const SebDraw& d) {
        Of(d.set).DrawSeb(
            *g, float(d.x), float(d.y), d.seb,
            d.frame == game::data::effect::SweetContext::RUNNING_FRAME ? kRunning : d.frame);
    }

  private:
    static core::Ref<tovel::vanta::ui::ResourceManager> Make(const Shape& s) {
        auto made = SpriteSets::MakeLoaded(s.slots, 2);
        made->img[0] = CellImage(1, 1, 6, 6, false, [](int32_t, int32_t) { return 0xFFFFFFu; });
        // Image 1: frame f of sprite k is the cell (f, k).
        made->img[1] = CellImage(s.frames, s.slots, kW, kH, true,
                                 [&](int32_t f, int32_t k) { return Colour(s.set, k, f); });
        for (int32_t slot = 0; slot < s.slots; ++slot) {
            std::string t = "frames " + std::to_string(s.frames) + "\nlayer\n";
            for (int32_t f = 0; f < s.frames; ++f)
                t += "key " + std::to_string(f) + " x=0 y=0 w=" + std::to_string(kW) +
                     " h=" + std::to_string(kH) + " tex=1 u=" + std::to_string(kW * f) +
                     " v=" + std::to_string(kH * slot) + "\n";
            SpriteSets::Put(*made, slot, t);
            made->seb[slot]->SetCurFrame(kRunning);
        }
        return made;
    }
};

// A shop test on the headless screen with the solid sets loaded.
class ShopPixelTest : public ShopTest {
  protected:
    ShopPixelTest() { ShopPixels::Install(); }

    // The whole screen after draw over black.
    Screen Painted(const std::function<void(Graphics*)>& draw) {
        return ScreenAfter([this](int x, int y) { return rig.Rgb(x, y); }, draw);
    }
    Screen Picture(const std::vector<SebDraw>& draws) {
        return Painted([&](Graphics* g) {
            for (const SebDraw& d : draws)
                ShopPixels::Draw(g, d);
        });
    }
    // Success when drawn shows just the draws, in their order, and then what
    // `over` draws; a draw that shows nothing would pass unseen, so each must
    // show something.
    ::testing::AssertionResult Shows(const std::function<void(Graphics*)>& drawn,
                                     const std::vector<SebDraw>& draws,
                                     const std::function<void(Graphics*)>& over = nullptr) {
        const Screen blank = Picture({});
        for (const SebDraw& d : draws)
            if (PixelsApart(Picture({d}), blank) == 0)
                return ::testing::AssertionFailure()
                       << "sprite " << d.seb << " frame " << d.frame << " shows nothing";
        const Screen want = Painted([&](Graphics* g) {
            for (const SebDraw& d : draws)
                ShopPixels::Draw(g, d);
            if (over)
                over(g);
        });
        if (const int32_t apart = PixelsApart(Painted(drawn), want))
            return ::testing::AssertionFailure() << apart << " pixels differ";
        return ::testing::AssertionSuccess();
    }

    rendertest::Rig rig;
};

}  // namespace sweetshop::test
