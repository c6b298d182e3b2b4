#pragma once
// What the ready-made forms share when they draw: the origin at (0, 0) for
// the form's drawing, the logical screen, the window pieces of the
// framework's window animation and the colours of titles and buttons.

#include <cstdint>

#include "framework/render/Graphics.h"

namespace tovel::vanta::form {

inline constexpr int32_t TITLE_COLOR = int32_t(0xFFFAFAE1u);     // (250, 250, 225)
inline constexpr int32_t SELECTED_COLOR = int32_t(0xFF30B5ECu);  // (48, 181, 236)
inline constexpr int32_t NORMAL_COLOR = int32_t(0xFF2C150Au);    // (44, 21, 10)

// Moves the origin to (0, 0) and puts it back.
class OriginAtZero {
  public:
    explicit OriginAtZero(ui::Graphics& g) : g_(g), x_(g.GetOriginFX()), y_(g.GetOriginFY()) {
        g.SetOrigin(0, 0);
    }
    ~OriginAtZero() { g_.SetOrigin(x_, y_); }
    OriginAtZero(const OriginAtZero&) = delete;
    OriginAtZero& operator=(const OriginAtZero&) = delete;

  private:
    ui::Graphics& g_;
    float x_, y_;
};

struct ScreenSize {
    float width, height;
};

// The application's logical screen.
ScreenSize LogicalScreen();
// The render rectangle's size, cut to int unless it is the logical screen's.
ScreenSize RenderRectSize(ui::Graphics& g);

// Frame 0 of the window animation: the nine-piece box and the title bar.
void WindowBox(ui::Graphics& g, float x, float y, int32_t width, int32_t height);
void TitleBar(ui::Graphics& g, float x, float y, int32_t width);
// A bar of frame 1 (normal), 2 (selected) or 3 (the language in use).
void CommandBar(ui::Graphics& g, float x, float y, int32_t width, int32_t frame);

}  // namespace tovel::vanta::form
