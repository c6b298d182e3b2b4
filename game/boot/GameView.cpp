#include "game/boot/GameView.h"

#include "framework/app/FormManagerBase.h"
#include "game/boot/MyFormBase.h"

namespace game::main {

namespace {
GameView* installedView = nullptr;
GamePad* installedPad = nullptr;
}  // namespace

GameView* GameView::GetInstance() {
    if (installedView)
        return installedView;
    static GameView* builtIn = new GameView();  // lives for the process, like the surface set
    return builtIn;
}

void GameView::SetInstance(GameView* view) {
    installedView = view;
}

GamePad* GamePad::GetInstance() {
    if (installedPad)
        return installedPad;
    static GamePad* builtIn = new GamePad();
    return builtIn;
}

void GamePad::SetInstance(GamePad* pad) {
    installedPad = pad;
}

GameView::TouchComponent* GameView::AddTouch(Graphics* /*g*/, int32_t id, int32_t x, int32_t y,
                                             int32_t w, int32_t h, int32_t value,
                                             TouchOption* option) {
    return AddTouchComponent(id, x, y, w, h, value, option);
}

void GameView::Draw(Graphics* g) {
    if (auto* manager = tovel::vanta::form::FormManagerBase::GetInstance())
        manager->Draw(g);
}

void GameView::OnTouchEvent(TouchEvent& evt) {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!manager)
        return;
    const core::Ref<tovel::vanta::form::FormBase> top = manager->GetTopForm();
    auto* form = dynamic_cast<MyFormBase*>(top.get());
    if (!form || !form->OnTouchEvent(evt))
        return;
    if (evt.type != TouchEvent::TYPE_CLICK || !evt.component)
        return;
    switch (evt.component->id) {
        case ID_DLGSEL:
        case ID_KEYCLICK:
        case ID_SLIST:
        case ID_DRUG_SEL:
        case ID_ENTER:
        case ID_UP: {
            // A key value clicks its key; any other kind goes to the form's value.
            const int32_t value = evt.component->value;
            const int32_t kind = int32_t(uint32_t(value) & 0xFFFF0000u);
            if (kind != 0)
                form->SetTouchValue(kind, value & 0xFFFF);
            break;
        }
        default:
            break;
    }
}

}  // namespace game::main
