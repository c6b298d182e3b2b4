// The shop screen's customer page, which the floor draws over the built
// person sheets.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "game/floor/FloorDraw.h"
#include "game/making/MakingDraw.h"
#include "game/making/MakingForm.h"
#include "game/persons/Human.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/Awards.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/drawing/ShopFrame.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

class InstalledDrawLinks : public ::testing::Test {
  protected:
    InstalledDrawLinks() {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        auto& c = game::state::GameContext::Current();
        c.resBodyLower_ = LoadBuiltSet(data / "body_lower.dat");
        c.resBodyUpper_ = LoadBuiltSet(data / "body_upper.dat");
        c.resHead_ = LoadBuiltSet(data / "head.dat");
        c.resCom_ = LoadBuiltSet(data / "com.dat");
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
    }
    ~InstalledDrawLinks() override {
        app = nullptr;
        game::state::WorldState::Reset();
        game::state::GameContext::Rebuild();
    }
    // One frame of draw over a ground of colour kGround.
    void Paint(const std::function<void(Graphics*)>& draw) {
        rig.ClearScreen(kGround);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        draw(g);
        Canvas::GetInstance()->EndPaint();
    }
    // The pixels of (x0, y0)-(x1, y1) drawn over.
    int32_t Drawn(int x0, int y0, int x1, int y1) {
        int32_t drawn = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                drawn += rig.Rgb(x, y) != kGround ? 1 : 0;
        return drawn;
    }

    static constexpr uint32_t kGround = 0x123456;

    rendertest::Rig rig{240, 300};
    core::Ref<AppData> app;
};

// The customer list page (the shop screen's second page) is the floor's:
// the game state's screen's top bar, then the title, in the colour the bar
// leaves (the money's black), so the ground is not black here.
TEST_F(InstalledDrawLinks, TheCustomerPageIsDrawnByTheFloor) {
    auto screen = core::New<game::screen::GameForm>();
    screen->mainPage_ = game::screen::GameForm::MAINPAGE_CUSTOMER;
    Paint([&](Graphics* g) { screen->_drawGame(g); });
    EXPECT_EQ(Drawn(0, 0, 239, 15), 240 * 16);
    EXPECT_GT(Drawn(90, 30, 150, 50), 20);
    EXPECT_EQ(Drawn(0, 52, 239, 299), 0);  // no customer inside, no names
}

}  // namespace
}  // namespace sweetshop::test
