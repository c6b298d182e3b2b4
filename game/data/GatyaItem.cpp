/*
 * Draws lottery prizes from weighted tables, names them and hands them out. A draw picks an id by
 * rank and box; for the rare lottery's gold box, interior, creation-limit and campaign prizes may
 * then replace it in turn. The id alone later decides the name, the type and what GetAction
 * grants, so the id ranges tested in these functions must agree. Campaign state is shared by all
 * prizes: a gold draw takes the single place, and GetAction on the same square frees it. Ownership
 * of interior parts is read from the current game context.
 */
#include "game/data/GatyaItem.h"

#include <string>

#include "framework/net/TovelText.h"
#include "game/data/LotterySquares.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/sweets/HeldItems.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"

namespace game::data {

namespace {

using state::AppData;

// clang-format off
struct Set {
    // One sweets prize: the name shown, how many are given, and the held-item id to add. Prize id
    // n is entry n - 1, so prize 4 gives 2 of item 51.
    std::u16string_view sweet;
    int32_t count, item;
};
constexpr std::array<Set, 24> kSets{{
    {u"ﾄｳﾞｪﾙ芋ﾖｳｶﾝ", 1, 65}, {u"ﾙｳﾞｪﾙｹｰｷ", 1, 53}, {u"3段ﾎｰﾙ", 1, 54}, {u"ﾊﾞﾊﾞﾛｱ", 2, 51},
    {u"ﾊﾞｳﾑｸｰﾍﾝ", 2, 47}, {u"ｼｮｺﾗ", 3, 64}, {u"ｼｭｰｸﾘｰﾑ", 3, 63}, {u"ﾄﾞｰﾅﾂ", 3, 44},
    {u"ｸﾞﾗﾆﾃ", 2, 58}, {u"ﾃﾞｶﾌﾟﾘﾝ", 1, 50}, {u"ﾋﾞｯｸﾞﾊﾟﾌｪ", 1, 59}, {u"ﾏｶﾛﾝﾀﾜｰ", 1, 56},
    {u"ﾌﾞｯｼｭﾉｴﾙ", 2, 55}, {u"ﾊﾟﾝﾅｺｯﾀ", 2, 49}, {u"ﾌﾟﾘﾝ", 3, 45}, {u"ﾛｰﾙｹｰｷ", 2, 61},
    {u"ｼｮｰﾄｹｰｷ", 3, 46}, {u"ﾀﾙﾄ", 2, 57}, {u"ﾃｨﾗﾐｽ", 3, 48}, {u"ﾊﾞﾆﾗｱｲｽ", 3, 42},
    {u"ﾜｯﾌﾙ", 2, 62}, {u"ｻﾞｯﾊﾄﾙﾃ", 2, 43}, {u"ﾐﾙﾌｨｰﾕ", 2, 60}, {u"ﾚｱﾁｰｽﾞｹｰｷ", 2, 52},
}};
// Medals of prizes 25..29, 30..44 and 55..59.
constexpr std::array<int32_t, 5> kMedals25{25, 50, 75, 100, 200};
// Indexed by id - 30: prize 40 is entry 10, worth 20 medals. No entry may be 0, since MedalsOf
// uses 0 for "not a medal prize".
constexpr std::array<int32_t, 15> kMedals30{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 25, 30, 40, 50};
constexpr std::array<int32_t, 5> kMedals55{60, 70, 80, 90, 100};

using G = GatyaItem;
// Indexed by rank 0..9, one below the number in the table's name, then by box: 0 blond, 1 silver,
// 2 gold. Spans are used because the tables differ in length, from 1 to 12 entries.
const std::array<std::array<std::span<const int32_t>, 3>, 10> kRareTables{{
    {G::rare_rank_1_item_blond, G::rare_rank_1_item_silver, G::rare_rank_1_item_gold},
    {G::rare_rank_2_item_blond, G::rare_rank_2_item_silver, G::rare_rank_2_item_gold},
    {G::rare_rank_3_item_blond, G::rare_rank_3_item_silver, G::rare_rank_3_item_gold},
    {G::rare_rank_4_item_blond, G::rare_rank_4_item_silver, G::rare_rank_4_item_gold},
    {G::rare_rank_5_item_blond, G::rare_rank_5_item_silver, G::rare_rank_5_item_gold},
    {G::rare_rank_6_item_blond, G::rare_rank_6_item_silver, G::rare_rank_6_item_gold},
    {G::rare_rank_7_item_blond, G::rare_rank_7_item_silver, G::rare_rank_7_item_gold},
    {G::rare_rank_8_item_blond, G::rare_rank_8_item_silver, G::rare_rank_8_item_gold},
    {G::rare_rank_9_item_blond, G::rare_rank_9_item_silver, G::rare_rank_9_item_gold},
    {G::rare_rank_10_item_blond, G::rare_rank_10_item_silver, G::rare_rank_10_item_gold},
}};
// Same indexing as kRareTables.
const std::array<std::array<std::span<const int32_t>, 3>, 10> kNormalTables{{
    {G::normal_rank_1_item_blond, G::normal_rank_1_item_silver, G::normal_rank_1_item_gold},
    {G::normal_rank_2_item_blond, G::normal_rank_2_item_silver, G::normal_rank_2_item_gold},
    {G::normal_rank_3_item_blond, G::normal_rank_3_item_silver, G::normal_rank_3_item_gold},
    {G::normal_rank_4_item_blond, G::normal_rank_4_item_silver, G::normal_rank_4_item_gold},
    {G::normal_rank_5_item_blond, G::normal_rank_5_item_silver, G::normal_rank_5_item_gold},
    {G::normal_rank_6_item_blond, G::normal_rank_6_item_silver, G::normal_rank_6_item_gold},
    {G::normal_rank_7_item_blond, G::normal_rank_7_item_silver, G::normal_rank_7_item_gold},
    {G::normal_rank_8_item_blond, G::normal_rank_8_item_silver, G::normal_rank_8_item_gold},
    {G::normal_rank_9_item_blond, G::normal_rank_9_item_silver, G::normal_rank_9_item_gold},
    {G::normal_rank_10_item_blond, G::normal_rank_10_item_silver, G::normal_rank_10_item_gold},
}};
// clang-format on

std::span<const GatyaItem::InteriorEntry> InteriorList(int32_t rank) {
    switch (rank) {
        case 1:
            return G::itemInteriorList_1;
        case 2:
            return G::itemInteriorList_2;
        case 3:
            return G::itemInteriorList_3;
        case 4:
            return G::itemInteriorList_4;
        case 5:
            return G::itemInteriorList_5;
        // An empty list stands for an unknown rank: RestInterior then finds nothing left, and
        // GetNotGetInterior returns early.
        default:
            return {};
    }
}

// Every position has the same standing, so repeating an id in a table is what makes it likelier.
// The table must not be empty.
int32_t Pick(std::span<const int32_t> table) {
    return table[size_t(AppData::Random(int32_t(table.size())))];
}

core::String Number(int32_t v) {
    return core::String::FromLatin1(std::to_string(v));
}

// Arguments for several marks travel in one string, separated by tabs, in the order <0>, <1>.
core::String LT(const core::String& text, const core::String& args) {
    return tovel::vanta::net::TovelText::LT(text, args);
}

core::String Medals(int32_t n) {
    return LT(core::String(u"満足ﾒﾀﾞﾙ <0>枚"), Number(n));
}

core::String TripItemName(int32_t item) {
    return trip::MoveItem::GetName(item);
}

// Serves both as the test for a medal prize and as its amount. The ids lie in two blocks because
// 45..54 belong to other prizes.
int32_t MedalsOf(int32_t id) {
    if (id >= 30 && id <= 44)
        return kMedals30[size_t(id - 30)];
    if (id >= 55 && id <= 59)
        return kMedals55[size_t(id - 55)];
    return 0;
}

// GameForm::GetAvailProductAmount: the unlocked production areas.
int32_t AvailProductAmount() {
    int32_t n = 0;
    // Each open area adds 1, as a bool converts to 0 or 1.
    for (bool on : state::WorldState::Get().prouctionAvailable_)
        n += on;
    return n;
}

}  // namespace

GatyaItem::Campaign& GatyaItem::CampaignState() {
    // Built on first use and shared by the whole program, so every caller sees the same campaign
    // place.
    static Campaign state;
    return state;
}

// Medal prizes 30..44 and 55..59 fall through to 0, as does an id outside the master such as -1.
int32_t GatyaItem::TypeOf(int32_t id) {
    if (id == 0 || (id >= 25 && id <= 29) || (id >= 45 && id <= 48) || (id >= 60 && id <= 63))
        return 1;
    if (id >= 1 && id <= 24)
        return 2;
    if (id >= 49 && id <= 53)
        return 3;
    if (id == 54)
        return 4;
    return 0;
}

core::String GatyaItem::GetName(int32_t id) {
    if (id == 0)
        return core::String(u"創作ﾎﾟｲﾝﾄ全回復");
    if (id >= 1 && id <= 24) {
        const Set& s = kSets[size_t(id - 1)];
        // kSets views string literals, which last as long as the program, so the characters behind
        // the static string stay valid.
        return LT(core::String(u"<0>ｾｯﾄ <1>個"),
                  core::String::Static(s.sweet.data(), int32_t(s.sweet.size())) +
                      core::String(u"\t") + Number(s.count));
    }
    if (id >= 25 && id <= 29)
        return Medals(kMedals25[size_t(id - 25)]);
    if (MedalsOf(id))
        return Medals(MedalsOf(id));
    // Prizes 45..48 are trip items 59..62, one of each.
    if (id >= 45 && id <= 48)
        return TripItemName(59 + id - 45);
    if (id >= 49 && id <= 53)
        return core::String(u"珍しいｲﾝﾃﾘｱ");
    if (id == 54)
        return core::String(u"創作P 限界+1");
    // The same trip items 59..62 as prizes 45..48, but three at a time: prize 62 is three of item
    // 61.
    if (id >= 60 && id <= 63)
        return LT(core::String(u"<0><1>個"),
                  TripItemName(59 + id - 60) + core::String(u"\t") + Number(3));
    // An id without a prize, such as -1, has an empty name.
    return core::String(u"");
}

std::array<int32_t, 2> GatyaItem::GetAction(int32_t masuID) {
    // {-1, -1} tells the caller that no interior part was given; only the interior branch replaces
    // it.
    getAction = {-1, -1};
    if (id_ >= 1 && id_ <= 24) {
        const Set& s = kSets[size_t(id_ - 1)];
        sweets::AddHaveItem(s.item, s.count);
    } else if (MedalsOf(id_)) {
        AppData::GetInstance()->AddGetMedalEstimate(MedalsOf(id_));
    } else if (id_ >= 45 && id_ <= 48) {
        trip::Trip::AddNewMoveItem(59 + id_ - 45, 1);
    } else if (id_ >= 49 && id_ <= 53) {
        // An exhausted list enables the entry left from before, as the game does.
        const auto entry = GetNotGetInterior(id_ - 48);
        // Prize 49 searches list 1 and prize 53 list 5. The entry is a kind and a style id, and
        // the caller gets the same pair back.
        AppData::EnableInterior(entry[0], entry[1]);
        getAction = entry;
    } else if (id_ == 54) {
        AppData* app = AppData::GetInstance();
        app->SetFlagGatyaGetSousakuPointUp(true);
        // GetNowAppearItemRare reads this count and stops offering the prize once it reaches 5.
        app->AddGatyaGetSousakuAmount();
    } else if (id_ >= 60 && id_ <= 63) {
        trip::Trip::AddNewMoveItem(59 + id_ - 60, 3);
    }
    Campaign& c = CampaignState();
    // Only the square that holds the campaign prize frees the place; stopping on another leaves it
    // taken. Once freed, the next gold draw of a running campaign can put a new one on the reel.
    if (AppData::CheckGatyaCampaignNow() && masuID == c.addedCampaignRareMasuID_) {
        c.addedCampaignRare_ = false;
        c.addedCampaignRareMasuID_ = -1;
    }
    return getAction;
}

int32_t GatyaItem::GetNowAppearItemNormal(int32_t rank, int32_t box) {
    // Refuses bad indexes before any random number is drawn; the answer is then prize 0.
    if (rank < 0 || rank > 9 || box < 0 || box > 2)
        return 0;
    return Pick(kNormalTables[size_t(rank)][size_t(box)]);
}

// The order of the steps is their priority: the table's pick, then interior, then creation limit,
// then campaign, each overwriting the one before. The swap for few production areas comes last, so
// it applies to a campaign prize too.
int32_t GatyaItem::GetNowAppearItemRare(int32_t rank, int32_t box, int32_t masuID,
                                        const LotterySquares& squares) {
    const bool ranked = rank >= 0 && rank <= 9;
    int32_t a = 0;
    if (box == 2) {
        a = ranked ? Pick(kRareTables[size_t(rank)][2]) : 0;
        if (squares.CheckAddSlotInterior() && AppData::Random(3) == 1 && ranked) {
            // Two ranks share one list: ranks 0 and 1 use level 1, ranks 8 and 9 level 5. Rank 7
            // gives level 4 and so prize 52. A list with nothing left keeps the table's pick.
            const int32_t level = rank / 2 + 1;
            if (RestInterior(level))
                a = 48 + level;
        }
        // The limit can be raised five times by this prize. When this draw succeeds it replaces an
        // interior prize chosen just above.
        if (squares.CheckAddSlotSousakuMaxUp() &&
            AppData::GetInstance()->GetGatyaGetSousakuAmount() < 5 && AppData::Random(3) == 0)
            a = G_ID_SOUSAKU_MAX_UP;
    } else if (box == 0 || box == 1) {
        a = ranked ? Pick(kRareTables[size_t(rank)][size_t(box)]) : 0;
    }
    Campaign& c = CampaignState();
    // A campaign puts at most one such prize out at a time. It comes from the gold tables of ranks
    // 8 to 10, whatever rank the slot has, and the square is remembered so that GetAction can free
    // the place.
    if (AppData::CheckGatyaCampaignNow() && box == 2 && !c.addedCampaignRare_) {
        const int32_t k = AppData::Random(3);
        a = Pick(kRareTables[size_t(7 + k)][2]);
        c.addedCampaignRare_ = true;
        c.addedCampaignRareMasuID_ = masuID;
    }
    const bool fewSet =
        a == 3 || a == 5 || a == 10 || a == 11 || a == 12 || a == 18 || a == 22 || a == 24;
    // With three or fewer production areas open, these sets give way to medals: ranks 0..2 get 50,
    // ranks 3..5 get 60 and ranks 6..9 get 70. A rank outside 0..9 keeps its prize.
    if (AvailProductAmount() <= 3 && fewSet && ranked)
        a = rank <= 2 ? G_ID_MEDAL_50 : rank <= 5 ? G_ID_MEDAL_60 : G_ID_MEDAL_70;
    return a;
}

std::array<int32_t, 2> GatyaItem::GetNotGetInterior(int32_t rank) {
    const auto list = InteriorList(rank);
    if (list.empty())
        return notGet;
    const int32_t n = int32_t(list.size());
    // A random start with a walk round the list looks at each entry at most once and still finds
    // the last one left. With 8 entries and start 6 the order is 6, 7, 0, 1 and so on to 5.
    const int32_t s = AppData::Random(n);
    for (int32_t k = 0; k < n; ++k) {
        nowCheck = list[size_t((s + k) % n)];
        if (!CheckHaveInterior(nowCheck[0], nowCheck[1])) {
            notGet = nowCheck;
            break;
        }
    }
    return notGet;
}

// A kind outside 0..7, or a style id beyond its list, counts as not owned.
bool GatyaItem::CheckHaveInterior(int32_t kind, int32_t id) {
    const auto& ctx = state::GameContext::Current();
    // Generic because the lists may differ in type; the range test comes before the element is
    // read.
    auto owned = [id](const auto& list) {
        return id >= 0 && size_t(id) < list.size() && list[size_t(id)];
    };
    switch (kind) {
        case 0:
            return owned(ctx.interiorAvailYane_);
        case 1:
            return owned(ctx.interiorAvailHisashi_);
        case 2:
            return owned(ctx.interiorAvailHashira_);
        case 3:
            return owned(ctx.interiorAvailGenkan_);
        case 4:
            return owned(ctx.interiorAvailInnerShop_);
        case 5:
            return owned(ctx.interiorAvailKadan_);
        case 6:
            return owned(ctx.interiorAvailTable_);
        case 7:
            return owned(ctx.interiorAvailShutter_);
        default:
            return false;
    }
}

// Stops at the first entry not owned. An unknown rank has no entries and answers false.
bool GatyaItem::RestInterior(int32_t rank) {
    for (const InteriorEntry& e : InteriorList(rank))
        if (!CheckHaveInterior(e[0], e[1]))
            return true;
    return false;
}

}  // namespace game::data
