#pragma once
// A fixture's headless screen and its picture checks, for pictures that each
// draw themselves with Draw(g).

#include <gtest/gtest.h>

#include <functional>

#include "framework/render/Graphics.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/CommonSheets.h"

namespace sweetshop::test {

template <class Pics>
class PictureScreens {
  protected:
    // The whole screen after draw over black.
    Screen Painted(const std::function<void(tovel::vanta::ui::Graphics*)>& draw) {
        return ScreenAfter(Pixel(), draw);
    }
    Screen Picture(const Pics& pics) { return PicturesScreen(Pixel(), pics); }
    ::testing::AssertionResult Shows(const Screen& drawn, const Pics& pics) {
        return ShowsPictures(Pixel(), drawn, pics);
    }
    PixelRead Pixel() {
        return [this](int x, int y) { return rig.Rgb(x, y); };
    }

    rendertest::Rig rig;
};

}  // namespace sweetshop::test
