#pragma once
// What the form manager calls in Canvas and Graphics: painting, the GL
// brackets, the scratch font, origin and clip, the touch effect and the
// loading screen. Later subsystems (input) derive from it and install theirs.

#include "framework/app/FormHooks.h"
#include "framework/render/Font.h"

namespace tovel::vanta::ui {

class RenderFormHooks : public form::FormHooks {
  public:
    void Vibrator(int32_t ms) override;
    void UnuseExpirationImages() override;
    Graphics* BeginPaint() override;
    void EndPaint() override;
    void DrawTouchEffect(Graphics* g) override;
    void BeginGLRender(Graphics* g, bool clipEnable) override;
    void EndGLRender(Graphics* g, bool force) override;
    void SaveFont(Graphics* g) override;
    void RestoreFont(Graphics* g) override;
    void ResetOriginAndClip(Graphics* g) override;
    void DrawLoadingScreen(Graphics* g, const form::LoadingScreen& screen) override;

  private:
    Font scratchFont_;
};

}  // namespace tovel::vanta::ui
