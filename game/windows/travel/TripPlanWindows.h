#pragma once
// The trip planning windows: the order screen (kind 20) with its mail-order
// result (19) and the trip menu panel of the log window, the place, time and
// plan windows (68, 69, 64), the equipment window (63), the trip recipe list
// (66), the set-sweet window (67), the trip-sweet window (70) and the place
// customer panel. The plan they write is save::HeldWorld's (the copy the
// game record keeps); the cursors are SubFormShared's travel and recipe
// parts. The trip's rules stay in game/travel.

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/state/Painter.h"
#include "game/windows/SubForm.h"

namespace game::sweets {
class Sweets;
}

namespace game::windows {
class KindRegistry;
}

namespace game::windows::travel {

using core::Ref;
using core::String;
using state::Paint;
using windows::SubForm;

// ---- the plan and its sums (TripPlanning.cpp)

constexpr int32_t PLAN_ALL = 8, PLACE_ALL = 11, TIME_ALL = 5;
constexpr int32_t ORDER_ROW_PLACE = 0, ORDER_ROW_TIME = 1, ORDER_ROW_PLAN = 2, ORDER_ROW_EQUIP = 3,
                  ORDER_ROW_SWEETS = 4, ORDER_ROW_DEPART = 5;

// The chosen plan, element 0 of planNow_ (-1: none).
int32_t ChosenPlan();
// 0 for -1, else the chosen minutes, whatever the id is otherwise.
int32_t GetPlanNeedTime(int32_t id);
// The trip's length split for the end time: minutes and no seconds, or
// under event_minute_to_second the minutes counted as seconds.
int32_t GetAllPlanTimeHour();
int32_t GetAllPlanTimeMinute();
// The seconds from departure to the trip's end.
int64_t TripSeconds();
// The ratio the stamina advice picks its text by (0 without a place
// factor or a time).
int32_t MoveSellAdviceRatio();
String GetMoveSellAdvice();
void InitMoveSellSucret(sweets::Sweets& s);
// Nothing calls these three: the pre-simulation weighs each sweet, not the sums.
int32_t GetMoveSweetsAppSum();
int32_t GetMoveSweetsTasSum();
int32_t GetMoveSweetsFlaSum();
String GetTacticsName(int32_t id);
String GetTacticsString_1(int32_t id);
String GetTacticsString_a_1(int32_t id);
String GetTacticsString_b_1(int32_t id);
// Written into the window's own pair and returned; unchanged outside 0..7.
const std::array<String, 2>& GetTacticsSkillName(SubForm& w, int32_t id);
void InitEquipItem();
int32_t CulcTargetPlaceAchievement(const std::array<int32_t, 97>& thisPlaceCustomer);
int32_t CulcMoveSellPlaceAchievement(int32_t placeId);
// A trip sweet counts as set while it holds pieces.
bool SweetSet(int32_t slot);
// The recipe id of trip slot 0..2 (moveSucret1_recipeId ..), and the
// recipe list index the slot's sweet came from (nowMoveSucret_1 ..).
int32_t& SlotRecipeId(int32_t slot);
int32_t& SlotListIndex(int32_t slot);
// Trip slot emptied: its sweet, recipe id and list index.
void ClearTripSweet(int32_t slot);
// Recipe id -> its index among the owned recipes, -1 when not owned.
int32_t RecipeListIndex(int32_t recipeId);

// ---- the order screen (OrderScreen.cpp)

// Where equipment slot i of n stands, and the cursor's x over it.
int32_t SlotX(int32_t slots, int32_t i);
int32_t SlotCursorX(int32_t slots, int32_t i);
// The cursor coupling between the equipment and the sweet slots.
int32_t SweetUnderEquip(int32_t slots, int32_t equip);
int32_t EquipUnderSweet(int32_t slots, int32_t sweet);
// The headroom digits: min(|h|, 50) in the normal set, or the red one when
// the equipment outweighs the cargo.
struct Headroom {
    int32_t value;
    int32_t digits;
};
Headroom CargoHeadroom(int32_t maxCargo, int32_t weight);
// Shown while the cargo is short and (frame / 14) is even.
bool OverweightMarkShown(int32_t maxCargo, int32_t weight, int32_t frame);
// The time row's text: "30分", "1時間" .. (empty for -1).
String TimeText(int32_t minutes);
// The place row's text (place 10 shortened).
String PlaceText(int32_t place);
// Whether the row under the drawing window offers "外す".
bool OffersRemove(const SubForm& drawing);

Ref<SubForm> MakeMailOrderSelectForm();
// The screen in the current origin; setTouch: its own pass (soft keys and
// touch areas), else the background of a window over it.
void DrawMoveOrderSelect(SubForm& w, const Paint& g, bool setTouch);
// The answer "はい": the trip simulated and started, the screen closed.
void Depart(SubForm& w);
Ref<SubForm> MakeMailOrderResultForm();
void DrawMailOrderResult(SubForm& w, const Paint& g);

// ---- the place, time and plan windows (PlaceTimePlan.cpp)

// The last entry of the place window for a unlocked places.
int32_t PlaceLastEntry(int32_t unlocked);
// The plan window's grid keys.
int32_t PlanAfterKey(int32_t plan, int32_t key);
// The end of a trip of T minutes started at hour:minute on month/day.
struct EndTime {
    int32_t month, day, hour, minute;
};
EndTime PlanEndTime(int32_t hour, int32_t minute, int32_t minutes, int32_t month, int32_t day,
                    int32_t nextMonth, int32_t nextDay);
// "現在時刻"/"終了予定" with the hour padded with a space, the minute with 0.
String ClockText(std::u16string_view pattern, const EndTime& t);
Ref<SubForm> MakeSelectPlaceForm();
Ref<SubForm> MakeSelectTimeForm();
Ref<SubForm> MakeSelectPlanForm();

// ---- the equipment and sweet windows (EquipSweetWindows.cpp)

Ref<SubForm> MakeSelectEquipForm();
Ref<SubForm> MakeSelectMoveSaleRecipeForm();
Ref<SubForm> MakeSetMoveSaleSucretInfoWindow(const String& text, const sweets::Sweets& sweets);
Ref<SubForm> MakeMoveSucretInfoWindow(const String& text, const sweets::Sweets& sweets);

// ---- the place customer panel (PlaceCustomers.cpp)

void SetNowAppearCustomer();
void DrawAppearCustomerInfo(const Paint& g, int32_t placeId, int32_t charaId);
// A treasure row of the panel: its genre (-1 none, else the trip's item,
// event and medal genres) and the item, event id or medals.
struct TreasureRow {
    int32_t genre;
    int32_t value;
};
TreasureRow CustomerTreasure(int32_t charaId, int32_t rank);

// ---- registration (TripWindowsInstall.cpp)

void RegisterTripPlanningKinds(windows::KindRegistry& registry);
// The window a kind opens by kind alone; null for the other kinds.
Ref<SubForm> MakeTripPlanningWindow(int32_t kind);

namespace steps {
bool SetupOrder(SubForm& w);
bool UpdateOrder(SubForm& w);
void DrawOrder(SubForm& w, tovel::vanta::ui::Graphics* g);
bool SetupMailOrderResult(SubForm& w);
bool UpdateMailOrderResult(SubForm& w);
void DrawMailOrderResultStep(SubForm& w, tovel::vanta::ui::Graphics* g);
bool UpdatePlace(SubForm& w);
void DrawPlace(SubForm& w, tovel::vanta::ui::Graphics* g);
bool UpdateTime(SubForm& w);
void DrawTime(SubForm& w, tovel::vanta::ui::Graphics* g);
bool UpdatePlan(SubForm& w);
void DrawPlan(SubForm& w, tovel::vanta::ui::Graphics* g);
bool SetupEquip(SubForm& w);
bool UpdateEquip(SubForm& w);
void DrawEquip(SubForm& w, tovel::vanta::ui::Graphics* g);
bool SetupRecipeList(SubForm& w);
bool UpdateRecipeList(SubForm& w);
void DrawRecipeList(SubForm& w, tovel::vanta::ui::Graphics* g);
bool UpdateSetSweet(SubForm& w);
void DrawSetSweet(SubForm& w, tovel::vanta::ui::Graphics* g);
bool SetupTripSweet(SubForm& w);
bool UpdateTripSweet(SubForm& w);
void DrawTripSweet(SubForm& w, tovel::vanta::ui::Graphics* g);
}  // namespace steps

}  // namespace game::windows::travel
