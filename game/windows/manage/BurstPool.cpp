/*
 * Keeps thirty burst slots as parallel arrays, where the kind field alone decides whether a slot
 * is live. Setting a burst claims the lowest free slot, each update moves it one frame on and
 * frees it at the end of its life, and drawing shows the live slots without changing them. The
 * slots must be initialised before the first burst, because a slot left at zero counts as a puff.
 */
#include "game/windows/manage/BurstPool.h"

#include <array>

#include "framework/render/Graphics.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/windows/SubForm.h"

namespace game::windows::manage {

using state::AppData;

namespace {

constexpr int32_t kSebPuff = 100, kSebSpark = 101;

// Every step is about 1.43 pixels long, since HALF and ROOT_3 / 2 are the two sides of a slanted
// step of length ONE.
struct Step {
    double dx, dy;
};
// Clockwise from straight down, 30 degrees apart; y grows downwards.
constexpr std::array<Step, 12> kSteps{{
    {0, ONE},
    {HALF, ROOT_3 * 0.5},
    {ROOT_3 * 0.5, HALF},
    {ONE, 0},
    {ROOT_3 * 0.5, -HALF},
    {HALF, -ROOT_3 * 0.5},
    {0, -ONE},
    {-HALF, -ROOT_3 * 0.5},
    {-ROOT_3 * 0.5, -HALF},
    {-ONE, 0},
    {-ROOT_3 * 0.5, HALF},
    {-HALF, ROOT_3 * 0.5},
}};

shared::Manage& M() {
    return windows::SubForm::Shared().manage;
}

bool InPool(int32_t id) {
    return id >= 0 && id < kBurstSlots;
}

}  // namespace

void InitEffExplode(int32_t id) {
    if (!InPool(id))
        return;
    auto& m = M();
    const size_t i = size_t(id);
    m.effExplode_[i] = kBurstFree;
    m.effExplodeFrame_[i] = -1;
    m.effExplodeX_[i] = -1;
    m.effExplodeY_[i] = -1;
    m.effExplodeDir_[i] = 0;
}

void InitEffExplodeAll() {
    for (int32_t i = 0; i < kBurstSlots; ++i)
        InitEffExplode(i);
}

void SetEffExplode(int32_t kind) {
    if (kind == kBurstPuff)
        SetEffExplode(kind, 96, 86);
    else if (kind == kBurstSpark)
        SetEffExplode(kind, 116, 113);
}

void SetEffExplode(int32_t kind, int32_t x, int32_t y) {
    // An unknown kind is refused here, as it would hold its slot for good: no update branch would
    // ever free it.
    if (kind != kBurstPuff && kind != kBurstSpark)
        return;
    auto& m = M();
    for (size_t i = 0; i < size_t(kBurstSlots); ++i) {
        if (m.effExplode_[i] != kBurstFree)
            continue;
        m.effExplode_[i] = kind;
        m.effExplodeFrame_[i] = 0;
        m.effExplodeX_[i] = x;
        m.effExplodeY_[i] = y;
        // The direction is an index into kSteps, so 0 to 11; a puff draws no random number.
        m.effExplodeDir_[i] = kind == kBurstSpark ? AppData::Random(12) : 0;
        return;
    }
}

void UpdateEffExplode(int32_t id) {
    if (!InPool(id))
        return;
    auto& m = M();
    const size_t i = size_t(id);
    const int32_t kind = m.effExplode_[i];
    if (kind == kBurstPuff) {
        ++m.effExplodeFrame_[i];
        m.effExplodeY_[i] -= 1.0;
        // A puff shows frames 0 to 11 and is freed by its twelfth update, after rising 11 pixels
        // on screen.
        if (m.effExplodeFrame_[i] >= kPuffLife)
            InitEffExplode(id);
    } else if (kind == kBurstSpark) {
        ++m.effExplodeFrame_[i];
        const int32_t dir = m.effExplodeDir_[i];
        if (dir >= 0 && dir < 12) {
            m.effExplodeX_[i] += kSteps[size_t(dir)].dx;
            m.effExplodeY_[i] += kSteps[size_t(dir)].dy;
        }
        if (m.effExplodeFrame_[i] >= kSparkLife)
            InitEffExplode(id);
    }
}

void UpdateEffExplodeAll() {
    for (int32_t i = 0; i < kBurstSlots; ++i)
        UpdateEffExplode(i);
}

void DrawEffExplodeAll(tovel::vanta::ui::Graphics* g) {
    if (!g)
        return;
    auto* res = AppData::Context().resEffect_.get();
    state::GraphicsPainter p(g);
    const auto& m = M();
    for (size_t i = 0; i < size_t(kBurstSlots); ++i) {
        const int32_t kind = m.effExplode_[i];
        if (kind != kBurstPuff && kind != kBurstSpark)
            continue;
        // Each picture lasts four frames: a puff runs through 0, 1, 2 once, a spark alternates 0,
        // 1, 0, 1.
        const int32_t frame = m.effExplodeFrame_[i] / 4;
        // Whole pixels, cut toward zero.
        const float x = float(int32_t(m.effExplodeX_[i]));
        const float y = float(int32_t(m.effExplodeY_[i]));
        if (kind == kBurstPuff)
            state::drawing::DrawSet(p, res, x, y, kSebPuff, frame % 3);
        else
            state::drawing::DrawSet(p, res, x, y, kSebSpark, frame % 2);
    }
}

}  // namespace game::windows::manage
