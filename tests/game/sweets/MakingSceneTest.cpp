// The sweet being made on the headless host: stacks built piece by piece on
// a test form's frame loop, updated and drawn every frame with Draw and two
// framed window forms, over stand-in art sized by the material set's pictures
// (a box per piece, its front half a lighter band). The last frame of each is
// saved as a picture; SWEETSHOP_KEEP_PNG names a folder for copies.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/data/effect/PictureSizes.h"

namespace sweetshop::test {
namespace {

using game::data::effect::ImageSize;
using game::data::effect::SpriteSet;
using game::sweets::Material;
using game::sweets::MaterialList;
using game::sweets::Sweets;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

class StandInArt : public game::data::effect::SweetContext {
  public:
    void DrawSeb(Graphics* g, SpriteSet set, float x, float y, int32_t seb,
                 int32_t frame) override {
        if (!g)
            return;
        if (set != SpriteSet::Material) {
            g->FillRect(x, y, 4, 4, Graphics::GetColorOfRGB(255, 240, 120));
            return;
        }
        const ImageSize s = Image(set, Material::GetImgId(seb));
        const int32_t r = 90 + (seb * 53) % 160, gr = 70 + (seb * 31) % 170,
                      b = 60 + (seb * 17) % 180;
        if (frame == 10) {  // the front half of a ring
            g->FillRect(x, y + float(s.h) / 2, float(s.w), float(s.h) / 2,
                        Graphics::GetColorOfRGB(255, 255, 255));
            return;
        }
        g->FillRect(x, y, float(s.w), float(s.h), Graphics::GetColorOfRGB(r, gr, b));
        g->FillRect(x, y, float(s.w), 1, Graphics::GetColorOfRGB(30, 20, 20));
    }
    void DrawImage(Graphics*, SpriteSet, int32_t, float, float) override {}

    const std::map<int32_t, ImageSize>& sizes = PackedMaterialSizes();
};

class MakingSceneTest : public ::testing::Test {
  protected:
    MakingSceneTest() {
        game::state::GameContext::Rebuild();
        game::state::WorldState::Rebuild();
        game::state::MakingState::Rebuild();
        // The material pictures at their packed sizes; the particles' 6 x 6.
        for (const auto& [image, size] : art.sizes)
            PutPicture(SpriteSet::Material, image, size.w, size.h);
        PutPicture(SpriteSet::Combo, 13, 6, 6);
        PutPicture(SpriteSet::Effect, 0, 6, 6);
        game::data::effect::SweetContext::Install(&art);
        MaterialList::Create();
        app = game::state::AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(game::state::AppData::NewSaveData());
        heard.emplace(*app);
    }
    ~MakingSceneTest() override {
        game::data::effect::SweetContext::Install(nullptr);
        game::state::GameContext::Rebuild();
        game::state::WorldState::Rebuild();
        game::state::MakingState::Rebuild();
    }

    // The pieces placed one by one, each after the last has landed (or a
    // second has passed), then a while to settle; every frame drawn.
    void Run(const std::vector<int32_t>& ids, const std::string& png, int32_t settle = 90) {
        Sweets& s = Sweets::GetInstance();
        s.ResetSweets(art);
        size_t next = 0;
        int32_t wait = 0, frames = 0;
        while (frames < 2000) {
            const bool landed =
                s.haveMaterial_.Empty() || s.haveMaterial_.LastElement().emitEffect_;
            if (next < ids.size() && (landed || wait > 60)) {
                s.AddMaterial(ids[next++]);
                s.CulcPrice(art);
                game::state::MakingState::Get().nehudaChangeFrame_ =
                    game::state::MakingState::NEHUDA_CHANGE_END_FRAME;
                wait = 0;
            }
            s.Update(art);
            Frame(s);
            ++frames, ++wait;
            if (next == ids.size() && wait > settle)
                break;
            if (OnFrame && OnFrame(s))
                break;
        }
        rig.host.SaveFramePng(rig.dir.path() + "/" + png);
        if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
            rig.host.SaveFramePng((std::filesystem::path(keep) / png).string());
    }
    void Frame(Sweets& s) {
        rig.ClearScreen(0xF0E6D2);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        s.Draw(g, 60, 20, art);
        s.DrawComboEffectAll(g, art);
        s.DrawSucretShelfInfo(g, 100, art);
        s.DrawSucretKyoukaPoint(g, 117, 250, art);
        Canvas::GetInstance()->EndPaint();
    }
    // Not the background: something was drawn there.
    bool Drawn(int x, int y) {
        EXPECT_TRUE(x >= 0 && x < 240 && y >= 0 && y < 300) << x << "," << y;
        return x >= 0 && x < 240 && y >= 0 && y < 300 && rig.Rgb(x, y) != 0xF0E6D2u;
    }

    rendertest::Rig rig{240, 300};
    core::Ref<game::state::AppData> app;
    std::optional<HeardSounds> heard;
    StandInArt art;
    std::function<bool(Sweets&)> OnFrame;
};

TEST_F(MakingSceneTest, PlainStack) {
    Run({3, 0, 11, 16, 57}, "making_plain.png");  // no pattern
    const Sweets& s = Sweets::GetInstance();
    ASSERT_EQ(s.haveMaterial_.Size(), 5);
    for (const Material& m : s.haveMaterial_) {
        EXPECT_TRUE(m.emitEffect_) << m.id_;
        EXPECT_TRUE(m.exist_) << m.id_;
    }
    // The plate on the making screen's floor, in the main view and the shelf frame.
    EXPECT_TRUE(Drawn(60 + 61, 20 + 170));
    EXPECT_TRUE(Drawn(9 + 61, 100 + 22 + 170));
}

TEST_F(MakingSceneTest, LayeredTarteWithARing) {
    Run({12, 49, 9, 81}, "making_tarte.png");
    const Sweets& s = Sweets::GetInstance();
    ASSERT_EQ(s.haveMaterial_.Size(), 4);
    EXPECT_EQ(s.haveMaterial_[1].id_, 49);
    EXPECT_TRUE(s.haveMaterial_[3].emitEffect_);
}

TEST_F(MakingSceneTest, ShortcakeEvolving) {
    Run({3, 0, 4, 10}, "making_shortcake.png");
    const Sweets& s = Sweets::GetInstance();
    EXPECT_EQ(s.haveMaterial_[1].id_, 34);
    EXPECT_FALSE(s.haveMaterial_[3].exist_);
    const std::vector<int32_t> plays = heard->Plays();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back(), 14);
    EXPECT_TRUE(game::state::WorldState::Get().flag_list[22]);
    EXPECT_EQ(game::state::MakingState::Get().nehudaChanging_, s.defaultPrice_);
}

TEST_F(MakingSceneTest, TowerBlownOff) {
    bool blown = false;
    OnFrame = [&blown](Sweets& s) {
        blown = blown || Material::huttobiNow_();
        return blown && s.haveMaterial_.Empty();
    };
    Run({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "making_tower.png", 400);
    EXPECT_TRUE(blown);
}

}  // namespace
}  // namespace sweetshop::test
