// The management windows' ownership, shared resets and closing steps that
// touch only shared state. Their own steps are registered by the start-up
// (manage::Install*WindowKinds, making::RegisterProductionKinds). Kinds 16 (drawing), 21, 55
// and 57 (set-up) have no step of their own beyond these; 28 and 53 are
// opened by nothing and have none at all.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"

namespace game::windows {

void RegisterManageKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_MANAGE;
    r.Own(owner, {14, 15, 16, 21, 26, 27, 28, 29,  31,  32,  34,  35,  43, 46, 49,
                  52, 53, 55, 56, 57, 58, 61, 62,  75,  76,  77,  78,  79, 80, 81,
                  84, 85, 86, 87, 93, 94, 95, 106, 108, 112, 113, 114, 115});
    r.SortSetup({14, 15, 21, 46, 49, 52, 53, 55, 57});

    r.Finish(owner, steps::FinishClerk, {WindowKinds::TYPE_CLERK});
    r.Finish(owner, steps::FinishCustomerData, {WindowKinds::TYPE_CUSTOMER_DATA});
    r.Finish(owner, steps::FinishBadges, {15, 34, 35, 46, 78, 79, 80, 81, 84, 85, 86, 87});
}

core::Ref<SubForm> owned::MakeManageWindow(int32_t type) {
    auto w = core::New<SubForm>(type);
    w->Manage();
    return w;
}

}  // namespace game::windows
