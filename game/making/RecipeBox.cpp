#include "game/making/RecipeBox.h"

#include <algorithm>

#include "game/data/ShopObjects.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionTables.h"
#include "game/making/ProductionWindows.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/SweetRules.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/WindowKinds.h"

namespace game::making {

using core::String;
using state::WorldState;
using sweets::ItemData;
using sweets::Sweets;
using sweets::WorldSweets;

namespace {

constexpr int32_t kSlots = WorldState::RECIPE_ALL;
constexpr int32_t kTrader = 71;

constexpr char16_t kTalkLater[] =
    u"どうもこんにちは。<br><0>のレシピ発見に成功したと聞きつけまして、<co=0000ff><0>ｾｯﾄ</co>"
    u"を入荷しました!!\tぜひターロウ商会でご購入下さいませ。では失礼します。";
constexpr char16_t kTalkFirst[] =
    u"どうもこんにちは。<br><0>の制作に成功したと聞きつけまして、<co=0000ff><0>ｾｯﾄ</co>"
    u"を入荷しました!!\tセットを使用すれば、最初から完成したお菓子を使えるので、トッピングが"
    u"有利に行えます。\tご購入はショップのターロウ商会でお待ちしてます。<br>では失礼します。";

// The box always has its 96 slots (a game record may carry fewer).
std::vector<WorldSweets::SweetRef>& Slots() {
    auto& all = WorldSweets::Get().allRecipe_;
    while (all.size() < size_t(kSlots))
        all.push_back(core::New<Sweets>());
    return all;
}

// A holder's reference, with its own none value; a sweet holder names a
// recipe only while it holds more than one material.
struct Holder {
    int32_t* id;
    int32_t none;
};

template <class F>
void ForEachHolder(F f) {
    WorldState& w = WorldState::Get();
    for (auto& shelf : data::ShopObjects::Get().shelf_)
        if (shelf.available_)
            f(Holder{&shelf.goods_.recipeId_, kShelfNoRecipe});
    for (int32_t* slot :
         {&w.moveSucret1_recipeId, &w.moveSucret2_recipeId, &w.moveSucret3_recipeId})
        f(Holder{slot, kSlotNoRecipe});
    // The lab sweet, as the game record keeps it and the lab plays it.
    Sweets& lab = save::HeldWorld::Get().tempKyoukaSweets;
    if (lab.haveMaterial_.Size() > 1)
        f(Holder{&lab.recipeId_, kSlotNoRecipe});
    Sweets& entry = *WorldSweets::Get().concour_sweets;
    if (entry.haveMaterial_.Size() > 1)
        f(Holder{&entry.recipeId_, kShelfNoRecipe});
}

// Held slots carry their own slot number.
void Renumber(std::vector<WorldSweets::SweetRef>& slots) {
    for (int32_t k = 0; k < kSlots; ++k)
        if (slots[size_t(k)]->recipeAvailable_)
            slots[size_t(k)]->recipeId_ = k;
}

}  // namespace

int32_t GetHaveRecipeAmount() {
    int32_t n = 0;
    for (const auto& s : Slots())
        if (s->recipeAvailable_)
            ++n;
    return n;
}

int32_t GetNowStockRecipeLimit() {
    return WorldState::MAX_RECIPE_AMOUNT + 6 * WorldState::Get().expandRecipeMaxAmount_;
}

Sweets& GetSelectRecipe(int32_t select) {
    int32_t n = 0;
    for (auto& s : Slots())
        if (s->recipeAvailable_ && n++ == select)
            return *s;
    return *WorldSweets::Get().tempSweets2;
}

void AddNewRecipe(const Sweets& addSweets, bool culcTrendBoost, bool friendSweets,
                  const String& friendName, const String& friendShopName) {
    const int32_t held = GetHaveRecipeAmount();
    // All 96 held: a new one would push the last recipe out of the box.
    if (held >= GetNowStockRecipeLimit() || held >= kSlots)
        return;
    auto& slots = Slots();
    // Every slot moves up one; the emptied last slot's object becomes slot 0.
    std::rotate(slots.rbegin(), slots.rbegin() + 1, slots.rend());
    ForEachHolder([held](Holder h) {
        if (*h.id != h.none && *h.id >= 0 && *h.id < held)
            ++*h.id;
    });
    Sweets& fresh = *slots[0];
    addSweets.CopySweets(fresh);
    fresh.recipeAvailable_ = true;
    if (culcTrendBoost)
        fresh.SetTrendBoostYear();
    fresh.friendSweets_ = friendSweets;
    fresh.friendName_ = friendName;
    fresh.friendShopName_ = friendShopName;
    if (friendSweets) {
        fresh.totalSellAmount_ = fresh.totalSellMoney_ = fresh.month_ela = 0;
        fresh.bonusAppearance_ = fresh.bonusFlavor_ = fresh.bonusPop_ = fresh.bonusSellPrice_ =
            fresh.bonusTaste_ = 0;
        fresh.sellingNow_ = false;
    }
    Renumber(slots);
}

void AddNewRecipe(const Sweets& addSweets, bool culcTrendBoost) {
    AddNewRecipe(addSweets, culcTrendBoost, false, String(u""), String(u""));
}

void EraseSelectRecipe(int32_t select) {
    auto& slots = Slots();
    int32_t k = -1;
    for (int32_t s = 0, n = 0; s < kSlots; ++s)
        if (slots[size_t(s)]->recipeAvailable_ && n++ == select) {
            k = s;
            break;
        }
    if (k < 0)
        return;
    const int32_t held = GetHaveRecipeAmount();
    const int32_t r = slots[size_t(k)]->recipeId_;
    slots[size_t(k)]->recipeAvailable_ = false;
    // A holder of the deleted recipe names none; one of a later recipe
    // follows it down.
    ForEachHolder([r, held](Holder h) {
        if (*h.id == h.none)
            return;
        if (*h.id == r)
            *h.id = h.none;
        else if (*h.id > r && *h.id < held)
            --*h.id;
    });
    // The deleted slot's object goes to the end, emptied, so no duplicate
    // of the last recipe is left behind.
    std::rotate(slots.begin() + k, slots.begin() + k + 1, slots.end());
    Renumber(slots);
}

int32_t RecipeItemOfBase(int32_t baseId) {
    const int32_t set = SetItemOfBase(baseId);
    return set == 0 ? 0 : set - ItemData::COUPON_OFFSET;
}

void UpdateDiscoverNewRecipe(std::array<int32_t, 162>& found) {
    auto& countdown = WorldState::Get().newRecipeDiscover;
    found.fill(0);
    for (size_t i = 0; i < found.size(); ++i)
        if (countdown[i] > WorldState::NEW_RECIPE_FINAL &&
            --countdown[i] == WorldState::NEW_RECIPE_FINAL)
            found[i] = 1;
    for (size_t i = 0; i < found.size(); ++i)
        if (const int32_t r = RecipeItemOfBase(int32_t(i)); r != 0 && CheckHaveItem(r))
            found[i] = 0;
}

std::array<int32_t, 162>& UpdateDiscoverNewRecipe() {
    auto& found = WorldState::Get().disc_ret;
    UpdateDiscoverNewRecipe(found);
    return found;
}

void AddNewRecipeItem(int32_t materialId) {
    // A base with no recipe item would hand out item 0, which would open
    // every base without a set: nothing arrives for it.
    const int32_t recipe = RecipeItemOfBase(materialId);
    if (recipe == 0)
        return;
    AddHaveItem(recipe);
    const int32_t set = recipe + ItemData::COUPON_OFFSET;
    WorldState& w = WorldState::Get();
    const String name = sweets::Material::GetName(materialId);
    const bool later = w.GetFlag(state::Flag::SHOP_ADD_RECIPE);
    const String text = later ? String(kTalkLater) : String(kTalkFirst);
    OpenProductionWindow(windows::SubForm::MakeTalkForm(kTrader, text, name),
                         windows::WindowKinds::TYPE_TALK, text);
    if (!later)
        w.SetFlag(state::Flag::SHOP_ADD_RECIPE);
    const bool single = std::find(tables::kSingleSetBases.begin(), tables::kSingleSetBases.end(),
                                  materialId) != tables::kSingleSetBases.end();
    AddItemStock(set, single ? 1 : 3);
}

bool CheckMaterialDiscover(int32_t id) {
    if (id < 12 || id > ItemData::RECIPE_LAST)
        return false;
    const auto& countdown = WorldState::Get().newRecipeDiscover;
    for (int32_t base = 0; base < int32_t(countdown.size()); ++base)
        if (RecipeItemOfBase(base) == id)
            return countdown[size_t(base)] == WorldState::NEW_RECIPE_FINAL;
    return false;
}

void SetTrendSucret(int32_t month) {
    SetTrendSucret(month, *WorldSweets::Get().trendSweets_);
}

void SetTrendSucret(int32_t month, Sweets& targetSweets) {
    sweets::SweetRules::TrendModel(month, targetSweets);
}

}  // namespace game::making
