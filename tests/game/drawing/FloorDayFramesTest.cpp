// A business day of the real floor on the headless host, drawn through the
// shop scene over the generated content: customers on the street, at the
// shelves, in the queue, at the tables and going home, the clerks at work,
// balloons and the street's animals, one frame written every game hour
// (set SWEETSHOP_FLOOR_FRAMES to a folder to keep them). Over the whole day
// the drawing asks for no sprite the content lacks.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/render/Offscreen.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/data/Character.h"
#include "game/floor/FloorDraw.h"
#include "game/making/KitchenLine.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWorld.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/drawing/ShopFrame.h"
#include "tests/game/floor/FloorDriver.h"
#include "tests/game/floor/VisitFixture.h"

namespace sweetshop::test {
namespace {

using game::screen::GameForm;
namespace mk = game::making;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

class FloorDayFrames : public VisitTest {
  protected:
    FloorDayFrames() {
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
    }
    ~FloorDayFrames() override {
        if (target)
            target->Dispose();
        target = nullptr;
        game::screen::ScreenWorld::Get().offGameScreen_ = nullptr;
    }
    bool Load() {
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        auto& c = GameContext::Current();
        for (auto [slot, name] : {std::pair{&c.resCom_, "com.dat"},
                                  {&c.resBack_, "back.dat"},
                                  {&c.resFurniture_, "furniture.dat"},
                                  {&c.resBox_, "box.dat"},
                                  {&c.resEffect_, "effect.dat"},
                                  {&c.resShelf_, "shelf.dat"},
                                  {&c.resHead_, "head.dat"},
                                  {&c.resBodyUpper_, "body_upper.dat"},
                                  {&c.resBodyLower_, "body_lower.dat"}}) {
            *slot = LoadBuiltSet(data / name);
            if (!*slot)
                return false;
        }
        return true;
    }
    void Frame(rendertest::Rig& rig, GameForm& screen, const std::string& name) {
        if (!target)
            target = tovel::vanta::ui::Offscreen::CreateOffscreen(
                [&screen](Graphics* g, tovel::vanta::ui::Offscreen* o) {
                    return screen.RenderGameScreen(g, o);
                },
                &GameForm::StaticRender, &GameForm::GameScreenLayout, 0, 1);
        game::screen::ScreenWorld::Get().offGameScreen_ = target;
        target->Render();
        W().VIEW_W = 240;
        W().VIEW_H = 276;
        rig.ClearScreen(0x202830);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        DrawShopFrame(screen, g);
        Canvas::GetInstance()->EndPaint();
        rig.host.SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* out = std::getenv("SWEETSHOP_FLOOR_FRAMES"))
            rig.host.SaveFramePng(std::string(out) + "/" + name);
    }
    core::Ref<tovel::vanta::ui::Offscreen> target;
};

TEST_F(FloorDayFrames, ABusinessDayDrawnEveryHour) {
    rendertest::Rig rig(240, 300);  // before the sets: their pictures belong to its host
    ASSERT_TRUE(Load());
    // A fresh pool bound to its master rows, so that every person has its looks.
    WorldState::Reset();
    game::data::Character::InitCharacter();
    pe::CreateAllCharaData();
    pe::CreateAllClerkData();
    floor::FloorDriver d(A());
    d.Seed(11);
    A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 0);
    shop::At(A(), 4, 7);
    const int32_t prices[4] = {250, 400, 600, 900};
    for (int32_t s = 0; s < 4; ++s)
        d.Stock(s, 12, prices[s], 400 + 100 * s, 300 + 50 * s);
    W().eatTableAvailable = {-1, -1, -1, 100};
    A().AddCoffeeStock(5);
    // The new game's staff at work: clerk 1 restocking and serving, clerk 9
    // baking over the kitchen line.
    d.workingClerks = true;
    W().chargeAvailableShelf_.fill(true);
    for (auto& o : ShopObjects::Get().oven_)
        o.available_ = true;
    mk::ResetDough();
    floor::StaffHallAndKitchen();
    d.Regulars(21, 60, 4000);
    fl::AddShopPopAll(150);
    fl::CulcPopFromAllShelf();
    game::floor::PrepareNoticePersons();
    GameForm::InitBlossomAll();
    GameForm::InitTyoutyoAll();
    GameForm::InitVarPassAll();
    GameForm::InitSuzumeAll();

    const int32_t startMonth = Int(AppData::SAVEI_MONTH);
    int32_t lastHour = -1, frames = 0, mostOnFloor = 0;
    std::set<int32_t> clerkStates;
    while (d.ticks < 20000) {
        d.Tick();
        GameForm::UpdateBlossom();
        GameForm::UpdateTyoutyo();
        GameForm::UpdateVarPass();
        GameForm::UpdateSuzume();
        const int32_t t = A().GetTime();
        const bool nextDay = Int(AppData::SAVEI_MONTH) != startMonth;
        int32_t onFloor = 0;
        for (int32_t i = 21; i < pe::kPoolSize; ++i)
            onFloor += P(i).exist_ ? 1 : 0;
        mostOnFloor = std::max(mostOnFloor, onFloor);
        for (int32_t c = 0; c < pe::kClerkCount; ++c)
            if (const Human* h = pe::ClerkAt(c); h && h->exist_)
                clerkStates.insert(h->state_);
        if (t / 3600 != lastHour) {
            lastHour = t / 3600;
            Frame(rig, d.Screen(), "floor_" + std::to_string(100 + lastHour).substr(1) + ".png");
            ++frames;
        }
        if (nextDay && t >= 7 * 3600)
            break;
    }
    EXPECT_GE(frames, 24);
    EXPECT_GT(mostOnFloor, 3);
    // The clerks were drawn restocking, at the register and in the kitchen.
    EXPECT_TRUE(clerkStates.count(Human::STATE_CHARGE_BACK_LEFT) ||
                clerkStates.count(Human::STATE_CHARGE_BACK_RIGHT) ||
                clerkStates.count(Human::STATE_CHARGE_FRONT_LEFT) ||
                clerkStates.count(Human::STATE_CHARGE_FRONT_RIGHT));
    EXPECT_TRUE(clerkStates.count(Human::STATE_REGI));
    EXPECT_TRUE(clerkStates.count(Human::STATE_COOK) || clerkStates.count(Human::STATE_PICK_DOUGH));
    // The whole day drew only what the content holds.
    EXPECT_EQ(game::floor::draw::Faults::Get().count, 0)
        << "sheet " << int(game::floor::draw::Faults::Get().last.sheet) << " seb "
        << game::floor::draw::Faults::Get().last.seb << " frame "
        << game::floor::draw::Faults::Get().last.frame << " image "
        << game::floor::draw::Faults::Get().last.image;
}

}  // namespace
}  // namespace sweetshop::test
