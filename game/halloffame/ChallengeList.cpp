/*
 * Keeps the shared list of timed challenge offers filled and hands out pending medals one per
 * call. Each update adds at most one ordinary offer, adds the weekly special if it is due, and
 * then removes the offers whose term has ended. Both the size aimed at and the check for offers
 * that cost too much follow the current make-point limit. Separately, a world flag marks a
 * challenge that was cut off; the check that finds it clears it, saves the game and tells the
 * player.
 */
#include "game/halloffame/ChallengeList.h"

#include <array>
#include <exception>

#include "framework/core/Log.h"
#include "framework/core/String.h"
#include "game/data/Dendou.h"
#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"

namespace game::halloffame {

namespace {

using core::String;
using data::Dendou;
using state::AppData;
using state::Flag;
using state::WorldState;

constexpr char16_t kCutOff[] =
    u"はっ…!!<br>私の電子手帳の記録によると…\t前回は殿堂ﾁｬﾚﾝｼﾞ挑戦中にゲームが終了してしまったよう"
    u"です…\t途中で終了してしまうと創作ポイントだけ消費されてしまいますのでご注意下さい。<br>私も陰"
    u"ながら応援しています。";
constexpr char16_t kSaveFailed[] = u"セーブに失敗しました";

constexpr std::array<int32_t, 5> kCostByDiff{4, 7, 12, 15, 20};

int32_t R(int32_t n) {
    return AppData::Random(n);
}

// The list holds at most the largest target and the weekly special: room
// for them once, not a growth step each time the shop adds one in play.
constexpr size_t kListRoom = 16;

std::vector<Dendou>& List() {
    return data::DendouOffers::Get().availDendouAll_;
}

}  // namespace

int32_t TargetSize(int32_t limit) {
    if (limit >= 50)
        return 12;
    if (limit >= 40)
        return 10;
    if (limit >= 30)
        return 9;
    if (limit >= 20)
        return 8;
    return 7;
}

void CheckAndAddNewDendou() {
    if (int32_t(List().size()) < TargetSize(trip::Trip::GetMakePointLimit()))
        AddNewDendou();
    if ((AppData::TodayIsSunday() || AppData::TodayIsWednesday()) && !CheckDendouWeeklyExist())
        AddNewDendouSpecialNothing();
}

// Later draws change what earlier ones set. With d 2 and k 1 the cost is 12 + 2 = 14 for 4 judges
// at difficulty 3, and the first rarity makes it 15. An offer above the limit is dropped if
// another such one is already listed, and a later update draws anew.
void AddNewDendou() {
    const int64_t now = AppData::GetNowRealTime();
    const int32_t d = R(5), k = R(3), b = R(300);
    int32_t need = kCostByDiff[size_t(d)] + (k == 1 ? 2 : k == 2 ? 4 : 0);
    int32_t id = Dendou::DENDOU_ID_NORMAL;
    int64_t end = 0;
    if (R(5) == 1) {
        id = Dendou::DENDOU_ID_RAREUP_2;
        need += 1;
        end = now + 1800 + R(50);
    } else if (R(20) == 1) {
        id = Dendou::DENDOU_ID_RAREUP_3;
        need += 3;
        end = now + 1800 + R(50);
    } else if (R(50) == 1) {
        id = Dendou::DENDOU_ID_RAREUP_5;
        need += 10;
        end = now + 900 + R(50);
    } else {
        end = now + 21600 + b;
    }
    int32_t judges = k + 3, diff = d + 1;
    // These two branches replace the cost instead of adding to it, so what the rarity draws added
    // is lost: a cost of 15 becomes 20 or 30.
    if (R(3) == 1) {
        id = Dendou::DENDOU_ID_ITEMRANK_1;
        judges = 3;
        diff = 5;
        need = 20;
        end = now + 1800 + R(50);
    } else if (R(6) == 1) {
        id = Dendou::DENDOU_ID_ITEMRANK_2;
        judges = 5;
        diff = 5;
        need = 30;
        end = now + 900 + R(50);
    }
    if (R(10) == 1) {
        R(5);  // drawn and never used: it keeps the sequence of the draws after it
        id = Dendou::DENDOU_ID_TILL_GET_1;
        need += 4;
        end = now + 1800 + R(50);
    }
    // One challenge above the maximum at a time.
    if (need > trip::Trip::GetMakePointLimit() && CountCantSelectDendou() >= 1)
        return;
    List().reserve(kListRoom);
    List().emplace_back(id, end, judges, diff, need);
}

void AddNewDendouSpecialNothing() {
    const int64_t now = AppData::GetNowRealTime();
    // Three draws the special does not use, as an ordinary challenge starts.
    R(5);
    R(3);
    R(300);
    const int64_t end = now + 999999999 + R(50);
    List().reserve(kListRoom);
    List().emplace_back(Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL, end, 5, 3, 20);
}

void CheckAllDendouTerm() {
    const int64_t now = AppData::GetNowRealTime();
    auto& list = List();
    // Runs from the back, as erase moves the later offers down a place; an empty list ends at
    // once.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].EraseMySelf(now))
            list.erase(list.begin() + std::ptrdiff_t(i));
}

void UpdateDendouAll(int32_t /*frame*/) {
    // Adding comes before removing, so a place freed by an ended offer is filled on a later
    // update.
    CheckAndAddNewDendou();
    CheckAllDendouTerm();
}

bool CheckDendouWeeklyExist() {
    for (const Dendou& d : List())
        if (d.id_ == Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL)
            return true;
    return false;
}

int32_t CountCantSelectDendou() {
    const int32_t limit = trip::Trip::GetMakePointLimit();
    int32_t n = 0;
    for (const Dendou& d : List())
        if (d.needMakeP_ > limit)
            ++n;
    return n;
}

int32_t GetNowAvailDendouAmount() {
    return int32_t(List().size());
}

void SetDendouSuspend(bool set) {
    WorldState::Get().SetFlag(Flag::FLAG_DENDOU_SUSPEND, set);
}

void CheckDendouSuspend(screen::GameForm& shop) {
    if (!WorldState::Get().GetFlag(Flag::FLAG_DENDOU_SUSPEND))
        return;
    // Cleared before the save, so the world is written without the flag and the notice is not
    // repeated after a load. If the save fails, that is told first and the cut-off talk still
    // follows, as each step catches its own standard exceptions.
    SetDendouSuspend(false);
    // A save that fails is told, not passed over as written.
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"CheckDendouSuspend save"), &e);
        try {
            shop.Talk(String(kSaveFailed));
        } catch (const std::exception& e2) {
            tovel::vanta::util::Log::Info(String(u"CheckDendouSuspend save notice"), &e2);
        }
    }
    try {
        shop.Talk(String(kCutOff));
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"CheckDendouSuspend talk"), &e);
    }
}

// With 3 medals pending, three calls each pay one and add one burst. The last effect argument
// varies from -2 to 2.
void DoDendouMedal() {
    WorldState& w = WorldState::Get();
    if (w.getDendouMedal_ < 1)
        return;
    AppData::GetInstance()->AddMedal(1);
    data::ShopObjects::Get().effectBurstMedal_.emplace_back(data::effect::Effect::ID_MEDAL, 1, 117,
                                                            185, 260, false, R(5) - 2);
    --w.getDendouMedal_;
}

}  // namespace game::halloffame
