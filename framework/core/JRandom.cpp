#include "framework/core/JRandom.h"

#include "framework/core/JSystem.h"

namespace java::util {

namespace {

// Two's-complement wrapping, spelt out so that no step relies on signed overflow.
constexpr int32_t Sub(int32_t a, int32_t b) noexcept {
    return int32_t(uint32_t(a) - uint32_t(b));
}
constexpr int32_t Add(int32_t a, int32_t b) noexcept {
    return int32_t(uint32_t(a) + uint32_t(b));
}

}  // namespace

JRandom::JRandom() : JRandom(java::lang::JSystem::CurrentTimeMillis()) {}

JRandom::JRandom(int64_t seed) {
    SetSeed(seed);
}

void JRandom::SetSeed(int64_t seed) noexcept {
    int32_t s = GetFix() ? 0 : int32_t(uint32_t(uint64_t(seed)));
    State g;
    g.S[0] = 0;
    int32_t m = s == INT32_MIN ? kModulus : (s < 0 ? -s : s);
    int32_t mj = Sub(161803398, m);
    g.S[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        int32_t ii = (21 * i) % 55;
        g.S[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0)
            mk = Add(mk, kModulus);
        mj = g.S[ii];
    }
    for (int32_t k = 1; k <= 4; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            g.S[i] = Sub(g.S[i], g.S[1 + (i + 30) % 55]);
            if (g.S[i] < 0)
                g.S[i] = Add(g.S[i], kModulus);
        }
    }
    g.inext = 55;
    random_ = g;
}

// Draw k of a turn (1..55) is S[k] less the element 21 places on (wrapping
// past 55), taken with the same wrap as the seed's: that element is one of the
// last turn's for the first 34 draws and one of this turn's for the rest, so
// the two loops read only elements already in their final state.
void JRandom::Turn(int32_t* S) noexcept {
    auto draw = [](int32_t a, int32_t b) {
        int32_t r = Sub(a, b);
        r = Sub(r, int32_t(r == kModulus));
        return Add(r, (r >> 31) & kModulus);
    };
    for (int32_t k = 1; k <= 34; ++k)
        S[k] = draw(S[k], S[k + 21]);
    for (int32_t k = 35; k <= 55; ++k)
        S[k] = draw(S[k], S[k - 34]);
}

}  // namespace java::util
