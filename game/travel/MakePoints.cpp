// Creation points: the store, its regeneration by real time, the heals, and
// the gauge at the top left with its countdown and touch area.

#include <algorithm>

#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"

namespace game::trip {

using core::String;
using state::AppData;
using state::WorldState;
using tovel::vanta::ui::Graphics;
using tovel::vanta::util::Language;

namespace {

AppData& App() {
    return *AppData::GetInstance();
}

// Sums are worked out in 64 bits and pinned here, so a huge add saturates instead of wrapping:
// INT32_MAX plus 1 stays INT32_MAX.
int32_t Clamp32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

constexpr char16_t kHealPopup[] = u"創作ﾎﾟｲﾝﾄが<0>回復";
constexpr char16_t kBeginnerTalk[] =
    u"おや…左上に表示されている創作ポイントが少ないですね…これでは新しいレシピを創作できません。"
    u"\t時間の経過で自然に回復するので、しばらくお客さんの観察をして売上を稼ぐのも良いかと思い"
    u"ます。\tなお今回は私が事前に入手してた<co=0066cc>プレミアチケット</co>を使い回復してみましょ"
    u"う!!";
constexpr char16_t kHealHeader[] = u"創作ﾎﾟｲﾝﾄ回復";
constexpr char16_t kHealText[] = u"創作ﾎﾟｲﾝﾄが<co=ffff00>全回復</co>しました!!";
constexpr char16_t kFullTalk[] = u"創作ﾎﾟｲﾝﾄは満タンです。";
constexpr char16_t kTicketQuestion[] =
    u"<co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>を１枚消費して<br>創作ﾎﾟｲﾝﾄを全回復しますか？";

// Sets the full count again on each call; calls close together restart the display time and do not
// add up.
void ShowGauge() {
    Trip::SetShowMakePointTime(Trip::SHOW_MAKE_POINT_FRAMES);
}

void OpenHealNotice(screen::GameForm& form) {
    const String header = Language::TranslateText(String(kHealHeader));
    const String text = Language::TranslateText(String(kHealText));
    form.OpenWindow(windows::SubForm::MakeSpecialMiniMakeHealForm(header, text),
                    windows::WindowKinds::TYPE_SPECIAL_MINI_MAKE_HEAL, String(kHealText));
}

}  // namespace

int32_t Trip::GetMakePointNow() {
    return App().GetMakePNow();
}

// Without save data the limit reads 0, so callers that clamp to it store 0, and DrawMakePoint has
// to avoid dividing by it.
int32_t Trip::GetMakePointLimit() {
    AppData& app = App();
    return app.HasSaveData() ? app.GetMakePLimit() : 0;
}

int32_t Trip::GetHealWaitTime() {
    return App().GetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME);
}
void Trip::SetHealWaitTime(int32_t seconds) {
    App().SetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME, seconds);
}

// Caps at the limit but has no floor; CheckMakePointLimit lifts a value below zero. With 8 of 10
// points, an add of 5 makes 13, is cut to 10 and resets the wait.
void Trip::AddMakePoint(int32_t add) {
    if (add > 0)
        ShowGauge();
    const int32_t limit = GetMakePointLimit();
    int32_t now = Clamp32(int64_t(GetMakePointNow()) + add);
    if (now > limit)
        now = limit;
    App().SetMakePNow(now);
    // A full store holds one whole period ready, so the first point after spending takes the full
    // time.
    if (now == limit)
        SetHealWaitTime(HEAL_MAKE_POINT_TIME);
}

// Stops at 0 without reporting a shortfall, so the caller must check the balance first. The wait
// is left alone: a countdown already under way goes on from where it was.
void Trip::SubMakePoint(int32_t sub) {
    if (sub > 0)
        ShowGauge();
    int32_t now = Clamp32(int64_t(GetMakePointNow()) - sub);
    if (now < 0)
        now = 0;
    App().SetMakePNow(now);
}

// Stores the value as given: no clamp, no gauge, no change to the wait. CheckMakePointLimit brings
// it back into range.
void Trip::SetMakePointNow(int32_t value) {
    App().SetMakePNow(value);
}
void Trip::SetMakePointLimit(int32_t value) {
    App().SetMakePLimit(value);
}

// Reads the stored limit directly, not through GetMakePointLimit, and caps the sum at
// MAKE_POINT_MAX. The points themselves do not change.
void Trip::ExtendMakePointLimit(int32_t extend) {
    if (extend > 0)
        ShowGauge();
    int32_t limit = Clamp32(int64_t(App().GetMakePLimit()) + extend);
    if (limit >= MAKE_POINT_MAX + 1)
        limit = MAKE_POINT_MAX;
    App().SetMakePLimit(limit);
}

// Brings the store into 0 to limit after raw sets or a lowered limit. Unlike AddMakePoint it never
// touches the wait.
void Trip::CheckMakePointLimit() {
    const int32_t limit = GetMakePointLimit();
    const int32_t now = GetMakePointNow();
    if (now > limit)
        App().SetMakePNow(limit);
    else if (now < 0)
        App().SetMakePNow(0);
}

// Same sum and wait reset as AddMakePoint, but announced by a popup instead of the gauge.
void Trip::HealMakePoint(int32_t add, const String& tempS) {
    const int32_t limit = GetMakePointLimit();
    int32_t now = Clamp32(int64_t(GetMakePointNow()) + add);
    if (now > limit)
        now = limit;
    App().SetMakePNow(now);
    if (now == limit)
        SetHealWaitTime(HEAL_MAKE_POINT_TIME);
    App().AddPopup(tempS, 50);
}

// The number put into the popup is the add that was asked for, before the limit is applied.
void Trip::HealMakePoint(int32_t add) {
    core::StringBuilder amount;
    amount.Append(u"<co=0000FF>").Append(int64_t(add)).Append(u"</co>");
    HealMakePoint(add, Language::LT(String(kHealPopup), amount.ToString()));
}

void Trip::FullHealMakePoint() {
    ShowGauge();
    App().SetMakePNow(GetMakePointLimit());
    SetHealWaitTime(HEAL_MAKE_POINT_TIME);
}

// The limit has to grow first. At 10 of 10 it becomes 11 and the point then fits; the other way
// round the point would be cut off at 10.
void Trip::AddHaveMakeMaxUp() {
    ExtendMakePointLimit(1);
    AddMakePoint(1);
}

void Trip::AddShopMakeMaxUp() {
    making::AddItemStock(ITEM_MAKE_MAX_UP, 1);
}

namespace {

// Whole periods at once, the remainder second by second.
void Regenerate(int32_t n) {
    // A whole period earns one point and brings the countdown back to the same second, so only the
    // remainder has to be stepped. This keeps the loop shorter than one period however long the
    // time away was.
    const int32_t remainder = n % Trip::HEAL_MAKE_POINT_TIME;
    const int32_t periods = n / Trip::HEAL_MAKE_POINT_TIME;
    for (int32_t i = 0; i < remainder; ++i) {
        // Seconds spent at the limit count for nothing. The test is repeated each second because a
        // point gained in this loop can fill the store.
        if (Trip::GetMakePointNow() >= Trip::GetMakePointLimit())
            continue;
        int32_t wait = Trip::GetHealWaitTime();
        // Zero means the last countdown has run out. A new one starts and this same second already
        // counts towards it, so points stay exactly one period apart.
        if (wait == 0) {
            wait = Trip::HEAL_MAKE_POINT_TIME;
            Trip::SetHealWaitTime(wait);
        }
        // A negative wait is left as it is and earns nothing second by second.
        if (wait > 0) {
            Trip::SetHealWaitTime(--wait);
            if (wait == 0)
                Trip::AddMakePoint(1);
        }
    }
    // Also called with 0 periods, which shows no gauge but still trims the store to the limit and
    // resets the wait when it is full.
    Trip::AddMakePoint(periods);
}

}  // namespace

void Trip::CheckHealMakePointTime(int32_t sec) {
    Regenerate(sec);
}

void Trip::CheckHealMakePointTimeOffLineTime(int64_t offTime) {
    Regenerate(int32_t(offTime));
}

// Happens once per flag, at the first check that finds 3 points or fewer. The flag is set after
// both windows have been opened, the talk before the notice.
void Trip::AutoHealMakePoint(screen::GameForm& form) {
    WorldState& w = WorldState::Get();
    if (w.GetFlag(state::Flag::FLAG_FIRST_HEAL_MAKEPOINT) || GetMakePointNow() > 3)
        return;
    const String talk = Language::TranslateText(String(kBeginnerTalk));
    form.OpenWindow(windows::SubForm::MakeTalkForm(talk), windows::WindowKinds::TYPE_TALK,
                    String(kBeginnerTalk));
    OpenHealNotice(form);
    w.SetFlag(state::Flag::FLAG_FIRST_HEAL_MAKEPOINT);
}

void Trip::TouchHealMakePoint(screen::GameForm& form) {
    if (GetMakePointNow() >= GetMakePointLimit()) {
        const String talk = Language::TranslateText(String(kFullTalk));
        form.OpenWindow(windows::SubForm::MakeTalkForm(talk), windows::WindowKinds::TYPE_TALK,
                        String(kFullTalk));
        return;
    }
    // Keeps the gauge drawn while the question is open, even when its display time has run out.
    // AnswerHealMakePoint clears it.
    WorldState::Get().useTicketToHealMakePoint_ = true;
    String text = Language::TranslateText(String(kTicketQuestion));
    // The Japanese question already spells out one ticket; the other languages get their amount
    // through ReplaceRate.
    if (!Language::Japanese())
        text = AppData::ReplaceRate(text, 1);
    auto dialog = windows::SubForm::MakeDialog(
        text, Language::TranslateText(String(windows::SubForm::BUTTONSTR_HAI_IIE)));
    form.dialog_ = dialog;
    form.OpenWindow(dialog, windows::WindowKinds::TYPE_DIALOG, String(kTicketQuestion));
}

// Flag and dialog are dropped first, whatever the answer, so no early return leaves the gauge held
// on. Only result 0 goes on to pay.
void Trip::AnswerHealMakePoint(screen::GameForm& form, int32_t result) {
    WorldState::Get().useTicketToHealMakePoint_ = false;
    form.dialog_ = nullptr;
    if (result != 0)
        return;
    const int32_t price = AppData::TicketRate(1);
    // The balance is tested before the subtraction is tried, and the notice opens only when the
    // subtraction reports success.
    if (App().GetPlatinumMedal() < price || !App().SubPlatinumMedal(price, 0))
        return;
    OpenHealNotice(form);
}

void Trip::SetShowMakePointTime(int32_t frame) {
    WorldState::Get().showMakePoint_ = frame;
}

void Trip::UpdateShowMakePointTime() {
    // A reference, so the decrement lands in WorldState. It stops at 0, which DrawMakePoint takes
    // as hidden.
    int32_t& frames = WorldState::Get().showMakePoint_;
    if (frames > 0)
        --frames;
}

void Trip::DrawMakePoint(Graphics* g, int32_t /*off_x*/, int32_t off_y, bool offsetEnable) {
    const WorldState& w = WorldState::Get();
    if (!g || w.titleNow_ || (w.showMakePoint_ <= 0 && !w.useTicketToHealMakePoint_))
        return;
    const int32_t now = GetMakePointNow();
    const int32_t limit = GetMakePointLimit();
    const int32_t o = offsetEnable ? off_y : 0;
    // No path may return between here and PopOrigin, or the shifted origin would stay for whatever
    // is drawn next.
    g->PushOrigin(3, 6, false);
    {
        state::GraphicsPainter p(g);
        state::drawing::DrawSet(p, AppData::Context().resEffect_.get(), 0, float(o + 23),
                                RESEFFECT_SEB_MAKE_WAIT_FRAME, now == limit ? 1 : 0);
    }
    AppData::DrawNumImage(g, RESCOM_SEB_MOVE_SALE_NUM_MONEY, now, 40, o + 25,
                          Graphics::ANCHOR_RIGHT);
    AppData::DrawNumImage(g, RESCOM_SEB_MOVE_SALE_NUM_MONEY, limit, 59, o + 25,
                          Graphics::ANCHOR_RIGHT);
    if (now != 0) {
        // The point bar is at most 28 long. With 5 of 20 points it is 5 * 28 / 20 = 7, drawn from
        // 29 to 36. The minimum holds it in its frame if the points exceed the limit.
        const int32_t len = limit == 0 ? 0 : std::min<int64_t>(28, int64_t(now) * 28 / limit);
        g->SetColor(255, 241, 156);
        g->DrawLine(29, float(o + 37), float(29 + len), float(o + 37));
    }
    if (now < limit) {
        const int32_t wait = GetHealWaitTime();
        // Grows as the wait falls, 27 units for 600 elapsed seconds: after 200 seconds it is 9. A
        // negative wait shows the bar full.
        const int32_t len = wait < 0 ? 27 : (HEAL_MAKE_POINT_TIME - wait) * 27 / 600;
        g->SetColor(132, 235, 255);
        g->DrawLine(29, float(o + 22), float(30 + len), float(o + 22));
        // Drawn digit by digit: a wait of 605 gives 10 and 05, while 65 gives 1 and 05 with the
        // tens of minutes left out.
        const int32_t minutes = wait / 60, seconds = wait % 60;
        const int32_t y = o + 19;
        if (wait >= 600)
            AppData::DrawNumImage(g, RESCOM_SEB_NUM_HEAL_TIME, minutes / 10, 4, y,
                                  Graphics::ANCHOR_RIGHT);
        AppData::DrawNumImage(g, RESCOM_SEB_NUM_HEAL_TIME, minutes % 10, 10, y,
                              Graphics::ANCHOR_RIGHT);
        AppData::DrawNumImage(g, RESCOM_SEB_NUM_HEAL_TIME, seconds / 10, 21, y,
                              Graphics::ANCHOR_RIGHT);
        AppData::DrawNumImage(g, RESCOM_SEB_NUM_HEAL_TIME, seconds % 10, 27, y,
                              Graphics::ANCHOR_RIGHT);
        // The colon shows on even seconds only, so it blinks as the countdown runs.
        if (seconds % 10 % 2 == 0)
            state::drawing::DrawCommonSeb(g, 11, float(o + 20), RESCOM_SEB_HEAL_TIME_CORON, 0);
    }
    g->PopOrigin();
}

// A touch here arrives as KEY_HEAL_MAKE_POINT, like a key press. The margins widen the 60 by 40
// area around the gauge.
void Trip::SetTouchHealMakePoint(Graphics* g) {
    auto* opt =
        tovel::vanta::ui::TouchOption::Create(tovel::vanta::ui::TouchOption::FLAG_MAX_PRIORITY)
            ->Margin(12, 12, 15, 5);
    boot::GameView::AddTouch(g, boot::GameView::ID_KEYPRESS, 0, 13, 60, 40, KEY_HEAL_MAKE_POINT,
                             opt);
}

void Trip::DrawHealMakePointEffect(Graphics* g) {
    const int32_t v = WorldState::Get().makeHealMakePointEffect;
    if (!g || v < 1 || v > 9)
        return;
    // Three counter values share a frame: 1 to 3 give 4, 4 to 6 give 2, 7 to 9 give 0.
    const int32_t frame = v <= 3 ? 4 : v <= 6 ? 2 : 0;
    state::GraphicsPainter p(g);
    state::drawing::DrawSet(p, AppData::Context().resEffect_.get(), 49, 37,
                            RESEFFECT_ANIM_HEAL_MAKE_POINT, frame);
}

}  // namespace game::trip
