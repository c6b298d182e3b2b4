// Material piece: construction, the master data and the per-id lookups.

#include "game/sweets/SweetMaterial.h"
#include "game/data/TalkString.h"

#include <algorithm>

#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/MaterialRules.h"
#include "game/sweets/MaterialTables.h"
#include "game/sweets/NamingWords.h"

namespace game::sweets {

namespace {

// The guard before each direct index into the per-id tables; negative ids and MATERIAL_MASTER
// itself fail it.
bool Master(int32_t id) {
    return id >= 0 && id < Material::MATERIAL_MASTER;
}

// Passes the length along, since a string_view doesn't promise a terminating zero. Meant for the
// text table, whose literals outlive any String made from them.
core::String Text(std::u16string_view t) {
    return core::String::Static(t.data(), int32_t(t.size()));
}

// Find a row of a table keyed by a sorted id field.
template <class Table>
const typename Table::value_type* Row(const Table& table, int32_t id) {
    // A binary search: rows out of id order would be missed without any error.
    auto it = std::lower_bound(table.begin(), table.end(), id,
                               [](const auto& row, int32_t key) { return row.id < key; });
    // lower_bound stops at the first row whose id is not below the key, which may be a larger one.
    // With rows 5 and 9, key 7 lands on 9, so the ids are compared before the row is returned.
    return it != table.end() && it->id == id ? &*it : nullptr;
}

// A linear scan, so kDishes needs no order; if an id appears twice the first row wins. Null means
// the id is not a dish, and the three dish lookups turn that into 0.
const Dish* DishRow(int32_t id) {
    for (const auto& d : kDishes)
        if (d.id == id)
            return &d;
    return nullptr;
}

// Ids 1..30 with a sweets kind; the others in that range have -1.
constexpr std::array<int8_t, 31> kSucretKind = {
    -1, 5,  5, -1, -1, 4, 2, -1, -1, -1, -1, -1, -1, 1, -1, -1,
    -1, -1, 4, -1, 4,  2, 1, -1, -1, 0,  4,  -1, 4,  0, 3,
};

constexpr std::array<int16_t, 11> kAvailable = {4, 7, 8, 9, 17, 23, 24, 31, 32, 33, 92};

// Has to match the rows with empty texts in kMaterialTexts.
constexpr std::array<int16_t, 9> kPlaceholders = {13, 18, 20, 22, 25, 26, 28, 69, 71};

// The materials a hall-of-fame challenge may always ask for.
constexpr auto kHallOfFame = std::to_array<int16_t>({
    1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 14, 16, 17, 21, 23, 24, 27, 29, 30, 31, 32, 33, 34,
    36, 38, 40, 41, 52, 53, 54, 56, 60, 61, 63, 68, 70, 76, 78, 79, 80, 84, 88, 92, 94, 97, 101,
});

template <class A>
bool Contains(const A& a, int32_t id) {
    return std::find(a.begin(), a.end(), id) != a.end();
}

}  // namespace

Material::Material() = default;

// Starts from zeros rather than the blank piece's values: Init leaves the
// height alone, so a piece without master values has height 0, not 20.
Material::Material(int32_t id) {
    // Must come before Init, which fills in the height of a master id; set afterwards it would
    // wipe that value.
    height_ = 0;
    Init(id);
}

// Resets the piece for a new id. Fields that only the master tables fill, such as name,
// temperature and colours, keep their old values when the id has no master row.
void Material::Init(int32_t id) {
    x_ = 0;
    y_ = 61;
    used_ = false;
    available_ = false;
    checkedComp_ = false;
    emitEffect_ = false;
    exist_ = true;
    havePara_ = true;
    // Set before SetNamePrefixSuffix, which takes no argument and reads id_.
    id_ = id;
    state_ = sauce_ = bonusIconDraw_ = fruit_ = chocolate_ = cream_ = wayou_ = price_ = calory_ =
        genre_ = imgDepth_ = offX_ = offY_ = flavor_ = tex_ = 0;
    vy_ = vx_ = 0;
    // Set before SetSucretData, whose calorie limit counts 15 per level.
    lv_ = 1;
    SetSucretData(id);
    SetNamePrefixSuffix();
    SetSucretKind(id);
    item_boost_sweet = item_boost_tex = item_boost_temperature = item_boost_price =
        item_boost_calory = item_use_amount = 0;
    groundNow_ = GROUND_DEFAULT;
}

// Copies the table values of a master id, then derives the rest for any id. The order matters:
// price comes before food cost, calories before their limit, and the genre before the choice of
// cost.
void Material::SetSucretData(int32_t id) {
    if (Master(id)) {
        const auto& a = kMaterialLook[size_t(id)];
        const auto& b = kMaterialTaste[size_t(id)];
        name_ = GetName(id);
        imgId_ = a.image;
        genre_ = a.genre;
        imgDepth_ = a.depth;
        SetColors(ColorFlags(a.colour));
        height_ = a.height;
        temperature_ = a.temperature;
        size_ = a.size;
        type_ = a.type;
        fruit_ = b.fruit;
        chocolate_ = b.chocolate;
        tex_ = b.tex;
        sauce_ = b.sauce;
        sweet_ = b.sweet;
        available_ = IsAvailableMaster(id);
    }
    // From here on the lookups bring their own fallback for an id without a master row, so they
    // need no guard.
    const auto p = GetSucretParam(id);
    appearance_ = p[0];
    taste_ = p[1];
    flavor_ = p[2];
    appearanceMag_ = tasteMag_ = flavorMag_ = 0;
    caption_ = GetSucretCaption(id);
    DecideGrowthRate(id);
    price_ = GetSucretPrice(id);
    wayou_ = GetSucretWayou(id);
    cream_ = GetSucretCream(id);
    calory_ = GetSucretCalory(id);
    caloryLimit_ = GetSucretCaloryLimit(id);
    // Integer division drops the remainder: price 100 gives 33. RoundNum's result is added to that
    // third, not used in its place.
    const int32_t q = price_ / 3;
    foodCost_ = q + state::AppData::RoundNum(q);
    switch (genre_) {
        case GENRE_DECO:
        case GENRE_SAUCE:
            cost_ = 1;
            break;
        case GENRE_MAIN:
            cost_ = 0;
            break;
        case GENRE_DISH:
            cost_ = GetCostFromDishId(id);
            // Replaces the size taken from the look table, so for a dish kDishes has the last
            // word.
            size_ = GetSizeFromDishId(id);
            break;
        default:
            cost_ = cost_ - 1;
            break;
    }
}

// Empty both for an id outside the master data and for a placeholder, so an empty name doesn't
// prove a bad id.
core::String Material::GetName(int32_t id) {
    return Master(id) ? Text(kMaterialTexts[size_t(id)].name) : core::String(u"");
}

core::String Material::GetSucretCaption(int32_t id) {
    return Master(id) ? Text(kMaterialTexts[size_t(id)].caption) : core::String(u"");
}

int32_t Material::GetImgId(int32_t id) {
    return Master(id) ? kMaterialLook[size_t(id)].image : -1;
}
int32_t Material::GetGenre(int32_t id) {
    return Master(id) ? kMaterialLook[size_t(id)].genre : -1;
}
int32_t Material::GetImgDepth(int32_t id) {
    return Master(id) ? kMaterialLook[size_t(id)].depth : -1;
}
int32_t Material::GetSize(int32_t id) {
    return Master(id) ? kMaterialLook[size_t(id)].size : -1;
}
int32_t Material::GetTypeA(int32_t id) {
    return Master(id) ? kMaterialLook[size_t(id)].type : -1;
}
int32_t Material::GetFruit(int32_t id) {
    return Master(id) ? kMaterialTaste[size_t(id)].fruit : -1;
}
int32_t Material::GetChocolate(int32_t id) {
    return Master(id) ? kMaterialTaste[size_t(id)].chocolate : -1;
}
int32_t Material::GetSucretWayou(int32_t id) {
    return Master(id) ? kMaterialTaste[size_t(id)].wayou : -1;
}
// Falls back to 0 rather than -1, as do price and calories: those feed sums, where -1 would shift
// the result.
int32_t Material::GetSucretCream(int32_t id) {
    return Master(id) ? kMaterialTaste[size_t(id)].cream : 0;
}
int32_t Material::GetSucretPrice(int32_t id) {
    return Master(id) ? kMaterialTaste[size_t(id)].price : 0;
}
int32_t Material::GetSucretCalory(int32_t id) {
    return Master(id) ? kMaterialTaste[size_t(id)].calorie : 0;
}

// Turns one colour name into seven flags in the order of the enum below. SetColors reads the same
// positions, so a change of order has to be made in both.
std::array<int32_t, 7> Material::ColorFlags(int32_t colorName) {
    enum { R, Gr, B, Y, P, K, W };
    std::array<int32_t, 7> c{};
    auto set = [&c](std::initializer_list<int> on) {
        for (int i : on)
            c[size_t(i)] = 1;
    };
    switch (colorName) {
        case COLOR_NAME_RED:
            set({R});
            break;
        case COLOR_NAME_GREEN:
            set({Gr});
            break;
        case COLOR_NAME_BLUE:
            set({B});
            break;
        case COLOR_NAME_YELLOW:
            set({Y});
            break;
        case COLOR_NAME_PURPLE:
            set({P});
            break;
        case COLOR_NAME_BLACK:
            set({K});
            break;
        case COLOR_NAME_WHITE:
            set({W});
            break;
        // A mixed colour sets several flags: this one gives {1, 1, 1, 1, 0, 0, 0}.
        case COLOR_NAME_KONPEITOU:
            set({R, Gr, B, Y});
            break;
        case COLOR_NAME_URUSHI:
            set({R, K});
            break;
        case COLOR_NAME_TOVEL:
            set({R, Y});
            break;
        case COLOR_NAME_FRUIT_MANY:
            set({R, Gr, Y, P});
            break;
        case COLOR_NAME_CHOCO_SPRAY:
            set({R, Gr, B, Y, P});
            break;
        // A name without a case leaves the seven flags at 0, which CheckNothingColor reports as no
        // colour.
        default:
            break;
    }
    return c;
}

// By value: callers copy the seven flags at once, so the shared scratch
// array of a piece is not needed.
std::array<int32_t, 7> Material::GetImgColor(int32_t id) {
    return ColorFlags(Master(id) ? kMaterialLook[size_t(id)].colour : COLOR_NAME_NONE);
}

void Material::SetColors(const std::array<int32_t, 7>& c) {
    colorR_ = c[0];
    colorG_ = c[1];
    colorB_ = c[2];
    colorY_ = c[3];
    colorP_ = c[4];
    colorK_ = c[5];
    colorW_ = c[6];
}

// The range test keeps the index inside the 31 entries. Id 21 gives 2, while id 34 gives -1.
int32_t Material::SucretKindOf(int32_t id) {
    return id >= 1 && id <= 30 ? kSucretKind[size_t(id)] : -1;
}

bool Material::CheckNothingColor() const {
    return colorR_ < 1 && colorG_ < 1 && colorB_ < 1 && colorY_ < 1 && colorP_ < 1 && colorK_ < 1 &&
           colorW_ < 1;
}

std::array<int32_t, 3> Material::GetSucretParam(int32_t id) {
    if (!Master(id))
        return {0, 0, 0};
    const auto& p = kMaterialParams[size_t(id)];
    return {p.appearance, p.taste, p.flavor};
}

int32_t Material::GetCaloryBonus(int32_t id) {
    const auto* row = Row(kCaloryBonus, id);
    return row ? row->bonus : 0;
}

// Uses this piece's own calories and level; the id only picks the bonus. With 200 calories, bonus
// 30 and level 3 the limit is 200 + 30 + 45 = 275. caloryLimit_ stores one result, so a later
// level change needs a new call.
int32_t Material::GetSucretCaloryLimit(int32_t id) const {
    return calory_ + GetCaloryBonus(id) + 15 * lv_;
}

int32_t Material::GetCostFromDishId(int32_t id) {
    const auto* d = DishRow(id);
    return d ? d->cost : 0;
}
int32_t Material::GetSizeFromDishId(int32_t id) {
    const auto* d = DishRow(id);
    return d ? d->size : 0;
}
int32_t Material::GetDishMakePoint(int32_t id) {
    const auto* d = DishRow(id);
    return d ? d->makePoint : 0;
}

// The first set item that holds the material wins; -1 when none does.
int32_t Material::GetCouponIdFromMaterialId(int32_t id) {
    for (const auto& s : kSetItems)
        if (s.material == id)
            return s.item;
    return -1;
}

bool Material::CheckDammyData(int32_t id) {
    return Contains(kPlaceholders, id);
}

bool Material::IsAvailableMaster(int32_t id) {
    return Contains(kAvailable, id);
}

// An id outside the ownership list is false rather than a read past it.
bool Material::GetSucretDendouAvailable(int32_t id) {
    // The range test comes first because CheckMaterialHave indexes the ownership list without one.
    if (id < 0 || id >= MATERIAL_ALL || CheckDammyData(id))
        return false;
    // Ids in the fixed list pass without a look at what the player owns.
    return Contains(kHallOfFame, id) || MaterialList::CheckMaterialHave(id);
}

// ---- the world's material list

core::Ref<Material> MaterialList::At(int32_t index) {
    auto& all = state::WorldState::Get().materialAll_;
    if (index < 0 || size_t(index) >= all.size())
        return nullptr;
    // The cast relies on Create, which puts only Material objects in the list.
    return core::Ref<Material>(static_cast<Material*>(all[size_t(index)].get()));
}

int32_t MaterialList::Size() {
    return int32_t(state::WorldState::Get().materialAll_.size());
}

// Builds the pieces in id order, so At(id) yields the material of that id. Clearing first makes a
// second call rebuild the list instead of doubling it.
void MaterialList::Create() {
    auto& all = state::WorldState::Get().materialAll_;
    all.clear();
    all.reserve(Material::MATERIAL_ALL);
    for (int32_t id = 0; id < Material::MATERIAL_ALL; ++id)
        all.push_back(core::New<Material>(id));
}

// Precondition: the id lies within availList_, as no bounds are tested here.
bool MaterialList::CheckMaterialHave(int32_t id) {
    return state::WorldState::Get().availList_[size_t(id)];
}

// Changes only the ownership list; available_ in pieces already built stays as it was.
void MaterialList::SetMaterialHave(int32_t id, bool have) {
    state::WorldState::Get().availList_[size_t(id)] = have;
}

// Tries the sauces' own words first, because their rows in kNamingMaterial are empty and would
// give blanks. Sauce 4 ends in the loop, dish 3 gets two empty words, and material 8 goes on to
// the talk texts.
void Material::SetNamePrefixSuffix() {
    for (const sweets::NamingPair& p : sweets::kSauceWords)
        if (p.id == id_) {
            namePrefix_ = core::String::Static(p.prefix.data(), int32_t(p.prefix.size()));
            nameSuffix_ = core::String::Static(p.suffix.data(), int32_t(p.suffix.size()));
            return;
        }
    // The bounds are tested before the index, and || stops at the first true test.
    if (id_ < 0 || id_ >= MATERIAL_MASTER || sweets::kNamingMaterial[size_t(id_)].empty()) {
        namePrefix_ = nameSuffix_ = core::String(u"");
        return;
    }
    namePrefix_ = data::TalkString::NamingWord(id_, true);
    nameSuffix_ = data::TalkString::NamingWord(id_, false);
}

// Colours count from 1 here but from 0 in ColorFlags: 1 is red, 7 is white. A piece with several
// flags matches several colours; COLOR_NAME_KONPEITOU matches 1 to 4. Any other number, 0
// included, matches nothing.
bool Material::CheckTrendColor(int32_t imageColor) const {
    switch (imageColor) {
        case 1:
            return colorR_ >= 1;
        case 2:
            return colorG_ >= 1;
        case 3:
            return colorB_ >= 1;
        case 4:
            return colorY_ >= 1;
        case 5:
            return colorP_ >= 1;
        case 6:
            return colorK_ >= 1;
        case 7:
            return colorW_ >= 1;
        default:
            return false;
    }
}

}  // namespace game::sweets
