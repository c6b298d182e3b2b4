/*
 * Makes, hands out and resets the single object in which the windows keep their shared state. The
 * constructor fills the object references that the member defaults leave empty, and Get builds the
 * object on first use. ResetToDefaults rebuilds it at the same address, and InstallSaveHooks hands
 * that function to the save code, so it has to run before a load that relies on the reset.
 */
#include "game/windows/SubFormShared.h"

#include "game/boot/SubFormBase.h"
#include "game/data/Character.h"
#include "game/persons/Human.h"
#include "game/save/SaveHooks.h"
#include "game/state/GameContext.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"

namespace game::windows {

namespace {

shared::Person NewPerson() {
    return core::New<persons::Human>();
}

}  // namespace

SubFormShared::SubFormShared() {
    using core::New;
    auto& m = manage;
    for (auto* p :
         {&m.clap_rank_clerk_1, &m.clap_rank_clerk_2, &m.clap_rank_clerk_3, &m.clap_rank_clerk_4,
          &m.nowNewCustomer_, &m.clap_clerk_1, &m.clap_clerk_2, &m.clap_clerk_3, &m.clap_clerk_4})
        *p = NewPerson();
    m.tempGetNewMaterial = New<sweets::Material>();
    m.tempDetailMaterial = New<sweets::Material>();
    m.tempMC = New<data::Character>(0);
    m.tempMC2 = New<data::Character>(0);

    recipe.infoSweets_ = New<sweets::Sweets>();

    auto& c = contest;
    c.samplingSweets_ = New<sweets::Sweets>();
    c.rivalSweets_1 = New<sweets::Sweets>();
    c.rivalSweets_2 = New<sweets::Sweets>();
    for (auto* p : {&c.Sam_1, &c.Sam_2, &c.Sam_3, &c.Sam_4, &c.Sam_5, &c.Sam_6, &c.Judge_1,
                    &c.Judge_2, &c.Judge_3, &c.Clerk_1, &c.Rival_1, &c.Rival_2})
        *p = NewPerson();
}

SubFormShared::~SubFormShared() = default;

// A function-local static, so the pointer exists before the first caller reaches it, whatever the
// start-up order.
std::unique_ptr<SubFormShared>& SubFormShared::Slot() {
    static std::unique_ptr<SubFormShared> current;
    return current;
}

SubFormShared& SubFormShared::Get() {
    if (!Slot())
        Slot() = std::make_unique<SubFormShared>();
    return *Slot();
}

void SubFormShared::ResetToDefaults() {
    // In place: the screens and a running update hold references into it.
    SubFormShared& current = Get();
    // The pointer in Slot keeps owning the same storage. References to the fields stay good, but
    // the sweets and people in them are new objects, so a Ref copied earlier still names the old
    // one.
    std::destroy_at(&current);
    std::construct_at(&current);
    boot::SubFormBase::reduceEffectBoost_ = false;
    boot::SubFormBase::fps30Now = false;
    state::GameContext& context = state::GameContext::Current();
    context.gaugeMag_.fill(1.0);
    context.gaugeEnd_.fill(0);
}

void InstallSaveHooks() {
    save::SaveHooks::Get().resetWindowState = &SubFormShared::ResetToDefaults;
}

}  // namespace game::windows
