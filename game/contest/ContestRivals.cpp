// The two rival shops of a battle: a fixed sweet to show, and fixed scores
// less a little chance.

#include "framework/core/IntMath.h"
#include "game/contest/Concours.h"
#include "game/contest/ContestTables.h"
#include "game/data/Shelf.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"

namespace game::contest {

namespace {

namespace tables = contest;

// The rival sweet is settled as the making screen settles a finished one.
constexpr int32_t kSettleUpdates = 40;

bool IsRival(int32_t cpuId) {
    return cpuId == 1 || cpuId == 2;
}

}  // namespace

core::Ref<sweets::Sweets> Concours::GetRivalSweets(int32_t id, int32_t lv, int32_t cpuId) {
    auto sweets = core::New<sweets::Sweets>();
    if (!IsRival(cpuId) || id < 1 || id > tables::kContests || (id == 17 && (lv < 1 || lv > 3)))
        return sweets;
    // Contest 17's level 3 has lists of its own, after the 23 contests'.
    const tables::RivalRow& row =
        tables::kRivalSweets[size_t(id == 17 && lv == 3 ? tables::kContests : id - 1)];
    sweets::Sweets& s = *sweets;
    s.haveMaterial_.RemoveAllElements();
    for (int32_t materialId : cpuId == 1 ? row.rival1 : row.rival2) {
        // A master piece, as a new Material of the id is.
        sweets::Material& piece = s.haveMaterial_.AddNew();
        piece.height_ = 0;
        piece.Init(materialId);
    }
    for (int32_t i = 0; i < kSettleUpdates; ++i)
        s.UpdateWithoutEffect();
    for (const sweets::Material& piece : s.haveMaterial_)
        if (piece.genre_ == sweets::Material::GENRE_MAIN) {
            s.sucretKind_ = data::Shelf::GetShelfMaterialDrawID(piece.id_);
            break;
        }
    s.name_ =
        id == 17 && lv == 3 && cpuId == 1 ? core::String(u"バベル") : core::String(u"あああああ");
    return sweets;
}

Concours::Points Concours::SetRivalPoint(int32_t id, int32_t lv, int32_t cpuId) {
    Points p{};
    if (IsRival(cpuId) && id >= 1 && id <= tables::kContests && lv >= 1 && lv <= tables::kLevels) {
        const auto& base = tables::kRivalBase[size_t(id - 1)][size_t(lv - 1)];
        const int32_t o = base[0], m = base[1];
        SetPoint(p, o, o, o, m, m, m);
    }
    // Each of contests 2 to 7 favours its rivals in one score.
    int32_t boosted = -1;
    switch (id) {
        case 2:
            boosted = 5;
            break;
        case 3:
            boosted = 4;
            break;
        case 4:
            boosted = 3;
            break;
        case 5:
            boosted = 1;
            break;
        case 6:
        case 7:
            boosted = 2;
            break;
        default:
            break;
    }
    if (boosted >= 0) {
        int32_t& v = p[size_t(boosted)];
        v = core::DoubleToInt(v * 1.8);
        v += state::AppData::RoundNum(v);
    }
    for (int32_t& v : p) {
        v -= state::AppData::Random(4);
        if (v < 0)
            v = 0;
    }
    return p;
}

void Concours::SetPoint(Points& temp, int32_t orgA, int32_t orgB, int32_t orgC, int32_t comA,
                        int32_t comB, int32_t comC) {
    temp = {orgA, orgB, orgC, comA, comB, comC};
}

}  // namespace game::contest
