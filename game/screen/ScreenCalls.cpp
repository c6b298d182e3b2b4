// The neutral answers of the shop screen's neighbours, the default window
// route and the stand-in drawing of the screen.

#include <algorithm>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Offscreen.h"
#include "game/screen/GameForm.h"
#include "game/screen/SceneCalls.h"
#include "game/screen/ScreenWindows.h"
#include "game/screen/ScreenWorld.h"
#include "game/screen/ShopCalls.h"
#include "game/windows/SubForm.h"

namespace game::main {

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
SWEETSHOP_SEAM(SceneCalls)
SWEETSHOP_SEAM(ScreenWindows)

#undef SWEETSHOP_SEAM

void ShopCalls::CheckEntryAward(GameForm& form) {
    form.CheckEntryAward();
}

void ShopCalls::OpenInit(GameForm& form) {
    AppData::GetInstance()->SetSaveInt(AppData::SAVEI_PREPARE_PHASE_NOW, 0);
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
    const WorldState& w = WorldState::Get();
    return w.shopPopChild_man_ + w.shopPopChild_woman_ + w.shopPopYoung_man_ +
           w.shopPopYoung_woman_ + w.shopPopElder_man_ + w.shopPopElder_woman_;
}

void ScreenWindows::Open(GameForm& form, const core::Ref<SubForm>& window, int32_t,
                         const core::String&) {
    form.Push(window);
}

void SceneCalls::DrawSucretOnTableAllGauge(Graphics* g) {
    FloorCalls::Get().DrawSucretOnTableAllGauge(g);
}

void SceneCalls::Draw(GameForm& form, Graphics* g) {
    AppData& app = *AppData::GetInstance();
    const WorldState& w = WorldState::Get();
    const int32_t t = app.GetTime();
    const int32_t hour = std::clamp(t / 3600, 0, 23);
    // Sky: day blue, dimmed by the dusk value in the late afternoon and by
    // the darkness value in the evening, night before the dawn.
    int32_t light = 255;
    if (hour >= 16 && hour < 18)
        light = app.GetSaveInt(AppData::SAVEI_EVE_RATIO);
    else if (hour >= 18 && hour < 20)
        light = app.GetSaveInt(AppData::SAVEI_DARK_RATIO) / 2;
    else if (hour >= 20 || hour < 6)
        light = 40;
    else if (hour == 6)
        light = app.GetSaveInt(AppData::SAVEI_DARK_RATIO) / 2;
    else if (hour == 7)
        light = std::max(128, app.GetSaveInt(AppData::SAVEI_EVE_RATIO));
    light = std::clamp(light, 0, 255);
    auto rgb = [](int32_t r, int32_t gr, int32_t b) {
        return int32_t(0xFF000000u | uint32_t(r) << 16 | uint32_t(gr) << 8 | uint32_t(b));
    };
    g->FillRect(0, 0, 240, 300, rgb(90 * light / 255, 160 * light / 255, 40 + 200 * light / 255));
    // The shop front, its door dark while the shutter is down.
    g->FillRect(30, 90, 180, 130, rgb(230, 200, 160));
    const int32_t shutter = std::clamp(app.GetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME), 0, 100);
    g->FillRect(90, 140, 60, 80, rgb(120, 80, 50));
    g->FillRect(90, 140, 60, float(80 * shutter / 100), rgb(150, 150, 160));
    if (ScreenWorld::Get().offGameScreen_) {
        if (auto* image = ScreenWorld::Get().offGameScreen_->GetImage())
            g->DrawScaledImage(image, 0, 24, float(w.VIEW_W), float(w.VIEW_H), 0, 24,
                               GameForm::GetGameWidth(), GameForm::GetGameHeight());
    }
    // The top bar and the command window's texts, as the screen draws them.
    g->FillRect(0, 0, 240, 24, rgb(40, 30, 30));
    form.DrawTopBar(g);
    form.DrawCommandWindowOnlyString(g);
    // The state: a mark in the bottom corner.
    g->FillRect(0, 292, 8, 8,
                form.GetState() == GameForm::STATE_PREPARE ? rgb(240, 60, 60) : rgb(60, 200, 60));
}

}  // namespace game::main
