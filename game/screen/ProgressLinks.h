#pragma once
// What the shop's story, gifts, plans and report ask of the issues above
// the screen and the floor: the kitchen's materials and owned items, the
// item menu, contests' names, the registered friends and the report's
// grades. Defaults: nothing granted, empty names, 0 points, grade 0, and the
// window class's placeholder for the new-material window. StartUp installs
// the real answers.

#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::main {

class SubForm;

struct ProgressLinks {
    // GameForm::AddAvailMaterial and SubForm::MakeGetNewMaterialForm.
    std::function<void(int32_t id)> addAvailMaterial;
    std::function<core::Ref<SubForm>(int32_t id)> newMaterialWindow;
    // GameForm::HealMakePoint with its pop-up text.
    std::function<void(int32_t points, const core::String& popup)> healMakePoint;
    // GameForm::AddHaveItem and GameForm::EnableUseItemMenu.
    std::function<void(int32_t id)> addHaveItem;
    std::function<void()> enableUseItemMenu;
    // Concours::GetName.
    std::function<core::String(int32_t id)> concourName;
    // GameForm::friendDendouPoint_1 .. _10 (slot 1..10).
    std::function<int32_t(int32_t slot)> friendDendouPoint;
    // MakingForm::CheckMonthlyComeAmountGrade, CheckMonthlySalesAmountGrade,
    // CheckMonthlySalesMoneyGrade (kind 0..2) and CheckMonthlyTotlaGrade (3).
    std::function<int32_t(int32_t kind, int32_t value)> monthlyGrade;

    static ProgressLinks& Get();
    static void Reset() { Get() = ProgressLinks{}; }

    void AddAvailMaterial(int32_t id) const;
    core::Ref<SubForm> NewMaterialWindow(int32_t id) const;
    void HealMakePoint(int32_t points, const core::String& popup) const;
    void AddHaveItem(int32_t id) const;
    void EnableUseItemMenu() const;
    core::String ConcourName(int32_t id) const;
    int32_t FriendDendouPoint(int32_t slot) const;
    int32_t MonthlyGrade(int32_t kind, int32_t value) const;
};

}  // namespace game::main
