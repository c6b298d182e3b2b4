// The shop screen's trip checks: a trip with an implausible end time is
// called off, a trip whose time is up with everything revealed ends, a
// finished trip's result is announced, and the career pays interiors by
// level and tickets for the places' discoveries, one at a time.

#include <array>

#include "game/boot/MyFormBase.h"
#include "game/data/GatyaItem.h"
#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/travel/TripSimulation.h"
#include "game/travel/TripWindows.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::travel {

using core::String;
using screen::GameForm;
using state::AppData;
using state::Flag;
using state::WorldState;
using trip::MoveSalesCustomer;
using trip::MoveSellOccurence;
using trip::Timeline;
using trip::Trip;
using windows::SubForm;
using windows::WindowKinds;
using M = MoveSellOccurence;

namespace {

constexpr char16_t kTrouble[] = u"行商でトラブルが発生しました。すぐに帰宅します…。";
constexpr char16_t kSuccess[] =
    u"先ほど移動販売員から連絡があり、無事に成功したみたいです。\tどんなお宝をお客からゲットできた"
    u"か"
    u"楽しみですね!!";
constexpr const char16_t* kTips[] = {
    u"お客さんの好みにあったお菓子を持っていくと、物腰が柔らかくなり体力も減りづらくなりますよ。",
    u"装備ｱｲﾃﾑが重すぎるとお客のお礼の宝箱を受け取れないことがあるので、気を付けましょう!!",
    u"ｸﾁｺﾐが上がると体力が減りやすい客が来るので、あえて上がらないようにするのも手ですね。",
    u"魅力が上がると売れるお菓子の個数が増えます。稼ぎたい時は魅力を上げてみましょう。",
    u"営業時間を短くすると成功率はアップするみたいですよ。",
};
// Spoken once in a game: CheckGyousyouGetEventFirst sets a saved flag when it says this.
constexpr char16_t kEventFirst[] =
    u"｢<co=0066cc>ｲﾍﾞﾝﾄ</co>｣を獲得しましたね!?<br>"
    u"店内のお菓子に一時的に好影響がありまして、お客さんが満足しやすくなりますよ。\t"
    u"このﾀｲﾐﾝｸﾞでお客さんを呼びこんだりする合わせ技も効果的な気がしています。";
constexpr char16_t kInteriorTalk[] =
    u"店長！\t何やら、行商を頑張っている業績が認められ、ﾊﾟﾃｨｼｴ協会からインテリアをいただきました。"
    u"\t気分転換にリフォームしてみるのもいいかもしれませんね。";
constexpr char16_t kInteriorEvent[] = u"新しいインテリアを<br>もらいました！";
// DoAchieveEvent fills <0> with the place name and <1> with 80 or 100 after translation, so a
// translated text must keep both marks.
constexpr char16_t kAward80[] = u"<0>の達成率が<1>%を超えたのでお祝いの封筒が届いております";
constexpr char16_t kAward100[] = u"<0>の達成率が<1>%になりましたのでお祝いの封筒が届いております";
// The ticket count is written into this text and is shown as it stands in Japanese, so it must
// agree with the 1 or 3 tickets chosen in DoAchieveEvent.
constexpr char16_t kAwardEvent80[] = u"お祝いにﾌﾟﾚﾐｱﾁｹｯﾄを1枚<br>もらいました";
constexpr char16_t kAwardEvent100[] = u"お祝いにﾌﾟﾚﾐｱﾁｹｯﾄを3枚<br>もらいました";

// {interior kind, stored level}, in the order they are granted.
constexpr std::array<std::array<int32_t, 2>, 7> kLevelInteriors{{
    {0, 34},
    {1, 21},
    {2, 25},
    {4, 17},
    {5, 29},
    {6, 5},
    {7, 11},
}};
constexpr int32_t kLevelInteriorStyle = 6;

// The live list of the running trip, not a copy: a change made through this reference changes the
// trip itself.
Timeline& Running() {
    return save::HeldWorld::Get().allMoveSellOccurenece_;
}

// A failed save is only reported to the player. The change already made in memory stays, and the
// caller carries on.
void Save(GameForm& form) {
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception&) {
        form.Talk(String(u"セーブに失敗しました"));
    }
}

String Text(const char16_t* s) {
    return String(std::u16string_view(s));
}

}  // namespace

// Compares the planned end with the clock. An end time further behind or ahead than the two
// TROUBLE limits means the clock or the save can't be believed, and the trip is dropped without a
// result.
void TripChecks::CheckMoveSalesTrable(GameForm& form) {
    const int64_t end = Trip::GetMoveSalesEndTime();
    if (end == 0 || !Trip::CheckMoveFirstActDone())
        return;
    const int64_t now = TripClock::Now();
    const int64_t d = end - now;
    if (d >= TROUBLE_BEHIND && d <= TROUBLE_AHEAD)
        return;
    form.Talk(Text(kTrouble), SALES_CREW);
    // The trip is taken apart completely before Save, so the stored game doesn't bring the dropped
    // timeline back at the next start.
    Trip::SetMoveSalesEndTime(now);
    Trip::ClearTimeline();
    Trip::InitTresureEvent();
    GameForm::InitDiscoverTempItem();
    Save(form);
    GameForm::SetMoveTrackReturn();
}

// Only marks the trip as successful. UpdateEndMoveSales picks the flag up later and opens the
// result window, so the two work as a pair across calls.
void TripChecks::CheckMoveSaleEndAdvance() {
    WorldState& w = WorldState::Get();
    if (w.moveSalesFailed_ || w.moveSalesSuccessed_ || Running().empty() ||
        !Trip::CheckMoveFirstActDone() || Trip::CheckMoveSalesNow() || TripResult::PaidOut())
        return;
    // Time being up isn't enough: an event that hasn't acted yet would lose its effect on the
    // takings and treasures, so the end waits for the last one.
    if (!Trip::CheckAllMoveEventActed())
        return;
    Trip::InitMoveSalesTime();
    w.moveSalesSuccessed_ = true;
    GameForm::SetMoveTrackReturn();
}

// Returns true on every path. The outcome flags act as one-shot signals, cleared before the result
// window opens so that it isn't opened again on the next call.
bool TripChecks::UpdateEndMoveSales(GameForm& form) {
    if (!Trip::CheckMoveFirstActDone())
        return true;
    WorldState& w = WorldState::Get();
    if (Running().empty()) {
        // An outcome without a timeline has nothing to show, so the flags and the trip time are
        // reset and no window opens.
        if (w.moveSalesFailed_ || w.moveSalesSuccessed_) {
            w.moveSalesFailed_ = w.moveSalesSuccessed_ = false;
            Trip::InitMoveSalesTime();
        }
        return true;
    }
    // Saved while its boxes opened: the payout goes on, never made twice.
    if (TripResult::PaidOut()) {
        w.moveSalesFailed_ = w.moveSalesSuccessed_ = false;
        if (!SubForm::Shared().travel.resultOpenTresure_)
            form.OpenWindow(TripResult::MakeResumedResultForm(),
                            WindowKinds::TYPE_MOVE_SALES_RESULT, String(u""));
        return true;
    }
    if (w.moveSalesFailed_) {
        w.moveSalesFailed_ = false;
        form.OpenWindow(TripResult::MakeMoveSalesResultForm(), WindowKinds::TYPE_MOVE_SALES_RESULT,
                        String(u""));
        // The 5 is the number of entries in kTips and has to change with that table.
        form.Talk(Text(kTips[AppData::Random(5)]));
    } else if (w.moveSalesSuccessed_) {
        w.moveSalesSuccessed_ = false;
        form.Talk(Text(kSuccess));
        form.OpenWindow(TripResult::MakeMoveSalesResultForm(), WindowKinds::TYPE_MOVE_SALES_RESULT,
                        String(u""));
    }
    return true;
}

void TripChecks::CheckGyousyouGetEventFirst(GameForm& form) {
    WorldState& w = WorldState::Get();
    auto& got = SubForm::Shared().manage.gyousyouGetEvent_;
    if (w.GetFlag(Flag::FLAG_GYOUSYOU_GET_EVENT) || !got)
        return;
    w.SetFlag(Flag::FLAG_GYOUSYOU_GET_EVENT);
    form.Talk(Text(kEventFirst));
}

// Grants at most one interior per call, in table order. At level 25 kind 0 (level 34) is passed
// over and kind 1 (level 21) is given; once it counts as owned, the following calls give kinds 2,
// 4, 6 and 7 in turn.
void TripChecks::CheckMoveLvAndGetInterior(GameForm& form) {
    const int32_t lv = Trip::GetMoveSaleLv();
    for (const auto& [kind, level] : kLevelInteriors) {
        if (lv < level || data::GatyaItem::CheckHaveInterior(kind, kLevelInteriorStyle))
            continue;
        AppData::EnableInterior(kind, kLevelInteriorStyle);
        form.Talk(Text(kInteriorTalk));
        form.OpenWindow(SubForm::MakeEventForm(Text(kInteriorEvent)), WindowKinds::TYPE_EVENT,
                        Text(kInteriorEvent));
        return;
    }
}

// The discovery rate of a place in percent. Each customer of the place is worth 4 points, one for
// the meeting and one for each of three items. With 10 customers, 8 met and 20 items found, that
// is 28 * 100 / 40 = 70. The division rounds down, so 100 is reached only with everything found.
int32_t TripChecks::PlaceAchievement(int32_t placeId) {
    const auto table = MoveSalesCustomer::GetPlaceCustomerAll(placeId);
    const WorldState& w = WorldState::Get();
    int32_t a = 0, b = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == 0)
            continue;
        ++a;
        // The index in the place's table is also the index in the discovery lists. These may be
        // shorter than the table, and what lies past their end counts as not found.
        b += int32_t(i < w.moveSellDiscoverCustomer_.size() && w.moveSellDiscoverCustomer_[i]);
        if (i < w.moveSellDiscoverItem_.size())
            for (size_t r = 0; r < 3 && r < w.moveSellDiscoverItem_[i].size(); ++r)
                b += int32_t(w.moveSellDiscoverItem_[i][r]);
    }
    return a == 0 ? 0 : b * 100 / (4 * a);
}

void TripChecks::CheckMoveSaleAchievement(GameForm& form) {
    WorldState& w = WorldState::Get();
    for (int32_t p = 0; p < M::PLACE_ALL; ++p) {
        const int32_t rate = PlaceAchievement(p);
        // The flags lie in pairs by place, first 80 then 100: place 3 uses offsets 6 and 7 from
        // FLAG_ACHIEVE_PARK_1. The flag list must keep this order without gaps.
        const int32_t f80 = int32_t(Flag::FLAG_ACHIEVE_PARK_1) + 2 * p, f100 = f80 + 1;
        if (rate >= 80 && !w.GetFlag(f80)) {
            DoAchieveEvent(form, 1, p);
            w.SetFlag(f80, true);
            // One award per call. A place found at 100 with neither flag set gets the 80 award now
            // and the 100 award on the next call.
            return;
        }
        if (rate >= 100 && !w.GetFlag(f100)) {
            DoAchieveEvent(form, 2, p);
            w.SetFlag(f100, true);
            return;
        }
    }
}

// lv 1 is the 80 percent award with 1 ticket, lv 2 the 100 percent award with 3; other values do
// nothing. The ticket amount is handed to the event form, and nothing is added to the balance
// here.
void TripChecks::DoAchieveEvent(GameForm& form, int32_t lv, int32_t place) {
    if (lv != 1 && lv != 2)
        return;
    const bool jp = boot::MyFormBase::Jp();
    auto translated = [jp](const char16_t* s, int32_t tickets) {
        const String t = boot::MyFormBase::LT(Text(s));
        return jp ? t : AppData::ReplaceRate(t, tickets);
    };
    const int32_t tickets = lv == 1 ? 1 : 3;
    String talk = boot::MyFormBase::LT(Text(lv == 1 ? kAward80 : kAward100));
    talk = talk.Replace(String(u"<0>"), M::GetPlaceName(place))
               .Replace(String(u"<1>"), Text(lv == 1 ? u"80" : u"100"));
    const String event = translated(lv == 1 ? kAwardEvent80 : kAwardEvent100, tickets);
    form.Talk(talk);
    form.OpenWindow(SubForm::MakeEventForm(event, false, AppData::TicketRate(tickets)),
                    WindowKinds::TYPE_EVENT, event);
}

bool TripChecks::CheckMailOrderNow() {
    return WorldState::Get().now_mail_order != -1;
}

void TripChecks::CheckNotReturnTrack() {
    if (Trip::CheckMoveSaleAvail() && !Trip::CheckMoveSalesNow() && Trip::CheckAllMoveEventActed())
        GameForm::SetMoveTrackReturn();
}

// Gives the events after the first the times 10000, 10001, 10002 and so on, with the trip's end at
// 9999 just before them. The times keep rising, so the order of the log is preserved.
void TripChecks::EndAllMoveSaleLog() {
    Timeline& list = Running();
    for (size_t i = 1; i < list.size(); ++i)
        list[i]->releaseTime_ = 10000 + int64_t(i) - 1;
    Trip::SetMoveSalesEndTime(9999);
}

// Touches the customers only. With no items found, a fully covered place then rates 25 in
// PlaceAchievement.
void TripChecks::DiscoverAllMoveSellCustomer() {
    for (auto&& met : WorldState::Get().moveSellDiscoverCustomer_)
        met = true;
}

bool TripChecks::DepartForScript(int32_t place, int32_t minutes) {
    const int32_t recipes = making::GetHaveRecipeAmount();
    if (!Trip::CheckMoveSaleAvail() || recipes < 1)
        return false;
    // A new shop may hold fewer than three: the first ones go again.
    for (int32_t k = 0; k < 3; ++k)
        Trip::SetMoveSalesSucret(k + 1, making::GetSelectRecipe(k % recipes));
    WorldState& w = WorldState::Get();
    save::HeldWorld& held = save::HeldWorld::Get();
    w.event_minute_to_second = true;
    held.thisPlaceId_ = place;
    held.planNow_ = {0, -1, -1, -1, -1, -1, -1};
    held.thisPlanTime_ = minutes;
    constexpr int32_t kMinutes[] = {30, 60, 120, 240, 480};
    auto& plan = SubForm::Shared().travel;
    plan.thisPlanTimeSelectId_ = 0;
    // Picks the longest preset that doesn't exceed minutes: 100 gives index 1 (60). Below 30 the
    // index stays 0.
    for (int32_t i = 0; i < 5; ++i)
        if (kMinutes[i] <= minutes)
            plan.thisPlanTimeSelectId_ = i;
    // The place, plan, sweets and end time are set before the calculations run. The sell time
    // comes after them because it is written into the first event, which has to exist by then.
    Trip::SetMoveSalesEndTime(TripClock::Now() + minutes);
    Trip::InitAllMovaSalesParam();
    Trip::CulcMoveSaleAll();
    Trip::CulcMoveSaleAllCustomerId();
    Running().front()->sellTime_ = minutes;
    w.nowMoveStartFrame_ = 1;
    w.trackX = 10;
    return true;
}

}  // namespace game::travel
