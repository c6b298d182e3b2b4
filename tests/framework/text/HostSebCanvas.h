/*
 * Turns drawing calls into host primitives as they arrive: images and rectangles go through Quad,
 * lines straight to DrawPrimitives. A draw reads the state left by earlier calls: the top of the
 * translation stack for position, the colour or texture for the tint, the render mode for alpha
 * and blending, the flip flags for images. State must therefore be set before the draw it is meant
 * for. Pushes and pops are expected in pairs, though a pop on an empty stack does nothing.
 */
#pragma once
// A canvas straight on the host's renderer, for pixel checks and the
// benchmark while the framework's Graphics is not connected: GUI coordinates
// (origin top-left, y down) mapped onto the pixel projection, the render
// modes as blend states, flips as swapped texture coordinates. It keeps no
// depth order; every call draws at once.

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/text/SebCanvas.h"
#include "host/api/HostGraphics.h"
#include "host/api/Texture.h"

namespace sebtest {

class HostSebCanvas : public tovel::vanta::ui::SebCanvas {
  public:
    // The graphics object is held by reference and must outlive the canvas. Reserving sixteen
    // levels keeps shallow nesting from allocating while it draws.
    HostSebCanvas(host::Graphics& gfx, int height) : gfx_(gfx), height_(float(height)) {
        modes_.reserve(16);
        translations_.reserve(16);
    }

    bool CheckLocalMatrix() override { return !translations_.empty(); }
    void PushTranslation(float x, float y) override {
        auto [ox, oy] = Origin();
        // Entries hold the summed offset, not the step, so Origin reads only the top and a pop
        // needs no subtraction: (10, 20) then (5, 5) stores (15, 25).
        translations_.push_back({ox + x, oy + y});
    }
    void PopMatrix() override {
        if (!translations_.empty())
            translations_.pop_back();
    }
    void BeginLocalCoordination(float& x, float& y) override {
        // With no translation in force the caller's x and y stay as they are and no level is
        // counted, so the matching EndLocalCoordination pops nothing.
        if (translations_.empty())
            return;
        PushTranslation(x, y);
        x = y = 0;
        ++locals_;
    }
    void BeginLocalCoordinationAt(float x, float y) override {
        PushTranslation(x, y);
        ++locals_;
    }
    void EndLocalCoordination() override {
        if (locals_ > 0) {
            --locals_;
            PopMatrix();
        }
    }
    int32_t GetRenderModeOperator() override { return mode_.op; }
    int32_t GetRenderModeSrcRatio() override { return mode_.src; }
    void PushRenderMode(int32_t op, int32_t src, int32_t dst) override {
        modes_.push_back(mode_);
        mode_ = {op, src, dst};
    }
    void PopRenderMode() override {
        if (!modes_.empty()) {
            mode_ = modes_.back();
            modes_.pop_back();
        }
    }
    void PushBlendMode(int32_t, int32_t) override {}
    void PopBlendMode() override {}
    void SetColor(int32_t argb) override { color_ = uint32_t(argb); }
    void FillRect(float x, float y, float w, float h) override {
        Quad(x, y, w, h, nullptr, 0, 0, 1, 1);
    }
    void DrawRect(float x, float y, float w, float h) override {
        FillRect(x, y, w, 1);
        FillRect(x, y + h - 1, w, 1);
        FillRect(x, y + 1, 1, h - 2);
        FillRect(x + w - 1, y + 1, 1, h - 2);
    }
    void DrawLine(float x1, float y1, float x2, float y2, float) override {
        auto [ox, oy] = Origin();
        host::Color c = Tint(nullptr);
        // Half a pixel moves the ends to pixel centres: with no translation and a height of 100,
        // y1 = 10 becomes 89.5.
        const host::Vertex v[2] = {{ox + x1 + 0.5f, height_ - (oy + y1 + 0.5f), 0, 0, 0, c},
                                   {ox + x2 + 0.5f, height_ - (oy + y2 + 0.5f), 0, 0, 0, c}};
        gfx_.DrawPrimitives(host::PrimitiveType::Lines, v, Material(nullptr));
    }
    void SetFlipMode(int32_t mode) override { flip_ = mode; }
    void DrawImage(tovel::vanta::ui::SebImage* image, float dx, float dy, int32_t sx, int32_t sy,
                   int32_t w, int32_t h) override {
        DrawScaledImage(image, dx, dy, float(w), float(h), sx, sy, w, h);
    }
    void DrawScaledImage(tovel::vanta::ui::SebImage* image, float dx, float dy, float w, float h,
                         int32_t sx, int32_t sy, int32_t sw, int32_t sh) override {
        host::Texture* texture = image ? image->GetImage() : nullptr;
        if (!texture)
            return;
        const float tw = float(texture->Width()), th = float(texture->Height());
        float u0 = float(sx) / tw, u1 = float(sx + sw) / tw;
        // v runs upwards, so v0 is the source's top edge: in a texture 64 high, sy = 16 and sh =
        // 16 give 0.75 and 0.5.
        float v0 = 1 - float(sy) / th, v1 = 1 - float(sy + sh) / th;
        if (flip_ & FLIP_HORIZONTAL)
            std::swap(u0, u1);
        if (flip_ & FLIP_VERTICAL)
            std::swap(v0, v1);
        Quad(dx, dy, w, h, texture, u0, v0, u1, v1);
    }
    void SetDepth(float) override {}

  private:
    struct Mode {
        int32_t op = OP_REPL, src = 255, dst = 0;
    };

    std::pair<float, float> Origin() const {
        return translations_.empty() ? std::pair{0.0f, 0.0f} : translations_.back();
    }
    host::Color Tint(const host::Texture* texture) const {
        // Opacity comes from the mode's source ratio for both kinds of draw, not from the top byte
        // given to SetColor. Textures get a white tint, so the set colour leaves them unchanged.
        const float a = float(mode_.src) / 255;
        if (texture)
            return {1, 1, 1, a};
        return {float(color_ >> 16 & 0xFF) / 255, float(color_ >> 8 & 0xFF) / 255,
                float(color_ & 0xFF) / 255, a};
    }
    host::Material Material(const host::Texture* texture) const {
        host::Material m;
        m.state = host::RenderState::AlphaBlended();
        // Under an operator other than OP_REPL, a destination ratio of 255 keeps what is already
        // drawn at full strength; other ratios leave the alpha-blended factor in place.
        if (mode_.op != OP_REPL && mode_.dst == 255)
            m.state.dstColor = host::BlendFactor::One;
        if (mode_.op == OP_SUB)
            m.state.colorOp = host::BlendOp::ReverseSubtract;
        m.mainTexture = texture;
        return m;
    }
    void Quad(float x, float y, float w, float h, const host::Texture* texture, float u0, float v0,
              float u1, float v1) {
        auto [ox, oy] = Origin();
        const float left = ox + x, right = ox + x + w;
        const float top = height_ - (oy + y), bottom = height_ - (oy + y + h);
        const host::Color c = Tint(texture);
        // Top is the larger value once y is turned over, so v1 goes with the bottom corners and v0
        // with the top ones.
        const host::Vertex v[4] = {{left, bottom, 0, u0, v1, c},
                                   {right, bottom, 0, u1, v1, c},
                                   {right, top, 0, u1, v0, c},
                                   {left, top, 0, u0, v0, c}};
        gfx_.DrawPrimitives(host::PrimitiveType::Quads, v, Material(texture));
    }

    host::Graphics& gfx_;
    float height_;
    uint32_t color_ = 0xFF000000u;
    Mode mode_;
    std::vector<Mode> modes_;
    std::vector<std::pair<float, float>> translations_;
    int locals_ = 0;
    int32_t flip_ = 0;
};

}  // namespace sebtest
