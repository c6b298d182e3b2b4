// The particles' list by columns and its vectorised steps.

#include "game/data/effect/EffectList.h"

#include <algorithm>
#include <cstring>

namespace game::data {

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

// Four lanes of the vector unit (SSE on the desktop, NEON on the phones),
// through the compiler's vector types: the step below is written lane-wise,
// which the auto-vectoriser would not do for it (it sinks the selects'
// operands into branches first).
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

template <class V>
V Load(const uint32_t* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V>
void Store(uint32_t* p, V v) {
    std::memcpy(p, &v, sizeof v);
}
F4 SplatF(float f) {
    return F4{f, f, f, f};
}
I4 SplatI(int32_t i) {
    return I4{i, i, i, i};
}
// a where the mask is all ones, b where it is zero, bit for bit.
F4 Select(I4 mask, F4 a, F4 b) {
    return F4((mask & I4(a)) | (~mask & I4(b)));
}
I4 Select(I4 mask, I4 a, I4 b) {
    return (mask & a) | (~mask & b);
}

}  // namespace

// Effect::Fall with the shop's floor (its ground line + 166) or the
// sub-windows' (251), the wall at 240, four particles at a time; the spare
// lanes of the last group step too and are never read.
template <bool kShop>
void EffectList::Fall() {
    uint32_t* base = cells_.data();
    const size_t n = capacity_;
    uint32_t* x = base + kX * n;
    uint32_t* y = base + kY * n;
    uint32_t* vx = base + kVx * n;
    uint32_t* vy = base + kVy * n;
    uint32_t* defVx = base + kDefVx * n;
    uint32_t* frame = base + kFrame * n;
    const uint32_t* ground = base + kGround * n;
    uint32_t* dir = base + kDir * n;
    for (size_t i = 0; i < count_; i += kLanes) {
        const F4 fallen = Load<F4>(vy + i) + SplatF(Effect::G);
        const F4 at = Load<F4>(y + i) + fallen;
        F4 floor;
        if constexpr (kShop)  // (the tree wraps signed ints, as the stored counters do)
            floor = __builtin_convertvector(Load<I4>(ground + i) + SplatI(166), F4);
        else
            floor = SplatF(251.0f);
        const F4 oldDefVx = Load<F4>(defVx + i);
        const F4 slowed = oldDefVx * SplatF(0.8f);
        const I4 landed = at >= floor;
        Store(y + i, Select(landed, floor, at));
        Store(defVx + i, Select(landed, slowed, oldDefVx));
        const F4 speed = Select(landed, slowed, Load<F4>(vx + i));
        Store(vx + i, speed);
        Store(vy + i, Select(landed, fallen * SplatF(-0.25f), fallen));
        const I4 d = Load<I4>(dir + i);
        const F4 from = Load<F4>(x + i);
        const F4 moved = Select(d == SplatI(Effect::DIR_LEFT), from - speed,
                                Select(d == SplatI(Effect::DIR_RIGHT), from + speed, from));
        const I4 low = moved < SplatF(float(Effect::MIN_X));
        const I4 high = ~low & (moved > SplatF(240.0f));
        Store(x + i,
              Select(low, SplatF(float(Effect::MIN_X)), Select(high, SplatF(240.0f), moved)));
        Store(dir + i,
              Select(low, SplatI(Effect::DIR_RIGHT), Select(high, SplatI(Effect::DIR_LEFT), d)));
        Store(frame + i, Load<I4>(frame + i) + SplatI(1));
    }
}

void EffectList::UpdateShop() {
    Fall<true>();
}

void EffectList::UpdateSubform() {
    Fall<false>();
}

void EffectList::DrawShop(Graphics* g) const {
    for (size_t i = 0; i < size(); ++i)
        At(i).DrawShop(g);
}

}  // namespace game::data
