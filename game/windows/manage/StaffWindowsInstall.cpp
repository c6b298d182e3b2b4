// The staff kinds in the window class's dispatch.
#include "game/windows/KindRegistry.h"
#include "game/windows/manage/StaffWindows.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::windows::manage {

// Ties the staff window types to their step functions in the shared KindRegistry. In these calls
// only the setups carry the manage owner; updates, draws and the pre-draw go by window type alone.
void InstallStaffWindowKinds() {
    auto& r = windows::KindRegistry::Get();
    using W = windows::WindowKinds;
    constexpr int8_t owner = W::OWNER_MANAGE;

    r.Setup(owner, &kinds::SetupClerk, {W::TYPE_CLERK});
    r.Update(4, &kinds::UpdateClerk, {W::TYPE_CLERK});
    r.Draw(4, &kinds::DrawClerk, {W::TYPE_CLERK});

    r.Setup(owner, &kinds::SetupEducate, {W::TYPE_EDUCATE});
    r.Update(3, &kinds::UpdateEducate, {W::TYPE_EDUCATE});
    r.Draw(4, &kinds::DrawEducate, {W::TYPE_EDUCATE});

    // This maker takes no arguments, so the picker can be built from its type alone; the item
    // window's maker needs a text and a roster slot.
    r.Factory(&MakeClerkUseItemListForm, {W::TYPE_CLERK_USE_ITEM_LIST});
    r.Update(4, &kinds::UpdateClerkItemPicker, {W::TYPE_CLERK_USE_ITEM_LIST});
    r.Draw(4, &kinds::DrawClerkItemPicker, {W::TYPE_CLERK_USE_ITEM_LIST});
    r.Update(7, &kinds::UpdateClerkItem, {W::TYPE_ITEM_USE_CLERK});
    r.PreDraw(&kinds::PreDrawClerkItem, {W::TYPE_ITEM_USE_CLERK});
    r.Draw(2, &kinds::DrawClerkItem, {W::TYPE_ITEM_USE_CLERK});

    r.Update(7, &kinds::UpdateCharaMakeMenu, {W::TYPE_CHARA_MAKE_MENU});
    // One update serves the three body-part pickers, so it has to tell them apart by the window it
    // is handed.
    r.Update(7, &kinds::UpdateCharaMakePicker,
             {W::TYPE_CHARA_MAKE_UPPER, W::TYPE_CHARA_MAKE_LOWER, W::TYPE_CHARA_MAKE_HEAD});
    r.Draw(6, &kinds::DrawCharaMakeMenu, {W::TYPE_CHARA_MAKE_MENU});
    r.Draw(6, &kinds::DrawCharaMakePicker,
           {W::TYPE_CHARA_MAKE_UPPER, W::TYPE_CHARA_MAKE_LOWER, W::TYPE_CHARA_MAKE_HEAD});
}

}  // namespace game::windows::manage
