#pragma once
// What the game's shared drawing routines (windows, boxes, buttons, digits,
// walls, balloons) draw with: the few calls of Graphics they use, behind one
// interface, so that a test can record them. Sprite frames go through the
// same object, since it is also the animations' canvas.
//
// The routines take a `const Paint&`, which a form's Graphics* converts to
// without ceremony, and which a recorder converts to as well.

#include <cstdint>

#include "framework/core/String.h"
#include "framework/text/SebCanvas.h"

namespace tovel::vanta::ui {
class Balloon;
class Graphics;
}  // namespace tovel::vanta::ui

namespace game::state {

class Painter : public tovel::vanta::ui::SebCanvas {
  public:
    using String = core::String;

    virtual int32_t GetColor() = 0;
    // Text with the current font and colour (translated by the text layer).
    virtual void DrawString(const String& s, float x, float y, int32_t anchor) = 0;
    virtual int32_t StringWidth(const String& s) = 0;
    virtual int32_t FontHeight() = 0;
    virtual int32_t FontSize() = 0;
    // Font::SetSize (size, usePreset true), then the font given back.
    virtual void SetFontSize(int32_t size) = 0;
    // Mark-up text laid out in a box (TextLayout::Draw).
    virtual void DrawTextBox(const String& s, float x, float y, float w, float h, int32_t color,
                             int32_t lineSpace, int32_t anchor) = 0;
    virtual void DrawBalloon(tovel::vanta::ui::Balloon& balloon, float x, float y) = 0;

    // The clip saved, then narrowed to (x, y, w, h); PopClip puts it back.
    virtual void PushClip(float x, float y, float w, float h) = 0;
    virtual void PopClip() = 0;
    // What install::util::Lib::ClipArea reads.
    virtual const int32_t* GetClip() = 0;
    virtual float GetScale() const = 0;
    virtual int32_t GetOriginX() const = 0;
    virtual int32_t GetOriginY() const = 0;
    // The origin saved and set to (x, y); PopOrigin puts it back.
    virtual void PushOrigin(float x, float y) = 0;
    virtual void PopOrigin() = 0;

    // The Graphics behind, for the touch registrations; null for a recorder.
    virtual tovel::vanta::ui::Graphics* GetGraphics() = 0;
};

// Painter over a Graphics.
class GraphicsPainter final : public Painter {
  public:
    explicit GraphicsPainter(tovel::vanta::ui::Graphics* g);

    bool CheckLocalMatrix() override;
    void PushTranslation(float x, float y) override;
    void PopMatrix() override;
    void BeginLocalCoordination(float& x, float& y) override;
    void BeginLocalCoordinationAt(float x, float y) override;
    void EndLocalCoordination() override;
    int32_t GetRenderModeOperator() override;
    int32_t GetRenderModeSrcRatio() override;
    void PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) override;
    void PopRenderMode() override;
    void PushBlendMode(int32_t mode, int32_t color) override;
    void PopBlendMode() override;
    void SetColor(int32_t argb) override;
    int32_t GetColor() override;
    void FillRect(float x, float y, float w, float h) override;
    void DrawRect(float x, float y, float w, float h) override;
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth) override;
    void SetFlipMode(int32_t mode) override;
    void DrawImage(tovel::vanta::ui::SebImage* image, float dx, float dy, int32_t sx, int32_t sy,
                   int32_t width, int32_t height) override;
    void DrawScaledImage(tovel::vanta::ui::SebImage* image, float dx, float dy, float width,
                         float height, int32_t sx, int32_t sy, int32_t swidth,
                         int32_t sheight) override;
    void SetDepth(float depth) override;
    void BeginSpriteRun() override;
    void EndSpriteRun() override;

    void DrawString(const String& s, float x, float y, int32_t anchor) override;
    int32_t StringWidth(const String& s) override;
    int32_t FontHeight() override;
    int32_t FontSize() override;
    void SetFontSize(int32_t size) override;
    void DrawTextBox(const String& s, float x, float y, float w, float h, int32_t color,
                     int32_t lineSpace, int32_t anchor) override;
    void DrawBalloon(tovel::vanta::ui::Balloon& balloon, float x, float y) override;
    void PushClip(float x, float y, float w, float h) override;
    void PopClip() override;
    const int32_t* GetClip() override;
    float GetScale() const override;
    int32_t GetOriginX() const override;
    int32_t GetOriginY() const override;
    void PushOrigin(float x, float y) override;
    void PopOrigin() override;
    // Ends the trust of a sprite run: the caller may change the state.
    tovel::vanta::ui::Graphics* GetGraphics() override;

  private:
    tovel::vanta::ui::Graphics* g_;
};

// The argument form of the routines: built in place from a Graphics* (a
// temporary that lives for the call) or from any Painter. Never copied.
class Paint {
  public:
    Paint(tovel::vanta::ui::Graphics* g) : own_(g), p_(&own_) {}  // NOLINT: implicit by design
    Paint(Painter& p) : own_(nullptr), p_(&p) {}                  // NOLINT
    Paint(const Paint&) = delete;
    Paint& operator=(const Paint&) = delete;

    Painter& operator*() const { return *p_; }
    Painter* operator->() const { return p_; }

  private:
    GraphicsPainter own_;
    Painter* p_;
};

}  // namespace game::state
