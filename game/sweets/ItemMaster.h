/*
 * Holds the constant tables from which ItemData takes texts and prices. Upgrade and recipe rows
 * are found by searching for an id, while equipment rows are found by position. An upgrade may
 * also refer to a price list, indexed by how many units are owned. Together the tables cover ids 0
 * to 94 except 69 to 74, which therefore have no texts or price.
 */
#pragma once
// The item master: shop upgrades and specials with their prices by the
// number already owned, recipes and recipe sets, and travelling-sales
// equipment.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game::sweets {

// clang-format off

inline constexpr std::array<int32_t, 8> kPriceByOwned2{10000, 20000, 30000, 40000, 50000, 1000000, 5000000, 8200000};
// Three steps, as in the ticket list of the same id in ItemData::TicketItem, so both offers run
// out at three owned.
inline constexpr std::array<int32_t, 3> kPriceByOwned4{50000, 100000, 810000};
inline constexpr std::array<int32_t, 5> kPriceByOwned5{30000, 40000, 50000, 160000, 380000};
// Two steps, again the length of this id's ticket list: 100000 for the first unit and 670000 for
// the second.
inline constexpr std::array<int32_t, 2> kPriceByOwned6{100000, 670000};
inline constexpr std::array<int32_t, 6> kPriceByOwned7{5000, 50000, 100000, 3200000, 5900000, 6000000};
inline constexpr std::array<int32_t, 4> kPriceByOwned9{10000, 50000, 5000000, 8000000};
// Index 0 prices the first unit and index 29 the thirtieth; beyond that ItemData::Load takes the
// row's base price.
inline constexpr std::array<int32_t, 30> kPriceByOwned37{50000, 60000, 80000, 100000, 150000, 200000, 300000, 350000, 400000, 500000, 550000, 600000, 650000, 700000, 750000, 800000, 850000, 900000, 950000, 1000000, 11000000, 12000000, 22500000, 33000000, 45000000, 56000000, 67000000, 78000000, 89000000, 99999999};
// Seven steps, matching the ticket list for id 68. Past them the row's base of 3000 applies to the
// price, while the ticket count becomes -1.
inline constexpr std::array<int32_t, 7> kPriceByOwned68{10000, 20000, 30000, 40000, 50000, 1000000, 5000000};

// The texts and the span are views that own nothing, so what they refer to must live as long as
// the table.
struct Upgrade {
    int32_t id;
    std::u16string_view name, explain;
    // Used when byOwned is empty or has no entry for the number owned.
    int32_t price;                     // the base price (placeholder when none)
    std::span<const int32_t> byOwned;  // the price for n owned, n from 0
};

// Marks a row without a base price. ItemData::Load then leaves the price alone, and a newly built
// item keeps the equal PLACEHOLDER_PRICE from Init.
inline constexpr int32_t kPlaceholderPrice = 999999999;

// Row order is free, but the first match wins, so a second row with the same id would not be
// reached. Ids 2 to 10, 36 to 40 and 66 to 68 must keep their rows, because ItemData::GetName
// dereferences the result unchecked.
inline constexpr std::array<Upgrade, 19> kUpgrades{{
    {0, u"ﾊﾟﾃｨﾄﾞﾘﾝｸ", u"創作ﾎﾟｲﾝﾄが全回復します", 0, {}},  // SPECIAL_STAMINA_FULL
    {1, u"森野工務店", u"お店のﾘﾌｫｰﾑを依頼します", 0, {}},  // SPECIAL_URSIN_REFORM
    {2, u"お菓子ｽﾄｯｸ数ｱｯﾌﾟ", u"作り置き出来る数が増えます", kPlaceholderPrice, kPriceByOwned2},  // ITEM_STOCK_TOREI
    {3, u"教育ﾒﾆｭｰ数ｱｯﾌﾟ", u"店員の教育ﾒﾆｭｰが増えます", 800000, {}},  // ITEM_HIGH_TRANING
    {4, u"雇用人数ｱｯﾌﾟ", u"店員を雇える数が増えます", kPlaceholderPrice, kPriceByOwned4},  // ITEM_CLERK_EXTEND
    {5, u"棚設置数ｱｯﾌﾟ", u"棚を設置できる数が増えます", kPlaceholderPrice, kPriceByOwned5},  // ITEM_SHELF_EXTEND
    {6, u"座席数ｱｯﾌﾟ", u"お店にﾃｰﾌﾞﾙｾｯﾄを追加できます", kPlaceholderPrice, kPriceByOwned6},  // ITEM_TABLE_SET
    {7, u"生産量ｱｯﾌﾟ", u"ｷｯﾁﾝﾚﾝｼﾞから飛び出る数がｱｯﾌﾟ", kPlaceholderPrice, kPriceByOwned7},  // ITEM_SUPER_OVEN
    {8, u"ﾚｼﾞ速度ｱｯﾌﾟ", u"ﾚｼﾞ打ちの速度が早くなります", 7500000, {}},  // ITEM_SUPER_REGI
    {9, u"すごい生地率ｱｯﾌﾟ", u"光るもちもち生地の発生率ｱｯﾌﾟ", kPlaceholderPrice, kPriceByOwned9},  // ITEM_MOCHIMOCHI
    {10, u"運搬速度ｱｯﾌﾟ", u"棚への補充速度がｱｯﾌﾟ", 3000000, {}},  // ITEM_SPEED_CONVEYOR
    {36, u"創作ｽｷﾙ効果超ｱｯﾌﾟ", u"店員の創作ｽｷﾙの効果が超ｱｯﾌﾟ", 15000000, {}},  // ITEM_SKILL_BOOST
    {37, u"創作ﾎﾟｲﾝﾄ限界ｱｯﾌﾟ", u"創作ﾎﾟｲﾝﾄの限界が１増えます", 5000000, kPriceByOwned37},  // ITEM_MAKE_MAX_UP
    {38, u"営業ｺﾏﾝﾄﾞ追加", u"営業ｺﾏﾝﾄﾞが使えるようになる", 3000, {}},  // ITEM_SALES_MANUAL
    {39, u"上級ﾊﾟﾃｨｼｴの心得", u"創作で皿にｼﾛｯﾌﾟを使用可能", 270000, {}},  // ITEM_KOKOROE
    {40, u"店頭看板", u"ｵｽｽﾒ菓子を設定可能になります", 5000, {}},  // ITEM_KANBAN
    {66, u"限界突破ﾊﾟｽ", u"お菓子のﾊﾟﾗﾒｰﾀ限界が1000ｱｯﾌﾟ", 5000000, {}},  // ITEM_EXTEND_LIMIT
    {67, u"行商ﾄﾗｯｸ", u"行商ができるようになります", 3000, {}},  // ITEM_MOVE_TRACK
    {68, u"ﾌﾚﾝﾄﾞ菓子許可証", u"ﾌﾚﾝﾄﾞのお菓子の設置限界数UP", 3000, kPriceByOwned68},  // ITEM_FRIEND_USE
}};

// The two prices are independent: recipe 12 costs 8000 and its set 8500, but recipe 32 costs 20000
// and its set 18000.
struct Recipe {
    std::u16string_view sweet;
    // setId must stay recipeId + 30, since ItemData::GetCouponIdFromRecipeId and the range test in
    // GetName work it out by that offset.
    int32_t recipeId, recipePrice, setId, setPrice;
};

// Each set id from 41 to 65 needs a row here, because ItemData::GetName uses the row found without
// a null test.
inline constexpr std::array<Recipe, 25> kRecipes{{
    {u"ｾﾞﾘｰ", 11, 10000, 41, 80000},
    {u"ﾊﾞﾆﾗｱｲｽ", 12, 8000, 42, 8500},
    {u"ｻﾞｯﾊﾄﾙﾃ", 13, 75000, 43, 75000},
    {u"ﾄﾞｰﾅﾂ", 14, 5000, 44, 8000},
    {u"ﾌﾟﾘﾝ", 15, 6000, 45, 9000},
    {u"ｼｮｰﾄｹｰｷ", 16, 5000, 46, 8500},
    {u"ﾊﾞｳﾑｸｰﾍﾝ", 17, 50000, 47, 50000},
    {u"ﾃｨﾗﾐｽ", 18, 15000, 48, 15000},
    {u"ﾊﾟﾝﾅｺｯﾀ", 19, 15000, 49, 15000},
    {u"ﾃﾞｶﾌﾟﾘﾝ", 20, 80000, 50, 80000},
    {u"ﾊﾞﾊﾞﾛｱ", 21, 15000, 51, 16000},
    {u"ﾚｱﾁｰｽﾞｹｰｷ", 22, 60000, 52, 60000},
    {u"ﾙｳﾞｪﾙｹｰｷ", 23, 120000, 53, 120000},
    {u"3段ﾎｰﾙ", 24, 100000, 54, 100000},
    {u"ﾌﾞｯｼｭﾉｴﾙ", 25, 50000, 55, 50000},
    {u"ﾏｶﾛﾝﾀﾜｰ", 26, 100000, 56, 100000},
    {u"ﾀﾙﾄ", 27, 50000, 57, 50000},
    {u"ｸﾞﾗﾆﾃ", 28, 40000, 58, 40000},
    {u"ﾋﾞｯｸﾞﾊﾟﾌｪ", 29, 100000, 59, 100000},
    {u"ﾐﾙﾌｨｰﾕ", 30, 15000, 60, 15000},
    {u"ﾛｰﾙｹｰｷ", 31, 15000, 61, 16000},
    {u"ﾜｯﾌﾙ", 32, 20000, 62, 18000},
    {u"ｼｭｰｸﾘｰﾑ", 33, 6000, 63, 8000},
    {u"ｼｮｺﾗ", 34, 5000, 64, 7500},
    {u"ﾄｳﾞｪﾙ芋ﾖｳｶﾝ", 35, 250000, 65, 250000},
}};

// Has no id of its own: the place in kEquipment is the id minus 75, so inserting or reordering
// rows would change what existing ids mean. Id 78 is the fourth row, kind 4 at price 100.
struct Equipment {
    // kind is the key handed to trip::MoveItem for the name and caption.
    int32_t kind, price;  // price in medals
};

// Items 75..94, in id order.
inline constexpr std::array<Equipment, 20> kEquipment{{
    {2, 30},
    {7, 30},
    {12, 30},
    {4, 100},
    {9, 100},
    {14, 100},
    {33, 180},
    {38, 200},
    {25, 160},
    {18, 90},
    {41, 60},
    {45, 140},
    {46, 250},
    {50, 80},
    {51, 160},
    {55, 80},
    {56, 160},
    {19, 100},
    {22, 300},
    {23, 500},
}};

// clang-format on

}  // namespace game::sweets
