// The production windows on the headless host over the content's sets: the
// area window with one area and with three (paged by a key, its skills
// page), the experience window pouring into a level-up, and the
// new-material window closed by a tap. Frames are written as pictures
// (kept with SWEETSHOP_KEEP_PNG=folder).
#include "game/boot/GameView.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/persons/Human.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

namespace mk = game::making;
using game::state::WorldState;
using host::KeyCode;

// Draws the production windows for real and checks them in two ways: by counting pixels of a known
// colour inside a rectangle and by reading the touch areas kept for the current frame. Input goes
// through the host's script or a tap, and frames must then be run before its effect can be seen.
// The world and the save values are shared, so the constructor resets everything the windows read
// before it enters the shop screen. The saved pictures are for viewing and decide no result.
class ProductionWindowFrames : public DrawRig {
  protected:
    ProductionWindowFrames() {
        mk::RegisterProductionKinds();
        auto& w = WorldState::Get();
        w.prouctionAvailable_.fill(false);
        w.prouctionAvailable_[0] = true;
        w.productionLv_.fill(0);
        w.productionNeedExpVolume_.fill(0);
        w.productionNeedExpTaste_.fill(0);
        w.productionNeedExpFlavor_.fill(0);
        app->SetSaveInt(AppData::SAVEI_PRODUCTION, 0);
        app->SetReserveProduction(-1);
        Screen(AppData::FORMID_GAME);
    }
    // The key is scheduled for the present frame count, and four frames are run so that the window
    // can take it in and be drawn again.
    void Press(KeyCode key) {
        rig.host->Script().KeyPress(rig.host->FrameCount(), key);
        Run(4);
    }
    // Gives null when the top form is not a SubForm or there is none, so callers check before
    // using it.
    SubForm* Top() { return dynamic_cast<SubForm*>(manager->GetTopForm().get()); }
    static auto& M() { return SubForm::Shared().manage; }
    // The area windows stand this much lower on the shop screen.
    static constexpr int kTop = 18;
};

TEST_F(ProductionWindowFrames, TheAreaWindowWithOneAreaThenThreePagedAndItsSkills) {
    SubForm* one = Open(mk::MakeDevelopWindow());
    SavePng("develop_one_area.png");
    EXPECT_TRUE(keeping.Of(GameView::ID_DLGPAGE).empty()) << "no arrows for one area";
    EXPECT_TRUE(keeping.Of(GameView::ID_DLGCMD).empty()) << "the current area: no command";
    EXPECT_GT(Count(25, 88 + kTop, 72, 52, 0x43A047), 0) << "area 0's picture: the grocer's awning";
    // The first window is closed before more areas are made available, so the second one starts
    // afresh with three.
    manager->Pop(core::Ref<SubForm>(one));
    Run(2);

    auto& w = WorldState::Get();
    w.prouctionAvailable_[1] = w.prouctionAvailable_[2] = true;
    w.productionLv_[1] = 4;
    SubForm* three = Open(mk::MakeDevelopWindow());
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);
    Press(KeyCode::RightArrow);
    ASSERT_EQ(three->Manage().proSelect_, 1);
    SavePng("develop_area_1.png");
    EXPECT_GT(Count(25, 88 + kTop, 72, 52, 0xE53935), 0)
        << "area 1's picture: the supermarket's sign";
    const auto decide = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_EQ(decide.size(), 1u) << "another area may be chosen";
    // The first element of a kept area is skipped; the next four are left, top, width and height.
    // The top is 194 + 18 = 212 on this screen.
    EXPECT_EQ((std::array<int32_t, 4>{decide[0][1], decide[0][2], decide[0][3], decide[0][4]}),
              (std::array<int32_t, 4>{80, 194 + kTop, 80, 30}));
    // The second page is reached by setting the scroll value directly; the frames after it redraw
    // the window and its touch areas.
    three->scrollValue_ = 1;
    Run(2);
    SavePng("develop_area_1_skills.png");
    // Level 4: the first two skills learnt, the third not.
    EXPECT_GT(Count(22, 81 + kTop, 18, 18, 0x9CCC65), 0);
    EXPECT_TRUE(keeping.Of(GameView::ID_DLGCMD).empty()) << "the skills page has no command";
}

TEST_F(ProductionWindowFrames, TheExperienceWindowPoursIntoALevelUp) {
    const int32_t need = mk::GetProductionNeedExp(0);
    // Level 0 needs 500, so 600 is pending for each of the three: enough for one level-up with
    // some left over.
    M().productUpExpRest_App = M().productUpExpRest_Tas = M().productUpExpRest_Fla = need + 100;
    SubForm* exp = Open(mk::MakeProductionGetExpWindow());
    Run(20);
    SavePng("experience_pending.png");
    Run(70);
    SavePng("experience_pouring.png");
    EXPECT_FALSE(M().productionLvUpDone_);
    // Runs frame by frame to catch the level-up as it happens, since the fireworks are short. The
    // limit of 60 keeps a window that never levels up from hanging the test.
    for (int32_t i = 0; i < 60 && !M().productionLvUpDone_; ++i)
        Run(1);
    ASSERT_TRUE(M().productionLvUpDone_);
    Run(3);
    SavePng("experience_level_up.png");
    EXPECT_GT(Count(20, 98, 68, 96, 0xF48FB1), 0) << "the fireworks";
    // The surplus of 100 buys no further level.
    EXPECT_EQ(WorldState::Get().productionLv_[0], 1);
    (void)exp;
}

TEST_F(ProductionWindowFrames, TheNewMaterialWindowWithItsClerksClosedByATap) {
    game::sweets::Material piece(4);
    Open(mk::MakeGetNewMaterialForm(piece));
    for (auto* p : {&M().clap_clerk_1, &M().clap_clerk_2, &M().clap_clerk_3, &M().clap_clerk_4}) {
        auto* h = dynamic_cast<game::persons::Human*>(p->get());
        // A failed cast gives null, so the test stops here before state_ is read.
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->state_, game::persons::Human::STATE_CLAP);
    }
    // The window ignores a decide before its frame 35, so it has to stand long enough for the tap
    // to count.
    Run(45);
    SavePng("new_material.png");
    EXPECT_GT(Count(66, 74, 200, 120, 0xFFF8E1), 0) << "the material's frame";
    const auto tap = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_FALSE(tap.empty());
    // The last command area is as wide as the screen, so a tap in the middle closes the window.
    EXPECT_EQ(tap.back()[3], 240);
    Tap(120, 150);
    Run(2);
    // With no window left the comparison uses -1, which also counts as closed.
    EXPECT_NE(Top() ? Top()->type_ : -1, WindowKinds::TYPE_GET_NEW_MATERIAL);
}

}  // namespace
}  // namespace sweetshop::test
