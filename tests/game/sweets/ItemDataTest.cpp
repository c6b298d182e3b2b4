// The item master: prices by owned count, names, tickets and the record.

#include <map>

#include "framework/core/Exception.h"
#include "game/state/AppData.h"
#include "game/trip/MoveItem.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/sweets/SweetsFixture.h"

namespace sweetshop::test {
namespace {

// Builds items from the master by id and checks them against literal values. Prices depend on how
// many of an item are owned, so the count is set first and stays set after the call.
class ItemTest : public SweetsTest {
  protected:
    static int Price(int id, int n) {
        SetOwnedItems(id, n);
        return core::New<ItemData>(id)->GetPrice();
    }
};

TEST_F(ItemTest, PricesByOwnedCount) {
    struct Row {
        int id, owned, price;
    };
    // Counts sit on both sides of a price step: item 2 costs 8200000 with 7 owned and 999999999
    // from 8 on. A step may also go down, as for item 37 at 30 and item 68 at 7.
    const Row rows[] = {
        {2, 0, 10000},   {2, 7, 8200000},    {2, 8, 999999999}, {2, 20, 999999999},
        {37, 0, 50000},  {37, 29, 99999999}, {37, 30, 5000000}, {68, 6, 5000000},
        {68, 7, 3000},   {6, 0, 100000},     {6, 1, 670000},    {6, 2, 999999999},
        {3, 5, 800000},  {0, 0, 0},          {13, 0, 75000},    {43, 0, 75000},
        {65, 0, 250000}, {75, 0, 30},        {94, 0, 500},      {70, 0, 999999999},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Price(r.id, r.owned), r.price) << r.id << " owned " << r.owned;
}

TEST_F(ItemTest, NamesExplanationsAndClassLookups) {
    auto recipe = core::New<ItemData>(11);
    EXPECT_EQ(U8(recipe->name_), "ﾚｼﾋﾟ[ｾﾞﾘｰ]");
    EXPECT_EQ(U8(recipe->explain_), "創作時ベースとして使えます");
    EXPECT_EQ(U8(core::New<ItemData>(41)->name_), "｢ｾﾞﾘｰ｣ｾｯﾄ");
    // The static GetName() uses full-width brackets where name_ has half-width ones, so the two
    // are not interchangeable. It also returns an empty string for ids such as 11, whose name_ is
    // filled.
    EXPECT_EQ(U8(ItemData::GetName(41)), "「ｾﾞﾘｰ」ｾｯﾄ");
    EXPECT_EQ(U8(ItemData::GetName(2)), "お菓子ｽﾄｯｸ数ｱｯﾌﾟ");
    for (int id : {-1, 0, 1, 11, 35, 69, 75, 94, 95})
        EXPECT_EQ(U8(ItemData::GetName(id)), "") << id;
    // Ids 69 to 74 are spare entries that share one placeholder name and text.
    for (int id = 69; id <= 74; ++id) {
        auto spare = core::New<ItemData>(id);
        EXPECT_EQ(U8(spare->name_), "初期化");
        EXPECT_EQ(U8(spare->explain_), "初期化メッセージ");
    }
    auto equip = core::New<ItemData>(76);
    EXPECT_EQ(ItemData::GetItemEquipKind(76), 7);
    // An equipment piece is named and explained as its trip item kind.
    EXPECT_EQ(equip->name_, game::trip::MoveItem::GetName(7));
    EXPECT_EQ(equip->explain_, game::trip::MoveItem::GetCaption(7));
    EXPECT_GT(equip->name_.Length(), 0);
    EXPECT_GT(equip->explain_.Length(), 0);
    EXPECT_EQ(ItemData::GetItemEquipPrice(74), 0);
    // Recipe 11 leads to set 41, the one named after it above; 0 means the recipe has none.
    EXPECT_EQ(ItemData::GetCouponIdFromRecipeId(11), 41);
    EXPECT_EQ(ItemData::GetCouponIdFromRecipeId(36), 0);

    int usable = 0, filled = 0;
    for (int id = 0; id < ItemData::AMOUNT_KIND; ++id) {
        auto item = core::New<ItemData>(id);
        usable += item->usable_;
        const bool spare = id >= 69 && id <= 74;
        // Checked in both directions: spare entries carry the placeholder and no other id does.
        EXPECT_EQ(U8(item->name_) == "初期化", spare) << id;
        filled += !spare;
    }
    EXPECT_EQ(usable, 7);
    // 89 filled and 6 spare entries make up the 95 ids.
    EXPECT_EQ(filled, 89);

    auto copy = core::New<ItemData>(0);
    auto src = core::New<ItemData>(3);
    // Copies from src into the argument. The explanation is left out, so copy still shows the text
    // of item 0.
    src->CopyItemData(*copy);
    EXPECT_EQ(copy->id_, 3);
    EXPECT_EQ(copy->price_, 800000);
    EXPECT_TRUE(copy->usable_);
    EXPECT_EQ(U8(copy->explain_), "創作ﾎﾟｲﾝﾄが全回復します");  // not copied
}

TEST_F(ItemTest, TicketPrices) {
    using game::state::AppData;
    struct Row {
        int id, owned, tickets;
    };
    // -1 means the item cannot be had for tickets, either at all, as for item 2, or from some
    // owned count on: item 4 costs 3, then 10 with 2 owned, and drops out at 3.
    const Row rows[] = {
        {0, 0, 1},  {4, 0, 3},  {4, 2, 10},  {4, 3, -1},  {6, 1, 8},  {6, 2, -1},
        {66, 9, 2}, {68, 0, 1}, {68, 6, 50}, {68, 7, -1}, {2, 0, -1}, {94, 0, -1},
    };
    for (const Row& r : rows) {
        SetOwnedItems(r.id, r.owned);
        EXPECT_EQ(ItemData::TicketItem(r.id), r.tickets) << r.id << " owned " << r.owned;
    }
}

TEST_F(ItemTest, OwnedItemRecord) {
    auto item = core::New<ItemData>(3);
    ASSERT_EQ(item->price_, 800000);
    // One byte of id, then the low 16 bits of the price with the high byte first. 800000 is
    // 0xC3500, so the leading 0xC is lost.
    const std::vector<uint8_t> golden = {0x03, 0x35, 0x00};  // 800000 & 0xFFFF = 0x3500
    EXPECT_EQ(Record(*item), golden);

    // Read into an item 0, as the loader builds them: the stored price, and
    // the texts of the record's own id.
    auto back = core::New<ItemData>(0);
    ReadInto(*back, golden);
    EXPECT_EQ(back->id_, 3);
    // 13568, not 800000: the full price cannot be recovered from the record.
    EXPECT_EQ(back->price_, 0x3500);
    EXPECT_EQ(U8(back->name_), "教育ﾒﾆｭｰ数ｱｯﾌﾟ");
    EXPECT_EQ(U8(back->explain_), "店員の教育ﾒﾆｭｰが増えます");
    // Reading into the same object again must replace the texts of item 3, not keep them.
    ReadInto(*back, {11, 0x27, 0x10});
    EXPECT_EQ(U8(back->name_), "ﾚｼﾋﾟ[ｾﾞﾘｰ]");
    ReadInto(*back, {0x02, 0x9C, 0x40});  // a price past 32767 reads back negative
    // 0x9C40 is 40000, and 40000 - 65536 = -25536.
    EXPECT_EQ(back->price_, -25536);

    // 95 is the first id past the master, and 0x80 and 0xFF are negative when read as a signed
    // byte, so both ends of the range check are covered.
    for (int id : {95, 127, 0x80, 0xFF}) {
        auto bad = core::New<ItemData>(0);
        EXPECT_THROW(ReadInto(*bad, {uint8_t(id), 0, 0}), core::IOException) << id;
    }
}

}  // namespace
}  // namespace sweetshop::test
