#pragma once
// The sweets information windows: one sweet on three pages (parameters,
// popularity and details, the trend of each month), shown for the sweet
// being made, a recipe of the box, a shelf's goods, the recommended sweet
// or the contest entry. Which of them decides what the keys do besides
// paging and browsing; the commands themselves (finishing, selling,
// renaming, entering, the lab, the recommendation, placing) are the recipe
// box's.

#include <cstdint>
#include <functional>
#include <string_view>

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

// Factories; the text is not shown (callers pass "ダミー" or nothing).
Ref<SubForm> MakeSucretInfoWindow(const String& text);
Ref<SubForm> MakeSucretInfoWindow(const String& text, const sweets::Sweets& sweets);
Ref<SubForm> MakeRecipeLaboSucretInfoWindow(const String& text, const sweets::Sweets& sweets);
Ref<SubForm> MakeSelectOsusumeMyshopDetailWindow(const String& text, const sweets::Sweets& sweets);
Ref<SubForm> MakeSetSucretInfoWindow(const String& text, const sweets::Sweets& sweets);
Ref<SubForm> MakeSetSucretOsusumeInfoWindow(const String& text, const sweets::Sweets& sweets);
Ref<SubForm> MakeSucretInfoWindowGameForm(const String& text, const sweets::Sweets& sweets);
Ref<SubForm> MakeConcourSucretInfo(const String& text, const sweets::Sweets& sweets,
                                   int32_t selectId);
// A window of one of these kinds opened by its kind alone (the shop screen,
// the menus): the factory with what the game holds for that kind.
Ref<SubForm> MakeByKind(int32_t kind);
bool IsInfoKind(int32_t kind);

// The commands the windows' keys and answers lead to (InfoCommands.cpp).
void FinishSweet(SubForm& w);   // "はい" to "このお菓子でよろしいですか？"
void SellRecipe(SubForm& w);    // "はい" to the sale question
void RenameRecipe(SubForm& w);  // kind 23 with a recipe, page 0, select
void EnterContest(SubForm& w);  // kind 47, "はい"
void HandToLab(SubForm& w);     // kind 100, select
void PlaceRecipe(SubForm& w);   // kind 42, select
// Kind 111, select, not a friend's sweet: the shop's recommended sweet, and
// the own-shop record sent on the window's worker.
void RecommendSweet(SubForm& w);

// The lab slot emptied (recipe id -1); the contest entry's is
// SubForm::InitConcourSweets.
void InitKyoukaSweets();

// The line under a stored sweet: its text (<0> = "商品ﾚｼﾋﾟ"), the
// highlight box (width 0: none) and the pointer (x 0: none, and then no
// command area either).
struct BottomLine {
    enum Kind : int8_t { NOTHING, COMMAND, REFUSAL, FRIEND_CREDIT, SALES };
    Kind kind = NOTHING;
    std::u16string_view text;
    int32_t boxX = 0, boxW = 0, pointerX = 0;
};
BottomLine BottomLineOf(int32_t kind, int32_t page, bool friendSweet);

// The page after the up and down keys, in a ring of three.
int32_t NextInfoPage(int32_t page, bool down, bool up);
// A position after one step of browsing over count entries, wrapping.
int32_t Browse(int32_t position, int32_t count, bool right, bool left);

// Every information window's drawing (the draw chain's case).
void DrawSucretInfo(SubForm& w, const Paint& g);

// The kinds' steps, registered with the recipe windows' ownership.
void RegisterSweetsInfoKinds(windows::KindRegistry& registry);

}  // namespace game::windows::recipe
