// The combo rules: one walk over the stack shared by the tally, the preview
// and the payout of a label.

#include "game/state/WorldState.h"
#include "game/sweets/ComboTables.h"
#include "game/sweets/Sweets.h"

namespace game::data {

namespace {

bool Excluded(int32_t id) {
    return id == 31 || id == 32 || id == 33 || id == 76;
}

bool CreamOrIce(int32_t id) {
    return id == 1 || id == 10 || id == 37 || id == 79;
}

bool AnyColourPair(const Material& m, const Material& p) {
    return (m.colorR_ >= 1 && p.colorR_ >= 1) || (m.colorG_ >= 1 && p.colorG_ >= 1) ||
           (m.colorB_ >= 1 && p.colorB_ >= 1) || (m.colorY_ >= 1 && p.colorY_ >= 1) ||
           (m.colorP_ >= 1 && p.colorP_ >= 1) || (m.colorK_ >= 1 && p.colorK_ >= 1) ||
           (m.colorW_ >= 1 && p.colorW_ >= 1);
}

bool ComplementPair(const Material& m, const Material& p) {
    return (m.colorR_ >= 1 && p.colorG_ >= 1) || (m.colorY_ >= 1 && p.colorP_ >= 1) ||
           (m.colorB_ >= 1 && p.colorY_ >= 1) || (m.colorG_ >= 1 && p.colorR_ >= 1) ||
           (m.colorP_ >= 1 && p.colorY_ >= 1) || (m.colorY_ >= 1 && p.colorB_ >= 1);
}

}  // namespace

bool Sweets::Rule(int32_t kind, int32_t i, int32_t j, int32_t b, int32_t& partner) const {
    const auto& s = haveMaterial_;
    const Material& m = s[i];
    const int32_t belowIndex = i - 1, lowerIndex = j - 1;
    const Material& below = s[belowIndex];
    const Material& lower = s[lowerIndex];
    const Material& plate = s[0];
    partner = belowIndex;
    switch (kind) {
        case COMBO_SAME_FRUIT:
            partner = lowerIndex;
            return m.fruit_ >= 1 && lower.fruit_ >= 1;
        case COMBO_SAUCE_AND_DISH:
            return m.genre_ == Material::GENRE_SAUCE && below.genre_ == Material::GENRE_DISH;
        case COMBO_SWEET_SWEET:
            partner = lowerIndex;
            return m.sweet_ >= 1 && lower.sweet_ >= 1;
        case COMBO_LARGE_MIDDLE:
            return m.size_ == Material::SIZE_MIDDLE && below.size_ == Material::SIZE_LARGE;
        case COMBO_LIQUID_SOLID:
            return m.type_ == Material::TYPE_LIQUID && below.type_ == Material::TYPE_SOLID;
        case COMBO_ABSOLUTE_ZERO:
            partner = lowerIndex;
            return m.temperature_ <= 9 && lower.temperature_ <= 9 &&
                   lower.genre_ != Material::GENRE_DISH;
        case COMBO_LARGE_DISH_LARGE:
            partner = 0;
            return i == 1 && m.size_ == Material::SIZE_LARGE && m.genre_ != Material::GENRE_DISH &&
                   plate.size_ == Material::SIZE_LARGE && plate.genre_ == Material::GENRE_DISH;
        case COMBO_LARGE_MIDDLE_SMALL: {
            if (m.size_ != Material::SIZE_SMALL || b < 1 || s[b].size_ != Material::SIZE_MIDDLE)
                return false;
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
        case COMBO_COLOR_ACCENT:
            return m.colorR_ >= 1 && ((m.colorW_ == 0 && below.colorW_ >= 1) ||
                                      (m.colorK_ == 0 && below.colorK_ >= 1));
        case COMBO_COLOR_HOSYOKU:
            return ComplementPair(m, below);
        case COMBO_WAHUU:
            if (m.wayou_ >= 0)
                return false;
            if (lower.wayou_ < 0) {
                partner = lowerIndex;
                return true;
            }
            partner = 0;
            return plate.wayou_ < 0;
        case COMBO_ALAMODE:
            partner = lowerIndex;
            return (m.fruit_ >= 1 && CreamOrIce(lower.id_)) ||
                   (lower.fruit_ >= 1 && CreamOrIce(m.id_));
        case COMBO_KINTOKI:
            partner = lowerIndex;
            return (m.id_ == 23 && (lower.id_ == 83 || lower.id_ == 84)) ||
                   (lower.id_ == 23 && (m.id_ == 83 || m.id_ == 84));
        case COMBO_MONBURAN:
            partner = lowerIndex;
            return (m.id_ == 64 && lower.id_ == 65) || (m.id_ == 65 && lower.id_ == 64);
        case COMBO_DYNAMIC_DECO:
            partner = lowerIndex;
            return m.genre_ == Material::GENRE_DECO && m.size_ == Material::SIZE_LARGE &&
                   lower.genre_ == Material::GENRE_DECO && lower.size_ == Material::SIZE_LARGE;
        case COMBO_DECOSIRO:
            return m.genre_ == Material::GENRE_DECO && below.genre_ == Material::GENRE_SAUCE;
        case COMBO_TEX_PLUS:
            partner = lowerIndex;
            return m.tex_ >= 2 && lower.tex_ >= 1;
        case COMBO_JUICY:
            partner = lowerIndex;
            return m.tex_ <= -2 && lower.tex_ < 0;
        default:
            return false;
    }
}

int32_t Sweets::RunWalk(Walk effect, const Material& material, int32_t targetComp,
                        SweetContext& ctx) {
    if (Excluded(material.id_))
        return 0;
    int32_t result = 0;
    auto& s = haveMaterial_;
    for (int32_t i = 0; i < s.Size(); i++) {
        Material& m = s[i];
        if (effect == Walk::Target)
            m.appearanceMag_ = m.tasteMag_ = m.flavorMag_ = 0;
        if (m.checkedComp_)
            continue;
        for (int32_t j = i; j >= 1; j--) {
            int32_t b = i - 1;
            while (b > 0 && s[b].size_ == Material::SIZE_NONE)
                b--;
            // The same picture on itself, or a sauce on a sauce: no combo.
            if (m.imgId_ == s[b].imgId_ ||
                (m.genre_ == Material::GENRE_SAUCE && s[i - 1].genre_ == Material::GENRE_SAUCE)) {
                m.appearanceMag_ = m.tasteMag_ = m.flavorMag_ = 0;
                break;
            }
            chanceBonus() = 1;
            for (int32_t kind : master::kComboRuleOrder) {
                if (effect == Walk::Target && kind != targetComp)
                    continue;
                int32_t partner = 0;
                if (!Rule(kind, i, j, b, partner))
                    continue;
                if (effect == Walk::Tally) {
                    nowComboAll_[size_t(kind)] = 1;
                    comboCount++;
                    continue;
                }
                const int32_t bonus = chanceBonus();
                m.appearanceMag_ += ComboPara(kind, PARA_APPEARANCE) * bonus;
                m.tasteMag_ += ComboPara(kind, PARA_TASTE) * bonus;
                m.flavorMag_ += ComboPara(kind, PARA_FLAVOR) * bonus;
                if (effect != Walk::Target)
                    continue;
                Material& p = s[partner];
                m.flash_ = FLASH_COMBO;
                if (kind != COMBO_SAME_FRUIT && kind != COMBO_LARGE_MIDDLE_SMALL)
                    p.flash_ = FLASH_COMBO;
                // The label pays out: the combo counts as made.
                if (haveCombo_[size_t(kind)] == 0)
                    haveCombo_[size_t(kind)] = 1;
                ctx.World().discoverComboList_[size_t(kind)] = true;
                p.bonusIconDraw_ = BONUSICON_DRAWTIME;
            }
        }
        m.checkedComp_ = true;
        if (effect != Walk::Tally)
            result = m.appearanceMag_ + m.tasteMag_ + m.flavorMag_;
    }
    return result;
}

Sweets::ComboArray& Sweets::GetNowComboKind(bool /*culkNow_*/, bool /*testOutput*/,
                                            const Material& material) {
    comboCount = 0;
    nowComboAll_.fill(-1);
    RunWalk(Walk::Tally, material, -1, SweetContext::Game());
    return nowComboAll_;
}

int32_t Sweets::CheckDecolateComp(bool /*culkNow_*/, bool /*testOutput*/, const Material& material,
                                  SweetContext& ctx) {
    return RunWalk(Walk::Params, material, -1, ctx);
}

int32_t Sweets::CheckTargetDecolateComp(bool /*culkNow_*/, bool /*testOutput*/,
                                        const Material& material, int32_t targetComp,
                                        SweetContext& ctx) {
    return RunWalk(Walk::Target, material, targetComp, ctx);
}

}  // namespace game::data
