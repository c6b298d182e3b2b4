#pragma once
// Installs the key, soft-label and touch part of Canvas and the surface
// manager behind the form and application seams, over the drawing hooks.

#include "framework/render/RenderFormHooks.h"

namespace tovel::vanta::ui {

class SurfaceManagerBase;

class InputFormHooks : public RenderFormHooks {
  public:
    void SetSoftLabel(const core::String& sk1, const core::String& sk2, const core::String& sk3,
                      const core::String& sk4) override;
    void UpdateSoftLabel() override;
    void ClearKeyBuffer() override;
    void DecideKeyState() override;
    bool IsKeyHeld(int32_t keyBits) override;

    bool HasSurfaceManager() override;
    void DoEvents() override;
    void AdjustSurfaceLayout() override;
    void ClearTouchComponents() override;
    void ClearGameTouchComponents() override;
    void BeginTouchRegist() override;
    void DrawSurfaces() override;
    void EndTouchRegist() override;
    void DrawTouchComponents() override;
    bool IsAutoGLRender() override;
    bool GetTouchRegistEnable() override;
    void SetTouchRegistEnable(bool enable) override;
    bool CanForceRegistTouch(form::FormBase* form) override;
    void CheckScreenRotation() override;
    int32_t GetGameWidth() override;
    int32_t GetGameHeight() override;
    bool GetFirstSurfaceRect(int32_t& x, int32_t& y, int32_t& w, int32_t& h) override;
};

// InstallRenderHooks, then these (tests put them back as for the drawing hooks
// and call ResetInputHooks).
void InstallInputHooks();
void ResetInputHooks();

// Makes m the manager Canvas hands touches and keys to (null: none).
void SetSurfaceManager(SurfaceManagerBase* m);

}  // namespace tovel::vanta::ui
