// The shop screen from a new game on the headless host, over the generated
// content sets: the screen's frame step with the street's animations and
// the ovens, conveyor and dough moved each frame, then the scene drawn. Four
// frames (08:30 with blossoms, 13:00 with snow and sparrows, 19:30 with
// rain and the lamps, 23:30 with fallen leaves) are written as pictures to
// the test's folder (and to $SWEETSHOP_SHOP_FRAMES, a folder) to look at.
// The people are the floor's own persons over the person sheets, placed on
// the street and in the shop each frame, with two clerks.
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
#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWorld.h"
#include "game/state/AppData.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/drawing/ShopFrame.h"
#include "tests/game/screen/OpenedWindows.h"
#include "tests/game/screen/ShopHarness.h"

namespace sweetshop::test {
namespace {

using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

using game::persons::Human;

// The floor's persons walking the street and standing in the shop, some
// with particles, and two clerks behind the counter; after closing everyone
// is out on the street (one inside would hold the night's clock).
struct WalkingFloor {
    void Place() {
        auto& pool = game::save::HeldWorld::Get().humans_;
        for (int32_t i = 0; i < 20 && size_t(kFirst + i) < pool.size(); ++i) {
            Human* h = game::persons::PoolPerson(kFirst + i);
            if (!h)
                continue;
            h->exist_ = true;
            h->state_ = Human::STATE_MOVE;
            h->direction_ = i % 2 ? Human::DIRECTION_RIGHT : Human::DIRECTION_LEFT;
            h->x_ = float((i * 53 + frame * (i % 2 ? 2 : -2)) % 260);
            h->y_ = float(i < 14 || closed ? 232 + i % 4 * 6 : 176 + i % 3 * 10);
            h->frame_ = frame;
        }
        for (int32_t i = 0; i < 2; ++i)
            if (Human* c = game::persons::ClerkAt(i)) {
                c->exist_ = true;
                c->direction_ = Human::DIRECTION_DOWN;
                c->x_ = float(120 + 40 * i);
                c->y_ = 150;
                c->frame_ = frame;
            }
    }
    // The first place of a customer with looks of their own.
    static constexpr int32_t kFirst = 30;
    int32_t frame = 0;
    bool closed = false;
};

class ShopScreenFrames : public ::testing::Test {
  protected:
    ShopScreenFrames() {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
    }
    ~ShopScreenFrames() override {
        if (target)
            target->Dispose();
        target = nullptr;
        game::state::WorldState::Reset();
        screen = nullptr;
        game::state::GameContext::Rebuild();
    }
    bool Load() {
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        if (!LoadShopSets(data))
            return false;
        auto& c = game::state::GameContext::Current();
        c.resHead_ = LoadBuiltSet(data / "head.dat");
        c.resBodyUpper_ = LoadBuiltSet(data / "body_upper.dat");
        c.resBodyLower_ = LoadBuiltSet(data / "body_lower.dat");
        if (!c.resHead_ || !c.resBodyUpper_ || !c.resBodyLower_)
            return false;
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        shop::NewGame(*app);
        // A busy street: the popularity each hour sums up from.
        WorldState::Get().shopPopChild_man_Boost = WorldState::Get().shopPopChild_man_ = 3000;
        floor.Place();
        // Today's login counted and the opening behind: the frames tick.
        app->serverUnixTime_ = AppData::GetNowTime();
        app->SetTodayWeek();
        app->CheckLoginBonus();
        app->SetSaveInt(AppData::SAVEI_FLAG_FIRST_CONV, 1);
        game::state::WorldState::Get().showWeeklyBonus_ = true;
        game::data::Character::InitCharacter();
        game::persons::CreateAllCharaData();  // the customers and clerks as the game makes them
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
            floor.Place();
        }
        EXPECT_GE(app->GetTime(), target) << "the clock held";
    }
    // The scene rendered into the screen's off-screen target, then the
    // screen's drawing shows it.
    void Draw(rendertest::Rig& rig, const std::string& name) {
        floor.Place();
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
    EXPECT_EQ(Count(rig, 0xFFF59Du, 0, 40, 240, 80), 0);  // no lamps yet (the ovens' fire is below)

    // Winter noon: snow, and sparrows that came in the early morning.
    GameForm::SetSuzume(-40, 80, 40, 210);
    GameForm::SetSuzume(300, 80, 190, 212);
    RunTo(0, 13, 0, AppData::WEATHER_SNOW);
    Draw(rig, "shop_1300_snow_sparrows.png");
    EXPECT_GT(Count(rig, 0xFFFFFFu, 0, 0, 240, 300), 10);

    // Early summer evening: rain and the six lamps.
    RunTo(5, 19, 30, AppData::WEATHER_RAIN);
    Draw(rig, "shop_1930_rain_lamps.png");
    EXPECT_GT(Count(rig, 0xFFF59Du, 0, 40, 240, 80), 20);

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
    // The talk that says the commands are open, read and closed.
    auto* manager = game::boot::FormManager::GetInstance();
    for (const auto& w : sweetshop::test::StackWindows())
        manager->Pop(w.form);
    manager->ExecuteInitAndFinish();
    EXPECT_TRUE(sweetshop::test::StackWindows().empty());
    Draw(rig, "shop_0955_commands.png");
    // The clock's green box behind its digits, the bar around it.
    EXPECT_GT(Count(rig, 0x678633u, 78, 6, 124, 18), 300);
    EXPECT_GT(Count(rig, 0x8D6E63u, 0, 0, 240, 20), 1000);
    // The business panel at the bottom, the description in white over it.
    EXPECT_GT(Count(rig, 0xFFCC80u, 0, 247, 240, 300), 3000);
    EXPECT_GT(Count(rig, 0xFFFFFFu, 60, 276, 234, 296), 20);
}

// A person on the street (below y 210) is dimmed from 18:00 by the dark
// ratio, brighter in the first two evening hours (x 1.3, then x 1.15, at
// most 255); one in the shop is not, nor anyone while the shop screen is not
// drawn. The figure's light, summed, follows the ratio.
TEST_F(ShopScreenFrames, PeopleOnTheStreetDimInTheEvening) {
    rendertest::Rig rig(240, 300);
    ASSERT_TRUE(Load());
    Human* h = game::persons::PoolPerson(WalkingFloor::kFirst);
    ASSERT_NE(h, nullptr);
    h->exist_ = true;
    h->state_ = Human::STATE_WAIT;
    h->direction_ = Human::DIRECTION_DOWN;
    // The figure's summed light with the row at (120, y), the clock at h:m.
    auto light = [&](int32_t hh, int32_t mm, int32_t dark, int32_t y) {
        shop::At(*app, 5, hh, mm);
        app->SetSaveInt(AppData::SAVEI_DARK_RATIO, dark);
        h->x_ = 120;
        h->y_ = float(y);
        app->ClearZSortObjects();
        app->InsertGameObject(AppData::GOBJTYPE_HUMAN, WalkingFloor::kFirst, y, 0, 0, 120, y);
        rig.ClearScreen(0);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        app->DrawZSortObjects(g, false, 0);
        Canvas::GetInstance()->EndPaint();
        int64_t sum = 0;
        for (int yy = y - 60; yy < y + 10; ++yy)
            for (int x = 90; x < 150; ++x) {
                const uint32_t p = rig.Rgb(x, yy);
                sum += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
            }
        return sum;
    };
    const int64_t plain = light(17, 59, 150, 230);
    ASSERT_GT(plain, 10000) << "the figure is drawn";
    struct Case {
        int32_t hh, mm, dark, y, ratio;
        bool shopDrawn;
    };
    const Case cases[] = {
        {18, 30, 150, 230, 195, true},                                  // 150 x 1.3
        {19, 30, 200, 230, 230, true},                                  // 200 x 1.15
        {20, 30, 200, 230, 200, true},  {18, 30, 200, 230, 255, true},  // capped
        {18, 30, 150, 200, 255, true},                                  // in the shop
        {19, 30, 150, 230, 255, false},
    };
    for (const Case& c : cases) {
        WorldState::Get().notDraw_ = !c.shopDrawn;
        const double got = double(light(c.hh, c.mm, c.dark, c.y)) /
                           double(c.y == 230 ? plain : light(17, 59, 150, c.y));
        EXPECT_NEAR(got, c.ratio / 255.0, 0.02) << c.hh << ":" << c.mm << " d" << c.dark;
    }
    WorldState::Get().notDraw_ = false;
}

}  // namespace
}  // namespace sweetshop::test
