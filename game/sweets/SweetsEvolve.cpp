// Evolution: a base under the right toppings becomes a better base.

#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/EvolveTables.h"
#include "game/sweets/ProductionBonus.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

namespace {

// Turns a base piece into a better one when the pieces stacked on it match a row of kEvolutions.
// Both checks gather the stack into one Offer and test the rows against it: CheckEvolve then
// changes the stack, while CheckEvolveNoAffect only answers for a material not yet placed. Both
// leave the result in evolved_id and its pattern in evoPat_, so a later check overwrites an
// earlier one's. Fulfils tests a single pattern by striking its slots, and counts pieces by the
// same rules as Offered, so the two must change together.
bool NoEvolvingMode(data::effect::SweetContext& ctx) {
    const int32_t mode = ctx.Making().makingMode_;
    return mode == state::MakingState::MODE_DENDOU || mode == state::MakingState::MODE_SURVIVAL;
}

const sweets::EvolveRow* RowOf(int32_t result) {
    for (const sweets::EvolveRow& r : sweets::kEvolutions)
        if (r.result == result)
            return &r;
    return nullptr;
}

bool LargeResultOnSmallPlate(const Sweets& s, int32_t result) {
    auto master = MaterialList::At(result);
    const int32_t size = master ? master->size_ : Material::GetSize(result);
    return size == Material::SIZE_LARGE && s.haveMaterial_[0].size_ != Material::SIZE_LARGE;
}

// What a stack offers every pattern at once: the landed bases at pieces 1
// and 2, and how many counting toppings it has of each category. A topping
// strikes the first slot of its category, so a pattern holds exactly when it
// names one of those bases and no category more often than the toppings
// bring it; the making screen asks this for every candidate every frame.
struct Offer {
    std::array<int32_t, 2> base{-1, -1};
    std::array<int8_t, 11> count{};  // by category - 500
    // GetCategoryFrom gives -1 or 500 plus a table value, so 503 lands in count[3]; a table value
    // above 10 would run past the array.
    void Add(int32_t category) {
        if (category != -1)
            count[size_t(category - 500)]++;
    }
    bool Holds(const sweets::EvolveRow& r) const {
        if (r.pattern[0] != base[0] && r.pattern[0] != base[1])
            return false;
        std::array<int8_t, 11> need{};
        for (size_t k = 1; k < 5; k++)
            if (r.pattern[k] != -1 &&
                ++need[size_t(r.pattern[k] - 500)] > count[size_t(r.pattern[k] - 500)])
                return false;
        return true;
    }
};

// Clears one slot per topping, so a category named twice needs two of them. A category of -1 can
// only hit a slot that is already -1, which changes nothing.
void Strike(Sweets::Pattern& slots, int32_t category) {
    for (size_t k = 1; k < 5; k++)
        if (slots[k] == category) {
            slots[k] = -1;
            return;
        }
}

}  // namespace

int32_t Sweets::GetCategoryFrom(int32_t id) {
    if (id < 4 || id > 113)
        return -1;
    const int32_t c = sweets::kCategory[size_t(id)];
    return c == 0 ? -1 : 500 + c;
}

Sweets::Pattern& Sweets::GetEvolvedPattern(int32_t id) {
    if (const sweets::EvolveRow* r = RowOf(id))
        for (size_t k = 0; k < 5; k++)
            evoPat_[k] = r->pattern[k];
    return evoPat_;
}

std::array<int32_t, 3>& Sweets::GetEvolutedParam(int32_t id, data::effect::SweetContext& ctx) {
    evoParam.fill(0);
    if (NoEvolvingMode(ctx))
        return evoParam;
    const sweets::EvolveRow* r = RowOf(id);
    const int32_t a = r ? r->bonus : 0;
    // The three bonuses are equal, and the cast drops the fraction: a row bonus of 10 at a boost
    // of 1.25 gives 12.
    evoParam.fill(int32_t(a * GetNowProductionBoost()));
    return evoParam;
}

bool Sweets::Fulfils(const Pattern& check, const Material* extra) {
    // Works on a copy: filled slots turn to -1, and what remains afterwards shows which slots
    // nothing filled.
    checkMate = check;
    for (int32_t i = 1; i < haveMaterial_.Size(); i++) {
        const Material& p = haveMaterial_[i];
        // A piece whose emitEffect_ is off gets id -1, which has no category and so fills no
        // topping slot.
        const int32_t id = p.emitEffect_ ? p.id_ : -1;
        const bool sauce = p.genre_ == Material::GENRE_SAUCE;
        if (i == 1 && sauce)
            continue;
        const bool base = p.genre_ == Material::GENRE_MAIN;
        if ((i == 1 || i == 2) && base && id == checkMate[0])
            checkMate[0] = -1;
        // A base at piece 2 is not also a topping, so toppings then start at piece 3 instead of 2.
        const int32_t limit = i == 2 && base ? 3 : 2;
        // A coloured sauce counts even after it has soaked in.
        const bool topping = i >= limit && (sauce ? !p.CheckNothingColor() : p.exist_);
        if (topping)
            Strike(checkMate, GetCategoryFrom(id));
    }
    if (extra)
        Strike(checkMate, GetCategoryFrom(extra->id_));
    for (int32_t v : checkMate)
        if (v != -1)
            return false;
    return true;
}

namespace {

Offer Offered(const SweetPieces& s, const Material* extra) {
    Offer o;
    for (int32_t i = 1; i < s.Size(); i++) {
        const Material& p = s[i];
        const int32_t id = p.emitEffect_ ? p.id_ : -1;
        const bool sauce = p.genre_ == Material::GENRE_SAUCE;
        if (i == 1 && sauce)
            continue;
        const bool base = p.genre_ == Material::GENRE_MAIN;
        if ((i == 1 || i == 2) && base)
            o.base[size_t(i - 1)] = id;
        const int32_t limit = i == 2 && base ? 3 : 2;
        if (i >= limit && (sauce ? !p.CheckNothingColor() : p.exist_))
            o.Add(Sweets::GetCategoryFrom(id));
    }
    if (extra)
        o.Add(Sweets::GetCategoryFrom(extra->id_));
    return o;
}

}  // namespace

bool Sweets::CheckFulfillEvoled(const Pattern& check) {
    return Fulfils(check, nullptr);
}

bool Sweets::CheckFulfillEvoledNoAffect(const Pattern& check, const Material& material) {
    return Fulfils(check, &material);
}

void Sweets::CheckEvolve(data::effect::SweetContext& ctx) {
    if (NoEvolvingMode(ctx))
        return;
    evolved_id = -1;
    if (haveMaterial_.Size() < 3)
        return;
    need_material.fill(-1);
    const sweets::EvolveRow* found = nullptr;
    const Offer offer = Offered(haveMaterial_, nullptr);
    // There is no break: when several rows hold, the last one in the table wins, and evoPat_ and
    // evolved_id end up on it together.
    for (const sweets::EvolveRow& r : sweets::kEvolutions)
        if (offer.Holds(r)) {
            GetEvolvedPattern(r.result);
            evolved_id = r.result;
            found = &r;
        }
    // A large result on a smaller plate stops here with evolved_id still set, so evolved_id alone
    // does not tell that the stack changed.
    if (!found || LargeResultOnSmallPlate(*this, evolved_id))
        return;

    state::WorldState& w = ctx.World();
    // CheckEvolveNoAffect reads this flag and passes over a row until it is set.
    w.flag_list[size_t(found->flag)] = true;

    const int32_t b = haveMaterial_[1].genre_ == Material::GENRE_MAIN ? 1 : 2;
    Material& base = haveMaterial_[b];
    base.sauce_ = 0;
    // Read before the piece becomes the new base and put back below, cut to a whole row: 151.7
    // returns as 151.
    const float y = base.y_;
    if (auto master = MaterialList::At(evolved_id))
        master->CopyMaterial(base);
    else
        base.Init(evolved_id);
    base.y_ = float(int32_t(y));
    base.sauce_ = 0;
    const auto& bonus = GetEvolutedParam(evolved_id, ctx);
    base.appearanceMag_ = bonus[0];
    base.tasteMag_ = bonus[1];
    base.flavorMag_ = bonus[2];
    // Used toppings stay in the list but stop counting. Clearing exist_ alone would not do for a
    // sauce, which counts by its colour, and a zero height keeps them from raising later pieces in
    // AdjustSweetsGround.
    for (int32_t i = b + 1; i < haveMaterial_.Size(); i++) {
        Material& p = haveMaterial_[i];
        p.exist_ = false;
        p.height_ = 0;
        p.sauce_ = 0;
        p.colorR_ = p.colorG_ = p.colorB_ = p.colorY_ = p.colorP_ = p.colorK_ = p.colorW_ = 0;
    }

    state::MakingState& m = ctx.Making();
    m.ResetEvolvedSmoke();
    m.drawEvolvedSmoke_ = 20;
    ctx.PlaySe(14);
    CulcPrice(ctx);
    m.nehudaChangeFrame_ = state::MakingState::NEHUDA_CHANGE_END_FRAME;

    // Tickets are added only while this entry is 0; the 7 stored here closes the branch for the
    // next time.
    auto& discover = w.newRecipeDiscover[size_t(evolved_id)];
    if (discover == 0) {
        discover = 7;
        state::AppData::GetInstance()->AddEvolveGetTicket(2);
    }
    if (evolved_id == 45)
        w.delay_time_list[10] = 50;
    else if (evolved_id == 39)
        w.delay_time_list[9] = 50;
}

// Leaves the stack as it is but overwrites evolved_id, evoPat_ and need_material.
bool Sweets::CheckEvolveNoAffect(const Material& material, data::effect::SweetContext& ctx) {
    if (NoEvolvingMode(ctx))
        return false;
    evolved_id = -1;
    if (haveMaterial_.Size() < 3)
        return false;
    need_material.fill(-1);
    const auto& flags = ctx.World().flag_list;
    const Offer offer = Offered(haveMaterial_, &material);
    for (const sweets::EvolveRow& r : sweets::kEvolutions)
        if (offer.Holds(r) && flags[size_t(r.flag)]) {
            GetEvolvedPattern(r.result);
            evolved_id = r.result;
        }
    return evolved_id != -1 && !LargeResultOnSmallPlate(*this, evolved_id);
}

}  // namespace game::sweets
