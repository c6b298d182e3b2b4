// The shop screen's debug overlays (the real-time clock, the drawing-time
// probes, the rivals' sweets) and the maxed-out test state the developer
// menu sets.

#include <algorithm>
#include <string>

#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JSystem.h"
#include "framework/render/Graphics.h"
#include "game/contest/Concours.h"
#include "game/data/ShopObjects.h"
#include "game/debug/DebugOverlays.h"
#include "game/making/OwnedItems.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/sweets/WorldSweets.h"

namespace game::debug {

using tovel::common::cfg::Config;
using tovel::vanta::ui::Graphics;

namespace {

constexpr int32_t kRight = Graphics::ANCHOR_RIGHT;
// Bounds the slots SetCheckTime writes, so checkTime_ needs at least this many entries.
constexpr int32_t kProbes = 20;
// The timing overlay's digit sets: the row numbers and the milliseconds.
constexpr int32_t kRowDigits = 237, kTimeDigits = 234;

// Red on a white outline, one pixel each way.
void Outlined(Graphics* g, const core::String& s, int32_t x, int32_t y) {
    // The white copies go first so that the red text lies on top of them.
    g->SetColor(int32_t(0xFFFFFFFFu));
    g->DrawString(s, float(x - 1), float(y));
    g->DrawString(s, float(x + 1), float(y));
    g->DrawString(s, float(x), float(y - 1));
    g->DrawString(s, float(x), float(y + 1));
    g->SetColor(int32_t(0xFFFF0000u));
    g->DrawString(s, float(x), float(y));
}

}  // namespace

}  // namespace game::debug

namespace game::debug {

// Turns one running number into a rival id and level, three levels to an id: 0 gives {1, 1}, 5
// gives {2, 3} and 68, the last, gives {23, 3}. Anything outside 0 to 68 gives a default pick.
RivalPick PickRival(int32_t select) {
    if (select < 0 || select > 68)
        return {};
    return {select / 3 + 1, select % 3 + 1};
}

// The stamps are times since the start of the round, so a row's own time is its stamp less the one
// before. With stamps 5, 12, 12 the rows show 5, 7 and 0. Rows count from 1 and slots from 0,
// hence the shifted indexes.
int64_t CheckTimeSpent(int32_t row) {
    const auto& stamps = state::WorldState::Get().checkTime_;
    if (row < 1 || row > int32_t(stamps.size()))
        return 0;
    // Row 1 has no probe before it: its own stamp stands alone.
    return row == 1 ? stamps[0] : stamps[size_t(row - 1)] - stamps[size_t(row - 2)];
}

}  // namespace game::debug

namespace game::screen {

void GameForm::DrawInnerRealTime(Graphics* g) {
    if (!tovel::common::cfg::Config::DEBUG || cfg::MyConfig::SCREENSHOT_TAKE || !g)
        return;
    auto cal = java::util::JCalendar::GetInstance();
    // The clock value is in seconds and the calendar takes milliseconds.
    cal->SetTimeInMillis(state::AppData::GetNowTime() * 1000);
    // Hours, minutes and seconds are anchored at their right edges, 15 pixels apart (208, 223,
    // 238), so one and two digits end at the same place.
    state::AppData::DrawNumImage(g, state::AppData::RESCOM_SEB_DEBUG_NUM,
                                 cal->Get(java::util::JCalendar::HOUR_OF_DAY), 208, 1,
                                 debug::kRight);
    state::AppData::DrawNumImage(g, state::AppData::RESCOM_SEB_DEBUG_NUM,
                                 cal->Get(java::util::JCalendar::MINUTE), 223, 1, debug::kRight);
    state::AppData::DrawNumImage(g, state::AppData::RESCOM_SEB_DEBUG_NUM,
                                 cal->Get(java::util::JCalendar::SECOND), 238, 1, debug::kRight);
}

// The first call of a round, with the count at 0, only notes the start. The next 20 calls each
// stamp the time since then, and later calls change nothing. A new round begins when
// debugCheckCount is set back to 0.
void GameForm::SetCheckTime() {
    state::WorldState& w = state::WorldState::Get();
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    if (w.debugCheckCount == 0)
        w.checkTime_start = now;
    const int32_t n = w.debugCheckCount;
    if (n >= 1 && n <= debug::kProbes) {
        // This probe's slot and every later one: a slot no later probe
        // reaches shows a difference of 0.
        std::fill(w.checkTime_.begin() + (n - 1), w.checkTime_.end(), now - w.checkTime_start);
    }
    // The count stops at 21, so it stays out of the stamping range however often this is called.
    if (n < debug::kProbes + 1)
        w.debugCheckCount = n + 1;
}

void GameForm::DrawCheckTime(Graphics* g) {
    if (!g)
        return;
    for (int32_t k = 1; k <= debug::kProbes; ++k) {
        // Rows are 9 pixels apart, from y = 70 for row 1 to y = 241 for row 20.
        const int32_t y = 70 + 9 * (k - 1);
        state::AppData::DrawNumImage(g, debug::kRowDigits, k, 80, y, debug::kRight);
        state::AppData::DrawNumImage(g, debug::kTimeDigits, debug::CheckTimeSpent(k), 60, y,
                                     debug::kRight);
    }
}

void GameForm::DebugDrawRival(Graphics* g) {
    if (!tovel::common::cfg::Config::DEBUG || !g)
        return;
    // Both sweets below share this id and level and differ only in the last argument, 1 or 2, in
    // line with the two labels.
    const auto [id, lv] = debug::PickRival(state::WorldState::Get().debugDrawRivalSweetsSelect_);
    debug::Outlined(g, core::String(u"t_id : ") + core::String::FromUtf8(std::to_string(id)), 10,
                    30);
    debug::Outlined(g, core::String(u"t_lv : ") + core::String::FromUtf8(std::to_string(lv)), 10,
                    50);
    debug::Outlined(g, core::String(u"ﾗｲﾊﾞﾙ1"), 75, 228);
    debug::Outlined(g, core::String(u"ﾗｲﾊﾞﾙ2"), 182, 228);
    // A null result draws no sweet, while the labels stay on screen.
    if (auto rival = contest::Concours::GetRivalSweets(id, lv, 1))
        rival->DrawWithoutEffect(g, 30, 50);
    if (auto rival = contest::Concours::GetRivalSweets(id, lv, 2))
        rival->DrawWithoutEffect(g, 140, 50);
}

// Fills the running game with a maxed-out state, changing it in place. Money and items are added
// to what is there, so a second run adds them again, while the shelf, clerk and customer figures
// are simply set to the same values.
void GameForm::SetFinal() {
    state::AppData& app = *state::AppData::GetInstance();
    state::WorldState& w = state::WorldState::Get();
    auto& shelves = data::ShopObjects::Get().shelf_;
    app.AddMoney(9999999);
    for (size_t i = 0; i < shelves.size(); ++i) {
        data::Shelf& s = shelves[i];
        s.kind_ = 9;
        s.amountsOfGoods_ = 18;
        s.available_ = true;
        // A reference, so the figures land in the shelf's own goods. The six popularity values are
        // held both by the sweet and by the shelf, and both are set to 100.
        sweets::Sweets& sw = s.goods_;
        sw.finalAppearance_ = sw.finalTaste_ = sw.finalFlavor_ = 99999;
        sw.defaultPrice_ = 20000;
        sw.popChild_man_ = sw.popChild_woman_ = sw.popYoung_man_ = sw.popYoung_woman_ =
            sw.popElder_man_ = sw.popElder_woman_ = 100;
        s.popChild_man_ = s.popChild_woman_ = s.popYoung_man_ = s.popYoung_woman_ =
            s.popElder_man_ = s.popElder_woman_ = 100;
        // Uses the shelf's index, so shelfReserve_ must be at least as long as the list of
        // shelves.
        w.shelfReserve_[i] = 18;
    }
    // Together with the next loop this covers ids 6 to 48, except 26 to 28.
    for (int32_t id = 6; id <= 25; ++id)
        w.SetInvestAvailable_(id);
    for (int32_t id = 29; id <= 48; ++id)
        w.SetInvestAvailable_(id);
    // Forty calls in all, ten for each of the four items.
    for (int32_t round = 0; round < 10; ++round)
        for (int32_t item : {10, 2, 7, 9})
            making::AddHaveItem(item);
    for (int32_t i = 0; i < 3; ++i)
        making::AddHaveItem(4);
    making::AddHaveItem(67);
    for (int32_t id = 21; id <= 84; ++id) {
        persons::SetNewCustomer(id);
        // Indexed by the id itself, so the table needs at least 85 entries.
        w.checkFirstComeInCustomer_[size_t(id)] = 2;
        // An id may have no person in the pool. Of those present, only the ones with requestLvC_
        // above 2 are marked as having come in.
        if (persons::Human* h = persons::PoolPerson(id); h && h->requestLvC_ > 2)
            h->firstComeInShop_ = true;
    }
    for (int32_t i = 0; i < persons::kClerkCount; ++i)
        if (persons::Human* c = persons::ClerkAt(i))
            c->charge_ = c->speed_ = c->makingSpeed_ = 999;
    // Named before the recipes are added, so the goods already bear this name when they are handed
    // to AddNewRecipe.
    shelves[6].goods_.name_ = core::String(u"さっぱりｲﾁｺﾞ大ｼｭｰ");
    // Shelves 1 and 2 are left out. The highest index used is 6, so there must be at least seven
    // shelves.
    for (size_t shelf : {6, 5, 4, 3, 0})
        making::AddNewRecipe(shelves[shelf].goods_, true);
    int32_t recipe = 0;
    // The ids run against the order of adding: shelf 0, added last, gets 0, and shelf 6, added
    // first, gets 4.
    for (size_t shelf : {0, 3, 4, 5, 6})
        shelves[shelf].goods_.recipeId_ = recipe++;
    auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    // Marks the first five recipes as on sale, or fewer when the list is shorter.
    for (size_t i = 0; i < 5 && i < recipes.size(); ++i)
        recipes[i]->sellingNow_ = true;
}

}  // namespace game::screen
