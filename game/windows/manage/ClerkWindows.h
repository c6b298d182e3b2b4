#pragma once
// The clerks' small window kinds: the role window (21), the finishing talk
// that hands over to the making-clerk window (26) and the making-clerk
// window (57), which gives the chosen clerk to the making screen; with the
// clerk data page they share with the clerk window, and the player figure's
// sex.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace game::windows {
class SubForm;
}

namespace game::windows::manage {

core::Ref<windows::SubForm> MakeChangeRoleForm(const core::String& text, int32_t roleSelect);
core::Ref<windows::SubForm> MakeTalkAndClerkForm(const core::String& text);
core::Ref<windows::SubForm> MakeMakingClerkForm();

// SubForm::CheckMySelfIsMale: the player's own figure is a male one.
bool CheckMySelfIsMale();

// The hired clerks (clerk slots holding a clerk id of the list).
int32_t HiredClerkCount();

// What the clerk data page shows of the selected slot: the title, whether
// the page arrows show, and the clerk (null for none).
struct ClerkDataPage {
    core::String title;
    bool arrows = false;
    int32_t slot = 0;
    int32_t hired = 0;
};
ClerkDataPage GetClerkDataPage(const windows::SubForm& w);
// The page's shared layout (title, portrait, values, role and pay, skill and
// the item-36 mark, arrows, hint), in its kind-57 form here.
void DrawClerkDataWindow(windows::SubForm& w, tovel::vanta::ui::Graphics* g);

namespace kinds {
bool UpdateChangeRole(windows::SubForm& w);
bool UpdateTalkAndClerk(windows::SubForm& w);
bool UpdateMakingClerk(windows::SubForm& w);
void DrawChangeRole(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
}  // namespace kinds

// Registers kinds 21, 26 and 57 in the window class's registry and gives the
// making screen its finishing talk.
void InstallClerkWindowKinds();

}  // namespace game::windows::manage
