// The making screen's particles: start speeds, the gravity move, the flight
// to the parameter read-out and the hand-over of the carried value.

#include "game/data/effect/Effect.h"

#include "game/state/MakingState.h"

namespace game::data {

using main::MakingState;

Effect::Effect(int32_t id, int32_t size, int32_t x, int32_t y, SweetContext& ctx) {
    const float vx = float(ctx.Random(4) + 1);
    const float vy = float(ctx.Random(4) - 5);
    Start(id, size, x, y, vx, vy, ctx.Random(2));
    addThisParam_ = 1;
}

Effect::Effect(int32_t id, int32_t comboImgId, int32_t size, int32_t x, int32_t y,
               SweetContext& ctx) {
    const float vx = float(ctx.Random(3) + 1);
    const float vy = float(ctx.Random(6) - 7);
    Start(id, size, x, y, vx, vy, ctx.Random(2));
    comboImgId_ = comboImgId;
}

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
    if (absoluteVx_ != 0 || absoluteVy_ != 0) {
        x_ += absoluteVx_;
        y_ += absoluteVy_;
    } else {
        Move();
    }
    frame_++;
}

void Effect::Move() {
    vy_ += G;
    y_ += vy_;
    if (y_ >= GROUND_DEFAULT) {
        y_ = GROUND_DEFAULT;
        defVx_ *= 0.8f;
        vx_ = defVx_;
        vy_ *= -0.25f;
    }
    if (dir_ == DIR_LEFT)
        x_ -= vx_;
    else if (dir_ == DIR_RIGHT)
        x_ += vx_;
    if (x_ < MIN_X) {
        x_ = MIN_X;
        dir_ = DIR_RIGHT;
    } else if (x_ > MAX_X) {
        x_ = MAX_X;
        dir_ = DIR_LEFT;
    }
}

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
    int32_t level = 120 - 15 * (end - frame);
    level = level < 0 ? 0 : level > 255 ? 255 : level;
    return level > 60 ? 3 : level >= 31 ? 2 : 1;
}

}  // namespace

void Effect::Draw(Graphics* g, SweetContext& ctx) {
    const ParamLook* look = LookOf(id_);
    if (!look || addThisParam_ == 2)
        return;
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
    if (frame_ >= 33 && absoluteVx_ == 0 && absoluteVy_ == 0) {
        const int32_t mode = m.makingMode_;
        if (mode >= MakingState::MODE_CREATE && mode <= MakingState::MODE_SURVIVAL) {
            const bool own = mode == MakingState::MODE_CREATE;
            const float tx = float(own ? look->targetX : POS_COMMON_X);
            const float ty = float(own ? look->targetY : POS_COMMON_Y);
            absoluteVx_ = float(int32_t((tx - x_) / MOVE_FRAME));
            absoluteVy_ = float(int32_t((ty - y_) / MOVE_FRAME));
        }
    }
    if (frame_ >= EFFECT_TIME && addThisParam_ == 1) {
        addThisParam_ = 2;
        const int32_t value = CarriedValue();
        if (MakingSweet* s = ctx.Shared())
            s->AddArrival(look->param, value);
        int32_t* shown[] = {&m.statusUpAppearance_, &m.statusUpTaste_, &m.statusUpFlavor_};
        *shown[look->param] += value;
        m.statusUpDrawTime_ = 40;
        if ((m.makingMode_ == MakingState::MODE_DENDOU ||
             m.makingMode_ == MakingState::MODE_SURVIVAL) &&
            m.D_Chara_1) {
            m.D_Chara_1->SetFlash();
            m.D_Chara_1->AddDendouBonus(value);
        }
    }
}

}  // namespace game::data
