/*
 * Builds a game state full of random but storable values, so that saving and loading can be
 * compared field by field. The data goes partly into the AppData passed in and partly into
 * process-wide objects reached through their Get() calls, so only one such world exists at a time.
 * ListInstalls has to run on the app before LongPlayed, which dereferences the install records
 * near its end. LongPlayed calls PersonPools itself, then draws its values from one seeded
 * generator in a fixed sequence, with WorldSize setting how long the variable lists get.
 */
#pragma once
// The game's own records as a start makes them (the person pools, the
// install records the boot lists) and the long-played world the save's
// tests, the kill tests, the loader's fuzz target and the save benchmarks
// share.

#include <random>

#include "game/data/Dendou.h"
#include "game/data/InstallApp.h"
#include "game/data/ShopObjects.h"
#include "game/data/InstallApp.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"

namespace played {

// The install records a test game lists.
inline constexpr int32_t kInstallRecords = 4;

// The apps the boot lists, as every start has them before a game is loaded.
template <class App>
void ListInstalls(App& app) {
    // Each slot gets an Install of its own, since LongPlayed later writes a different time into
    // each listed record.
    app.installList_ = core::JArray<core::Ref<core::Object>>(kInstallRecords);
    for (auto& r : app.installList_)
        r = core::New<game::data::Install>();
}

// The person pools as a load rebuilds them: 85 customers, 20 clerks.
inline void PersonPools() {
    // HeldWorld outlives a single game in the process, so people left from an earlier fill are
    // dropped before the pools are made anew.
    game::save::HeldWorld& h = game::save::HeldWorld::Get();
    h.humans_.clear();
    h.clerk_.clear();
    game::persons::CreateAllCharaData();
    game::persons::CreateAllClerkData();
}

// Sizes of the long-played world.
struct WorldSize {
    // Callers may fill this by position: WorldSize{2, 5, 5, 3, 100} means 2 pieces, 5 events, 5
    // items, 3 offers and 100 coin entries. Reordering the fields would silently change such
    // calls. The event count applies to each of five trip lists, so the default of 50 makes 250
    // events.
    int32_t recipePieces = 10;
    int32_t events = 50;
    int32_t items = 50;
    int32_t dendou = game::data::Dendou::MAX_OFFERS;
    int32_t coins = 5000;
};

// Fills the running game (world and game state) as a long-played one: every
// list at its in-game size, every value within what its field keeps.
inline void LongPlayed(game::state::AppData& app, uint32_t seed, const WorldSize& size = {}) {
    // All draws below share this engine, so adding, removing or moving one changes every value
    // drawn after it for the same seed. Both bounds of pick are inclusive.
    std::mt19937 rng(seed);
    auto pick = [&](int32_t lo, int32_t hi) {
        return int32_t(std::uniform_int_distribution<int32_t>(lo, hi)(rng));
    };
    auto flags = [&](auto& a) {
        for (auto& v : a)
            v = pick(0, 1) == 1;
    };
    // The range is that of a signed byte, whatever the element type, so a field stored in one byte
    // comes back unchanged. The shorts and ints helpers do the same for two and four bytes.
    auto bytes = [&](auto& a) {
        for (auto& v : a)
            v = pick(-128, 127);
    };
    auto shorts = [&](auto& a) {
        for (auto& v : a)
            v = pick(-32768, 32767);
    };
    auto ints = [&](auto& a) {
        for (auto& v : a)
            v = pick(INT32_MIN, INT32_MAX);
    };
    using game::persons::Human;
    using game::save::HeldWorld;
    using game::state::WorldState;
    WorldState& w = WorldState::Get();
    HeldWorld& h = HeldWorld::Get();
    game::data::ShopObjects& shop = game::data::ShopObjects::Get();

    // What the title's continue builds.
    if (w.materialAll_.empty())
        game::sweets::MaterialList::Create();
    auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
    // Only tops the list up to RECIPE_ALL, so a second fill in the same process adds nothing here;
    // old contents are dealt with by ResetSweets further down.
    while (recipes.size() < size_t(WorldState::RECIPE_ALL))
        recipes.push_back(core::New<game::sweets::Sweets>());
    // Has to come before the sales_ and haveAmount_ loops below, because it replaces the people
    // those loops write to.
    PersonPools();

    flags(w.availList_);
    flags(w.discoverComboList_);
    flags(w.chargeAvailableShelf_);
    // The rosters as a game keeps them: distinct clerk ids or -1 in the
    // slots, each candidate's id, negated once hired.
    int32_t nextClerk = pick(1, 14);
    // The counter moves only for a filled slot, which keeps the ids distinct: starting at 5, three
    // slots drawn filled, empty, filled become 5, -1, 6.
    for (auto& v : w.clerkManage_)
        v = pick(0, 1) == 1 ? nextClerk++ : -1;
    // Ids start at 1 because a zero could not carry the sign: index 6 becomes 7 or -7.
    for (size_t i = 0; i < w.availableClerkList_.size(); ++i)
        w.availableClerkList_[i] = (pick(0, 1) == 1 ? 1 : -1) * int32_t(i + 1);
    // The cast is unchecked and relies on the pools holding nothing but Human objects, here and
    // for the clerks below.
    for (auto& r : h.humans_)
        static_cast<Human&>(*r).sales_ = pick(INT32_MIN, INT32_MAX);
    for (auto& r : h.clerk_)
        static_cast<Human&>(*r).haveAmount_ = pick(-128, 127);
    flags(w.moveSellDiscoverCustomer_);
    w.moveSellDiscoverItem_.assign(97, std::vector<bool>(3));
    w.moveSellDiscoverItemTemp_.assign(97, std::vector<bool>(3));
    // Indexed rather than passed to flags: iterating a std::vector<bool> yields temporary proxies,
    // which the auto& in that helper cannot bind to.
    for (auto& row : w.moveSellDiscoverItem_)
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = pick(0, 1) == 1;
    for (auto& row : w.moveSellDiscoverItemTemp_)
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = pick(0, 1) == 1;
    // Each recipe is emptied first, so pieces from an earlier fill don't pile up. Materials are
    // drawn independently, so one may be added to the same recipe more than once.
    for (auto& s : recipes) {
        s->ResetSweets();
        for (int32_t p = 0; p < size.recipePieces; ++p)
            s->AddMaterial(pick(0, 113));
    }
    // Real trip events with every stored field drawn in its range; the
    // boosts only where the stored form keeps them.
    auto timeline = [&](game::trip::Timeline& list) {
        list.clear();
        // Widened to 64 bits before the multiplication, as INT32_MAX * 1000 does not fit in 32.
        // Events then follow at steps of 300, so event 3 lies at start + 900.
        const int64_t start = int64_t(pick(0, INT32_MAX)) * 1000;
        for (int32_t i = 0; i < size.events; ++i) {
            auto e = core::New<game::trip::MoveSellOccurence>();
            e->releaseTime_ = start + i * 300;
            // One list describes one place: the first event draws it and the others copy it.
            e->placeID_ = list.empty() ? pick(0, 10) : list[0]->placeID_;
            e->kind_ = pick(0, 106);
            e->textId_ = pick(0, 90);
            e->acted_ = pick(0, 1) == 1;
            e->random_small = pick(1, 3);
            // Called before the draws below, so whatever it sets in those fields is overwritten by
            // values of known range.
            e->CulcRandomAll();
            // These clock and calendar fields are drawn apart from releaseTime_ and from each
            // other, so they need not agree with it, and a date such as month 2, day 31 can occur.
            e->releaseTimeHour_ = pick(0, 23);
            e->releaseTimeMinute_ = pick(0, 59);
            e->releaseTimeSecond_ = pick(0, 59);
            e->releaseTimeMonth_ = pick(1, 12);
            e->releaseTimeDay_ = pick(1, 31);
            e->nowCharm_ = pick(0, 32767);
            e->nowKutikomi_ = pick(0, 32767);
            e->nowStamina_ = pick(-32768, 32767);
            e->nowMoney_ = pick(0, INT32_MAX);
            e->nowSalesLv_ = pick(-128, 127);
            e->comeCustomerId_ = pick(0, 96);
            e->comeCustomerType_ = pick(0, 17);
            e->buySweetId_ = pick(-1, 3);
            e->buySweetsAmount_ = pick(0, 127);
            e->stageLv_ = pick(1, 5);
            e->nowHaveAmount_ = pick(0, 50);
            // Only these three kinds draw rewards, and even they may draw -1; other kinds hold -1
            // throughout. The like points work the same way: kind 27 gets 1 to 5, kind 30 gets 0.
            const bool reward = e->kind_ == 36 || e->kind_ == 39 || e->kind_ == 40;
            e->rewardMedal_ = reward ? pick(-1, 30) : -1;
            e->rewardItem_ = reward ? pick(-1, 62) : -1;
            e->rewardEvent_ = reward ? pick(-1, 21) : -1;
            e->likeSweetsPoint_ = e->kind_ >= 26 && e->kind_ <= 29 ? pick(1, 5) : 0;
            // Values that belong to the whole trip are drawn on event 0 alone; of these, later
            // events copy just the treasure limit and the boosts.
            if (i == 0) {
                e->sellTime_ = pick(0, 480);
                e->haveTresureLimit_ = pick(-128, 127);
                e->sucretSellPrice_1 = pick(0, INT32_MAX);
                e->sucretSellPrice_2 = pick(0, INT32_MAX);
                e->sucretSellPrice_3 = pick(0, INT32_MAX);
                e->sucretMainMaterial_1 = pick(-128, 127);
                e->sucretMainMaterial_2 = pick(-128, 127);
                e->sucretMainMaterial_3 = pick(-128, 127);
                e->sucretName_1 = core::String(u"ｼｭｰ");
                e->sucretName_2 = core::String(u"");
                e->sucretName_3 = core::String(u"ﾌﾟﾘﾝ");
                // What the reader starts event 0 from with no equipment.
                e->boostItemDrop_ = e->boostTitleCustomer_ = 0;
            } else {
                e->haveTresureLimit_ = list[0]->haveTresureLimit_;
                // The event is appended only at the end of the loop body, so list.back() is still
                // the previous one and its boosts carry forward.
                e->boostItemDrop_ = list.back()->boostItemDrop_;
                e->boostTitleCustomer_ = list.back()->boostTitleCustomer_;
                // Event 1 thus keeps the zeros of event 0. From event 2 on, about one in four
                // draws a new pair, which the following events inherit until the next change.
                if (i >= 2 && pick(0, 3) == 0) {
                    e->boostItemDrop_ = pick(-32768, 32767);
                    e->boostTitleCustomer_ = pick(-32768, 32767);
                }
            }
            list.push_back(e);
        }
    };
    timeline(h.allMoveSellOccurenece_);
    timeline(h.movePastLog1_);
    timeline(h.movePastLog2_);
    timeline(h.movePastLog3_);
    timeline(h.movePastLog4_);
    w.newProductionMessage_ = pick(-128, 127);
    // The trip lists hold what their readers keep (outside it reads as -1).
    for (auto& v : h.equipItemNow_)
        v = pick(-1, 62);
    w.prepareMakeTresureResult_ = pick(-128, 127);
    h.thisPlaceId_ = pick(-128, 127);
    h.thisPlanTime_ = pick(-32768, 32767);
    h.planNow_[0] = pick(-128, 127);
    w.moveSucret1_recipeId = pick(-128, 127);
    w.moveSucret2_recipeId = pick(-128, 127);
    w.moveSucret3_recipeId = pick(-128, 127);
    w.expandRecipeMaxAmount_ = pick(0, 50);
    w.now_mail_order = pick(-1, 200);
    w.nowMoveEndFrame_ = pick(-1, INT32_MAX);
    w.beforeTresureWait_ = pick(0, 10000);
    w.moveSalesSuccessed_ = pick(0, 1) == 1;
    w.moveSalesFailed_ = pick(0, 1) == 1;
    flags(w.availShelfKind_);
    // Plan states as play leaves them: none below the first plan, running
    // counts up to 102, offer states 0 to 2.
    for (size_t id = 0; id < w.investAvailable_.size(); ++id)
        w.investAvailable_[id] = id < 4 ? 0 : pick(0, 102);
    bytes(w.eatTableAvailable);
    shop.doughStock_.clear();
    // The count is drawn once, in the initialiser; drawn in the condition it would change on every
    // pass. Zero is possible and leaves the list empty.
    for (int32_t i = 0, n = pick(0, 40); i < n; ++i)
        shop.doughStock_.emplace_back(0, 0, i);
    shop.sucretOnConveyor.clear();
    for (int32_t i = 0, n = pick(0, 12); i < n; ++i)
        shop.sucretOnConveyor.emplace_back(pick(0, 200), pick(0, 200), pick(0, 25), pick(0, 1));
    bytes(w.availConcours_);
    h.haveItem_.clear();
    for (int32_t i = 0; i < size.items; ++i)
        h.haveItem_.push_back(core::New<game::sweets::ItemData>(pick(0, 94)));
    for (auto& v : w.tresureEventKind_)
        v = pick(-1, 2);
    shorts(w.tresureEventParam_);
    shorts(w.tresureEventActTime_);
    for (auto& v : w.tresureEventRare_)
        v = pick(-1, 3);
    flags(w.prouctionAvailable_);
    flags(w.developAvailableList_);
    bytes(w.shop_item_stock);
    bytes(w.haveEquipItemAll_);
    bytes(w.haveStockItemAll_);
    w.getTresureMedal_ = pick(0, 100000);
    w.getDendouMedal_ = pick(0, 100000);
    flags(w.flag_list);
    shorts(w.delay_time_list);
    bytes(w.checkFirstComeInCustomer_);
    ints(w.salesAll2_);
    bytes(w.productionLv_);
    ints(w.productionNeedExpVolume_);
    ints(w.productionNeedExpTaste_);
    ints(w.productionNeedExpFlavor_);
    bytes(w.newRecipeDiscover);
    for (size_t id = 0; id < w.investAddFlag_.size(); ++id)
        w.investAddFlag_[id] = id < 4 ? 0 : pick(0, 2);
    w.nowConcourId_ = pick(-128, 127);
    w.nowConcourLv_ = pick(-128, 127);
    w.sale_concour_ = pick(INT32_MIN, INT32_MAX);
    flags(w.newFlagInvest_);
    flags(w.newFlagShop_);
    flags(w.newFlagConcour_);
    flags(w.newFlagMaterial_);
    flags(w.newFlagProduction_);
    flags(w.newFlagKyaku_);
    flags(w.newFlagClerk_);
    flags(w.newFlagInteriorGenkan_);
    flags(w.newFlagInteriorInnerShop_);
    flags(w.newFlagInteriorYane_);
    flags(w.newTempFlagInvest_);
    flags(w.newTempFlagClerk_);
    flags(w.newTempFlagInteriorTable_);
    w.sugorokuNow_ = pick(0, 1) == 1;
    w.sugorokuFrame_ = pick(0, INT32_MAX);
    // The board's fields within what a run reaches: the load refuses others.
    w.nowSugorokuMasu_ = pick(0, 49);
    w.sugorokuHatenaAllRandomPlus_ = pick(0, 1);
    w.sugorokuTimeEla_ = pick(-1, INT32_MAX);
    for (auto& d : w.diceStock_)
        d = pick(0, 6);
    flags(w.sugorokuJPMapSafe_);
    w.JPDiceRest_ = pick(0, 6);
    w.tempRestUpMetalVal_ = pick(INT32_MIN, INT32_MAX);
    auto& offers = game::data::DendouOffers::Get().availDendouAll_;
    offers.clear();
    for (int32_t i = 0; i < size.dendou; ++i) {
        game::data::Dendou d;
        // The weekly special first, as the list window shows it.
        d.id_ = pick(0, 7);
        // The id is drawn for the first offer too and then replaced, so each offer uses the same
        // number of draws.
        if (i == 0)
            d.id_ = game::data::Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL;
        d.endTerm_ = int64_t(pick(0, INT32_MAX)) * 1000;
        d.judgeAmount_ = pick(3, 5);
        d.diff_ = pick(1, 5);
        d.needMakeP_ =
            pick(game::data::Dendou::MIN_NEED_MAKE_P, game::data::Dendou::MAX_NEED_MAKE_P);
        d.feature_ = pick(-1, 28);
        offers.push_back(d);
    }
    for (auto& s : shop.shelf_) {
        s.amountsOfGoods_ = pick(0, 30);
        s.salesMonth_ = pick(0, INT32_MAX);
    }

    game::state::GameContext& ctx = game::state::AppData::Context();
    for (auto& rank : ctx.allAwardResult_)
        rank = pick(1, 1000);
    ints(ctx.allAwardResultScore_);
    flags(ctx.interiorAvailYane_);
    flags(ctx.interiorAvailShutter_);
    flags(ctx.interiorAvailInnerShop_);
    // A taken bonus reads back as seen.
    for (auto& r : app.installList_) {
        // The time must be set before IsGet is asked, since new_ is derived from its answer.
        auto& listed = *core::Cast<game::data::Install>(r);
        listed.getTime_.Set(int64_t(pick(0, INT32_MAX)));
        listed.new_ = listed.IsGet() ? 1 : 0;
    }

    // The values go by position, and the first is the money: the crash tests overwrite index 0 and
    // read it back through GetNowMoney. A braced list is evaluated left to right, so the draws
    // keep their order.
    app.SetCounterValues({int64_t(pick(INT32_MIN, INT32_MAX)) * 1000, pick(0, 2999),
                          pick(0, 99999999), pick(0, 50), pick(10, 60), pick(0, 99), pick(0, 9999),
                          pick(0, 3000), pick(0, 99999)});
    auto& coins = app.GetCoinHistory();
    coins.Clear();
    // Each entry holds the balance before and after it, and the chain must stay unbroken: draws of
    // +20 and -35 give 0 to 20, then 20 to -15. Since entries are pushed to the front while their
    // times rise by 60000, the newest stands first.
    int64_t balance = 0;
    for (int32_t i = 0; i < size.coins; ++i) {
        const int64_t next = balance + pick(-50, 50);
        coins.PushFront({int64_t(1'300'000'000'000) + i * 60000, pick(0, 12), balance, next});
        balance = next;
    }
    app.SetSaveString(game::state::SaveS::SAVES_NAME, core::String(u"ながい店"));
    app.SetSaveInt(game::state::SaveI::SAVEI_YEAR, pick(0, 20));
    // Months count from 0 here, unlike the 1 to 12 of the trip events.
    app.SetSaveInt(game::state::SaveI::SAVEI_MONTH, pick(0, 11));
}

}  // namespace played
