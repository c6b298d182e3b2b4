// A piece on the making screen: falling and landing, the blow-apart bounce,
// its parameter particles and its drawing.

#include <algorithm>
#include <climits>

#include "framework/core/IntMath.h"
#include "game/persons/Human.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/sweets/ProductionBonus.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

using state::MakingState;

// Returns a reference into the current game context, so the flag is shared by all pieces and
// assigning through it switches them together.
bool& Material::huttobiNow_() {
    return state::GameContext::Current().huttobiNow_;
}

// During the blow-apart only particles and the bounce advance; flash_ and frame_ stand still.
// Otherwise the fall comes first, and new particles still use the draw position from before this
// step because CulcDrawPos runs after them.
void Material::Update(data::effect::SweetContext& ctx) {
    ActEffect();
    if (huttobiNow_()) {
        Move(ctx);
        return;
    }
    Fall(ctx);
    MakeEffect(0, 0, ctx);
    CulcDrawPos(ctx);
    if (flash_ >= 1) {
        state_ = STATE_COMBO;
        if (--flash_ == 0)
            state_ = STATE_NONE;
    }
    // frame_ stays below INT_MAX, so adding 1 cannot overflow and the count wraps to 0.
    frame_ = (frame_ + 1) % INT_MAX;
}

// Moves the piece without particles, flash countdown or Landing, so no score or status display is
// triggered.
void Material::UpdateWithoutEffect(data::effect::SweetContext& ctx) {
    if (huttobiNow_()) {
        Move(ctx);
        return;
    }
    FallWithoutEffect();
    CulcDrawPos(ctx);
    frame_ = (frame_ + 1) % INT_MAX;
}

// y_ grows downwards. vy_ is not reset at the ground, so a resting piece overshoots and is put
// back on each call; emitEffect_ is what keeps Landing from running again.
void Material::Fall(data::effect::SweetContext& ctx) {
    vy_ += G;
    y_ += vy_;
    if (y_ < groundNow_)
        return;
    if (genre_ == GENRE_SAUCE) {
        // A syrup sinks into the stack, the whole sweet flashing meanwhile.
        if (!emitEffect_)
            Sweets::GetInstance().Flush(2);
        // A syrup counts as landed only after sinking 65 below groundNow_, so emitEffect_ stays
        // false, and the flash is renewed, on the way down.
        if (y_ >= groundNow_ + 65) {
            y_ = groundNow_ + 65;
            if (!emitEffect_) {
                Landing(ctx);
                state::GameContext::Current().sousouCount_ = 0;
            }
        }
        return;
    }
    y_ = groundNow_;
    if (!emitEffect_)
        Landing(ctx);
}

void Material::Landing(data::effect::SweetContext& ctx) {
    MakingState& m = ctx.Making();
    ctx.PlaySe(21);
    ctx.CulcResult();
    // Ends the landing for this piece: Fall tests this flag before calling here.
    emitEffect_ = true;
    m.sucretSetWait_ = false;
    if (genre_ != GENRE_DISH)
        ctx.AddChance(calory_);
    Sweets::chanceBonus() = ctx.CulcChance();
    m.statusUpDrawTime_ = 95;
    m.statusDrawX_ = drawX_;
    m.statusDrawY_ = drawY_;
    // Display values only: the stat times its production factor, truncated. A factor of 1.5 on 25
    // shows 37, and the stat itself stays 25.
    m.statusUpAppearance_ = int32_t(GetNowProductionFactor(0) * appearance_);
    m.statusUpTaste_ = int32_t(GetNowProductionFactor(1) * taste_);
    m.statusUpFlavor_ = int32_t(GetNowProductionFactor(2) * flavor_);
    m.paramUpTime_ = 20;
    m.nowDrawSauceBox_ = false;
    if (m.D_Chara_1)
        m.D_Chara_1->dendouFukidashiWait_ = 0;
}

// Sets emitEffect_ without calling Landing, so a later Fall will not report this piece as landed.
// A syrup stops at groundNow_ here, without the extra 65.
void Material::FallWithoutEffect() {
    vy_ += G;
    y_ += vy_;
    if (y_ >= groundNow_) {
        y_ = groundNow_;
        emitEffect_ = true;
    }
}

void Material::Move(data::effect::SweetContext& ctx) {
    vy_ += G;
    y_ += vy_;
    if (y_ >= GROUND_DEFAULT) {
        y_ = GROUND_DEFAULT;
        // The bounce turns the fall speed round, scaled by E. Sideways speed is refreshed from
        // defVx_ only on ground contact, so vx_ keeps its earlier value until the first bounce.
        vy_ *= -E;
        defVx_ *= FRICTION;
        vx_ = defVx_;
    }
    // dir_ carries the direction and vx_ the amount, which is why the walls below change dir_ and
    // leave vx_ alone.
    if (dir_ == DIR_RIGHT)
        x_ += vx_;
    else if (dir_ == DIR_LEFT)
        x_ -= vx_;
    // Taken before the left clamp, so the right-hand test sees the position as moved.
    const float x = x_;
    const int32_t w = ctx.Image(data::effect::SpriteSet::Material, GetImgId(id_)).w;
    if (x_ < MIN_X) {
        x_ = MIN_X;
        dir_ = DIR_RIGHT;
    }
    if (int32_t(x + float(w)) >= MAX_X + 1) {
        // Puts the right edge exactly on MAX_X, which the test above accepts, so the piece does
        // not turn again on the spot.
        x_ = float(MAX_X - w);
        dir_ = DIR_LEFT;
    }
}

// Finished particles stay in the list, where CheckEndEffect reads their frame_.
void Material::ActEffect() {
    for (data::effect::Effect& e : effect_)
        e.Update();
}

// Pays out the three Mag pools as particles, at most one per pool and call, until they are empty.
void Material::MakeEffect(int32_t /*x*/, int32_t /*y*/, data::effect::SweetContext& ctx) {
    int32_t ey = drawY_;
    if (exist_) {
        // Starts at 80 percent of the picture's height: drawY_ 50 and height 40 give 82. A piece
        // that does not exist borrows the position of the second piece in the shared sweet, if
        // there is one.
        ey = int32_t(0.8 * ctx.Image(data::effect::SpriteSet::Material, imgId_).h + drawY_);
    } else {
        const Sweets& shared = Sweets::GetInstance();
        if (shared.haveMaterial_.Size() > 1)
            ey = shared.haveMaterial_[1].drawY_;
    }
    // Emits for four frames and pauses for four: frames 0 to 3 pass, 4 to 7 return.
    if ((frame_ / 4) % 2 == 1)
        return;
    struct Chunk {
        // Points at the member, so the subtraction below drains the piece's own pool.
        int32_t* mag;
        int32_t id;
    };
    const Chunk chunks[] = {{&appearanceMag_, data::effect::Effect::ID_STAR},
                            {&tasteMag_, data::effect::Effect::ID_ONPU},
                            {&flavorMag_, data::effect::Effect::ID_FLAVOR}};
    for (const Chunk& c : chunks) {
        int32_t& mag = *c.mag;
        if (mag < 1)
            continue;
        int32_t size, points;
        // The largest chunk that fits goes first. The last branch subtracts STAR_SMALL even if
        // less is left, and the test for mag < 1 treats zero and below as empty.
        if (mag >= STAR_BIG)
            mag -= STAR_BIG, size = 3, points = 20;
        else if (mag >= STAR_MIDDLE)
            mag -= STAR_MIDDLE, size = 2, points = 5;
        else
            mag -= STAR_SMALL, size = 1, points = 2;
        effect_.emplace_back(c.id, size, 61, ey, ctx);
        if (ctx.Making().dendouNowSurvival_)
            ctx.AddSurvivalScore(points);
    }
}

// True for an empty list, so a piece that emitted nothing counts as finished.
bool Material::CheckEndEffect() const {
    return std::all_of(effect_.begin(), effect_.end(),
                       [](const data::effect::Effect& e) { return e.frame_ >= 61; });
}

void Material::CulcDrawPos(data::effect::SweetContext& ctx) {
    const data::effect::ImageSize size = ctx.Image(data::effect::SpriteSet::Material, imgId_);
    // Centres the picture in a width of 123: a width of 41 adds 41 to x_.
    drawX_ = core::FloatToInt(x_) + (123 - size.w) / 2;
    // y_ is the bottom edge, so the height comes off to get the top: y_ 200, height 40 and offset
    // 10 give 150.
    drawY_ = core::FloatToInt(y_) - size.h - Sweets::GetInstance().groundOffY_;
}

void Material::Draw(Graphics* g, data::effect::SweetContext& ctx) {
    if (!exist_)
        return;
    CulcDrawPos(ctx);
    // Changes the member itself, so the reset outlasts this draw and is what a later save writes.
    if (Sweets::CheckBigCircleDeco(id_))
        sauce_ = 0;
    ctx.DrawSeb(g, data::effect::SpriteSet::Material, float(drawX_), float(drawY_), id_, sauce_);
    if (state_ == STATE_COMBO || flash_ > 0) {
        // The second pass adds light on top of the first; additive mode must be switched off again
        // or later drawing would use it too.
        ctx.SetAdditive(g, true);
        ctx.DrawSeb(g, data::effect::SpriteSet::Material, float(drawX_), float(drawY_), id_,
                    sauce_);
        ctx.SetAdditive(g, false);
    }
    DrawBonusIcon(g);
}

// Draws nothing itself: it counts bonusIconDraw_ down by one per drawn frame, holds state_ at
// combo meanwhile and restores the saved state at 0.
void Material::DrawBonusIcon(Graphics* /*g*/) {
    // A piece already in combo skips the saving, since stateBefore_ would otherwise hold the
    // highlight and never end it.
    if (bonusIconDraw_ == Sweets::BONUSICON_DRAWTIME && state_ != STATE_COMBO) {
        // The highlight starts with the next frame.
        stateBefore_ = state_;
        bonusIconDraw_ = Sweets::BONUSICON_DRAWTIME - 1;
    } else if (bonusIconDraw_ >= 1 && bonusIconDraw_ <= Sweets::BONUSICON_DRAWTIME) {
        state_ = STATE_COMBO;
        bonusIconDraw_--;
    } else if (bonusIconDraw_ == 0) {
        state_ = stateBefore_;
    }
}

void Material::DrawFront(Graphics* g, data::effect::SweetContext& ctx) {
    CulcDrawPos(ctx);
    if (Sweets::CheckBigCircleDeco(id_))
        sauce_ = 0;
    const float x = float(drawX_), y = float(drawY_);
    if (state_ != STATE_COMBO && flash_ < 1) {
        // Without a highlight the fixed index 10 is drawn instead of sauce_.
        ctx.DrawSeb(g, data::effect::SpriteSet::Material, x, y, id_, 10);
        return;
    }
    ctx.DrawSeb(g, data::effect::SpriteSet::Material, x, y, id_, sauce_);
    ctx.SetAdditive(g, true);
    ctx.DrawSeb(g, data::effect::SpriteSet::Material, x, y, id_, sauce_);
    ctx.SetAdditive(g, false);
}

void Material::DrawEffect(Graphics* g, data::effect::SweetContext& ctx) {
    for (data::effect::Effect& e : effect_)
        e.Draw(g, ctx);
    // Shown only in chance mode and after landing, alternating two pictures every six frames. The
    // clip is cleared afterwards so that it does not cut later drawing.
    if (ctx.Making().chanceMode_ && emitEffect_) {
        ctx.SetClip(g, 0, 29, 124, 147);
        ctx.DrawSeb(g, data::effect::SpriteSet::Effect, float(drawX_), float(drawY_), 0,
                    (frame_ / 6) % 2);
        ctx.ClearClip(g);
    }
}

void Material::DrawPointCenter(Graphics* g, int32_t x, int32_t y, data::effect::SweetContext& ctx) {
    const data::effect::ImageSize size =
        ctx.Image(data::effect::SpriteSet::Material, GetImgId(id_));
    // x and y are the centre: a picture 41 wide at x 100 starts at 80, the half being truncated.
    ctx.DrawSeb(g, data::effect::SpriteSet::Material, float(x - size.w / 2), float(y - size.h / 2),
                id_, 0);
}

int32_t Material::GetDrawHeight() const {
    return genre_ == GENRE_DISH ? 255 : drawY_ - height_;
}

void Material::SetImgColorRGBYPKW(int32_t red, int32_t green, int32_t blue, int32_t yellow,
                                  int32_t purple, int32_t black, int32_t white) {
    colorR_ = red, colorG_ = green, colorB_ = blue, colorY_ = yellow;
    colorP_ = purple, colorK_ = black, colorW_ = white;
}

void Material::SetImgColor(int32_t color_name) {
    // An unknown colour name leaves the present flags alone.
    if (color_name < COLOR_NAME_RED || color_name > COLOR_NAME_CHOCO_SPRAY)
        return;
    const auto c = ColorFlags(color_name);
    SetImgColorRGBYPKW(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
}

std::array<int32_t, 7>& Material::GetCulcImgColor(int32_t color_name) {
    // Overwrites the shared array, so a reference from an earlier call shows the new colour; copy
    // it to keep both.
    culcImageColor = ColorFlags(color_name);
    return culcImageColor;
}

}  // namespace game::sweets
