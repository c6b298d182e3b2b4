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
#include "game/floor/Human.h"
#include "game/making/MakingDraw.h"
#include "game/making/MakingForm.h"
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
        game::state::StateLinks::Reset();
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
    // The lit pixels of (x0, y0)-(x1, y1) after one frame of draw.
    int32_t Lit(const std::function<void(Graphics*)>& draw, int x0, int y0, int x1, int y1) {
        rig.ClearScreen();
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        draw(g);
        Canvas::GetInstance()->EndPaint();
        int32_t lit = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                lit += rig.Rgb(x, y) != 0 ? 1 : 0;
        return lit;
    }

    rendertest::Rig rig{240, 300};
    core::Ref<AppData> app;
};

// The customer list page (the shop screen's second page) is the floor's,
// title and all.
TEST_F(InstalledDrawLinks, TheCustomerPageIsDrawnByTheFloor) {
    auto screen = core::New<game::screen::GameForm>();
    screen->mainPage_ = game::screen::GameForm::MAINPAGE_CUSTOMER;
    EXPECT_GT(Lit([&](Graphics* g) { screen->_drawGame(g); }, 90, 30, 150, 50), 20);
}

}  // namespace
}  // namespace sweetshop::test
