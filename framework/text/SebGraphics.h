#pragma once
// The drawing context as an animation's canvas: every call goes to Graphics
// as it stands.

#include "framework/render/Graphics.h"
#include "framework/text/SebCanvas.h"

namespace tovel::vanta::ui {

class SebGraphics final : public SebCanvas {
  public:
    explicit SebGraphics(Graphics& g) : g_(g) {}

    bool CheckLocalMatrix() override { return g_.CheckLocalMatrix(); }
    void PushTranslation(float x, float y) override;
    void PopMatrix() override { g_.PopMatrix(); }
    void BeginLocalCoordination(float& x, float& y) override { g_.BeginLocalCoordinationRef(x, y); }
    void BeginLocalCoordinationAt(float x, float y) override { g_.BeginLocalCoordination(x, y); }
    void EndLocalCoordination() override { g_.EndLocalCoordination(); }
    int32_t GetRenderModeOperator() override { return g_.GetRenderModeOperator(); }
    int32_t GetRenderModeSrcRatio() override { return g_.GetRenderModeSrcRatio(); }
    void PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) override {
        g_.PushRenderMode(op, srcRatio, dstRatio);
    }
    void PopRenderMode() override { g_.PopRenderMode(); }
    void PushBlendMode(int32_t mode, int32_t color) override { g_.PushBlendMode(mode, color); }
    void PopBlendMode() override { g_.PopBlendMode(); }
    void SetColor(int32_t argb) override { g_.SetColor(argb); }
    void FillRect(float x, float y, float w, float h) override { g_.FillRect(x, y, w, h); }
    void DrawRect(float x, float y, float w, float h) override { g_.DrawRect(x, y, w, h); }
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth) override {
        g_.DrawLine(x1, y1, x2, y2, lineWidth);
    }
    void SetFlipMode(int32_t mode) override { g_.SetFlipMode(mode); }
    void DrawImage(SebImage* image, float dx, float dy, int32_t sx, int32_t sy, int32_t width,
                   int32_t height) override {
        if (image)
            g_.DrawImage(image, dx, dy, sx, sy, width, height);
    }
    void DrawScaledImage(SebImage* image, float dx, float dy, float width, float height, int32_t sx,
                         int32_t sy, int32_t swidth, int32_t sheight) override {
        if (image)
            g_.DrawScaledImage(image, dx, dy, width, height, sx, sy, swidth, sheight);
    }
    void SetDepth(float depth) override { g_.SetDepth(depth); }

    void BeginSpriteRun() override { g_.BeginSpriteRun(); }
    void EndSpriteRun() override { g_.EndSpriteRun(); }

    Graphics& Get() { return g_; }

  private:
    Graphics& g_;
};

}  // namespace tovel::vanta::ui
