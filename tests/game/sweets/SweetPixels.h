#pragma once
// The sweet's sprite sets loaded with solid pictures over the headless
// screen: every frame of every sprite in a colour of its own, cut from an
// image whose right half is darker, so that a wrong piece, frame, place,
// clip, blending or order shows in the screen's pixels. A test draws what
// the game draws, then what it should straight from the same sets.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "game/state/GameContext.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/PictureScreens.h"
#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {

using tovel::vanta::ui::Graphics;

// The colour (0xRRGGBB) of frame f of a slot of a set; never black, the
// screen's ground.
inline uint32_t SweetPaint(SpriteSet set, int32_t slot, int32_t f) {
    return SetSheetColour(int32_t(set), slot, f);
}

// Every slot of the material, common, effect and combo sets holds kFrames
// frames of a w x h cell. A frame is one row shorter than the frame before
// it, so that a base frame shows under the frame drawn over it. The cells are
// cut from one image per set that sits past every picture id whose size a
// piece reads, so pieces without a picture of their own are drawn at
// x + 61, y.
class SweetSheets {
  public:
    static constexpr int32_t kFrames = 12;
    static constexpr int32_t kSheetImage = 1500;
    struct Cells {
        int32_t slots, w, h;
    };
    static constexpr Cells kMaterial = {162, 10, 60}, kCom = {256, 8, 16}, kEffect = {100, 8, 16},
                           kCombo = {16, 8, 16};

    static void Install() {
        auto& c = game::state::GameContext::Current();
        c.resMaterial_ = Make(SpriteSet::Material, kMaterial);
        c.resCom_ = Make(SpriteSet::Com, kCom);
        c.resEffect_ = Make(SpriteSet::Effect, kEffect);
        c.resCombo_ = Make(SpriteSet::Combo, kCombo);
    }
    static tovel::vanta::ui::ResourceManager& Of(SpriteSet set) { return *SpriteSetOf(set); }
    static int32_t Height(const Cells& c, int32_t f) { return c.h - f; }

  private:
    static core::Ref<tovel::vanta::ui::ResourceManager> Make(SpriteSet set, const Cells& c) {
        auto made = SpriteSets::MakeLoaded(c.slots, 0);
        made->img = tovel::vanta::ui::SebImages(kSheetImage + 1);
        made->img[kSheetImage] =
            CellImage(kFrames, c.slots, c.w, c.h, true,
                      [&](int32_t f, int32_t slot) { return SweetPaint(set, slot, f); });
        for (int32_t slot = 0; slot < c.slots; ++slot) {
            std::string t = "frames " + std::to_string(kFrames) + "\nlayer\n";
            for (int32_t f = 0; f < kFrames; ++f)
                t += "key " + std::to_string(f) + " x=0 y=0 w=" + std::to_string(c.w) +
                     " h=" + std::to_string(Height(c, f)) + " tex=" + std::to_string(kSheetImage) +
                     " u=" + std::to_string(c.w * f) + " v=" + std::to_string(c.h * slot) + "\n";
            SpriteSets::Put(*made, slot, t);
        }
        return made;
    }
};

// One sprite or fill as the sweet should leave it, drawn straight from the
// loaded sets at an origin, in a clip and a blending.
struct Pic {
    bool fill = false;
    SpriteSet set = SpriteSet::Material;
    int32_t id = 0, frame = 0;
    float x = 0, y = 0;
    float ox = 0, oy = 0;
    bool additive = false;
    std::array<float, 4> clip = {0, 0, -1, 0};  // none while w is negative
    std::array<float, 2> size = {0, 0};         // a fill's
    uint32_t rgb = 0;                           // a fill's

    Pic At(float originX, float originY) const {
        Pic p = *this;
        p.ox = originX, p.oy = originY;
        return p;
    }
    Pic Clip(float cx, float cy, float cw, float ch) const {
        Pic p = *this;
        p.clip = {cx, cy, cw, ch};
        return p;
    }
    Pic Lit() const {
        Pic p = *this;
        p.additive = true;
        return p;
    }
    void Draw(Graphics* g) const {
        g->SetOrigin(ox, oy);
        if (clip[2] >= 0)
            g->SetClip(clip[0], clip[1], clip[2], clip[3]);
        if (additive)
            g->SetRenderMode(Graphics::OP_ADD, 255, 200);
        if (fill) {
            g->SetColor(int32_t(0xFF000000u | rgb));
            g->FillRect(x, y, size[0], size[1]);
        } else {
            SweetSheets::Of(set).DrawSeb(*g, x, y, id, frame);
        }
        g->SetRenderMode();
        g->ClearClip();
        g->SetOrigin(0, 0);
    }
};
inline Pic Seb(SpriteSet set, int32_t id, int32_t frame, float x, float y) {
    Pic p;
    p.set = set, p.id = id, p.frame = frame, p.x = x, p.y = y;
    return p;
}
inline Pic Fill(float x, float y, float w, float h, uint32_t rgb) {
    Pic p;
    p.fill = true, p.x = x, p.y = y, p.size = {w, h}, p.rgb = rgb;
    return p;
}
using Pics = std::vector<Pic>;

// Sweets over the loaded sheets on the headless screen.
class SweetPixelTest : public SweetStackTest, public PictureScreens<Pics> {
  protected:
    SweetPixelTest() { SweetSheets::Install(); }

    // Whether g's clip is the whole screen, as every drawing must leave it.
    static bool Unclipped(Graphics* g) {
        const int32_t* c = g->GetClip();
        return c[0] == 0 && c[1] == 0 && c[2] == 240 && c[3] == 300;
    }
};

}  // namespace sweetshop::test
