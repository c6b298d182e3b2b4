// The street's small animations: falling blossoms or leaves, butterflies,
// animals passing by and sparrows that land, peck and fly off. Each kind is
// a fixed set of world slots, moved once per main tick and spawned by
// month, shown time and popularity; every draw of chance is the game
// state's one random sequence. The blossoms are drawn over the scene; the
// other kinds are drawn from their entries in the scene list.

#include <array>

#include "framework/app/Graph.h"
#include "framework/render/Graphics.h"
#include "game/floor/Customers.h"
#include "game/screen/GameForm.h"
#include "game/state/ScenePictures.h"

namespace game::screen {

namespace {

// kFree in a slot's counter is what makes the slot available; kNowhere parks the position of an
// empty slot far outside the view.
constexpr int32_t kFree = -1, kNowhere = -9999;
constexpr int32_t RESEFFECT_SEB_BLOSSOM = 30;
constexpr int32_t RESEFFECT_SEB_FALLEN = 69;
constexpr int32_t RESEFFECT_SEB_SUZUME = 90;
constexpr int32_t RESCOM_SEB_TYOUTYO_1 = 245, RESCOM_SEB_TYOUTYO_2 = 246;

// Callers rely on results from 0 to n - 1, since R(6) indexes a table of six rows. As the sequence
// is shared, adding, dropping or reordering a draw shifts every later result.
int32_t R(int32_t n) {
    return state::AppData::Random(n);
}

int32_t Month() {
    return state::AppData::GetInstance()->GetSaveInt(state::AppData::SAVEI_MONTH);
}

int32_t Time() {
    return state::AppData::GetInstance()->GetTime();
}

// 09:00 to 17:59, when butterflies and animals are out.
bool DayTime(int32_t t) {
    // The time is in seconds from midnight: 9 * 3600 = 32400 is included, 18 * 3600 = 64800 is
    // not.
    return t >= 32400 && t < 64800;
}

// Finds the lowest slot holding kFree, or -1 when all are taken, in which case the Set methods
// drop the spawn silently. A counter of 0 does not count as free, so each update has to run the
// Init method on a finished slot or the slot is lost for new spawns.
template <class A>
int32_t FirstFree(const A& counters) {
    for (size_t i = 0; i < counters.size(); ++i)
        if (counters[i] == kFree)
            return int32_t(i);
    return -1;
}

}  // namespace

void GameForm::InitBlossom(int32_t i) {
    state::WorldState& w = state::WorldState::Get();
    w.blossom_[size_t(i)] = kFree;
    w.blossomX_[size_t(i)] = w.blossomY_[size_t(i)] = kNowhere;
}

void GameForm::InitTyoutyo(int32_t i) {
    state::WorldState& w = state::WorldState::Get();
    const size_t k = size_t(i);
    w.tyoutyo_[k] = kFree;
    w.tyoutyoX_[k] = w.tyoutyoY_[k] = kNowhere;
    w.tyoutyoDir_[k] = w.tyoutyoColor_[k] = -1;
}

void GameForm::InitVarPass(int32_t i) {
    state::WorldState& w = state::WorldState::Get();
    const size_t k = size_t(i);
    w.varPass_[k] = kFree;
    w.varPassX_[k] = kNowhere;
    w.varPassY_[k] = kNowhere;
    w.varPassKind_[k] = -1;
    w.varPassSpeed_[k] = w.varPassDir_[k] = -1;
}

// Resets every field, but only the counter decides whether the slot is free; the update and draw
// loops skip it because kFree is below 1.
void GameForm::InitSuzume(int32_t i) {
    state::WorldState& w = state::WorldState::Get();
    const size_t k = size_t(i);
    w.suzume_[k] = kFree;
    w.suzumeX_[k] = w.suzumeY_[k] = kNowhere;
    w.suzumeAct_[k] = w.suzumeStayTime_[k] = w.suzumeDir_[k] = -1;
    w.suzumeBirthX_[k] = w.suzumeBirthY_[k] = w.suzumeEndX_[k] = w.suzumeEndY_[k] = -1;
    w.suzumeFlyAwayX_[k] = w.suzumeFlyAwayY_[k] = -1;
}

void GameForm::InitBlossomAll() {
    for (int32_t i = 0; i < state::WorldState::BLOSSOM_LIMIT; ++i)
        InitBlossom(i);
}

void GameForm::InitTyoutyoAll() {
    for (int32_t i = 0; i < state::WorldState::TYOUTYO_LIMIT; ++i)
        InitTyoutyo(i);
}

void GameForm::InitVarPassAll() {
    for (int32_t i = 0; i < state::WorldState::VAR_PASS_LIMIT; ++i)
        InitVarPass(i);
}

void GameForm::InitSuzumeAll() {
    for (int32_t i = 0; i < state::WorldState::SUZUME_LIMIT; ++i)
        InitSuzume(i);
}

void GameForm::SetBlossom(int32_t x, int32_t y) {
    state::WorldState& w = state::WorldState::Get();
    const int32_t i = FirstFree(w.blossom_);
    if (i < 0)
        return;
    // Lifetime in ticks. UpdateBlossom counts it down, and DrawBlossom also derives the animation
    // frame from it.
    w.blossom_[size_t(i)] = 34;
    w.blossomX_[size_t(i)] = x;
    w.blossomY_[size_t(i)] = y;
}

void GameForm::SetTyoutyo(int32_t x, int32_t y) {
    state::WorldState& w = state::WorldState::Get();
    const int32_t i = FirstFree(w.tyoutyo_);
    if (i < 0)
        return;
    const size_t k = size_t(i);
    // An upper limit on the lifetime; a butterfly is also freed as soon as it leaves the
    // horizontal limits in UpdateTyoutyo.
    w.tyoutyo_[k] = 1000;
    w.tyoutyoX_[k] = x;
    w.tyoutyoY_[k] = y;
    // It heads inward from the side it starts on: -10 gives right, 250 gives left.
    w.tyoutyoDir_[k] = x < 120 ? TYOUTYO_DIR_RIGHT : TYOUTYO_DIR_LEFT;
    w.tyoutyoColor_[k] = R(2) == 1 ? TYOUTYO_COLOR_YELLOW : TYOUTYO_COLOR_WHITE;
}

void GameForm::SetVarPass(int32_t x, int32_t y, int32_t kind, double speed) {
    state::WorldState& w = state::WorldState::Get();
    const int32_t i = FirstFree(w.varPass_);
    if (i < 0)
        return;
    const size_t k = size_t(i);
    w.varPass_[k] = 200;
    w.varPassX_[k] = x;
    w.varPassY_[k] = y;
    w.varPassKind_[k] = kind;
    // Callers pass the speed as a positive amount and the start side supplies the sign: from x 260
    // a speed of 1.6 is stored as -1.6, from -20 it stays 1.6.
    w.varPassSpeed_[k] = x > 120 ? -speed : speed;
    w.varPassDir_[k] = x > 120 ? 0 : 1;
}

void GameForm::SetSuzume(int32_t x, int32_t y, int32_t endX, int32_t endY) {
    state::WorldState& w = state::WorldState::Get();
    const int32_t i = FirstFree(w.suzume_);
    if (i < 0)
        return;
    const size_t k = size_t(i);
    // Unlike the other kinds, this counter runs upward: it is the elapsed time handed to the
    // easing, and it restarts at 1 for the departure.
    w.suzume_[k] = 1;
    w.suzumeAct_[k] = SUZUME_ACT_FLY;
    w.suzumeX_[k] = x;
    w.suzumeY_[k] = y;
    w.suzumeBirthX_[k] = x;
    w.suzumeBirthY_[k] = y;
    w.suzumeEndX_[k] = endX;
    w.suzumeEndY_[k] = endY;
    // 35 to 40 ticks on the ground. UpdateSuzume does not touch this value before the bird has
    // landed.
    w.suzumeStayTime_[k] = R(6) + 35;
    w.suzumeDir_[k] = x < endX ? SUZUME_DIR_RIGHT : SUZUME_DIR_LEFT;
    // The exit is on the side of the entry: a start left of 120 leaves towards -59 to -50, any
    // other towards 290 to 299. UpdateSuzume later reads the facing direction back from this
    // value.
    w.suzumeFlyAwayX_[k] = x < 120 ? -R(10) - 50 : R(10) + 290;
    w.suzumeFlyAwayY_[k] = R(15) + 30;
}

// Moves the live pieces first and spawns afterwards, so a slot freed in this tick can be refilled
// at once and a new piece stays at its start position until the next tick.
void GameForm::UpdateBlossom() {
    state::WorldState& w = state::WorldState::Get();
    for (int32_t i = 0; i < state::WorldState::BLOSSOM_LIMIT; ++i) {
        const size_t k = size_t(i);
        if (w.blossom_[k] <= 0)
            continue;
        --w.blossom_[k];
        // Sideways drift: one result moves right, one left, and the third leaves x alone.
        const int32_t r = R(3);
        if (r == 0)
            ++w.blossomX_[k];
        else if (r == 1)
            --w.blossomX_[k];
        // The fall alternates between a slow and a fast phase of ten frames each. With the extra
        // pixel below, a piece drops 0 to 2 in the slow phase and 0 to 3 in the fast one.
        w.blossomY_[k] += w.frame_ / 10 % 2 == 1 ? R(2) : R(3);
        if (R(2) == 1)
            ++w.blossomY_[k];
        if (w.blossom_[k] == 0)
            InitBlossom(i);
    }
    const int32_t month = Month();
    if ((month == 3 || month == 9 || month == 10) && R(18) == 1) {
        // Pieces spawn in pairs, one at x 120 to 239 and one at 0 to 119, so both halves of the
        // view get their share. With a single free slot only the right one appears.
        const int32_t right = R(120) + 120;
        SetBlossom(right, 0);
        SetBlossom(R(120), 0);
    }
}

void GameForm::UpdateTyoutyo() {
    state::WorldState& w = state::WorldState::Get();
    for (int32_t i = 0; i < state::WorldState::TYOUTYO_LIMIT; ++i) {
        const size_t k = size_t(i);
        if (w.tyoutyo_[k] > 0) {
            --w.tyoutyo_[k];
            const int32_t r = R(3);
            // Steps of 1, 2 or 0, averaging one pixel a tick with an uneven pace.
            const int32_t step = r == 0 ? 1 : r == 1 ? 2 : 0;
            int32_t& dir = w.tyoutyoDir_[k];
            int32_t& x = w.tyoutyoX_[k];
            int32_t& y = w.tyoutyoY_[k];
            if (dir == TYOUTYO_DIR_RIGHT || dir == TYOUTYO_DIR_RIGHT_CHANGED)
                x += step;
            else if (dir == TYOUTYO_DIR_LEFT || dir == TYOUTYO_DIR_LEFT_CHANGED)
                x -= step;
            // Each butterfly turns round once. One from the left flies to x 80, becomes
            // LEFT_CHANGED and goes back out the way it came; one from the right does the same at
            // 160. The CHANGED values match neither test here, which prevents a second turn.
            if (dir == TYOUTYO_DIR_RIGHT && x > 79)
                dir = TYOUTYO_DIR_LEFT_CHANGED;
            else if (dir == TYOUTYO_DIR_LEFT && x <= 160)
                dir = TYOUTYO_DIR_RIGHT_CHANGED;
            // Flutter: in strong phases by two, in light ones by one, back
            // into the band around the flight height.
            int32_t amp = 0;
            // The strong phase wins where the two overlap. Frame 10 gives 0, frame 30 gives 1 (30
            // / 25 is odd), and frame 50 gives 2 because 50 / 40 is odd.
            if (w.frame_ / 40 % 2 == 1)
                amp = 2;
            else if (w.frame_ / 25 % 2 == 1)
                amp = 1;
            if (amp > 0) {
                // Outside 188 to 196 the move is always back towards the band. Inside it the draw
                // is symmetric: for amp 2, R(5) - 2 gives -2 to 2, so y can overshoot slightly and
                // is pulled back in a later flutter tick.
                if (y > 196)
                    y -= amp;
                else if (y < 188)
                    y += amp;
                else
                    y += R(2 * amp + 1) - amp;
            }
        }
        // The spawn positions -10 and 250 must stay inside these limits, or a new butterfly would
        // be freed soon after it appears.
        if (w.tyoutyo_[k] != kFree &&
            (w.tyoutyoX_[k] > 269 || w.tyoutyoX_[k] < -19 || w.tyoutyo_[k] < 1))
            InitTyoutyo(i);
    }
    const int32_t month = Month(), t = Time();
    if ((month == 6 || month == 7) && DayTime(t) && floor::GetShopPopSum() >= 500) {
        // Each side has its own draw, so both can spawn in the same tick. Neither draw is made
        // while the month, hour or popularity test fails.
        if (R(300) == 1)
            SetTyoutyo(-10, TYOUTYO_DEF_F);
        if (R(300) == 1)
            SetTyoutyo(250, TYOUTYO_DEF_F);
    }
}

void GameForm::UpdateVarPass() {
    state::WorldState& w = state::WorldState::Get();
    for (int32_t i = 0; i < state::WorldState::VAR_PASS_LIMIT; ++i) {
        const size_t k = size_t(i);
        if (w.varPass_[k] <= 0)
            continue;
        --w.varPass_[k];
        w.varPassX_[k] += w.varPassSpeed_[k];
        // Only the 200 ticks end a passage; x is not tested.
        if (w.varPass_[k] == 0)
            InitVarPass(i);
    }
    // The draw stands last so that it is made only by day and at a popularity of 500 or more.
    if (DayTime(Time()) && floor::GetShopPopSum() >= 500 && R(4800) == 1) {
        // Start x and kind: the first three enter from the right and walk
        // left, the others from the left.
        static constexpr int32_t kStart[6][2] = {{260, 4}, {260, 5}, {260, 6},
                                                 {-20, 0}, {-20, 2}, {-20, 3}};
        const int32_t a = R(6);
        const int32_t y = 250 - R(28);
        // Dividing by 20.0 keeps the fraction: speeds run from 1.6 to 2.05, for example 1.85 when
        // the draw is 5.
        const double speed = R(10) / 20.0 + 1.6;
        SetVarPass(kStart[a][0], y, kStart[a][1], speed);
    }
}

void GameForm::UpdateSuzume() {
    state::WorldState& w = state::WorldState::Get();
    for (int32_t i = 0; i < state::WorldState::SUZUME_LIMIT; ++i) {
        const size_t k = size_t(i);
        if (w.suzume_[k] <= 0)
            continue;
        // A reference into the slot, so the assignments of 1 below restart the stored count as
        // well.
        int32_t& counter = ++w.suzume_[k];
        int32_t& act = w.suzumeAct_[k];
        // The exit point lies beyond one of the two edges, so comparing it with 120 tells which
        // way the bird will leave.
        const bool faceRight = w.suzumeFlyAwayX_[k] > 120;
        if (act == SUZUME_ACT_FLY) {
            using tovel::vanta::graph::Graph;
            w.suzumeX_[k] = Graph::Easing(w.suzumeBirthX_[k], w.suzumeEndX_[k], 50, counter, 80);
            w.suzumeY_[k] = Graph::Easing(w.suzumeBirthY_[k], w.suzumeEndY_[k], 50, counter, 80);
            // Landing is decided by height alone, which works because the start height lies above
            // the landing row and y grows downward.
            if (w.suzumeY_[k] >= w.suzumeEndY_[k]) {
                w.suzumeY_[k] = w.suzumeEndY_[k];
                act = SUZUME_ACT_TUIBAMU;
            }
        } else if (act == SUZUME_ACT_TUIBAMU || act == SUZUME_ACT_MOVE) {
            int32_t& stay = w.suzumeStayTime_[k];
            // With a stay of 40 the bird pecks while the value falls to 11, switches to MOVE at
            // 10, turns towards its exit at 5 and takes off at 0. From 10 to 6 the counter is
            // reset to 1 each tick, which holds the picture still; it alternates again only in the
            // last five ticks.
            if (stay > 0) {
                --stay;
                if (stay == 0) {
                    act = SUZUME_ACT_FLYAWAY;
                    // The departure easing reads this as elapsed time, so it has to start afresh
                    // here and not carry on from the time on the ground.
                    counter = 1;
                } else if (stay <= 5) {
                    w.suzumeDir_[k] = faceRight ? SUZUME_DIR_RIGHT : SUZUME_DIR_LEFT;
                } else if (stay <= 10) {
                    counter = 1;
                    act = SUZUME_ACT_MOVE;
                }
            }
        } else if (act == SUZUME_ACT_FLYAWAY) {
            using tovel::vanta::graph::Graph;
            w.suzumeX_[k] = Graph::Easing(w.suzumeEndX_[k], w.suzumeFlyAwayX_[k], 50, counter, 42);
            w.suzumeY_[k] = Graph::Easing(w.suzumeEndY_[k], w.suzumeFlyAwayY_[k], 50, counter, 42);
            w.suzumeDir_[k] = faceRight ? SUZUME_DIR_RIGHT : SUZUME_DIR_LEFT;
        }
        // The slot is released by time, when the counter reaches 100, whatever the position.
        if (act == SUZUME_ACT_FLYAWAY && counter > 99)
            InitSuzume(i);
    }

    const int32_t month = Month(), t = Time();
    const bool season = month == 0 || month == 2 || month >= 9;
    const int32_t p = floor::GetShopPopSum();
    // Spawning is limited to 04:00 up to, but not including, 07:00 (14400 and 25200 seconds) and
    // needs a popularity of 1000. Returning here also leaves the random sequence untouched.
    if (!season || t < 14400 || t >= 25200 || p < 1000)
        return;
    // Higher popularity shortens the odds: one chance in 14 per tick below 2000, one in 11 from
    // 3000 on.
    const int32_t b = p < 2000 ? 14 : p < 2500 ? 13 : p < 3000 ? 12 : 11;
    if (R(b) != 0)
        return;
    int32_t startX = 0, landX = 0;
    // Start and landing lie on the same half: from 280 to 309 down to 176 to 215, or from -69 to
    // -40 down to 24 to 63.
    if (R(2) == 1) {
        startX = R(30) + 280;
        landX = R(40) + 176;
    } else {
        startX = -R(30) - 40;
        landX = R(40) + 24;
    }
    // The start height of 80 has to stay above the landing rows 207 to 212, or the flight would
    // count as landed on its first tick.
    SetSuzume(startX, 80, landX, R(6) + 207);
}

void GameForm::DrawBlossom(Graphics* g) {
    const Graphics::SpriteRun run(*g);
    const state::WorldState& w = state::WorldState::Get();
    const int32_t month = Month();
    // Chosen from the current month at each draw, not stored at the spawn, so pieces still falling
    // when the month changes switch pictures.
    const int32_t seb = month >= 9 && month <= 11 ? RESEFFECT_SEB_FALLEN : RESEFFECT_SEB_BLOSSOM;
    for (size_t k = 0; k < w.blossom_.size(); ++k)
        if (w.blossom_[k] > 0)
            state::DrawSetSeb(g, state::SceneSet::Effect, seb, w.blossom_[k] / 3 % 3,
                              float(w.blossomX_[k]), float(w.blossomY_[k]));
}

// The counter runs down, so the four wing frames play in descending order, each held for three
// ticks.
void GameForm::DrawTyoutyo(Graphics* g) {
    const Graphics::SpriteRun run(*g);
    const state::WorldState& w = state::WorldState::Get();
    for (size_t k = 0; k < w.tyoutyo_.size(); ++k)
        if (w.tyoutyo_[k] > 0)
            state::DrawSetSeb(g, state::SceneSet::Com,
                              w.tyoutyoColor_[k] == 1 ? RESCOM_SEB_TYOUTYO_2 : RESCOM_SEB_TYOUTYO_1,
                              w.tyoutyo_[k] / 3 % 4, float(w.tyoutyoX_[k]), float(w.tyoutyoY_[k]));
}

// Draws one animal from values the caller passes in and reads no slot itself. An unknown kind
// falls back to picture 0 with first frame 0, so it never indexes past the tables.
void GameForm::DrawVarPass(Graphics* g, int32_t x, int32_t y, int32_t frame, int32_t kind) {
    // Kinds 0..3 face right, 4..6 are the same animals facing left.
    static constexpr std::array<int32_t, 7> kSeb{91, 0, 92, 93, 91, 92, 93};
    // Facing left is a frame offset in the same picture set: kind 0 plays frames 0 to 3 of set 91,
    // kind 4 plays frames 4 to 7 of it.
    static constexpr std::array<int32_t, 7> kFirst{0, 0, 0, 0, 4, 4, 4};
    const bool known = kind >= 0 && kind < 7;
    const int32_t seb = known ? kSeb[size_t(kind)] : 0;
    const int32_t first = known ? kFirst[size_t(kind)] : 0;
    state::DrawSetSeb(g, state::SceneSet::Effect, seb, first + frame / 4 % 4, float(x), float(y));
}

void GameForm::DrawSuzume(Graphics* g) {
    const Graphics::SpriteRun run(*g);
    const state::WorldState& w = state::WorldState::Get();
    for (size_t k = 0; k < w.suzume_.size(); ++k) {
        const int32_t c = w.suzume_[k];
        if (c <= 0)
            continue;
        const int32_t dir = w.suzumeDir_[k];
        int32_t frame = 0;
        // Flying, pecking and moving start at frames 0, 4 and 8. The direction value is added
        // directly as a frame offset, so the SUZUME_DIR constants cannot be renumbered without
        // changing the pictures.
        switch (w.suzumeAct_[k]) {
            case SUZUME_ACT_FLY:
            case SUZUME_ACT_FLYAWAY:
                frame = dir + c / 2 % 2;
                break;
            case SUZUME_ACT_TUIBAMU:
                frame = 4 + dir + c / 3 % 2;
                break;
            case SUZUME_ACT_MOVE:
                frame = 8 + dir + c / 3 % 2;
                break;
            default:
                // Continues the slot loop, not the switch, so a bird with an unknown act is not
                // drawn.
                continue;
        }
        // The eased position is cut to whole pixels before it is drawn.
        state::DrawSetSeb(g, state::SceneSet::Effect, RESEFFECT_SEB_SUZUME, frame,
                          float(int32_t(w.suzumeX_[k])), float(int32_t(w.suzumeY_[k])));
    }
}

}  // namespace game::screen
