// The particles' list by columns and its vectorised steps.

#include "game/data/effect/EffectList.h"
#include "framework/render/Graphics.h"
#include "game/data/effect/EffectSteps.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace game::data::effect {

void EffectList::Grow(size_t n) {
    if (n <= capacity_)
        return;
    const size_t want = std::max(n, capacity_ * 2);
    const size_t capacity = (want + kLanes - 1) / kLanes * kLanes;
    std::vector<uint32_t> cells(kColumns * capacity);
    for (size_t c = 0; c < kColumns; ++c)
        std::copy_n(cells_.begin() + std::ptrdiff_t(c * capacity_), count_,
                    cells.begin() + std::ptrdiff_t(c * capacity));
    cells_.swap(cells);
    capacity_ = capacity;
}

void EffectList::reserve(size_t n) {
    if (n > capacity_)
        Grow((n + kLanes - 1) / kLanes * kLanes);
}

void EffectList::resize(size_t n) {
    Grow(n);
    for (size_t i = count_; i < n; ++i)
        Set(i, Effect());
    count_ = n;
}

void EffectList::push_back(const Effect& e) {
    Grow(count_ + 1);
    Set(count_++, e);
}

void EffectList::erase(size_t i) {
    for (size_t k = i + 1; k < count_; ++k)
        MoveDown(k, k - 1);
    --count_;
}

void EffectList::MoveDown(size_t from, size_t to) {
    for (size_t c = 0; c < kColumns; ++c)
        cells_[c * capacity_ + to] = cells_[c * capacity_ + from];
}

Effect EffectList::At(size_t i) const {
    Effect e;
    e.x_ = x_(i), e.y_ = y_(i), e.vx_ = vx_(i), e.vy_ = vy_(i);
    e.defVx_ = defVx_(i), e.defVy_ = defVy_(i);
    e.absoluteVx_ = absoluteVx_(i), e.absoluteVy_ = absoluteVy_(i);
    e.frame_ = frame_(i), e.ground_height_ = ground_height_(i), e.id_ = id_(i);
    e.comboImgId_ = comboImgId_(i), e.addThisParam_ = addThisParam_(i);
    e.dir_ = dir_(i), e.size_ = size_(i);
    return e;
}

void EffectList::Set(size_t i, const Effect& e) {
    auto put = [&](Column c, auto v) { cells_[c * capacity_ + i] = std::bit_cast<uint32_t>(v); };
    put(kX, e.x_), put(kY, e.y_), put(kVx, e.vx_), put(kVy, e.vy_);
    put(kDefVx, e.defVx_), put(kDefVy, e.defVy_);
    put(kAbsoluteVx, e.absoluteVx_), put(kAbsoluteVy, e.absoluteVy_);
    put(kFrame, e.frame_), put(kGround, e.ground_height_), put(kId, e.id_);
    put(kComboImgId, e.comboImgId_), put(kAddThisParam, e.addThisParam_);
    put(kDir, e.dir_), put(kSize, e.size_);
}
namespace {

// The compiler's vector types, written lane-wise: the auto-vectoriser would
// not vectorise this step (it sinks the selects' operands into branches
// first). Four lanes everywhere (SSE on the desktop, NEON on the phones);
// eight where the desktop's processor has AVX2, asked once.
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));
using F8 = float __attribute__((vector_size(32)));
using I8 = int32_t __attribute__((vector_size(32)));
template <size_t kWidth>
struct Lanes;
template <>
struct Lanes<4> {
    using F = F4;
    using I = I4;
};
template <>
struct Lanes<8> {
    using F = F8;
    using I = I8;
};

#if defined(__x86_64__)
bool WideByDefault() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
bool WideByDefault() {
    return false;
}
#endif

bool& Wide() {
    static bool wide = WideByDefault();
    return wide;
}

// Where the columns the step reads and writes start, in columns.
struct Layout {
    size_t x, y, vx, vy, defVx, frame, dir, ground;
};

// Effect::Fall with the shop's floor (its ground line + 166) or the
// sub-windows' (251) and the wall at 240, on the particles from..to, to
// rounded up to whole groups. Inline into its callers, so that each is
// compiled for its own target.
template <bool kShop, size_t kWidth, Layout kAt>
[[gnu::always_inline]] inline void Step(uint32_t* cells, size_t n, size_t from, size_t to) {
    using F = typename Lanes<kWidth>::F;
    using I = typename Lanes<kWidth>::I;
    uint32_t *x = cells + kAt.x * n, *y = cells + kAt.y * n, *vx = cells + kAt.vx * n,
             *vy = cells + kAt.vy * n, *defVx = cells + kAt.defVx * n,
             *frame = cells + kAt.frame * n, *dir = cells + kAt.dir * n;
    const uint32_t* ground = cells + kAt.ground * n;
    // a where the mask is all ones, b where it is zero, bit for bit.
#define SELECT_F(mask, a, b) F(((mask)&I(a)) | (~(mask)&I(b)))
#define SELECT_I(mask, a, b) (((mask) & (a)) | (~(mask) & (b)))
    for (size_t i = from; i < to; i += kWidth) {
        F vyIn, yIn, defVxIn, vxIn, xIn;
        I groundIn, dirIn, frameIn;
        std::memcpy(&vyIn, vy + i, sizeof vyIn);
        std::memcpy(&yIn, y + i, sizeof yIn);
        std::memcpy(&defVxIn, defVx + i, sizeof defVxIn);
        std::memcpy(&vxIn, vx + i, sizeof vxIn);
        std::memcpy(&xIn, x + i, sizeof xIn);
        std::memcpy(&groundIn, ground + i, sizeof groundIn);
        std::memcpy(&dirIn, dir + i, sizeof dirIn);
        std::memcpy(&frameIn, frame + i, sizeof frameIn);
        const F fallen = vyIn + Effect::G;
        const F at = yIn + fallen;
        F floor;
        if constexpr (kShop)  // (the tree wraps signed ints, as the stored counters
                              // do)
            floor = __builtin_convertvector(groundIn + 166, F);
        else
            floor = F{} + 251.0f;
        const F slowed = defVxIn * 0.8f;
        const I landed = at >= floor;
        const F yOut = SELECT_F(landed, floor, at);
        const F defVxOut = SELECT_F(landed, slowed, defVxIn);
        const F speed = SELECT_F(landed, slowed, vxIn);
        const F vyOut = SELECT_F(landed, fallen * -0.25f, fallen);
        const F right = SELECT_F(dirIn == Effect::DIR_RIGHT, xIn + speed, xIn);
        const F moved = SELECT_F(dirIn == Effect::DIR_LEFT, xIn - speed, right);
        const I low = moved < float(Effect::MIN_X);
        const I high = ~low & (moved > 240.0f);
        const F xOut =
            SELECT_F(low, F{} + float(Effect::MIN_X), SELECT_F(high, F{} + 240.0f, moved));
        const I dirOut =
            SELECT_I(low, I{} + Effect::DIR_RIGHT, SELECT_I(high, I{} + Effect::DIR_LEFT, dirIn));
        const I frameOut = frameIn + 1;
        std::memcpy(y + i, &yOut, sizeof yOut);
        std::memcpy(defVx + i, &defVxOut, sizeof defVxOut);
        std::memcpy(vx + i, &speed, sizeof speed);
        std::memcpy(vy + i, &vyOut, sizeof vyOut);
        std::memcpy(x + i, &xOut, sizeof xOut);
        std::memcpy(dir + i, &dirOut, sizeof dirOut);
        std::memcpy(frame + i, &frameOut, sizeof frameOut);
    }
#undef SELECT_F
#undef SELECT_I
}

#if defined(__x86_64__)
template <bool kShop, Layout kAt>
[[gnu::target("avx2")]] void StepWide(uint32_t* cells, size_t n, size_t to) {
    Step<kShop, 8, kAt>(cells, n, 0, to);
}
#endif

}  // namespace

bool WideParticleStepsAvailable() {
    return WideByDefault();
}

void SetWideParticleSteps(bool wide) {
    Wide() = wide && WideByDefault();
}

// The spare lanes of the last group step too and are never read. Every
// person's burst of a particle or two steps each tick: the columns are found
// in the step itself, and a width with nothing to do is not called.
template <bool kShop>
void EffectList::Fall() {
    static constexpr Layout kAt{kX, kY, kVx, kVy, kDefVx, kFrame, kDir, kGround};
    uint32_t* cells = cells_.data();
    const size_t n = capacity_;
    const size_t count = count_;
    size_t done = 0;
#if defined(__x86_64__)
    if (Wide()) {
        done = count / 8 * 8;
        if (done != 0)
            StepWide<kShop, kAt>(cells, n, done);
    }
#endif
    if (done < count)
        Step<kShop, kLanes, kAt>(cells, n, done, count);
}

void EffectList::UpdateShop() {
    Fall<true>();
}

void EffectList::UpdateSubform() {
    Fall<false>();
}

namespace {

using Frames = int32_t __attribute__((vector_size(16)));

Frames LoadFrames(const uint32_t* at) {
    Frames f;
    std::memcpy(&f, at, sizeof f);
    return f;
}

// Whether any lane of a comparison is set.
bool Any(Frames m) {
    uint64_t half[2];
    std::memcpy(half, &m, sizeof half);
    return (half[0] | half[1]) != 0;
}

}  // namespace

size_t EffectList::FindFrameAbove(int32_t limit, size_t from) const {
    const uint32_t* frame = cells_.data() + kFrame * capacity_;
    const Frames above = Frames{} + limit;
    size_t i = from;
    // Sixteen frames a step while none is above, then the group of four and
    // the one in it; only whole groups before the end are read.
    for (; i + 16 <= count_; i += 16) {
        if (Any((LoadFrames(frame + i) > above) | (LoadFrames(frame + i + 4) > above) |
                (LoadFrames(frame + i + 8) > above) | (LoadFrames(frame + i + 12) > above)))
            break;
    }
    for (; i + kLanes <= count_; i += kLanes)
        if (Any(LoadFrames(frame + i) > above))
            break;
    for (; i < count_; ++i)
        if (int32_t(frame[i]) > limit)
            return i;
    return count_;
}

void EffectList::EraseFramesAbove(int32_t limit) {
    const size_t first = FindFrameAbove(limit);
    if (first == count_)
        return;
    size_t kept = first;
    for (size_t i = first + 1; i < count_; ++i) {
        if (frame_(i) > limit)
            continue;
        MoveDown(i, kept++);
    }
    count_ = kept;
}

void EffectList::DrawShop(Graphics* g) const {
    std::optional<Graphics::SpriteRun> run;
    if (g && !empty())
        run.emplace(*g);
    // One particle filled in turn with what Effect::DrawShop reads (the kind,
    // place, frame and size), the others left as they are: not built whole
    // from every column for each draw.
    SweetContext& ctx = SweetContext::Game();
    Effect e;
    for (size_t i = 0; i < size(); ++i) {
        e.x_ = x_(i), e.y_ = y_(i), e.frame_ = frame_(i), e.id_ = id_(i), e.size_ = size_(i);
        e.DrawShop(g, ctx);
    }
}

}  // namespace game::data::effect
