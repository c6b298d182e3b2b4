// The creation-point gauge at the top left of the shop screen, drawn by the
// headless renderer from the generated sets: once counting down, once at
// full points. The frames are written as PNGs (SWEETSHOP_GAUGE_FRAME names
// a folder to keep them in).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/state/AppData.h"
#include "game/trip/TripState.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using game::state::GameContext;
using game::state::WorldState;
using game::trip::Trip;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

class GaugeFrame : public ::testing::Test {
  protected:
    GaugeFrame() {
        GameContext::Rebuild();
        WorldState::Rebuild();
    }
    ~GaugeFrame() override {
        GameContext::Rebuild();
        for (auto* s : {&com, &effect})
            if (*s)
                (*s)->Dispose();
    }
    bool Load() {
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        const std::filesystem::path data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        com = LoadBuiltSet(data / "com.dat");
        effect = LoadBuiltSet(data / "effect.dat");
        if (!com || !effect)
            return false;
        GameContext::Current().resCom_ = com;
        GameContext::Current().resEffect_ = effect;
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        WorldState::Get().titleNow_ = false;
        return true;
    }
    void Frame(const std::string& name) {
        rig.ClearScreen(0x6d4c41);  // the shop's wooden wall
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        Trip::DrawMakePoint(g, 4, 3);
        Canvas::GetInstance()->EndPaint();
        rig.host.SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* out = std::getenv("SWEETSHOP_GAUGE_FRAME"))
            rig.host.SaveFramePng(std::string(out) + "/" + name);
    }

    rendertest::Rig rig;
    core::Ref<ResourceManager> com, effect;
    core::Ref<AppData> app;
};

TEST_F(GaugeFrame, CountingDownAndFull) {
    ASSERT_TRUE(Load());
    WorldState::Get().showMakePoint_ = 60;
    app->SetMakePLimit(10);
    app->SetMakePNow(5);
    Trip::SetHealWaitTime(300);  // 5:00, half way
    Frame("gauge_countdown.png");
    // The points line (yellow) half the 28 pixels; the countdown line (blue)
    // from x 29 to 30 + 13, both 3, 6 in from the corner.
    EXPECT_EQ(rig.Rgb(3 + 29 + 5, 6 + 37), 0xFFF19Cu);
    EXPECT_EQ(rig.Rgb(3 + 29 + 20, 6 + 37), 0x6D4C41u);
    EXPECT_EQ(rig.Rgb(3 + 29 + 5, 6 + 22), 0x84EBFFu);
    EXPECT_NE(rig.Rgb(3 + 30 + 20, 6 + 22), 0x84EBFFu);

    app->SetMakePNow(10);
    Trip::SetHealWaitTime(600);
    Frame("gauge_full.png");
    EXPECT_EQ(rig.Rgb(3 + 29 + 27, 6 + 37), 0xFFF19Cu);  // the whole line
    EXPECT_NE(rig.Rgb(3 + 29 + 5, 6 + 22), 0x84EBFFu);   // no countdown
}

}  // namespace
}  // namespace sweetshop::test
