// The shop at noon on the headless host over the generated content sets,
// with all four eat-in tables in use (a challenge judge's tasting is drawn
// by the hall-of-fame run through the making screen itself). Pictures go to
// the test's folder (and to $SWEETSHOP_TASTING_FRAMES, a folder) to look at.
// The eaters are the floor's own persons, drawn over the person sheets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/render/Offscreen.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/data/Character.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWorld.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/drawing/ShopFrame.h"
#include "tests/game/screen/ShopHarness.h"

namespace sweetshop::test {
namespace {

using game::persons::Human;
using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

// Sets up and clears the global state that a drawn shop needs. The image and inflate hooks go in
// before a set is loaded, and the game context is rebuilt at both ends so that sets held for one
// test do not reach the next.
class TastingFrames : public ::testing::Test {
  protected:
    TastingFrames() {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
    }
    ~TastingFrames() override {
        // target is still null if the test stopped before creating it, for example at a failed
        // Load. It is disposed while screen is held, because its paint callback reaches screen
        // through this fixture.
        if (target)
            target->Dispose();
        target = nullptr;
        screen = nullptr;
        WorldState::Reset();
        game::state::GameContext::Rebuild();
    }
    // Gives false if one of the ten sets came back null; app is then still unset, so a caller has
    // to stop there. After the sets the order is app, its save data, a new game on it and the
    // persons last, whom the test then takes from the pool by id.
    bool Load() {
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        auto& c = game::state::GameContext::Current();
        c.resCom_ = LoadBuiltSet(data / "com.dat");
        c.resBack_ = LoadBuiltSet(data / "back.dat");
        c.resFurniture_ = LoadBuiltSet(data / "furniture.dat");
        c.resBox_ = LoadBuiltSet(data / "box.dat");
        c.resEffect_ = LoadBuiltSet(data / "effect.dat");
        c.resShelf_ = LoadBuiltSet(data / "shelf.dat");
        c.resMaterial_ = LoadBuiltSet(data / "material.dat");
        c.resHead_ = LoadBuiltSet(data / "head.dat");
        c.resBodyUpper_ = LoadBuiltSet(data / "body_upper.dat");
        c.resBodyLower_ = LoadBuiltSet(data / "body_lower.dat");
        if (!c.resCom_ || !c.resBack_ || !c.resFurniture_ || !c.resBox_ || !c.resEffect_ ||
            !c.resShelf_ || !c.resMaterial_ || !c.resHead_ || !c.resBodyUpper_ || !c.resBodyLower_)
            return false;
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        shop::NewGame(*app);
        game::data::Character::InitCharacter();
        game::persons::CreateAllCharaData();
        return true;
    }
    void Save(rendertest::Rig& rig, const std::string& name) {
        rig.host.SaveFramePng(rig.dir.path() + "/" + name);
        // An unset variable gives a null pointer, which skips this second copy; the first is
        // written either way.
        if (const char* out = std::getenv("SWEETSHOP_TASTING_FRAMES"))
            rig.host.SaveFramePng(std::string(out) + "/" + name);
    }

    core::Ref<AppData> app;
    core::Ref<GameForm> screen;
    core::Ref<tovel::vanta::ui::Offscreen> target;
};

// Counts exact matches of rgb only. x1 and y1 lie outside the rectangle, so 0, 150, 240, 300 takes
// in the lower 150 lines of a 240 by 300 frame, 36000 pixels.
int32_t Count(rendertest::Rig& rig, uint32_t rgb, int x0, int y0, int x1, int y1) {
    int32_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += rig.Rgb(x, y) == rgb;
    return n;
}

TEST_F(TastingFrames, TheShopAtNoonWithEveryTableInUse) {
    rendertest::Rig rig(240, 300);
    ASSERT_TRUE(Load());
    screen = core::New<GameForm>();
    shop::At(*app, 5, 12, 0);
    struct Seat {
        int32_t id, x, pieces, drink, finished;
    };
    // The rows vary what a table shows: three pieces with a coffee, one with a melon drink, two
    // with the drink finished, and no pieces with a drink still there.
    const Seat seats[4] = {{30, Human::TABLE0_X, 3, Human::DRINK_COFFEE, 0},
                           {31, Human::TABLE1_X, 1, Human::DRINK_MELON, 0},
                           {32, Human::TABLE2_X, 2, Human::DRINK_COFFEE, 1},
                           {33, Human::TABLE3_X, 0, Human::DRINK_MELON, 0}};
    for (int32_t t = 0; t < 4; ++t) {
        const Seat& s = seats[t];
        Human& h = *game::persons::PoolPerson(s.id);
        // Seating is kept on both sides and has to agree: the table's slot holds the person's id,
        // and nowEatTableID_ below holds the table's index.
        WorldState::Get().eatTableAvailable[size_t(t)] = s.id;
        h.exist_ = true;
        h.x_ = float(s.x);
        h.y_ = float(Human::TABLE0_Y);
        h.state_ = Human::STATE_EAT;
        h.nowEatTableID_ = t;
        h.purchaseSweetsID_ = 10 + 7 * t;
        h.purchaseAmount_ = s.pieces;
        h.eatInDrinkFlag_ = !s.finished;
        h.eatInDrinkFinishFlag_ = s.finished;
        h.drinkKind_ = s.drink;
        // The values step with the table so that no two persons share them: frame_ is 6, 11, 16,
        // 21, eatResult_ 45, 40, 35, 30, and nowEatUpSatisfaction_ stays 200 below satisfaction_
        // throughout.
        h.frame_ = 6 + 5 * t;
        h.eatResult_ = 45 - 5 * t;
        h.nowEatUpSatisfaction_ = 300 + 100 * t;
        h.satisfaction_ = 500 + 100 * t;
        h.lvUPThisTurn_ = t == 3;
    }
    // The callback captures this fixture and reads screen when it is called, so screen must be set
    // before Render and outlive the target.
    target = tovel::vanta::ui::Offscreen::CreateOffscreen(
        [this](Graphics* g, tovel::vanta::ui::Offscreen* o) {
            return screen->RenderGameScreen(g, o);
        },
        &GameForm::StaticRender, &GameForm::GameScreenLayout, 0, 1);
    game::screen::ScreenWorld::Get().offGameScreen_ = target;
    target->Render();
    WorldState::Get().VIEW_W = 240;
    WorldState::Get().VIEW_H = 276;
    // The background differs from both colours counted below, so a pixel that nothing painted
    // cannot help a check to pass.
    rig.ClearScreen(0x202830);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    DrawShopFrame(*screen, g);
    Canvas::GetInstance()->EndPaint();
    Save(rig, "shop_1200_tables.png");
    // The four trays and the gauges' bars.
    EXPECT_GT(Count(rig, 0xA1887Fu, 0, 150, 240, 300), 40);
    // Lower bounds rather than exact counts, so small changes in the drawing pass while a missing
    // element does not.
    EXPECT_GT(Count(rig, 0xFFBE4Bu, 0, 150, 240, 300), 10);
}

}  // namespace
}  // namespace sweetshop::test
