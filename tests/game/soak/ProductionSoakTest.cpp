// The production rules on the real shop from the title's new game: an area
// reserved through the sub-menu's area window, applied at the next month's
// 06:00 and charged at 08:00; a month of the real tick with the game's own
// clerks, the kitchen line checked after every tick; and two game years of the real clock with no
// input, the month's trend, the discoveries, the set arrivals and the interrupted-making notice
// checked as they come.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

#include "game/data/ShopObjects.h"
#include "game/making/KitchenLine.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/soak/SoakRun.h"

namespace sweetshop::test::soak {
namespace {

namespace mk = game::making;
using game::data::ShopObjects;

class ProductionSoak : public ::testing::Test {
  protected:
    Assets assets;
};

TEST_F(ProductionSoak, AnAreaReservedFromTheSubMenuAppliesAtSixAndIsChargedAtEight) {
    SoakOptions o;
    o.seed = 5;
    o.months = 1;
    o.actionEvery = 1 << 30;
    SoakRun run(assets, o);
    ASSERT_TRUE(run.NewGame());
    AppData& app = run.State();
    auto& host = run.Host();
    auto& world = game::state::WorldState::Get();
    const auto top = [] {
        auto* m = game::boot::FormManager::GetInstance();
        auto* w = m ? dynamic_cast<SubForm*>(m->GetTopForm().get()) : nullptr;
        return w ? w->type_ : -1;
    };
    const auto press = [&](host::KeyCode key) {
        host.Script().KeyPress(host.FrameCount() + 1, key);
        host.Run(6);
    };
    world.prouctionAvailable_[2] = true;
    app.AddMoney(100000);
    ASSERT_EQ(mk::GetNowProduction(), 0);
    // "産地変更", the sub-menu's third entry on its second page.
    world.mainMenuOn_ = true;
    world.nowAndroidMenuSelect_ = 1;
    world.subMenuSelect_ = 2;
    press(host::KeyCode::Return);
    for (int i = 0; i < 20 && top() == WindowKinds::TYPE_TALK; ++i)
        press(host::KeyCode::Return);
    ASSERT_EQ(top(), WindowKinds::TYPE_DEVELOP);
    press(host::KeyCode::RightArrow);  // the second open area
    if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
        host.SaveFramePng(std::string(keep) + "/soak_area_window.png");
    press(host::KeyCode::Return);
    ASSERT_EQ(top(), WindowKinds::TYPE_DIALOG);
    press(host::KeyCode::Return);  // "はい"
    for (int i = 0; i < 20 && top() == WindowKinds::TYPE_TALK; ++i)
        press(host::KeyCode::Return);
    ASSERT_EQ(app.GetReserveProduction(), 2);

    const int32_t month = app.GetSaveInt(AppData::SAVEI_MONTH);
    int32_t appliedAt = -1, chargedAt = -1, fee = app.GetThisMonthProductionContract();
    run.Options().onTick = [&](SoakResult&) {
        if (app.GetSaveInt(AppData::SAVEI_MONTH) == month)
            return;
        const int32_t h = app.GetTime() / 3600;
        if (appliedAt == -1 && mk::GetNowProduction() == 2)
            appliedAt = h;
        if (chargedAt == -1 &&
            app.GetThisMonthProductionContract() - fee == mk::GetProductionContract(2))
            chargedAt = h;
        fee = chargedAt == -1 ? app.GetThisMonthProductionContract() : fee;
    };
    const SoakResult r = run.Run();
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(appliedAt, 6);
    EXPECT_EQ(chargedAt, 8);
    EXPECT_EQ(app.GetReserveProduction(), -1);
}

TEST_F(ProductionSoak, TheKitchenLineHoldsUnderTheRealTickAndClerks) {
    SoakOptions o;
    o.seed = 7;
    o.months = 1;
    std::array<int32_t, 4> busy{};
    int32_t mostInBaskets = 0, restocks = 0;
    std::vector<int32_t> stock(7, 0);
    o.onTick = [&](SoakResult& r) {
        ShopObjects& shop = ShopObjects::Get();
        const std::string at = " at tick " + std::to_string(r.ticks);
        if (shop.doughStock_.size() > 9)
            r.Problem(std::to_string(shop.doughStock_.size()) + " dough pieces" + at);
        // The baskets: numbered 0 .. n - 1 in the order the sweets arrived.
        int32_t next = 0;
        for (const auto& s : shop.sucretOnConveyor)
            if (s.available_ && s.kagoNo_ != next++)
                r.Problem("basket " + std::to_string(s.kagoNo_) + " where " +
                          std::to_string(next - 1) + " was due" + at);
        const int32_t inBaskets = mk::GetAvailableSucret();
        mostInBaskets = std::max(mostInBaskets, inBaskets);
        if (inBaskets > 4 * (mk::GetKindItem(2) + 1))
            r.Problem(std::to_string(inBaskets) + " sweets in the baskets" + at);
        for (size_t i = 0; i < shop.oven_.size() && i < busy.size(); ++i) {
            busy[i] = shop.oven_[i].available_ ? 0 : busy[i] + 1;
            if (busy[i] == 2 * game::data::Oven::WATCHDOG)
                r.Problem("oven " + std::to_string(i) + " busy past its watchdog" + at);
        }
        for (size_t i = 0; i < stock.size(); ++i) {
            const int32_t n = shop.shelf_[i].available_ ? shop.shelf_[i].amountsOfGoods_ : 0;
            restocks += n > stock[i];
            stock[i] = n;
        }
    };
    SoakRun run(assets, o);
    ASSERT_TRUE(run.NewGame());
    const SoakResult r = run.Run();
    for (const auto& p : r.problems)
        ADD_FAILURE() << p;
    // The line did work: sweets reached the baskets and the shelves were
    // restocked from them, and sold.
    EXPECT_GT(mostInBaskets, 0);
    EXPECT_GT(restocks, 0);
    EXPECT_GT(run.State().GetThisYear(AppData::Ledger::Sales), 0);
}

// A window's text pushed during the run, with the time it was pushed.
struct Pushed {
    std::string text;
    int32_t month, hour;
};

// Under the sanitizers a run is some twenty times slower: there the clock runs
// thirteen months, still across a new year.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kClockMonths = 13;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kClockMonths = 13;
#else
constexpr int kClockMonths = 24;
#endif
#else
constexpr int kClockMonths = 24;
#endif

TEST_F(ProductionSoak, TwoYearsOfTheRealClock) {
    SoakOptions o;
    o.seed = 11;
    o.months = kClockMonths;
    o.actionEvery = 1 << 30;  // no input: what happens is the clock's
    o.hourlyFrames = false;
    AppData* app = nullptr;
    int32_t month = -1, arrivals = 0, trends = 0, delivered = 0;
    std::vector<int32_t> deliveredAt;
    int64_t stockSum = 0;
    size_t seen = 0;
    std::vector<Pushed> pushed;
    o.onTick = [&](SoakResult& r) {
        const int32_t m = app->GetSaveInt(AppData::SAVEI_MONTH), h = app->GetTime() / 3600;
        const std::string at = " in month " + std::to_string(m) + " at " + std::to_string(h);
        for (; seen < r.windows.size(); ++seen)
            pushed.push_back({r.windows[seen], m, h});
        // Every month its own trend, January of the second year too.
        if (m != month) {
            game::sweets::Sweets model;
            mk::SetTrendSucret(m + 1, model);
            const auto& trend = *game::sweets::WorldSweets::Get().trendSweets_;
            if (month != -1 &&
                (trend.sucretKind_ != model.sucretKind_ || trend.sweet_ != model.sweet_ ||
                 trend.tex_ != model.tex_ || trend.imageColor_ != model.imageColor_))
                r.Problem("the trend of another month" + at);
            trends += month != -1;
            month = m;
        }
        // The merchant's stock grows at 15:00 of even months and with a
        // delivered recipe at 13:00, never else (nothing is bought).
        const auto& s = game::state::WorldState::Get().shop_item_stock;
        const int64_t sum = std::accumulate(s.begin(), s.end(), int64_t(0));
        if (sum > stockSum) {
            if (h == 15 && m % 2 == 0)
                ++arrivals;
            else if (h != 13)
                r.Problem("sets arrived" + at);
        }
        stockSum = sum;
        // Base 1's recipe item, delivered by the trader.
        if (mk::GetKindItem(12) > delivered) {
            delivered = mk::GetKindItem(12);
            deliveredAt.push_back(h);
        }
    };
    SoakRun run(assets, o);
    ASSERT_TRUE(run.NewGame());
    app = &run.State();
    // Sets to bring: a few owned recipe items; a base found this month, to be
    // delivered at a later 13:00.
    for (int32_t item : {13, 14, 15})
        mk::AddHaveItem(item);
    game::state::WorldState::Get().newRecipeDiscover[1] = 7;
    month = app->GetSaveInt(AppData::SAVEI_MONTH);
    const auto& s = game::state::WorldState::Get().shop_item_stock;
    stockSum = std::accumulate(s.begin(), s.end(), int64_t(0));
    const SoakResult r = run.Run();
    for (const auto& p : r.problems)
        ADD_FAILURE() << p;
    EXPECT_GE(trends, kClockMonths);
    EXPECT_GT(arrivals, 0);
    EXPECT_EQ(deliveredAt, std::vector<int32_t>{13});
    // The trader's talk came with it, and the interrupted-making notice
    // never twice.
    int32_t talks = 0, notices = 0;
    for (const Pushed& p : pushed) {
        if (p.text.find("どうもこんにちは") != std::string::npos) {
            ++talks;
            EXPECT_EQ(p.hour, 13) << p.text;
        }
        notices += p.text.find("はっ…!!") != std::string::npos;
    }
    EXPECT_GE(talks, 1);
    EXPECT_LE(notices, 1);
    std::cout << kClockMonths << " months: " << r.ticks << " ticks, " << trends << " months, "
              << arrivals << " arrivals, " << talks << " trader talks, " << r.seconds << " s\n";
}

}  // namespace
}  // namespace sweetshop::test::soak
