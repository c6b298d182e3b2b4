// The shop's debug overlays, the test state and the home screen's cursor.

#include <string>
#include <vector>

#include "framework/core/JSystem.h"
#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "game/debug/DebugOverlays.h"
#include "game/debug/HomeForm.h"
#include "game/making/OwnedItems.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::debug::HomeForm;
using tovel::vanta::ui::Canvas;

// Adds nothing to ScreenTest, so a test that depends on the clock or on the check count sets both
// itself before its first probe.
class Overlays : public ScreenTest {};

// Probe n comes n ms after the one before it, so row n should read n. With every wait different, a
// row computed from the wrong pair of stamps shows a wrong number.
TEST_F(Overlays, ElevenProbesLeaveTheLastNineRowsAtZero) {
    int64_t ms = 5000;
    // The source answers in nanoseconds, hence the factor of a million. It captures ms by
    // reference, so advancing the local variable moves the clock that the probes read.
    java::lang::JSystem::SetClockSource([&ms] { return ms * 1000000; });
    WorldState& w = WorldState::Get();
    w.debugCheckCount = 1;  // as every shop update starts
    for (int32_t probe = 1; probe <= 11; ++probe) {
        ms += probe;
        GameForm::SetCheckTime();
    }
    EXPECT_EQ(game::debug::CheckTimeSpent(1), 5001);  // its own stamp, from a start of 0
    for (int32_t row = 2; row <= 11; ++row)
        EXPECT_EQ(game::debug::CheckTimeSpent(row), row) << row;
    // A row is the difference between neighbouring stamps, and the slots past the last probe are
    // expected to repeat its stamp, 5000 + (1 + 2 + ... + 11) = 5066, so these rows come out as 0.
    for (int32_t row = 12; row <= 20; ++row)
        EXPECT_EQ(game::debug::CheckTimeSpent(row), 0) << row;
    // Past twenty a probe stamps nothing.
    w.debugCheckCount = 21;
    // Moves the clock to 5166, so that a stamp written by mistake would differ from the 5066
    // already in the last slot.
    ms += 100;
    GameForm::SetCheckTime();
    EXPECT_EQ(w.checkTime_[19], 5066);
}

// With the count at 0 the probe stores the clock in checkTime_start and fills no row. The next
// probe lands in slot 0 as the time since that origin: 7004 - 7000 = 4.
TEST_F(Overlays, AProbeBeforeTheFirstUpdateSetsTheOrigin) {
    int64_t ms = 7000;
    java::lang::JSystem::SetClockSource([&ms] { return ms * 1000000; });
    WorldState& w = WorldState::Get();
    w.debugCheckCount = 0;
    GameForm::SetCheckTime();
    EXPECT_EQ(w.checkTime_start, 7000);
    ms += 4;
    GameForm::SetCheckTime();
    EXPECT_EQ(w.checkTime_[0], 4);
    EXPECT_EQ(game::debug::CheckTimeSpent(2), 0);
}

// Three consecutive selections belong to one contest: id is select / 3 + 1 and lv is select % 3 +
// 1. Selection 68 gives 22 + 1 = 23 and 2 + 1 = 3, the last of 23 * 3 = 69 choices. Outside 0 to
// 68 both fields are 0.
TEST_F(Overlays, TheRivalPreviewCoversTheTwentyThreeContestsAtThreeLevels) {
    struct Case {
        int32_t select, id, lv;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{2, 1, 3}, Case{3, 2, 1}, Case{68, 23, 3},
                          Case{69, 0, 0}, Case{-1, 0, 0}}) {
        const auto pick = game::debug::PickRival(c.select);
        EXPECT_EQ(pick.id, c.id) << c.select;
        EXPECT_EQ(pick.lv, c.lv) << c.select;
    }
}

// Separates what SetFinal accumulates from what it overwrites: money and item counts grow by the
// same amount on each call, while recipes and shelves must look the same after the second call as
// after the first.
TEST_F(Overlays, TheTestStateTwiceAddsMoneyAndItemsTwiceAndSetsTheRestAlike) {
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
    // Starting amounts are read before the first call, so the checks below compare differences and
    // don't depend on what the fixture starts with.
    const int64_t money = A().GetNowMoney();
    const int32_t item10 = game::making::GetKindItem(10), item4 = game::making::GetKindItem(4);
    struct Seen {
        std::vector<std::string> recipeNames;
        std::vector<int32_t> shelf;
    };
    // Copies the values out, so the first snapshot keeps its contents when the second SetFinal
    // writes to the same recipes and shelves. The sellingNow_ checks run again with each snapshot.
    auto look = [&] {
        Seen s;
        for (size_t i = 0; i < 5; ++i) {
            s.recipeNames.push_back(recipes[i]->name_.ToUtf8());
            EXPECT_TRUE(recipes[i]->sellingNow_) << i;
        }
        for (const auto& sh : shelves)
            s.shelf.insert(s.shelf.end(), {sh.kind_, sh.amountsOfGoods_, int32_t(sh.available_),
                                           sh.goods_.finalTaste_, sh.goods_.defaultPrice_,
                                           sh.goods_.popElder_woman_, sh.popChild_man_});
        // The recipe ids it sets; the box renumbers the others' as it grows.
        for (size_t shelf : {0, 3, 4, 5, 6})
            s.shelf.push_back(shelves[shelf].goods_.recipeId_);
        return s;
    };
    GameForm::SetFinal();
    const Seen first = look();
    EXPECT_EQ(A().GetNowMoney(), money + 9999999);
    EXPECT_EQ(game::making::GetKindItem(10), item10 + 10);
    EXPECT_EQ(game::making::GetKindItem(4), item4 + 3);
    EXPECT_EQ(shelves[6].goods_.name_.ToUtf8(), "さっぱりｲﾁｺﾞ大ｼｭｰ");
    EXPECT_EQ(first.recipeNames[4], "さっぱりｲﾁｺﾞ大ｼｭｰ");
    EXPECT_EQ(shelves[0].goods_.recipeId_, 0);
    // Shelf 6 refers to recipe 4 by its index in allRecipe_, which is why the two names checked
    // above have to agree.
    EXPECT_EQ(shelves[6].goods_.recipeId_, 4);
    EXPECT_EQ(WorldState::Get().shelfReserve_[3], 18);
    GameForm::SetFinal();
    const Seen second = look();
    EXPECT_EQ(A().GetNowMoney(), money + 2 * 9999999);
    EXPECT_EQ(game::making::GetKindItem(10), item10 + 20);
    EXPECT_EQ(game::making::GetKindItem(4), item4 + 6);
    EXPECT_EQ(second.recipeNames, first.recipeNames);
    EXPECT_EQ(second.shelf, first.shelf);
}

// The keypad belongs to the shared canvas and outlives the form, so it is cleared before the form
// is put up and again after the test. Otherwise a key left over from one test could act in the
// next.
class Home : public ScreenTest {
  protected:
    Home() {
        Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer();
        home = Put(core::New<HomeForm>());
    }
    ~Home() override {
        Canvas* c = Canvas::GetInstance();
        // Releases just the keys that the tests here hold down. A test that holds another key has
        // to add it to this list.
        for (int32_t key : {Canvas::KEY_UP, Canvas::KEY_RIGHT})
            c->KeyUp(key);
        c->GetCurrentKeypad()->ClearKeyBuffer();
    }
    void Hold(std::initializer_list<int32_t> keys) {
        Canvas* c = Canvas::GetInstance();
        for (int32_t k : keys)
            c->KeyDown(k, true);
        // Runs once, after all the presses, so that keys held together are settled as one state.
        c->GetCurrentKeypad()->DecideKeyState();
    }
    int32_t X() { return Int(AppData::SAVEI_CURSOR_X); }
    int32_t Y() { return Int(AppData::SAVEI_CURSOR_Y); }
    HomeForm* home = nullptr;
};

// Three steps of 3 and eighteen of 6 bring the cursor to 9 + 108 = 117, and the step of 12 in
// frame 22 to 129. The remaining 105 pixels take nine more frames at that speed, so forty frames
// are enough to reach the edge at 234.
TEST_F(Home, TheCursorSpeedsUpTheLongerRightIsHeldAndStopsAtTheEdge) {
    HomeForm::SetCursor(0, 50);
    Hold({Canvas::KEY_RIGHT});
    std::vector<int32_t> steps;
    for (int32_t frame = 1; frame <= 40; ++frame) {
        const int32_t before = X();
        home->MoveCursor();
        steps.push_back(X() - before);
    }
    for (int32_t frame = 1; frame <= 3; ++frame)
        EXPECT_EQ(steps[size_t(frame - 1)], 3) << frame;
    for (int32_t frame = 4; frame <= 21; ++frame)
        EXPECT_EQ(steps[size_t(frame - 1)], 6) << frame;
    EXPECT_EQ(steps[21], 12);
    EXPECT_EQ(X(), 234);
    EXPECT_FALSE(home->MoveCursor());  // held against the edge: no move
    EXPECT_EQ(Y(), 50);
}

// A first step of 3 along the diagonal is about 2.12 on each axis. The new position is what gets
// truncated, not the step: 102.12 becomes 102 and 97.88 becomes 97, so X moves by 2 and Y by 3.
TEST_F(Home, DiagonalStepsAreTruncatedTowardZero) {
    HomeForm::SetCursor(100, 100);
    Hold({Canvas::KEY_UP, Canvas::KEY_RIGHT});
    EXPECT_TRUE(home->MoveCursor());
    EXPECT_EQ(X(), 102);
    EXPECT_EQ(Y(), 97);
    EXPECT_EQ(home->cursorHideWait_, HomeForm::CURSOR_HIDE_WAIT);
    // SetCursor clamps both coordinates to the range 0 to 234, the same right edge at which the
    // held key stops.
    HomeForm::SetCursor(-5, 400);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 234);
}

// No update runs in this test before the checks, so they describe the form as the fixture's Put
// leaves it.
TEST_F(Home, InitStartsInTheMainStateWithItsMenu) {
    EXPECT_EQ(home->GetId(), AppData::FORMID_HOME);
    EXPECT_EQ(home->state_, HomeForm::STATE_MAIN);
    EXPECT_TRUE(HomeForm::first_init);
    ASSERT_TRUE(home->menu_);
    EXPECT_EQ(home->menu_->type_, WindowKinds::TYPE_HOMEMAKE_MENU);
}

// One update with a soft key pulsed under its label (key 0 left, 1 right).
void PressSoft(HomeForm& home, int32_t key, std::u16string_view label) {
    Canvas* c = Canvas::GetInstance();
    c->SetSoftLabel(key, core::String(std::u16string(label)));
    // Blanks the opposite key (1 - key), so a label left there by an earlier press can't be taken
    // for the one under test.
    c->SetSoftLabel(1 - key, core::String(u""));
    c->KeyClickImmediate(key == 0 ? AppData::KEY_SOFT1 : AppData::KEY_SOFT2);
    home.Update();
    c->GetCurrentKeypad()->ClearKeyBuffer();
}

// The two keys act differently on the manager: the menu goes on top of the home screen, while
// going back replaces the current form.
TEST_F(Home, TheMenuKeyOpensItsMenuAndBackMakesTheShopCurrent) {
    PressSoft(*home, 0, u"メニュー");
    EXPECT_EQ(manager->GetTopForm().get(),
              static_cast<tovel::vanta::form::FormBase*>(home->menu_.get()));
    manager->Pop();  // the menu closed
    Frame();
    // A stand-in for the shop screen, which needs the built content sets.
    auto shop = core::New<TestForm>(AppData::FORMID_GAME);
    // Has to be set before the press, since this is the form that going back is expected to make
    // current.
    A().frmGame_ = shop;
    PressSoft(*home, 1, u"戻る");
    Frame();
    EXPECT_EQ(manager->GetCurrentForm().get(),
              static_cast<tovel::vanta::form::FormBase*>(shop.get()));
    A().frmGame_ = nullptr;
}

}  // namespace
}  // namespace sweetshop::test
