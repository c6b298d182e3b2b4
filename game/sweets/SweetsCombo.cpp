// The combo rules: one walk over the stack shared by the tally, the preview
// and the payout of a label.

#include "game/state/WorldState.h"
#include "game/sweets/ComboTables.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

namespace {

// An excluded id makes RunWalk return 0 before it visits a piece, so no flag or magnitude changes.
// A tally for such an id hands back the freshly cleared array.
bool Excluded(int32_t id) {
    return id == 31 || id == 32 || id == 33 || id == 76;
}

bool CreamOrIce(int32_t id) {
    return id == 1 || id == 10 || id == 37 || id == 79;
}

// One shared channel is enough, and the amounts need not agree: red 2 over red 1 matches, red over
// green does not.
bool AnyColourPair(const Material& m, const Material& p) {
    return (m.colorR_ >= 1 && p.colorR_ >= 1) || (m.colorG_ >= 1 && p.colorG_ >= 1) ||
           (m.colorB_ >= 1 && p.colorB_ >= 1) || (m.colorY_ >= 1 && p.colorY_ >= 1) ||
           (m.colorP_ >= 1 && p.colorP_ >= 1) || (m.colorK_ >= 1 && p.colorK_ >= 1) ||
           (m.colorW_ >= 1 && p.colorW_ >= 1);
}

// The pairs are red with green, yellow with purple and blue with yellow. Each is listed in both
// directions, so swapping the two pieces gives the same answer. Black and white take no part.
bool ComplementPair(const Material& m, const Material& p) {
    return (m.colorR_ >= 1 && p.colorG_ >= 1) || (m.colorY_ >= 1 && p.colorP_ >= 1) ||
           (m.colorB_ >= 1 && p.colorY_ >= 1) || (m.colorG_ >= 1 && p.colorR_ >= 1) ||
           (m.colorP_ >= 1 && p.colorY_ >= 1) || (m.colorY_ >= 1 && p.colorB_ >= 1);
}

}  // namespace

namespace {

// Rules whose partner is the piece directly below (or the plate) hold in
// every pass alike: they are tested once and count once per pass.
bool LowerPartner(int32_t kind) {
    // True sends a kind through UpperFits and LowerRule, once for each lower piece; false sends it
    // to FixedRule. A kind listed here needs a case in both of those functions, because their
    // defaults refuse it.
    switch (kind) {
        case Sweets::COMBO_SAME_FRUIT:
        case Sweets::COMBO_SWEET_SWEET:
        case Sweets::COMBO_ABSOLUTE_ZERO:
        case Sweets::COMBO_WAHUU:
        case Sweets::COMBO_ALAMODE:
        case Sweets::COMBO_KINTOKI:
        case Sweets::COMBO_MONBURAN:
        case Sweets::COMBO_DYNAMIC_DECO:
        case Sweets::COMBO_TEX_PLUS:
        case Sweets::COMBO_JUICY:
            return true;
        default:
            return false;
    }
}

// The upper piece's half of a lower-partner rule: without it no lower piece
// can complete the pair.
bool UpperFits(int32_t kind, const Material& m) {
    switch (kind) {
        case Sweets::COMBO_SAME_FRUIT:
            return m.fruit_ >= 1;
        case Sweets::COMBO_SWEET_SWEET:
            return m.sweet_ >= 1;
        case Sweets::COMBO_ABSOLUTE_ZERO:
            return m.temperature_ <= 9;
        case Sweets::COMBO_WAHUU:
            return m.wayou_ < 0;
        case Sweets::COMBO_ALAMODE:
            // Either piece may be the fruit, so the upper one alone can rule nothing out;
            // LowerRule tests both orders.
            return true;
        case Sweets::COMBO_KINTOKI:
            return m.id_ == 23 || m.id_ == 83 || m.id_ == 84;
        case Sweets::COMBO_MONBURAN:
            return m.id_ == 64 || m.id_ == 65;
        case Sweets::COMBO_DYNAMIC_DECO:
            return m.genre_ == Material::GENRE_DECO && m.size_ == Material::SIZE_LARGE;
        case Sweets::COMBO_TEX_PLUS:
            // The threshold is stricter for the upper piece: 2 here, while LowerRule accepts 1
            // below it. An upper 1 over a lower 2 therefore fails.
            return m.tex_ >= 2;
        case Sweets::COMBO_JUICY:
            return m.tex_ <= -2;
        default:
            return false;
    }
}

}  // namespace

// Needs i of at least 1, since it reads s[i - 1]. The index b is the nearest lower piece that has
// a size, or 0 when there is none, and only the large-middle-small rule uses it.
bool Sweets::FixedRule(int32_t kind, int32_t i, int32_t b, int32_t& partner) const {
    const auto& s = haveMaterial_;
    const Material& m = s[i];
    const Material& below = s[i - 1];
    partner = i - 1;
    switch (kind) {
        case COMBO_SAUCE_AND_DISH:
            return m.genre_ == Material::GENRE_SAUCE && below.genre_ == Material::GENRE_DISH;
        case COMBO_LARGE_MIDDLE:
            return m.size_ == Material::SIZE_MIDDLE && below.size_ == Material::SIZE_LARGE;
        case COMBO_LIQUID_SOLID:
            return m.type_ == Material::TYPE_LIQUID && below.type_ == Material::TYPE_SOLID;
        // Holds only for the piece resting straight on the plate. As i is then 1, the hit counts
        // once.
        case COMBO_LARGE_DISH_LARGE: {
            const Material& plate = s[0];
            partner = 0;
            return i == 1 && m.size_ == Material::SIZE_LARGE && m.genre_ != Material::GENRE_DISH &&
                   plate.size_ == Material::SIZE_LARGE && plate.genre_ == Material::GENRE_DISH;
        }
        // With plate, large, middle, small, the top piece has i = 3 and b = 2; the scan passes the
        // middle piece and finds the large one at 1. With plate, large, small, middle, small it
        // meets the small one at 2 first and fails. The plate at index 0 is not looked at.
        case COMBO_LARGE_MIDDLE_SMALL: {
            if (m.size_ != Material::SIZE_SMALL || b < 1 || s[b].size_ != Material::SIZE_MIDDLE)
                return false;
            // Down from the middle piece a large one must come before a small one.
            for (int32_t k = b; k >= 1; k--) {
                if (s[k].size_ == Material::SIZE_LARGE)
                    return true;
                if (s[k].size_ == Material::SIZE_SMALL)
                    return false;
            }
            return false;
        }
        case COMBO_SAME_COLOR:
            return AnyColourPair(m, below);
        // The upper piece must be red and lack the white or black that the lower one has. If it
        // holds white itself, only the black half can still succeed.
        case COMBO_COLOR_ACCENT:
            return m.colorR_ >= 1 && ((m.colorW_ == 0 && below.colorW_ >= 1) ||
                                      (m.colorK_ == 0 && below.colorK_ >= 1));
        case COMBO_COLOR_HOSYOKU:
            return ComplementPair(m, below);
        case COMBO_DECOSIRO:
            return m.genre_ == Material::GENRE_DECO && below.genre_ == Material::GENRE_SAUCE;
        default:
            return false;
    }
}

// Tests only the lower half for most kinds, so UpperFits must have passed first. The partner is
// written even when the answer is false, so read it only after a true result.
bool Sweets::LowerRule(int32_t kind, int32_t i, int32_t lowerIndex, int32_t& partner) const {
    const auto& s = haveMaterial_;
    const Material& m = s[i];
    const Material& lower = s[lowerIndex];
    partner = lowerIndex;
    switch (kind) {
        case COMBO_SAME_FRUIT:
            return lower.fruit_ >= 1;
        case COMBO_SWEET_SWEET:
            return lower.sweet_ >= 1;
        case COMBO_ABSOLUTE_ZERO:
            return lower.temperature_ <= 9 && lower.genre_ != Material::GENRE_DISH;
        case COMBO_WAHUU:
            if (lower.wayou_ < 0)
                return true;
            // The plate can stand in for a lower piece that does not fit. For piece 3 over a
            // fitting plate, all three passes then hit, whatever lies between, with the plate as
            // partner when that piece does not fit.
            partner = 0;
            return s[0].wayou_ < 0;
        case COMBO_ALAMODE:
            return (m.fruit_ >= 1 && CreamOrIce(lower.id_)) ||
                   (lower.fruit_ >= 1 && CreamOrIce(m.id_));
        case COMBO_KINTOKI:
            return (m.id_ == 23 && (lower.id_ == 83 || lower.id_ == 84)) ||
                   (lower.id_ == 23 && (m.id_ == 83 || m.id_ == 84));
        case COMBO_MONBURAN:
            return (m.id_ == 64 && lower.id_ == 65) || (m.id_ == 65 && lower.id_ == 64);
        case COMBO_DYNAMIC_DECO:
            return lower.genre_ == Material::GENRE_DECO && lower.size_ == Material::SIZE_LARGE;
        case COMBO_TEX_PLUS:
            return lower.tex_ >= 1;
        case COMBO_JUICY:
            return lower.tex_ < 0;
        default:
            return false;
    }
}

// The three walks share this step and stop at different depths: Tally only records and counts,
// Params also adds magnitudes, and Target goes on to flashes, discovery and the icon timer.
void Sweets::Hit(Walk effect, int32_t kind, Material& m, int32_t partner, int32_t times,
                 data::effect::SweetContext& ctx) {
    if (effect == Walk::Tally) {
        nowComboAll_[size_t(kind)] = 1;
        comboCount += times;
        return;
    }
    // Passes has set the chance bonus to 1, so the factor is the number of passes. A fixed rule on
    // piece 3 with a row value of 2 adds 6.
    const int32_t bonus = chanceBonus() * times;
    const sweets::ComboRow& row = sweets::kCombos[size_t(kind)];
    m.appearanceMag_ += row.appearance * bonus;
    m.tasteMag_ += row.taste * bonus;
    m.flavorMag_ += row.flavor * bonus;
    if (effect != Walk::Target)
        return;
    Material& p = haveMaterial_[partner];
    m.flash_ = FLASH_COMBO;
    if (kind != COMBO_SAME_FRUIT && kind != COMBO_LARGE_MIDDLE_SMALL)
        p.flash_ = FLASH_COMBO;
    // The label pays out: the combo counts as made.
    if (haveCombo_[size_t(kind)] == 0)
        haveCombo_[size_t(kind)] = 1;
    ctx.World().discoverComboList_[size_t(kind)] = true;
    p.bonusIconDraw_ = BONUSICON_DRAWTIME;
}

// Walks from the plate upwards and returns the magnitude sum of the last piece it newly checked,
// not a total over the stack. It returns 0 when every piece was checked before, and also for a
// tally.
int32_t Sweets::RunWalk(Walk effect, const Material& material, int32_t targetComp,
                        data::effect::SweetContext& ctx) {
    if (Excluded(material.id_))
        return 0;
    int32_t result = 0;
    auto& s = haveMaterial_;
    for (int32_t i = 0; i < s.Size(); i++) {
        Material& m = s[i];
        // This stands before the checked test so that a payout also clears pieces it then skips.
        // The other walks add to whatever the magnitudes already hold.
        if (effect == Walk::Target)
            m.appearanceMag_ = m.tasteMag_ = m.flavorMag_ = 0;
        if (m.checkedComp_)
            continue;
        if (i > 0)
            Passes(effect, i, targetComp, ctx);
        // Every walk sets this flag, the tally included, and none clears it. It must be cleared
        // before another walk can count the same piece again.
        m.checkedComp_ = true;
        if (effect != Walk::Tally)
            result = m.appearanceMag_ + m.tasteMag_ + m.flavorMag_;
    }
    return result;
}

// The i passes of piece i, pairing it with every lower piece once; the
// rules with a fixed partner hold in all of them or in none.
void Sweets::Passes(Walk effect, int32_t i, int32_t targetComp, data::effect::SweetContext& ctx) {
    auto& s = haveMaterial_;
    Material& m = s[i];
    // Pieces without a size are stepped over when looking for the supporting piece. The loop stops
    // at 0, so the plate is taken whatever its size.
    int32_t b = i - 1;
    while (b > 0 && s[b].size_ == Material::SIZE_NONE)
        b--;
    // The same picture on itself, or a sauce on a sauce: no combo.
    if (m.imgId_ == s[b].imgId_ ||
        (m.genre_ == Material::GENRE_SAUCE && s[i - 1].genre_ == Material::GENRE_SAUCE)) {
        m.appearanceMag_ = m.tasteMag_ = m.flavorMag_ = 0;
        return;
    }
    chanceBonus() = 1;
    for (int32_t kind : sweets::kComboRuleOrder) {
        if (effect == Walk::Target && kind != targetComp)
            continue;
        int32_t partner = 0;
        if (!LowerPartner(kind)) {
            // The rule is tested once but handed i as its count, which equals one hit in each of
            // the i passes.
            if (FixedRule(kind, i, b, partner))
                Hit(effect, kind, m, partner, i, ctx);
            continue;
        }
        if (!UpperFits(kind, m))
            continue;
        // Piece 3 is tested against 2, 1 and 0 in that order, and each match is a separate hit.
        for (int32_t j = i; j >= 1; j--)
            if (LowerRule(kind, i, j - 1, partner))
                Hit(effect, kind, m, partner, 1, ctx);
    }
}

// Entries are -1 for not found and 1 for found. The result refers to the member array, so the next
// call overwrites what the caller holds.
Sweets::ComboArray& Sweets::GetNowComboKind(bool /*culkNow_*/, bool /*testOutput*/,
                                            const Material& material) {
    comboCount = 0;
    nowComboAll_.fill(-1);
    RunWalk(Walk::Tally, material, -1, data::effect::SweetContext::Game());
    return nowComboAll_;
}

// Adds the magnitudes of every matching kind but leaves flashes, discovery and made combos alone.
int32_t Sweets::CheckDecolateComp(bool /*culkNow_*/, bool /*testOutput*/, const Material& material,
                                  data::effect::SweetContext& ctx) {
    return RunWalk(Walk::Params, material, -1, ctx);
}

// Pays out a single kind, so the returned sum holds that kind's share only: the walk clears the
// magnitudes first and skips all other kinds.
int32_t Sweets::CheckTargetDecolateComp(bool /*culkNow_*/, bool /*testOutput*/,
                                        const Material& material, int32_t targetComp,
                                        data::effect::SweetContext& ctx) {
    return RunWalk(Walk::Target, material, targetComp, ctx);
}

}  // namespace game::sweets
