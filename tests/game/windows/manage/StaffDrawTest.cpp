// The staff windows drawn on the headless host from the stand-in art (kept
// as pictures with SWEETSHOP_KEEP_PNG=folder): titles, touch areas and the
// states the player sees.
#include <gtest/gtest.h>

#include "game/floor/Human.h"
#include "game/making/OwnedItems.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/StaffWindows.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

using game::floor::Human;
using game::main::WorldState;

class StaffDrawTest : public DrawRig {
  protected:
    StaffDrawTest() {
        game::manage::InstallStaffWindowKinds();
        auto& held = game::save::HeldWorld::Get();
        held.clerk_.clear();
        held.haveItem_.clear();
        held.ItemsChanged();
        auto& roster = WorldState::Get().clerkManage_;
        roster.fill(-1);
        const int32_t ids[3] = {3, 7, 12};
        for (size_t i = 0; i < 3; ++i) {
            auto h = core::New<Human>();
            h->id_ = ids[i];
            h->flagClerk_ = h->exist_ = true;
            h->name_ = core::String(u"ﾃｽﾄ");
            h->head_ = h->bodyUpper_ = h->bodyLower_ = 1;
            h->makingSpeed_ = 120;
            h->speed_ = 1500;
            h->charge_ = 33;
            held.clerk_.push_back(h);
            roster[i] = ids[i];
        }
        app->AddMedal(20);
        Screen(900);
    }
    static auto& P(SubForm* w) { return w->Manage(); }
};

TEST_F(StaffDrawTest, EducationIdleTrainingAndBalloon) {
    SubForm* w = Open(game::manage::MakeEducateForm());
    SavePng("educate_idle.png");
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員教育 1/3");
    EXPECT_EQ(keeping.Of(GameView::ID_SLIST).size(), 5u);    // the course rows
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);  // the clerk arrows
    EXPECT_GT(NotColour(0, 0, 240, 300, 0x000000), 20000);

    P(w).educateNow_ = 20;
    Run(1);
    SavePng("educate_training.png");
    EXPECT_TRUE(keeping.Of(GameView::ID_SLIST).empty());
    EXPECT_TRUE(keeping.Of(GameView::ID_DLGPAGE).empty());

    P(w).educateNow_ = 0;
    P(w).educateUp_speed_ = 12;
    P(w).educateDrawUpStatus_ = 0;
    P(w).educateDrawFukidashi_ = 49;
    Run(1);
    SavePng("educate_balloon.png");
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);  // anywhere closes it

    WorldState::Get().clerkManage_ = {7, -1, -1, -1, -1, -1};
    P(w).educateDrawFukidashi_ = 0;
    Run(1);
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員教育");
}

}  // namespace
}  // namespace sweetshop::test
