#pragma once
// The yearly shop awards: twelve awards in three categories of four levels,
// the rank from a score against a level's target, the prizes, the entry
// window (kind 62) and the result window (kind 61), and the award record the
// accounts window shows.

#include <array>
#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::persons {
class Human;
}

namespace game::windows {
class SubForm;
}

namespace game::windows::manage {

using tovel::vanta::ui::Graphics;

// The entry window's order of categories (shared::Manage::rankingSelect_).
inline constexpr int32_t AWARD_CLERK = 0, AWARD_SATISFACTION = 1, AWARD_MATERIAL = 2;
inline constexpr int32_t AWARD_COUNT = 12, AWARD_LEVELS = 4;
// allAwardResult_ of an award never entered.
inline constexpr int32_t AWARD_NOT_ENTERED = 1000;

inline constexpr char16_t AWARD_NAME_CLERK_1[] = u"地方店員ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_CLERK_2[] = u"全国店員ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_CLERK_3[] = u"世界店員ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_CLERK_4[] = u"銀河店員ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_CLERK_5[] = u"完全制覇ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_SATIS_1[] = u"地方満足ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_SATIS_2[] = u"全国満足ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_SATIS_3[] = u"世界満足ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_SATIS_4[] = u"銀河満足ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_SATIS_5[] = u"完全制覇ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_MATERIAL_1[] = u"地方食材ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_MATERIAL_2[] = u"全国食材ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_MATERIAL_3[] = u"世界食材ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_MATERIAL_4[] = u"銀河食材ｱﾜｰﾄﾞ";
inline constexpr char16_t AWARD_NAME_MATERIAL_5[] = u"完全制覇ｱﾜｰﾄﾞ";

inline constexpr int32_t RANKING_CLERK_1 = 1500, RANKING_CLERK_2 = 2800, RANKING_CLERK_3 = 8000,
                         RANKING_CLERK_4 = 17500;
inline constexpr int32_t RANKING_SATISFACTION_1 = 50, RANKING_SATISFACTION_2 = 200,
                         RANKING_SATISFACTION_3 = 1000, RANKING_SATISFACTION_4 = 5000;
inline constexpr int32_t RANKING_MATERIAL_1 = 50, RANKING_MATERIAL_2 = 200,
                         RANKING_MATERIAL_3 = 3500, RANKING_MATERIAL_4 = 20000;

struct Award {
    int32_t category;  // AWARD_CLERK ...
    int32_t level;     // 1 .. 4
    const char16_t* name;
    int32_t target;
    int32_t medalDivisor;
    int32_t tickets;
    int32_t firstPrizeSlot;  // save int set once the first-win tickets are given
};

// Entry id 1 .. 12 to its row; null for any other id.
const Award* AwardOf(int32_t entryId);
// The category's award of a level 1 .. 4 (0 outside).
int32_t AwardId(int32_t category, int32_t level);
// The award's name in the game's language, translated once.
const core::String& AwardName(int32_t entryId);
// Translates the twelve names again (a language change).
void TranslateAwardNames();

int32_t ConvertRankingRank(int32_t score, int32_t targetScore);

int32_t CulcAllClerkStatusSum();
int32_t CulcAllCustomerLvSum();
int32_t CulcAllMaterialLvSum();
// Nothing calls these three: the result window ranks its own category.
int32_t CulcRanking_clerk_score(int32_t lv);
int32_t CulcRanking_satisfaction_score(int32_t lv);
int32_t CulcRanking_material_score(int32_t lv);
// The category's current sum (the score the award is judged by).
int32_t CategorySum(int32_t category);

bool CheckAwardWin(int32_t award_id);
int32_t GetNowAwardKindClerk();
int32_t GetNowAwardKindMaterial();
int32_t GetNowAwardKindCustomer();
// The category's next award (0 when all four are won) and levels won.
int32_t NextAward(int32_t category);
int32_t LevelsWon(int32_t category);
int32_t GetAwardRewardMedal(int32_t entryId, int32_t rank);
int32_t GetAwardRewardPremium(int32_t entryId, int32_t rank);

// The award result the game record holds for an id, read safely: a rank
// outside 1 .. 1000 reads as never entered, an id outside 1 .. 12 too.
int32_t AwardResult(int32_t entryId);
int32_t AwardResultScore(int32_t entryId);

// What the result window's rank place (0 ones, 1 tens, 2 hundreds) shows
// on a frame: nothing, a rolling random digit, or the rank's own digit.
inline constexpr int32_t kPlaceHidden = -1, kPlaceRolling = -2;
int32_t RankPlaceShown(int32_t frame, int32_t rank, int32_t place);
// The result window's message on a frame (empty between the steps).
core::String RankingMessage(int32_t frame, int32_t entryId, int32_t rank);

core::Ref<windows::SubForm> MakeShopRankingInvitationForm();
core::Ref<windows::SubForm> MakeShopRankingForm();

void DrawShopAwardInfo(Graphics* g);
void DrawItemRankGaugeSitazi(Graphics* g, int32_t x, int32_t y);
void DrawItemRankGauge(Graphics* g, int32_t x, int32_t y, int32_t val);

// What the result window asks of the shop floor's persons: one frame of a
// display clerk and its drawing. Defaults do nothing (the person's own
// update and drawing install them).
// Kinds 61 and 62 into the window class's dispatch.
void RegisterAwardKinds();

}  // namespace game::windows::manage

namespace game::windows::manage {
// The award, lottery and clear-point windows into the window class's
// dispatch; the start-up calls it once.
void InstallAwardWindowKinds();
}  // namespace game::windows::manage
