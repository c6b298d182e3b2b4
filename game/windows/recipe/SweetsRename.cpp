// A sweet's rename panel, opened from the recipe windows and the shelf menu,
// and the rename of the recipe it shows. Sweets' members, defined beside the
// windows that open them.

#include <functional>

#include "game/boot/GameMainPanel.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/Sweets.h"
#include "game/windows/SubFormShared.h"

namespace game::sweets {

void Sweets::InputName(std::function<void()> renamed) {
    // The sweet renamed is the shared one or a recipe: both outlive the panel.
    boot::MainPanel::Open(core::String(u"名前"), name_, 18,
                          [this, renamed = std::move(renamed)](const core::String& n) {
                              RenameFinished(n);
                              if (!n.IsNull() && renamed)
                                  renamed();
                          });
}

void Sweets::RenameFinished(const core::String& newName) {
    if (newName.IsNull())
        return;
    name_ = newName;
    // A sweet renamed from the recipe windows renames its recipe in the book.
    making::GetSelectRecipe(windows::SubFormShared::Get().recipe.nowSelectRecipeNo_).name_ =
        newName;
}

}  // namespace game::sweets
