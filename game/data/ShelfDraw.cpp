// A shelf's drawing: the picture with its bounce, the boxes laid out by
// capacity, the two effect queues' heads, the sale mark, the fireworks of a
// restock and the selection frames.

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "game/data/Shelf.h"
#include "game/state/AppData.h"
#include "game/state/ScenePictures.h"
#include "game/state/WorldState.h"

namespace game::data {

namespace {

constexpr int32_t RESCOM_SEB_UP_EFFECT = 115;
constexpr int32_t RESCOM_SEB_SALE = 153;
constexpr int32_t RESCOM_SEB_SELECT_FRAME = 177;
constexpr int32_t RESEFFECT_SEB_KIRA = 0;
constexpr int32_t RESEFFECT_SEB_INTEREST = 3;
constexpr int32_t RESEFFECT_SEB_HANABI = 10;
constexpr int32_t RESCOM_SEB_DEBUG_DIGITS = 120;

// Vertical offsets for jump times 5 to 10, indexed by jump time minus 5. Negative is up, so the
// shelf peaks 4 pixels high at times 7 and 8.
constexpr int32_t kBounce[6] = {-2, -3, -4, -4, -3, -2};

bool Choosing() {
    const state::WorldState& w = state::WorldState::Get();
    return w.selectChelfFlag_ || w.setSweetsNow_;
}

}  // namespace

// Added to the shelf's y to find the line the boxes are stacked from. Kinds without a fixed value
// use the picture's height, so a taller picture lifts its goods: a height of 40 gives 13 - 40 =
// -27.
int32_t Shelf::GoodsOffset(int32_t kind) {
    switch (kind) {
        case 1:
            return 6;
        case 2:
            return 2;
        case 3:
            return -17;
        case 5:
            return 2;
        default:
            return 13 - SetImageHeight(state::SceneSet::Shelf, kind);
    }
}

// The range check also keeps the index inside the six entries of kBounce. A jump time of 7 reads
// entry 2 and gives -4; a time outside 5 to 10 leaves the shelf at rest.
int32_t Shelf::Bounce(int32_t jumpTime) {
    return jumpTime >= 5 && jumpTime <= 10 ? kBounce[jumpTime - 5] : 0;
}

void Shelf::Draw(Graphics* g, int32_t x, int32_t y, int32_t) {
    const int32_t offset = GoodsOffset(kind_);
    const int32_t bounce = Bounce(jumpTime_);
    // An unavailable shelf draws nothing at all, effects and sale mark included, and leaves
    // goods_.sucretKind_ as it was.
    if (!available_)
        return;
    DrawSetSeb(g, state::SceneSet::Shelf, 0, kind_, float(x), float(y + bounce - 20));

    // Stored ahead of the loop, so a shelf with no boxes left still refreshes the value.
    const int32_t box = GetShelfMaterialDrawID(GetMainMaterialID());
    goods_.sucretKind_ = box;

    const int32_t base = y + bounce + offset;
    for (int32_t i = 0; i < amountsOfGoods_; ++i) {
        int32_t bx = 0, by = 0;
        // The capacity chooses the grid, and boxes fill it column by column from the left. With
        // capacity 8, box 5 is in column 5 / 2 = 2 and row 5 % 2 = 1, which puts it at x + 20,
        // base - 12. Capacities 18 and 24 narrow the column step to 5 and 4, so neighbouring
        // columns stand closer together.
        switch (maxAmountsOfGoods_) {
            case 4:
                bx = x + 4 + 8 * i;
                by = base - 16;
                break;
            case 8:
                bx = x + 4 + 8 * (i / 2);
                by = base - 21 + 9 * (i % 2);
                break;
            case 12:
                bx = x + 4 + 8 * (i / 3);
                by = base - 10 + 8 * (i % 3);
                break;
            case 18:
                bx = x + 4 + 5 * (i / 3);
                by = base - 10 + 8 * (i % 3);
                break;
            case 24:
                bx = x + 3 + 4 * (i / 3);
                by = base - 10 + 8 * (i % 3);
                break;
            default:
                // A capacity without a layout draws no boxes. A break would only leave the switch,
                // so the counter is pushed to its limit and continue ends the loop.
                i = amountsOfGoods_;
                continue;
        }
        DrawSetSeb(g, state::SceneSet::Box, 0, box, float(bx), float(by));
    }

    DrawEffect(g, x, y);
    DrawUpEffect(g, x, y);

    // The mark is placed from the shelf's own x_ and y_, not from the x and y passed in. It drops
    // one pixel for every second run of 15 counts of frame_: 0 to 14 add 0, 15 to 29 add 1.
    if (state::WorldState::Get().sale_halfPrice_ > 0)
        DrawSetSeb(g, state::SceneSet::Com, RESCOM_SEB_SALE, 0, float(x_ + 7),
                   float(y_ - 8 + frame_ / 15 % 2));

    if (tovel::common::cfg::Config::DEBUG && state::WorldState::Get().debugFPS_)
        state::AppData::DrawNumImage(g, RESCOM_SEB_DEBUG_DIGITS, trendBoost_, x + 22, y - 15, 4);

    DrawHanabi(g, x + 22, y - 15);
}

// Shows just the head of the queue; a shelf without queues shows nothing. The picture number
// climbs as the frames left run down, two counts to a picture: 18 left gives 0, 10 left gives 4, 0
// left gives 9.
void Shelf::DrawEffect(Graphics* g, int32_t x, int32_t y) {
    if (!effect_ || effect_->id[0] != EFFECT_ID_INTEREST)
        return;
    DrawSetSebFrame(g, state::SceneSet::Effect, RESEFFECT_SEB_INTEREST, 9 - effect_->frame[0] / 2,
                    float(x + 20), float(y - 18));
}

void Shelf::DrawUpEffect(Graphics* g, int32_t x, int32_t y) {
    if (!upEffect_)
        return;
    const int32_t id = upEffect_->id[0];
    // EMPTY_SLOT is far above 5, so a head slot holding it is skipped here as well.
    if (id < 0 || id > 5)
        return;
    // The clamp keeps the index inside upMove's 21 entries. The icon starts at y - 24 with 20
    // frames left, is at y - 31 with 17 left, and stays at y - 35 from 12 left on.
    const int32_t left = std::clamp(upEffect_->frame[0], 0, int32_t(upMove.size()) - 1);
    DrawSetSeb(g, state::SceneSet::Com, RESCOM_SEB_UP_EFFECT, id, float(x + 20),
               float(y - 24 - upMove[size_t(left)]));
}

// Uses the same window of jump times as Bounce, so the fireworks accompany the hop. A falling
// jumpTime_ plays pictures 0 to 5.
void Shelf::DrawHanabi(Graphics* g, int32_t x, int32_t y) {
    if (jumpTime_ >= 5 && jumpTime_ <= 10)
        DrawSetSeb(g, state::SceneSet::Effect, RESEFFECT_SEB_HANABI, 10 - jumpTime_, float(x),
                   float(y));
}

// Differs from DrawRedSquare only in the picture number, 0 against 1; both frames cover the same
// spot.
void Shelf::DrawGreenSquare(Graphics* g) {
    if (Choosing())
        DrawSetSeb(g, state::SceneSet::Com, RESCOM_SEB_SELECT_FRAME, 0, float(x_), float(y_ - 33));
}

void Shelf::DrawRedSquare(Graphics* g) {
    if (Choosing())
        DrawSetSeb(g, state::SceneSet::Com, RESCOM_SEB_SELECT_FRAME, 1, float(x_), float(y_ - 33));
}

// Alternates between pictures 0 and 1 every 6 counts of frame_.
void Shelf::DrawKira(Graphics* g, int32_t x, int32_t y) {
    DrawSetSeb(g, state::SceneSet::Effect, RESEFFECT_SEB_KIRA, frame_ / 6 % 2, float(x), float(y));
}

void Shelf::DrawTrendInfo(Graphics* g) {
    const core::String text = core::String::FromUtf8(std::to_string(trendBoost_));
    // Four white copies, each one pixel off the red text at (17, -40), form its outline. The red
    // copy has to come last or the white would cover it.
    constexpr int32_t kOutline[4][2] = {{16, -40}, {18, -40}, {17, -41}, {17, -39}};
    g->SetColor(255, 255, 255);
    for (const auto& o : kOutline)
        g->DrawString(text, float(x_ + o[0]), float(y_ + o[1]));
    g->SetColor(255, 0, 0);
    g->DrawString(text, float(x_ + 17), float(y_ - 40));
}

void Shelf::DrawShelf(Graphics* g, int32_t x, int32_t y, int32_t kind) {
    DrawSetSeb(g, state::SceneSet::Shelf, 0, kind, float(x), float(y));
}

void Shelf::DrawInterstGauge(Graphics* g) {
    g->SetColor(0, 0, 0);
    g->FillRect(float(x_ + 7), float(y_ - 4), 25, 2);
    const int32_t n = goods_.haveMaterial_.Size();
    int32_t r = 0;
    // Guards the division for goods with no materials. With 10 materials, 3 of them counted by
    // CheckDisInterstAmount, r is (700 - 200) / 10 = 50, and the bar is 50 * 25 / 100 = 12 pixels
    // wide. Small lists can make r negative, which the max below turns into an empty bar.
    if (n != 0)
        r = std::min(((n - goods_.CheckDisInterstAmount()) * 100 - 200) / n, 100);
    g->SetColor(255, 240, 0);
    g->FillRect(float(x_ + 7), float(y_ - 4), float(std::max(r * 25 / 100, 0)), 2);
}

void Shelf::DrawOffScreen(int32_t, int32_t, int32_t) {
    tovel::vanta::util::Log::Info(core::String(u"Shelf.DrawOffScreen"), nullptr);
}

}  // namespace game::data
