// The new game: the name panel, the starting world and the hand-over to the
// shop screen.

#include "game/main/TitleForm.h"

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameMainPanel.h"
#include "game/boot/SubFormBase.h"
#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/main/GameSession.h"
#include "game/making/KitchenLine.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"

namespace game::main {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

// Every clerk of the id with the clerk flag: at work in the role.
void StartClerk(int32_t id, int32_t role) {
    for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().clerk_.size()); i < n; ++i)
        if (persons::Human* c = persons::ClerkAt(i); c && c->id_ == id && c->flagClerk_) {
            c->exist_ = true;
            c->role_ = role;
        }
}

// The person at a position of the pool becomes a regular.
void SetRegular(int32_t index, int32_t limit, int32_t count) {
    if (persons::Human* h = persons::PoolPerson(index)) {
        h->comeAmountLimit_ = limit;
        h->comeAmountCount_ = count;
    }
}

// Trip sweet 1..3 set to a recipe.
void SetMoveSalesSucret(int32_t slot, int32_t recipe) {
    state::WorldState& w = state::WorldState::Get();
    auto& sweets = sweets::WorldSweets::Get();
    int32_t& id = slot == 1   ? w.moveSucret1_recipeId
                  : slot == 2 ? w.moveSucret2_recipeId
                              : w.moveSucret3_recipeId;
    id = recipe;
    trip::Trip::SetMoveSalesSucret(slot, *sweets.allRecipe_.at(size_t(recipe)));
}

struct ShelfStart {
    std::array<int32_t, 4> pieces;
    int32_t count;
    int32_t appearance, taste, flavor, price;
    int32_t trendMonth4;
    int32_t amount;
};

// The seven starting shelves: pieces (3 the dish, 92 the chocolate cross),
// the values stored after the recalculation, the April trend, the stock.
constexpr std::array<ShelfStart, 7> kShelves{{
    {{3, 29, 92, 92}, 4, 20, 20, 10, 420, 3, 4},
    {{3, 6, 92, 92}, 4, 35, 30, 10, 420, 2, 8},
    {{3, 5, 4, 9}, 4, 30, 35, 10, 420, 3, 8},
    {{3, 1, 92, 92}, 4, 20, 20, 10, 400, 3, 4},
    {{3, 34, 0, 0}, 2, 20, 20, 10, 400, 3, 4},
    {{3, 30, 0, 0}, 2, 20, 20, 10, 400, 3, 4},
    {{3, 1, 0, 0}, 2, 20, 20, 10, 400, 3, 4},
}};

void SetAppeal(sweets::Sweets& s, std::array<int32_t, 6> a) {
    s.popChild_man_ = a[0];
    s.popChild_woman_ = a[1];
    s.popYoung_man_ = a[2];
    s.popYoung_woman_ = a[3];
    s.popElder_man_ = a[4];
    s.popElder_woman_ = a[5];
}

}  // namespace

// ---- the title's new game

void TitleForm::NewGame() {
    auto panel = core::New<game::boot::MainPanel>(String(u"名前"), LT(newGameName_),
                                                  game::boot::MainPanel::DEFAULT_MAX_LENGTH);
    core::Ref<TitleForm> self(this);
    panel->Show(canvas_, [self](const String& name) { self->OnNewGameName(name); });
}

void TitleForm::SetFirstHaveMaterial() {
    static constexpr std::array<int32_t, 9> kFirst{3, 16, 10, 92, 38, 88, 0, 4, 17};
    for (int32_t id : kFirst)
        making::AddAvailMaterial(id);
}

void TitleForm::BuildNewWorld() {
    // A game played before in this process (or a try that failed) leaves
    // timers, counters, table holders and the street behind in fields the
    // steps below never touch: the new game starts from a fresh world.
    state::WorldState::Reset();
    // So do the windows' shared fields: an event window the last game closed
    // unread would hand its money and tickets to this one, outside its books.
    windows::SubFormShared::ResetToDefaults();
    state::WorldState& w = state::WorldState::Get();
    save::HeldWorld& held = save::HeldWorld::Get();
    data::ShopObjects& shop = data::ShopObjects::Get();
    sweets::WorldSweets& sweets = sweets::WorldSweets::Get();

    // A try that failed may have stocked the shelves: they start as the
    // title set them up, so a retry builds the same world.
    ResetShelves();

    // 1. People.
    held.humans_.clear();
    held.clerk_.clear();
    data::CharacterPool::Get().charas_.clear();
    data::Character::InitCharacter();
    persons::CreateAllCharaData();
    persons::CreateAllClerkData();

    // 2. Master lists, from empty ones, and none of the owned items a try
    // before may have added: a retry builds the same world.
    sweets::MaterialList::Create();
    held.haveItem_.clear();
    held.ItemsChanged();
    w.shop_item_stock.fill(0);
    sweets.allRecipe_.clear();
    for (int32_t i = 0; i < state::WorldState::RECIPE_ALL; ++i)
        sweets.allRecipe_.push_back(core::New<sweets::Sweets>());

    // 3. Production.
    making::SetProductionAvail(0);
    w.productionLv_.fill(0);
    w.productionNeedExpVolume_.fill(0);
    w.productionNeedExpTaste_.fill(0);
    w.productionNeedExpFlavor_.fill(0);

    // 4.
    SetFirstHaveMaterial();

    // 5. Every shelf emptied.
    for (data::Shelf& shelf : shop.shelf_) {
        shelf.available_ = false;
        sweets::Sweets& goods = shelf.goods_;
        goods.ResetSweets();
        goods.sellPrice_ = 0;
        goods.InitBonusPoint();
        goods.totalSellAmount_ = 0;
        goods.totalSellMoney_ = 0;
        goods.ResetTrendBoost();
    }

    // 6. Stocked.
    for (size_t i = 0; i < kShelves.size(); ++i) {
        const ShelfStart& start = kShelves[i];
        data::Shelf& shelf = shop.shelf_[i];
        sweets::Sweets& goods = shelf.goods_;
        for (int32_t k = 0; k < start.count; ++k)
            goods.AddMaterial(start.pieces[size_t(k)]);
        goods.SetName(false);
        for (int32_t k = 0; k < 40; ++k)
            goods.UpdateWithoutEffect(true);
        goods.finalAppearance_ = start.appearance;
        goods.finalTaste_ = start.taste;
        goods.finalFlavor_ = start.flavor;
        goods.defaultPrice_ = start.price;
        goods.trendBoostMonth_[3] = start.trendMonth4;
        if (i == 1) {
            goods.foodCost_ = 80;
            SetAppeal(goods, {2, 1, 2, 1, 1, 2});
            shelf.available_ = true;
            shelf.trendBoost_ = 2;
        } else if (i == 2) {
            goods.foodCost_ = 80;
            SetAppeal(goods, {1, 2, 1, 2, 1, 0});
            shelf.available_ = false;
            shelf.trendBoost_ = 3;
        }
        shelf.kind_ = data::Shelf::KIND_NORMAL_MIDDLE;
        shelf.amountsOfGoods_ = start.amount;
        goods.month_ela = 4;
    }

    // 7, 8. Two recipes: shelf 2's ends in slot 0, shelf 1's in slot 1.
    making::AddNewRecipe(shop.shelf_[1].goods_, true);
    making::AddNewRecipe(shop.shelf_[2].goods_, true);
    shop.shelf_[1].goods_.recipeId_ = 1;
    sweets::Sweets& recipe0 = *sweets.allRecipe_.at(0);
    sweets::Sweets& recipe1 = *sweets.allRecipe_.at(1);
    recipe0.sellingNow_ = false;
    recipe0.recipeId_ = 0;
    recipe0.trendBoostMonth_[3] = 5;
    recipe1.sellingNow_ = true;
    recipe1.trendBoostMonth_[3] = 2;
    for (size_t i : {0, 2, 3, 4, 5, 6})
        shop.shelf_[i].goods_.recipeId_ = 100;

    // 9, 10. The two first clerks, stored negated among those to hire.
    auto hire = [&](int32_t slot, int32_t id, int32_t role) {
        w.clerkManage_[size_t(slot)] = id;
        StartClerk(id, role);
        auto it = std::find(w.availableClerkList_.begin(), w.availableClerkList_.end(), id);
        if (it != w.availableClerkList_.end())
            *it = -id;
    };
    hire(0, 1, persons::Human::ROLE_CHARGE_AND_REGI);
    hire(1, 9, persons::Human::ROLE_KITCHEN);

    // 11 to 19.
    w.flag_list.fill(false);
    w.salesAll2_.fill(2147483647);
    screen::GameForm::AddAvailShelfKind(2);
    screen::GameForm::AddAvailShelfKind(1);
    for (size_t id : {21, 22, 23, 44, 45, 46})
        w.checkFirstComeInCustomer_[id] = 2;
    shop.doughStock_.clear();
    making::ResetDough();
    making::AddHaveItem(5);
    making::AddHaveItem(2);
    for (int32_t index : {21, 22, 23, 44, 45, 46})
        SetRegular(index, 3, 3);
    w.showMailOrderResult_ = true;
    w.investAvailable_.fill(state::world::Management::INVEST_ANAVAILABLE);
    w.investAvailable_[6] = state::world::Management::INVEST_AVAILABLE;
    w.investAvailable_[29] = state::world::Management::INVEST_AVAILABLE;
    for (int32_t id : {0, 4, 2, 7, 6})
        making::AddItemStock(id, 1);

    // 20.
    for (sweets::Sweets* r : {&recipe0, &recipe1}) {
        r->sellPrice_ = 420;
        r->month_ela = 3;
    }
    state::GameContext& context = state::AppData::Context();
    context.allAwardResult_.fill(1000);
    context.allAwardResultScore_.fill(0);
    trip::Trip::InitTresureEvent();
    for (int32_t slot = 1; slot <= 3; ++slot)
        SetMoveSalesSucret(slot, 0);
    shop.shelf_[1].goods_.SetTrendBoostYear();
}

bool TitleForm::OnNewGameName(const String& name) {
    if (name.IsNull())
        return true;
    state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance();
    try {
        GameSession::Begin();
        BuildNewWorld();
        newGameName_ = name;
        app->NewGame(name);
    } catch (const std::exception& e) {
        app->SetSaveData(nullptr);
        if (Config::PRINT)
            Log::Info(&e);
        formMan_->Push(
            windows::SubForm::MakeDialog(LT(String(u"ゲーム開始に失敗しました")), String(u""), 0));
        return false;
    }
    state::WorldState::Get().showWeeklyBonus_ = false;
    app->frmGame_ = screen::GameForm::Create();
    formMan_->ChangeCurrentForm(app->frmGame_, false);
    DisposeTitle();
    return true;
}

}  // namespace game::main
