/*
 * Picks the materials a hall-of-fame challenge lets the player use. CheckAvailableDendouSucret
 * empties the four availability lists, turns the judges' liked kinds into need counters held in
 * WorldState, draws the bases, then has SetAllNeedMaterial serve the needs in a fixed order. A
 * need is served first by materials that pass its own test, then by unused toppings of whatever
 * sort. Serving counts the counters down in place, so they have to be filled again before the next
 * round. Random starting points vary the choice, and a set of used ids keeps a material from being
 * offered twice.
 */
#include "game/halloffame/ChallengeMaterials.h"

#include <array>
#include <bitset>

#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"

namespace game::halloffame {

namespace {

using state::AppData;
using state::WorldState;
using sweets::Material;
using sweets::MaterialList;

// Both the number of ids a used set can record and the number of list positions Fallback walks.
constexpr int32_t kRing = 162;
constexpr int32_t kTallAbove = 23;

int32_t R(int32_t n) {
    return AppData::Random(n);
}

// The needs in the order they are served, with each one's first-pass test.
enum Need : int32_t {
    Choco,
    Fruit,
    Crisp,
    Soft,
    Japanese,
    Sweet,
    Height,
    Bitter,
    Cream,
    Hot,
    Cold,
    Rich,
    Gorgeous,
    Simple,
    Colour,
    kNeeds
};

// Returns a reference into WorldState, so raising or lowering it changes the shared counter
// itself. Colour has no case of its own and is reached through the default.
int32_t& Counter(Need n) {
    auto& w = WorldState::Get();
    switch (n) {
        case Choco:
            return w.denChocoNeed_;
        case Fruit:
            return w.denFruitNeed_;
        case Crisp:
            return w.denTexHardNeed_;
        case Soft:
            return w.denTexSoftNeed_;
        case Japanese:
            return w.denWahuuNeed_;
        case Sweet:
            return w.denSweetNeed_;
        case Height:
            return w.denHeightNeed_;
        case Bitter:
            return w.denBitterNeed_;
        case Cream:
            return w.denCreamNeed_;
        case Hot:
            return w.denHotNeed_;
        case Cold:
            return w.denColdNeed_;
        case Rich:
            return w.denRichNeed_;
        case Gorgeous:
            return w.denGorgeousNeed_;
        case Simple:
            return w.denSimpleNeed_;
        default:
            return w.denColorNeed_;
    }
}

// The counter a liked kind raises; null for none.
int32_t* LikedCounter(int32_t kind) {
    // Indexed by liked kind, which is not the order of Need: kind 0 raises Sweet, while Need
    // starts with Choco. Kinds 7 and 15 both raise Simple, so sixteen kinds feed fifteen counters.
    static constexpr Need kByKind[] = {Sweet, Choco,  Soft,     Crisp, Japanese, Height,
                                       Fruit, Simple, Bitter,   Cream, Hot,      Cold,
                                       Rich,  Colour, Gorgeous, Simple};
    if (kind < 0 || kind >= int32_t(std::size(kByKind)))
        return nullptr;
    return &Counter(kByKind[kind]);
}

// Crisp and Soft split tex_ between them without a gap, as Sweet and Bitter split sweet_, but a
// temperature_ of 10 to 12 is neither Hot nor Cold. Gorgeous, Simple and Colour take the default
// and accept every material.
bool Passes(Need n, const Material& m) {
    switch (n) {
        case Choco:
            return m.chocolate_ >= 1;
        case Fruit:
            return m.fruit_ >= 1;
        case Crisp:
            return m.tex_ >= 1;
        case Soft:
            return m.tex_ <= 0;
        case Japanese:
            return m.wayou_ < 0;
        case Sweet:
            return m.sweet_ >= 1;
        case Height:
            return TallPicture(m) && m.imgDepth_ == Material::DEPTH_CENTER;
        case Bitter:
            return m.sweet_ <= 0;
        case Cream:
            return m.cream_ >= 1;
        case Hot:
            return m.temperature_ >= 13;
        case Cold:
            return m.temperature_ <= 9;
        case Rich:
            return m.calory_ >= 150;
        default:
            return true;
    }
}

// The used list of one SetAllNeedMaterial, by material id.
using Used = std::bitset<kRing>;

// An id outside 0 to 161 reads as unused, and Enter ignores it, so the bitset is not indexed out
// of range.
bool IsUsed(const Used& used, int32_t id) {
    return id >= 0 && id < kRing && used[size_t(id)];
}
void Enter(Used& used, int32_t id) {
    if (id >= 0 && id < kRing)
        used[size_t(id)] = true;
}

// Scans the material list circularly from a random position and picks until the counter reaches
// zero or a scan finds nothing more. What remains in the counter is left to Fallback.
void FirstPass(Need need, int32_t& counter, Used& used) {
    auto& lists = sweets::WorldSweets::Get();
    int32_t& turn = WorldState::Get().addTurn;
    const bool alwaysDeco = need == Height || need == Gorgeous;
    const int32_t size = MaterialList::Size();
    const int32_t start = R(size);
    for (int32_t i = 0; i < size; ++i) {
        const int32_t p = (start + i) % size;
        const core::Ref<Material> m = MaterialList::At(p);
        if (!m || !Material::GetSucretDendouAvailable(p) || IsUsed(used, m->id_))
            continue;
        // The turn runs 0, 1, 2: two toppings, then a syrup. With turn 1 and a counter of 3, the
        // picks are a topping, a syrup and a topping, ending on turn 1 again. Height and Gorgeous
        // take toppings whatever the turn.
        const bool sauce = !alwaysDeco && turn == 2;
        if (m->genre_ != (sauce ? Material::GENRE_SAUCE : Material::GENRE_DECO) ||
            !Passes(need, *m))
            continue;
        Enter(used, m->id_);
        (sauce ? lists.availSauce_ : lists.availDeco_).push_back(m);
        // Height leaves the turn alone, so its toppings do not bring the next syrup closer;
        // Gorgeous does advance it.
        if (need != Height)
            turn = turn >= 2 ? 0 : turn + 1;
        if (--counter <= 0)
            return;
        // The turn may have changed the wanted genre, so materials passed over before can fit now.
        // The loop's ++i makes this 1: with size 10 and start 7, the scan resumes at position 8.
        // Each restart has lowered the counter, which bounds their number.
        i = 0;  // on from the position after start
    }
}

// Fills what FirstPass could not, in a single walk round the ring. The need's own test is dropped
// and syrups are left out, and the pick turn stays as it was. The counter may still be above zero
// when the toppings run out.
void Fallback(int32_t& counter, Used& used) {
    auto& lists = sweets::WorldSweets::Get();
    const int32_t start = R(kRing);
    for (int32_t k = 0; k < kRing && counter > 0; ++k) {
        const int32_t p = (start + k) % kRing;
        const core::Ref<Material> m = MaterialList::At(p);
        if (!m || !Material::GetSucretDendouAvailable(p) || IsUsed(used, m->id_) ||
            m->genre_ != Material::GENRE_DECO)
            continue;
        Enter(used, m->id_);
        lists.availDeco_.push_back(m);
        --counter;
    }
}

}  // namespace

bool TallPicture(const Material& m) {
    return data::effect::SweetContext::Game()
               .Image(data::effect::SpriteSet::Material, Material::GetImgId(m.id_))
               .h > kTallAbove;
}

void InitDendouNeedParam() {
    for (int32_t n = 0; n < kNeeds; ++n)
        Counter(Need(n)) = 0;
}

// Entries beyond the fourth are ignored, and a kind with no counter is skipped. A kind listed
// twice raises its counter twice.
void CulcDendouNeedParam(const int32_t* need, int32_t count) {
    for (int32_t i = 0; i < count && i < 4; ++i)
        if (int32_t* c = LikedCounter(need[i]))
            ++*c;
}

void CulcDendouNeedParamAll() {
    InitDendouNeedParam();
    const state::MakingState& s = state::MakingState::Get();
    const int32_t judges = s.dendouJudgeMax_;
    // A judge count outside 1 to 5 leaves all counters at zero, and SetAllNeedMaterial then adds
    // nothing.
    if (judges < 1 || judges > 5)
        return;
    const std::array<const std::array<int32_t, 4>*, 5> likes{
        &s.dendouJudge1_like, &s.dendouJudge2_like, &s.dendouJudge3_like, &s.dendouJudge4_like,
        &s.dendouJudge5_like};
    for (int32_t j = 0; j < judges; ++j)
        CulcDendouNeedParam(likes[size_t(j)]->data(), 4);
}

void SetAllNeedMaterial() {
    auto& lists = sweets::WorldSweets::Get();
    // Starts from what the lists already hold and is shared by all needs, so a topping taken for
    // one need is not taken again for a later one.
    Used used;
    for (const auto& m : lists.availDeco_)
        if (m)
            Enter(used, m->id_);
    for (const auto& m : lists.availSauce_)
        if (m)
            Enter(used, m->id_);
    for (int32_t n = 0; n < kNeeds; ++n) {
        int32_t& counter = Counter(Need(n));
        if (counter <= 0)
            continue;
        FirstPass(Need(n), counter, used);
        if (counter > 0)
            Fallback(counter, used);
    }
}

void CheckAvailableDendouSucret(int32_t main, int32_t /*deco_sauce*/) {
    auto& lists = sweets::WorldSweets::Get();
    lists.availDeco_.clear();
    lists.availSauce_.clear();
    lists.availMain_.clear();
    lists.availDish_.clear();
    CulcDendouNeedParamAll();
    const int32_t size = MaterialList::Size();
    Used chosen;
    int32_t start = R(size);
    // Three judges give five rounds, each adding at most one base. Each round has its own random
    // start.
    for (int32_t n = 0; n < main + 2; ++n) {
        // One sweep at most: once every named base is chosen, nothing more
        // is added.
        for (int32_t i = 0; i < size; ++i) {
            const int32_t p = (start + i) % size;
            const core::Ref<Material> m = MaterialList::At(p);
            // Id 0 and nameless entries are not offered as bases.
            if (!m || m->genre_ != Material::GENRE_MAIN || m->id_ == 0 ||
                core::String::IsNullOrEmpty(m->name_) || IsUsed(chosen, m->id_))
                continue;
            Enter(chosen, m->id_);
            lists.availMain_.push_back(m);
            break;
        }
        start = R(size);
    }
    // Runs last because it relies on the freshly filled counters and on the cleared topping and
    // syrup lists.
    SetAllNeedMaterial();
}

}  // namespace game::halloffame
