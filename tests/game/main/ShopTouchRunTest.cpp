// Touch on the shop view in a new game on the headless host: the real floor
// behind the pick and the windows the start-up installs behind a tap.
#include <cstdlib>

#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/RecordSlots.h"
#include "game/windows/manage/StaffWindows.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

class ShopTouchRun : public ManageRun {};

// A clerk standing clear of customers, by day with the shutter up: the tap
// opens the staff windows' clerk window on that clerk.
TEST_F(ShopTouchRun, ATapOnAClerkOfTheFloorOpensThatClerksDataPage) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    const int32_t h = game::screen::GameForm::SurfaceH();
    game::persons::Human* clerk = nullptr;
    auto clear = [&] {
        if (run.TopId() != AppData::FORMID_GAME) {
            if (run.host->FrameCount() % 10 == 0)
                Press(run, K::Return);
            return false;
        }
        clerk = game::persons::ClerkAt(0);
        if (!clerk || !clerk->exist_ || clerk->x_ < 30 || clerk->x_ > 210 ||
            app.GetSaveInt(game::state::SAVEI_DRAW_SHUTTER_FRAME) != 0)
            return false;
        for (int32_t i = 0; i < 85; ++i) {
            const game::persons::Human* p = game::persons::PoolPerson(i);
            if (p && p->exist_ && std::abs(p->x_ - clerk->x_) < 40 &&
                std::abs(p->y_ - clerk->y_) < 50)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(run.RunUntil(clear, 6000)) << Stack();
    const int32_t id = clerk->id_;
    const int32_t viewY =
        int32_t(clerk->y_) - 14 + (h - 354) / 2 + 6 + WorldState::Get().ANDROID_Y_ADJUST;
    run.host->Script().Tap(run.host->FrameCount() + 1, clerk->x_,
                           float(run.host->GetScreen().Height() - viewY));
    ASSERT_TRUE(run.RunUntil([] { return TopKind() == WindowKinds::TYPE_CLERK; }, 20)) << Stack();
    EXPECT_EQ(SubForm::Shared().core.humanId_, id);
    EXPECT_EQ(SubForm::Shared().manage.clerkSelectNow_,
              game::windows::manage::clerkhire::GetClerkSelectNowFromHumanId(id));
    EXPECT_TRUE(TopWindow()->Manage().charaStatusDrawFlag_) << "the clerk's data page";
    EXPECT_EQ(WorldState::Get().touchHuman_, -1);
}

}  // namespace
}  // namespace sweetshop::test
