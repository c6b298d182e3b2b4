#pragma once
// The game's one small particle: thrown up at a random speed, falling,
// bouncing on a floor line and turned at the side walls of its screen; some
// then fly straight to a point and hand a value to the sweet being made.
// Owners keep their particles in their own lists and call one update and one
// draw operation of their screen per frame: the screens differ in floor,
// walls, lifetime and sprites. Randomness comes from the game's one sequence
// only, so a particle keeps no generator of its own.

#include <bit>
#include <cmath>
#include <cstdint>

#include "framework/core/IntMath.h"
#include "framework/core/Object.h"
#include "game/data/effect/SweetContext.h"

namespace game::data::effect {

class Effect : public core::Object {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    static constexpr float G = 0.4f;
    static constexpr float E = 0.25f;
    static constexpr float FRICTION = 0.8f;
    static constexpr int32_t GROUND_DEFAULT = 173;
    static constexpr int32_t MIN_X = -5;
    static constexpr int32_t MAX_X = 120;
    static constexpr int32_t EFFECT_TIME = 42;
    static constexpr int32_t EFFECT_TIME_SHOP = 62;
    static constexpr int32_t EFFECT_TIME_DENDOU = 36;
    static constexpr int32_t MOVE_FRAME = 10;
    static constexpr int32_t POS_PARAM_APPEARANCE_X = 104, POS_PARAM_APPEARANCE_Y = 217;
    static constexpr int32_t POS_PARAM_TASTE_X = 104, POS_PARAM_TASTE_Y = 231;
    static constexpr int32_t POS_PARAM_FLAVOR_X = 104, POS_PARAM_FLAVOR_Y = 245;
    static constexpr int32_t POS_COMMON_X = 62, POS_COMMON_Y = 216;
    static constexpr int32_t POS_DENDOU_UPPER_X = 62, POS_DENDOU_UPPER_Y = 156;

    static constexpr int32_t ID_STAR = 0;
    static constexpr int32_t ID_ONPU = 1;
    static constexpr int32_t ID_COMBO = 2;
    static constexpr int32_t ID_MEDAL = 3;
    static constexpr int32_t ID_BOX_BLOND = 5;
    static constexpr int32_t ID_BOX_SILVER = 6;
    static constexpr int32_t ID_BOX_GOLD = 7;
    static constexpr int32_t ID_FLAVOR = 10;  // the making screen's flavour particle

    static constexpr int32_t COMBO_SAME_FRUIT = 0;
    static constexpr int32_t COMBO_BOTTOM_IS_DISH = 1;
    static constexpr int32_t COMBO_SAUCE_AND_DISH = 2;
    static constexpr int32_t COMBO_SWEET_SWEET = 3;
    static constexpr int32_t COMBO_TWICE_DECO = 4;

    static constexpr int32_t DIR_RIGHT = 0;
    static constexpr int32_t DIR_LEFT = 1;

    // Effect-set sprites.
    static constexpr int32_t RESEFFECT_SEB_COMBO_APP_ANIM = 21;
    static constexpr int32_t RESEFFECT_SEB_COMBO_TAS_ANIM = 22;
    static constexpr int32_t RESEFFECT_SEB_COMBO_FLA_ANIM = 23;
    static constexpr int32_t RESEFFECT_SEB_STA_ICON_APP_FLASH = 84;
    static constexpr int32_t RESEFFECT_SEB_STA_ICON_FLA_FLASH = 85;
    static constexpr int32_t RESEFFECT_SEB_STA_ICON_TAS_FLASH = 86;
    static constexpr int32_t RESEFFECT_SEB_BIG_MANZOKU_MEDAL = 75;
    static constexpr int32_t RESCOM_SEB_TRESURE_BOX = 218;
    static constexpr int32_t RESCOM_SEB_CRYSTAL = 319;
    static constexpr int32_t SEB_MEDAL = 5;  // effect set, no constant of its own
    static constexpr int32_t SEB_NOTE = 11;

    // Nothing calls it but the effect list's resize, which nothing calls.
    // An empty particle.
    Effect() = default;
    // A piece's parameter particle on the making screen (ids 0, 1, 10): it
    // carries the value of its size. Draws the speed, then the direction.
    Effect(int32_t id, int32_t size, int32_t x, int32_t y,
           SweetContext& ctx = SweetContext::Game());
    // A combo particle of the shared sweet (id ID_COMBO); carries nothing.
    Effect(int32_t id, int32_t comboImgId, int32_t size, int32_t x, int32_t y,
           SweetContext& ctx = SweetContext::Game());

    // Shop particles of a person's behaviour script: speed (1, R(3) - 4),
    // a medal (id 3) thrown straight up at -4.
    Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool,
           SweetContext& ctx = SweetContext::Game());
    // Medals (id 3) and treasure boxes (ids 5 to 7) bursting out at speed vx.
    Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool, int32_t vx,
           SweetContext& ctx = SweetContext::Game());
    // A trend-point crystal flying at vx2 / 10, facing its flight.
    Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool, bool,
           float vx2, SweetContext& ctx = SweetContext::Game());
    // A note of a customer who eats or takes out.
    Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool, int32_t,
           int32_t, SweetContext& ctx = SweetContext::Game());
    // A hall-of-fame particle carrying a value.
    Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool, int32_t,
           int32_t, int32_t, SweetContext& ctx = SweetContext::Game());

    // The other screens' ticks: each moves by its screen's rule (below) and
    // counts a frame. The hall of fame flies straight while it has a speed.
    void UpdateShop();
    // Nothing calls it but the tests: the effect list steps a window's bursts
    // by this rule, a column at a time.
    void UpdateSubform();
    void UpdateDendou();
    void UpdateDendouMedal();
    void UpdateTrendPoint();
    void MoveShop();
    // Nothing calls it but the window's step above.
    void MoveSubform();
    void MoveDendou();
    void MoveDendouMedal();
    void MoveTrendPoint();
    // The straight flight without counting a frame, and its start towards
    // (x, y) in frame steps when none is under way.
    void AbsoluteMove();
    // Nothing calls it.
    void SetSpeed(int32_t x, int32_t y, int32_t frame);

    void DrawShop(Graphics* g, SweetContext& ctx = SweetContext::Game()) const;
    void DrawTrendPointEffect(Graphics* g, SweetContext& ctx = SweetContext::Game()) const;
    // The hall of fame's drawing; its particle arrives here.
    void DrawDendou(Graphics* g, SweetContext& ctx = SweetContext::Game());
    void DrawDendouMedal(Graphics* g, SweetContext& ctx = SweetContext::Game()) const;

    // The making screen: one tick (straight flight while it has a speed, else
    // the gravity move), then one frame older.
    void Update();
    void Move();
    // The making screen's drawing; the particle's arrival happens here.
    void Draw(Graphics* g, SweetContext& ctx = SweetContext::Game());

    // The value a making-screen particle of this size carries.
    int32_t CarriedValue() const;

    float x_ = 0, y_ = 0;
    float vx_ = 0, vy_ = 0;
    float defVx_ = 0, defVy_ = 0;
    float absoluteVx_ = 0, absoluteVy_ = 0;
    int32_t frame_ = 0;
    int32_t ground_height_ = 0;
    int32_t id_ = 0;
    int32_t comboImgId_ = 0;
    int32_t addThisParam_ = 0;  // 0 carries nothing, 1 carries a value, 2 handed over
    int32_t dir_ = 0;
    int32_t size_ = 0;

  private:
    // One gravity step of a screen: the floor line, the right wall and
    // whether the step is the speed itself or its whole part.
    void Fall(float floor, float wall, bool wholeStep);
    void Start(int32_t id, int32_t size, int32_t x, int32_t y, float vx, float vy, int32_t dir);
};

// The shop's particles step every tick, dozens at a time: kept inline.
namespace detail {
// One of two floats, bit for bit, by a mask of all ones (a) or zeros (b):
// dozens of particles bounce and turn at random, which a branch per particle
// keeps mispredicting.
inline float Pick(uint32_t mask, float a, float b) noexcept {
    return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & mask) |
                                (std::bit_cast<uint32_t>(b) & ~mask));
}
}  // namespace detail

inline void Effect::Fall(float floor, float wall, bool wholeStep) {
    using detail::Pick;
    vy_ += G;
    y_ += vy_;
    // The plain bounce on landing (y_ >= floor), its values picked.
    const uint32_t landed = 0u - uint32_t(y_ >= floor);
    const float slowed = defVx_ * 0.8f;
    y_ = Pick(landed, floor, y_);
    defVx_ = Pick(landed, slowed, defVx_);
    vx_ = Pick(landed, slowed, vx_);
    vy_ = Pick(landed, vy_ * -0.25f, vy_);
    const float step = wholeStep ? float(core::FloatToInt(std::fabs(vx_))) : vx_;
    const uint32_t left = 0u - uint32_t(dir_ == DIR_LEFT);
    const uint32_t right = 0u - uint32_t(dir_ == DIR_RIGHT);
    x_ = Pick(left, x_ - step, Pick(right, x_ + step, x_));
    if (x_ < MIN_X) {
        x_ = MIN_X;
        dir_ = DIR_RIGHT;
    } else if (x_ > wall) {
        x_ = wall;
        dir_ = DIR_LEFT;
    }
}
inline void Effect::MoveShop() {
    Fall(float(ground_height_ + 166), 240, false);
}
inline void Effect::UpdateShop() {
    MoveShop();
    frame_++;
}

}  // namespace game::data::effect
