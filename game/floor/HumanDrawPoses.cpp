// The poses of a person: walking and standing, eating, applause, the
// clerks' work. Each draws legs, torso and head from the three person sheets.

#include <algorithm>
#include <string>

#include "framework/core/Log.h"
#include "game/data/Character.h"
#include "game/floor/FloorDraw.h"
#include "game/floor/HumanTables.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"

namespace game::persons {

using namespace game::floor;

namespace {

using data::Character;
using draw::Sheet;

constexpr int32_t kSebDough = 82, kSebUmbrellaBase = 266;
constexpr int32_t kHeadBig = 29, kHeadBigEx = 31, kImageBigEx = 104;

// A direction outside 0..3 picks no animation, which the lookup reports.
int32_t ByDir(const std::array<int32_t, 4>& t, int32_t d) {
    return d >= 0 && d < 4 ? t[size_t(d)] : -1;
}
int32_t Lower(int32_t d) {
    return ByDir(Character::SEB_BODY_LOWER_MOVE, d);
}
int32_t Upper(int32_t d) {
    return ByDir(Character::SEB_BODY_UPPER_MOVE00, d);
}
int32_t HeadAnim(int32_t d) {
    return ByDir(Character::SEB_HEAD_MOVE, d);
}

// Table indices wrap; a frame counter below 0 (a person not yet updated)
// wraps from the end rather than reading before the table.
int32_t Wrap(int32_t v, int32_t n) {
    // The remainder takes the sign of the dividend in C++: -1 % 113 is -1, which becomes 112, the
    // last index.
    const int32_t r = v % n;
    return r < 0 ? r + n : r;
}

// Head 104 is left out on purpose of this test's callers: BigHead checks it separately because it
// uses another animation, kHeadBigEx. Heads 100, 101 and 103 count as ordinary.
bool IsBigHead(int32_t head) {
    return (head >= 85 && head <= 99) || head == 102 || head == 105;
}

// A big head (or head 104) drawn whole; false for an ordinary head.
bool BigHead(const state::Paint& g, int32_t head, int32_t x, int32_t y, int32_t frame) {
    if (IsBigHead(head))
        draw::Part(g, Sheet::Head, kHeadBig, head, frame, x - 2, y - 51);
    else if (head == kImageBigEx)
        draw::Part(g, Sheet::Head, kHeadBigEx, kImageBigEx, frame, x - 2, y - 51);
    else
        return false;
    return true;
}

// Ends a pose that keeps its own failures: the pose is left half drawn and
// the person's later steps go on. With the image numbers it writes the
// four log lines, the first time that failure is met.
void EndCaught(bool logLines, int32_t lower, int32_t upper, int32_t head) {
    // The failure is cleared before the log test, so Draw carries on with the decorations whether
    // or not anything is written. The three numbers serve the log alone.
    draw::Faults& f = draw::Faults::Get();
    if (!f.failed)
        return;
    f.failed = false;
    if (!logLines || !f.newlyLogged)
        return;
    using tovel::vanta::util::Log;
    Log::Info(core::String(u"エラー発生"), nullptr);
    Log::Info(core::String::FromUtf8("img_body_lower : " + std::to_string(lower)), nullptr);
    Log::Info(core::String::FromUtf8("img_body_upper : " + std::to_string(upper)), nullptr);
    Log::Info(core::String::FromUtf8("     img_head  : " + std::to_string(head)), nullptr);
}

}  // namespace

// What is carried goes under the body when facing up or left and over it when facing right or
// down, so the order of the blocks makes the depth. The direction d turns legs and head;
// direction_ places goods, dough, umbrella and carrying arms. Draw may pass a fixed d while
// direction_ keeps its own value.
void Human::DrawMove(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                     int32_t head, int32_t d, int32_t frame, int32_t timing) {
    // A timing of 0 means no motion and avoids a division by zero. With frame 22 and timing 4,
    // step is 5, so walk is 1 and bob is 1, putting head and goods one pixel lower.
    const int32_t step = timing == 0 ? 0 : frame / timing;
    const int32_t walk = step % 4, bob = step % 2;
    const int32_t yb = y + bob;
    const bool goods = CheckHaveKago();
    const bool carrying = pickSucretFlag_ || carryNow_;

    // Up and left come before the body parts, so the body covers the box where they overlap.
    if (goods && direction_ == DIRECTION_UP)
        DrawSucretBox(g, x + 5, yb);
    else if (goods && direction_ == DIRECTION_LEFT)
        DrawSucretBox(g, x - 7, yb);
    if (haveDough_ && direction_ == DIRECTION_UP)
        draw::Seb(g, Sheet::Com, kSebDough, draw::kRunning, x, y - 17);
    else if (haveDough_ && direction_ == DIRECTION_LEFT)
        draw::Seb(g, Sheet::Com, kSebDough, draw::kRunning, x - 11, y - 17);

    // A clerk is drawn from torso and head alone. The images passed as lower and upper are not
    // used here, since the uniform follows from id_ and male_.
    if (flagClerk_) {
        static constexpr std::array<int32_t, 4> kCarry{41, 44, 42, 43}, kWalk{24, 25, 26, 27},
            kKago{SEB_HAVE_KAGO_UP, SEB_HAVE_KAGO_RIGHT, SEB_HAVE_KAGO_DOWN, SEB_HAVE_KAGO_LEFT};
        // The charge basket beats carrying, and carrying or dough beats plain walking. Carrying in
        // direction 1 gives animation 44. A direction_ outside 0 to 3 falls back to the torso for
        // d.
        int32_t torso = direction_ >= 0 && direction_ < 4 ? ByDir(haveChargeKago_          ? kKago
                                                                  : carrying || haveDough_ ? kCarry
                                                                                           : kWalk,
                                                                  direction_)
                                                          : Upper(d);
        const int32_t image = id_ == 18 ? 115 : id_ == 17 ? 114 : male_ ? 80 : 81;
        // The attack pose replaces whatever was picked above, except for ids 17 and 18.
        if (attackNow_ && id_ != 17 && id_ != 18)
            torso = 65;
        draw::Part(g, Sheet::Upper, torso, image, walk, x, y);
        draw::Part(g, Sheet::Head, HeadAnim(d), id_ == 17 ? 83 : id_ == 18 ? 84 : head, 2, x, yb);
    } else if (regiWaitCount_ <= 8) {
        draw::Part(g, Sheet::Lower, Lower(d), lower, walk, x, y);
        const bool umbrella = CheckDrawUmbrella();
        bool umbrellaPose = false;
        if (carrying) {
            // Carrying arms hold one fixed image per direction instead of swinging, and sit at yb
            // so that they bob along with the box. Carrying also beats the umbrella pose, though
            // the umbrella itself is still drawn.
            static constexpr std::array<int32_t, 4> kAnim{8, 2, 5, 11}, kFrame{0, 3, 3, 0};
            if (direction_ >= 0 && direction_ < 4)
                draw::Part(g, Sheet::Upper, kAnim[size_t(direction_)], upper,
                           kFrame[size_t(direction_)], x, yb);
            else
                draw::Part(g, Sheet::Upper, Upper(d), upper, walk, x, y);
        } else if (umbrella) {
            static constexpr std::array<int32_t, 4> kAnim{1, 3, 66, 67};
            draw::Part(g, Sheet::Upper, ByDir(kAnim, direction_), upper, walk, x, y);
            umbrellaPose = true;
        } else {
            draw::Part(g, Sheet::Upper, Upper(d), upper, walk, x, y);
        }

        // eatReaction_ counts here for the judge alone; other people keep a neutral face while
        // walking, whatever the field holds.
        const int32_t reaction = judgeFlag_ ? eatReaction_ : 0;
        // A beaten big head shows image 4 ahead of any reaction; reactions 1 and 2 give images 2
        // and 3. Ordinary heads take another animation for a reaction and do not look at beated_.
        const int32_t bigFrame = beated_ ? 4 : reaction == 1 ? 2 : reaction == 2 ? 3 : 0;
        if (!BigHead(g, head, x, y, bigFrame)) {
            if (reaction == 1)
                draw::Part(g, Sheet::Head, 23, head, 0, x - 2, yb - 2);
            else if (reaction == 2)
                draw::Part(g, Sheet::Head, 25, head, 0, x - 2, yb - 2);
            else
                draw::Part(g, Sheet::Head, HeadAnim(d), head, 0, x,
                           yb + (carrying && (direction_ == 1 || direction_ == 2) ? 1 : 0));
        }
        // Drawn after the head so that it covers it. With the umbrella arms it sits one pixel
        // higher on walk steps 0 and 2; with carrying arms it stays level.
        if (umbrella)
            draw::SebLayer(g, Sheet::Com, kSebUmbrellaBase + haveUmbrella_, frame_ / 10 % 2,
                           direction_, x - 2,
                           y - 52 - (umbrellaPose && (walk == 0 || walk == 2) ? 1 : 0));
    }

    // Right and down come after the body, so the box lies in front of it, two pixels lower than in
    // the other directions.
    if (goods && direction_ == DIRECTION_RIGHT)
        DrawSucretBox(g, x + 3, yb + 2);
    else if (goods && direction_ == DIRECTION_DOWN)
        DrawSucretBox(g, x - 3, yb + 2);
    if (haveDough_ && direction_ == DIRECTION_RIGHT)
        draw::Seb(g, Sheet::Com, kSebDough, draw::kRunning, x - 2, y - 15);
    else if (haveDough_ && direction_ == DIRECTION_DOWN)
        draw::Seb(g, Sheet::Com, kSebDough, draw::kRunning, x - 6, y - 15);
    // Clearing the failure here lets Draw go on to the decorations; no image numbers are logged
    // for walking.
    EndCaught(false, lower, upper, head);
}

void Human::DrawEat(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                    int32_t head, int32_t d, int32_t frame, int32_t timing) {
    const int32_t step = timing == 0 ? 0 : frame / timing;
    // With the timing of 10 that Draw passes, the jaw changes every ten frames: frames 0 to 9 give
    // 0, 10 to 19 give 1.
    const int32_t chew = step % 2;
    draw::Part(g, Sheet::Lower, Lower(d), lower, 0, x, y);
    // Directions 1 and 2 have eating arms of their own; the others reuse the walking torso at its
    // first image.
    draw::Part(g, Sheet::Upper, d == 1 ? 60 : d == 2 ? 59 : Upper(d), upper, 0, x, y);
    const int32_t eatHead = d == 1 ? 22 : d == 2 ? 21 : HeadAnim(d);
    const bool down = d == DIRECTION_DOWN;
    // A judge counts as eating whatever the amount and result. Anyone else needs a purchase and an
    // eatResult_ of at most 60.
    const bool eating = (eatResult_ <= 60 && purchaseAmount_ != 0) || judgeFlag_;
    int32_t anim, f, hx, hy, big;
    // The order of tests matters: a reaction beats everything, then chewing while eatResult_ is
    // below 1, then a still head. What remains, such as an eatResult_ of 61 without a judge, takes
    // animation 25 or 26, the same as reaction 2, but bobbing. Each branch must set all five
    // values, as they start uninitialised.
    if (eatReaction_ == 1) {
        anim = down ? 23 : 24, f = 0, hx = x - 2, hy = y - 1, big = 2;
    } else if (eatReaction_ == 2) {
        anim = down ? 25 : 26, f = 0, hx = x - 2, hy = y - 1, big = 3;
    } else if (eating && eatResult_ < 1) {
        // Facing down, the head moves one pixel left as well as down on the second chew image; in
        // other directions it just drops.
        anim = eatHead, f = chew, hx = x - 2 - (down ? chew : 0), hy = y + chew - 1, big = chew;
    } else if (eating) {
        anim = HeadAnim(d), f = 0, hx = x, hy = y + 1, big = 0;
    } else {
        anim = d == 1 ? 26 : down ? 25 : eatHead, f = 0, hx = x - 2, hy = y + chew - 1, big = chew;
    }
    // beated_ overrides the image of a big head and has no effect on an ordinary one.
    if (!BigHead(g, head, x, y, beated_ ? 4 : big))
        draw::Part(g, Sheet::Head, anim, head, f, hx, hy);
    EndCaught(true, lower, upper, head);
}

void Human::DrawClap(const state::Paint& g, int32_t x, int32_t y, int32_t upper, int32_t head,
                     int32_t d) {
    int32_t uniform = male_ ? 80 : 81;
    // This replaces the head passed in, and covers ids 19 and 20 too, which share the faces and
    // uniforms of 17 and 18. The log lines at the end report the replaced head.
    if (id_ == 17 || id_ == 19)
        head = 83, uniform = 114;
    else if (id_ == 18 || id_ == 20)
        head = 84, uniform = 115;
    const int32_t f = frame_ / 2 % 2;
    // The judge claps in the body image passed in, the others in the uniform chosen above.
    if (judgeFlag_)
        draw::Part(g, Sheet::Upper, 64, upper, f, x, y);
    else
        draw::Part(g, Sheet::Upper, d == DIRECTION_DOWN ? 61 : 62, uniform, f, x, y);

    const state::WorldState& w = state::WorldState::Get();
    const bool contest23 = w.nowConcourId_ == 23;
    if (flagClerk_) {
        // These writes outlast the frame: with clapDontSmile_ cleared, later claps take the
        // smiling branch even once the contest is no longer 23.
        if (contest23 && windows::SubForm::LastWin()) {
            eatReaction_ = 1;
            clapDontSmile_ = false;
            draw::Part(g, Sheet::Head, 27, head, 0, x, y);
        } else if (clapDontSmile_) {
            draw::Part(g, Sheet::Head, d == DIRECTION_RIGHT ? 1 : 2, head, 2, x, y);
        } else {
            draw::Part(g, Sheet::Head, d == DIRECTION_RIGHT ? 27 : 28, head, 0, x, y);
        }
    } else if (!BigHead(g, head, x, y, contest23 && beated_ ? 4 : 2)) {
        // Ids 28 and 63 wear the head one pixel lower, at y - 1 instead of y - 2.
        draw::Part(g, Sheet::Head, 23, head, 0, x - 2, y - 2 + (id_ == 28 || id_ == 63 ? 1 : 0));
    }
    EndCaught(true, bodyLower_, upper, head);
}

void Human::DrawWin(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t d) {
    // The torso image is fixed at 80, so neither male_ nor id_ changes the winner's clothes.
    draw::Part(g, Sheet::Upper, d == DIRECTION_DOWN ? 61 : 62, 80, frame_ / 2 % 2, x, y);
    draw::Part(g, Sheet::Head, 27, head, 0, x - 2, y - 2);
    EndCaught(true, bodyLower_, 80, head);
}

void Human::DrawHurry(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                      int32_t head, int32_t d, int32_t frame, int32_t timing) {
    const int32_t step = timing == 0 ? 0 : frame / timing;
    // Halving the step slows the head: with timing 4 it changes every eight frames, so frames 8 to
    // 15 give 1. The same value picks the image and lowers the head a pixel, while legs and torso
    // stay still.
    const int32_t h = step / 2 % 2;
    draw::Part(g, Sheet::Lower, Lower(d), lower, 0, x, y);
    draw::Part(g, Sheet::Upper, Upper(d), upper, 0, x, y);
    draw::Part(g, Sheet::Head, 30, head, h, x - 2, y + h - 2);
    EndCaught(true, lower, upper, head);
}

void Human::DrawOrder(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                      int32_t head, int32_t d, int32_t frame, int32_t timing) {
    // Clerks, and customers with a regiWaitCount_ of 9 or more, are not drawn in this pose.
    if (flagClerk_ || regiWaitCount_ > 8)
        return;
    const int32_t step = timing == 0 ? 0 : frame / timing;
    const int32_t walk = step % 4, bob = step % 2;
    // Draw passes frame 0 here, which leaves walk and bob at 0. The visible motion comes from
    // frame_: torso and head drop one pixel for every second ten frames, while legs and a judge's
    // head stay put.
    const int32_t yb = y + frame_ / 10 % 2;
    draw::Part(g, Sheet::Lower, Lower(d), lower, walk, x, y);
    draw::Part(g, Sheet::Upper, Upper(d), upper, 0, x, yb);
    if (judgeFlag_ && eatReaction_ == 1)
        draw::Part(g, Sheet::Head, 23, head, 0, x - 2, y + bob - 2);
    else if (judgeFlag_ && eatReaction_ == 2)
        draw::Part(g, Sheet::Head, 25, head, 0, x - 2, y + bob - 2);
    else if (judgeFlag_)
        draw::Part(g, Sheet::Head, HeadAnim(d), head, 0, x, y + bob);
    else
        draw::Part(g, Sheet::Head, HeadAnim(d), head, 0, x, yb + bob);
    EndCaught(false, lower, upper, head);
}

// ---- the clerks' work poses: U is the clerk uniform, C the cook's.

namespace {
// The id is tested before male_, so 17 and 18 keep their own uniforms. DrawMove makes the same
// choice inline, and the two must agree or clothes would change between poses.
int32_t Uniform(const Human& h) {
    return h.id_ == 18 ? 115 : h.id_ == 17 ? 114 : h.male_ ? 80 : 81;
}
int32_t Cook(const Human& h) {
    return h.male_ ? 101 : 116;
}
}  // namespace

void Human::DrawWait(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t frame,
                     int32_t timing) {
    // One value picks the torso image and lowers the head with it: at timing 20, frames 20 to 39
    // give 1 and frame 45 gives 0 again.
    const int32_t w = (timing == 0 ? 0 : frame / timing) % 2;
    draw::Part(g, Sheet::Upper, 63, Uniform(*this), w, x, y);
    draw::Part(g, Sheet::Head, 2, head, 2, x, y + w);
}

void Human::DrawCookEnd(const state::Paint& g, int32_t x, int32_t y, int32_t head) {
    // Five images of four counts each repeat after 20: frame_ 18 gives image 4, frame_ 20 starts
    // over.
    draw::Part(g, Sheet::Upper, 47, Cook(*this), frame_ / 4 % 5, x - 6, y - 31);
    draw::Part(g, Sheet::Head, 2, head, 2, x + 1, y - 1);
}

void Human::DrawCook(const state::Paint& g, int32_t x, int32_t y, int32_t head) {
    // Without a table the cook stands still on image 2, placed exactly as in DrawCookEnd.
    if (nowUseTableId_ == -1) {
        draw::Part(g, Sheet::Upper, 47, Cook(*this), 2, x - 6, y - 31);
        draw::Part(g, Sheet::Head, 2, head, 2, x + 1, y - 1);
        return;
    }
    // Below 600 each image lasts two counts, otherwise one. At frame_ 230 that is 115, wrapped to
    // 2, against 230, wrapped to 4.
    const int32_t s = makingSpeed_ < 600 ? 2 : 1;
    const int32_t k = Wrap(frame_ / s, 113);
    draw::Part(g, Sheet::Upper, 45, Cook(*this), k, x - 6, y - 31);
    // The head follows the body because both use k, so the table needs an offset for each of the
    // 113 images.
    draw::Part(g, Sheet::Head, 2, head, 2, x + 1, y - 1 + tables::cookHeadZureY[size_t(k)]);
}

void Human::DrawRepair(const state::Paint& g, int32_t x, int32_t y, int32_t head, bool front,
                       int32_t frame) {
    // Draw halves its counter before passing it, so the pose changes every eight of the caller's
    // frames. Head and box rise together by b.
    const int32_t b = frame / 4 % 2;
    const int32_t left = direction_ == DIRECTION_LEFT ? 12 : 0;
    // From the front the box is drawn last and covers the clerk; from behind it is drawn first and
    // the clerk covers it.
    if (front) {
        draw::Part(g, Sheet::Upper, 56, Uniform(*this), b, x - 5, y);
        draw::Part(g, Sheet::Head, 2, head, 2, x - 5, y - b);
        DrawSucretBox(g, x - 7 - left, y - b + 5);
    } else {
        DrawSucretBox(g, x + 1 - left, y - b);
        draw::Part(g, Sheet::Head, 3, head, 2, x - 4, y - b);
        draw::Part(g, Sheet::Upper, 57, Uniform(*this), b, x - 4, y);
    }
}

void Human::DrawOzigi(const state::Paint& g, int32_t x, int32_t y, int32_t head) {
    draw::Part(g, Sheet::Upper, 14, Uniform(*this), 0, x, y);
    draw::Part(g, Sheet::Head, 10, head, 1, x, y);
}

void Human::DrawPickDough(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t f) {
    // The dough shows while the counter is 1 to 9 and is drawn first, so the arms lie over it.
    if (f >= 1 && f <= 9)
        draw::Seb(g, Sheet::Com, kSebDough, draw::kRunning, x - 12, y - 17);
    draw::Part(g, Sheet::Upper, 48, Uniform(*this), 0, x, y);
    draw::Part(g, Sheet::Head, 3, head, 2, x, y);
    // The balloon is tried at count 1 alone. The test runs on drawing, so a counter resting at 1
    // would draw a random number again each time.
    if (f == 1) {
        const int32_t t = state::AppData::GetInstance()->GetTime();
        if (t >= 36000 && t < 72000 && state::AppData::Random(3) == 1)
            SetFukidashi(FUKIDASHI_YOTTO, 10, 0);
    }
}

void Human::DrawOpenOven(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t f) {
    const bool right = openDir_ == 1;
    // The dough is visible for counts 0 to 12 and moves with the arms. Opening right it goes from
    // (-1, -19) at 9 to (0, -20) at 10 and (2, -20) at 12; opening left just the height changes.
    if (f >= 0 && f <= 12) {
        int32_t dx, dy;
        if (right)
            dx = f <= 9 ? -1 : f <= 11 ? 0 : 2, dy = f <= 9 ? -19 : -20;
        else
            dx = -12, dy = f <= 9 ? -19 : -20;
        draw::Seb(g, Sheet::Com, kSebDough, draw::kRunning, x + dx, y + dy);
    }
    // Each table entry lasts two counts and the 14 entries repeat after 28: f 30 gives 15, wrapped
    // to entry 1.
    draw::Part(g, Sheet::Upper, right ? 49 : 50, Uniform(*this),
               tables::draw_f[size_t(Wrap(f / 2, 14))], x, y);
    draw::Part(g, Sheet::Head, right ? 0 : 3, head, 2, x - 1, y);
}

void Human::DrawRegi(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t f) {
    const int32_t r = f / 4 % 2;
    // Torso image and head move in opposition: when r is 1 the torso shows image 0 and the head
    // drops a pixel.
    draw::Part(g, Sheet::Upper, 51, Uniform(*this), 1 - r, x + 1, y);
    draw::Part(g, Sheet::Head, 2, head, 2, x, y + r);
}

void Human::DrawRegiStay(const state::Paint& g, int32_t x, int32_t y, int32_t head) {
    draw::Part(g, Sheet::Upper, 51, Uniform(*this), drawRegiFrame_, x + 1, y);
    // The same pairing as in DrawRegi, torso image 0 with the lowered head, so going from one pose
    // to the other does not make the head jump.
    draw::Part(g, Sheet::Head, 2, head, 2, x, y + (drawRegiFrame_ == 0 ? 1 : 0));
}

void Human::DrawTakingStock(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t f) {
    // Clamped rather than wrapped, so the pose holds its last image from count 9 on. It also keeps
    // k inside the head offset table.
    const int32_t k = std::clamp(f, 0, 9);
    draw::Part(g, Sheet::Upper, 58, Uniform(*this), k, x + 1, y);
    draw::Part(g, Sheet::Head, 0, head, 2, x,
               y + tables::head_zure[size_t(k)] + (drawRegiFrame_ == 0 ? 1 : 0));
    EndCaught(false, bodyLower_, Uniform(*this), head);
}

}  // namespace game::persons
