// The management windows in the registry, until their issue registers its
// own cases: each kind at its links with cases that do nothing, and the
// closing steps that touch only shared state.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"

namespace game::main {

namespace {

bool PendingItemUsePreamble(SubForm& /*w*/, tovel::vanta::ui::Graphics* /*g*/) {
    return true;
}

}  // namespace

void RegisterManageKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_MANAGE;
    r.Own(owner, {14, 15, 16, 21, 26, 27, 28, 29,  31,  32,  34,  35,  43, 46, 49,
                  52, 53, 55, 56, 57, 58, 61, 62,  75,  76,  77,  78,  79, 80, 81,
                  84, 85, 86, 87, 93, 94, 95, 106, 108, 112, 113, 114, 115});
    r.Setup(owner, pending::Setup, {14, 15, 21, 31, 34, 46, 49, 52, 53, 55, 57, 58, 95, 106});
    r.SortSetup({14, 15, 21, 46, 49, 52, 53, 55, 57});

    r.Update(1, pending::Update, {26, 56, 106, 108});
    r.Update(3, pending::Update, {52, 53, 61, 75, 76});
    // Kind 16 shares the home-making menu's case (RegisterMenuUpdates).
    r.Update(4, pending::Update, {14, 15, 46, 49, 57, 62, 94});
    r.Update(5, pending::Update, {27, 31, 34, 35, 93, 95});
    r.Update(6, pending::Update, {32});
    r.Update(7, pending::Update,
             {21, 28, 29, 43, 55, 58, 77, 78, 79, 80, 81, 84, 85, 86, 87, 112, 113, 114, 115});

    r.Draw(2, pending::Draw, {26, 27, 28, 29, 31, 32, 34, 35, 61, 62, 75, 76,
                              77, 78, 79, 80, 81, 84, 85, 86, 87, 93, 95});
    r.Draw(3, pending::Draw, {56, 108});
    r.Draw(4, pending::Draw, {14, 15, 16, 46, 49, 52, 53, 57, 94, 106});
    r.Draw(5, pending::Draw, {21});
    r.Draw(6, pending::Draw, {43, 55, 58, 112, 113, 114, 115});
    r.PreDraw(PendingItemUsePreamble,
              {WindowKinds::TYPE_ITEM_USE, WindowKinds::TYPE_ITEM_USE_CLERK});

    r.Finish(owner, steps::FinishClerk, {WindowKinds::TYPE_CLERK});
    r.Finish(owner, steps::FinishCustomerData, {WindowKinds::TYPE_CUSTOMER_DATA});
    r.Finish(owner, steps::FinishBadges, {15, 34, 35, 46, 78, 79, 80, 81, 84, 85, 86, 87});
}

core::Ref<SubForm> owned::MakeManageWindow(int32_t type) {
    auto w = core::New<SubForm>(type);
    w->Manage();
    return w;
}

}  // namespace game::main
