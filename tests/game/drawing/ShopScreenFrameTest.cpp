// The shop screen from a new game on the headless host, over the generated
// content sets: the screen's frame step with the street's animations and
// the ovens, conveyor and dough moved each frame, then the scene drawn. Four
// frames (08:30 with blossoms, 13:00 with snow and sparrows, 19:30 with
// rain and the lamps, 23:30 with fallen leaves) are written as pictures to
// the test's folder (and to $SWEETSHOP_SHOP_FRAMES, a folder) to look at.
// The people are the fake floor's: boxes where the scene list puts them.
// A fifth frame (09:55) shows the top bar's clock and the command window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/render/Canvas.h"
#include "framework/render/Offscreen.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWorld.h"
#include "game/screen/ShopCalls.h"
#include "game/screen/ShopSceneLinks.h"
#include "game/state/AppData.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/drawing/ShopFrame.h"
#include "tests/game/screen/ShopHarness.h"

namespace sweetshop::test {
namespace {

using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

// The floor's people walking the street and standing in the shop, some
// with particles, and two clerks.
class WalkingFloor final : public game::screen::FloorCalls {
  public:
    int32_t PersonCount() override { return 20; }
    bool PersonPresent(int32_t) override { return true; }
    int32_t PersonX(int32_t i) override { return (i * 53 + frame * (i % 2 ? 2 : -2)) % 260 + 0; }
    // After closing everyone is out on the street: one inside would hold
    // the night's clock.
    int32_t PersonY(int32_t i) override {
        return i < 14 || closed ? 232 + i % 4 * 6 : 176 + i % 3 * 10;
    }
    int32_t PersonFrame(int32_t) override { return frame; }
    int32_t PersonBurstCount(int32_t i) override { return i % 5 == 0 ? 3 : 0; }
    int32_t ClerkCount() override { return 2; }
    bool ClerkPresent(int32_t i) override { return i < 2; }
    int32_t ClerkX(int32_t i) override { return 120 + 40 * i; }
    int32_t ClerkY(int32_t) override { return 150; }
    int32_t ClerkFrame(int32_t) override { return frame; }
    int32_t GetShopPopSum() override { return 3000; }
    int32_t frame = 0;
    bool closed = false;
};

// The fake floor's drawing: a box per person, dots for its particles, and
// the animals of the street.
class FloorArt final : public game::screen::ShopSceneLinks {
  public:
    void DrawPart(Graphics* g, Part part, int32_t id, int32_t x, int32_t y,
                  int32_t frame) override {
        const WorldState& w = WorldState::Get();
        switch (part) {
            case Part::Human:
                g->FillRect(float(x - 5), float(y - 22), 10, 24,
                            Graphics::GetColorOfRGB(40 + id * 10, 90, 200 - id * 6));
                break;
            case Part::Clerk:
                g->FillRect(float(x - 5), float(y - 22), 10, 24,
                            Graphics::GetColorOfRGB(250, 250, 250));
                break;
            case Part::EffectBurst:
                for (int32_t k = 0; k < 3; ++k)
                    g->FillRect(float(x - 8 + 8 * k), float(y - 30 - (frame + 7 * k) % 14), 3, 3,
                                Graphics::GetColorOfRGB(255, 215, 0));
                break;
            case Part::Suzume:
                for (size_t k = 0; k < w.suzume_.size(); ++k)
                    if (w.suzume_[k] > 0)
                        g->FillRect(float(int32_t(w.suzumeX_[k])), float(int32_t(w.suzumeY_[k])), 5,
                                    4, Graphics::GetColorOfRGB(120, 80, 40));
                break;
            case Part::VarPass:
                g->FillRect(float(x), float(y), 12, 8, Graphics::GetColorOfRGB(90, 90, 90));
                break;
            default:
                ShopSceneLinks::DrawPart(g, part, id, x, y, frame);
        }
    }
};

class ShopScreenFrames : public ::testing::Test {
  protected:
    ShopScreenFrames() {
        game::state::GameContext::Rebuild();
        game::state::StateLinks::Reset();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        game::state::SceneLinks::Install(&art);
        game::screen::FloorCalls::Install(&floor);
    }
    ~ShopScreenFrames() override {
        if (target)
            target->Dispose();
        target = nullptr;
        game::state::WorldState::Reset();
        screen = nullptr;
        game::state::SceneLinks::Install(nullptr);
        game::screen::FloorCalls::Install(nullptr);
        game::state::StateLinks::Reset();
        game::state::GameContext::Rebuild();
    }
    bool Load() {
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        if (!LoadShopSets(data))
            return false;
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        shop::NewGame(*app);
        // Today's login counted and the opening behind: the frames tick.
        app->serverUnixTime_ = AppData::GetNowTime();
        app->SetTodayWeek();
        app->CheckLoginBonus();
        app->SetSaveInt(AppData::SAVEI_FLAG_FIRST_CONV, 1);
        game::state::WorldState::Get().showWeeklyBonus_ = true;
        game::state::StateLinks::Get().saveGame = [](bool) {};
        screen = core::New<GameForm>();
        GameForm::InitBlossomAll();
        GameForm::InitTyoutyoAll();
        GameForm::InitVarPassAll();
        GameForm::InitSuzumeAll();
        // Five shelves in use with goods, the ovens baking.
        auto& shop = game::data::ShopObjects::Get();
        for (int32_t i = 0; i < 5; ++i) {
            auto& s = shop.shelf_[size_t(i)];
            s.available_ = true;
            s.kind_ = i % 2 ? 2 : 1;
            s.SetMaxAboutKind(s.kind_);
            s.amountsOfGoods_ = s.maxAmountsOfGoods_ - i;
            auto& body = s.goods_.haveMaterial_.AddNew();
            body.genre_ = 3;
            body.id_ = i * 7;
        }
        for (auto& o : shop.oven_) {
            o.available_ = true;
            o.makingNow_ = true;
            o.makingAmount_ = 3;
        }
        return true;
    }
    // The screen's frame step until the clock reaches hh:mm, the street and
    // the ovens moved with it.
    void RunTo(int32_t month, int32_t hh, int32_t mm, int32_t weather) {
        shop::At(*app, month, hh, mm > 10 ? mm - 10 : 0);
        app->SetSaveInt(game::state::SaveI(AppData::SAVEI_WEATHER_MONTH_1 + month), weather);
        const int32_t target = hh * 3600 + mm * 60;
        auto& shop = game::data::ShopObjects::Get();
        for (int32_t f = 0; f < 600 && app->GetTime() < target; ++f) {
            screen->Update();
            GameForm::UpdateBlossom();
            GameForm::UpdateTyoutyo();
            GameForm::UpdateVarPass();
            GameForm::UpdateSuzume();
            for (auto& o : shop.oven_) {
                o.Update();
                if (!o.makingNow_) {
                    o.makingNow_ = true;
                    o.makingAmount_ = 3;
                    o.frame_ = 0;
                }
            }
            ++floor.frame;
        }
        EXPECT_GE(app->GetTime(), target) << "the clock held";
    }
    // The scene rendered into the screen's off-screen target, then the
    // screen's drawing shows it.
    void Draw(rendertest::Rig& rig, const std::string& name) {
        if (!target)
            target = tovel::vanta::ui::Offscreen::CreateOffscreen(
                [this](Graphics* g, tovel::vanta::ui::Offscreen* o) {
                    return screen->RenderGameScreen(g, o);
                },
                &GameForm::StaticRender, &GameForm::GameScreenLayout, 0, 1);
        game::screen::ScreenWorld::Get().offGameScreen_ = target;
        target->Render();
        // The view below the top bar, as the screen's layout sizes it.
        WorldState::Get().VIEW_W = 240;
        WorldState::Get().VIEW_H = 276;
        rig.ClearScreen(0x202830);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        DrawShopFrame(*screen, g);
        Canvas::GetInstance()->EndPaint();
        rig.host.SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* out = std::getenv("SWEETSHOP_SHOP_FRAMES"))
            rig.host.SaveFramePng(std::string(out) + "/" + name);
    }

    FloorArt art;
    WalkingFloor floor;
    core::Ref<AppData> app;
    core::Ref<GameForm> screen;
    core::Ref<tovel::vanta::ui::Offscreen> target;
};

// The count of pixels of one colour in a box of the screen.
int32_t Count(rendertest::Rig& rig, uint32_t rgb, int x0, int y0, int x1, int y1) {
    int32_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += rig.Rgb(x, y) == rgb;
    return n;
}

TEST_F(ShopScreenFrames, FourTimesOfDayOverTheGeneratedSets) {
    rendertest::Rig rig(240, 300);
    ASSERT_TRUE(Load());

    // Spring morning: blossoms fall (some put there just before the frame:
    // a blossom lives 34 ticks, far fewer than the run to the hour).
    RunTo(3, 8, 30, AppData::WEATHER_FINE);
    for (int32_t i = 0; i < 6; ++i)
        GameForm::SetBlossom(20 + 35 * i, 30 + 9 * i);
    Draw(rig, "shop_0830_blossoms.png");
    EXPECT_GT(Count(rig, 0xF8BBD0u, 0, 0, 240, 300), 0);  // blossom pink
    EXPECT_EQ(Count(rig, 0xFFF59Du, 0, 40, 240, 90), 0);  // no lamps yet

    // Winter noon: snow, and sparrows that came in the early morning.
    GameForm::SetSuzume(-40, 80, 40, 210);
    GameForm::SetSuzume(300, 80, 190, 212);
    RunTo(0, 13, 0, AppData::WEATHER_SNOW);
    Draw(rig, "shop_1300_snow_sparrows.png");
    EXPECT_GT(Count(rig, 0xFFFFFFu, 0, 0, 240, 300), 10);

    // Early summer evening: rain and the six lamps.
    RunTo(5, 19, 30, AppData::WEATHER_RAIN);
    Draw(rig, "shop_1930_rain_lamps.png");
    EXPECT_GT(Count(rig, 0xFFF59Du, 0, 40, 240, 90), 20);

    // Autumn night: fallen leaves.
    floor.closed = true;
    RunTo(10, 23, 30, AppData::WEATHER_FINE);
    for (int32_t i = 0; i < 6; ++i)
        GameForm::SetBlossom(15 + 38 * i, 40 + 7 * i);
    Draw(rig, "shop_2330_leaves.png");
    EXPECT_GT(Count(rig, 0xFF8F00u, 0, 0, 240, 300), 0);  // leaf orange
}

TEST_F(ShopScreenFrames, TheTopBarAndTheCommandWindowOverTheGeneratedSets) {
    rendertest::Rig rig(240, 300);
    ASSERT_TRUE(Load());
    game::making::AddHaveItem(38);
    RunTo(4, 9, 55, AppData::WEATHER_FINE);
    WorldState& w = WorldState::Get();
    w.nowBottomInfoMode = WorldState::BOTTOM_DATA_MODE_EIGYOU;
    w.command_select = GameForm::COMMAND_CHARGE;
    Draw(rig, "shop_0955_commands.png");
    // The clock's green box behind its digits, the bar around it.
    EXPECT_GT(Count(rig, 0x678633u, 78, 6, 124, 18), 300);
    EXPECT_GT(Count(rig, 0x8D6E63u, 0, 0, 240, 20), 1000);
    // The business panel at the bottom, the description in white over it.
    EXPECT_GT(Count(rig, 0xFFCC80u, 0, 247, 240, 300), 3000);
    EXPECT_GT(Count(rig, 0xFFFFFFu, 60, 276, 234, 296), 20);
}

}  // namespace
}  // namespace sweetshop::test
