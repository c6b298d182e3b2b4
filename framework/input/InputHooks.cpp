#include "framework/input/InputHooks.h"

#include "framework/app/AppHooks.h"
#include "framework/render/Canvas.h"

namespace tovel::vanta::ui {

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

void InstallInputHooks() {
    InstallRenderHooks();
    static InputFormHooks hooks;
    form::FormHooks::Install(&hooks);
    AppHooks::Get().clearKeyBuffer = [] { Canvas::GetInstance()->ClearKeyBuffer(); };
}

}  // namespace tovel::vanta::ui
