#pragma once
// Installs the key and soft-label part of Canvas behind the form and
// application seams, over the drawing hooks.

#include "framework/render/RenderFormHooks.h"

namespace tovel::vanta::ui {

class InputFormHooks : public RenderFormHooks {
  public:
    void SetSoftLabel(const core::String& sk1, const core::String& sk2, const core::String& sk3,
                      const core::String& sk4) override;
    void UpdateSoftLabel() override;
    void ClearKeyBuffer() override;
    void DecideKeyState() override;
    bool IsKeyHeld(int32_t keyBits) override;
};

// InstallRenderHooks, then these (tests put them back as for the drawing hooks).
void InstallInputHooks();

}  // namespace tovel::vanta::ui
