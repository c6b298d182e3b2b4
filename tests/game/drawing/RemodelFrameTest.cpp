// The remodel screen and a friend's shop over the generated content sets,
// written to remodel_roof.png, remodel_shutter.png and friend_shop.png in
// the test's folder (and to $SWEETSHOP_REMODEL_FRAMES, a folder) to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/resource/JarInflater.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"
#include "game/windows/SubForm.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/screen/ShopHarness.h"

namespace sweetshop::test {
namespace {

using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

class RemodelFrames : public ::testing::Test {
  protected:
    RemodelFrames() {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
    }
    ~RemodelFrames() override {
        manager->RemoveAllForms();
        screen = nullptr;
        game::windows::SubForm::Shared().manage.tempReserveSelectYane_ = -1;
        game::state::WorldState::Reset();
        game::state::GameContext::Rebuild();
    }
    bool Load() {
        if (!LoadShopSets(std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data"))
            return false;
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        shop::NewGame(*app);
        WorldState::Get().eatTableAvailable = {0, 0, 0, 0};  // all four tables bought
        game::boot::GameView::GetInstance()->SetHeight(300);
        screen = core::New<GameForm>();
        manager->Push(screen);
        return screen->IsTopForm();
    }
    void Save(rendertest::Rig& rig, const std::string& name) {
        rig.host.SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* out = std::getenv("SWEETSHOP_REMODEL_FRAMES"))
            rig.host.SaveFramePng(std::string(out) + "/" + name);
    }
    // The remodel screen's layers as the running screen's frame lays them
    // down (without the letterbox bands), the front without its marker on
    // request.
    void DrawRemodel(rendertest::Rig& rig, const std::string& name, bool marker = true) {
        rig.ClearScreen(0x161616);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        GameForm::DrawReformBack(g);
        GameForm::DrawShopInnerBack(g, false);
        GameForm::DrawShopBack(g, marker);
        GameForm::DrawSelectInteriorInfo(g);
        screen->DrawMedalReform(g);
        GameForm::DrawReformTopInfoLoop(g);
        screen->DrawUrsinTalkPop(g);
        Canvas::GetInstance()->EndPaint();
        if (!name.empty())
            Save(rig, name);
    }

    // Made before the screen, which takes the current manager as its own.
    core::Ref<game::boot::FormManager> manager = core::New<game::boot::FormManager>();
    core::Ref<AppData> app;
    core::Ref<GameForm> screen;
};

TEST_F(RemodelFrames, TheRemodelScreenAndAFriendsShop) {
    rendertest::Rig rig(240, 300);
    ASSERT_TRUE(Load());
    auto& w = WorldState::Get();
    auto& m = game::windows::SubForm::Shared().manage;
    app->SetInteriorYane(1);
    app->SetInteriorShutter(0);
    GameForm::InitReserveReform();
    m.tempReserveSelectYane_ = 3;  // a new roof being chosen: its button blinks
    w.reformSelect_ = 0;
    w.frameDrawNew_ = 21;  // the cost's half of the blink
    screen->kumaPopMove_ = 22;
    // The roof, (0, 0, 239 x 62) from the shop's origin o, lit by the fill.
    const int32_t o = GameForm::ReformShopY(300);
    DrawRemodel(rig, "", false);
    const uint32_t unlit = rig.Rgb(100, o + 49);
    DrawRemodel(rig, "remodel_roof.png");
    EXPECT_NE(rig.Rgb(100, o + 49), unlit);
    // The panel under the buttons.
    EXPECT_NE(rig.Rgb(2, 300 - 70), 0x161616u);
    EXPECT_EQ(rig.Rgb(190, 17), 0xFFD54Fu);  // the medal, left of its count

    w.reformSelect_ = 7;
    w.frameDrawNew_ = 50;  // the shutter halfway down its preview
    screen->kumaPopMove_ = 0;
    DrawRemodel(rig, "remodel_shutter.png");
    // The inner shop's outline beside the preview, which is clipped to it.
    EXPECT_EQ(rig.Rgb(18, o + 100), 0xA8FB94u);
    EXPECT_EQ(rig.Rgb(221, o + 100), 0xA8FB94u);
    EXPECT_NE(rig.Rgb(17, o + 64), 0xB0BEC5u);

    rig.ClearScreen(0x203040);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    game::sweets::Sweets sweet;
    sweet.haveMaterial_.AddNew().genre_ = 3;
    const int32_t interior[8] = {2, 3, 4, 8, 5, 0, 6, 7};
    g->SetOrigin(0, 20);
    GameForm::DrawFriendShopInterior(g, sweet, interior, 300, 100000);
    g->SetOrigin(0, 0);
    Canvas::GetInstance()->EndPaint();
    Save(rig, "friend_shop.png");
    // The red frame (7, 39) moved 13 up from the origin at 20.
    EXPECT_EQ(rig.Rgb(100, 20 - 13 + 39), 0xAD0C08u);
    EXPECT_NE(rig.Rgb(100, 120), 0x203040u);
}

}  // namespace
}  // namespace sweetshop::test
