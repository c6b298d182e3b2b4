// The reactions over a person's head: the speech balloon, the face, the
// four-slot effect queue (whose satisfaction effect ends in the level-up) and
// the flying particles, with the contest judge's score balloon.

#include <algorithm>

#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"

namespace game::persons {

using state::AppData;

namespace {

constexpr int32_t kEmpty = kScriptEmpty;
constexpr int32_t kSeLevelUp = 14;
constexpr int32_t kStarParticle = 3;
constexpr int32_t kParticleLife = 45;
constexpr int32_t kSebScoreBalloon = 124, kSebScoreBalloon23 = 200;
constexpr int32_t kDigits = 58, kDigits23 = 192;

// Signed overflow is undefined in C++, so the subtraction is done unsigned: the lowest int32 value
// becomes the highest.
int32_t Decrement(int32_t v) {
    return int32_t(uint32_t(v) - 1u);  // wraps as the game's ints do
}

// Expects the level just reached: 14 gives 1, 15 gives 2, 50 gives 3, 99 still 3, and 100 gives 5.
// The star pattern in UpdateEffect is built for exactly these four results.
int32_t MedalsForLevel(int32_t level) {
    if (level > 99)
        return 5;
    if (level >= 50)
        return 3;
    if (level >= 15)
        return 2;
    return 1;
}

// A missing sheet, an index out of range or an empty entry draws nothing and leaves draw::Faults
// alone. A negative frame selects the call without a frame number.
void DrawCommon(const state::Paint& g, int32_t x, int32_t y, int32_t seb, int32_t frame = -1) {
    const auto& com = state::GameContext::Current().resCom_;
    if (!com || seb < 0 || seb >= com->seb.size() || !com->seb[seb])
        return;
    if (frame < 0)
        com->DrawSeb(*g, float(x), float(y), seb);
    else
        com->DrawSeb(*g, float(x), float(y), seb, frame);
}

}  // namespace

void Human::UpdateFukidashi(bool mainLoop) {
    if (fukidashi_ == -1)
        return;
    if (fukidashiWait_ >= 1) {
        // The delay runs down in the main loop alone, but once it is over the display time runs in
        // either case. The call that brings the wait from 1 to 0 goes straight on to count a
        // display frame.
        if (mainLoop)
            --fukidashiWait_;
        if (fukidashiWait_ > 0)
            return;
    }
    fukidashiFrame_ = Decrement(fukidashiFrame_);
    // The balloon ends below 0, not at 0, so a count of 30 is cleared by the 31st decrement.
    if (fukidashiFrame_ < 0)
        SetFukidashi(-1, -1, -1);
}

void Human::CheckBandFukidashi() {
    if (flagClerk_ || AppData::GetInstance()->GetTime() >= 28800)
        return;
    if (AppData::Random(100) != 1)
        return;
    int32_t kind;
    // The group is drawn first and the balloon within it second, each with its own random number.
    if (AppData::Random(5) < 4) {
        const int32_t pick = AppData::Random(3);
        kind = pick == 0   ? FUKIDASHI_HAYASUGITA
               : pick == 1 ? FUKIDASHI_DOKIDOKI
                           : FUKIDASHI_MADAKANA;
    } else {
        kind = AppData::Random(2) == 1 ? FUKIDASHI_TANOSIMI : FUKIDASHI_OHAYOU;
    }
    SetFukidashi(kind, 30, 10);
}

void Human::UpdateExpression() {
    // The face is set in the one call where the counter goes from 1 to 0. If both counters end
    // together the bad face wins, being written last.
    if (smilePrepare_ > 0 && --smilePrepare_ == 0)
        eatReaction_ = REACTION_SMILE;
    if (badPrepare_ > 0 && --badPrepare_ == 0)
        eatReaction_ = REACTION_BAD;
}

void Human::SetEffect(int32_t kind, int32_t value, int32_t frame) {
    SetEffect(kind, value, frame, 0);
}

void Human::SetEffect(int32_t kind, int32_t value, int32_t frame, int32_t wait) {
    // The first free slot is taken, and with all four in use the new effect is silently dropped.
    // All four arrays are written at the same index, since together they describe one effect.
    for (size_t i = 0; i < effect_.size(); ++i) {
        if (effect_[i] == kEmpty || effect_[i] < 0) {
            effect_[i] = kind;
            effectValue_[i] = value;
            effectFrame_[i] = frame;
            effectWait_[i] = wait;
            return;
        }
    }
}

void Human::ClearEffect() {
    effect_.fill(kEmpty);
    effectValue_.fill(kEmpty);
    effectFrame_.fill(kEmpty);
    effectWait_.fill(kEmpty);
}

void Human::UpdateEffect(bool mainLoop) {
    // The wait is lowered before it is tested, so a wait of 1 reaches 0 and the effect's first
    // frame is counted in the same call.
    if (effectWait_[0] > 0)
        --effectWait_[0];
    if (effect_[0] == kEmpty || effectWait_[0] != 0)
        return;
    effectFrame_[0] = Decrement(effectFrame_[0]);
    if (effectFrame_[0] >= 0)
        return;
    // Outside the main loop a finished effect is discarded without its level-up or change of face.
    if (!mainLoop) {
        effect_[0] = effectValue_[0] = effectFrame_[0] = kEmpty;
        return;
    }
    if (effect_[0] == EFFECT_SATISFACTION && money_lv_ <= LV_MAX - 1) {
        if (effectValue_[0] < 0)
            effectValue_[0] = 0;
        if (satisfaction_ >= LVUP_NEED_SATISFATION) {
            // Clearing lvUP_ makes the reward a single one: a later satisfaction effect with the
            // flag down just brings the smile.
            if (lvUP_) {
                lvUP_ = false;
                // The level rises before the medals are worked out, so going from 14 to 15 already
                // earns 2.
                ++money_lv_;
                AppData& app = *AppData::GetInstance();
                app.PlaySe(kSeLevelUp);
                LevelUpLikeSweetsParam();
                const int32_t medals = MedalsForLevel(money_lv_);
                app.AddMedal(medals);
                const int32_t x = core::FloatToInt(x_);
                const int32_t y = core::FloatToInt(y_ - 62);
                const int32_t ground = core::FloatToInt(y_ - 45);
                auto star = [&](int32_t at, int32_t vx) {
                    effectBurst_.emplace_back(kStarParticle, 1, at, y, ground, false, vx);
                };
                // As many stars fly as medals are given: one goes straight, two go left and right,
                // three do both, and five add a faster pair starting three pixels to either side.
                if (medals == 2) {
                    star(x, -1);
                    star(x, 1);
                } else {
                    star(x, 0);
                    if (medals >= 3) {
                        star(x, -1);
                        star(x, 1);
                    }
                    if (medals == 5) {
                        star(core::FloatToInt(x_ - 3), -2);
                        star(core::FloatToInt(x_ + 3), 2);
                    }
                }
                satisfaction_ = 0;
            }
            eatReaction_ = REACTION_SMILE;
        } else {
            eatReaction_ = eatUpSatisfaction_ <= 0 ? REACTION_BAD : REACTION_SMILE;
        }
    }
    // The delays stay with their slots.
    for (size_t i = 0; i + 1 < effect_.size(); ++i) {
        effect_[i] = effect_[i + 1];
        effectValue_[i] = effectValue_[i + 1];
        effectFrame_[i] = effectFrame_[i + 1];
    }
    // The last slot is freed after the shift; otherwise its effect would stand in two slots and
    // play twice.
    effect_[3] = effectValue_[3] = effectFrame_[3] = kEmpty;
}

void Human::ActEffect() {
    if (effectBurst_.empty())
        return;
    // Particles move before the old ones are removed, so one that passes the age limit in this
    // update is gone before the next draw.
    effectBurst_.UpdateShop();
    effectBurst_.EraseFramesAbove(kParticleLife);
}

void Human::DrawEffectBurst(tovel::vanta::ui::Graphics* g) const {
    effectBurst_.DrawShop(g);
}

// It is placed by the person's own x_ and y_, with offY as a vertical shift, not by coordinates
// from the caller.
void Human::DrawTempFukidashi(const state::Paint& g, int32_t point, int32_t offY) const {
    const state::WorldState& w = state::WorldState::Get();
    const int32_t x = core::FloatToInt(x_);
    const int32_t y = core::FloatToInt(y_) + offY;
    if (w.nowConcourId_ == 23) {
        DrawCommon(g, x - 18, y - 56, kSebScoreBalloon23, frame_ / 5 % 2);
        AppData::DrawNumImage(g, kDigits23, point, x, y - 49, 2);
        return;
    }
    // Level 3 of contest 22 puts the balloon 30 pixels higher, at -75 instead of -45. The digits
    // are placed relative to b and move with it.
    const int32_t b = w.nowConcourId_ == 22 && w.nowConcourLv_ == 3 ? -75 : -45;
    DrawCommon(g, x - 13, y + b, kSebScoreBalloon);
    AppData::DrawNumImage(g, kDigits, point, x, y + b + 2, 2);
}

}  // namespace game::persons
