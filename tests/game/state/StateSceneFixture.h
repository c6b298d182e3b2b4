#pragma once
// A game-state object with a fresh game record over the headless screen and
// a 240 x 300 game view, and the six scene sets loaded with solid pictures:
// every slot's frame and every image in a colour of its own, so that a wrong
// picture, frame, place, dimming, flip or clip shows in the screen's pixels.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/ScenePictures.h"
#include "game/state/WorldState.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/PictureScreens.h"

namespace sweetshop::test {

using game::state::AppData;
using game::state::SceneSet;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

// The colour (0xRRGGBB) of frame f of a slot of a scene set; image i of a
// set is slot 1000 + i. None is black, the screen's ground.
inline uint32_t ScenePaint(SceneSet set, int32_t slot, int32_t f) {
    return SetSheetColour(int32_t(set), slot, f);
}

// The scene sets as the boot loader leaves them: every slot 16 frames of a
// w x h sheet at the draw point, its right half darker so that a flip shows,
// and every image a solid sheet. A few pictures are larger, so that the clip
// each is drawn in cuts them (the notices' plate as large as it is), the
// wall layers' furniture sets, all drawn at one point, lie side by side, and
// the night shade has a darker part of 250 above it, so that where it slid
// shows.
class ScenePictureSets {
  public:
    static constexpr int32_t kW = 6, kH = 8, kFrames = 16;
    struct Big {
        SceneSet set;
        int32_t slot, x, y, w, h;
    };
    static constexpr Big kBig[] = {
        {SceneSet::Com, AppData::RESCOM_SEB_TOKEI, 0, -40, kW, 60},
        {SceneSet::Com, AppData::RESCOM_SEB_SHOP_ENTRANCE_LIGHT, 0, 0, 240, 300},
        {SceneSet::Com, AppData::RESCOM_SEB_LEVEL_UP, 0, 0, kW, 40},
        {SceneSet::Com, AppData::RESCOM_SEB_HISHO_TALK, 0, 0, 220, 20},
        {SceneSet::Back, AppData::RESBACK_SEB_SHOP_NIGHT_BLACK, 0, 0, 240, 300},
        {SceneSet::Furniture, 5, 100, 0, kW, kH},
        {SceneSet::Furniture, 6, 110, 0, kW, kH},
        {SceneSet::Furniture, 7, 120, 0, kW, kH},
        {SceneSet::Furniture, 8, 130, 0, kW, kH},
        {SceneSet::Furniture, 9, 140, 0, kW, kH},
        {SceneSet::Furniture, 12, 150, 0, kW, kH},
    };
    static constexpr int32_t kShadeAbove = 250;

    static void Install() {
        auto& c = game::state::GameContext::Current();
        c.resCom_ = Make(SceneSet::Com, 256, 4);
        c.resBack_ = Make(SceneSet::Back, 16, 40);
        c.resFurniture_ = Make(SceneSet::Furniture, 16, 1);
        c.resBox_ = Make(SceneSet::Box, 16, 4);
        c.resEffect_ = Make(SceneSet::Effect, 100, 1);
        c.resShelf_ = Make(SceneSet::Shelf, 4, 8);
    }
    static ResourceManager& Of(SceneSet set) {
        auto& c = game::state::GameContext::Current();
        switch (set) {
            case SceneSet::Com:
                return *c.resCom_;
            case SceneSet::Back:
                return *c.resBack_;
            case SceneSet::Furniture:
                return *c.resFurniture_;
            case SceneSet::Box:
                return *c.resBox_;
            case SceneSet::Effect:
                return *c.resEffect_;
            case SceneSet::Shelf:
                break;
        }
        return *c.resShelf_;
    }

  private:
    using Image = tovel::vanta::ui::Image;
    // Every picture is cut from an image, as the game's are, so that none
    // changes the drawing colour; the slots' cells are image `images`, the
    // large pictures' the images after it.
    static core::Ref<ResourceManager> Make(SceneSet set, int32_t slots, int32_t images) {
        int32_t bigs = 0;
        for (const Big& b : kBig)
            bigs += b.set == set;
        auto made = SpriteSets::MakeLoaded(slots, images + 1 + bigs);
        for (int32_t i = 0; i < images; ++i)
            made->img[i] = CellImage(1, 1, kW, kH, false, [&](int32_t, int32_t) {
                return ScenePaint(set, 1000 + i, 0);
            });
        made->img[images] = CellImage(kFrames, slots, kW, kH, true, [&](int32_t f, int32_t slot) {
            return ScenePaint(set, slot, f);
        });
        int32_t big = images + 1;
        for (int32_t slot = 0; slot < slots; ++slot) {
            int32_t x = 0, y = 0, w = kW, h = kH, tex = images, v = kH * slot;
            for (const Big& b : kBig)
                if (b.set == set && b.slot == slot) {
                    x = b.x, y = b.y, w = b.w, h = b.h, tex = big++, v = 0;
                    made->img[tex] = CellImage(kFrames, 1, w, h, false, [&](int32_t f, int32_t) {
                        return ScenePaint(set, slot, f);
                    });
                }
            std::string t = "frames " + std::to_string(kFrames) + "\nlayer\n";
            for (int32_t f = 0; f < kFrames; ++f)
                t += "key " + std::to_string(f) + " x=" + std::to_string(x) +
                     " y=" + std::to_string(y) + " w=" + std::to_string(w) +
                     " h=" + std::to_string(h) + " tex=" + std::to_string(tex) +
                     " u=" + std::to_string(w * f) + " v=" + std::to_string(v) + "\n";
            if (set == SceneSet::Back && slot == AppData::RESBACK_SEB_SHOP_NIGHT_BLACK) {
                t += "layer\n";
                for (int32_t f = 0; f < kFrames; ++f) {
                    char hex[9];
                    std::snprintf(hex, sizeof hex, "%08x",
                                  0xFF000000u | DarkerHalf(ScenePaint(set, slot, f)));
                    t += "key " + std::to_string(f) + " x=0 y=-" + std::to_string(kShadeAbove) +
                         " w=240 h=" + std::to_string(kShadeAbove) + " tex=-2 color=" + hex + "\n";
                }
            }
            SpriteSets::Put(*made, slot, t);
        }
        return made;
    }
};

// One picture as the scene should draw it, drawn straight from the loaded
// sets in the drawing state given.
struct Pic {
    bool image = false, dot = false;
    SceneSet set = SceneSet::Com;
    int32_t id = 0, frame = 0;
    float x = 0, y = 0;
    int32_t ratio = 255, flip = 0;
    std::array<float, 4> clip = {0, 0, 0, 0};  // none while w is 0
    uint32_t rgb = 0;                          // a dot's

    Pic Dim(int32_t r) const {
        Pic p = *this;
        p.ratio = r;
        return p;
    }
    Pic Flip() const {
        Pic p = *this;
        p.flip = 1;
        return p;
    }
    Pic Clip(float cx, float cy, float cw, float ch) const {
        Pic p = *this;
        p.clip = {cx, cy, cw, ch};
        return p;
    }
    void Draw(Graphics* s) const {
        ResourceManager& from = ScenePictureSets::Of(set);
        if (ratio != 255)
            s->SetRenderMode(Graphics::OP_REPL, ratio, 0);
        s->SetFlipMode(flip);
        if (clip[2] != 0)
            s->SetClip(clip[0], clip[1], clip[2], clip[3]);
        if (dot) {
            s->SetColor(int32_t(0xFF000000u | rgb));
            s->FillRect(x, y, 2, 2);
        } else if (image)
            s->DrawImage(from.img[id].get(), x, y);
        else if (frame == game::state::kRunningFrame)
            from.DrawSeb(*s, x, y, id);
        else
            from.DrawSeb(*s, x, y, id, frame);
        s->ClearClip();
        s->SetFlipMode(0);
        s->SetRenderMode(Graphics::OP_REPL, 255, 0);
    }
};
inline Pic Seb(SceneSet set, int32_t id, int32_t frame, float x, float y) {
    return Pic{false, false, set, id, frame, x, y};
}
inline Pic Img(SceneSet set, int32_t id, float x, float y) {
    return Pic{true, false, set, id, 0, x, y};
}
// A 2 x 2 dot of colour rgb at (x, y), as a test's text stand-in leaves.
inline Pic Dot(float x, float y, uint32_t rgb) {
    Pic p{false, true, SceneSet::Com, 0, 0, x, y};
    p.rgb = rgb;
    return p;
}
using Pics = std::vector<Pic>;

class SceneTest : public ::testing::Test, public PictureScreens<Pics> {
  protected:
    SceneTest() {
        game::state::GameContext::Rebuild();
        ScenePictureSets::Install();
        View(240, 300, 0);
        app = core::New<AppData>();
        app->SetSaveData(AppData::NewSaveData());
        // The people and the shutter read the published game state's record.
        AppData::GetInstance()->SetSaveData(AppData::NewSaveData());
        SetClock(10, 0);
        image =
            tovel::vanta::ui::Image::CreateImage(240, 300, tovel::vanta::ui::Image::Format::ARGB32,
                                                 tovel::vanta::ui::Image::Filter::Default);
        g = image->GetGraphics();
        g->ClearClip();  // the whole target, as "clip cleared" leaves it
        const int32_t* c = g->GetClip();
        std::copy(c, c + 4, plainClip);
    }
    ~SceneTest() override {
        g = nullptr;
        image = nullptr;
        tovel::common::cfg::Config::DEBUG = wasDebug;
        game::boot::GamePad::SetInstance(nullptr);
        game::boot::GameView::GetInstance()->SetSize(viewW, viewH);
        game::boot::GameView::GetInstance()->SetScaleRatio(viewScale);
    }

    // The game view at w x h with side strips of the given width, which the
    // key pad drawn over the view leaves at 82 times its scale.
    void View(int32_t w, int32_t h, int32_t side) {
        auto* view = game::boot::GameView::GetInstance();
        view->SetScaleRatio(100);
        view->SetSize(w, h);
        pad.mode_ = side ? game::boot::GamePad::MODE_OVERLAP : game::boot::GamePad::MODE_PLAIN;
        pad.SetScaleRatio(float(side) * 100 / 82);
        game::boot::GamePad::SetInstance(&pad);
        ASSERT_EQ(view->GetSideSoftWidth(), side);
    }

    // The shown clock at h:m, through the week and time slots it comes from.
    void SetClock(int h, int m) {
        const int32_t t = h * 3600 + m * 60;
        app->SetSaveInt(AppData::SAVEI_WEEK, t / 21600);
        app->SetSaveInt(AppData::SAVEI_TIME, t % 21600 * 4);
        ASSERT_EQ(app->GetTime(), t);
    }
    void SetDark(int32_t d) { app->SetSaveInt(AppData::SAVEI_DARK_RATIO, d); }
    void SetMonth(int32_t m) { app->SetSaveInt(AppData::SAVEI_MONTH, m); }

    uint32_t Rgb(int x, int y) { return rig.Rgb(x, y); }
    // The screen after the list's rows alone, and the drawing state they
    // leave: ratio, flip and clip as before them.
    Screen DrawRows() {
        return Painted([&](Graphics* s) {
            const int32_t* c = s->GetClip();
            const std::array<int32_t, 4> before = {c[0], c[1], c[2], c[3]};
            app->DrawZSortObjects(s, false, 0);
            c = s->GetClip();
            leftPlain = s->GetRenderModeSrcRatio() == 255 && s->GetFlipMode() == 0 &&
                        std::equal(c, c + 4, before.begin());
        });
    }
    Screen DrawOne(int32_t type, int32_t id = 3, int32_t x = 11, int32_t y = 22,
                   int32_t frame = 4) {
        app->ClearZSortObjects();
        app->InsertGameObject(type, id, 5, 0, frame, x, y);
        return DrawRows();
    }

    // The shutter's sprite (set 10 of the furniture, every style) and the
    // door's halves (sprite 242 of the common set) as white sheets.
    void ShutterAndDoorInWhite() {
        auto& c = game::state::GameContext::Current();
        c.resFurniture_ = SpriteSets::Make(13);
        SpriteSets::Put(*c.resFurniture_, 10, Sheet(8, 240, 300));
        c.resCom_ = SpriteSets::Make(243);
        SpriteSets::Put(*c.resCom_, 242, Sheet(1, 20, 40));
    }
    static std::string Sheet(int32_t frames, int32_t w, int32_t h) {
        std::string t = "frames " + std::to_string(frames) + "\nlayer\n";
        for (int32_t f = 0; f < frames; ++f)
            t += "key " + std::to_string(f) + " tex=-2 x=0 y=0 w=" + std::to_string(w) +
                 " h=" + std::to_string(h) + " color=ffffffff\n";
        return t;
    }
    // The screen's pixel (x, y) as 0xRRGGBB after one row of type is drawn
    // over black.
    uint32_t PaintRowPixel(int32_t type, int32_t x, int32_t y) {
        if (AppData* shown = AppData::GetInstance(); shown != app.get())
            shown->SetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME,
                              app->GetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME));
        DrawOne(type, 0, 0, 0, 0);
        return rig.Rgb(x, y);
    }

    int32_t viewW = game::boot::GameView::GetInstance()->GetWidth();
    int32_t viewH = game::boot::GameView::GetInstance()->GetHeight();
    float viewScale = game::boot::GameView::GetInstance()->GetScaleRatio();
    game::boot::GamePad pad;
    core::Ref<AppData> app;
    core::Ref<tovel::vanta::ui::Image> image;
    core::Ref<Graphics> g;
    // The clip of g cleared, as the drawing routines must leave it.
    int32_t plainClip[4] = {0, 0, 0, 0};
    bool leftPlain = false;
    bool wasDebug = tovel::common::cfg::Config::DEBUG;
};

}  // namespace sweetshop::test
