// A person's figure: the aura, the pose by state, the decorations over it.

#include <string>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/floor/DendouJudge.h"
#include "game/floor/FloorDraw.h"
#include "game/persons/Human.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"

namespace game::persons {

using namespace game::floor;

namespace {

using draw::Sheet;
using state::AppData;
using state::WorldState;

constexpr int32_t kSebFire = 32, kSebJumboFire = 203, kSebBehindFigure = 131, kSebLevelUp = 59,
                  kSebFriendMark = 262, kSebFriendLamp = 264;
constexpr int32_t kDigitsMoney = 12, kDigitsSugoroku = 302, kDigitsSugorokuJp = 335;
constexpr int32_t kUpperWithBehind = 111;

// Each channel must lie in 0 to 255, because a larger value would spill into the channel beside
// it. The packing is done in unsigned arithmetic with the top byte set to full alpha: Rgb(200,
// 120, 40) gives 0xFFC87828.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return int32_t(0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
}

}  // namespace

// Layers go from back to front: aura, the figure behind, the pose, decorations, then the judge's
// extras. The argument frame is the caller's counter, while frame_ belongs to this person, and the
// poses differ in which one drives them. Drawing also changes state, such as a clerk's body
// images, direction_ and the friend mark's countdown, so an extra call in a frame has effects.
void Human::Draw(const state::Paint& g, int32_t x, int32_t y, int32_t frame, bool enableAura,
                 bool moveUpper) {
    if (!exist_)
        return;
    // This overwrites the fields themselves, so a body set earlier on a clerk does not survive the
    // first draw.
    if (flagClerk_)
        bodyUpper_ = bodyLower_ = 6;
    draw::Faults& faults = draw::Faults::Get();
    const draw::Faults::InUse fetched(faults);
    // A failure left over from an earlier drawing would otherwise end this person's figure at the
    // first check.
    faults.failed = false;
    // The figure's frames check the drawing state once.
    const tovel::vanta::ui::SebCanvas::SpriteRun run(*g);

    // Persons 17 and 18 wear their own faces at work.
    const int32_t head = flagClerk_ && id_ == 17 ? 83 : flagClerk_ && id_ == 18 ? 84 : head_;
    // The finishing pose replaces the whole figure: no aura, state pose or decoration is drawn
    // while the counter is at least 1.
    if (konekoneEndFrame_ >= 1) {
        DrawCookEnd(g, x, y, head);
        faults.failed = false;
        return;
    }

    // DrawMove and DrawOrder use the same limit of 8, so a customer whose figure they leave out
    // gets no aura either.
    if (regiWaitCount_ <= 8 && enableAura) {
        // One fire image lasts three frames and the cycle nine: frames 0 to 2 give image 0, 3 to 5
        // image 1, 6 to 8 image 2. When several colours are set, the first in the chain wins.
        const int32_t f = frame / 3;
        if (fireNowYellow_)
            DrawFire(g, x - 10, y - 30, f, 0);
        else if (fireNowRed_)
            DrawFire(g, x - 10, y - 30, f, 6);
        else if (fireNowRainbow_)
            DrawFire(g, x - 10, y - 30, f, 9);
        else if (fireNowJumbo_)
            DrawJumboFire(g, x - 18, y - 42, f, 0);
        // A missing fire sprite leaves the figure to be drawn.
        faults.failed = false;
    }

    // From here a failed lookup ends this person's drawing for the frame.
    if (bodyUpper_ == kUpperWithBehind)
        draw::Seb(g, Sheet::Com, kSebBehindFigure, draw::kRunning, x - 13, y - 18);

    // Taken before the switch, so a case that changes direction_ leaves d as it was. DrawMove
    // reads both: d for legs and head, direction_ for whatever is carried.
    const int32_t d = direction_;
    // A state without a case draws no figure, but the decorations below still appear.
    switch (state_) {
        case STATE_WAIT:
            if (flagClerk_)
                DrawWait(g, x, y, head, frame_, 20);
            else
                DrawMove(g, x, y, bodyLower_, bodyUpper_, head, DIRECTION_DOWN,
                         moveUpper ? frame : 0, 4);
            break;
        case STATE_MOVE:
            // Being in the waiting line is tested before iamRegiNow_, so it wins when both hold.
            // Passing 0 as the frame freezes the walk at its first step.
            if (waitRegiNowCount_ >= 1 && regiWalk_ == 0)
                DrawMove(g, x, y, bodyLower_, bodyUpper_, head, DIRECTION_UP, 0, 4);
            else if (iamRegiNow_ >= 1)
                DrawMove(g, x, y, bodyLower_, bodyUpper_, head, DIRECTION_DOWN, 0, 4);
            else
                DrawMove(g, x, y, bodyLower_, bodyUpper_, head, d, frame_, 4);
            break;
        // With y_ above 170 and below 185 neither branch draws a figure.
        case STATE_WAIT_AUTO_DOOR:
            // Between the two sides the person stands inside the door.
            if (y_ <= 170)
                DrawMove(g, x, y, bodyLower_, bodyUpper_, head, DIRECTION_DOWN, 0, 4);
            else if (y_ >= 185)
                DrawMove(g, x, y, bodyLower_, bodyUpper_, head, DIRECTION_UP, 0, 4);
            break;
        case STATE_CHARGE_BACK_RIGHT:
        case STATE_CHARGE_BACK_LEFT:
            DrawRepair(g, x + 4, y, head, false, frame / 2);
            break;
        case STATE_OZIGI:
            DrawOzigi(g, x, y, head);
            break;
        case STATE_COOK:
            DrawCook(g, x, y, head);
            break;
        case STATE_PICK_DOUGH:
            DrawPickDough(g, x, y, head, pickDoughFrame_);
            break;
        case STATE_OPEN_OVEN:
            DrawOpenOven(g, x, y, head, frame_);
            break;
        case STATE_CHARGE_FRONT_RIGHT:
            // DrawRepair moves the box 12 pixels further left when direction_ is left, so the
            // direction is set before the call. The new value stays on the person after drawing.
            direction_ = DIRECTION_DOWN;
            DrawRepair(g, x + 4, y, head, true, frame / 2);
            break;
        case STATE_CHARGE_FRONT_LEFT:
            DrawRepair(g, x + 4, y, head, true, frame / 2);
            break;
        case STATE_REGI:
            DrawRegi(g, x, y, head, frame);
            break;
        case STATE_REGI_STAY:
            DrawRegiStay(g, x, y, head);
            break;
        case STATE_TAKING_STOCK:
            DrawTakingStock(g, x, y, head, frame);
            break;
        case STATE_EAT:
        case STATE_DENDOU_SAITEN:
            DrawEat(g, x, y, bodyLower_, bodyUpper_, head, d, frame_, 10);
            break;
        case STATE_CLAP:
            DrawClap(g, x, y, bodyUpper_, head, d);
            break;
        case STATE_STAND:
            DrawMove(g, x, y, bodyLower_, bodyUpper_, head, d, 0, 4);
            break;
        case STATE_WIN:
            DrawWin(g, x, y, head, d);
            break;
        case STATE_HURRY:
            DrawHurry(g, x, y, bodyLower_, bodyUpper_, head, d, frame_, 4);
            break;
        case STATE_ORDER:
            DrawOrder(g, x, y, bodyLower_, bodyUpper_, head, d, 0, 4);
            break;
        default:
            break;
    }
    // Poses that finish with EndCaught have already cleared the flag, so this exit serves those
    // without it, such as DrawWait, DrawCook and DrawRegi.
    if (faults.failed) {
        faults.failed = false;
        return;
    }

    if (AppData::GetInstance()->GetSaveInt(state::SAVEI_LIKE_SCOPE_SELECT) == 0)
        DrawLikeSweetsIcon(g, x, y);
    DrawEffect(g, x, y);
    DrawIAmFriendLamp(g, x, y);
    DrawIAmFriend(g, x, y);
    DrawSugorokuNo(g, x, y);
    // A failed decoration costs the person the debug text and the judge's extras as well.
    if (faults.failed) {
        faults.failed = false;
        return;
    }

    const WorldState& w = WorldState::Get();
    if (tovel::common::cfg::Config::DEBUG && w.debugFPS_) {
        const core::String text =
            core::String::FromUtf8("waitRegiNowCount_:" + std::to_string(waitRegiNowCount_));
        const float px = float(core::FloatToInt(x_)), py = float(core::FloatToInt(y_));
        g->SetColor(Rgb(255, 255, 255));
        // Four white copies, each one pixel off in a different direction, form an outline under
        // the black text. The black copy must come last to stay readable.
        g->DrawString(text, px - 21, py - 47, 0);
        g->DrawString(text, px - 19, py - 47, 0);
        g->DrawString(text, px - 20, py - 48, 0);
        g->DrawString(text, px - 20, py - 46, 0);
        g->SetColor(Rgb(0, 0, 0));
        g->DrawString(text, px - 20, py - 47, 0);
    }

    // The judge's notes, balloon and fireworks are drawn over its figure.
    if (judgeFlag_)
        DrawOverJudge(g, *this, x, y);
}

// The argument kind is the first of three consecutive images: kind 6 with frame 4 draws image 6 +
// 4 % 3 = 7. The frame must not be negative, as the remainder would then step below kind.
void Human::DrawFire(const state::Paint& g, int32_t x, int32_t y, int32_t frame, int32_t kind) {
    draw::Frame(g, Sheet::Com, kSebFire, kind + frame % 3, x, y);
    WorldState& w = WorldState::Get();
    // Flag and delay are set together, so later fires do not restart the delay. While dendouNow_
    // holds neither is touched, which leaves the first aura still to come.
    if (!state::MakingState::Get().dendouNow_ && !w.GetFlag(state::Flag::FIRST_AURA)) {
        w.SetFlag(state::Flag::FIRST_AURA);
        w.SetDelay(state::Delay::DELAY_AURA, 40);
    }
}

// It shares the three-image cycle of DrawFire but does not touch FIRST_AURA, so a jumbo fire
// starts no delay.
void Human::DrawJumboFire(const state::Paint& g, int32_t x, int32_t y, int32_t frame,
                          int32_t kind) {
    draw::Frame(g, Sheet::Com, kSebJumboFire, kind + frame % 3, x, y);
}

void Human::DrawLikeSweetsIcon(const state::Paint& g, int32_t x, int32_t y) {
    const WorldState& w = WorldState::Get();
    if (!flagCustomer_ || !w.showLikeIcon_)
        return;
    // The 14 by 13 rectangle is laid first and the 12 by 11 one over it, one pixel in, which
    // leaves a one-pixel border.
    g->SetColor(Rgb(200, 120, 40));
    g->FillRect(float(x - 7), float(y - 40), 14, 13);
    const int32_t like = data::Character::GetCharaLikeType(id_);
    const int32_t material = data::Character::GetCharaLikeTypeFromIconId(like);
    int32_t inner = Rgb(240, 250, 255);
    // One available shelf with the liked material is enough to make the background blink. It
    // changes every ten counts: regularCount_ 25 gives 2, the paler yellow, and 35 gives 3, the
    // stronger one.
    for (const data::Shelf& s : data::ShopObjects::Get().shelf_) {
        if (s.available_ && s.GetMainMaterialID() == material) {
            inner = w.regularCount_ / 10 % 2 == 1 ? Rgb(255, 225, 100) : Rgb(255, 241, 160);
            break;
        }
    }
    g->SetColor(inner);
    g->FillRect(float(x - 6), float(y - 39), 12, 11);
    draw::Seb(g, Sheet::Box, 0, like, x - 4, y - 37);
}

void Human::DrawEffect(const state::Paint& g, int32_t x, int32_t y) {
    // Just slot 0 of the queue is shown. An effect still waiting stays hidden, but a wait equal to
    // kScriptEmpty does not count as waiting.
    if (effect_[0] == kScriptEmpty || (effectWait_[0] > 0 && effectWait_[0] != kScriptEmpty))
        return;
    const int32_t frameLeft = effectFrame_[0];
    // The number rises as the frames run down: at 30 left it stands at y - 10, at 0 it reaches y -
    // 40. The level-up sprite is held back until 20 frames are left, and UpdateEffect clears lvUP_
    // when the effect ends.
    if (effect_[0] == EFFECT_USE_MONEY) {
        AppData::DrawNumMoneyImage(g, kDigitsMoney, purchaseSweets_, x - 6, y + frameLeft - 40);
    } else if (effect_[0] == EFFECT_SATISFACTION && satisfaction_ >= LVUP_NEED_SATISFATION &&
               lvUP_ && frameLeft <= 20) {
        draw::Seb(g, Sheet::Com, kSebLevelUp, draw::kRunning, x - 22, y - 35);
        // The queue drops it while the same notice waits.
        AppData::GetInstance()->AddPopupCharaLevelUp(u"", GetLevelUpMoney(), this, 90);
    }
}

void Human::DrawIAmFriendLamp(const state::Paint& g, int32_t x, int32_t y) {
    if (IsFriendCustomer())
        draw::Seb(g, Sheet::Com, kSebFriendLamp, frame_ / 10 % 2, x + 1, y - 27);
}

void Human::DrawIAmFriend(const state::Paint& g, int32_t x, int32_t y) {
    if (!IsFriendCustomer() || showFriendMark_ <= 0)
        return;
    // The mark's life is counted in draws, not updates, so it does not run down while Draw returns
    // before reaching this point.
    --showFriendMark_;
    draw::Seb(g, Sheet::Com, kSebFriendMark, draw::kRunning, x - 12, y - 8);
}

void Human::DrawSugorokuNo(const state::Paint& g, int32_t x, int32_t y) {
    if (!pickSucretFlag_ || goHomeNow_ || sugorokuNo_ <= 0)
        return;
    using screen::GameForm;
    if (!GameForm::CheckNowSugorokuIs() || GameForm::CheckSugorokuClear() ||
        WorldState::Get().selectChelfFlag_)
        return;
    // The stored number is one higher than the one shown: sugorokuNo_ 1 draws 0, and 0 or less has
    // already returned.
    AppData::DrawNumImage(g, GameForm::CheckJpModeNowIs() ? kDigitsSugorokuJp : kDigitsSugoroku,
                          sugorokuNo_ - 1, x, y - 35, 2);
}

}  // namespace game::persons
