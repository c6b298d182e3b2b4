// The first values of the world beyond the shared reset table (which
// FullResetTest checks field by field): screen geometry and drawing
// switches, the soft labels, the tunables and register timings, the
// developer switches, the array sizes, and the lists and objects of the
// world's parts, on a world no game has touched and again after a game has
// changed each of them and the world was reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"

namespace sweetshop::test {
namespace {

using game::state::WorldState;

// Moves a field off its first value v so that Is must fail on it: 240 becomes 247, true becomes
// false, and an array gets the change in each element. An empty array has nothing to change and
// would come out the same.
template <class T, class V>
void Scramble(T& field, const V& v) {
    // bool is arithmetic too, so it has to be caught first: true + 7 cast back to bool is still
    // true, and the field wouldn't change.
    if constexpr (std::is_same_v<T, bool>)
        field = !bool(v);
    else if constexpr (std::is_arithmetic_v<T>)
        field = T(v + 7);
    else
        for (auto& e : field)
            Scramble(e, v);
}
// Compares after casting v to the field's own type, and for an array asks every element. An empty
// array passes, as all_of is true over nothing, which is why Z tests the size as well.
template <class T, class V>
bool Is(const T& field, const V& v) {
    if constexpr (std::is_arithmetic_v<T>)
        return field == T(v);
    else
        return std::all_of(field.begin(), field.end(), [&](const auto& e) { return Is(e, v); });
}

// One row of the table: how to spoil a field and how to tell whether it holds its first value.
// Plain function pointers are enough because the lambdas in F and Z capture nothing; they get the
// world as an argument, so a row works on whichever world is current.
struct Expect {
    const char* name;
    void (*scramble)(WorldState&);
    bool (*check)(const WorldState&);
};
// Builds both lambdas from one value, so what is spoiled and what is checked can't drift apart.
// F(VIEW_W, 240) makes a row named VIEW_W that writes 247 and later looks for 240. The value
// stands inside captureless lambdas, so it has to be a constant rather than an ordinary local
// variable.
#define F(field, value)                                                                       \
    Expect {                                                                                  \
#field, [](WorldState &                                                               \
                   w) { Scramble(w.field, value); }, [](const WorldState&                     \
                                                            w) { return Is(w.field, value); } \
    }
// An array of its full size, zero-filled.
#define Z(field, n)                                                                    \
    Expect {                                                                           \
#field, [](WorldState& w) { Scramble(w.field, 0); },                                 \
            [](const WorldState& w) { return w.field.size() == size_t(n) && Is(w.field, 0); } \
    }

// Built on the first call and shared by the loops over it. Rows are written by hand: a new field
// of the world is not checked by this table until it gets one here, with F for a value and Z for
// an array that must have a given size.
const std::vector<Expect>& FirstTable() {
    static const std::vector<Expect> table = {
        // Screen geometry and drawing.
        F(VIEW_W, 240),
        F(VIEW_H, 216),
        F(ANDROID_Y_ADJUST, -10),
        F(drawMenuBlack, true),
        F(alphaEnable_, true),
        F(showLikeIcon_, true),
        F(titleNow_, true),
        F(drawRealTimeData_, true),
        // Tunables and the register timings.
        F(shopCustomerLimit_, 2),
        F(RESET_TIME, 200),
        F(EVENT_OCCUR_PER_TIME, 3),
        F(tiyokoPointNorma_, 200),
        F(TEST_regi_time, 50),
        F(TEST_money_apper_frame, 37),
        F(TEST_money_frame, 30),
        F(TEST_ozigi_frame, 21),
        F(TEST_ozigi_end_frame, 12),
        F(selectChelfRealTime_, true),
        F(sugorokuStartRealtime_, true),
        F(sugorokuTimeEla_, -1),
        // Developer switches at their shipped values.
        F(drawDebugInfo_, true),
        F(drawDebugMemory_, false),
        F(debugFPS_, false),
        F(enableHumanUpdate_, false),
        F(enableShelfUpdate_, false),
        F(enableSweetsUpdate_, false),
        F(enableDoughUpdate_, false),
        F(enableDrawAll, false),
        F(enableDrawTable, false),
        F(enableDrawZSort, false),
        F(debugDrawRivalSweets_, false),
        F(debugDrawRivalSweetsSelect_, 0),
        F(allWeekly_, false),
        F(invalidFriendLoad_, false),
        F(timeChangeEnable_, true),
        F(timeChangeValue_, 0),
        F(slowStep_, 4),
        F(slowFrame_, 0),
        F(enableAllUpdate_, false),
        F(winConcourForce_, false),
        F(allShelfFullCharge_, false),
        F(frameSkipEnable_, false),
        F(frameSkipNow_, false),
        F(event_minute_to_second, false),
        F(debugCustomerLv_, 0),
        F(debugCustomerSelect_, 0),
        F(debugSeeCustomer_, false),
        F(debugSeeCustomerSelect_, 0),
        F(debugDraw_, false),
        F(debugRegiConfig_, false),
        F(debugSoundTestMode_, false),
        F(debugSleepTime_, 0),
        F(debugSleepTimeShow_, 0),
        F(checkTime_, 0),
        F(checkTime_start, 0),
        F(debugCheckCount, 0),
        F(dendouEasy_, false),
        F(admobOff_, false),
        F(debugKey_, false),
        F(changeConcourLv, 0),
        F(debugDrawLikeIcon_, false),
        F(padDebugShow_, false),
        F(allMenuOpen_, false),
        // The "none" markers.
        F(beforeSelectCommand_, -1),
        F(nowSelectCommand_, -1),
        F(nowTouchSelectIn_, -1),
        F(nowTouchSelectOut_, -1),
        F(beforeSelectShelf, -1),
        F(nowSelectShelf, -1),
        F(nowMainMenuTouchIn_, -1),
        F(nowAndroidMenuSelect_, -1),
        F(mainMenuSelect_, -1),
        F(subMenuSelect_, -1),
        F(touchHuman_, -1),
        // Arrays created empty, at their sizes.
        Z(flag_list, 168),
        Z(delay_time_list, 18),
        Z(newFlagInvest_, 52),
        Z(newTempFlagInvest_, 52),
        Z(newFlagShop_, 95),
        Z(newTempFlagShop_, 95),
        Z(newFlagConcour_, 24),
        Z(newTempFlagConcour_, 24),
        Z(newFlagMaterial_, 162),
        Z(newTempFlagMaterial_, 162),
        Z(newFlagProduction_, 11),
        Z(newTempFlagProduction_, 11),
        Z(newFlagKyaku_, 86),
        Z(newTempFlagKyaku_, 86),
        Z(newFlagClerk_, 86),
        Z(newTempFlagClerk_, 86),
        Z(newFlagInteriorYane_, 8),
        Z(newTempFlagInteriorYane_, 8),
        Z(newFlagInteriorHisashi_, 8),
        Z(newTempFlagInteriorHisashi_, 8),
        Z(newFlagInteriorHashira_, 8),
        Z(newTempFlagInteriorHashira_, 8),
        Z(newFlagInteriorGenkan_, 8),
        Z(newTempFlagInteriorGenkan_, 8),
        Z(newFlagInteriorKadan_, 8),
        Z(newTempFlagInteriorKadan_, 8),
        Z(newFlagInteriorShutter_, 8),
        Z(newTempFlagInteriorShutter_, 8),
        Z(newFlagInteriorTable_, 8),
        Z(newTempFlagInteriorTable_, 8),
        Z(newFlagInteriorInnerShop_, 9),
        Z(newTempFlagInteriorInnerShop_, 9),
        Z(availList_, 162),
        Z(newList_, 162),
        Z(materialInterest_, 162),
        Z(newRecipeDiscover, 162),
        Z(disc_ret, 162),
        Z(discoverComboList_, 23),
        Z(productionLv_, 11),
        Z(prouctionAvailable_, 11),
        Z(developAvailableList_, 25),
        Z(shop_item_stock, 95),
        Z(availShelfKind_, 10),
        Z(shelfReserve_, 7),
        Z(shelfInterest_, 7),
        Z(checkShelfNothingTime, 7),
        Z(arrangeShelfSales_result, 7),
        Z(arrangeShelfSales_tmp, 7),
        Z(chargeAvailableShelf_, 7),
        Z(checkFirstComeInCustomer_, 86),
        Z(retGetAvail, 64),
        Z(p_ret, 3),
        Z(effectValue_, 32),
        Z(effectFrame_, 32),
        Z(investAvailable_, 52),
        Z(availConcours_, 24),
        Z(survivalSeekNow_, 15),
        Z(haveEquipItemAll_, 63),
        Z(haveStockItemAll_, 63),
        Z(moveSellDiscoverCustomer_, 97),
        Z(addEvent_, 2),
        Z(diceStock_, 6),
        Z(salesAll2_, 12),
        Z(drawEatSucretPosX_1, 30),
        Z(drawEatSucretPosX_4, 30),
    };
    return table;
}

// What a played game leaves in the world's parts: stocked lists, a changed
// sweet, persons, items.
void Play() {
    // Fills the character pool, which CheckPartsEmpty wants empty again after the reset.
    game::data::Character::InitCharacter();
    auto& shop = game::data::ShopObjects::Get();
    shop.doughStock_.emplace_back(0, 0, 0);
    shop.effectBurstMedal_.resize(3);
    auto& sweets = game::sweets::WorldSweets::Get();
    sweets.allRecipe_.push_back(core::New<game::sweets::Sweets>());
    sweets.materialList_.push_back(core::New<game::sweets::Material>());
    // The comparison with a blank sweet proves something only while 9 differs from the number the
    // constructor gives.
    sweets.myselfSweets->sweet_ = 9;
    sweets.friendSweets_[9]->name_ = core::String(u"友達の");
    shop.temp_shelf_friend.kind_ = 4;
    auto& held = game::save::HeldWorld::Get();
    // Null entries are enough, since only emptiness is checked later. Nothing may follow these
    // pointers before the reset drops them.
    held.humans_.push_back(nullptr);
    held.haveItem_.push_back(nullptr);
    held.movePastLog4_.push_back(nullptr);
}

// Fetches each part afresh through Get, so it works whether a reset replaces the part or clears it
// in place. It runs on the fresh world and again after the second reset: lists that Play fills
// show that they were cleared, others, such as sucretOnConveyor, that they start empty and stay
// so.
void CheckPartsEmpty() {
    const auto& shop = game::data::ShopObjects::Get();
    EXPECT_TRUE(shop.doughStock_.empty());
    EXPECT_TRUE(shop.sucretOnConveyor.empty());
    EXPECT_TRUE(shop.effectBurstMedal_.empty());
    EXPECT_TRUE(shop.effectTrendPoint_.empty());
    EXPECT_EQ(shop.temp_shelf_friend.id_, 0);
    EXPECT_EQ(shop.temp_shelf_friend.kind_, 0);
    EXPECT_EQ(shop.temp_shelf_friend.x_, 0);
    const auto& sweets = game::sweets::WorldSweets::Get();
    for (const auto* list :
         {&sweets.materialList_, &sweets.availDish_, &sweets.availMain_, &sweets.availDeco_,
          &sweets.availSauce_, &sweets.availDishTurn_, &sweets.availMainTurn_,
          &sweets.availDecoTurn_, &sweets.availSauceTurn_})
        EXPECT_TRUE(list->empty());
    // Stands apart because the braced list above takes a single pointer type, and this list holds
    // Sweets where materialList_ holds Material.
    EXPECT_TRUE(sweets.allRecipe_.empty());
    // Every sweet there, as its constructor makes it.
    std::vector<const game::sweets::Sweets*> all = {
        sweets.trendSweets_.get(),   sweets.tempSetSweet_.get(), sweets.contestSweets_.get(),
        sweets.concour_sweets.get(), sweets.tempSweets2.get(),   sweets.myselfSweets.get()};
    for (const auto& s : sweets.moveSaleSweets_)
        all.push_back(s.get());
    for (const auto& s : sweets.friendSweets_)
        all.push_back(s.get());
    // A newly built sweet serves as the model, so the constructor's values aren't repeated here
    // and a change there needs none in this test.
    const game::sweets::Sweets blank;
    for (const auto* s : all) {
        // ASSERT rather than EXPECT, because the next lines read through the pointer. It leaves
        // only this function, skipping the remaining checks; the calling test goes on.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->sweet_, blank.sweet_);
        EXPECT_EQ(s->haveMaterial_.Size(), 0);
        EXPECT_EQ(s->name_, blank.name_);
    }
    // Only its presence is checked, not its contents.
    EXPECT_NE(sweets.temp_material_make.get(), nullptr);
    const auto& held = game::save::HeldWorld::Get();
    for (const auto* list : {&held.allMoveSellOccurenece_, &held.movePastLog1_, &held.movePastLog2_,
                             &held.movePastLog3_, &held.movePastLog4_})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(held.humans_.empty());
    EXPECT_TRUE(held.clerk_.empty());
    EXPECT_TRUE(held.haveItem_.empty());
    EXPECT_TRUE(game::data::CharacterPool::Get().charas_.empty());
    EXPECT_TRUE(WorldState::Get().materialAll_.empty());
}

// Goes through three steps: reset and check, spoil and check that it shows, reset and check again.
// The middle step is what gives the last one its worth, since a field that still held its first
// value would pass whether or not Reset touches it.
TEST(FirstValues, AFreshWorldAndAResetOneHoldEveryFirstValue) {
    // The world is shared by the process, so a test run earlier may have changed it.
    WorldState::Reset();
    // EXPECT lets the loop go on, so one run names every row that is off.
    for (const Expect& e : FirstTable())
        EXPECT_TRUE(e.check(WorldState::Get())) << "fresh " << e.name;
    CheckPartsEmpty();

    WorldState& played = WorldState::Get();
    for (const Expect& e : FirstTable()) {
        e.scramble(played);
        ASSERT_FALSE(e.check(played)) << e.name << " was not changed";
    }
    Play();
    WorldState::Reset();
    // Get is called again instead of using played, which was taken before the reset.
    for (const Expect& e : FirstTable())
        EXPECT_TRUE(e.check(WorldState::Get())) << "reset " << e.name;
    CheckPartsEmpty();
    WorldState::Reset();
}

// The developer switches stay out of the game record.
TEST(FirstValues, NoDeveloperSwitchIsSaved) {
    // Counts the fields seen, so that a renamed group can't let the loop pass with nothing
    // checked.
    int developer = 0;
    for (const auto& f : WorldState::Fields())
        if (f.group == "Developer") {
            ++developer;
            EXPECT_EQ(f.saved, game::state::Saved::No) << f.name;
        }
    EXPECT_GT(developer, 40);
}

}  // namespace
}  // namespace sweetshop::test
