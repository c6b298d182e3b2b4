#pragma once
// The sets the particles and the combo label draw from, loaded with solid
// pictures over the headless screen: every slot's frame and every image in a
// colour of its own, each with a darker right half, so that a wrong sprite,
// frame, place, size, flip or blending shows in the screen's pixels. The
// expected pictures are plain filled rectangles, not the sets' own drawing.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "game/data/effect/SweetContext.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/data/effect/PictureSizes.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {

using game::data::effect::SpriteSet;
using tovel::vanta::ui::Graphics;

// The colour (0xRRGGBB) of frame f of a slot; image i of a set is slot
// 1000 + i. Every channel is at least 128 and no two (set, slot, frame) share
// one, so a darker half (every channel under 128) and the ground never pass
// for another picture.
inline uint32_t ParticlePaint(SpriteSet set, int32_t slot, int32_t f) {
    const int32_t k = slot >= 1000 ? 320 + slot - 1000 : slot;
    const uint32_t index = uint32_t((int32_t(set) * 400 + k) * 16 + f);
    const auto channel = [&](int shift) { return 128 + 4 * (index >> shift & 31); };
    return channel(10) << 16 | channel(5) << 8 | channel(0);
}
inline constexpr uint32_t kParticleGround = 0x101010;

// The sets as the boot loader leaves them: every slot 16 frames of a cell at
// the draw point, every image a sheet. A few pictures have sizes of their own:
// the ones the particles read sizes from, and the label's plate, large enough
// for its texts to lie on it.
class ParticleSheets {
  public:
    static constexpr int32_t kW = 6, kH = 8, kFrames = 16;
    struct Size {
        SpriteSet set;
        int32_t slot, w, h;
    };
    static constexpr Size kSizes[] = {
        {SpriteSet::Com, 165, 60, 20},     // the combo label's plate
        {SpriteSet::Combo, 1013, 12, 14},  // sizes the medals
        {SpriteSet::Effect, 1000, 8, 6},   // the shop's stars, stretched
    };
    // By set: the slots and images the drawing reaches, Com, Effect, Combo.
    static constexpr SpriteSet kSets[] = {SpriteSet::Com, SpriteSet::Effect, SpriteSet::Combo};
    static constexpr int32_t kSlots[] = {320, 100, 0}, kImages[] = {1, 1, 24};

    static Size SizeOf(SpriteSet set, int32_t slot) {
        for (const Size& s : kSizes)
            if (s.set == set && s.slot == slot)
                return s;
        return {set, slot, kW, kH};
    }
    // Loads every set into the current game state; needs the rig's host.
    static void Install() {
        for (size_t k = 0; k < std::size(kSets); ++k)
            SpriteSetOf(kSets[k]) = Make(kSets[k], kSlots[k], kImages[k]);
    }

  private:
    // The slots' common cells are the image after the set's own; a slot of
    // a size of its own gets an image of its own after that.
    static core::Ref<tovel::vanta::ui::ResourceManager> Make(SpriteSet set, int32_t slots,
                                                             int32_t images) {
        int32_t own = 0;
        for (const Size& s : kSizes)
            own += s.set == set && s.slot < 1000;
        auto made = SpriteSets::MakeLoaded(slots, images + (slots ? 1 + own : 0));
        for (int32_t i = 0; i < images; ++i) {
            const Size s = SizeOf(set, 1000 + i);
            made->img[i] = CellImage(1, 1, s.w, s.h, true, [&](int32_t, int32_t) {
                return ParticlePaint(set, 1000 + i, 0);
            });
        }
        if (slots == 0)
            return made;
        made->img[images] = CellImage(kFrames, slots, kW, kH, true, [&](int32_t f, int32_t slot) {
            return ParticlePaint(set, slot, f);
        });
        int32_t next = images + 1;
        for (int32_t slot = 0; slot < slots; ++slot) {
            const Size s = SizeOf(set, slot);
            int32_t tex = images, v = kH * slot;
            if (s.w != kW || s.h != kH) {
                tex = next++, v = 0;
                made->img[tex] = CellImage(kFrames, 1, s.w, s.h, true, [&](int32_t f, int32_t) {
                    return ParticlePaint(set, slot, f);
                });
            }
            std::string t = "frames " + std::to_string(kFrames) + "\nlayer\n";
            for (int32_t f = 0; f < kFrames; ++f)
                t += "key " + std::to_string(f) + " x=0 y=0 w=" + std::to_string(s.w) +
                     " h=" + std::to_string(s.h) + " tex=" + std::to_string(tex) +
                     " u=" + std::to_string(s.w * f) + " v=" + std::to_string(v) + "\n";
            SpriteSets::Put(*made, slot, t);
        }
        return made;
    }
};

// One picture as it should show: frame `frame` of a slot, an image (frame 0
// of slot 1000 + id) at its own size or stretched to w x h, or a 2 x 2 dot
// of a text's colour.
struct Shown {
    enum Kind { SPRITE, IMAGE, DOT } kind = SPRITE;
    SpriteSet set = SpriteSet::Com;
    int32_t id = 0, frame = 0, x = 0, y = 0, w = 0, h = 0;
    uint32_t rgb = 0;

    void Draw(Graphics* g) const {
        if (kind == DOT) {
            Fill(g, x, y, 2, 2, rgb);
            return;
        }
        const int32_t slot = kind == IMAGE ? 1000 + id : id;
        const uint32_t colour = ParticlePaint(set, slot, frame);
        const auto size = ParticleSheets::SizeOf(set, slot);
        const int32_t dw = w ? w : size.w, dh = h ? h : size.h;
        Fill(g, x, y, dw / 2, dh, colour);
        Fill(g, x + dw / 2, y, dw - dw / 2, dh, DarkerHalf(colour));
    }
    static void Fill(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb) {
        g->SetColor(int32_t(0xFF000000u | rgb));
        g->FillRect(float(x), float(y), float(w), float(h));
    }
};
inline Shown Sprite(SpriteSet set, int32_t id, int32_t frame, int32_t x, int32_t y) {
    return {Shown::SPRITE, set, id, frame, x, y};
}
inline Shown Picture(SpriteSet set, int32_t image, int32_t x, int32_t y, int32_t w = 0,
                     int32_t h = 0) {
    return {Shown::IMAGE, set, image, 0, x, y, w, h};
}
inline Shown TextDot(int32_t x, int32_t y, uint32_t rgb) {
    return {Shown::DOT, SpriteSet::Com, 0, 0, x, y, 0, 0, rgb};
}
using Shows = std::vector<Shown>;

// A headless screen with the sets loaded into the current game state (load
// them again after the game state is rebuilt).
class ParticleScreen {
  public:
    using Screen = std::vector<uint32_t>;
    ParticleScreen() { ParticleSheets::Install(); }

    // The whole screen after draw over the ground. Whether draw left the
    // blending, the clip and the origin as it found them is kept for Draws.
    Screen Painted(const std::function<void(Graphics*)>& draw) {
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        Graphics* g = canvas->BeginPaint();
        g->SetRenderMode();
        Shown::Fill(g, 0, 0, 240, 300, kParticleGround);
        const auto state = [g] {
            const int32_t* c = g->GetClip();
            return std::array<float, 9>{float(g->GetRenderModeOperator()),
                                        float(g->GetRenderModeSrcRatio()),
                                        float(g->GetRenderModeDstRatio()),
                                        float(c[0]),
                                        float(c[1]),
                                        float(c[2]),
                                        float(c[3]),
                                        g->GetOriginFX(),
                                        g->GetOriginFY()};
        };
        const auto before = state();
        draw(g);
        leftPlain_ = state() == before;
        canvas->EndPaint();
        Screen out;
        out.reserve(240 * 300);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 240; ++x)
                out.push_back(rig_.Rgb(x, y));
        return out;
    }
    // Success when drawn shows just the pictures, in their order; a list of
    // pictures that shows nothing is refused, as it would pass unseen.
    ::testing::AssertionResult Same(const Screen& drawn, const Shows& pics) {
        const Screen want = Painted([&](Graphics* g) {
            for (const Shown& p : pics)
                p.Draw(g);
        });
        if (!pics.empty() && want == Painted([](Graphics*) {}))
            return ::testing::AssertionFailure() << "the expected pictures show nothing";
        int32_t apart = 0, first = -1;
        for (size_t i = 0; i < want.size(); ++i)
            if (drawn[i] != want[i]) {
                apart++;
                if (first < 0)
                    first = int32_t(i);
            }
        if (apart == 0)
            return ::testing::AssertionSuccess();
        char where[96];
        std::snprintf(where, sizeof where, " (first at %d,%d: %06x, want %06x)", first % 240,
                      first / 240, drawn[size_t(first)], want[size_t(first)]);
        return ::testing::AssertionFailure() << apart << " pixels differ" << where;
    }
    ::testing::AssertionResult Draws(const std::function<void(Graphics*)>& draw,
                                     const Shows& pics) {
        const Screen drawn = Painted(draw);
        const bool plain = leftPlain_;
        auto same = Same(drawn, pics);
        if (same && !plain)
            return ::testing::AssertionFailure() << "the blending, clip or origin was left changed";
        return same;
    }

  private:
    rendertest::Rig rig_;
    bool leftPlain_ = true;
};

}  // namespace sweetshop::test
