// The making screen's particles: start speeds, the gravity move, the flight
// to the parameter read-out and the hand-over of the carried value.

#include "game/data/effect/Effect.h"

#include <cmath>

#include "framework/core/IntMath.h"

#include "game/persons/Human.h"
#include "game/state/MakingState.h"

namespace game::data::effect {

using state::MakingState;

Effect::Effect(int32_t id, int32_t size, int32_t x, int32_t y, SweetContext& ctx) {
    // Each random value is drawn in its own statement, which fixes the order of the draws; as
    // arguments of one call their order would be left to the compiler.
    const float vx = float(ctx.Random(4) + 1);
    const float vy = float(ctx.Random(4) - 5);
    Start(id, size, x, y, vx, vy, ctx.Random(2));
    // The state of the carried value: 1 means still to be handed over, 2 means delivered. Draw and
    // DrawDendou pay out only from 1.
    addThisParam_ = 1;
}

Effect::Effect(int32_t id, int32_t comboImgId, int32_t size, int32_t x, int32_t y,
               SweetContext& ctx) {
    const float vx = float(ctx.Random(3) + 1);
    const float vy = float(ctx.Random(6) - 7);
    Start(id, size, x, y, vx, vy, ctx.Random(2));
    comboImgId_ = comboImgId;
}

// Shared by all constructors. It keeps the start speed twice, as the current speed and as the
// defVx_ and defVy_ pair; a constructor that changes vx_ or vy_ afterwards leaves that pair as set
// here.
void Effect::Start(int32_t id, int32_t size, int32_t x, int32_t y, float vx, float vy,
                   int32_t dir) {
    id_ = id;
    size_ = size;
    x_ = float(x);
    y_ = float(y);
    vx_ = defVx_ = vx;
    vy_ = defVy_ = vy;
    dir_ = dir;
}

void Effect::Update() {
    // A non-zero absolute speed on either axis means the flight to the read-out has begun, and it
    // replaces the falling move from then on.
    if (absoluteVx_ != 0 || absoluteVy_ != 0) {
        x_ += absoluteVx_;
        y_ += absoluteVy_;
    } else {
        Move();
    }
    frame_++;
}

void Effect::Move() {
    Fall(GROUND_DEFAULT, MAX_X, false);
}

// ---- the other screens' particles

Effect::Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool,
               SweetContext& ctx) {
    // The unnamed parameters of this and the following constructors are not read; their number and
    // types only choose the overload, so removing one can make two constructors collide.
    const float vy = float(ctx.Random(3) - 4);
    Start(id, size, x, y, 1, vy, ctx.Random(2));
    ground_height_ = ground_height;
    // A medal rises straight up: the sideways speed given to Start is cancelled and the random
    // upward speed is replaced by a fixed one.
    if (id == ID_MEDAL) {
        vx_ = 0;
        vy_ = -4;
    }
}

Effect::Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool,
               int32_t vx, SweetContext& ctx) {
    const float vy = float(ctx.Random(3) - 4);
    Start(id, size, x, y, 1, vy, ctx.Random(2));
    ground_height_ = ground_height;
    if (id >= ID_BOX_BLOND && id <= ID_BOX_GOLD) {
        // Integer products, divided as real numbers.
        vx_ = float(vx * (ctx.Random(5) + 10)) / 10;
        // Drawn before the scale in the next statement, so the order of the two draws is fixed. An
        // up of -4 with a scale of 12 gives -4.8.
        const int32_t up = ctx.Random(5) - 6;
        vy_ = float(up * (ctx.Random(5) + 10)) / 10;
    } else if (id == ID_MEDAL) {
        // The draw varies the given speed around its own size: vx 3 with a draw of 10 is 3 * 90 /
        // 100 = 2.7.
        vx_ = float(vx * (ctx.Random(40) + 80)) / 100;
        vy_ = -4;
    }
}

Effect::Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool, bool,
               float vx2, SweetContext& ctx) {
    // The speed arrives in tenths of a pixel, so 15 means 1.5 per tick.
    const float vx = vx2 / 10;
    const float vy = float(ctx.Random(3) - 4);
    Start(id, size, x, y, vx, vy, ctx.Random(2));
    ground_height_ = ground_height;
    // Replaces the random direction from Start, so that the picture order in DrawTrendPointEffect
    // agrees with the sign of the speed; a speed of 0 counts as right.
    dir_ = vx < 0 ? DIR_LEFT : DIR_RIGHT;
    // A random first frame puts crystals made on the same tick at different points of their turn.
    frame_ = ctx.Random(4);
}

Effect::Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool, int32_t,
               int32_t, SweetContext& ctx) {
    Start(id, size, x, y, 1, -3, ctx.Random(2));
    ground_height_ = ground_height;
}

Effect::Effect(int32_t id, int32_t size, int32_t x, int32_t y, int32_t ground_height, bool, int32_t,
               int32_t, int32_t, SweetContext& ctx) {
    // The offset lets the speed take either sign, where the constructors for the making screen
    // start from a positive one.
    const float vx = float(ctx.Random(7) - 3);
    const float vy = float(ctx.Random(3) - 5);
    Start(id, size, x, y, vx, vy, ctx.Random(2));
    ground_height_ = ground_height;
    // Marks a value to deliver, which DrawDendou hands over when the particle's time is up.
    addThisParam_ = 1;
}

void Effect::MoveSubform() {
    Fall(251, 240, false);
}
void Effect::MoveDendou() {
    // ground_height_ is an offset here, not the final height: a value of 10 gives 42, while the
    // medal move below gives 26 for the same value.
    Fall(float(ground_height_ + 32), 122, false);
}
void Effect::MoveDendouMedal() {
    Fall(float(ground_height_ + 16), 122, false);
}
void Effect::MoveTrendPoint() {
    Fall(float(ground_height_ + 216), 240, true);
}

void Effect::UpdateSubform() {
    MoveSubform();
    frame_++;
}
void Effect::UpdateDendou() {
    // The only one of these four updates that follows an absolute speed; the others keep falling
    // even if one is set.
    if (absoluteVx_ != 0 || absoluteVy_ != 0)
        AbsoluteMove();
    else
        MoveDendou();
    frame_++;
}
void Effect::UpdateDendouMedal() {
    MoveDendouMedal();
    frame_++;
}
void Effect::UpdateTrendPoint() {
    MoveTrendPoint();
    frame_++;
}

void Effect::AbsoluteMove() {
    x_ += absoluteVx_;
    y_ += absoluteVy_;
}

// The first call that yields a speed wins, as later ones return at once. The division is in whole
// pixels: 90 pixels in 8 frames gives 11 per frame and covers 88. If both axes round to 0 the
// particle is still not in flight, and another call may set it.
void Effect::SetSpeed(int32_t x, int32_t y, int32_t frame) {
    if (absoluteVx_ != 0 || absoluteVy_ != 0)
        return;
    absoluteVx_ = float(core::Div(core::FloatToInt(float(x) - x_), frame));
    absoluteVy_ = float(core::Div(core::FloatToInt(float(y) - y_), frame));
}

// Sizes outside 1 to 3 carry nothing. Only Draw uses these amounts; DrawDendou has a smaller scale
// of its own.
int32_t Effect::CarriedValue() const {
    switch (size_) {
        case 1:
            return 1;
        case 2:
            return 10;
        case 3:
            return 20;
        default:
            return 0;
    }
}

namespace {

// Ties a particle kind to its pictures, its target and its parameter number. Draw uses that number
// as an index, so it must stay within 0 to 2 and in the order of the counters listed there.
struct ParamLook {
    int32_t param;  // 0 appearance, 1 taste, 2 flavour
    int32_t anim, flash;
    int32_t targetX, targetY;
};

const ParamLook* LookOf(int32_t id) {
    static constexpr ParamLook kLooks[] = {
        {0, Effect::RESEFFECT_SEB_COMBO_APP_ANIM, Effect::RESEFFECT_SEB_STA_ICON_APP_FLASH,
         Effect::POS_PARAM_APPEARANCE_X, Effect::POS_PARAM_APPEARANCE_Y},
        {1, Effect::RESEFFECT_SEB_COMBO_TAS_ANIM, Effect::RESEFFECT_SEB_STA_ICON_TAS_FLASH,
         Effect::POS_PARAM_TASTE_X, Effect::POS_PARAM_TASTE_Y},
        {2, Effect::RESEFFECT_SEB_COMBO_FLA_ANIM, Effect::RESEFFECT_SEB_STA_ICON_FLA_FLASH,
         Effect::POS_PARAM_FLAVOR_X, Effect::POS_PARAM_FLAVOR_Y},
    };
    switch (id) {
        case Effect::ID_STAR:
            return &kLooks[0];
        case Effect::ID_ONPU:
            return &kLooks[1];
        case Effect::ID_FLAVOR:
            return &kLooks[2];
        default:
            return nullptr;
    }
}

// The flash sprite's frame step as the particle fades in.
int32_t FlashStep(int32_t frame, int32_t end) {
    // The level rises by 15 a frame towards the end: six frames before it is 30 and gives step 1,
    // four before it is 60 and gives step 2, three before it is 75 and gives step 3.
    int32_t level = 120 - 15 * (end - frame);
    level = level < 0 ? 0 : level > 255 ? 255 : level;
    return level > 60 ? 3 : level >= 31 ? 2 : 1;
}

}  // namespace

// More than drawing: this also starts the flight and hands over the value, which is why it is not
// const. A particle that is updated but not drawn delivers nothing; the frame tests use >=, so a
// late draw still catches up.
void Effect::Draw(Graphics* g, SweetContext& ctx) {
    const ParamLook* look = LookOf(id_);
    // Kinds without a parameter look and particles that have delivered are skipped entirely.
    if (!look || addThisParam_ == 2)
        return;
    // Each size owns four consecutive pictures, so size 2 at step 3 shows picture 7.
    const int32_t base = size_ == 2 ? 4 : size_ == 3 ? 8 : 0;
    if (frame_ <= EFFECT_TIME - 1) {
        const float x = float(int32_t(x_)), y = float(int32_t(y_));
        if (frame_ <= 22) {
            const int32_t step = frame_ == 0 ? 1 : frame_ <= 3 ? 2 : 3;
            ctx.DrawSeb(g, SpriteSet::Effect, x, y, look->anim, base + step);
        } else {
            ctx.DrawSeb(g, SpriteSet::Effect, x, y, look->flash,
                        base + FlashStep(frame_, EFFECT_TIME));
        }
    }
    MakingState& m = ctx.Making();
    // Runs until a speed is set. If both distances are shorter than MOVE_FRAME, the whole-pixel
    // speeds are 0 and the next draw tries again from the new position.
    if (frame_ >= 33 && absoluteVx_ == 0 && absoluteVy_ == 0) {
        const int32_t mode = m.makingMode_;
        if (mode >= MakingState::MODE_CREATE && mode <= MakingState::MODE_SURVIVAL) {
            // Only MODE_CREATE sends each kind to its own read-out; the other modes in the range
            // share one point.
            const bool own = mode == MakingState::MODE_CREATE;
            const float tx = float(own ? look->targetX : POS_COMMON_X);
            const float ty = float(own ? look->targetY : POS_COMMON_Y);
            absoluteVx_ = float(int32_t((tx - x_) / MOVE_FRAME));
            absoluteVy_ = float(int32_t((ty - y_) / MOVE_FRAME));
        }
    }
    if (frame_ >= EFFECT_TIME && addThisParam_ == 1) {
        // Marked delivered before the value is passed on, so further draws cannot add it again.
        addThisParam_ = 2;
        const int32_t value = CarriedValue();
        ctx.AddArrival(look->param, value);
        // The order must match ParamLook::param: appearance, taste, flavour.
        int32_t* shown[] = {&m.statusUpAppearance_, &m.statusUpTaste_, &m.statusUpFlavor_};
        *shown[look->param] += value;
        m.statusUpDrawTime_ = 40;
        // The guest's flash and the bonus share one condition, so without D_Chara_1 the bonus is
        // not added either.
        if ((m.makingMode_ == MakingState::MODE_DENDOU ||
             m.makingMode_ == MakingState::MODE_SURVIVAL) &&
            m.D_Chara_1) {
            m.D_Chara_1->SetFlash();
            persons::Human::AddDendouBonus(value);
        }
    }
}

namespace {

// A medal's top-left: the combo set's image 13 sizes the medal sprite.
void MedalCorner(SweetContext& ctx, int32_t x, int32_t y, int32_t size, float& dx, float& dy) {
    // The lower right corner stays 10 pixels past the position while the size grows up and to the
    // left: x 50, width 12 and size 2 give 50 - 24 + 10 = 36.
    const ImageSize s = ctx.Image(SpriteSet::Combo, 13);
    dx = float(x - s.w * size + 10);
    dy = float(y - s.h * size + 10);
}

}  // namespace

void Effect::DrawShop(Graphics* g, SweetContext& ctx) const {
    const int32_t x = core::FloatToInt(x_), y = core::FloatToInt(y_);
    switch (id_) {
        case ID_MEDAL:
            if (frame_ <= 124) {
                float dx, dy;
                MedalCorner(ctx, x, y, size_, dx, dy);
                // Six pictures of three ticks each, a turn of 18 ticks.
                ctx.DrawSeb(g, SpriteSet::Effect, dx, dy, SEB_MEDAL, (frame_ / 3) % 6);
            }
            break;
        case ID_ONPU:
            // Sizes 1 and 2 have one still picture each, 0 and 1; size 3 swaps between 2 and 3
            // every four ticks.
            if (frame_ < 15)
                ctx.DrawSeb(g, SpriteSet::Effect, float(x - 3), float(y), SEB_NOTE,
                            size_ == 3 ? 2 + (frame_ / 4 % 2) : size_ - 1);
            break;
        case ID_STAR:
            if (frame_ <= EFFECT_TIME_SHOP - 1) {
                const ImageSize s = ctx.Image(SpriteSet::Effect, 0);
                // One picture serves all sizes by scaling, with the lower right corner fixed as
                // for the medal.
                const int32_t w = s.w * size_, h = s.h * size_;
                ctx.DrawImageScaled(g, SpriteSet::Effect, 0, float(x - w + 10), float(y - h + 10),
                                    float(w), float(h));
            }
            break;
        default:
            break;
    }
}

void Effect::DrawTrendPointEffect(Graphics* g, SweetContext& ctx) const {
    const int32_t x = core::FloatToInt(x_), y = core::FloatToInt(y_);
    if (frame_ > 124 || y > 63)
        return;
    const int32_t f = (frame_ / 2) % 4;
    // Each size has four pictures, played forwards to the right and backwards to the left: size 2
    // runs 4 to 7, or 7 down to 4.
    const int32_t frame = dir_ == DIR_LEFT ? 4 * size_ - 1 - f : 4 * (size_ - 1) + f;
    ctx.DrawSeb(g, SpriteSet::Com, float(x - 3), float(y - 3), RESCOM_SEB_CRYSTAL, frame);
}

// Like Draw, this also steers the particle and delivers its value, so it has to be called until
// EFFECT_TIME_DENDOU is reached.
void Effect::DrawDendou(Graphics* g, SweetContext& ctx) {
    if (id_ != ID_ONPU)
        return;
    const int32_t x = core::FloatToInt(x_), y = core::FloatToInt(y_);
    if (frame_ < EFFECT_TIME_DENDOU) {
        if (size_ == 3) {
            ctx.DrawSeb(g, SpriteSet::Effect, float(x - 3), float(y), SEB_NOTE,
                        2 + (frame_ / 4 % 2));
        } else {
            const int32_t base = size_ == 2 ? 4 : 0;
            if (frame_ < 17)
                ctx.DrawSeb(g, SpriteSet::Effect, float(x - 3), float(y),
                            RESEFFECT_SEB_COMBO_APP_ANIM, base + 3);
            else
                ctx.DrawSeb(g, SpriteSet::Effect, float(x), float(y),
                            RESEFFECT_SEB_STA_ICON_APP_FLASH,
                            base + FlashStep(frame_, EFFECT_TIME_DENDOU));
        }
    }
    MakingState& m = ctx.Making();
    if (frame_ >= 27 && absoluteVx_ == 0 && absoluteVy_ == 0) {
        // The target height is chosen when the flight starts; a later change of dendouSaitenFrame_
        // does not turn a particle already flying.
        const float ty = float(m.dendouSaitenFrame_ < 0 ? POS_COMMON_Y : POS_DENDOU_UPPER_Y);
        absoluteVx_ = float(core::FloatToInt((POS_COMMON_X - x_) / MOVE_FRAME));
        absoluteVy_ = float(core::FloatToInt((ty - y_) / MOVE_FRAME));
    }
    if (frame_ >= EFFECT_TIME_DENDOU && addThisParam_ == 1) {
        addThisParam_ = 2;
        static constexpr int32_t kValue[5] = {0, 1, 5, 10, 10};
        // The size is checked before it indexes the table, and others count as 0. Size 2 is worth
        // 5 here against 10 in CarriedValue.
        const int32_t value = size_ >= 1 && size_ <= 4 ? kValue[size_] : 0;
        // Parameter 0 whatever the particle, in step with the appearance counter raised below; the
        // same value also fills the gauge.
        ctx.AddArrival(0, value);
        m.statusUpAppearance_ += value;
        m.statusUpDrawTime_ = 40;
        ctx.AddDendouManzokuGauge(value);
    }
}

void Effect::DrawDendouMedal(Graphics* g, SweetContext& ctx) const {
    const int32_t x = core::FloatToInt(x_), y = core::FloatToInt(y_);
    if (id_ == ID_MEDAL && (size_ == 1 || size_ == 2)) {
        float dx, dy;
        MedalCorner(ctx, x, y, size_, dx, dy);
        if (size_ == 1)
            ctx.DrawSeb(g, SpriteSet::Effect, dx, dy, SEB_MEDAL, (frame_ / 3) % 6);
        else
            ctx.DrawSeb(g, SpriteSet::Effect, dx, dy, RESEFFECT_SEB_BIG_MANZOKU_MEDAL,
                        (frame_ / 2) % 6);
    } else if (id_ >= ID_BOX_BLOND && id_ <= ID_BOX_GOLD) {
        // The picture is the distance from ID_BOX_BLOND, so the box ids must stay consecutive and
        // in picture order.
        ctx.DrawSeb(g, SpriteSet::Com, float(x), float(y), RESCOM_SEB_TRESURE_BOX,
                    id_ - ID_BOX_BLOND);
    }
}

}  // namespace game::data::effect
