// The eat-in tables and the smile gauges over the eaters.

#include "game/floor/EatTables.h"

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/resource/ResourceManager.h"
#include "game/data/Shelf.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"

namespace game::floor {

using namespace persons;

namespace {

// Draws the tray, sweets and drink of whoever is eating at each of the four tables, and over the
// eater a smile gauge that plays through the result countdown. Both passes get the person from
// Eater, so a table without a matching eater shows neither. Each table draw rewrites the hand
// positions in the world state and then reads them by the eater's own frame counter. The gauge
// pass also sets the eater's reaction, so skipping it changes more than the picture.
constexpr int32_t RESCOM_SEB_EAT_TOREI = 94, RESCOM_SEB_DISH = 95,
                  RESCOM_SEB_EATIN_DRINK_COFFEE = 97, RESCOM_SEB_EATIN_DRINK_MELON = 98,
                  RESCOM_SEB_SATIS_GAUGE = 161, RESCOM_SEB_NUMBER_SATISFY = 162;
constexpr int32_t RESBOX_SEB_SUCRET = 0;
constexpr int32_t kTrayX[4] = {19, 63, 160, 204};
constexpr int32_t kGaugeOffset[4] = {-21, -20, -2, -1};
constexpr int32_t kBarWidth = 26;
// How much of the gain shows while the countdown is 29 .. 37.
constexpr double kGainShown[9] = {0.95, 0.9, 0.82, 0.74, 0.64, 0.52, 0.38, 0.24, 0.12};

void Draw(const state::Paint& g, const core::Ref<tovel::vanta::ui::ResourceManager>& set,
          int32_t seb, int32_t frame, int32_t x, int32_t y) {
    // A sheet that is not loaded or an animation outside it draws nothing; the frame number is
    // passed on unchecked.
    if (!set || seb < 0 || seb >= set->seb.size() || !set->seb[seb])
        return;
    set->DrawSeb(*g, float(x), float(y), seb, frame);
}

void Com(const state::Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    Draw(g, state::GameContext::Current().resCom_, seb, frame, x, y);
}

bool Hidden() {
    // In debug builds the flag hides the tables when it is true, the reverse of what its name
    // suggests.
    return tovel::common::cfg::Config::DEBUG && state::WorldState::Get().enableDrawTable;
}

// The person eating at table t, or null.
Human* Eater(int32_t t) {
    const int32_t holder = state::WorldState::Get().eatTableAvailable[size_t(t)];
    if (holder < 0 || holder == state::world::ShopFloor::DONT_HAVE_TABLE)
        return nullptr;
    Human* h = PoolPerson(holder);
    // The table's record alone is not enough: the person must exist, be eating and name this same
    // table, or the holder is treated as absent.
    if (!h || h->nowEatTableID_ != t || h->state_ != Human::STATE_EAT || !h->exist_)
        return nullptr;
    return h;
}

void DrawGain(const state::Paint& g, const Human& h, int32_t x, int32_t y) {
    Com(g, RESCOM_SEB_NUMBER_SATISFY, 10, x + 11, y);
    const int32_t up = h.nowEatUpSatisfaction_;
    // Shows a tenth of the gain, held at 100: 255 shows 25, and 1010 or more shows 100.
    state::AppData::DrawNumImage(g, RESCOM_SEB_NUMBER_SATISFY, up >= 1010 ? 100 : up / 10, x + 19,
                                 y);
}

void DrawBar(const state::Paint& g, const Human& h, int32_t x, int32_t y) {
    // The satisfaction already contains the gain, so it is taken off to find where the bar starts.
    // With satisfaction 700 and a gain of 300 the start is 400 * 26 / 1000 = 10 pixels and the
    // gain 7. The bar is 10 wide down to a countdown of 38, 14 at 33 (7 * 0.64 cut to 4) and 17
    // from 28 on.
    const int64_t up = h.nowEatUpSatisfaction_;
    // 64 bits: satisfaction keeps growing at the top level.
    const int64_t c = (int64_t(h.satisfaction_) - up) * kBarWidth / 1000;
    int64_t e = std::clamp<int64_t>(up * kBarWidth / 1000, 0, kBarWidth);
    const int32_t r = h.eatResult_;
    if (r >= 29 && r <= 37)
        e = int64_t(double(e) * kGainShown[r - 29]);
    else if (r >= 38)
        e = 0;
    // Satisfaction above 1000 would overrun the 26 pixels, and one smaller than the gain would
    // give a negative start.
    const float w = float(std::clamp<int64_t>(c + e, 0, kBarWidth));
    g->SetColor(int32_t(0xFFFFBE4Bu));
    g->FillRect(float(x + 7), float(y - 4), w, 1);
    g->SetColor(int32_t(0xFFFF4930u));
    g->FillRect(float(x + 7), float(y - 3), w, 1);
}

}  // namespace

void DrawSucretOnTableAll(const state::Paint& g) {
    if (Hidden())
        return;
    for (int32_t t = 0; t < 4; ++t)
        if (Human* h = Eater(t))
            DrawSucretOnTable(g, t, data::Shelf::GetShelfMaterialDrawID(h->purchaseSweetsID_),
                              h->purchaseAmount_, h->eatInDrinkFlag_, h->eatInDrinkFinishFlag_,
                              h->drinkKind_, h->frame_);
}

void DrawSucretOnTable(const state::Paint& g, int32_t tableId, int32_t sucretKind, int32_t amount,
                       bool drinkFlag, bool drinkFinishFlag, int32_t drinkKind, int32_t frame) {
    if (Hidden() || tableId < 0 || tableId > 3)
        return;
    state::world::ShopFloor& w = state::WorldState::Get();
    // The two left tables hand the piece over mirrored.
    w.drawEatSucretPosX_1 = eatSucretPosX;
    w.drawEatSucretPosX_2 = eatSucretPosX;
    // Tables 2 and 3 get the negated offsets; the + 10 in the draw below brings the hand back over
    // their trays.
    for (size_t k = 0; k < eatSucretPosX.size(); ++k)
        w.drawEatSucretPosX_3[k] = w.drawEatSucretPosX_4[k] = -eatSucretPosX[k];
    const auto& handX = tableId == 0   ? w.drawEatSucretPosX_1
                        : tableId == 1 ? w.drawEatSucretPosX_2
                        : tableId == 2 ? w.drawEatSucretPosX_3
                                       : w.drawEatSucretPosX_4;
    // The double remainder keeps the index in 0..19 for a negative frame too: -1 gives 19.
    const size_t i = size_t((frame % 20 + 20) % 20);
    const bool right = tableId < 2;
    const int32_t tx = kTrayX[tableId];
    const auto& box = state::GameContext::Current().resBox_;

    Com(g, RESCOM_SEB_EAT_TOREI, right ? 0 : 1, tx, 175);
    // Stacks all pieces but the last, 5 pixels apart: an amount of 3 puts two dishes at 175 and
    // 170. The last piece is drawn in the hand, and an amount of 0 leaves the tray without sweets.
    for (int32_t k = 0; k + 1 < amount; ++k) {
        const int32_t px = right ? tx - 2 : tx + 8, py = 175 - 5 * k;
        Com(g, RESCOM_SEB_DISH, 0, px, py);
        Draw(g, box, RESBOX_SEB_SUCRET, sucretKind, px + 2, py - 2);
    }
    if (amount > 0) {
        Com(g, RESCOM_SEB_DISH, 0, right ? tx + 8 : tx - 2, 173);
        Draw(g, box, RESBOX_SEB_SUCRET, sucretKind, right ? tx + handX[i] : tx + 10 + handX[i],
             170 - eatSucretPosY[i]);
    }
    if (!drinkFlag && !drinkFinishFlag)
        return;
    const int32_t lift = eatSucretPosY[i];
    if (drinkKind == Human::DRINK_COFFEE) {
        const int32_t seb = RESCOM_SEB_EATIN_DRINK_COFFEE;
        // The cup stays at rest while sweets remain and moves to the hand when the amount reaches
        // 0, following its lift. The finish flag wins over the amount and shows the cup without
        // the lift.
        if (drinkFinishFlag || amount == 0) {
            Com(g, seb, 2, right ? tx + 9 : tx - 3, 173);
            if (drinkFinishFlag)
                Com(g, seb, 1, right ? tx + 10 : tx - 2, 170);
            else
                Com(g, seb, 0, right ? tx + 10 : tx - 2, 170 - lift);
        } else {
            Com(g, seb, 2, right ? tx + 4 : tx + 2, 176);
            Com(g, seb, 0, right ? tx + 5 : tx + 3, 174);
        }
    } else if (drinkKind == Human::DRINK_MELON) {
        const int32_t seb = RESCOM_SEB_EATIN_DRINK_MELON;
        if (drinkFinishFlag)
            Com(g, seb, 1, right ? tx + 10 : tx - 2, 169);
        else if (amount == 0)
            Com(g, seb, 0, right ? tx + 10 : tx - 2, 169 - lift);
        else
            Com(g, seb, 0, right ? tx + 5 : tx + 3, 173);
    }
}

void DrawSucretOnTableAllGauge(const state::Paint& g) {
    if (Hidden())
        return;
    for (int32_t t = 0; t < 4; ++t)
        if (Human* h = Eater(t))
            DrawSmileGauge(g, *h);
}

void DrawSmileGauge(const state::Paint& g, Human& h) {
    const int32_t r = h.eatResult_;
    if (r < 1 || r > 99)
        return;
    const int32_t t = h.nowEatTableID_;
    // Shifts the gauge by table; a table number outside 0..3 gets no shift and no read past the
    // array.
    const int32_t a = t >= 0 && t < 4 ? kGaugeOffset[t] : 0;
    const int32_t x = h.GetDrawX() + a, y = h.GetDrawY();
    if (h.lvUPThisTurn_) {
        if (r <= 82)
            h.eatReaction_ = Human::REACTION_SMILE;
        if (r > 60)
            return;
        // The countdown falls, so the frames play from right to left: 0 from 60, 1 from 55, 2 at
        // 36 and 35, then 3. From 34 to 29 a second sprite on top runs through 4, 5 and 6, two
        // counts each.
        const int32_t face = r <= 34 ? 3 : r <= 36 ? 2 : r <= 55 ? 1 : 0;
        Com(g, RESCOM_SEB_SATIS_GAUGE, face, x - 9, y - 14);
        if (r >= 29 && r <= 34)
            Com(g, RESCOM_SEB_SATIS_GAUGE, r <= 30 ? 6 : r <= 32 ? 5 : 4, x - 9, y - 14);
        if (r >= 36 && r <= 59) {
            // The number hops as the countdown falls: -16 at 59, up to -19 at 57, and back to -16
            // from 54 on.
            const int32_t dy = r == 55 ? -17 : r == 56 ? -18 : r == 57 ? -19 : r == 58 ? -18 : -16;
            DrawGain(g, h, x, y + dy);
        }
        DrawBar(g, h, x, y);
        return;
    }
    // A meal that brought nothing gives a bad reaction and no gauge at all.
    if (h.nowEatUpSatisfaction_ == 0) {
        if (r <= 82)
            h.eatReaction_ = Human::REACTION_BAD;
        return;
    }
    if (r <= 82)
        h.eatReaction_ = Human::REACTION_SMILE;
    // The reaction is set before this test, so an eater at the top level still smiles although no
    // gauge is drawn.
    if (h.money_lv_ >= Human::LV_MAX || r > 70)
        return;
    Com(g, RESCOM_SEB_SATIS_GAUGE, 1, x - 9, y - 14);
    if (r <= 59) {
        static constexpr int32_t kLift[6] = {-18, -19, -20, -20, -19, -18};  // 53 .. 58
        DrawGain(g, h, x, y + (r >= 53 && r <= 58 ? kLift[r - 53] : -16));
    }
    DrawBar(g, h, x, y);
}

}  // namespace game::floor
