// The shop screen's tick over the real floor: present persons are updated,
// one who walked off screen goes home, absent ones only lose their
// particles, a clerk past the edge leaves the list, and the merchant's talk
// opens on the shop screen.
#include "game/floor/FloorLists.h"
#include "game/floor/MerchantOffers.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::save::HeldWorld;
using game::screen::GameForm;
namespace fl = game::floor;
namespace pe = game::persons;

class ShopTickFloor : public ScreenTest {
  protected:
    // Both lists are emptied before they are filled, so that what the base set up cannot shift the
    // indexes the tests rely on.
    ShopTickFloor() {
        At(2, 12);
        HeldWorld::Get().humans_.clear();
        HeldWorld::Get().clerk_.clear();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        fl::InstallFloor();
    }
    ~ShopTickFloor() override {
        // The second test publishes the fixture's screen here. It is withdrawn before the base
        // releases that screen.
        GameForm::sceneOwner_ = nullptr;
        HeldWorld::Get().humans_.clear();
        HeldWorld::Get().clerk_.clear();
    }
};

TEST_F(ShopTickFloor, TheTickUpdatesThePresentPersonsAndSendsHomeWhoLeftTheView) {
    Human& walker = *pe::PoolPerson(10);
    walker.exist_ = true;
    // The walker is still heading for x = 400, so an unfinished script does not keep a person who
    // is out of view.
    walker.x_ = 268;
    walker.y_ = 230;
    walker.AddScript(game::persons::SCR_MOVE, 400, 230, 300);
    Human& inside = *pe::PoolPerson(11);
    inside.exist_ = true;
    inside.x_ = 100;
    inside.y_ = 160;
    inside.frame_ = 3;
    inside.AddScript(game::persons::SCR_WAIT, 1000);
    Human& away = *pe::PoolPerson(12);
    // exist_ stays false: the frame must hold at 3 while the particle goes. The person inside
    // starts from the same 3 and reaches 4.
    away.frame_ = 3;
    away.effectBurst_.emplace_back();
    Human& hall = *pe::ClerkAt(0);
    hall.exist_ = true;
    Human& leaving = *pe::ClerkAt(1);
    leaving.exist_ = true;
    // This x is past the edge, so the tick erases the clerk from the list. The reference must not
    // be used after that.
    leaving.x_ = 245;

    screen->Tick(0);
    EXPECT_FALSE(walker.exist_);
    EXPECT_EQ(walker.scriptLength_, 0);
    EXPECT_EQ(inside.frame_, 4);
    EXPECT_EQ(away.frame_, 3);
    EXPECT_TRUE(away.effectBurst_.empty());
    EXPECT_EQ(hall.script_[0][0], SCR_MOVE_STOCK) << "the idle clerk's round";
    EXPECT_EQ(pe::ClerkAt(0), &hall);
    EXPECT_EQ(HeldWorld::Get().clerk_.size(), 19u);
    // Clerk 3 has moved up to index 1. After a removal the index no longer equals id - 1, so look
    // clerks up by id.
    EXPECT_EQ(pe::ClerkAt(1)->id_, 3);
}

TEST_F(ShopTickFloor, TheMerchantsTalkOpensOnTheShopScreen) {
    A().SetSaveInt(game::state::SAVEI_CLERK_EDUCATE_AMOUNT_SUM, 50);
    GameForm::sceneOwner_ = screen.get();
    fl::AddShopHighEducate();
    const auto windows = Only({"window"});
    ASSERT_EQ(windows.size(), 1u);
    // rfind from position 0 compares only the start, so the line must begin with the talk kind and
    // the greeting, whatever follows.
    EXPECT_EQ(windows[0].rfind("window " + std::to_string(game::windows::WindowKinds::TYPE_TALK) +
                                   " おはようございます",
                               0),
              0u)
        << windows[0];
}

}  // namespace
}  // namespace sweetshop::test
