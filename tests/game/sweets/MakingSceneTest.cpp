// The sweet being made on the headless host: stacks built piece by piece on
// a test form's frame loop, updated and drawn every frame with Draw and two
// framed window forms, over loaded art sized by the material set's pictures
// (a box per piece, a ring's front half a lighter band). The last frame of each is
// saved as a picture; SWEETSHOP_KEEP_PNG names a folder for copies.

#include <gtest/gtest.h>

#include <cstdio>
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
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::data::effect::ImageSize;
using game::data::effect::SpriteSet;
using game::sweets::Material;
using game::sweets::MaterialList;
using game::sweets::Sweets;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

// The making screen's art as loaded sets: every material sprite a box of its
// picture's packed size in a colour of its own with a dark top row, frame 10
// (a ring's front half) the box's lower half in white; every other sprite a
// 4 x 4 spark.
class MakingArt {
  public:
    static constexpr uint32_t kTopRow = 0x1E1414;
    static uint32_t Colour(int32_t id) {
        return uint32_t(90 + (id * 53) % 160) << 16 | uint32_t(70 + (id * 31) % 170) << 8 |
               uint32_t(60 + (id * 17) % 180);
    }
    static void Load() {
        auto& c = game::state::GameContext::Current();
        c.resMaterial_ = SpriteSets::MakeLoaded(Material::MATERIAL_ALL, 0);
        for (int32_t id = 0; id < Material::MATERIAL_ALL; ++id)
            SpriteSets::Put(*c.resMaterial_, id, Piece(id));
        c.resCom_ = Sparks(256);
        c.resEffect_ = Sparks(100);
        c.resCombo_ = Sparks(16);
        // The material pictures at their packed sizes; the particles' 6 x 6.
        for (const auto& [image, size] : PackedMaterialSizes())
            PutPicture(SpriteSet::Material, image, size.w, size.h);
        PutPicture(SpriteSet::Combo, 13, 6, 6);
        PutPicture(SpriteSet::Effect, 0, 6, 6);
    }

  private:
    static std::string Hex(uint32_t rgb) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", 0xFF000000u | rgb);
        return hex;
    }
    static std::string Key(int32_t f, int32_t y, int32_t w, int32_t h, const std::string& colour) {
        return "key " + std::to_string(f) + " tex=-2 x=0 y=" + std::to_string(y) +
               " w=" + std::to_string(w) + " h=" + std::to_string(h) + " color=" + colour + "\n";
    }
    static std::string Piece(int32_t id) {
        const auto& sizes = PackedMaterialSizes();
        const auto found = sizes.find(Material::GetImgId(id));
        const ImageSize s = found == sizes.end() ? ImageSize{} : found->second;
        const std::string colour = Hex(Colour(id));
        std::string box = "frames 16\nlayer\n", top = "layer\n";
        for (int32_t f = 0; f < 16; ++f) {
            if (f == 10) {
                box += Key(f, s.h / 2, s.w, s.h - s.h / 2, Hex(0xFFFFFF));
                continue;
            }
            box += Key(f, 0, s.w, s.h, colour);
            top += Key(f, 0, s.w, 1, Hex(kTopRow));
        }
        return box + top;
    }
    static core::Ref<tovel::vanta::ui::ResourceManager> Sparks(int32_t slots) {
        auto set = SpriteSets::MakeLoaded(slots, 0);
        std::string t = "frames 16\nlayer\n";
        for (int32_t f = 0; f < 16; ++f)
            t += Key(f, 0, 4, 4, Hex(0xFFF078));
        for (int32_t slot = 0; slot < slots; ++slot)
            SpriteSets::Put(*set, slot, t);
        return set;
    }
};

class MakingSceneTest : public ::testing::Test {
  protected:
    MakingSceneTest() {
        game::state::GameContext::Rebuild();
        game::state::WorldState::Rebuild();
        game::state::MakingState::Rebuild();
        MakingArt::Load();
        MaterialList::Create();
        app = game::state::AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(game::state::AppData::NewSaveData());
        heard.emplace(*app);
    }
    ~MakingSceneTest() override {
        game::state::GameContext::Rebuild();
        game::state::WorldState::Rebuild();
        game::state::MakingState::Rebuild();
    }

    // The pieces placed one by one, each after the last has landed (or a
    // second has passed), then a while to settle; every frame drawn.
    void Run(const std::vector<int32_t>& ids, const std::string& png, int32_t settle = 90) {
        Sweets& s = Sweets::GetInstance();
        s.ResetSweets(ctx);
        size_t next = 0;
        int32_t wait = 0, frames = 0;
        while (frames < 2000) {
            const bool landed =
                s.haveMaterial_.Empty() || s.haveMaterial_.LastElement().emitEffect_;
            if (next < ids.size() && (landed || wait > 60)) {
                s.AddMaterial(ids[next++]);
                s.CulcPrice(ctx);
                game::state::MakingState::Get().nehudaChangeFrame_ =
                    game::state::MakingState::NEHUDA_CHANGE_END_FRAME;
                wait = 0;
            }
            s.Update(ctx);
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
        s.Draw(g, 60, 20, ctx);
        s.DrawComboEffectAll(g, ctx);
        s.DrawSucretShelfInfo(g, 100, ctx);
        s.DrawSucretKyoukaPoint(g, 117, 250, ctx);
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
    game::data::effect::SweetContext ctx;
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
    // The plate's left edge from its dark top row down, where each view puts
    // it; the shelf frame's clip cuts its last rows.
    const Material& plate = s.haveMaterial_[0];
    const ImageSize size = PackedMaterialSizes().at(Material::GetImgId(plate.id_));
    auto edge = [&](int32_t x, int32_t top, int32_t bottom) {
        EXPECT_FALSE(Drawn(x, top - 1));
        EXPECT_EQ(rig.Rgb(x, top), MakingArt::kTopRow);
        EXPECT_EQ(rig.Rgb(x, bottom), MakingArt::Colour(plate.id_));
        EXPECT_FALSE(Drawn(x, bottom + 1));
        EXPECT_FALSE(Drawn(x - 1, bottom));
    };
    {
        SCOPED_TRACE("main view");
        edge(60 + plate.drawX_, 20 + plate.drawY_, 20 + plate.drawY_ + size.h - 1);
    }
    {
        SCOPED_TRACE("shelf frame");
        // The frame's clip ends 109 + 62 below its origin.
        const int32_t end = 122 + 109 + 62;
        ASSERT_GT(122 + plate.drawY_ + size.h, end) << "the plate reaches past the frame";
        edge(9 + plate.drawX_, 122 + plate.drawY_, end - 1);
    }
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
