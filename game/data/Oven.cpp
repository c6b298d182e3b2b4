// The oven: loading, baking, release and closing, the kind choice over the
// shelves, the smoke puffs, the watchdog and the drawing.

#include "game/data/Oven.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/IntMath.h"
#include "framework/render/Graphics.h"
#include "game/data/ShopObjects.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::data {

namespace {
// Steps one oven through a batch, one move per Update. While makingNow_ is set the gauge fills;
// when it is full the door opens and openNowFrame_ climbs, and at step 3 the climb gives way to
// the release, which sends sweets to the conveyor at intervals. Each sweet's kind is chosen at the
// moment of its release, so shelves that fill up or change during a batch steer the rest of it.
// When the batch is out the door finishes its steps and the oven becomes available again. Smoke
// puffs age in the same update, and drawing only reads the state.
constexpr int32_t kSebDoor = 79;
constexpr int32_t kSebLoading = 80;
constexpr int32_t kSebBaking = 81;
constexpr int32_t kSebRareBaking = 84;
constexpr int32_t kSebSmoke = 119;
}  // namespace

Oven::Oven(int32_t x, int32_t y) : x_(x), y_(y) {
    InitSmokeAll();
    Init();
}

// Returns the batch, the flags and the smoke to idle but leaves openNowFrame_ alone, so a reset in
// mid-opening has to clear the step separately, as the watchdog does. available_ stays false until
// an Update finds the door at step 0 and nothing baking.
void Oven::Init() {
    makingNow_ = false;
    makingAmount_ = 0;
    emitSucretNow_ = false;
    inNow_ = false;
    inNowFrame_ = 0;
    rare_ = false;
    enableCount_ = 0;
    openNow_ = false;
    frame_ = 0;
    makeGauge_ = 0;
    emitSucretAmount_ = 0;
    emitSucretCount_ = 0;
    available_ = false;
    InitSmokeAll();
}

void Oven::Update() {
    frame_ = core::NextFrameCount(frame_);
    if (openNow_ || inNow_) {
        // During the release the step moves from 3 to 4 and waits there, which holds the door open
        // however large the batch is.
        if (emitSucretNow_) {
            if (openNowFrame_ == 3)
                openNowFrame_ = 4;
            else if (openNowFrame_ == 2)
                openNowFrame_ = 3;
            // The first sweet left when the door reached step 3. With makingAmount_ 3 the others
            // follow 6 and 12 updates later, and update 13 finds 3 < 3 false and ends the release.
            if (emitSucretAmount_ < makingAmount_) {
                if (++emitSucretCount_ > EMIT_TIME) {
                    ++emitSucretAmount_;
                    MakeSucret(GetMakeSucretKind(), rare_);
                    emitSucretCount_ = 0;
                }
            } else {
                emitSucretNow_ = false;
                emitSucretAmount_ = 0;
                makingNow_ = false;
            }
            if (!inNow_)
                for (int i = 0; i < 3; ++i)
                    SetSmoke(x_ + 6, y_ - 2);
        } else {
            ++openNowFrame_;
            if (openNowFrame_ > 14) {
                openNowFrame_ = 0;
                openNow_ = false;
                inNow_ = false;
            } else if (openNowFrame_ == OPEN_AND_EMIT_TIME) {
                emitSucretNow_ = true;
                // The first sweet goes out at once and is counted here, or the timed release would
                // make one too many. An amount of 0 makes none, and the next update ends the
                // release.
                if (makingAmount_ >= 1) {
                    MakeSucret(GetMakeSucretKind(), rare_);
                    makingNow_ = false;
                    emitSucretAmount_ = 1;
                }
            }
        }
    } else if (makingNow_) {
        // makingNow_ stays set after the door opens, but the door branch above is tested first, so
        // the gauge rests at 0 until the release clears the flag.
        if (++makeGauge_ >= COMPLETE_MAKE_GAUGE) {
            openNow_ = true;
            makeGauge_ = 0;
        }
    }
    // The count pauses during a release, so a large batch cannot trip the watchdog. A normal batch
    // counted from 0 peaks at 93: 80 updates baking, 2 opening and 11 from the end of the release
    // to step 14.
    if (!emitSucretNow_) {
        if (openNowFrame_ != 0 || makingNow_) {
            ++enableCount_;
            available_ = false;
        } else {
            enableCount_ = 0;
            available_ = true;
        }
    }
    // openNowFrame_ must be cleared along with Init: a step left above 0 with the door flags down
    // would keep the oven unavailable and start the count again.
    if (enableCount_ > WATCHDOG) {
        Init();
        openNowFrame_ = 0;
    }
    UpdateSmoke();
}

namespace {

// Steps 1..3 of the choice over the given shelves.
template <class Pick>
int32_t ChooseKind(Pick pick, bool drawWhenEmpty) {
    // The list holds distinct kinds, so shelves showing 5, 5 and 8 give a draw between two
    // entries, and a kind on many shelves gets no extra weight. The -1 fill also makes a shelf of
    // kind -1 count as already seen, which leaves it out.
    std::array<int32_t, ShopObjects::SHELVES> kinds;
    kinds.fill(-1);
    int32_t count = 0;
    for (const Shelf& s : ShopObjects::Get().shelf_) {
        if (!pick(s))
            continue;
        const int32_t kind = s.goods_.sucretKind_;
        bool seen = false;
        for (int32_t k : kinds)
            seen = seen || k == kind;
        if (!seen)
            kinds[size_t(count++)] = kind;
    }
    if (count == 0 && !drawWhenEmpty)
        return -1;
    return kinds[size_t(state::AppData::Random(count))];
}

}  // namespace

int32_t Oven::GetMakeSucretLessKind() const {
    return ChooseKind(
        [](const Shelf& s) { return s.available_ && s.amountsOfGoods_ < s.maxAmountsOfGoods_; },
        false);
}

int32_t Oven::GetMakeSucretKind() const {
    const int32_t less = GetMakeSucretLessKind();
    if (less != -1)
        return less;
    // With no shelf at all the draw of bound 0 gives 0, which reads the
    // empty first entry: -1.
    return ChooseKind([](const Shelf& s) { return s.available_; }, true);
}

void Oven::MakeSucret(int32_t sucretKind, bool rare) {
    AddSucretConveyor(x_ + 7, y_ + 4, sucretKind, rare);
}

// Gauge beyond the limit is dropped, not carried over: 75 plus 10 opens the door and leaves 0.
void Oven::AddGauge(int32_t add) {
    makeGauge_ += add;
    if (makeGauge_ >= COMPLETE_MAKE_GAUGE) {
        openNow_ = true;
        makeGauge_ = 0;
    }
}

void Oven::SetSmoke(int32_t x, int32_t y) {
    // Takes the first slot marked -1; when all four are in use the puff is dropped. Of the three
    // puffs asked for on each releasing update, an empty set takes three on the first and one on
    // the second.
    for (int32_t i = 0; i < SMOKE_SLOTS; ++i) {
        if (smoke_[size_t(i)] == -1) {
            smoke_[size_t(i)] = SMOKE_TIME;
            smokeX_[size_t(i)] = x;
            smokeY_[size_t(i)] = y;
            return;
        }
    }
}

void Oven::UpdateSmoke() {
    // Most ticks of an oven pass without a puff: the four counters compared
    // at once.
    using Slots = int32_t __attribute__((vector_size(16)));
    Slots left;
    // The copy takes exactly 16 bytes, so the test depends on SMOKE_SLOTS being four 32-bit
    // counters. Each lane of live is all ones or zero, and the two halves ORed together are zero
    // only when no puff is alive.
    std::memcpy(&left, smoke_.data(), sizeof left);
    const Slots live = left > 0;
    uint64_t half[2];
    std::memcpy(half, &live, sizeof half);
    if ((half[0] | half[1]) == 0)
        return;
    state::AppData::Draws draw;
    for (int32_t i = 0; i < SMOKE_SLOTS; ++i) {
        const size_t s = size_t(i);
        if (smoke_[s] <= 0)
            continue;
        --smoke_[s];
        // The three draws first, in their order, then the moves: the draws
        // then keep the sequence's place in registers. Random drifts are coin
        // tosses a branch would mispredict half the time: added as 0 or 1.
        const int32_t side = draw(3);
        const int32_t rise = draw(2);
        const int32_t more = draw(2);
        // A side of 0 drifts right, 1 left and 2 not at all; the rise is 0 to 2 pixels. Draws of
        // 1, 1, 1 move the puff one pixel left and two up.
        smokeX_[s] += int32_t(side == 0) - int32_t(side == 1);
        smokeY_[s] -= rise + int32_t(more == 1);
        // The slot must go back to -1, since SetSmoke does not take one that stands at 0.
        if (smoke_[s] == 0)
            InitSmoke(i);
    }
}

void Oven::InitSmoke(int32_t id) {
    if (id < 0 || id >= SMOKE_SLOTS)
        return;
    smoke_[size_t(id)] = -1;
    smokeX_[size_t(id)] = -9999;
    smokeY_[size_t(id)] = -9999;
}

void Oven::InitSmokeAll() {
    for (int32_t i = 0; i < SMOKE_SLOTS; ++i)
        InitSmoke(i);
}

int32_t Oven::DoorIndex() const {
    return openNowFrame_ < 0 ? 0 : openNowFrame_ > 14 ? 14 : openNowFrame_;
}

void Oven::Draw(tovel::vanta::ui::Graphics* g) const {
    effect::SweetContext& art = effect::SweetContext::Game();
    const float x = float(x_), y = float(y_);
    // Loading is tested first, so it hides the baking picture and the gauge even if makingNow_ is
    // set.
    if (inNow_) {
        art.DrawSeb(g, effect::SpriteSet::Com, x, y, kSebLoading,
                    inNowFrameAnim2_[size_t(DoorIndex())]);
    } else {
        if (makingNow_) {
            if (rare_)
                art.DrawSeb(g, effect::SpriteSet::Com, x, y, kSebRareBaking, (frame_ / 3) % 3);
            else
                art.DrawSeb(g, effect::SpriteSet::Com, x, y, kSebBaking, (frame_ / 21) % 2);
        } else {
            art.DrawSeb(g, effect::SpriteSet::Com, x, y, kSebDoor,
                        openNowFrameAnim_[size_t(DoorIndex())]);
        }
        DrawGauge(g);
    }
    DrawSmoke(g);
    if (tovel::common::cfg::Config::DEBUG && state::WorldState::Get().debugFPS_) {
        art.DrawText(g, core::String::FromUtf8(std::to_string(enableCount_)), float(x_),
                     float(y_ - 5), 255, 0, 0);
        art.DrawText(
            g,
            core::String(available_ ? std::u16string_view(u"true") : std::u16string_view(u"false")),
            float(x_), float(y_ - 13), 255, 0, 0);
    }
}

void Oven::DrawGauge(tovel::vanta::ui::Graphics* g) const {
    if (!g)
        return;
    g->SetColor(39, 232, 158);
    // Whole percent first, then pixels, both rounded down: a gauge of 40 gives 50 percent and 9
    // pixels, 79 gives 98 percent and 18.
    const int32_t length = makeGauge_ * 100 / COMPLETE_MAKE_GAUGE * GAUGE_MAX_LENGTH / 100;
    g->DrawLine(float(x_ + 3), float(y_ + 2), float(x_ + 3 + length), float(y_ + 2), 1);
}

void Oven::DrawSmoke(tovel::vanta::ui::Graphics* g) const {
    if (state::WorldState::Get().notDraw_)
        return;
    effect::SweetContext& art = effect::SweetContext::Game();
    // The counter runs down, so the picture changes every four updates in the order 1, 0, 2: 29
    // shows frame 1, 27 frame 0 and 23 frame 2.
    for (size_t i = 0; i < size_t(SMOKE_SLOTS); ++i)
        if (smoke_[i] > 0)
            art.DrawSeb(g, effect::SpriteSet::Com, float(smokeX_[i]), float(smokeY_[i]), kSebSmoke,
                        (smoke_[i] / 4) % 3);
}

}  // namespace game::data
