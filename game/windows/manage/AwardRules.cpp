// The award table, the rank arithmetic, the three sums a shop is judged by
// and the prizes.

#include <algorithm>

#include "game/boot/MyFormBase.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/MaterialRules.h"
#include "game/sweets/SweetMaterial.h"
#include "game/windows/manage/Awards.h"

namespace game::windows::manage {

using state::AppData;

namespace {

using S = state::SaveI;

// The row order matters: AwardOf indexes by id minus 1, so the rows must follow AwardId, level by
// level and, within a level, clerks, materials, satisfaction. Satisfaction at level 2 has id 6 and
// is the sixth row.
constexpr std::array<Award, AWARD_COUNT> kAwards{{
    {AWARD_CLERK, 1, AWARD_NAME_CLERK_1, RANKING_CLERK_1, 50, 1, S::SAVEI_GET_P_AWARD_CLE_1},
    {AWARD_MATERIAL, 1, AWARD_NAME_MATERIAL_1, RANKING_MATERIAL_1, 50, 1,
     S::SAVEI_GET_P_AWARD_MAT_1},
    {AWARD_SATISFACTION, 1, AWARD_NAME_SATIS_1, RANKING_SATISFACTION_1, 50, 1,
     S::SAVEI_GET_P_AWARD_SAT_1},
    {AWARD_CLERK, 2, AWARD_NAME_CLERK_2, RANKING_CLERK_2, 40, 1, S::SAVEI_GET_P_AWARD_CLE_2},
    {AWARD_MATERIAL, 2, AWARD_NAME_MATERIAL_2, RANKING_MATERIAL_2, 40, 1,
     S::SAVEI_GET_P_AWARD_MAT_2},
    {AWARD_SATISFACTION, 2, AWARD_NAME_SATIS_2, RANKING_SATISFACTION_2, 40, 1,
     S::SAVEI_GET_P_AWARD_SAT_2},
    {AWARD_CLERK, 3, AWARD_NAME_CLERK_3, RANKING_CLERK_3, 25, 2, S::SAVEI_GET_P_AWARD_CLE_3},
    {AWARD_MATERIAL, 3, AWARD_NAME_MATERIAL_3, RANKING_MATERIAL_3, 25, 2,
     S::SAVEI_GET_P_AWARD_MAT_3},
    {AWARD_SATISFACTION, 3, AWARD_NAME_SATIS_3, RANKING_SATISFACTION_3, 25, 2,
     S::SAVEI_GET_P_AWARD_SAT_3},
    {AWARD_CLERK, 4, AWARD_NAME_CLERK_4, RANKING_CLERK_4, 20, 3, S::SAVEI_GET_P_AWARD_CLE_4},
    {AWARD_MATERIAL, 4, AWARD_NAME_MATERIAL_4, RANKING_MATERIAL_4, 20, 3,
     S::SAVEI_GET_P_AWARD_MAT_4},
    {AWARD_SATISFACTION, 4, AWARD_NAME_SATIS_4, RANKING_SATISFACTION_4, 20, 3,
     S::SAVEI_GET_P_AWARD_SAT_4},
}};

// The id's offset within a level: clerks first, then materials, then
// satisfaction.
constexpr int32_t Offset(int32_t category) {
    // Ids put materials before satisfaction, while the text tables indexed by category put
    // satisfaction second, so the category value itself cannot serve as the offset.
    return category == AWARD_CLERK ? 1 : category == AWARD_MATERIAL ? 2 : 3;
}

std::array<core::String, AWARD_COUNT>& Names() {
    static std::array<core::String, AWARD_COUNT> names;
    return names;
}
bool& NamesReady() {
    static bool ready = false;
    return ready;
}

// Nothing calls it but the per-category rankings, which nothing calls.
int32_t LevelTarget(int32_t category, int32_t lv) {
    const Award* a = AwardOf(AwardId(category, lv));
    return a ? a->target : 0;
}

// Bases that are made only from a set item the player owns.
bool NeedsSetItem(int32_t id, int32_t& item) {
    // The first row naming the material decides, and item is written only when the result is true.
    // Material 2 is let through even if the table lists it.
    for (const auto& s : sweets::kSetItems) {
        if (s.material == id && id != 2) {
            item = s.item;
            return true;
        }
    }
    return false;
}

}  // namespace

const Award* AwardOf(int32_t entryId) {
    // Ids start at 1, so 0 and anything past the table give null. The other functions use this as
    // their range check before indexing by id.
    return entryId >= 1 && entryId <= AWARD_COUNT ? &kAwards[size_t(entryId - 1)] : nullptr;
}

int32_t AwardId(int32_t category, int32_t level) {
    // 0 means no such award, and AwardOf turns it into null. Materials at level 2 give 3 * 1 + 2 =
    // 5.
    if (level < 1 || level > AWARD_LEVELS || category < AWARD_CLERK || category > AWARD_MATERIAL)
        return 0;
    return 3 * (level - 1) + Offset(category);
}

void TranslateAwardNames() {
    // Each call rebuilds all the names, not just the first one, so references handed out by
    // AwardName see the new text.
    for (size_t i = 0; i < kAwards.size(); ++i)
        Names()[i] = boot::MyFormBase::LT(core::String(std::u16string_view(kAwards[i].name)));
    NamesReady() = true;
}

const core::String& AwardName(int32_t entryId) {
    static const core::String none(u"");
    if (!AwardOf(entryId))
        return none;
    if (!NamesReady())
        TranslateAwardNames();
    return Names()[size_t(entryId - 1)];
}

// Turns the percentage of the target reached into a rank, each band with its own slope; odd
// percentages land one place lower. A score of 2100 against 2800 is 75 percent: 200 - 150 + 1 =
// 51. At 74 percent it is 650 - 592 = 58, at 100 or more it is 1. Zero percent would give 1000 and
// is capped at 999, as is a target of 0. The 64-bit product keeps a large score from overflowing.
int32_t ConvertRankingRank(int32_t score, int32_t targetScore) {
    const int64_t p = targetScore == 0 ? 0 : int64_t(score) * 100 / targetScore;
    const int64_t odd = p % 2 != 0 ? 1 : 0;
    int64_t rank;
    if (p >= 100)
        rank = 1;
    else if (p >= 75)
        rank = 200 - 2 * p + odd;
    else if (p >= 50)
        rank = 650 - 8 * p + odd;
    else if (p >= 25)
        rank = 750 - 10 * p + odd;
    else
        rank = 1000 - 20 * p + odd;
    return int32_t(std::min<int64_t>(rank, 999));
}

int32_t CulcAllClerkStatusSum() {
    const auto& clerks = save::HeldWorld::Get().clerk_;
    int64_t sum = 0;
    // Empty slots and clerks not marked as existing add nothing. Widening the first term makes the
    // whole addition 64-bit, and the clamp below brings the sum back into range.
    for (int32_t i = 0; i < int32_t(clerks.size()); ++i)
        if (const persons::Human* h = persons::ClerkAt(i); h && h->exist_)
            sum += int64_t(h->makingSpeed_) + h->speed_ + h->charge_;
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t CulcAllCustomerLvSum() {
    const auto& pool = save::HeldWorld::Get().humans_;
    int64_t sum = 0;
    // Clerks are left out here even when they sit in the pool, and so are people whose
    // comeAmountLimit_ is still 0.
    for (int32_t i = 0; i < int32_t(pool.size()); ++i)
        if (const persons::Human* h = persons::PoolPerson(i);
            h && !h->flagClerk_ && h->comeAmountLimit_ > 0)
            sum += h->money_lv_;
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t CulcAllMaterialLvSum() {
    const auto& avail = state::WorldState::Get().availList_;
    int64_t sum = 0;
    for (int32_t id = 0; id < sweets::Material::MATERIAL_ALL; ++id) {
        if (!avail[size_t(id)])
            continue;
        const auto m = sweets::MaterialList::At(id);
        if (!m)
            continue;
        // A main material tied to a set item counts only while the player owns at least one of
        // that item; other genres skip the test.
        int32_t item = 0;
        if (m->genre_ == sweets::Material::GENRE_MAIN && NeedsSetItem(m->id_, item) &&
            making::GetKindItem(item) <= 0)
            continue;
        sum += m->lv_;
    }
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t CulcRanking_clerk_score(int32_t lv) {
    return ConvertRankingRank(CulcAllClerkStatusSum(), LevelTarget(AWARD_CLERK, lv));
}
int32_t CulcRanking_satisfaction_score(int32_t lv) {
    return ConvertRankingRank(CulcAllCustomerLvSum(), LevelTarget(AWARD_SATISFACTION, lv));
}
int32_t CulcRanking_material_score(int32_t lv) {
    return ConvertRankingRank(CulcAllMaterialLvSum(), LevelTarget(AWARD_MATERIAL, lv));
}

int32_t CategorySum(int32_t category) {
    switch (category) {
        case AWARD_CLERK:
            return CulcAllClerkStatusSum();
        case AWARD_SATISFACTION:
            return CulcAllCustomerLvSum();
        case AWARD_MATERIAL:
            return CulcAllMaterialLvSum();
        default:
            return 0;
    }
}

int32_t AwardResult(int32_t entryId) {
    if (!AwardOf(entryId))
        return AWARD_NOT_ENTERED;
    // This array is indexed by the id itself, not by id minus 1 as kAwards is. A stored value
    // outside 1 to AWARD_NOT_ENTERED, such as a zero, reads as not entered.
    const int32_t r = AppData::Context().allAwardResult_[size_t(entryId)];
    return r >= 1 && r <= AWARD_NOT_ENTERED ? r : AWARD_NOT_ENTERED;
}

int32_t AwardResultScore(int32_t entryId) {
    if (!AwardOf(entryId))
        return 0;
    // The raw score, where 0 also covers an unknown id; the windows take 0 as no earlier result
    // and draw dashes.
    return AppData::Context().allAwardResultScore_[size_t(entryId)];
}

bool CheckAwardWin(int32_t award_id) {
    return AwardOf(award_id) && AppData::Context().allAwardResult_[size_t(award_id)] == 1;
}

int32_t NextAward(int32_t category) {
    // 0 means the category is complete. Otherwise the highest level won decides, even if a lower
    // one is not marked: clerks with level 2 won get id 7, level 3. The category must be one of
    // the three, since an unknown one gives 0 too.
    if (CheckAwardWin(AwardId(category, 4)))
        return 0;
    for (int32_t lv = 3; lv >= 1; --lv)
        if (CheckAwardWin(AwardId(category, lv)))
            return AwardId(category, lv + 1);
    return AwardId(category, 1);
}

int32_t LevelsWon(int32_t category) {
    const int32_t next = NextAward(category);
    if (next == 0)
        return AWARD_LEVELS;
    // The next award's level minus 1 is the number won, so a next award at level 3 means 2.
    return AwardOf(next) ? AwardOf(next)->level - 1 : 0;
}

int32_t GetNowAwardKindClerk() {
    return NextAward(AWARD_CLERK);
}
int32_t GetNowAwardKindMaterial() {
    return NextAward(AWARD_MATERIAL);
}
int32_t GetNowAwardKindCustomer() {
    return NextAward(AWARD_SATISFACTION);
}

int32_t GetAwardRewardMedal(int32_t entryId, int32_t rank) {
    const Award* a = AwardOf(entryId);
    int64_t m = a ? (1000 - int64_t(rank)) / a->medalDivisor : 0;
    // At least one medal is paid, even for an unknown id. The upper bound leaves room for the
    // first-place bonus: with a divisor of 50, rank 1 gives 999 / 50 = 19, then 28 after the
    // factor of 1.5.
    m = std::clamp<int64_t>(m, 1, INT32_MAX / 2);
    if (rank == 1)
        m = int64_t(double(m) * 1.5);
    return int32_t(m);
}

int32_t GetAwardRewardPremium(int32_t entryId, int32_t /*rank*/) {
    const Award* a = AwardOf(entryId);
    return a ? a->tickets : 0;
}

}  // namespace game::windows::manage
