#pragma once
// The shop side of travelling sales: the running trip's values and career
// (sales level, experience, unlocks), the creation points with their
// regeneration and gauge, the owned trip items, the equipment slots, the
// treasure queue and its reveal, and the equipment's sums for the trip
// simulation. The state lives where the game keeps it: the game record's
// ints and longs and the game state's protected counters (AppData), the
// world's travelling-sales group (WorldState), the equipment slots of
// save::HeldWorld and the window class's travel part (SubFormShared); these
// operations are the only rules over it. Trip is the shop screen's
// (GameForm) half, Equip the window class's (SubForm). The members that
// draw, touch the screen or reach the window class's part are defined in
// game/travel, beside what they use.

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripItemValues.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::screen {
class GameForm;
}  // namespace game::screen

namespace game::state {
class Paint;
}  // namespace game::state

namespace game::sweets {
class Sweets;
}

namespace game::trip {

class Trip {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    // ---- running values and career

    static constexpr int32_t MOVE_SALES_STAMINA_DEFAULT = 100, MOVE_SALES_SALES_LV_DEFAULT = 1,
                             MOVE_SALES_CHARM_DEFAULT = 0, MOVE_SALES_KUTIKOMI_DEFAULT = 0,
                             MOVE_SALES_URIAGE_DEFAULT = 0;
    static constexpr int32_t MOVE_EXP_MAX = 999999999;
    static constexpr int32_t MOVE_LEVEL_CURVE = 99;
    static constexpr std::array<int32_t, 11> MOVE_PLACE_AVAIL_LV{1,  3,  5,  9,  16, 21,
                                                                 25, 29, 36, 41, 48};
    static constexpr std::array<int32_t, 5> MOVE_TIME_AVAIL_LV{1, 2, 6, 12, 19};
    static constexpr std::array<int32_t, 8> MOVE_PLAN_AVAIL_LV{1, 4, 10, 17, 23, 30, 38, 46};

    static void InitMoveSalesStamina();
    static void InitMoveSalesSalesLv();
    static void InitMoveSalesCharm();
    static void InitMoveSalesKutikomi();
    static void InitMoveSalesUriageSum();
    static int32_t GetMoveSalesStamina();
    // Nothing calls it.
    static int32_t GetMoveSalesSalesLv();
    static int32_t GetMoveSalesCharm();
    static int32_t GetMoveSalesKutikomi();
    static int32_t GetMoveSalesUriageSum();
    static void SetMoveSalesStamina(int32_t v);
    static void SetMoveSalesSalesLv(int32_t v);
    static void SetMoveSalesCharm(int32_t v);
    static void SetMoveSalesKutikomi(int32_t v);
    static void SetMoveSalesUriageSum(int32_t v);
    static void InitAllMovaSalesParam();

    static int64_t GetMoveSalesEndTime();
    static void SetMoveSalesEndTime(int64_t endtime);
    static void InitMoveSalesTime();
    static bool CheckMoveSalesNow();
    static int32_t GetMoveSellRestTime();

    static int32_t GetNowDefaultHp();
    static int32_t GetMoveSaleLv();
    static void AddMoveSaleLv(int32_t add);
    static int32_t GetMoveSaleExp();
    static void AddMoveSaleExp(int32_t add);
    static void CheckMoveSaleLevelUp();
    static void MoveSaleLevelUp();
    static int32_t GetNextSaleLevelPercent(int32_t currentExp);

    static int32_t GetMoveAvailPlaceAmount(int32_t lv);
    static int32_t GetMoveAvailTimeAmount(int32_t lv);
    static int32_t GetMoveAvailPlanAmount(int32_t lv);
    static bool CheckMoveFirstActDone();
    // The running trip's timeline holds events; emptied.
    static bool TripUnderWay();
    static void ClearTimeline();
    static bool CheckMoveSaleAvail();
    static void MoveSellCheckNewEvent();
    // Nothing calls it; the tests do.
    // The notice the last unlock composed; nothing shows it.
    static core::String LastNewEventNotice();

    // Nothing calls it.
    static int32_t GetReduceStaminaFromLike(int32_t likePoint);
    // Nothing calls it.
    static int32_t GetMagBuyAmountFromLike(int32_t likePoint);

    // ---- creation points

    static constexpr int32_t MAKE_POINT_MAX = 99;
    static constexpr int32_t HEAL_MAKE_POINT_TIME = 600;  // seconds a point
    static constexpr int32_t SHOW_MAKE_POINT_FRAMES = 60;
    static constexpr int32_t ITEM_MAKE_MAX_UP = 37;
    // The gauge's touch area: key 11's value (state bit 2048).
    static constexpr int32_t KEY_HEAL_MAKE_POINT = 11;
    static constexpr int32_t RESEFFECT_SEB_MAKE_WAIT_FRAME = 54;
    static constexpr int32_t RESEFFECT_ANIM_HEAL_MAKE_POINT = 10;
    static constexpr int32_t RESCOM_SEB_MOVE_SALE_NUM_MONEY = 214;
    static constexpr int32_t RESCOM_SEB_NUM_HEAL_TIME = 216;
    static constexpr int32_t RESCOM_SEB_HEAL_TIME_CORON = 217;

    static int32_t GetMakePointNow();
    static int32_t GetMakePointLimit();
    static void AddMakePoint(int32_t add);
    static void SubMakePoint(int32_t sub);
    static void SetMakePointNow(int32_t value);
    static void SetMakePointLimit(int32_t value);
    static void ExtendMakePointLimit(int32_t extend);
    static void CheckMakePointLimit();
    static void HealMakePoint(int32_t add, const core::String& tempS);
    // Nothing calls it.
    static void HealMakePoint(int32_t add);
    static void FullHealMakePoint();
    static void AddHaveMakeMaxUp();
    // Nothing calls it.
    static void AddShopMakeMaxUp();
    static void CheckHealMakePointTime(int32_t sec);
    static void CheckHealMakePointTimeOffLineTime(int64_t offTime);
    static int32_t GetHealWaitTime();
    static void SetHealWaitTime(int32_t seconds);
    // The one-time beginner heal, run by the shop screen on every update.
    static void AutoHealMakePoint(screen::GameForm& form);
    // A tap on the gauge's area: the full-points talk, or the ticket question
    // (kept in the screen's dialog_). AnswerHealMakePoint takes its answer
    // (0 is "はい") when the question closes.
    // Nothing calls these two: the shop's tick asks on the pound key itself.
    static void TouchHealMakePoint(screen::GameForm& form);
    static void AnswerHealMakePoint(screen::GameForm& form, int32_t result);
    static void SetShowMakePointTime(int32_t frame);
    static void UpdateShowMakePointTime();
    static void DrawMakePoint(Graphics* g, int32_t off_x, int32_t off_y, bool offsetEnable);
    static void DrawMakePoint(Graphics* g, int32_t off_x, int32_t off_y) {
        DrawMakePoint(g, off_x, off_y, false);
    }
    static void SetTouchHealMakePoint(Graphics* g);
    static void DrawHealMakePointEffect(Graphics* g);

    // ---- owned items, slots, treasures

    static constexpr int32_t ID_ITEM_ALL = 63;
    static constexpr int32_t EQUIP_SLOT_ALL = 5;
    static constexpr int32_t ITEM_AMOUNT_MAX = 99;
    static constexpr int32_t COUNT_NOT_TRESURE_MAX = 999;
    static constexpr int32_t KIND_GET_ITEM_NORMAL = 36, KIND_GET_ITEM_UNCOMMON = 39,
                             KIND_GET_ITEM_RARE = 40;
    static constexpr int32_t TRESURE_FUKIDASHI_ZEPPIN = 5, TRESURE_FUKIDASHI_HOO = 14,
                             TRESURE_FUKIDASHI_OLU = 15, TRESURE_FUKIDASHI_OO = 19,
                             TRESURE_FUKIDASHI_SAIKOU = 26, TRESURE_FUKIDASHI_YATTAA = 44;

    static void AddNewMoveItem(int32_t id) { AddNewMoveItem(id, 1); }
    static void AddNewMoveItem(int32_t id, int32_t amount);
    static void SubNewMoveItem(int32_t id) { SubNewMoveItem(id, 1); }
    static void SubNewMoveItem(int32_t id, int32_t amount);
    static void CheckEquipItemLimit(int32_t id);
    static void CheckEquipAmountLimit();
    static bool CheckEquipItemHave(int32_t id);
    static bool CheckEquipItemId(int32_t itemId);
    static int32_t GetNowItemSlotAmount();
    // Nothing calls it.
    static void GetBackEquipItem();
    static int32_t GetNowMaxCargo();

    static int32_t GetNowTresureAmount();
    static int32_t GetRare1Amount();
    static int32_t GetRare2Amount();
    static int32_t GetRare3Amount();
    static TimelineEntry SeekRewardAt(int32_t at);
    static void InitTresureEvent();
    static bool CheckDrawTresureEvent();
    static void SwapStockItemToEventItem();
    static void UpdateEventItem();
    static void GetItemEvent(int32_t tresureKind, int32_t param);
    static void SwapTresureItemToHaveItem(int32_t id);
    static void DoRewardEvent(int32_t param);
    static void AllShelfBonusAppearance(int32_t bonus);
    static void AllShelfBonusTaste(int32_t bonus);
    static void AllShelfBonusFlavor(int32_t bonus);
    static void AllShelfBonusPrice(int32_t bonus);
    static void DoTresureMedal();
    static void InitTresureGetBuf();
    static void AddCountNotTresureRare(int32_t add);
    static void AddCountNotTresureUncommon(int32_t add);
    static int32_t GetCountNotTresureRare();
    static int32_t GetCountNotTresureUncommon();
    static void InitCountNotTresureRare();
    static void InitCountNotTresureUncommon();

    // ---- the trip's simulation at departure

    // Simulates the whole trip into the running timeline, which is empty.
    static void CulcMoveSaleAll();
    static void CulcMoveSaleAllCustomerId();
    // The purchase and treasure of the customer who just arrived at regular
    // slot taskAmount.
    static void WarikomiComeCustomer(bool dammy, int32_t taskAmount);
    static int32_t CheckMoveCustomerLikeSweets(const sweets::Sweets& saleSweets,
                                               int32_t comeCustomerId, int32_t comeCustomerType);
    static int32_t GetPerSecondFromPlace(int32_t placeId);

    // ---- the trip's progress and end

    static constexpr int32_t MOVE_START_FRAMES = 140, MOVE_END_FRAMES = 160,
                             TRESURE_WAIT_FRAMES = 50;
    // Both once a frame, in this order, whatever form is on top.
    static void UpdateMoveTrack();
    static void UpdateMoveSaleAll();
    static int32_t GetReleasedEvent();
    static bool CheckAllMoveEventActed();
    static int32_t GetNowLogReleasedEvent();
    // Closes the running timeline: -1 a return; any other value a failed
    // return, the timeline cut after its last revealed event (event 0 kept).
    static void EndMoveSales(int32_t endTask);
    static void GetMoveSalesMoney();
    static void SaveLogToPastLog();
    static void CopyVector(const Timeline& src, Timeline& dst);
    static int32_t GetMoveSellSucret1Amount();
    static int32_t GetMoveSellSucret2Amount();
    static int32_t GetMoveSellSucret3Amount();
    static void SetMoveSalesSucret(int32_t id, const sweets::Sweets& setSweets);
    // Nothing calls it.
    static void RepeatMakeRareMochi(int32_t repeat);

    // ---- the trip's status on the shop screen

    static constexpr int32_t RESCOM_SEB_TRACK = 53, RESCOM_SEB_NUMBER00 = 58,
                             RESCOM_SEB_NUMBER00_GREEN = 120, RESCOM_SEB_MOVE_SELL_INFO_BAR = 207,
                             RESCOM_SEB_TRESURE_BOX = 218, RESCOM_SEB_TRESURE_BOTTOM = 219,
                             RESCOM_SEB_OPEN_CLERK = 220, RESCOM_SEB_TRESURE_BOTTOM_GET = 221,
                             RESCOM_SEB_TRESURE_BOTTOM_CLOSE = 222, RESCOM_SEB_MAMONAKU = 384;
    static constexpr int32_t RESEFFECT_SEB_MOVE_REWARD_ICON = 52,
                             RESEFFECT_SEB_MOVE_SELL_MINI_WINDOW = 56,
                             RESEFFECT_SEB_MINI_TRACK = 57, RESEFFECT_SEB_MOVE_INFO_NET_FAILED = 98;
    static constexpr int32_t RESBACK_IMG_BACK_MINI_SHOP = 31;
    static void DrawMiniMoveSalesParam(Graphics* g, int32_t temp_y, bool timeZero);
    static void DrawMoveSalesParam(Graphics* g, int32_t y);
    static void DrawMailOrderProgress(Graphics* g, int32_t gameH);
    static void DrawTresureEventBottom(Graphics* g);
    // The same onto any painter (a test's recorder).
    static void DrawMoveSalesParam(const state::Paint& p, int32_t y);
    // Nothing calls these two but the tests.
    static void DrawMiniMoveSalesParam(const state::Paint& p, int32_t temp_y, bool timeZero);
    static void DrawMailOrderProgress(const state::Paint& p, int32_t gameH);
    static void DrawTresureEventBottom(const state::Paint& p);
    // The vertical offset the small panel and the truck strip follow the
    // pop-up strip by.
    static int32_t PopupOffset();
};

// The window class's half: sums over the open, non-empty equipment slots.
class Equip {
  public:
    static constexpr int32_t DROP_BOOST_MAX = 700;
    static constexpr int32_t ID_MOVE_ITEM_RARE_UP_1 = 15, ID_MOVE_ITEM_RARE_UP_5 = 19;

    static int32_t GetEquipHaveAmount(int32_t id);
    static bool CheckItemEquip(int32_t id);
    static int32_t GetEquipStamina();
    static int32_t GetEquipCharm();
    static int32_t GetEquipKutikomi();
    static int32_t GetEquipTresure() { return 0; }
    static int32_t GetEquipWeight();
    static int32_t GetEquipItemBoost();
    static double GetEquipStaminaUpMag();
    static double GetEquipCharmUpMag();
    static double GetEquipKutikomiUpMag();
    static double GetEquipStaminaReduceMag();
    static double GetEquipCharmReduceMag();
    static double GetEquipKutikomiReduceMag();
    static int32_t GetBonusCharm();
    static int32_t GetBonusKutikomi();
    static void AddDropBoost(int32_t add);
    static int32_t GetDropBoost();
};

// Where a treasure slot's own reveal ends on its count, by rarity: the
// balloon comes at the offset + 47, the payout at + 40.
int32_t RevealOffset(int32_t rarity);

}  // namespace game::trip
