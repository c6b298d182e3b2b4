// Drawing a person from its three layers.
#include "game/data/Character.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"

namespace game::data {

namespace {

enum Layer : int32_t { LOWER, UPPER, HEAD };

// The pointer is borrowed from the drawing context. A layer other than HEAD or UPPER falls to the
// lower-body set.
tovel::vanta::ui::ResourceManager* SetOf(int32_t layer) {
    auto& ctx = state::GameContext::Current();
    return (layer == HEAD    ? ctx.resHead_
            : layer == UPPER ? ctx.resBodyUpper_
                             : ctx.resBodyLower_)
        .get();
}

// Faces 85..99 and 102 are numbers 12..27 of AddJudgeFaceId, and 105 is the final judge's. Faces
// 72..82 are absent, so judges 1..11 are drawn from the ordinary layers.
bool IsJudgeFace(int32_t head) {
    return (head >= 85 && head <= 99) || head == 102 || head == 105;
}

}  // namespace

// A set that is not loaded, or an id without its picture, leaves the layer out.
void Character::DrawLayer(const Paint& g, int32_t x, int32_t y, int32_t layer, int32_t seb,
                          int32_t image, int32_t frame) const {
    auto* res = SetOf(layer);
    auto* anim = state::drawing::SebOf(res, seb);
    // The anim test comes first so that res is followed only after an animation was found.
    if (!anim || image < 0 || image >= res->img.Length() || !res->img[image])
        return;
    state::AppData::DrawSeb(g, x, y, *anim, res->img[image].get(), frame);
}

// Draws from back to front: lower body, upper body, head. The special cases test the current look
// even when initial_img asks for the initial one.
void Character::Draw(const Paint& g, int32_t x, int32_t y, int32_t direction,
                     bool initial_img) const {
    // The mask keeps the index in 0..3: 4 becomes 0 and -1 becomes 3.
    const size_t d = size_t(direction & 3);
    const int32_t lower = GetBodyLower(initial_img), upper = GetBodyUpper(initial_img),
                  head = GetHead(initial_img);
    bool special = false, whole = false;
    // The extra picture goes down first so that the upper body and head land on top of it; special
    // then leaves out the lower body.
    if (bodyUpper_ == ADD_JUDGE_9_UPPER_ID) {
        state::drawing::DrawSet(*g, state::drawing::Common(), float(x - 13), float(y - 18),
                                RESCOM_SEB_TOVEL_HANE, 0);
        special = true;
    }
    // A judge face is a single picture for the whole person, so the three ordinary layers are
    // skipped.
    if (IsJudgeFace(head_)) {
        DrawLayer(g, x - 2, y - 51, HEAD, SEB_HEAD_JUDGE, head_, 0);
        special = whole = true;
    }
    if (head_ == ADD_JUDGE_MOTIPON_EX) {
        DrawLayer(g, x - 2, y - 51, HEAD, SEB_HEAD_JUDGE_EX, ADD_JUDGE_MOTIPON_EX, 0);
        return;
    }
    if (!special && lower != -1)
        DrawLayer(g, x, y, LOWER, SEB_BODY_LOWER_MOVE[d], lower, 0);
    if (whole)
        return;
    // For the upper body and head, 0 means no picture just as -1 does; a lower body of 0 is still
    // drawn.
    if (upper != 0 && upper != -1)
        DrawLayer(g, x, y, UPPER, SEB_BODY_UPPER_MOVE00[d], upper, 0);
    if (head != 0 && head != -1)
        DrawLayer(g, x, y, HEAD, SEB_HEAD_MOVE[d], head, 0);
}

void Character::DrawHead(const Paint& g, int32_t x, int32_t y) const {
    DrawLayer(g, x, y, HEAD, SEB_HEAD_MOVE_BOTTOM, head_, 0);
}

void Character::DrawBodyUpper(const Paint& g, int32_t x, int32_t y) const {
    DrawLayer(g, x, y, UPPER, SEB_BODY_UPPER_MOVE_BOTTOM00, bodyUpper_, 0);
}

void Character::DrawBodyLower(const Paint& g, int32_t x, int32_t y) const {
    DrawLayer(g, x, y, LOWER, SEB_BODY_LOWER_MOVE_BOTTOM00, bodyLower_, 0);
}

void Character::DrawHead(const Paint& g, int32_t x, int32_t y, int32_t direction, bool initial_img,
                         int32_t loop) const {
    DrawLayer(g, x, y + loop, HEAD, SEB_HEAD_MOVE[size_t(direction & 3)], GetHead(initial_img), 0);
}

// Draws the head alone, with frame 2 where the other head calls pass 0. The overload with three
// arguments draws the whole person instead.
void Character::DrawClerkHead(const Paint& g, int32_t x, int32_t y, int32_t direction,
                              bool initial_img) const {
    DrawLayer(g, x, y, HEAD, SEB_HEAD_MOVE[size_t(direction & 3)], GetHead(initial_img), 2);
}

// loop is a height offset, not a frame: with y 100 and loop 1 the upper body and head sit at 101
// while the lower body stays at 100. Draw's special cases do not apply here.
void Character::DrawWaitMove(const Paint& g, int32_t x, int32_t y, int32_t direction,
                             bool initial_img, int32_t loop) const {
    const size_t d = size_t(direction & 3);
    DrawLayer(g, x, y, LOWER, SEB_BODY_LOWER_MOVE[d], GetBodyLower(initial_img), 0);
    DrawLayer(g, x, y + loop, UPPER, SEB_BODY_UPPER_MOVE00[d], GetBodyUpper(initial_img), 0);
    DrawLayer(g, x, y + loop, HEAD, SEB_HEAD_MOVE[d], GetHead(initial_img), 0);
}

}  // namespace game::data
