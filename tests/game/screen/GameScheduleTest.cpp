// The hourly schedule as a table of hours against what each hour changes
// and the windows it opens, then the steps that hang on a precondition.

#include <climits>
#include <functional>
#include <map>
#include <set>

#include "game/data/ShopObjects.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using Strings = std::vector<std::string>;
using game::data::ShopObjects;

class Schedule : public ScreenTest {
  protected:
    // The log of one hour's schedule.
    Strings Hour(int32_t y, int32_t m, int32_t h) {
        Take();
        screen->HourlySchedule(y, m, h);
        return calls.Lines();
    }
    std::string LastPopup() {
        auto& buffer = A().popupBuffer_;
        return buffer.Size() ? buffer.ElementAt(buffer.Size() - 1)->text_.ToUtf8() : "";
    }
    static std::string W(int32_t kind, const std::string& text) {
        return "window " + std::to_string(kind) + " " + text;
    }
};

TEST_F(Schedule, EachHourOfAPlainDay) {
    // A plain day opens nothing: the jingles are its only sounds.
    const std::map<int32_t, Strings> heard = {{8, {"jingle 25"}}, {22, {"jingle 24"}}};
    int32_t& plan = World().investAvailable_[0];
    for (int32_t h = 0; h < 24; ++h) {
        // Every hour sums up the popularity and fills the material interest
        // again; from 10:00 to 21:00 a plan in development grows, and 07:00
        // ends the preparation phase.
        World().shopPopChild_man_ = -12345;
        World().materialInterest_[0] = 40;
        plan = WorldState::INVEST_USED + 1;
        SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
        auto it = heard.find(h);
        EXPECT_EQ(Hour(0, 2, h), it == heard.end() ? Strings{} : it->second) << h;
        EXPECT_NE(World().shopPopChild_man_, -12345) << h;
        EXPECT_EQ(World().materialInterest_[0], 100) << h;
        EXPECT_EQ(plan > WorldState::INVEST_USED + 1, h >= 10 && h <= 21) << h;
        EXPECT_EQ(Int(AppData::SAVEI_PREPARE_PHASE_NOW), h == 7 ? 0 : 1) << h;
    }
}

// The news and events are looked up by the year and month counted from 1:
// the shop paper's first issue comes at 17:00 of April of the first year.
TEST_F(Schedule, TheHoursNewsComeByTheCalendarCountedFromOne) {
    A().frmGame_ = screen;  // the paper opens on the shop screen
    Hour(0, 3, 16);
    EXPECT_TRUE(Only({"window"}).empty());
    Hour(0, 3, 17);
    EXPECT_EQ(Only({"window"}).size(), 1u);
    A().frmGame_ = nullptr;
}

// The floor's and the shelves' steps of one hour each: nothing the hour
// before, their effect at their hour.
TEST_F(Schedule, TheFloorsStepsActAtTheirHours) {
    // Their talks open on the game's shop screen.
    A().frmGame_ = screen;
    auto& conveyor = ShopObjects::Get().sucretOnConveyor;
    auto& bonus = ShopObjects::Get().shelf_[0].goods_.bonusTaste_;
    struct Case {
        const char* what;
        int32_t hour;
        std::function<void()> setUp;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"the preparation empties the conveyor", 6,
         [&conveyor] { conveyor.assign(1, game::data::TempSucret(0, 0, 1, false)); },
         [&conveyor] { return conveyor.empty(); }},
        {"the rare dough's first talks", 11, [] { Own(9); },
         [this] {
             return World().GetFlag(game::state::Flag::FLAG_FIRST_RARE_DOUGH) &&
                    Only({"window"}).size() == 2;
         }},
        {"the merchant's shelf offer", 20,
         [this] {
             SetInt(AppData::SAVEI_TARROW_COME, 1);
             SetInt(AppData::SAVEI_ALL_COOK_AMOUNT, 15);
             SetInt(AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT, 0);
         },
         [this] { return Int(AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT) == 1; }},
        {"the shelves' bonus fades at closing", 22, [&bonus] { bonus = 100; },
         [&bonus] { return bonus == 70; }},
    };
    for (const Case& c : cases) {
        for (int32_t h : {c.hour - 1, c.hour}) {
            c.setUp();
            Hour(0, 2, h);
            EXPECT_EQ(c.acted(), h == c.hour) << c.what << " at " << h;
        }
    }
    A().frmGame_ = nullptr;
}

TEST_F(Schedule, TheReservedProductionAreaTakesOverAtSix) {
    SetInt(AppData::SAVEI_PRODUCTION, 0);
    A().SetReserveProduction(2);
    Hour(0, 2, 5);
    EXPECT_EQ(Int(AppData::SAVEI_PRODUCTION), 0);
    Hour(0, 2, 6);
    EXPECT_EQ(Int(AppData::SAVEI_PRODUCTION), 2);
    EXPECT_EQ(A().GetReserveProduction(), -1);
}

TEST_F(Schedule, AReservedRemodelIsDoneAtSixAndTheAwardLookedAtInDecember) {
    A().SetReserveNow(1);
    EXPECT_EQ(Hour(4, 6, 6),
              (Strings{W(0,
                         "おはようございます!!\t店舗の改装工事にやってきました。息付く間もなく"
                         "一瞬でリフォームして差し上げましょう。そりゃ！")}));
    EXPECT_EQ(screen->reformFlash_, 20);
    EXPECT_EQ(A().GetReserveNow(), 0);
    EXPECT_EQ(screen->GetState(), GameForm::STATE_PREPARE);
    // Month 11 at 18:00 gives the award's result of an entry, other months
    // do not.
    SetInt(AppData::SAVEI_ENTRY_AWARD, 1);
    const Strings award = Hour(0, 11, 18);
    ASSERT_EQ(award.size(), 2u);
    EXPECT_EQ(award[1], W(WindowKinds::TYPE_SHOP_RANKING, ""));
    EXPECT_EQ(Hour(0, 10, 18), Strings{});
    EXPECT_EQ(Hour(0, 3, 15), Strings{});  // new items only in even months
}

TEST_F(Schedule, FromSevenFiftyNineToEightTheBillsTheJingleAndOneSave) {
    for (auto& shelf : ShopObjects::Get().shelf_)
        shelf.available_ = false;
    ShopObjects::Get().shelf_[0].available_ = true;
    ShopObjects::Get().shelf_[0].upkeepCost_ = 12000;
    SetInt(AppData::SAVEI_PRODUCTION, 1);
    const int64_t money = A().GetNowMoney();
    At(0, 7, 59, 59);
    Step();
    EXPECT_EQ(A().GetNowMoney(), money - 500 - 12000);
    EXPECT_EQ(Only({"jingle"}), Strings{"jingle 25"});
    EXPECT_TRUE(World().autoSave_);
    EXPECT_EQ(LastPopup(), "維持費 12,500Ｇ が引かれました");
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_PRODUCTION_CONTRACT), 500);
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_SHELF_COST), 12000);
    EXPECT_EQ(Int(AppData::SAVEI_THIS_YEAR_SHELF_COST), 12000);

    // A step inside 08:xx runs nothing of the hour's list.
    World().autoSave_ = false;
    Take();
    Step();
    EXPECT_EQ(A().GetNowMoney(), money - 12500);
    EXPECT_FALSE(World().autoSave_);
    EXPECT_TRUE(Only({"jingle", "CheckPublishNews"}).empty());
}

TEST_F(Schedule, TheProductionContractTable) {
    const int32_t fees[] = {100,    500,    2000,   13000,  26000,  50000,
                            100000, 200000, 300000, 500000, 1000000};
    for (int32_t p = 0; p <= 10; ++p)
        EXPECT_EQ(GameForm::ProductionContractCost(p), fees[p]) << p;
    for (int32_t p : {11, -1, INT_MAX})
        EXPECT_EQ(GameForm::ProductionContractCost(p), 0) << p;
    // Taken even below zero.
    SetInt(AppData::SAVEI_PRODUCTION, 10);
    const int64_t money = A().GetNowMoney();
    Hour(0, 0, 8);
    EXPECT_EQ(A().GetNowMoney(), money - 1000000);
    EXPECT_EQ(LastPopup(), "維持費 1,000,000Ｇ が引かれました");
}

TEST_F(Schedule, GreetingsChooseOneClerkAndABalloon) {
    // Nobody present: no balloon.
    auto balloons = [] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < 6; ++i)
            out.push_back(ClerkEntry(i).fukidashi_);
        return out;
    };
    const std::vector<int32_t> none(6, -1);
    for (int32_t h : {9, 22}) {
        Hour(0, 1, h);
        EXPECT_EQ(balloons(), none) << h;
    }
    struct Case {
        int32_t hour, start, r, weather, balloon;
    };
    const Case cases[] = {
        {9, 5, 2, 0, 18},  {9, 5, 2, 1, 57},  {9, 0, 1, 0, 57},  {9, 4, 0, 2, 8},
        {22, 5, 2, 0, 59}, {22, 3, 1, 0, 58}, {22, 2, 0, 0, 28},
    };
    ClerkEntry(3).exist_ = true;
    SetInt(AppData::SAVEI_MONTH, 1);  // the weather read is this month's
    for (const Case& c : cases) {
        SetInt(game::state::SaveI(AppData::SAVEI_WEATHER_MONTH_1 + 1), c.weather);
        ClerkEntry(3).SetFukidashi(-1, -1, -1);
        ScriptRandom({c.start, c.r});
        Hour(0, 1, c.hour);
        std::vector<int32_t> expected = none;
        expected[3] = c.balloon;
        EXPECT_EQ(balloons(), expected) << c.hour << " " << c.r;
        EXPECT_EQ(ClerkEntry(3).fukidashiWait_, 0);
        // Then the hour's customer limit draws its own.
        EXPECT_EQ(bounds, (std::vector<int32_t>{6, 3, 5})) << c.hour;
    }
}

TEST_F(Schedule, TheMoneyRescues) {
    const std::string event = W(10, "現金50,000Ｇをもらいました!!");
    A().SubMoney(int32_t(A().GetNowMoney() - 10001));
    EXPECT_TRUE(Only({"window"}).empty());
    Hour(0, 1, 10);
    EXPECT_TRUE(Only({"window"}).empty());  // 10,001 is enough

    A().SubMoney(1);
    Hour(0, 1, 10);
    EXPECT_EQ(Only({"window"}),
              (Strings{W(0, "資金が少なくなってきましたね…経営危機です…\tあ、"),
                       W(0, "そうだ、実はレジの下に…へそくりが残っていました!!"),
                       W(0,
                         "今後資金が不足した時は店員さんや棚の数を減らすなど、維持費を考慮すると"
                         "いいかもしれません。\t店員さんはそのままの能力で、また雇用できるからご"
                         "安心下さいね。"),
                       event}));
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_FIRST_MONEY_MINUS));
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_CUSTOMER_REWARD), 50000);

    // The second waits for the fifth year.
    Hour(3, 1, 11);
    EXPECT_TRUE(Only({"window"}).empty());
    Hour(4, 1, 11);
    const Strings second = Only({"window"});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].rfind(W(0, "あ…店長。<br>またしても赤字です…"), 0), 0u);
    EXPECT_EQ(second[1], event);
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_FIRST_MONEY_MINUS_2));
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_CUSTOMER_REWARD), 100000);
    Hour(9, 1, 12);
    EXPECT_TRUE(Only({"window"}).empty());

    // In a fresh world the first year index 4 alone never gives the second.
    World().SetFlag(game::state::Flag::FLAG_FIRST_MONEY_MINUS, false);
    World().SetFlag(game::state::Flag::FLAG_FIRST_MONEY_MINUS_2, false);
    Hour(7, 1, 12);
    EXPECT_EQ(Only({"window"}).size(), 4u);  // the first one's talks and event
}

TEST_F(Schedule, TheAwardInvitationUsesTheLongTextOnce) {
    const std::string shortText =
        "今年もショップアワードが近づいてきました。どの部門にエントリーしましょうか？";
    EXPECT_EQ(Hour(0, 9, 12).size() > 0, true);
    EXPECT_EQ(Only({"window"}),
              (Strings{W(0, shortText + "\t上位に入れば満足ﾒﾀﾞﾙや豪華賞品がもらえるので得意な分野に"
                                        "エントリーしたいですね!!"),
                       W(62, "")}));
    Hour(1, 9, 12);
    EXPECT_EQ(Only({"window"}), (Strings{W(0, shortText), W(62, "")}));
    Hour(1, 8, 12);
    EXPECT_TRUE(Only({"window"}).empty());
}

TEST_F(Schedule, GroupCustomersOfTheMonth) {
    // A popularity of 2,500 (the boosts' alone: no shelf in use) and no new
    // sweets: exactly one, with no draw but the hour's customer limit's.
    for (auto& shelf : ShopObjects::Get().shelf_)
        shelf.available_ = false;
    World().shopPopChild_man_Boost = 2500;
    SetInt(AppData::SAVEI_THIS_MONTH_COME_AMOUNT, 9);
    Hour(0, 1, 5);
    EXPECT_EQ(Int(AppData::SAVEI_NOW_BAND_AMOUNT_SUM), 1);
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_COME_AMOUNT), 0);
    EXPECT_EQ(bounds, std::vector<int32_t>{5});

    struct Case {
        int32_t p, n, draw, bound, amount;
    };
    const Case cases[] = {
        {999, 0, 0, 1, 0},  {500, 3, 3, 4, 3},  {1000, 0, 1, 2, 1},  {1500, 2, 3, 4, 4},
        {1999, 3, 4, 5, 6}, {2000, 1, 2, 3, 3}, {2999, 3, 4, 5, 7},  {3000, 0, 1, 2, 3},
        {3999, 2, 4, 5, 7}, {4000, 3, 4, 5, 9}, {90000, 1, 2, 3, 5}, {-50, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        ScriptRandom({c.draw});
        EXPECT_EQ(GameForm::DrawBandAmount(c.p, c.n), c.amount) << c.p << " " << c.n;
        EXPECT_EQ(bounds, std::vector<int32_t>{c.bound}) << c.p << " " << c.n;
    }
    ScriptRandom({});
    EXPECT_EQ(GameForm::DrawBandAmount(3000, 4), 0);
    EXPECT_EQ(GameForm::DrawBandAmount(3000, -1), 0);
    EXPECT_TRUE(bounds.empty());
}

TEST_F(Schedule, AnEnteredContestStartsAtTheNextFourteenHundred) {
    World().clerkManage_[0] = 1;  // the battle's clerk, as a new game hires it
    At(2, 14, 30);
    World().SetFlag(game::state::Flag::CONCOUR_REGIST, true);
    int32_t steps = 0;
    Take();
    while (Only({"window 44"}).empty() && steps < 10000) {
        Step();
        ++steps;
    }
    EXPECT_EQ(Int(AppData::SAVEI_MONTH), 3);
    EXPECT_EQ(A().GetTime() / 3600, 14);
    EXPECT_EQ(Only({"window"}),
              (Strings{W(0, "応募していたコンクールの開催時刻になりました…会場に向かいましょう!!"),
                       W(44, "")}));
    EXPECT_FALSE(World().GetFlag(game::state::Flag::CONCOUR_REGIST));
    EXPECT_EQ(Int(AppData::SAVEI_CHALLENGE_CONTEST_AMOUNT), 1);

    // The third contest entered offers plan 7.
    for (int32_t k = 2; k <= 4; ++k) {
        World().SetFlag(game::state::Flag::CONCOUR_REGIST, true);
        Hour(0, 4, 14);
        EXPECT_EQ(std::exchange(World().investAddFlag_[7], 0) == 1, k == 3) << k;
    }
}

// The entry's two talks hold: booked at 13:59:59 the contest is fought at
// 14:00 the same month; booked at 14:00:00, with the hour begun, the next.
TEST_F(Schedule, AnEntryAtTheLastSecondBeforeTwoIsFoughtThatMonth) {
    World().clerkManage_[0] = 1;  // the battle's clerk, as a new game hires it
    struct Case {
        int32_t hh, mm, ss;
        int32_t month;
    };
    for (const Case c : {Case{13, 59, 59, 2}, Case{14, 0, 0, 3}}) {
        SCOPED_TRACE(c.hh);
        At(2, c.hh, c.mm, c.ss);
        World().SetFlag(game::state::Flag::CONCOUR_REGIST, true);
        Take();
        int32_t steps = 0;
        while (Only({"window 44"}).empty() && steps < 10000) {
            Step();
            ++steps;
        }
        EXPECT_EQ(Int(AppData::SAVEI_MONTH), c.month);
        EXPECT_EQ(A().GetTime() / 3600, 14);
        EXPECT_FALSE(World().GetFlag(game::state::Flag::CONCOUR_REGIST));
    }
}

TEST_F(Schedule, DaytimeNoticesOnce) {
    // All seven shelves in use: the news, once, between 10:00 and 20:59.
    for (auto& s : game::data::ShopObjects::Get().shelf_)
        s.available_ = true;
    Hour(0, 1, 9);
    EXPECT_TRUE(Only({"window"}).empty());
    Hour(0, 1, 10);
    const Strings news = Only({"window"});
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].rfind(W(9, "　着々とレシピと常連客を増やす<0>ですが"), 0), 0u);
    Hour(0, 1, 11);
    EXPECT_TRUE(Only({"window"}).empty());

    // Twenty medals: three talks and the countdown.
    A().AddMedal(20);
    Hour(0, 1, 21);
    EXPECT_TRUE(Only({"window"}).empty());
    Hour(0, 1, 20);
    EXPECT_EQ(Only({"window"}).size(), 3u);
    EXPECT_EQ(World().GetDelay(game::state::Delay::DELAY_MEDAL_INFO), 100);
    Hour(0, 1, 19);
    EXPECT_TRUE(Only({"window"}).empty());

    // Every contest conquered, at 15:00.
    for (int32_t i = 0; i <= 22; ++i)
        World().availConcours_[size_t(i)] = 4;
    World().availConcours_[22] = 3;
    Hour(0, 1, 15);
    EXPECT_TRUE(Only({"window"}).empty());
    World().availConcours_[22] = 4;
    Hour(0, 1, 15);
    EXPECT_EQ(Only({"window"}).size(), 2u);
    EXPECT_EQ(World().GetDelay(game::state::Delay::DELAY_ADD_FINAL_CONCOUR), 1000);
    Hour(0, 1, 15);
    EXPECT_TRUE(Only({"window"}).empty());

    // The travelling-sales level 19 brings the trader's item at 10:00 (the
    // interiors the level earns are already owned).
    for (int32_t kind : {0, 1, 2, 4, 5, 6, 7})
        game::state::AppData::EnableInterior(kind, 6);
    auto& stock = World().shop_item_stock;
    A().SetMoveLevel(18);
    Hour(0, 1, 10);
    EXPECT_EQ(stock[39], 0);
    A().SetMoveLevel(19);
    Hour(0, 1, 10);
    EXPECT_EQ(Only({"window"}).size(), 1u);
    EXPECT_EQ(stock[39], 1);
    Hour(0, 1, 10);
    EXPECT_EQ(stock[39], 1);
}

TEST_F(Schedule, TheFirstHourOfTheMonthAndTheRecipeDiscovery) {
    auto& objects = game::data::ShopObjects::Get();
    objects.shelf_[0].available_ = true;
    objects.shelf_[0].salesMonth_ = 7;
    objects.shelf_[0].salesMonthAmount_ = 3;
    objects.shelf_[0].goods_.month_ela = 99;
    objects.shelf_[1].goods_.month_ela = 5;  // not in use: it keeps its age
    auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
    recipes.push_back(core::New<game::sweets::Sweets>());
    recipes.back()->month_ela = 100;
    World().chargeAvailableShelf_.fill(false);
    SetInt(AppData::SAVEI_NOW_BAND_AMOUNT, 4);
    Hour(0, 1, 0);
    EXPECT_EQ(objects.shelf_[0].salesMonth_, 0);
    EXPECT_EQ(objects.shelf_[0].salesMonthAmount_, 0);
    EXPECT_EQ(objects.shelf_[0].goods_.month_ela, 100);
    EXPECT_EQ(objects.shelf_[1].goods_.month_ela, 5);
    EXPECT_EQ(recipes.back()->month_ela, 100);
    EXPECT_EQ(World().chargeAvailableShelf_[6], true);
    EXPECT_EQ(Int(AppData::SAVEI_NOW_BAND_AMOUNT), 0);

    // Two bases whose timers run out at 13:00, and one still counting.
    std::vector<int32_t> bases;
    for (int32_t id = 0; id < 162 && bases.size() < 3; ++id)
        if (game::making::RecipeItemOfBase(id) != 0)
            bases.push_back(id);
    ASSERT_EQ(bases.size(), 3u);
    auto& timers = World().newRecipeDiscover;
    timers[size_t(bases[0])] = timers[size_t(bases[1])] = WorldState::NEW_RECIPE_FINAL + 1;
    timers[size_t(bases[2])] = WorldState::NEW_RECIPE_FINAL + 2;
    Hour(0, 1, 12);
    EXPECT_EQ(timers[size_t(bases[0])], WorldState::NEW_RECIPE_FINAL + 1);  // only at 13:00
    Hour(0, 1, 13);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(game::making::CheckHaveItem(game::making::RecipeItemOfBase(bases[size_t(i)])),
                  i < 2)
            << bases[size_t(i)];
}

}  // namespace
}  // namespace sweetshop::test
