/*
 * Holds the lottery's prize ids, the weighted tables they are drawn from and the lists of interior
 * parts, with the class that grants a prize. The static draw functions turn rank and box into an
 * id; an object built or set with that id then answers questions about it and grants it through
 * GetAction. Ids are grouped in ranges, and both the predicates here and the functions in the
 * source file test those ranges by number, so renumbering a prize means changing them together.
 * The campaign's place is shared by all objects, while the results of an interior search stay in
 * the object that made it.
 */
#pragma once
// The lottery's prize master: the prize of a square drawn for the slot's
// rank and box, its name and type, its grant when the reel stops on it, the
// five lists of rare interior parts, and the one campaign prize a lottery
// campaign puts on the reel.

#include <array>
#include <cstdint>
#include <span>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::data {

// A declaration is enough here, since the header only takes a reference to it.
struct LotterySquares;

// The id carries all the meaning: the name, type and grant are worked out from it when asked for.
// An object also keeps the last interior entry it found, which matters when a list is exhausted.
class GatyaItem final : public core::Object {
  public:
    using String = core::String;

    static constexpr int32_t G_ID_1 = 0;
    // The order must match kSets in the source file, where the id less 1 is the index:
    // G_ID_SET_DONUT = 8 is entry 7.
    static constexpr int32_t G_ID_SET_TOVEL = 1, G_ID_SET_RUVEL = 2, G_ID_SET_3DAN = 3,
                             G_ID_SET_BABAROA = 4, G_ID_SET_BAUMU = 5, G_ID_SET_CHOCOLAT = 6,
                             G_ID_SET_PUFF = 7, G_ID_SET_DONUT = 8, G_ID_SET_GRANITE = 9,
                             G_ID_SET_HUGE_PDING = 10, G_ID_SET_JUMBO_PAFE = 11,
                             G_ID_SET_M_TOWER = 12, G_ID_SET_NOER = 13, G_ID_SET_PANNA = 14,
                             G_ID_SET_PDING = 15, G_ID_SET_ROLE = 16, G_ID_SET_SHORT = 17,
                             G_ID_SET_TARTO = 18, G_ID_SET_TIRAMIS = 19, G_ID_SET_VANILLA = 20,
                             G_ID_SET_WAFFLE = 21, G_ID_SET_ZAHHA = 22, G_ID_SET_MILLE = 23,
                             G_ID_SET_R_CHEEZE = 24;
    // The number in these names is one above the id: G_ID_26 is prize 25.
    static constexpr int32_t G_ID_26 = 25, G_ID_27 = 26, G_ID_28 = 27, G_ID_29 = 28, G_ID_30 = 29;
    // The number in the name is the medals given, not the id. Up to 10 the ids rise with the
    // medals, then the amounts jump: G_ID_MEDAL_20 is 40 and G_ID_MEDAL_25 is 41.
    static constexpr int32_t G_ID_MEDAL_1 = 30, G_ID_MEDAL_2 = 31, G_ID_MEDAL_3 = 32,
                             G_ID_MEDAL_4 = 33, G_ID_MEDAL_5 = 34, G_ID_MEDAL_6 = 35,
                             G_ID_MEDAL_7 = 36, G_ID_MEDAL_8 = 37, G_ID_MEDAL_9 = 38,
                             G_ID_MEDAL_10 = 39, G_ID_MEDAL_20 = 40, G_ID_MEDAL_25 = 41,
                             G_ID_MEDAL_30 = 42, G_ID_MEDAL_40 = 43, G_ID_MEDAL_50 = 44;
    // Trip items 59..62, a single one each.
    static constexpr int32_t G_ID_EQUIP_EXP_1 = 45, G_ID_EQUIP_EXP_2 = 46, G_ID_EQUIP_EXP_3 = 47,
                             G_ID_EQUIP_EXP_4 = 48;
    // The id less 48 is the number of the interior list searched, 1 to 5.
    static constexpr int32_t G_ID_INTERIOR_RARE_1 = 49, G_ID_INTERIOR_RARE_2 = 50,
                             G_ID_INTERIOR_RARE_3 = 51, G_ID_INTERIOR_RARE_4 = 52,
                             G_ID_INTERIOR_RARE_5 = 53;
    // Drawn only by the rare lottery's gold box, in place of the table's pick; none of the tables
    // lists it.
    static constexpr int32_t G_ID_SOUSAKU_MAX_UP = 54;
    // A second medal block, apart from 30..44, so every test for medals needs both ranges.
    static constexpr int32_t G_ID_MEDAL_60 = 55, G_ID_MEDAL_70 = 56, G_ID_MEDAL_80 = 57,
                             G_ID_MEDAL_90 = 58, G_ID_MEDAL_100 = 59;
    // Three each of the trip items that prizes 45..48 give singly.
    static constexpr int32_t G_ID_EQUIP_EXP_1_MANY = 60, G_ID_EQUIP_EXP_2_MANY = 61,
                             G_ID_EQUIP_EXP_3_MANY = 62, G_ID_EQUIP_EXP_4_MANY = 63;
    // One past the last id, as the prizes run from 0 to 63.
    static constexpr int32_t G_ID_ALL = 64;
    // These equal the counts in kSets, which is what GetName and GetAction read, so an amount
    // changed here must be changed there as well.
    static constexpr int32_t G_AMOUNT_TOVEL = 1, G_AMOUNT_RUVEL = 1, G_AMOUNT_3DAN = 1,
                             G_AMOUNT_BABAROA = 2, G_AMOUNT_BAUMU = 2, G_AMOUNT_CHOCOLAT = 3,
                             G_AMOUNT_PUFF = 3, G_AMOUNT_DONUT = 3, G_AMOUNT_GRANITE = 2,
                             G_AMOUNT_HUGE_PDING = 1, G_AMOUNT_JUMBO_PAFE = 1, G_AMOUNT_M_TOWER = 1,
                             G_AMOUNT_NOER = 2, G_AMOUNT_PANNA = 2, G_AMOUNT_PDING = 3,
                             G_AMOUNT_ROLE = 2, G_AMOUNT_SHORT = 3, G_AMOUNT_TARTO = 2,
                             G_AMOUNT_TIRAMISU = 3, G_AMOUNT_VANILLA = 3, G_AMOUNT_WAFFLE = 2,
                             G_AMOUNT_ZAHHA = 2, G_AMOUNT_MILLE = 2, G_AMOUNT_R_CHEEZE = 2;

    // The prize tables, by lottery, rank 1..10 and box (blond is bronze).
    // clang-format off
    static constexpr std::array<int32_t, 12> rare_rank_1_item_gold{6, 20, 17, 6, 20, 17, 6, 20, 17, 44, 16, 5};
    // Four of the six places are 61, three of trip item 60; the other two are three of item 61 and
    // 50 medals.
    static constexpr std::array<int32_t, 6> rare_rank_1_item_silver{61, 61, 61, 61, 62, 44};
    // Nine places in ten give 30 medals, the last one 50.
    static constexpr std::array<int32_t, 10> rare_rank_1_item_blond{42, 42, 42, 42, 42, 42, 42, 42, 42, 44};
    // Sets 7, 8 and 15 take three places each of twelve, and 44, 22 and 24 one each. Sets 22 and
    // 24 are among those swapped for medals while few production areas are open.
    static constexpr std::array<int32_t, 12> rare_rank_2_item_gold{7, 8, 15, 7, 8, 15, 7, 8, 15, 44, 22, 24};
    static constexpr std::array<int32_t, 6> rare_rank_2_item_silver{61, 61, 61, 61, 62, 44};
    static constexpr std::array<int32_t, 10> rare_rank_2_item_blond{42, 42, 42, 42, 42, 42, 42, 42, 42, 44};
    static constexpr std::array<int32_t, 12> rare_rank_3_item_gold{19, 21, 9, 19, 21, 9, 19, 21, 9, 55, 13, 18};
    // From rank 3 on, the silver box holds the main sets of the gold box two ranks lower: 6, 20
    // and 17 are those of rank 1 gold.
    static constexpr std::array<int32_t, 6> rare_rank_3_item_silver{6, 20, 17, 62, 62, 44};
    static constexpr std::array<int32_t, 10> rare_rank_3_item_blond{42, 42, 42, 42, 42, 42, 42, 42, 42, 44};
    static constexpr std::array<int32_t, 12> rare_rank_4_item_gold{14, 4, 23, 14, 4, 23, 14, 4, 23, 55, 13, 18};
    static constexpr std::array<int32_t, 6> rare_rank_4_item_silver{7, 8, 15, 62, 62, 55};
    // The common prize rises from 30 medals to 40 here, and to 50 from rank 7 on.
    static constexpr std::array<int32_t, 10> rare_rank_4_item_blond{43, 43, 43, 43, 43, 43, 43, 43, 43, 44};
    // Sets 16 and 5 fill six of the nine places; three of trip item 62, 70 medals and set 3 have
    // one each.
    static constexpr std::array<int32_t, 9> rare_rank_5_item_gold{16, 5, 16, 5, 16, 5, 63, 56, 3};
    static constexpr std::array<int32_t, 5> rare_rank_5_item_silver{19, 21, 9, 62, 55};
    static constexpr std::array<int32_t, 10> rare_rank_5_item_blond{43, 43, 43, 43, 43, 43, 43, 43, 43, 44};
    static constexpr std::array<int32_t, 9> rare_rank_6_item_gold{22, 24, 22, 24, 22, 24, 63, 56, 10};
    static constexpr std::array<int32_t, 5> rare_rank_6_item_silver{14, 4, 23, 62, 55};
    static constexpr std::array<int32_t, 10> rare_rank_6_item_blond{43, 43, 43, 43, 43, 43, 43, 43, 43, 44};
    static constexpr std::array<int32_t, 9> rare_rank_7_item_gold{13, 18, 13, 18, 13, 18, 63, 12, 57};
    static constexpr std::array<int32_t, 4> rare_rank_7_item_silver{16, 5, 62, 56};
    // All ten places are the same, so the bronze box gives 50 medals for sure.
    static constexpr std::array<int32_t, 10> rare_rank_7_item_blond{44, 44, 44, 44, 44, 44, 44, 44, 44, 44};
    // This table and the gold ones of ranks 9 and 10 also supply the campaign prize, for a slot of
    // any rank.
    static constexpr std::array<int32_t, 9> rare_rank_8_item_gold{3, 10, 3, 10, 3, 10, 63, 11, 57};
    static constexpr std::array<int32_t, 5> rare_rank_8_item_silver{22, 24, 62, 62, 56};
    static constexpr std::array<int32_t, 10> rare_rank_8_item_blond{44, 44, 44, 44, 44, 44, 44, 44, 44, 44};
    static constexpr std::array<int32_t, 7> rare_rank_9_item_gold{11, 12, 11, 12, 63, 2, 58};
    static constexpr std::array<int32_t, 5> rare_rank_9_item_silver{13, 18, 62, 62, 56};
    static constexpr std::array<int32_t, 10> rare_rank_9_item_blond{44, 44, 44, 44, 44, 44, 44, 44, 44, 44};
    // Four single places, so each prize has one chance in four: set 1, set 2, three of trip item
    // 62, or 100 medals.
    static constexpr std::array<int32_t, 4> rare_rank_10_item_gold{1, 2, 63, 59};
    static constexpr std::array<int32_t, 4> rare_rank_10_item_silver{3, 10, 62, 56};
    static constexpr std::array<int32_t, 1> rare_rank_10_item_blond{44};
    // The normal tables hold only medals and single trip items, ids 30 to 47. A table of one entry
    // is a certain prize, here one of trip item 59.
    static constexpr std::array<int32_t, 1> normal_rank_1_item_gold{45};
    static constexpr std::array<int32_t, 1> normal_rank_1_item_silver{33};
    // Either 2 medals or 1.
    static constexpr std::array<int32_t, 2> normal_rank_1_item_blond{31, 30};
    // Trip item 59 takes six places of nine and item 60 one; the other two are 20 and 10 medals.
    static constexpr std::array<int32_t, 9> normal_rank_2_item_gold{45, 45, 45, 45, 45, 45, 46, 40, 39};
    static constexpr std::array<int32_t, 1> normal_rank_2_item_silver{34};
    static constexpr std::array<int32_t, 1> normal_rank_2_item_blond{31};
    // Item 60 now has three places of ten, against five for item 59. Rank 4 evens them at four
    // each, and from rank 5 on item 59 leaves the gold box.
    static constexpr std::array<int32_t, 10> normal_rank_3_item_gold{45, 45, 45, 45, 45, 46, 46, 46, 40, 39};
    static constexpr std::array<int32_t, 2> normal_rank_3_item_silver{35, 34};
    static constexpr std::array<int32_t, 1> normal_rank_3_item_blond{32};
    static constexpr std::array<int32_t, 10> normal_rank_4_item_gold{45, 45, 45, 45, 46, 46, 46, 46, 40, 39};
    static constexpr std::array<int32_t, 1> normal_rank_4_item_silver{35};
    static constexpr std::array<int32_t, 1> normal_rank_4_item_blond{32};
    static constexpr std::array<int32_t, 9> normal_rank_5_item_gold{46, 46, 46, 46, 46, 46, 46, 42, 39};
    static constexpr std::array<int32_t, 2> normal_rank_5_item_silver{36, 35};
    // Half the places are now a trip item, prize 45, which the gold box no longer gives at this
    // rank.
    static constexpr std::array<int32_t, 2> normal_rank_5_item_blond{33, 45};
    static constexpr std::array<int32_t, 9> normal_rank_6_item_gold{46, 46, 46, 46, 46, 46, 46, 42, 40};
    static constexpr std::array<int32_t, 1> normal_rank_6_item_silver{36};
    static constexpr std::array<int32_t, 2> normal_rank_6_item_blond{33, 45};
    // The first table with prize 47, trip item 61, at one place of nine. It grows to three at rank
    // 9 and seven at rank 10.
    static constexpr std::array<int32_t, 9> normal_rank_7_item_gold{46, 46, 46, 46, 46, 46, 47, 42, 40};
    static constexpr std::array<int32_t, 2> normal_rank_7_item_silver{37, 36};
    static constexpr std::array<int32_t, 2> normal_rank_7_item_blond{33, 45};
    static constexpr std::array<int32_t, 9> normal_rank_8_item_gold{46, 46, 46, 46, 46, 46, 47, 43, 40};
    static constexpr std::array<int32_t, 1> normal_rank_8_item_silver{37};
    static constexpr std::array<int32_t, 2> normal_rank_8_item_blond{34, 45};
    static constexpr std::array<int32_t, 9> normal_rank_9_item_gold{46, 46, 46, 46, 47, 47, 47, 43, 40};
    static constexpr std::array<int32_t, 2> normal_rank_9_item_silver{38, 37};
    static constexpr std::array<int32_t, 2> normal_rank_9_item_blond{34, 45};
    static constexpr std::array<int32_t, 9> normal_rank_10_item_gold{47, 47, 47, 47, 47, 47, 47, 44, 41};
    static constexpr std::array<int32_t, 1> normal_rank_10_item_silver{39};
    // The one bronze table with prize 46; ranks 5 to 9 pair their medals with 45.
    static constexpr std::array<int32_t, 2> normal_rank_10_item_blond{34, 46};
    // clang-format on

    // An interior entry: kind (0 roof .. 7 shutter) and style id.
    using InteriorEntry = std::array<int32_t, 2>;
    // Seven entries, as kind 4 has none here. GetNotGetInterior goes by the list's size, so the
    // lists need not be equally long.
    static constexpr std::array<InteriorEntry, 7> itemInteriorList_1{
        {{0, 7}, {1, 5}, {2, 4}, {3, 3}, {5, 4}, {6, 7}, {7, 3}}};
    // Kind 3 appears twice, with styles 4 and 5, and kind 5 is absent.
    static constexpr std::array<InteriorEntry, 8> itemInteriorList_2{
        {{0, 2}, {1, 4}, {2, 7}, {3, 4}, {3, 5}, {4, 2}, {6, 1}, {7, 7}}};
    // From this list on, each kind from 0 to 7 appears exactly once.
    static constexpr std::array<InteriorEntry, 8> itemInteriorList_3{
        {{0, 3}, {1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 7}, {6, 4}, {7, 2}}};
    static constexpr std::array<InteriorEntry, 8> itemInteriorList_4{
        {{0, 4}, {1, 2}, {2, 5}, {3, 7}, {4, 4}, {5, 1}, {6, 3}, {7, 1}}};
    static constexpr std::array<InteriorEntry, 8> itemInteriorList_5{
        {{0, 1}, {1, 7}, {2, 1}, {3, 2}, {4, 3}, {5, 2}, {6, 5}, {7, 4}}};

    // The campaign prize's place on the reel (class-wide).
    struct Campaign {
        // Both fields change together: while this is true, the next one names the square holding
        // the prize, and when it is false that one is -1.
        bool addedCampaignRare_ = false;
        int32_t addedCampaignRareMasuID_ = -1;
    };
    static Campaign& CampaignState();
    // Empties the place whether or not a campaign is running, which GetAction does only during
    // one.
    static void ResetCampaign() { CampaignState() = Campaign{}; }

    // Leaves id_ at -1, for which GetAction grants no prize and the name is empty.
    GatyaItem() = default;
    explicit GatyaItem(int32_t id) : id_(id) { type_ = GetTypeA(); }
    void Init() { id_ = -1; }
    // GetTypeA works from id_, so its answer follows the new prize at once.
    void Init(int32_t id) { id_ = id; }

    int32_t GetTypeA() const { return TypeOf(id_); }
    static int32_t TypeOf(int32_t id);
    // Needs no object, so a prize can be named before it is granted.
    static String GetName(int32_t id);
    // Grants the prize, then frees the campaign's place when it stood here.
    std::array<int32_t, 2> GetAction(int32_t masuID);
    // Takes rank 0..9, one below the number in the table names, and box 0 blond, 1 silver, 2 gold.
    // Anything else gives prize 0.
    static int32_t GetNowAppearItemNormal(int32_t rank, int32_t box);
    // A gold square holds no second interior or creation-limit prize of
    // the reel's squares.
    static int32_t GetNowAppearItemRare(int32_t rank, int32_t box, int32_t masuID,
                                        const LotterySquares& squares);
    // An entry of list rank (1..5) not owned yet; notGet as it was when
    // every entry is owned or rank is outside.
    std::array<int32_t, 2> GetNotGetInterior(int32_t rank);
    static bool CheckHaveInterior(int32_t kind, int32_t id);
    // True while list 1 still has an entry the player does not own; the four below ask the same of
    // their own lists.
    static bool CheckRestInteriorLevel_1() { return RestInterior(1); }
    static bool CheckRestInteriorLevel_2() { return RestInterior(2); }
    static bool CheckRestInteriorLevel_3() { return RestInterior(3); }
    static bool CheckRestInteriorLevel_4() { return RestInterior(4); }
    static bool CheckRestInteriorLevel_5() { return RestInterior(5); }
    // Must cover the same two ranges as MedalsOf in the source file, which decides the amount
    // granted.
    bool CheckGetMedalItem() const { return (id_ >= 30 && id_ <= 44) || (id_ >= 55 && id_ <= 59); }
    bool CheckGetInteriorItem() const { return id_ >= 49 && id_ <= 53; }
    bool CheckGetSousakuPointUp() const { return id_ == 54; }

    int32_t id_ = -1;
    int32_t box_ = 0, kind_ = 0;
    int32_t type_ = 0;
    // What the last GetAction returned: the kind and style id of the interior part given, or {-1,
    // -1} for any other prize.
    std::array<int32_t, 2> getAction{};
    // The last entry a search found not owned. It is written only on success, so it outlives a
    // search that finds nothing.
    std::array<int32_t, 2> notGet{};
    // The entry the search looked at last, owned or not.
    std::array<int32_t, 2> nowCheck{};

  private:
    static bool RestInterior(int32_t rank);
};

}  // namespace game::data
