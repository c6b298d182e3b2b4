// The six scores of an entered sweet. Every threshold and factor is a double
// multiplied as written, so a product such as 400 x 2.2 lands where the
// judges have always put it (just above 880).

#include <algorithm>
#include <cstdlib>

#include "framework/core/IntMath.h"
#include "game/contest/Concours.h"
#include "game/sweets/Sweets.h"

namespace game::contest {

namespace {

// Scores a sweet against a contest's needs. Each CulcConcourOriginal method grades two traits on
// step ladders of at most 60 points, adds them and passes the sum to Finish, which caps it and
// applies what is special to a few contests; each CulcConcourComplete method grades one finished
// value through Complete. The methods build a Concours from the id and level for its needs and
// keep no state of their own between calls. Half tells Finish which of the three sums it has,
// which matters for the divisors of contests 18 and 19.
enum class Half { A, B, C };

// The temperature bonus: the farther from 5 degrees, the more.
int32_t TemperatureBonus(int32_t t) {
    const int32_t d = std::abs(t - 5);
    if (d > 24)
        return 5;
    if (d > 19)
        return 4;
    if (d > 14)
        return 3;
    if (d > 9)
        return 2;
    if (d > 4)
        return 1;
    return 0;
}

// With n = 10 and top = 6: 16 gives 60, 10 gives 50, 7 gives 40, 6 gives 30, 4 gives 20, 3 gives
// 10, and 2 or less gives floor. The tests run from high to low, so the first that holds decides.
int32_t Ladder(int32_t v, int32_t n, int32_t top, int32_t floor) {
    if (v >= n + top)
        return 60;
    if (v >= n)
        return 50;
    if (v >= n - 3)
        return 40;
    if (v >= n - 4)
        return 30;
    if (v >= n - 6)
        return 20;
    if (v >= n - 7)
        return 10;
    return floor;
}

// Contests 9 and 22 like their sweets cold.
int32_t ColdBonus(int32_t t) {
    if (t < 1)
        return 15;
    if (t < 6)
        return 13;
    if (t < 11)
        return 10;
    if (t < 15)
        return 5;
    if (t < 19)
        return 2;
    return -10;
}

// Contest 20 likes fruit and chocolate.
int32_t FruitChocolateBonus(const sweets::Sweets& s) {
    const int32_t f = s.fruit_;
    const int32_t fruit = f > 7 ? 6 : f == 7 ? 4 : f == 6 ? 3 : f >= 4 ? 2 : -10;
    const int32_t c = s.chocolate_;
    const int32_t choco = c > 8 ? 6 : c == 8 ? 4 : c == 7 ? 3 : c >= 4 ? 2 : -10;
    return fruit + choco;
}

// Contests 18 and 19 scale the score by the sweet's calories or price
// against a divisor of the level; without a level the scale is 0.
int32_t Scaled(int32_t value, int32_t divisor, int32_t lv, int32_t r) {
    // The level is tested before the division, so an unknown level, whose divisor may be 0, does
    // not reach Div. A price of 5000 against 10000 makes x = 50, and a score of 80 becomes 40; x
    // has no upper limit, so a value over the divisor raises the score.
    const int32_t x = lv >= 1 && lv <= 3 ? core::Div(value * 100, divisor) : 0;
    return core::DoubleToInt(double(x) * r / 100);
}

int32_t Finish(int32_t id, int32_t lv, Half half, const sweets::Sweets& s, int32_t sum) {
    // Only a perfect sum passes 100, and it is final.
    if (sum == 120)
        return 120;
    // The cap comes before the bonuses, so they can lift a score over 100: in contest 9 a sum of
    // 110 at 0 degrees gives 100 + 15 = 115.
    int32_t r = std::min(sum, 100);
    if (id == 9 || id == 22)
        r = std::max(0, r + ColdBonus(s.temperature_));
    switch (id) {
        case 20:
            return std::max(0, r + FruitChocolateBonus(s));
        case 19:
            return Scaled(s.sellPrice_, half == Half::A ? 5000 * lv + 5000 : 10000 * lv, lv, r);
        case 18: {
            static constexpr int32_t kCaloryAB[] = {4000, 5000, 8000};
            const int32_t d = half == Half::C      ? 1500 * lv + 3500
                              : lv >= 1 && lv <= 3 ? kCaloryAB[lv - 1]
                                                   : 0;
            return Scaled(s.calory_, d, lv, r);
        }
        default:
            return r;
    }
}

// With a need of 400, a value of 250 fails 0.7 (280) and passes 0.6 (240), so it scores 60; below
// a tenth of the need 5 is left.
int32_t Complete(double v, double n) {
    if (v >= n * 2.2)
        return 120;
    if (v >= n)
        return 100;
    static constexpr double kSteps[] = {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    int32_t score = 90;
    for (double step : kSteps) {
        if (v >= n * step)
            return score;
        score -= 10;
    }
    return 5;
}

}  // namespace

int32_t Concours::CulcConcourOriginal_A(int32_t id, int32_t lv, const sweets::Sweets& s) {
    const Concours c(id, lv);
    const int32_t a = s.GetHaveComboAmount();
    const int32_t n = c.needComboAmount_;
    int32_t combo = a >= n + 3   ? 60
                    : a >= n     ? 50
                    : a >= n - 2 ? 40
                    : a >= n - 4 ? 30
                    : a >= n - 5 ? 20
                    : a >= n - 6 ? 10
                                 : 5;
    // The temperature bonus can fill up the combo part but not push it over 60, so 120 still takes
    // two full parts.
    combo = std::min(combo + TemperatureBonus(s.temperature_), 60);
    int32_t sweet;
    // Contest 10 wants sweet_ positive, 11 and 21 want it negative, and the rest take either
    // direction by its absolute value. The directed ones need just 1 over the need for 60 points,
    // and can fall to 0.
    if (id == 10)
        sweet = Ladder(s.sweet_, c.needSweet_, 1, 0);
    else if (id == 11 || id == 21)
        sweet = Ladder(-s.sweet_, c.needSweet_, 1, 0);
    else
        sweet = Ladder(std::abs(s.sweet_), c.needSweet_, 6, 5);
    return Finish(id, lv, Half::A, s, combo + sweet);
}

int32_t Concours::CulcConcourOriginal_B(int32_t id, int32_t lv, const sweets::Sweets& s) {
    const Concours c(id, lv);
    const int32_t a = s.GetColorAmount();
    const int32_t n = c.needColorAmount_;
    const int32_t colors = a >= n + 1   ? 60
                           : a >= n     ? 50
                           : a >= n - 1 ? 40
                           : a >= n - 2 ? 30
                           : a >= n - 3 ? 20
                           : a >= n - 4 ? 10
                                        : 5;
    const double cal = s.calory_;
    const double need = c.needCalory_;
    int32_t calory = cal >= need * 1.2   ? 60
                     : cal >= need       ? 50
                     : cal >= need * 0.9 ? 40
                     : cal >= need * 0.8 ? 30
                     : cal >= need * 0.7 ? 20
                     : cal >= need * 0.6 ? 10
                                         : 5;
    calory = std::min(calory + TemperatureBonus(s.temperature_), 60);
    return Finish(id, lv, Half::B, s, colors + calory);
}

int32_t Concours::CulcConcourOriginal_C(int32_t id, int32_t lv, const sweets::Sweets& s) {
    const Concours c(id, lv);
    // The top of the stack as a screen y: smaller is taller.
    const int32_t h = s.mostHeight_;
    int32_t n = c.needHeight_;
    int32_t height = h <= n - 10   ? 60
                     : h <= n      ? 50
                     : h <= n + 8  ? 40
                     : h <= n + 16 ? 30
                     : h <= n + 24 ? 20
                     : h <= n + 32 ? 10
                                   : 5;
    height = std::min(height + TemperatureBonus(s.temperature_), 60);
    const int32_t x = s.tex_;
    // n is reused: from here on it holds the texture need, so the height must be settled before
    // this line.
    n = c.needTex_;
    // In contests 6, 8, 21 and 22 texture tops out at 50, so with 60 for height the sum ends at
    // 110 and cannot reach the 120 that Finish lets through.
    int32_t tex;
    if (id == 6) {
        // Softer is better; the need does not count.
        tex = x <= 0 ? 50 : x == 1 ? 40 : x == 2 ? 30 : x <= 4 ? 20 : x == 5 ? 10 : 0;
    } else if (id == 8 || id == 21) {
        tex = x >= n + 2   ? 50
              : x >= n     ? 40
              : x >= n - 1 ? 30
              : x >= n - 2 ? 20
              : x >= n - 3 ? 10
                           : 0;
    } else if (id == 22) {
        tex = x < -24 ? 50 : x < -19 ? 40 : x < -14 ? 30 : x < -12 ? 20 : x < -6 ? 10 : 0;
    } else {
        const int32_t u = std::abs(x);
        tex = u >= n + 5   ? 60
              : u >= n     ? 50
              : u >= n - 2 ? 40
              : u >= n - 4 ? 30
              : u >= n - 5 ? 20
              : u >= n - 6 ? 10
                           : 5;
    }
    return Finish(id, lv, Half::C, s, tex + height);
}

int32_t Concours::CulcConcourComplete_A(int32_t id, int32_t lv, const sweets::Sweets& s) {
    return Complete(s.finalAppearance_, Concours(id, lv).needAppearance_);
}

int32_t Concours::CulcConcourComplete_B(int32_t id, int32_t lv, const sweets::Sweets& s) {
    return Complete(s.finalTaste_, Concours(id, lv).needTaste_);
}

int32_t Concours::CulcConcourComplete_C(int32_t id, int32_t lv, const sweets::Sweets& s) {
    return Complete(s.finalFlavor_, Concours(id, lv).needFlavor_);
}

}  // namespace game::contest
