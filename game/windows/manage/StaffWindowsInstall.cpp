// The staff kinds in the window class's dispatch.
#include "game/windows/KindRegistry.h"
#include "game/windows/manage/StaffWindows.h"
#include "game/windows/manage/StaffWindowsKinds.h"

namespace game::manage {

void InstallStaffWindowKinds() {
    auto& r = main::KindRegistry::Get();
    using W = main::WindowKinds;
    constexpr int8_t owner = W::OWNER_MANAGE;

    r.Setup(owner, &kinds::SetupEducate, {W::TYPE_EDUCATE});
    r.Update(3, &kinds::UpdateEducate, {W::TYPE_EDUCATE});
    r.Draw(4, &kinds::DrawEducate, {W::TYPE_EDUCATE});
}

}  // namespace game::manage
