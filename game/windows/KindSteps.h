#pragma once
// The set-up and closing steps of the kinds, as the registrations hand them
// to the kind registry. Shared cases are one function for several kinds.

#include "game/windows/SubForm.h"

namespace game::windows::steps {

// Set-up (SubFormInit.cpp).
bool SetupMainMenu(SubForm& w);
bool SetupSystemMenu(SubForm& w);
bool SetupManual(SubForm& w);
bool SetupSave(SubForm& w);
bool SetupNews(SubForm& w);
// Nothing calls it: the making screen's menu key opens the sweet's
// information, and nothing makes the making menu window.
bool SetupMakingMenu(SubForm& w);
bool SetupSort(SubForm& w);  // kind 12, and the step the kinds with sortSetup share
bool SetupSucretMenu(SubForm& w);
bool SetupActMenu(SubForm& w);
bool SetupEquipMenu(SubForm& w);
bool SetupInfo(SubForm& w);
bool SetupClerkMenu(SubForm& w);
bool SetupCommandMenu(SubForm& w);
bool SetupHomeMenu(SubForm& w);
bool SetupHomeMakeMenu(SubForm& w);
bool SetupSystemMenuWindow(SubForm& w);
bool SetupGetServerTime(SubForm& w);

// Finish (SubFormFinish.cpp): the window class's kinds, and the steps of
// other owners' kinds that touch only shared fields (the badge clearing
// among them).
bool FinishTalk(SubForm& w);
bool FinishDialog(SubForm& w);
// Nothing calls it: no window of the game makes a ticket notice.
bool FinishGetTicket(SubForm& w);
bool FinishBadges(SubForm& w);  // 13, 15, 34, 35, 46, 73, 78-81, 84-87
bool FinishClerk(SubForm& w);
bool FinishCustomerData(SubForm& w);
bool FinishMoveOrderSelect(SubForm& w);
bool FinishRecipeShift(SubForm& w);  // 23, 36, 38, 42, 100, 111, 67
bool FinishConcourSampling(SubForm& w);
bool FinishConcourInfo(SubForm& w);
bool FinishMoveSalesLog(SubForm& w);
bool FinishMoveSalesResult(SubForm& w);

}  // namespace game::windows::steps
