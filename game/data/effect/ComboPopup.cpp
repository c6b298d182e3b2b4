// The combo label: its slide, its landing and its drawing; the judges' sprites.

#include "game/data/effect/ComboPopup.h"

#include <climits>
#include <utility>

#include "game/state/MakingState.h"

namespace game::data::effect {

ComboPopup::ComboPopup(core::String arg, int32_t id, int32_t iconId)
    : arg_(std::move(arg)), id_(id), iconId_(iconId) {}

// Labels of a batch start 30 ticks apart. Label 1 waits through frame 30, moves 5 pixels on each
// of frames 31 to 36, going from -30 to 0, rests, and from frame 65 on moves up again.
void ComboPopup::Move() {
    const int32_t a = 30 * id_;
    if (frame_ > a + 34) {
        exist_ = false;
        y_ -= vy_;
    }
    if (a < frame_ && frame_ <= a + 6)
        y_ += vy_;
    // A label still updated after it has left stops here instead of climbing on without end.
    if (y_ < -200)
        y_ = -200;
}

void ComboPopup::Update(SweetContext& ctx) {
    Move();
    // The remainder returns the counter to 0 instead of letting it reach INT_MAX and overflow.
    frame_ = (frame_ + 1) % INT_MAX;
    if (y_ < 0 || makeEffectEmit_)
        return;
    // Set on landing so that the re-check, the sound and the count happen once, though later ticks
    // also find y_ at 0.
    makeEffectEmit_ = true;
    const int32_t r = ctx.RecheckCombo(iconId_);
    // A result of 0 or less is silent, yet the combo is still counted below.
    if (r > 0)
        ctx.PlaySe(r <= 11 ? 11 : r <= 23 ? 12 : r <= 35 ? 13 : 14);
    ctx.Making().comboAmountNow_ += 1;
}

void ComboPopup::Draw(Graphics* g, int32_t off_y, SweetContext& ctx) const {
    const int32_t y = off_y + y_;
    ctx.DrawSeb(g, SpriteSet::Com, float(x_ + 7), float(y), RESCOM_SEB_COMBO_BACK, 0);
    ctx.DrawText(g, arg_, float(x_ + 38), float(y + 6), 214, 143, 77);
    ctx.DrawText(g, arg_, float(x_ + 38), float(y + 5), 73, 15, 36);
    // The pictures skip the two kinds without a rule's own picture.
    const int32_t n = iconId_ > 12 ? iconId_ + 1 : iconId_;
    // Kind 12 keeps picture 12 and kind 13 moves to 14, so picture 13, which sizes the medals in
    // Effect.cpp, is passed over. Kind 18 becomes 19 and shows none.
    if (n != 1 && n != 9 && n != 19)
        ctx.DrawImage(g, SpriteSet::Combo, n, float(x_ + 13), float(y + 1));
}

void Judge::ChangeSebId() {
    switch (id_) {
        case ID_MAN:
            if (state_ == STATE_STAND)
                sebId_ = 0;
            else if (state_ == STATE_CLAP)
                sebId_ = 4;
            break;
        case ID_WOMAN:
            if (state_ == STATE_STAND)
                sebId_ = 1;
            else if (state_ == STATE_CLAP)
                sebId_ = 5;
            break;
        case ID_CHILD:
            if (state_ == STATE_STAND)
                sebId_ = 2;
            break;
        case ID_CHIYOKO:
            if (state_ == STATE_STAND)
                sebId_ = 3;
            break;
        default:
            break;
    }
}

}  // namespace game::data::effect
