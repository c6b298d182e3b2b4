#pragma once
// The recipe lists: the recipe box (17), the shelf's recipe choice (37),
// the lab's choice (99), the recommendation menu (109) and the choice of
// the recommended sweet (110); and the plate choice that opens a creation
// (22). The list drawing is shared with the contest's and the trip's lists.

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

namespace game::windows::recipe {

using core::Ref;
using core::String;
using state::Paint;
using windows::SubForm;

inline constexpr int32_t kListRows = 6;
// The owned item that allows one more friend's recipe on display.
inline constexpr int32_t kFriendPermitItem = 68;

Ref<SubForm> MakeRecipeForm();
Ref<SubForm> MakeSelectRecipeForm();
Ref<SubForm> MakeRecipeLaboForm(const String& text);
Ref<SubForm> MakeSelectOsusumeMenuForm();
Ref<SubForm> MakeSelectOsusumeMyShopForm();
Ref<SubForm> MakeSetDishWindow(const String& text);
// The list kinds and the plate window, opened by kind alone.
bool IsListKind(int32_t kind);
Ref<SubForm> MakeListByKind(int32_t kind);

// The last page index of a box of count recipes.
constexpr int32_t PageMax(int32_t count) {
    return count > 0 ? (count - 1) / kListRows : 0;
}

// A list in the mode of the window's kind (17, 33, 37, 66, 99, 110).
void DrawAllSucretWindow(SubForm& w, const Paint& g);

// A friend's recipe while no further one may go on display: the talk that
// says so, and true.
bool NotAvailFriendRecipe(SubForm& w, const sweets::Sweets& sw);

// The cursor moves a detail window left behind, one row at a time across
// pages, and the page wrapped.
void ApplyRecipeShift(SubForm& w);

void RegisterRecipeListKinds(windows::KindRegistry& registry);
void RegisterOsusumeMenuDraw(windows::KindRegistry& registry);
void DrawSetDish(SubForm& w, const Paint& g);
void RegisterDishKind(windows::KindRegistry& registry);

}  // namespace game::windows::recipe
