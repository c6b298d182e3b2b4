// The game state's reach into the application: the jingle that the
// application object plays, and the sweeps of the pop-up windows off the form
// stack. Defined beside the application and the window base they use.

#include <functional>

#include "framework/app/FormManagerBase.h"
#include "game/boot/Main.h"
#include "game/boot/SubFormBase.h"
#include "game/state/AppData.h"
#include "game/state/ShopSounds.h"

namespace game::state {

void AppData::PlayJingle(int32_t jingle) {
    boot::Main::SetJingle(SoundOf(jingle), 20);
    PlaySe(jingle);
}

namespace {

constexpr int32_t kSubFormId = 4;  // every pop-up window

// Pops the pop-up windows that pick chooses, from the top form down.
bool RemoveSubForms(const std::function<bool(tovel::vanta::form::FormBase&)>& pick) {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!manager)
        return true;
    for (int32_t i = manager->GetFormsNum() - 1; i >= 0; --i) {
        auto form = manager->GetForm(i);
        if (form && form->GetId() == kSubFormId && pick(*form))
            manager->Pop(form.get());
    }
    return true;
}

}  // namespace

bool AppData::IsTopForm(const tovel::vanta::form::FormBase* formBase) {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    return manager && formBase && manager->IsTop(formBase);
}

bool AppData::RemoveAllMenuForms() {
    return RemoveSubForms([](tovel::vanta::form::FormBase& f) {
        auto* window = dynamic_cast<boot::SubFormBase*>(&f);
        return window && window->IsMenu();
    });
}

bool AppData::RemoveAllSubForms() {
    return RemoveSubForms([](tovel::vanta::form::FormBase&) { return true; });
}

}  // namespace game::state
