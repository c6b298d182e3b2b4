// Where each piece of a sweet comes to rest, and the top of the stack.

#include <algorithm>

#include "framework/core/IntMath.h"
#include "game/state/MakingState.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

namespace {

// Works out the screen row on which the pieces rest and how high the stack reaches. Rows grow
// downwards, so a larger height means a smaller row. AdjustSweetsGround walks the stack from the
// plate up and stores the result in groundNow_; which of the pieces beneath can lift a piece
// depends on its id and its image depth. CheckOverHeight reads groundNow_ and so needs
// AdjustSweetsGround to have run first, while the two GetMostHeight methods measure from y_, the
// current row.
template <size_t N>
bool In(const int16_t (&ids)[N], int32_t id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Rest at the height of the bases, or of the dishes alone, and pile up among themselves.
constexpr int16_t kBigCircle[] = {37, 58, 59, 62, 81, 85, 95, 99, 103};
// Rest on the nearest base or on others of this list; what lies between does not lift them.
constexpr int16_t kFallToMain[] = {8, 56, 78, 84, 86, 92};
// Rest at the height of the bases less their own height, so they sink in.
constexpr int16_t kInset[] = {36, 38, 73, 82};
constexpr int32_t kTowerHole = 46;  // MATERIAL_SWEETS_3DAN_HOLE
constexpr int32_t kTowerM = 48;     // MATERIAL_SWEETS_M_TOWER

bool IsMain(const Material& p) {
    return p.genre_ == Material::GENRE_MAIN;
}

bool IsDeco(const Material& p) {
    return p.genre_ == Material::GENRE_DECO;
}

}  // namespace

bool Sweets::CheckBigCircleDeco(int32_t id) {
    return In(kBigCircle, id);
}

bool Sweets::CheckFallToMain(int32_t id) {
    return In(kFallToMain, id);
}

void Sweets::AdjustSweetsGround() {
    const int32_t n = haveMaterial_.Size();
    bool tower48 = false, tower46 = false;
    int32_t mainSize = 0;
    bool mainFound = false;
    for (const Material& p : haveMaterial_) {
        tower48 = tower48 || p.id_ == kTowerM;
        tower46 = tower46 || p.id_ == kTowerHole;
        if (!mainFound && IsMain(p)) {
            mainSize = p.size_;
            mainFound = true;
        }
    }
    const bool largePlateMiddleMain = n > 0 && haveMaterial_[0].size_ == Material::SIZE_LARGE &&
                                      mainSize == Material::SIZE_MIDDLE;
    int32_t flatSum = 0;
    int32_t below = 0;  // heights of pieces 0 .. i - 1
    for (int32_t i = 0; i < n; i++) {
        Material& p = haveMaterial_[i];
        int32_t g = below;
        below += p.height_;
        // Two dishes in a row nest by 6 rows: with three stacked dishes, the pieces above come
        // down 12.
        for (int32_t k = i; k >= 1; k--)
            if (haveMaterial_[k].genre_ == Material::GENRE_DISH &&
                haveMaterial_[k - 1].genre_ == Material::GENRE_DISH)
                g -= 6;
        if (i > 0 && largePlateMiddleMain)
            g += 6;
        const bool front =
            p.imgDepth_ == Material::DEPTH_FRONT || p.imgDepth_ == Material::DEPTH_1ST_FRONT;
        if (IsDeco(p) && front) {
            bool mainBelow = false;
            for (int32_t k = 1; k <= i && !mainBelow; k++)
                mainBelow = IsMain(haveMaterial_[k]);
            if (!mainBelow)
                g -= 5;
        }
        // Heights of the pieces from i down to the first base that pass test.
        auto walkDown = [&](auto test) {
            int32_t t = 0;
            for (int32_t k = i; k >= 1; k--) {
                const Material& q = haveMaterial_[k];
                if (test(q))
                    t += q.height_;
                if (IsMain(q))
                    break;
            }
            return t;
        };
        // Heights of pieces 1 .. i that pass test.
        auto sumUpTo = [&](auto test) {
            // Piece i itself is included though g leaves it out, so a piece that passes its own
            // test sinks by its own height.
            int32_t t = 0;
            for (int32_t k = 1; k <= i; k++)
                if (test(haveMaterial_[k]))
                    t += haveMaterial_[k].height_;
            return t;
        };

        const bool bigCircle = CheckBigCircleDeco(p.id_);
        // A back piece with no base below keeps its row.
        int32_t ground = int32_t(p.groundNow_);
        bool behindBase = true;
        if (In(kInset, p.id_)) {
            // With a plate of 10, a base of 30, a cream of 8 and an inset piece of 5, g is 48, the
            // sum is 13 and the row is 139.
            ground = 174 - (g - sumUpTo([](const Material& q) { return !IsMain(q); }));
        } else if (bigCircle) {
            // With a middle-sized base only the dishes lift the circle, not the base.
            const bool byDish =
                mainSize == Material::SIZE_NONE || mainSize == Material::SIZE_MIDDLE;
            // The sum takes the other circles out of g and flatSum puts them back. On a plate of
            // 10 and a base of 30 that counts, two circles of height 6 get rows 140 and 134.
            ground =
                174 - flatSum - (g - sumUpTo([byDish](const Material& q) {
                                     return byDish ? q.genre_ != Material::GENRE_DISH : !IsMain(q);
                                 }));
            flatSum += p.height_;
        } else if (CheckFallToMain(p.id_)) {
            ground = 174 - g + walkDown([](const Material& q) {
                         return !CheckFallToMain(q.id_) && !IsMain(q);
                     });
        } else if (front) {
            // Centre and back pieces are taken out of g down to the nearest base, so they do not
            // lift a front piece.
            ground = 174 - g + walkDown([](const Material& q) {
                         return (q.imgDepth_ == Material::DEPTH_CENTER ||
                                 q.imgDepth_ == Material::DEPTH_BACK) &&
                                !IsMain(q);
                     });
        } else if (p.imgDepth_ == Material::DEPTH_CENTER) {
            ground = 174 - g + walkDown([](const Material& q) {
                         return q.imgDepth_ != Material::DEPTH_CENTER && !IsMain(q);
                     });
        } else {
            // Back layer: behind the lowest base.
            behindBase = false;
            // There is no break, so the lowest base decides; an ordinary one of height 30 gives
            // row 128.
            for (int32_t k = i; k >= 1; k--) {
                const Material& q = haveMaterial_[k];
                if (!IsMain(q))
                    continue;
                ground = q.id_ == kTowerHole ? 145 : q.id_ == kTowerM ? 170 : 158 - q.height_;
                behindBase = true;
            }
        }

        auto bigCircleHeights = [&] {
            int32_t t = 0;
            for (int32_t k = i; k >= 1; k--)
                if (CheckBigCircleDeco(haveMaterial_[k].id_))
                    t += haveMaterial_[k].height_;
            return t;
        };
        // The towers lift a back decoration from the row its base gave it;
        // one that kept its row would otherwise climb 40 rows every frame.
        const bool backDeco = IsDeco(p) && p.imgDepth_ == Material::DEPTH_BACK && behindBase;
        const bool smallCentreDeco =
            IsDeco(p) && p.imgDepth_ == Material::DEPTH_CENTER && p.size_ == Material::SIZE_SMALL;
        int32_t t2 = 0;
        if (tower48) {
            if (backDeco)
                ground -= 40;
            else if (smallCentreDeco)
                ground -= 2;
            // On a tower the circles are placed from a fixed row, whatever the base's height: the
            // first, of height 6, gets row 169.
            t2 = bigCircleHeights();
            if (bigCircle)
                ground = 175 - t2;
        }
        if (tower46) {
            if (backDeco)
                ground -= 40;
            else if (smallCentreDeco)
                ground += 2;
            t2 += bigCircleHeights();
            if (bigCircle)
                ground = 148 - t2;
        }
        p.groundNow_ = float(ground);
    }
}

int32_t Sweets::GetMostHeight(data::effect::SweetContext& ctx) const {
    if (haveMaterial_.Size() < 2)
        return 255;
    int32_t top = haveMaterial_[0].GetDrawHeight();
    for (int32_t i = 1; i < haveMaterial_.Size(); i++) {
        const Material& p = haveMaterial_[i];
        // An id outside the range has no image and counts with height 0. A piece at y_ 140 with an
        // image 24 high reaches row 116.
        const int32_t h =
            p.id_ >= 0 && p.id_ < Material::MATERIAL_ALL
                ? ctx.Image(data::effect::SpriteSet::Material, Material::GetImgId(p.id_)).h
                : 0;
        top = std::min(top, core::FloatToInt(p.y_) - h);
    }
    return top;
}

// Only pieces with emitEffect_ set count; their ids go to the image lookup unchecked, so they must
// be valid.
int32_t Sweets::GetMostHeightDendou(data::effect::SweetContext& ctx) const {
    if (haveMaterial_.Size() < 2)
        return 255;
    int32_t top = haveMaterial_[0].GetDrawHeight();
    for (int32_t i = 1; i < haveMaterial_.Size(); i++) {
        const Material& p = haveMaterial_[i];
        if (!p.emitEffect_)
            continue;
        const int32_t h = ctx.Image(data::effect::SpriteSet::Material, Material::GetImgId(p.id_)).h;
        top = std::min(top, core::FloatToInt(p.y_) - h);
    }
    return top;
}

bool Sweets::CheckOverHeight(data::effect::SweetContext& ctx) const {
    const int32_t mode = ctx.Making().makingMode_;
    if (mode == state::MakingState::MODE_DENDOU || mode == state::MakingState::MODE_SURVIVAL ||
        haveMaterial_.Empty())
        return false;
    // Only the last piece is tested, by the row it will rest on and not by y_, so the answer does
    // not wait for it to land. Row 40 is already too high, 41 is not.
    return haveMaterial_.LastElement().groundNow_ <= 40;
}

// Puts the pieces far below their ground rows; groundNow_ stays as it is.
void Sweets::GravityMax() {
    for (Material& p : haveMaterial_)
        p.y_ += 9999;
}

}  // namespace game::sweets
