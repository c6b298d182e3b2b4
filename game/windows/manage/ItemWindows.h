#pragma once
// The windows where the player spends items, medals, money and tickets:
// item use on a material (kind 29), the material list, detail and
// strengthening list (27, 35, 93), item synthesis (75, 76) and the
// merchant's shop (15). The factories leave their lists in buffers the
// windows own; the set-up steps build them, so a window the shop screen
// opens by kind alone is the same as one made here.

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/windows/SubForm.h"

namespace game::sweets {
class Material;
}

namespace game::windows::manage {

using core::Ref;
using core::String;
using windows::SubForm;

// Puts the kinds' set-up, update, draw and finish steps into the window
// class's dispatch (after the registry is built; again after a rebuild).
void InstallItemWindowKinds();

// ---- factories
Ref<SubForm> MakeItemUseForm(const String& text, int32_t id);
Ref<SubForm> MakeMaterialInfoForm();
Ref<SubForm> MakeItemUseMaterialListForm();
Ref<SubForm> MakeMaterialDetailWindow();
Ref<SubForm> MakeItemCompositionForm();
Ref<SubForm> MakeItemCompositionInfoForm(int32_t id);
Ref<SubForm> MakeBuyForm();

// ---- the owned-item list the item windows show (one entry per id owned,
// ascending), rebuilt only when it changes
struct OwnedEntry {
    int32_t id;
    int32_t amount;
};
struct OwnedItemList {
    std::array<OwnedEntry, 63> entries{};
    int32_t count = 0;
};
OwnedItemList& ShownItems();
// Rebuilds the list from the owned counts; a selection past the end moves
// to the new last entry (-1 when empty).
void SortShowMoveItem();
// Stamina, charm and word of mouth of item id at an owned count, kept per
// id so a steady frame builds no item.
const std::array<int32_t, 3>& ItemValuesOf(int32_t id, int32_t amount);

// ---- item use rules
namespace itemuse {

constexpr int32_t kEndFrame = 74, kEndWaitFrame = 23, kPuffTime = 10, kWindowH = 273;
constexpr int32_t kMaxAmount = 99;

// The change a items of d each make to a parameter of boost c under the
// item's limit L (below 1 a floor, else a ceiling).
int32_t PreviewChange(int32_t d, int32_t limit, int32_t boost, int32_t amount);
// The calorie change bounded so a floor never takes calories below 10.
int32_t BoundCalory(int32_t change, int32_t limit, int32_t boost, int32_t calories);
// Experience of one item used in a batch of amount.
int32_t ItemExp(int32_t base, int32_t amount, bool materialDay);
// The effect frame at which the key wait begins.
int32_t KeyWaitFrame(int32_t amount, int32_t changeKinds);
// Spacing and y of used item i at effect frame ef.
int32_t FallSpacing(int32_t amount);
int32_t FallPosition(int32_t ef, int32_t i, int32_t amount);
int32_t FallDrawY(int32_t ef, int32_t i, int32_t amount);
// Whether the use changes anything at all (a level-999 material takes no
// experience, so an item then changing nothing is not offered).
bool UseDoesSomething();

}  // namespace itemuse

// ---- material windows
namespace material {
// Medals for the next level of a piece needing `rest` more experience.
int32_t MedalPrice(int32_t rest);
// Medals shown falling during the level-up.
int32_t FallingMedals(int32_t rest);
}  // namespace material

// ---- merchant
namespace merchant {
enum class WareClass { Ticket, Remodel, Money, Medal };
WareClass ClassOf(int32_t id);
// The ware's price in its own currency (tickets by the language's rate).
int32_t PriceOf(int32_t id);
// Whether the player holds enough of the ware's currency.
// Nothing calls it: tests read it.
bool Affordable(int32_t id);
// The material a recipe ware unlocks, -1 for other wares.
int32_t RecipeMaterial(int32_t id);
bool IsRareSet(int32_t id);
}  // namespace merchant

}  // namespace game::windows::manage
