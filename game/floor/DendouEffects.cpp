// The judge's effects: the notes that carry a tasted slot's points to the
// making screen's gauge, the small fireworks where they land, the fireworks
// over the judge, the flash and the row of flames.

#include <algorithm>
#include <exception>

#include "framework/core/Log.h"
#include "framework/resource/ResourceManager.h"
#include "game/floor/DendouJudge.h"
#include "game/floor/FloorDraw.h"
#include "game/persons/Human.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"

namespace game::floor {

using persons::Human;

namespace {

constexpr int32_t RESEFFECT_SEB_EXPLOSION_00 = 3, RESEFFECT_SEB_FIREWORKS = 66,
                  RESEFFECT_SEB_SPECIAL_MANZOKU = 70;
constexpr int32_t RESCOM_SEB_INTEREST_FIRE = 227;
constexpr int32_t ID_ONPU = 1;
// A note's frame when it lands on the gauge, and when it is gone.
constexpr int32_t kNoteLands = 40, kNoteGone = 70;

void Draw(const state::Paint& g, const core::Ref<tovel::vanta::ui::ResourceManager>& set,
          int32_t seb, int32_t frame, int32_t x, int32_t y) {
    // The bounds are tested before the entry is looked up. A missing set or picture simply draws
    // nothing.
    if (!set || seb < 0 || seb >= set->seb.size() || !set->seb[seb])
        return;
    set->DrawSeb(*g, float(x), float(y), seb, frame);
}

void Effect(const state::Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    Draw(g, state::GameContext::Current().resEffect_, seb, frame, x, y);
}

void LogLoop(const std::exception& e) {
    tovel::vanta::util::Log::Info(core::String(u"Human ActEffectDendou"), &e);
}

// The flash's second, additive draw repeats the figure only.
bool flashPass = false;

}  // namespace

void DrawOverJudge(const state::Paint& g, Human& judge, int32_t, int32_t) {
    // DendouDraw raises this flag around its second figure draw, so the effects appear once and
    // not doubled in the flash.
    if (flashPass)
        return;
    judge.DrawHanabi(g);
    judge.DrawSpecialHanabi(g);
    judge.DrawEffectBurstDendou(g);
    judge.DrawDendouUpHanabi(g);
}

}  // namespace game::floor

namespace game::persons {

using namespace game::floor;

// Releases at most one note of each size per call, so a counter of 5 is spread over five calls and
// at most three notes start together.
void Human::UpdateEmitDendouEffect() {
    const int32_t x = GetDrawX(), y = GetDrawY();
    // A hall-of-fame particle: it hands its points over when it arrives.
    auto note = [&](int32_t size, int32_t dx, int32_t ground) {
        effectBurst_.emplace_back(ID_ONPU, size, x + dx, y - 35, ground, false, 0, 0, 0);
    };
    if (dendou_emit_onpu_1 > 0) {
        --dendou_emit_onpu_1;
        note(1, 3, 192);
    }
    if (dendou_emit_onpu_3 > 0) {
        --dendou_emit_onpu_3;
        note(2, 1, 189);
    }
    if (dendou_emit_onpu_5 > 0) {
        --dendou_emit_onpu_5;
        note(3, -1, 185);
    }
}

void Human::ActEffectDendou() {
    try {
        for (size_t i = 0; i < effectBurst_.size();) {
            // Works on a copy, so the Set below is needed to keep the update.
            data::effect::Effect e = effectBurst_[i];
            e.UpdateDendou();
            effectBurst_.Set(i, e);
            // The equality makes the landing happen on a single frame, giving one small firework
            // per note; the note itself lives on until it passes kNoteGone.
            if (e.frame_ == kNoteLands)
                SetDendouUpHanabi(core::FloatToInt(e.x_), core::FloatToInt(e.y_));
            // Erasing moves the next note into slot i, so i advances only when nothing was
            // removed.
            if (e.frame_ > kNoteGone)
                effectBurst_.erase(i);
            else
                ++i;
        }
    } catch (const std::exception& e) {
        LogLoop(e);
    }
}

// Only removes notes past their last frame; it neither moves them nor starts fireworks.
void Human::ActEffectDendou2() {
    effectBurst_.EraseWhere([this](size_t i) { return effectBurst_.frame_(i) > kNoteGone; });
}

void Human::DrawEffectBurstDendou(const state::Paint& g) {
    const state::WorldState& w = state::WorldState::Get();
    // While either flag is set DrawDendou is not called at all, so whatever it does besides
    // painting is held back too.
    if (w.selectChelfFlag_ || w.setSweetsNow_)
        return;
    // Drawing hands a particle's value over, which it keeps.
    effectBurst_.Each([&](data::effect::Effect& e) { e.DrawDendou(g->GetGraphics()); });
}

// A frame of -1 marks a free slot. When all slots are busy the landing goes without fireworks.
void Human::SetDendouUpHanabi(int32_t x, int32_t y) {
    for (size_t k = 0; k < dendouManzokuUpHanabiFrame_.size(); ++k) {
        if (dendouManzokuUpHanabiFrame_[k] != -1)
            continue;
        dendouManzokuUpHanabiFrame_[k] = 16;
        dendouManzokuUpHanabiX_[k] = x;
        dendouManzokuUpHanabiY_[k] = y;
        return;
    }
}

void Human::UpdateDendouUpHanabi() {
    for (int32_t& c : dendouManzokuUpHanabiFrame_)
        if (c >= 0)
            --c;
}

void Human::DrawDendouUpHanabi(const state::Paint& g) const {
    for (size_t k = 0; k < dendouManzokuUpHanabiFrame_.size(); ++k) {
        const int32_t c = dendouManzokuUpHanabiFrame_[k];
        // Counts 15 down to 1 show pictures 0 to 4, three counts each: 15 gives 0, 12 gives 1, 1
        // gives 4. The starting count of 16 is not drawn, so the burst appears after the first
        // update.
        if (c >= 1 && c <= 15)
            Effect(g, RESEFFECT_SEB_EXPLOSION_00, (15 - c) / 3, dendouManzokuUpHanabiX_[k],
                   dendouManzokuUpHanabiY_[k] + 10);
    }
}

void Human::DrawHanabi(const state::Paint& g) const {
    const int32_t c = drawHanabi_;
    // Four pictures of three counts each: 12 gives picture 0 and 1 gives 11 / 3 = 3.
    if (c >= 1 && c <= 12)
        Effect(g, RESEFFECT_SEB_FIREWORKS, (12 - c) / 3, GetDrawX() - 24, GetDrawY() - 50);
}

void Human::DrawSpecialHanabi(const state::Paint& g) const {
    const int32_t c = drawSpecialHanabi_;
    // Eight pictures of two counts each, from 16 giving 0 to 1 giving 7.
    if (c >= 1 && c <= 16)
        Effect(g, RESEFFECT_SEB_SPECIAL_MANZOKU, (16 - c) / 2, GetDrawX() - 34, GetDrawY() - 132);
}

void Human::DendouDraw(const state::Paint& g) {
    // The body at its own place with the aura on.
    Draw(g, GetDrawX(), GetDrawY(), frame_, true);
    if (flash_ > 0) {
        // Push and pop must stay paired, and flashPass must drop again, or later draws would keep
        // this mode and DrawOverJudge would stay silent.
        g->PushRenderMode(1, 255, 200);
        flashPass = true;
        Draw(g, GetDrawX(), GetDrawY(), frame_, true);
        flashPass = false;
        g->PopRenderMode();
    }
}

void Human::DrawDendouFire(const state::Paint& g, int32_t amount) const {
    if (amount <= 0)
        return;
    const int32_t x = GetDrawX(), y = GetDrawY();
    // Up to five flames are centred by moving the start left by half of their 8 pixel spacing:
    // three stand at x - 11, x - 3 and x + 5. From six on the row starts at x + 1 and grows to the
    // right.
    const int32_t first = amount <= 5 ? x - 4 * amount + 1 : x + 1;
    // The picture changes every 4 frames and runs through 0, 1, 2, the same for the whole row.
    const int32_t picture = frame_ / 4 % 3;
    const auto& com = state::GameContext::Current().resCom_;
    for (int32_t k = 0; k < amount; ++k)
        floor::Draw(g, com, RESCOM_SEB_INTEREST_FIRE, picture, first + 8 * k, y - 36);
}

}  // namespace game::persons
