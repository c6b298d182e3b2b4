// What a person holds: a clerk's restocking basket with its pieces, a
// customer's pieces as they are picked and boxed, the bags, the tray with
// plate and drink of one eating in, and the boxing sparkles.

#include <algorithm>
#include <array>

#include "game/data/Shelf.h"
#include "game/floor/FloorDraw.h"
#include "game/floor/HumanTables.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/state/Painter.h"

namespace game::persons {

using namespace game::floor;

namespace {

using draw::Sheet;
using namespace tables;

constexpr int32_t kSebBasketBack = 86, kSebBasketFront = 87, kSebTray = 94, kSebPlate = 95,
                  kSebCoffee = 97, kSebMelon = 98, kSebRare = 116, kSebBoxing = 2;
constexpr int32_t kBoxItem = 8;

// Packs an opaque colour: 143, 87, 31 becomes 0xFF8F571F. The parts are not clamped, so each must
// lie in 0 to 255 or it spills into its neighbour.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return int32_t(0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
}

// A table entry, or a reported failure (the guarded steps then end).
template <size_t N>
bool At(const std::array<int32_t, N>& t, int32_t i, int32_t& out) {
    if (i < 0 || size_t(i) >= N) {
        draw::Faults::Get().Fail({Sheet::Box, -1, i, -1});
        return false;
    }
    // Reached only for a valid index; after a failure the caller's value is unchanged, so the
    // result must be tested before it is used.
    out = t[size_t(i)];
    return true;
}

// The % of C++ keeps the sign of v, so a negative remainder is moved up by n: -1 with n 4 gives 3.
// This keeps the results usable as table indexes; n must be positive.
int32_t Wrap(int32_t v, int32_t n) {
    const int32_t r = v % n;
    return r < 0 ? r + n : r;
}

void Piece(const state::Paint& g, int32_t frame, int32_t x, int32_t y) {
    draw::Seb(g, Sheet::Box, 0, frame, x, y);
}
void Tray(const state::Paint& g, int32_t frame, int32_t x, int32_t y) {
    draw::Seb(g, Sheet::Com, kSebTray, frame, x, y);
}
void Plate(const state::Paint& g, int32_t x, int32_t y) {
    draw::Seb(g, Sheet::Com, kSebPlate, 0, x, y);
}

}  // namespace

// Draws from back to front: the basket's back, the goods, the basket's front over them, then the
// sparkles. A clerk's goods and a customer's take separate branches, and a customer's go through
// picking, boxing and leaving, chosen by goHomeNow_ and changeSucretToBoxNow_. Changing the order
// would change what covers what.
void Human::DrawSucretBox(const state::Paint& g, int32_t x, int32_t y) {
    const int32_t dir = direction_;
    if (flagClerk_ && haveChargeKago_ && iamRegiNow_ <= 0) {
        if (dir == DIRECTION_LEFT)
            draw::Seb(g, Sheet::Com, kSebBasketBack, 1, x + tables::leftOffX_ - 12, y - 13);
        else if (dir == DIRECTION_RIGHT)
            draw::Seb(g, Sheet::Com, kSebBasketBack, 1, x + tables::rightOffX_ - 7, y - 14);
        else if (dir == DIRECTION_UP)
            draw::Seb(g, Sheet::Com, kSebBasketBack, 0, x + tables::upOffX_ - 4, y - 13);
        else if (dir == DIRECTION_DOWN)
            draw::Seb(g, Sheet::Com, kSebBasketBack, 0, x + tables::downOffX_ - 12, y - 14);
    }

    if (CheckHaveKago() && flagClerk_) {
        static constexpr std::array<int32_t, 4> kRareFrame{0, 26, 52, 26};
        const auto X = [&](int32_t j) { return x + tables::haveCagoSucretOffXUpDown_[size_t(j)]; };
        for (int32_t c = 0; c < purchaseAmount_; ++c) {
            // Four pieces make a layer and each layer lies 5 higher: piece 9 takes slot 1 with a
            // lift of 10.
            const int32_t k = c % 4, lift = c / 4 * 5;
            const int32_t Y = y - lift - tables::haveCagoSucretOffY_[size_t(k)];
            const bool rare = c < haveRareAmount;
            // The first haveRareAmount pieces are the rare ones. Their frame offset moves every 3
            // counts of frame_ and repeats after 12: at frame_ 7 the index is 2 and the offset 52.
            const int32_t e = rare ? kRareFrame[size_t(Wrap(frame_ / 3, 4))] : 0;
            int32_t sx = 0, sy = 0, px = 0, py = 0;
            switch (dir) {
                case DIRECTION_LEFT:
                    sx = X(k) + tables::leftOffX_ - 12, sy = Y - 19,
                    px = X(k) + tables::leftOffX_ - 10, py = Y - 17;
                    break;
                case DIRECTION_RIGHT:
                    sx = X(k) + tables::rightOffX_ - 8, sy = Y - 20,
                    px = X(k) + tables::rightOffX_ - 6, py = Y - 18;
                    break;
                case DIRECTION_UP:
                    // Facing up or down, the x slots are swapped in pairs, so piece 0 takes the x
                    // of slot 2, while Y still uses slot k.
                    sx = X((c + 2) % 4) + tables::upOffX_ - 12, sy = Y - 17;
                    px = X((c + 2) % 4) + tables::upOffX_ - 10, py = Y - 15;
                    break;
                default:
                    sx = X((c + 2) % 4) + tables::downOffX_ - 12, sy = Y - 20;
                    px = X((c + 2) % 4) + tables::downOffX_ - 10, py = Y - 18;
                    break;
            }
            // Drawn before the piece, so it shows behind it; in each direction it starts 2 to the
            // left of the piece and 2 above it.
            if (rare)
                draw::Seb(g, Sheet::Com, kSebRare, Wrap(frame_ / 2, 3), sx, sy);
            Piece(g, e + sucretKind_, px, py);
        }
        // Two lines, a dark one at y1 and a light one directly below, drawn after the pieces so
        // that they cross them. Facing up draws no rim.
        const auto rim = [&](int32_t x1, int32_t y1, int32_t x2, int32_t x3, int32_t x4) {
            g->SetColor(Rgb(143, 87, 31));
            g->DrawLine(float(x1), float(y1), float(x2), float(y1), 1);
            g->SetColor(Rgb(255, 255, 140));
            g->DrawLine(float(x3), float(y1 + 1), float(x4), float(y1 + 1), 1);
        };
        if (dir == DIRECTION_LEFT)
            rim(x + tables::leftOffX_ - 8, y - 9, x + tables::leftOffX_ + 2,
                x + tables::leftOffX_ - 8, x + tables::leftOffX_ + 3);
        else if (dir == DIRECTION_RIGHT)
            rim(x + tables::rightOffX_ - 4, y - 10, x + tables::rightOffX_ + 6,
                x + tables::rightOffX_ - 4, x + tables::rightOffX_ + 7);
        else if (dir == DIRECTION_DOWN)
            rim(x + tables::downOffX_ - 9, y - 10, x + tables::downOffX_ + 1,
                x + tables::downOffX_ - 10, x + tables::downOffX_ + 2);
    } else if (CheckHaveKago()) {
        static constexpr std::array<int32_t, 3> kBag{0, 2, 1};
        int32_t bag = 0;
        // A genre without a bag ends the goods for this frame.
        if (!At(kBag, pickSucretGenre_, bag))
            return;
        const int32_t p = data::Shelf::GetShelfMaterialDrawID(purchaseSweetsID_);
        // Facing up moves the whole stack 2 up and 1 to the right; the positions below build on c
        // and e, or on f, which is e less 4.
        const int32_t c = dir == DIRECTION_UP ? y - 2 : y;
        const int32_t e = dir == DIRECTION_UP ? x + 1 : x;
        const int32_t f = e - 4;
        const int32_t a = purchaseAmount_, t = changeSucretToBoxNow_;
        const bool item = making::CheckHaveItem(kBoxItem);
        const bool table = eatInFlag_ && nowEatTableID_ != NO_EAT_TABLE;
        // The glide back to rest once every piece is boxed.
        const auto zure = [&](int32_t index, int32_t& r, int32_t& o) {
            // For 3 pieces the glide starts at 12 with the item and at 28 without it. It lasts
            // five counts, from 3 right and 3 up down to 0; outside them the offsets come from the
            // tables, and an index beyond those fails.
            const int32_t end = item ? a + 9 : 3 * a + 19;
            static constexpr std::array<int32_t, 5> kBackX{3, 2, 1, 0, 0}, kBackY{-3, -2, -1, 0, 0};
            if (t >= end && t <= end + 4) {
                r = kBackX[size_t(t - end)], o = kBackY[size_t(t - end)];
                return true;
            }
            return At(tables::buyZureX, index, r) && At(tables::buyZureY, index, o);
        };
        // Each piece sits 6 above the one before. A failed table lookup ends the loop through the
        // shared fault state, but the code after the loop still runs.
        for (int32_t i = 0; i < a && !draw::Faults::Get().failed; ++i) {
            const int32_t d = c - 16 - 6 * i;
            int32_t jump = 0;
            if (!goHomeNow_ && t < 1) {
                // Picking: piece i appears 5 counts after the one before and runs its own jump,
                // held at entry 14. At pickCount_ 12, pieces 0, 1 and 2 use entries 12, 7 and 2,
                // and piece 3 is still waiting.
                if (pickCount_ < 5 * i)
                    continue;
                if (At(tables::boxJump2_, std::min(pickCount_ - 5 * i, 14), jump))
                    Piece(g, p, f, d + jump + 1);
            } else if (!goHomeNow_) {
                int32_t r = 0, o = 0;
                if (!At(tables::boxJump2_, std::min(pickCount_ - 3 * i, 14), jump) ||
                    !zure(item ? std::min(t, 80) : t, r, o))
                    break;
                // n is the last piece already boxed. With the item, pieces change at 14, 15, 16;
                // without it at 11, 16, 19, because (t - 13) / 3 rounds toward zero and is already
                // 0 at 11. The -1 keeps every piece bare before that.
                const int32_t n = item ? (t >= 14 ? t - 14 : -1) : (t >= 11 ? (t - 13) / 3 : -1);
                if (i > n) {
                    Piece(g, p, f + r, d + o + jump + 1);
                } else if (!eatInFlag_) {
                    draw::Image(g, Sheet::Box, bag, f + r, d + o + jump);
                } else {
                    // The tray is shared by the stack, so it is drawn once, with the lowest piece
                    // and before its plate; drawing it for later pieces would cover the earlier
                    // ones.
                    if (i == 0)
                        Tray(g, draw::kRunning, e + r - 12, c + o + jump - 12);
                    Plate(g, f + r - 2, d + o + jump + 3);
                    Piece(g, p, f + r, d + o + jump + 1);
                }
            } else if (table) {
                // With a table taken, the tray and its goods are drawn only while the person walks
                // or waits at the door.
                if (state_ == STATE_MOVE || state_ == STATE_WAIT_AUTO_DOOR) {
                    struct Row {
                        int32_t m, s, fr, dx, dy, l, h;
                    };
                    // One row for each direction: m moves everything sideways, s moves the plate,
                    // piece and drink relative to the tray, fr is the tray frame, dx and dy place
                    // the drink, l lifts the goods and h shifts the tray and goods together. Row 0
                    // puts the tray at f - 8 and the piece back at f.
                    static constexpr std::array<Row, 4> kRows{{{-8, 8, 0, 0, 0, -3, 2},
                                                               {-1, 3, 1, 7, 1, -2, 0},
                                                               {-10, 3, 0, 7, 1, -2, 1},
                                                               {0, 0, 1, 0, 0, 0, 0}}};
                    // A direction outside 0 to 3 gets a row of zeros instead of reading past the
                    // table.
                    const Row row = dir >= 0 && dir < 4 ? kRows[size_t(dir)] : Row{};
                    if (i == 0)
                        Tray(g, row.fr, f + row.m, c + row.h - 14);
                    const int32_t R = d + row.l + row.h;
                    Plate(g, e + row.s + row.m - 6, R + 3);
                    Piece(g, p, f + row.s + row.m, R + 1);
                    // One drink for each tray, whatever the number of pieces; a kind other than
                    // these two draws nothing.
                    if (i == 0 && eatInDrinkFlag_) {
                        const int32_t X = f + row.s + row.m + row.dx, Y = R + row.dy;
                        if (drinkKind_ == DRINK_MELON) {
                            draw::Seb(g, Sheet::Com, kSebMelon, 0, X, Y);
                        } else if (drinkKind_ == DRINK_COFFEE) {
                            draw::Seb(g, Sheet::Com, kSebCoffee, 2, X - 1, Y + 3);
                            draw::Seb(g, Sheet::Com, kSebCoffee, 0, X, Y + 1);
                        }
                    }
                }
                if (dir == DIRECTION_RIGHT)
                    draw::Seb(g, Sheet::Com, kSebBasketFront, 1, x + tables::rightOffX_ - 5,
                              y - 13);
                else if (dir == DIRECTION_DOWN)
                    draw::Seb(g, Sheet::Com, kSebBasketFront, 0, x + tables::downOffX_ + 2, y - 13);
            } else {
                int32_t r = 0, o = 0;
                // Leaving without a table, the pieces share one jump entry, as i is not subtracted
                // here, so the stack moves as a block.
                if (!At(tables::boxJump2_, std::min(pickCount_, 14), jump) || !zure(t, r, o))
                    break;
                if (eatInFlag_) {
                    if (i == 0)
                        Tray(g, draw::kRunning, e + r - 12, c + o + jump - 12);
                    Plate(g, f + r - 2, d + o + jump + 3);
                    Piece(g, p, f + r, d + o + jump + 1);
                } else {
                    draw::Image(g, Sheet::Box, bag, f + r, d + o + jump);
                }
            }
        }
    }

    if (flagClerk_ && haveChargeKago_) {
        // In the two front charging states the basket's front sits 2 higher than otherwise.
        const int32_t cy = state_ == STATE_CHARGE_FRONT_RIGHT || state_ == STATE_CHARGE_FRONT_LEFT
                               ? y - 15
                               : y - 13;
        if (dir == DIRECTION_RIGHT)
            draw::Seb(g, Sheet::Com, kSebBasketFront, 1, x + tables::rightOffX_ - 7, cy);
        else if (dir == DIRECTION_DOWN)
            draw::Seb(g, Sheet::Com, kSebBasketFront, 0, x + tables::downOffX_ + 4, cy);
    }
    if (!goHomeNow_)
        DrawChangeSucretToBox(g, x + 4, y - 4);
}

void Human::DrawChangeSucretToBox(const state::Paint& g, int32_t x, int32_t y) {
    static constexpr std::array<int32_t, 3> kFrame{2, 0, 1};
    // Bounded by the effect array too, since purchaseAmount_ may be larger than the number of
    // counters.
    const int32_t n = std::min<int32_t>(purchaseAmount_, int32_t(sucretChangeEffect_.size()));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = sucretChangeEffect_[size_t(i)];
        // A counter of 0 or less draws nothing. The picture changes every two counts: 1 gives
        // frame 2, 2 and 3 give frame 0, 4 and 5 give frame 1, and 6 starts again at 2. The step
        // of 6 matches the spacing of the customer's stack.
        if (v > 0)
            draw::Seb(g, Sheet::Effect, kSebBoxing, kFrame[size_t(v / 2 % 3)], x - 7,
                      y - 20 - 6 * i);
    }
}

}  // namespace game::persons
