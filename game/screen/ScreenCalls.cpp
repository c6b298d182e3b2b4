// The neutral answers of the shop screen's neighbours, the default window
// route and the stand-in drawing of the screen.

#include <algorithm>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Offscreen.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWindows.h"
#include "game/screen/ScreenWorld.h"
#include "game/screen/ShopCalls.h"
#include "game/windows/SubForm.h"

namespace game::screen {

// Each seam: the neutral object for the process and the installed one;
// Install(nullptr) puts the neutral one back.
#define SWEETSHOP_SEAM(T)             \
    T*& T::Slot() {                   \
        static T neutral;             \
        static T* current = &neutral; \
        if (!current)                 \
            current = &neutral;       \
        return current;               \
    }                                 \
    void T::Install(T* calls) {       \
        Slot() = calls;               \
    }

SWEETSHOP_SEAM(ShopCalls)
SWEETSHOP_SEAM(FloorCalls)
SWEETSHOP_SEAM(ScreenWindows)

#undef SWEETSHOP_SEAM

void ShopCalls::CheckEntryAward(GameForm& form) {
    form.CheckEntryAward();
}

void ShopCalls::OpenInit(GameForm& form) {
    state::AppData::GetInstance()->SetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW, 0);
    form.ChangeState(GameForm::STATE_MAIN, false);
}

void FloorCalls::UpdatePersonAndReset(int32_t i) {
    UpdatePerson(i);
    if (PersonOffScreen(PersonX(i)) && PersonPresent(i))
        SendPersonHome(i);
}

void FloorCalls::UpdatePersons() {
    for (int32_t i = 0, n = PersonCount(); i < n; ++i) {
        if (PersonPresent(i))
            UpdatePersonAndReset(i);
        else
            ClearPersonBurst(i);
    }
}

void FloorCalls::UpdateClerks() {
    // A clerk leaving shifts the next one into its index, which this walk
    // does not visit again: the next tick updates it.
    for (int32_t i = 0; i < ClerkCount(); ++i) {
        if (!ClerkPresent(i)) {
            ClearClerkBurst(i);
            continue;
        }
        UpdateClerk(i);
        if (ClerkOffScreen(ClerkX(i)))
            RemoveClerk(i);
    }
}

bool FloorCalls::AnyPersonInState(int32_t s) {
    for (int32_t i = 0, n = PersonCount(); i < n; ++i)
        if (PersonState(i) == s)
            return true;
    return false;
}

bool FloorCalls::SomeoneInside() {
    for (int32_t i = 0, n = PersonCount(); i < n; ++i)
        if (PersonPresent(i) && InsideY(PersonY(i)))
            return true;
    return false;
}

size_t FloorCalls::ScenePersons(int32_t& from, std::span<ScenePerson> out) {
    size_t n = 0;
    for (const int32_t count = PersonCount(); from < count && n < out.size(); ++from)
        if (PersonPresent(from))
            out[n++] = {from, PersonX(from), PersonY(from), PersonFrame(from),
                        PersonBurstCount(from)};
    return n;
}

size_t FloorCalls::SceneClerks(int32_t& from, std::span<SceneClerk> out) {
    size_t n = 0;
    for (const int32_t count = ClerkCount(); from < count && n < out.size(); ++from)
        if (ClerkPresent(from))
            out[n++] = {from,
                        ClerkX(from),
                        ClerkY(from),
                        ClerkState(from),
                        ClerkFrame(from),
                        ClerkFukidashi(from),
                        ClerkFukidashiWait(from)};
    return n;
}

int32_t FloorCalls::GetShopPopSum() {
    const state::WorldState& w = state::WorldState::Get();
    return w.shopPopChild_man_ + w.shopPopChild_woman_ + w.shopPopYoung_man_ +
           w.shopPopYoung_woman_ + w.shopPopElder_man_ + w.shopPopElder_woman_;
}

void ScreenWindows::Open(GameForm& form, const core::Ref<windows::SubForm>& window, int32_t,
                         const core::String&) {
    form.Push(window);
}

}  // namespace game::screen
