/*
 * Routes the form layer's calls for soft labels, keys, touch areas and surface layout to the
 * Canvas singleton and the surface manager. InstallInputHooks puts these routes in place on top of
 * the render hooks, and SetSurfaceManager plugs a manager into Canvas. Nothing is cached here: the
 * manager, the drawing surface and the Graphics are looked up on each call. Calls that need a
 * manager do nothing, or give a default answer, while there is none.
 */
#include "framework/input/InputHooks.h"

#include "framework/app/AppHooks.h"
#include "framework/input/Surface.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"

namespace tovel::vanta::ui {

namespace {
// May be null; callers test it before use.
SurfaceManagerBase* M() {
    return TouchInput::Manager();
}
// The surface drawing now, else the first one.
SurfaceBase* Surface() {
    // The drawing surface wins, so a form asking for its size while it is drawn gets the size of
    // the surface it is on. The front of the list answers outside drawing, and null comes back
    // with no manager or an empty list.
    if (SurfaceBase* s = SurfaceManagerBase::CurrentSurface())
        return s;
    SurfaceManagerBase* m = M();
    return m && !m->GetSurfaceList().empty() ? m->GetSurfaceList().front() : nullptr;
}
}  // namespace

void InputFormHooks::SetSoftLabel(const core::String& sk1, const core::String& sk2,
                                  const core::String& sk3, const core::String& sk4) {
    Canvas::GetInstance()->SetSoftLabel(sk1, sk2, sk3, sk4);
}

void InputFormHooks::UpdateSoftLabel() {
    Canvas::GetInstance()->UpdateSoftLabel();
}
void InputFormHooks::ClearKeyBuffer() {
    Canvas::GetInstance()->ClearKeyBuffer();
}
void InputFormHooks::DecideKeyState() {
    Canvas::GetInstance()->DecideKeyState();
}

bool InputFormHooks::IsKeyHeld(int32_t keyBits) {
    return Canvas::GetInstance()->CheckKeyState(keyBits);
}

bool InputFormHooks::HasSurfaceManager() {
    return M() != nullptr;
}
void InputFormHooks::DoEvents() {
    if (SurfaceManagerBase* m = M())
        m->DoEvents();
}
void InputFormHooks::AdjustSurfaceLayout() {
    if (SurfaceManagerBase* m = M())
        m->AdjustSurfaceLayout();
}
void InputFormHooks::ClearTouchComponents() {
    if (SurfaceManagerBase* m = M())
        m->ClearTouchComponent();
}
// Empties only surfaces that report themselves as game surfaces; the rest keep their registered
// areas, unlike in ClearTouchComponents.
void InputFormHooks::ClearGameTouchComponents() {
    if (SurfaceManagerBase* m = M())
        for (SurfaceBase* s : m->GetSurfaceList())
            if (s->IsGameSurface())
                s->ClearTouchComponent();
}
void InputFormHooks::BeginTouchRegist() {
    if (SurfaceManagerBase* m = M())
        m->BeginTouchRegist(Graphics::GetCurrent());
}
void InputFormHooks::DrawSurfaces() {
    if (SurfaceManagerBase* m = M())
        m->Draw(Graphics::GetCurrent());
}
void InputFormHooks::EndTouchRegist() {
    if (SurfaceManagerBase* m = M())
        m->EndTouchRegist(Graphics::GetCurrent());
}
void InputFormHooks::DrawTouchComponents() {
    if (SurfaceManagerBase* m = M())
        m->DrawComponents(Graphics::GetCurrent());
}
bool InputFormHooks::IsAutoGLRender() {
    return SurfaceManagerBase::IsAutoGLRender();
}
// With no surface drawing the answer is true, while CanForceRegistTouch answers false in the same
// case. There is no fallback to the first surface here.
bool InputFormHooks::GetTouchRegistEnable() {
    SurfaceBase* s = SurfaceManagerBase::CurrentSurface();
    return !s || s->GetRegistTouch();
}
void InputFormHooks::SetTouchRegistEnable(bool enable) {
    if (SurfaceBase* s = SurfaceManagerBase::CurrentSurface())
        s->SetTouchRegistEnable(enable);
}
bool InputFormHooks::CanForceRegistTouch(form::FormBase* form) {
    SurfaceBase* s = SurfaceManagerBase::CurrentSurface();
    return s && s->CanForceRegistTouch(form);
}
void InputFormHooks::CheckScreenRotation() {
    if (SurfaceManagerBase* m = M())
        m->CheckScreenRotation();
}
// Falls back to the base class size when there is no surface at all.
int32_t InputFormHooks::GetGameWidth() {
    SurfaceBase* s = Surface();
    return s ? s->GetGameWidth() : FormHooks::GetGameWidth();
}
int32_t InputFormHooks::GetGameHeight() {
    SurfaceBase* s = Surface();
    return s ? s->GetGameHeight() : FormHooks::GetGameHeight();
}
bool InputFormHooks::GetFirstSurfaceRect(int32_t& x, int32_t& y, int32_t& w, int32_t& h) {
    SurfaceManagerBase* m = M();
    // On false the four outputs are left as the caller had them.
    if (!m || m->GetSurfaceList().empty())
        return false;
    const SurfaceBase* s = m->GetSurfaceList().front();
    x = s->GetX();
    y = s->GetY();
    w = s->GetWidth();
    h = s->GetHeight();
    return true;
}

void SetSurfaceManager(SurfaceManagerBase* m) {
    Canvas* c = Canvas::GetInstance();
    c->SetSurfaceManager(m);
    // The manager is the key listener too, so both are replaced together; otherwise keys would
    // still go to the previous one.
    c->SetKeyListener(m);
}

void InstallInputHooks() {
    InstallRenderHooks();
    // Static because its address is handed over and has to stay valid after this function returns.
    static InputFormHooks hooks;
    form::FormHooks::Install(&hooks);
    AppHooks& a = AppHooks::Get();
    a.clearKeyBuffer = [] { Canvas::GetInstance()->ClearKeyBuffer(); };
    a.canvasCheckKeyPulse = [](int32_t key) { return Canvas::GetInstance()->CheckKeyPulse(key); };
    a.canvasCheckTouchCancel = [] { TouchInput::Get().CheckTouchCancel(); };
    a.canvasInputUpdate = [] { TouchInput::Get().OnInputUpdate(); };
    // Asks for the manager when called, so one set after installation is still found.
    a.adjustSurfaceLayout = [] {
        if (SurfaceManagerBase* m = M())
            m->AdjustSurfaceLayout();
    };
    Canvas* c = Canvas::GetInstance();
    c->touchBeforeDecision = [] { TouchInput::Get().BeforeKeyDecision(); };
    c->mouseStep = [] { TouchInput::Get().MouseStep(); };
    c->clearTouchState = [] { TouchInput::Get().ClearTouchState(); };
    Image::TaskHooks::Get().replayTouch = [](const core::Ref<core::Object>& surface,
                                             const core::Ref<core::Object>& component, float dx,
                                             float dy) {
        // A null reference or an object of another type gives null from the cast, and the replay
        // is then skipped.
        auto* s = dynamic_cast<SurfaceBase*>(surface.get());
        const auto* t = dynamic_cast<const TouchComponent*>(component.get());
        // The offset is added before the cut to int, which drops the fraction: dx 10.6 with t->x 5
        // gives 15. An area the surface already reports as present is not added again.
        if (s && t && !s->ExistTouchComponent(t))
            s->AddTouchComponentCopy(*t, int32_t(dx + float(t->x)), int32_t(dy + float(t->y)));
    };
}

void ResetInputHooks() {
    TouchInput::Get().Reset();
    SurfaceManagerBase::ResetStatics();
    TouchOption::FreePool();
    SurfaceBase::CurrentUIComponent = nullptr;
    // Passing false can yield null, hence the test. The AppHooks entries, the form hooks and
    // replayTouch are not reassigned here.
    if (Canvas* c = Canvas::GetInstance(false)) {
        c->SetSurfaceManager(nullptr);
        c->SetKeyListener(nullptr);
        c->touchBeforeDecision = c->mouseStep = c->clearTouchState = nullptr;
    }
}

}  // namespace tovel::vanta::ui
