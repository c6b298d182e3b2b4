/*
 * Draws the window pieces the forms are built from and measures the screen they are laid out on.
 * The drawing functions look the window animation up at each call and draw nothing when there is
 * none, so forms need no check of their own.
 */
#include "framework/forms/LibraryDrawing.h"

#include "framework/forms/LibraryFormBase.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/text/Seb.h"
#include "framework/text/SebGraphics.h"

namespace tovel::vanta::form {

ScreenSize LogicalScreen() {
    return {LibraryFormBase::LogicalWidth(), LibraryFormBase::LogicalHeight()};
}

ScreenSize RenderRectSize(ui::Graphics& g) {
    const float* r = g.GetRenderRect();
    const ScreenSize app = LogicalScreen();
    // Width and height are judged apart: 320.5 becomes 320 unless the logical size is exactly
    // 320.5 too, and then the fraction stays.
    return {r[2] == app.width ? r[2] : float(int32_t(r[2])),
            r[3] == app.height ? r[3] : float(int32_t(r[3]))};
}

void WindowBox(ui::Graphics& g, float x, float y, int32_t width, int32_t height) {
    if (ui::Seb* w = LibraryPictures::Window()) {
        ui::SebGraphics sg(g);
        w->DrawRectLayer(sg, x, y, width, height, 0, 0);
    }
}

void TitleBar(ui::Graphics& g, float x, float y, int32_t width) {
    if (ui::Seb* w = LibraryPictures::Window()) {
        ui::SebGraphics sg(g);
        w->DrawHorizontalLayer(sg, x, y, width, 0, 9);
    }
}

void CommandBar(ui::Graphics& g, float x, float y, int32_t width, int32_t frame) {
    if (ui::Seb* w = LibraryPictures::Window()) {
        ui::SebGraphics sg(g);
        w->DrawHorizontalLayer(sg, x, y, width, frame, 0);
    }
}

}  // namespace tovel::vanta::form
