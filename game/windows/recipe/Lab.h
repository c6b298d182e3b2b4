#pragma once
// The recipe lab's windows: the course list (kind 101), the strengthening
// window (kind 98) and the three event scenes (kinds 102 to 104).

#include <array>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/windows/SubForm.h"

namespace game::windows {
class KindRegistry;
}  // namespace game::windows

namespace game::state {
class Paint;
}  // namespace game::state

namespace game::sweets {
class Sweets;
}

namespace game::windows::recipe {

using core::Ref;
using core::String;
using windows::SubForm;

// A course's offer: creation points and rare metal of its three steps.
struct CourseOffer {
    std::array<int32_t, 3> makePoint{};
    std::array<int32_t, 3> rareMetal{};
};
// Ranks above the table's last course are offered the last course.
CourseOffer OfferOf(int32_t rank, int32_t kyoukaAmount);

Ref<SubForm> MakeSelectKyoukaRecipeForm(const String& text, int32_t recipeRank,
                                        int32_t kyoukaAmount);
// Kind 101 for the recipe shown in the lab's detail window.
Ref<SubForm> MakeSelectKyoukaRecipeFormFor(const sweets::Sweets& recipe);
void SetNMP(int32_t a, int32_t b, int32_t c);
void SetNP(int32_t a, int32_t b, int32_t c);
Ref<SubForm> MakeKyoukaRecipeForm(const String& text);
int32_t CulcTempRestKyoukaPoint();
Ref<SubForm> MakeLaboEventNGForm(const String& text);
Ref<SubForm> MakeLaboEventOKForm(const String& text);
Ref<SubForm> MakeLaboEventChallengeForm(const String& text);

bool IsLabKind(int32_t kind);
Ref<SubForm> MakeLabByKind(int32_t kind);
void RegisterLabKinds(windows::KindRegistry& r);

// The lab slot: the staked recipe's copy (recipe id -1 when empty).
sweets::Sweets& LabSlot();

void DrawGreenBoldString(const state::Paint& g, const String& str, int32_t x, int32_t y,
                         int32_t anchor);

}  // namespace game::windows::recipe
