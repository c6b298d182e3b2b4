#pragma once
// The lottery: a slot machine of five prize squares on a reel of twenty
// cells (kind 106) and the menu between its two modes (kind 108). The prize
// of the square the reel will rest on is predicted, granted and saved when
// the player stops the reel, and the reel is then forced to the predicted
// resting place, so the square shown as won is always the square granted.

#include <array>
#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/data/LotterySquares.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::windows {
class SubForm;
}  // namespace game::windows

namespace game::state {
class Paint;
}  // namespace game::state

namespace game::windows::manage {

using windows::SubForm;

inline constexpr int32_t GATYA_MODE_SP = 0, GATYA_MODE_RARE = 1;
inline constexpr int32_t SLOT_RANK_MAX = 9;
using data::SLOT_SQUARES;
inline constexpr int32_t SP_PLAY_COST = 200, RARE_PLAY_TICKETS = 3;
// The cell offset and height the marker reads, and the one resting offset.
inline constexpr int32_t SLOT_MARKER_OFFSET = 8, SLOT_REST_MOD = 21;
inline constexpr int32_t SLOT_RESULT_END = 111;
inline constexpr std::array<double, 20> SLOT_DECELERATION{0.1,  0.2,  0.3,  0.08, 0.15, 0.32, 0.5,
                                                          0.12, 0.17, 0.22, 0.25, 0.24, 0.23, 0.21,
                                                          0.14, 0.08, 0.09, 0.1,  0.4,  0.31};

using data::SlotItem;
SlotItem& SlotItemOf(int32_t square);

core::Ref<SubForm> MakeGatyaMenuForm();
core::Ref<SubForm> MakeGatyaForm(int32_t mode);

void InitGatyaSlot(SubForm& w);
void InitSlotItem();
void InitSlotEffect(SubForm& w);
void SetSlotItem(int32_t slotId);
void SetAllSlotItem();
SlotItem GetNewSlotItem(int32_t masuID);
// Nothing calls these two: the prize draw asks the squares themselves.
bool CheckAddSlotInterior();
bool CheckAddSlotSousakuMaxUp();
void UpdateGatya(SubForm& w);
// False when no play may start or the player cannot pay (nothing is paid
// then).
bool StartGatyaSlot(SubForm& w);
void StopGatyaSlot(SubForm& w);
void DecideSlotAndAddHaveList(SubForm& w);
// Where a reel stopped at this speed and position with this deceleration
// comes to a halt (estimate) and then rests (rest, the won cell's offset).
struct SlotRest {
    int32_t estimate = 0, rest = 0;
};
SlotRest PredictSlotRest(double speed, int32_t scroll, int32_t type);
void SlotInitRankUp(SubForm& w);
int32_t GetRankUpAmount(const SubForm& w);
// The square under the marker at a reel position.
int32_t SquareAt(int32_t scroll);
int32_t GetGatyaSlotFocusId(const SubForm& w);
int32_t GetEstimateGatyaSlotFocusId();
// The square the last stop granted (-1 before any).
// Nothing calls it: tests read it.
int32_t LastGrantedSquare();
core::String DecideGetInteriorName(int32_t kind, int32_t id);

// The campaign banner's end date, which the game state's login check
// stores (with the campaign id) a layer below.
int32_t GetCampEndMonth();
int32_t GetCampEndDay();
core::String CampaignText();

// Frames left until the first-rank-up explanation (0: none pending).
// Nothing calls it: tests read it.
int32_t& RankUpTalkWait();

void DrawGatya(SubForm& w, const state::Paint& g);
void DrawSlotRank(SubForm& w, const state::Paint& g);
void DrawCampaignFrame(SubForm& w, const state::Paint& g, int32_t x, int32_t y, int32_t frame);

// Kinds 106 and 108 into the window class's dispatch and the slot behind
// the prize master's and the game state's links.
void RegisterLotteryKinds();

}  // namespace game::windows::manage
