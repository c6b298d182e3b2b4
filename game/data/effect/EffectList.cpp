// The shop particles' list by columns and its vectorised step.

#include "game/data/effect/EffectList.h"

#include <cstring>

namespace game::data {

template <class F>
void EffectList::ForEachColumn(F f) {
    for (auto* c : {&x_s, &y_s, &vx_s, &vy_s, &defVx_s, &defVy_s, &absoluteVx_s, &absoluteVy_s})
        f(*c);
    for (auto* c :
         {&frame_s, &ground_height_s, &id_s, &comboImgId_s, &addThisParam_s, &dir_s, &size_s})
        f(*c);
}

void EffectList::clear() {
    Resize(0);
}

void EffectList::reserve(size_t n) {
    const size_t padded = (n + kLanes - 1) / kLanes * kLanes;
    ForEachColumn([padded](auto& c) { c.reserve(padded); });
}

void EffectList::Resize(size_t n) {
    count_ = n;
    const size_t padded = (n + kLanes - 1) / kLanes * kLanes;
    ForEachColumn([padded](auto& c) { c.resize(padded); });
}

void EffectList::push_back(const Effect& e) {
    Resize(size() + 1);
    Set(size() - 1, e);
}

Effect EffectList::At(size_t i) const {
    Effect e;
    e.x_ = x_s[i], e.y_ = y_s[i], e.vx_ = vx_s[i], e.vy_ = vy_s[i];
    e.defVx_ = defVx_s[i], e.defVy_ = defVy_s[i];
    e.absoluteVx_ = absoluteVx_s[i], e.absoluteVy_ = absoluteVy_s[i];
    e.frame_ = frame_s[i], e.ground_height_ = ground_height_s[i], e.id_ = id_s[i];
    e.comboImgId_ = comboImgId_s[i], e.addThisParam_ = addThisParam_s[i];
    e.dir_ = dir_s[i], e.size_ = size_s[i];
    return e;
}

void EffectList::Set(size_t i, const Effect& e) {
    x_s[i] = e.x_, y_s[i] = e.y_, vx_s[i] = e.vx_, vy_s[i] = e.vy_;
    defVx_s[i] = e.defVx_, defVy_s[i] = e.defVy_;
    absoluteVx_s[i] = e.absoluteVx_, absoluteVy_s[i] = e.absoluteVy_;
    frame_s[i] = e.frame_, ground_height_s[i] = e.ground_height_, id_s[i] = e.id_;
    comboImgId_s[i] = e.comboImgId_, addThisParam_s[i] = e.addThisParam_;
    dir_s[i] = e.dir_, size_s[i] = e.size_;
}

namespace {

// Four lanes of the vector unit (SSE on the desktop, NEON on the phones),
// through the compiler's vector types: the step below is written lane-wise,
// which the auto-vectoriser would not do for it (it sinks the selects'
// operands into branches first).
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

F4 LoadF(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
I4 LoadI(const int32_t* p) {
    I4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void Store(float* p, F4 v) {
    std::memcpy(p, &v, sizeof v);
}
void Store(int32_t* p, I4 v) {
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

void EffectList::UpdateShop() {
    // Effect::Fall with the shop's floor and wall, four particles at a time;
    // the columns are padded to whole groups, whose spare lanes step too.
    float* x = x_s.data();
    float* y = y_s.data();
    float* vx = vx_s.data();
    float* vy = vy_s.data();
    float* defVx = defVx_s.data();
    int32_t* frame = frame_s.data();
    const int32_t* ground = ground_height_s.data();
    int32_t* dir = dir_s.data();
    const size_t n = x_s.size();
    for (size_t i = 0; i < n; i += kLanes) {
        const F4 fallen = LoadF(vy + i) + SplatF(Effect::G);
        const F4 at = LoadF(y + i) + fallen;
        // (The tree wraps signed ints, as the stored counters do.)
        const F4 floor = __builtin_convertvector(LoadI(ground + i) + SplatI(166), F4);
        const F4 oldDefVx = LoadF(defVx + i);
        const F4 slowed = oldDefVx * SplatF(0.8f);
        const I4 landed = at >= floor;
        Store(y + i, Select(landed, floor, at));
        Store(defVx + i, Select(landed, slowed, oldDefVx));
        const F4 speed = Select(landed, slowed, LoadF(vx + i));
        Store(vx + i, speed);
        Store(vy + i, Select(landed, fallen * SplatF(-0.25f), fallen));
        const I4 d = LoadI(dir + i);
        const F4 from = LoadF(x + i);
        const F4 moved = Select(d == SplatI(Effect::DIR_LEFT), from - speed,
                                Select(d == SplatI(Effect::DIR_RIGHT), from + speed, from));
        const I4 low = moved < SplatF(float(Effect::MIN_X));
        const I4 high = ~low & (moved > SplatF(240.0f));
        Store(x + i,
              Select(low, SplatF(float(Effect::MIN_X)), Select(high, SplatF(240.0f), moved)));
        Store(dir + i,
              Select(low, SplatI(Effect::DIR_RIGHT), Select(high, SplatI(Effect::DIR_LEFT), d)));
        Store(frame + i, LoadI(frame + i) + SplatI(1));
    }
}

void EffectList::DrawShop(Graphics* g) const {
    for (size_t i = 0; i < size(); ++i)
        At(i).DrawShop(g);
}

}  // namespace game::data
