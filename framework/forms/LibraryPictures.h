#pragma once
// What the ready-made forms draw from the framework's own resource set: the
// window pieces (animation 14), the mascot (18), the screen cursor (10), the
// language-name pictures (image 16) and the connecting spinner. By default
// they come from the set the application loaded at start; tests give their
// own.

#include <cstdint>
#include <functional>

namespace tovel::vanta::ui {
class Graphics;
class Image;
class Seb;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::form {

struct LibraryPictures {
    static constexpr int32_t SEB_SCREEN_CURSOR = 10;
    static constexpr int32_t SEB_WINDOW = 14;
    static constexpr int32_t SEB_MASCOT = 18;
    static constexpr int32_t IMG_LANGUAGE_NAMES = 16;

    // Animation or image of the set by slot; null when there is none.
    std::function<ui::Seb*(int32_t slot)> animation;
    std::function<ui::Image*(int32_t slot)> image;
    // The connecting spinner at (x, y): default nothing.
    std::function<void(ui::Graphics& g, int32_t x, int32_t y, bool flag)> drawConnecting;

    static LibraryPictures& Get();
    static void Reset();

    static ui::Seb* Window() { return Get().animation(SEB_WINDOW); }
};

}  // namespace tovel::vanta::form
