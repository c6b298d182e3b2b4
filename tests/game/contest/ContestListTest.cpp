// The contest list (kind 13) and the sweet choice (kind 33) driven by keys:
// pages, the fee check and its talks in order, a pending entry, the
// choice's pages, its empty rows and the highlight moved by the
// information window.
#include <gtest/gtest.h>

#include "game/contest/Concours.h"
#include "game/contest/ContestWindows.h"
#include "game/making/RecipeBox.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

using game::contest::Concours;
using game::state::AppData;
using game::state::Flag;
using game::state::WorldState;

// Each test sets up the shared world state, the purse and the recipes, opens a window and then
// drives it by keys. The world outlives a single window, so the constructor clears the offers and
// a test sets the ones it needs before opening.
class ContestListTest : public UpdateTest {
  protected:
    ContestListTest() {
        game::contest::InstallContestWindowKinds();
        WorldState::Get().availConcours_ = {};
        WorldState::Get().SetFlag(Flag::FLAG_FIRST_SELECT_CONCOUR, true);
    }
    static AppData& App() { return *AppData::GetInstance(); }
    // The purse is emptied first, so the balance ends at exactly m whatever the test held before.
    // Both amounts pass through int32_t and have to fit in it.
    static void Money(int64_t m) {
        App().SubMoney(int32_t(App().GetNowMoney()));
        App().AddMoney(int32_t(m));
    }
    // Talks on top answered until another window shows.
    void PastTalks() {
        // The limit of 20 keeps a talk that never goes away from hanging the test; the caller's
        // check of TopKind then fails instead. With no talk on top nothing is pressed.
        for (int i = 0; i < 20 && TopKind() == WindowKinds::TYPE_TALK; ++i)
            Decide();
    }
    // The pointer is to the contest list itself, not to a talk shown over it. Whether the list is
    // on top is left for the caller to check.
    SubForm* List() {
        SubForm* w = Open(SubForm::MakeContestForm());
        PastTalks();
        return w;
    }
    static void AddRecipes(int32_t n) {
        for (int32_t k = 0; k < n; ++k) {
            auto s = core::New<game::sweets::Sweets>();
            game::making::AddNewRecipe(*s, false);
        }
    }
};

TEST_F(ContestListTest, OneOfferedContestStaysOnItsPage) {
    // The index is the contest's id and the value its level, so this offers contest 3 at level 2.
    WorldState::Get().availConcours_[3] = 2;
    SubForm* w = List();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_CONCOURS);
    // Both directions are tried because page numbers can wrap; with one page either way has to end
    // on page 0.
    Step({Canvas::KEY_RIGHT});
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(w->page_, 0);
    EXPECT_EQ(WorldState::Get().nowConcourId_, 3);
    EXPECT_EQ(WorldState::Get().nowConcourLv_, 2);
}

TEST_F(ContestListTest, TheFeeIsCheckedAndItsTalksComeInOrder) {
    struct Row {
        int32_t id;
        int32_t moneyLess;             // below the fee by
        std::vector<std::string> top;  // the windows' texts or kinds, top first
    };
    const std::string shortOf = "お金が足りません";
    // One coin short gives the refusal talk. Contest 23 has a second talk beneath it, which the
    // player reads once the first is answered. With the exact fee the contest's information lies
    // over the sweet choice, kind 33.
    const Row rows[] = {
        {1, 1, {shortOf}},
        {23, 1, {shortOf, "グハハハハ、ちゃんとお金を稼ぎましょう。それまで待っていますよ。"}},
        {1, 0, {SubForm::GetConcourInfo(1).ToUtf8(), "33"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        WorldState::Get().availConcours_ = {};
        WorldState::Get().availConcours_[size_t(r.id)] = 1;
        // The fee is worked out with the weekly bonus in force, so the rows don't depend on a
        // full-price day.
        const int32_t fee = game::contest::EntryFee(r.id, 1, AppData::WeeklyBonusNow(0));
        Money(fee - r.moneyLess);
        List();
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_CONCOURS);
        Decide();
        std::vector<std::string> shown;
        // The walk goes from the top window down and stops at the contest list, so it collects
        // just what the key press put above it.
        for (int32_t i = manager->GetFormsNum() - 1; i >= 0; --i) {
            auto* w = dynamic_cast<SubForm*>(manager->GetForm(i).get());
            if (!w || w->type_ == WindowKinds::TYPE_CONCOURS)
                break;
            shown.push_back(w->type_ == WindowKinds::TYPE_TALK ? w->textAry_[0].ToUtf8()
                                                               : std::to_string(w->type_));
        }
        EXPECT_EQ(shown, r.top);
        EXPECT_EQ(App().GetNowMoney(), fee - r.moneyLess) << "nothing paid here";
        // The rows share one manager, so this row's windows are taken away before the next list
        // opens.
        manager->RemoveAllForms();
        Frame();
    }
}

// On a Tuesday contest 1's fee of 2,500 is asked as 1,250: 1,249 is
// refused, 1,250 taken through the choice, the information window and
// its "はい".
TEST_F(ContestListTest, OnATuesdayTheHalfFeeIsAskedAndPaid) {
    // The amounts below rest on this table value: 2500 / 2 = 1250. If the table changes, the test
    // stops here rather than at a puzzling refusal.
    ASSERT_EQ(Concours::GetExpense(1, 1), 2500);
    game::state::GameContext::Current().nowWeek_ = AppData::WEEK_TUESDAY;
    WorldState::Get().availConcours_[1] = 1;
    // Without a recipe the choice would have an empty row, where select opens nothing, and the key
    // presses below would not reach the question.
    AddRecipes(1);
    Money(1249);
    List();
    Decide();
    EXPECT_EQ(TopText(), "お金が足りません");
    // The refusal leaves the list open beneath its talk, so the same window can be tried again
    // with one coin more.
    PastTalks();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_CONCOURS);
    Money(1250);
    Decide();
    EXPECT_EQ(TopText(), SubForm::GetConcourInfo(1).ToUtf8());
    PastTalks();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SELECT_CONCOURS_SUCRET);
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO_CONCOUR);
    Decide();  // the question
    Decide();  // "はい"
    // The entry is booked and paid for by the same answer: the flag is up and 1250 - 1250 leaves
    // 0.
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::CONCOUR_REGIST));
    EXPECT_EQ(App().GetNowMoney(), 0);
}

// Progress values from a damaged save: only 1..4 offer a contest, id 0
// included (no fee, no hint); a conquered page ignores select; a booked
// pair outside the tables is kept while its entry is pending.
TEST_F(ContestListTest, OnlyOfferedLevelsMakePagesAndABadBookingIsKept) {
    auto& world = WorldState::Get();
    // 0 and 5 are the neighbours of the valid range. The bad value is the sole entry each time, so
    // the list has no page to show and says so.
    for (const int32_t bad : {-1, 0, 5, 24}) {
        world.availConcours_ = {};
        world.availConcours_[2] = bad;
        Open(SubForm::MakeContestForm());
        EXPECT_EQ(TopText(), "現在参加できるコンクールがありません…") << bad;
        manager->RemoveAllForms();
        Frame();
    }
    world.availConcours_ = {};
    // Pages follow the offered ids in rising order, not the ids themselves: page 0 is contest 0
    // and page 1 is contest 4.
    world.availConcours_[0] = 1;
    world.availConcours_[4] = 4;
    Money(0);
    SubForm* w = List();
    EXPECT_EQ(world.nowConcourId_, 0);
    EXPECT_EQ(world.nowConcourLv_, 1);
    Decide();
    EXPECT_EQ(TopText(), "");
    PastTalks();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SELECT_CONCOURS_SUCRET) << "a fee of 0";
    Back();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_CONCOURS);
    Step({Canvas::KEY_RIGHT});
    Step();
    EXPECT_EQ(w->page_, 1);
    EXPECT_EQ(world.nowConcourId_, 4);
    EXPECT_EQ(world.nowConcourLv_, 4);
    Decide();
    // Had select gone on to the fee check, either a refusal or the next window would now be on
    // top, whatever the fee is.
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_CONCOURS) << "conquered: select does nothing";
    manager->RemoveAllForms();
    Frame();

    // Contests 0 and 4 are still offered here, so a list that took up its first page would write
    // 0/1 over the booking. For id 0 it is the level, 4 against 1, that shows the pair was kept.
    for (const int32_t id : {0, 24, -1}) {
        world.nowConcourId_ = id;
        world.nowConcourLv_ = 4;
        world.SetFlag(Flag::CONCOUR_REGIST, true);
        Open(SubForm::MakeContestForm());
        PastTalks();
        EXPECT_EQ(world.nowConcourId_, id);
        EXPECT_EQ(world.nowConcourLv_, 4);
        manager->RemoveAllForms();
        Frame();
    }
}

TEST_F(ContestListTest, APendingEntryOnlySaysSoAndKeepsTheBookedContest) {
    auto& world = WorldState::Get();
    // Contest 1 would be the first page. Booking 7/3 instead makes any overwriting of the pair
    // visible.
    world.availConcours_[1] = 1;
    world.availConcours_[7] = 3;
    world.nowConcourId_ = 7;
    world.nowConcourLv_ = 3;
    world.SetFlag(Flag::CONCOUR_REGIST, true);
    Open(SubForm::MakeContestForm());
    EXPECT_EQ(TopText(), "既に応募したｺﾝｸｰﾙがあるので、開催まで待ちましょう。");
    PastTalks();
    // Nothing remains after the talk: the list closes too, and does not wait beneath it.
    EXPECT_EQ(Stack(), std::vector<int32_t>{});
    EXPECT_EQ(world.nowConcourId_, 7);
    EXPECT_EQ(world.nowConcourLv_, 3);
}

TEST_F(ContestListTest, NoOfferedContestClosesWithItsTalk) {
    // The constructor has cleared the offers, so the list opens with none.
    Open(SubForm::MakeContestForm());
    EXPECT_EQ(TopText(), "現在参加できるコンクールがありません…");
}

TEST_F(ContestListTest, TheChoiceHasSixRowsAPageAndIgnoresEmptyRows) {
    Open(SubForm::MakeSelectConcoursSucretForm());
    // pageMaxNow_ is the index of the last page, not a count: 0 with no recipes, and 1 with seven,
    // as six fill page 0 and one is left over.
    EXPECT_EQ(Shared().travel.pageMaxNow_, 0);
    Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SELECT_CONCOURS_SUCRET) << "no recipe, no window";
    manager->RemoveAllForms();
    Frame();

    AddRecipes(7);
    Open(SubForm::MakeSelectConcoursSucretForm());
    EXPECT_EQ(Shared().travel.pageMaxNow_, 1);
    manager->RemoveAllForms();
    Frame();
    // The eighth recipe gives page 1 a second row, which the move below lands on.
    AddRecipes(1);
    SubForm* w = Open(SubForm::MakeSelectConcoursSucretForm());
    // Three recipes browsed forward in the information window, from row 4.
    w->select_ = 4;
    // The shift is added to the place in the whole list: row 4 on page 0 plus 3 is place 7, and 7
    // = 1 * 6 + 1 makes it page 1, row 1.
    Shared().recipe.recipeZureAmount = 3;
    Step();
    EXPECT_EQ(w->page_, 1);
    EXPECT_EQ(w->select_, 1);
    Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO_CONCOUR);
    EXPECT_EQ(game::sweets::WorldSweets::Get().concour_sweets->recipeId_, 7)
        << "the row chosen is the one booked";
}

TEST_F(ContestListTest, BackOnTheChoiceReleasesTheEntry) {
    AddRecipes(1);
    // An entry is put in by hand, so the -1 after Back can't be a value that was there all along.
    game::sweets::WorldSweets::Get().concour_sweets->recipeId_ = 0;
    Open(SubForm::MakeSelectConcoursSucretForm());
    Back();
    EXPECT_EQ(game::sweets::WorldSweets::Get().concour_sweets->recipeId_, -1);
}

// An item set of 11: two pages, the second showing one entry; closing on
// page 0 hands over all 11.
TEST_F(ContestListTest, ThePrizeWindowGrantsEveryItemWhenClosed) {
    std::array<int32_t, 63> set;
    set.fill(-1);
    for (int32_t k = 0; k < 11; ++k)
        set[size_t(k * 2)] = 10 + k;  // gaps are packed away
    // The counts start at zero, so owning an item later can come only from this window.
    auto& world = WorldState::Get();
    for (int32_t k = 0; k < 11; ++k)
        world.haveEquipItemAll_[size_t(10 + k)] = 0;
    SubForm* w = Open(SubForm::MakeGetConcourTresureResultForm(set));
    EXPECT_EQ(Shared().travel.pageMaxNow_, 1);
    // Item k was put at index 2k, so index 10 held 15 before packing. Afterwards the eleventh
    // item, 20, stands there and -1 follows it.
    EXPECT_EQ(Shared().contest.nowGetConcourItem[10], 20);
    EXPECT_EQ(Shared().contest.nowGetConcourItem[11], -1);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->page_, 1);
    // Right on the last page wraps round to page 0, which leaves the window closing on the first
    // page.
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->page_, 0);
    EXPECT_FALSE(game::trip::Trip::CheckEquipItemHave(10)) << "nothing before closing";
    Decide();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_GET_CONCOUR_TRESURE_RESULT);
    for (int32_t k = 0; k < 11; ++k)
        EXPECT_TRUE(game::trip::Trip::CheckEquipItemHave(10 + k)) << 10 + k;
}

}  // namespace
}  // namespace sweetshop::test
