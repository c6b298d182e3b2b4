// Ids read back from saved timelines: every id outside its table gives the
// neutral answer, or the previous one where the lookup keeps it, and never
// reads outside a table.
#include <set>

#include "game/trip/MoveItem.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/MoveSellOccurence.h"
#include "tests/game/trip/TablesFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveItem;
using game::trip::MoveLikeSweets;
using game::trip::MoveSalesCustomer;
using game::trip::MoveSellOccurence;

// Builds a sorted list without duplicates: the set absorbs ids named both in the initializer and
// in the loop, such as 0, 63 and 97. The 32-bit extremes catch a range check that overflows, and
// ids such as 96, 97 and 98 sit on the edges of the tables.
std::vector<int32_t> Ids() {
    std::set<int32_t> ids = {INT32_MIN, -1000, 0, 63, 96, 97, 98, 1000, INT32_MAX};
    // Covers the whole int8_t range, because an event's placeID_ is that narrow. The counter is
    // int32_t since an int8_t one could not pass 127 and would never end the loop.
    for (int32_t id = -128; id <= 127; ++id)
        ids.insert(id);
    return {ids.begin(), ids.end()};
}

class BadIdTest : public TablesTest {};

TEST_F(BadIdTest, CustomerLookupsOutsideTheirTable) {
    Draws([](int32_t n) { return n - 1; });
    // A lookup inside the table sets the answer that later lookups outside it must repeat. The
    // loop asks GetLikeSweets only about ids outside 1 to 96, since a good id in between could
    // replace this value.
    const MoveLikeSweets kept = MoveSalesCustomer::GetLikeSweets(45);
    for (int32_t id : Ids()) {
        // The three tables differ in their bounds: place 0 is a real place, while 0 is neither a
        // customer nor a type. Id 50, for example, is a good customer but a bad type and a bad
        // place.
        const bool in = id >= 1 && id <= 96;
        const bool type = id >= 1 && id <= 17;
        const bool place = id >= 0 && id <= 10;
        EXPECT_EQ(MoveSalesCustomer::GetTypeName(id).Length() > 0, type) << id;
        if (!place) {
            EXPECT_EQ(MoveSalesCustomer::GetPlaceCustomerAll(id), (std::array<int32_t, 97>{}))
                << id;
            EXPECT_EQ(MoveSalesCustomer::GetPlaceList(id, 1).size(), 0u) << id;
        }
        if (!place) {
            EXPECT_EQ(MoveSalesCustomer::GetAppearKutikomiLevel(id, 3), (std::array<bool, 5>{}))
                << id;
        }
        if (!in) {
            // Place 9 is inside its table, so the empty result here comes from the second argument
            // alone; the check before it does the reverse with a fixed 3.
            EXPECT_EQ(MoveSalesCustomer::GetAppearKutikomiLevel(9, id), (std::array<bool, 5>{}))
                << id;
        }
        EXPECT_EQ(MoveSalesCustomer::GetPlaceList(9, id).empty(), id < 1 || id > 5) << id;
        if (in)
            continue;
        EXPECT_EQ(U8(MoveSalesCustomer::GetName(id)), "") << id;
        EXPECT_EQ(U8(MoveSalesCustomer::GetCaption(id)), "") << id;
        EXPECT_EQ(MoveSalesCustomer::GetMoney(id), 0) << id;
        EXPECT_EQ(MoveSalesCustomer::GetCharaLikeType(id), 0) << id;
        // The neutral answer is 1 for GetUpKutikomi and GetBuyDamage, but 0 for the money, charm
        // and limit lookups.
        EXPECT_EQ(MoveSalesCustomer::GetUpKutikomi(id), 1) << id;
        EXPECT_EQ(MoveSalesCustomer::GetUpCharm(id), 0) << id;
        EXPECT_EQ(MoveSalesCustomer::GetBuyLimit(id, id), 0) << id;
        EXPECT_EQ(MoveSalesCustomer::GetBuyDamage(id), 1) << id;
        EXPECT_EQ(MoveSalesCustomer::GetHaveItem(id), (std::array<int32_t, 3>{-1, -1, -1})) << id;
        EXPECT_EQ(MoveSalesCustomer::GetLikeSweets(id), kept) << id;
        MoveSalesCustomer c(id);
        EXPECT_EQ(c.money_, 0) << id;
        // A drop from nobody names no item.
        EXPECT_EQ(c.GetNowDropItem(id)[1], -1) << id;
    }
}

TEST_F(BadIdTest, ItemLookupsOutsideTheirTable) {
    MoveItem kept(43);  // leaves its values as the previous answers
    // These three answers are primed from items inside their tables. The loop then calls the same
    // lookups only with ids outside them, so the primed values must come back unchanged each time.
    const auto material = MoveItem::GetUseItemEffect_Material(35, 0);
    const auto clerk = MoveItem::GetUseItemEffect_Clerk(36);
    const auto recipe = MoveItem::GetComposition(53);
    for (int32_t id : Ids()) {
        // Runs for good and bad ids alike: the level must stay within 1 to 25 even for negative
        // input and for INT32_MAX.
        EXPECT_EQ(MoveItem::CulcItemLvFromHave(id) >= 1 && MoveItem::CulcItemLvFromHave(id) <= 25,
                  true)
            << id;
        EXPECT_GE(MoveItem::GetMedalRewardRare(id), 1) << id;
        EXPECT_LE(MoveItem::GetMedalRewardRare(id), 5) << id;
        // Recipes cover 0 to 58, less than the items' 0 to 62, so ids 59 to 62 are items with
        // names but without a composition of their own.
        if (id < 0 || id > 58) {
            EXPECT_TRUE(MoveItem::CheckCantMakeItem(id)) << id;
            EXPECT_EQ(MoveItem::GetComposition(id), recipe) << id;
        }
        if (id < 61 || id > 97) {
            EXPECT_EQ(MoveItem::GetRareComp(id), 0) << id;
            // A composition name can come from either range, 0 to 58 or 61 to 97. Inside the gap,
            // ids 59 and 60 reach this check and must give an empty name.
            if (id < 0 || id > 58) {
                EXPECT_EQ(U8(MoveItem::GetCompName(id)), "") << id;
            }
        }
        EXPECT_EQ(MoveItem::CheckCompItemKind(id),
                  id >= 61 && id <= 69 ? 1 : (id >= 70 && id <= 97 ? 2 : 0))
            << id;
        // Items inside the table stop here; building one would replace the values kept from item
        // 43 that the checks below expect.
        if (id >= 0 && id <= 62)
            continue;
        EXPECT_EQ(U8(MoveItem::GetName(id)), "") << id;
        EXPECT_EQ(U8(MoveItem::GetCaption(id)), "") << id;
        EXPECT_EQ(MoveItem::GetWeight(id), 1) << id;
        EXPECT_EQ(MoveItem::GetRare(id), 1) << id;
        EXPECT_EQ(MoveItem::GetUseItemExp_Material(id), 0) << id;
        EXPECT_EQ(MoveItem::GetUseItemEffect_Material(id, 0), material) << id;
        EXPECT_EQ(MoveItem::GetUseItemEffect_Clerk(id), clerk) << id;
        const MoveItem item(id);
        EXPECT_EQ(U8(item.name_), "") << id;
        // 70 and 20 are the values left by item 43. The name, by contrast, is emptied and not
        // kept.
        EXPECT_EQ(item.DefStamina_, 70) << id;
        EXPECT_EQ(item.charm_, 20) << id;
        EXPECT_EQ(item.staminaReduceMag_, 0) << id;
        // Both the item and the slot index are bad here, as ids from 0 to 62 have been skipped.
        // The check after the loop shows that none of the five slots was written.
        item.EquipTargetSlot(id);
    }
    EXPECT_EQ(game::save::HeldWorld::Get().equipItemNow_,
              (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
    // A fresh world starts the kept answers over.
    game::state::WorldState::Reset();
    // The same bad id that gave 70 now gives 0, so the kept answers live and die with the world
    // state.
    EXPECT_EQ(MoveItem(-1).DefStamina_, 0);
    EXPECT_EQ(MoveItem::GetComposition(-1), (std::array<int32_t, 6>{}));
}

TEST_F(BadIdTest, TextsOfEventsWithIdsOutsideTheirTables) {
    for (int32_t id : Ids()) {
        MoveSellOccurence e;
        // The cast keeps the low 8 bits: 1000 becomes -24, and INT32_MIN becomes place 0. The
        // event can therefore hold a good place while its other fields are bad.
        e.placeID_ = int8_t(id);
        e.comeCustomerId_ = id;
        e.comeCustomerType_ = id;
        e.kind_ = id;
        e.buySweetId_ = id;
        e.nowKutikomi_ = id;
        // The event is filled with the bad id and then asked for fixed texts as well as the text
        // numbered id, so bad fields and bad text numbers are both tried. The result may be any
        // string except null.
        for (int32_t textId : {2, 13, 14, 16, 18, 52, 64, id})
            EXPECT_FALSE(e.GetTextFromTextId(textId, &e).IsNull()) << id << " " << textId;
        if (id < 0 || id > 10) {
            EXPECT_EQ(U8(MoveSellOccurence::GetPlaceName(id)), "") << id;
            EXPECT_EQ(U8(MoveSellOccurence::GetPlaceCaption(id)), "") << id;
            EXPECT_EQ(MoveSellOccurence::GetStageLv(id, id), 1) << id;
        }
        if (id < 0 || id > 21) {
            EXPECT_EQ(U8(MoveSellOccurence::GetEventName(id)), "") << id;
        }
        // Kinds 36, 39 and 40 are the ones left out because they can give a reward; for the others
        // both checks answer -1.
        if (id != 36 && id != 39 && id != 40) {
            EXPECT_EQ(MoveSellOccurence::CheckRewardTresureEvent(id, 1), -1) << id;
            EXPECT_EQ(MoveSellOccurence::CheckRewardMedalEvent(id, 5), -1) << id;
            // Not a treasure kind: nothing discovered, nothing named.
            EXPECT_EQ(U8(e.GetTextFromTextId(16, &e)), "<co=1156FF>？？？？</co>をもらった!!")
                << id;
        }
        // Text numbers run from 0 to 90 with a gap at 7 to 12. A number without a text yields a
        // message that ends in the number itself, so 9 gives one ending in "id:9".
        if (id < 0 || id > 90 || (id >= 7 && id <= 12)) {
            EXPECT_EQ(U8(e.GetTextFromTextId(id, &e)), "未設定のテキスト id:" + std::to_string(id))
                << id;
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
