// The trip's status outside its windows: the small panel over the shop's
// bottom bar, the live log's status bar, the truck strip and the treasure
// strip on which a finished trip's treasures come out one by one.

#include <algorithm>

#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"
#include "game/travel/TripSimulation.h"
#include "game/trip/MoveItem.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::trip {

using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::Graphics;
using travel::TripClock;

namespace {

// The anchors passed to the number and text calls: with kRight the given x is the right edge, with
// kCentre the middle.
constexpr int32_t kRight = Graphics::ANCHOR_RIGHT;
constexpr int32_t kCentre = Graphics::ANCHOR_CENTER;

void Effect(const Paint& p, float x, float y, int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*p, AppData::Context().resEffect_.get(), x, y, seb, frame);
}
void Common(const Paint& p, float x, float y, int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*p, AppData::Context().resCom_.get(), x, y, seb, frame);
}
void Digits(const Paint& p, int32_t seb, int64_t v, int32_t x, int32_t y, int32_t anchor) {
    AppData::DrawNumImage(p, seb, v, x, y, anchor);
}

// Hours, minutes and seconds with the minutes' and seconds' leading zeros.
void Clock(const Paint& p, int32_t s, int32_t y, int32_t xh, int32_t xm, int32_t xs, int32_t zm,
           int32_t zs) {
    const int32_t seb = Trip::RESCOM_SEB_MOVE_SALE_NUM_MONEY;
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds. The numbers come without padding, so the
    // two checks below add a zero at zm and at zs, and it reads 1 02 05. With 10 or more, the
    // number's own first digit stands there instead.
    const int32_t m = s % 3600 / 60, sec = s % 60;
    Digits(p, seb, s / 3600, xh, y, kRight);
    Digits(p, seb, m, xm, y, kRight);
    Digits(p, seb, sec, xs, y, kRight);
    if (m < 10)
        Digits(p, seb, 0, zm, y, kRight);
    if (sec < 10)
        Digits(p, seb, 0, zs, y, kRight);
}

// Reads a motion table and gives 0 for a position before its start or past its end, so callers can
// pass a frame difference without checking it.
template <class T>
int32_t At(const T& table, int32_t pos) {
    return pos >= 0 && size_t(pos) < table.size() ? table[size_t(pos)] : 0;
}

// Draws the small panel, or nothing when no trip is out. The y is taken above temp_y and follows
// the bottom bar's offset and the popup's slide; a running sugoroku lifts it 30 more.
void DrawMini(const Paint& p, int32_t temp_y, bool timeZero) {
    if (!Trip::CheckMoveSalesNow())
        return;
    const WorldState& w = WorldState::Get();
    int32_t y = temp_y - w.command_off_y - 53 + Trip::PopupOffset();
    if (w.sugorokuNow_)
        y -= 30;
    // Without the server time only the failure panel shows: the stamina and the countdown are
    // skipped altogether.
    if (!AppData::GetInstance()->CheckGetServerTimeIs()) {
        Effect(p, 116, float(y), Trip::RESEFFECT_SEB_MOVE_INFO_NET_FAILED, 0);
        return;
    }
    Effect(p, 116, float(y), Trip::RESEFFECT_SEB_MOVE_SELL_MINI_WINDOW, 0);
    y += 2;
    Digits(p, Trip::RESCOM_SEB_NUMBER00, Trip::GetMoveSalesStamina(), 233, y, kRight);
    if (!timeZero) {
        // The countdown reads TripClock, so it stands still while a TripClock::Hold lives. With
        // timeZero no time is worked out at all, and a running animation takes the digits' place
        // further down.
        const auto s = int32_t(Trip::GetMoveSalesEndTime() - TripClock::Now());
        Clock(p, s, y, 158, 175, 192, 169, 186);
    }
    // Eight pictures, each kept for 20 frames, so the cycle repeats after 160.
    Effect(p, 121, float(y), Trip::RESEFFECT_SEB_MINI_TRACK, w.frame_ / 20 % 8);
    if (timeZero)
        state::drawing::DrawSetRunning(*p, AppData::Context().resCom_.get(), 149, float(y),
                                       Trip::RESCOM_SEB_MAMONAKU);
}

void DrawStatusBar(const Paint& p, int32_t y) {
    // Everything up to PopOrigin is placed relative to y. The pop must stay paired with this push,
    // or whatever is drawn afterwards would be shifted too.
    p->PushOrigin(0, float(y));
    Common(p, 0, 208, Trip::RESCOM_SEB_MOVE_SELL_INFO_BAR, 2);
    Digits(p, Trip::RESCOM_SEB_NUMBER00, Trip::GetMoveSalesStamina(), 102, 213, kCentre);
    Digits(p, Trip::RESCOM_SEB_NUMBER00, Trip::GetMoveSalesCharm(), 161, 213, kCentre);
    Digits(p, Trip::RESCOM_SEB_NUMBER00, Trip::GetMoveSalesKutikomi(), 221, 213, kCentre);
    AppData::DrawNumMoneyCommaImage(
        p, AppData::Context().resCom_.get(), Trip::RESCOM_SEB_MOVE_SALE_NUM_MONEY, AppData::NO_SEB,
        Trip::GetMoveSalesUriageSum(), AppData::NO_SEB, 145, 225, 0, kRight);
    // Room for treasures: the cargo limit plus what the equipment adds, less the equipment's
    // weight, and at most 50, which is also the size of the treasure queue. A cargo of 14 with 6
    // added and a weight of 8 leaves 12. The sum is made in 64 bits, so it cannot overflow before
    // it is capped.
    const int32_t room = std::min<int64_t>(
        50, int64_t(Equip::GetEquipTresure()) + Trip::GetNowMaxCargo() - Equip::GetEquipWeight());
    const bool ja = tovel::vanta::util::Language::Japanese();
    // Treasures held so far, then the room for them. The Japanese layout sets both a few pixels
    // further left.
    Digits(p, Trip::RESCOM_SEB_NUMBER00_GREEN, Trip::GetNowTresureAmount(), ja ? 210 : 213, 225,
           kRight);
    Digits(p, Trip::RESCOM_SEB_NUMBER00_GREEN, room, ja ? 233 : 235, 225, kRight);
    Clock(p, Trip::GetMoveSellRestTime(), 225, 12, 29, 46, 23, 40);
    p->PopOrigin();
}

// Draws the truck while a departure or a return is running; a negative start and a negative end
// frame together mean neither is. It only reads trackX, so the truck's movement has to be advanced
// elsewhere.
void DrawTruck(const Paint& p, int32_t gameH) {
    WorldState& w = WorldState::Get();
    if (w.nowMoveStartFrame_ < 0 && w.nowMoveEndFrame_ < 0)
        return;
    const int32_t o = Trip::PopupOffset();
    // The picture changes every second frame: 0 and 1 when leaving, 2 and 3 when coming back.
    int32_t frame = w.frame_ / 2 % 2;
    if (w.nowMoveEndFrame_ >= 0) {
        // A return cuts a departure short.
        w.nowMoveStartFrame_ = -1;
        frame += 2;
    }
    auto* back = AppData::Context().resBack_.get();
    const int32_t image = Trip::RESBACK_IMG_BACK_MINI_SHOP;
    // The back picture is left out if its set or the image itself is not loaded; the truck is
    // drawn either way.
    if (back && image < back->img.Length() && back->img[image]) {
        auto* picture = back->img[image].get();
        p->DrawImage(picture, 0, float(gameH + o - 71), 0, 0, picture->GetWidth(),
                     picture->GetHeight());
    }
    Common(p, float(w.trackX), float(gameH + o - 67), Trip::RESCOM_SEB_TRACK, frame);
}

// Draws the treasure strip from the queue that UpdateEventItem counts down. It also changes state:
// it fills the caption buffer and runs down its timer, so it should run once a frame. A second
// call in the same frame would shorten the captions.
void DrawTreasures(const Paint& p) {
    WorldState& w = WorldState::Get();
    if (!Trip::CheckDrawTresureEvent() || w.nowMoveEndFrame_ >= 0 || w.mainMenuOn_)
        return;
    constexpr int32_t kSlots = state::world::Travel::TRESURE_AMOUNT_MAX;
    p->PushClip(21, 186, 198, 22);
    p->SetColor(int32_t(0xFF000000));
    p->FillRect(0, 186, 240, 22);
    p->SetColor(int32_t(0xFFFFFFFF));
    p->FillRect(137, 186, 103, 22);
    Common(p, -22, -37, Trip::RESCOM_SEB_TRESURE_BOTTOM, 0);
    p->PopClip();

    p->PushClip(21, 186, 198, 21);
    // Times in the queue are running sums, so the lowest slot still above 0 is the next one to
    // open. The row of boxes is placed by it.
    int32_t first = -1;
    for (int32_t i = 0; i < kSlots; ++i)
        if (w.tresureEventActTime_[size_t(i)] > 0) {
            first = i;
            break;
        }
    if (first >= 0) {
        const int32_t o = RevealOffset(w.tresureEventRare_[size_t(first)]);
        // A later box becomes first with exactly RevealOffset + 58 frames left, so the slide
        // starts at table position 58 for every rarity and runs downwards. The flag holds the row
        // at 23 until the first treasure is done, so that one does not slide in.
        const int32_t base = w.GetFlag(state::Flag::FLAG_FIRST_RESULT_TRESURE)
                                 ? 23
                                 : At(w.tresure_off_x, w.tresureEventActTime_[size_t(first)] - o);
        int32_t r = 0, n = 0;
        for (int32_t i = 0; i < kSlots; ++i) {
            const int32_t act = w.tresureEventActTime_[size_t(i)];
            if (act <= 0)
                continue;
            const int32_t rarity = w.tresureEventRare_[size_t(i)];
            // Rarities 1 to 3 pick the closed boxes 0 to 2, and adding 3 gives the opened ones. A
            // slot with another rarity keeps the picture of the box before it.
            if (rarity >= 1 && rarity <= 3)
                r = rarity - 1;
            // The box opens in the same frame in which the item starts to rise below. A rare one
            // has the offset -21, so it opens once fewer than 27 frames are left.
            const bool out = act < RevealOffset(rarity) + 48;
            // Boxes stand 23 pixels apart, the next to open furthest right. With the base at 23
            // they are at 82, 59, 36 and so on to the left, where the clip cuts them off.
            Common(p, float(base - 23 * n + 59), 194, Trip::RESCOM_SEB_TRESURE_BOX,
                   out ? r + 3 : r);
            ++n;
        }
    }
    p->PopClip();

    if (w.tresureItemBufTime > 0) {
        p->SetColor(int32_t(0xFF000000));
        p->SetFontSize(9);
        p->DrawString(w.tresureItemBuf, 174, 192, kCentre);
        windows::SubForm::DrawRareGauge(p, w.tresureRareBuf, 141, 187);
        // When the caption runs out the buffer is released, and an item in the air can fill it
        // again further down in this same call.
        if (--w.tresureItemBufTime == 0)
            w.tresureItemBufWait = 0;
        Effect(p, 117, 190, Trip::RESEFFECT_SEB_MOVE_REWARD_ICON, w.tresureIconBuf);
        Common(p, 116, 185, Trip::RESCOM_SEB_TRESURE_BOTTOM_GET, 0);
    }

    bool inAir = false;
    for (int32_t i = 0; i < kSlots; ++i) {
        const int32_t act = w.tresureEventActTime_[size_t(i)];
        const int32_t rarity = w.tresureEventRare_[size_t(i)];
        const int32_t o = RevealOffset(rarity);
        // An item is in the air from o + 47 frames left down to 1: that is 26 frames for a rare
        // one, 11 for an uncommon one and 8 for a normal one.
        if (act <= 0 || act >= o + 48)
            continue;
        inAir = true;
        // Every jump starts at table position 47. A rare item plays it down to 22, an uncommon one
        // to 37 and a normal one to 40, so the commoner kinds simply stop earlier.
        const int32_t h = At(w.jump_tresure_item_y, act - o);
        const int32_t kind = w.tresureEventKind_[size_t(i)];
        const int32_t param = w.tresureEventParam_[size_t(i)];
        int32_t icon = 0, rare = 0;
        core::String text;
        if (kind == state::world::Travel::TRESURE_KIND_EVENT) {
            Effect(p, 90, float(195 - h), Trip::RESEFFECT_SEB_MOVE_REWARD_ICON, 1);
            icon = 1;
            rare = MoveItem::GetEventRewardRare(param);
            text = MoveSellOccurence::GetEventName(param);
        } else if (kind == state::world::Travel::TRESURE_KIND_MEDAL) {
            Effect(p, 90, float(190 - h), Trip::RESEFFECT_SEB_MOVE_REWARD_ICON, 2);
            icon = 2;
            rare = MoveItem::GetMedalRewardRare(param);
            core::StringBuilder sb;
            sb.Append(param);
            text = tovel::vanta::util::Language::LT(core::String(u"満足ﾒﾀﾞﾙ <0>枚"), sb.ToString());
        } else {
            Effect(p, 90, float(192 - h), Trip::RESEFFECT_SEB_MOVE_REWARD_ICON, 0);
            rare = MoveItem::GetRare(param);
            text = MoveItem::GetName(param);
        }
        // The first frame of a jump fills the caption, and the wait mark keeps later frames from
        // restarting its 16 frames. A rare item stays up longer than that, so its caption is
        // filled a second time.
        if (!w.tresureItemBufWait) {
            w.tresureItemBuf = text;
            w.tresureRareBuf = rare;
            if (rarity >= 1 && rarity <= 3)
                w.tresureItemBufTime = 16;
            w.tresureItemBufWait = 1;
            w.tresureIconBuf = icon;
        }
    }

    p->PushClip(21, 186, 198, 22);
    // The closed cover returns only when the caption is gone and nothing is in the air.
    if (w.tresureItemBufTime <= 0 && !inAir)
        Common(p, -23, -36, Trip::RESCOM_SEB_TRESURE_BOTTOM_CLOSE, 0);
    p->PopClip();

    int32_t f = 0;
    // The clerk changes picture at o + 48, one frame before the box opens.
    if (first >= 0)
        f = w.tresureEventActTime_[size_t(first)] <=
                    RevealOffset(w.tresureEventRare_[size_t(first)]) + 48
                ? 1
                : 0;
    const int32_t wait = w.beforeTresureWait_;
    p->PushClip(98, 186, 17, 21);
    // During the wait before the first box the clerk moves left to x 98, a pixel every two frames.
    // The height switches between 186 and 185 every six frames: a wait of 24 gives 4 - 4, a wait
    // of 30 gives 4 - 5.
    Common(p, float(wait / 2 + 98), float(2 * (wait / 12) - wait / 6 + 186),
           Trip::RESCOM_SEB_OPEN_CLERK, f);
    p->PopClip();
}

}  // namespace

// How far the trip's drawings move for the first popup in the buffer; 0 without one, and then the
// stored positions stay as they were.
int32_t Trip::PopupOffset() {
    AppData* app = AppData::GetInstance();
    WorldState& w = WorldState::Get();
    if (!app || app->popupBuffer_.Size() == 0)
        return 0;
    w.popY = app->popupBuffer_.ElementAt(0)->y_;
    w.newPopY = w.popY;
    // Two pixels below the popup's own y, but never above 0 in value: -10 gives -8, and -1 gives
    // 0.
    w.popY += 2;
    if (w.popY > 0)
        w.popY = 0;
    // Once the offset has reached -20 it is held there while further popups wait, so the drawings
    // do not drop and rise between two of them. oldPopY carries this from one call to the next.
    if (w.oldPopY == -20 && app->popupBuffer_.Size() > 1)
        w.newPopY = w.popY = -20;
    w.oldPopY = w.popY;
    return w.popY;
}

void Trip::DrawMiniMoveSalesParam(const Paint& p, int32_t temp_y, bool timeZero) {
    DrawMini(p, temp_y, timeZero);
}
void Trip::DrawMoveSalesParam(const Paint& p, int32_t y) {
    DrawStatusBar(p, y);
}
void Trip::DrawMailOrderProgress(const Paint& p, int32_t gameH) {
    DrawTruck(p, gameH);
}
void Trip::DrawTresureEventBottom(const Paint& p) {
    DrawTreasures(p);
}
// The overloads taking a plain Graphics pointer draw nothing when it is null, and otherwise do the
// same as those above.
void Trip::DrawMiniMoveSalesParam(Graphics* g, int32_t temp_y, bool timeZero) {
    if (g)
        DrawMini(g, temp_y, timeZero);
}
void Trip::DrawMoveSalesParam(Graphics* g, int32_t y) {
    if (g)
        DrawStatusBar(g, y);
}
void Trip::DrawMailOrderProgress(Graphics* g, int32_t gameH) {
    if (g)
        DrawTruck(g, gameH);
}
void Trip::DrawTresureEventBottom(Graphics* g) {
    if (g)
        DrawTreasures(g);
}

}  // namespace game::trip
