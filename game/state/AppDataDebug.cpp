// The debug builds' counter line: frame rate, free memory, timings and the
// images drawn in the frame. A release build draws none of it.

#include "framework/app/FormManagerBase.h"
#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/JavaPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::state {

using cfg::MyConfig;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Graphics;

namespace {

constexpr int32_t kDigits = AppData::RESCOM_SEB_DEBUG_NUM;
constexpr int32_t kRight = Graphics::ANCHOR_RIGHT;
// One full picture, 57600 pixels. It is 64-bit so that the areas scaled by 1000 are divided in 64
// bits too.
constexpr int64_t kPictureArea = 240 * 240;

// With the default anchor x is the right edge, so a longer number grows to the left and the
// columns keep their places.
void Number(Graphics* g, int64_t value, int32_t x, int32_t y, int32_t anchor = kRight) {
    if (g)
        AppData::DrawNumImage(g, kDigits, value, x, y, anchor);
}

// Reads 0 until there is a form manager.
int64_t Fps() {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    return manager ? manager->GetFps() : 0;
}

// The canvas's height picks the overlay's layout.
int32_t CanvasHeight() {
    // Without a canvas the height is 0, which selects the small layouts below.
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance(false);
    return canvas ? canvas->GetHeight() : 0;
}

int64_t FreeKb() {
    return java::native::JavaPlugin::FreeMemory() / 1024;
}

}  // namespace

void AppData::DebugDraw(Graphics* g) {
    if (!Config::DEBUG)
        return;
    const bool fps = Config::SHOW_FPS && WorldState::Get().drawDebugInfo_;
    // A canvas this low has no room for the strip at 240 to 260, so the numbers are stacked over
    // the picture, ending at x 240. The clip is not touched on this path.
    if (CanvasHeight() < 260) {
        if (fps)
            Number(g, Fps(), 240, 200);
        if (Config::SHOW_MEM)
            Number(g, FreeKb(), 240, 210);
        if (MyConfig::SHOW_IMG_INFO) {
            Number(g, MyConfig::drawTime_, 240, 220);
            Number(g, MyConfig::updateTime_, 240, 230);
        }
        return;
    }
    const int32_t* c = g->GetClip();
    // The values are copied out because GetClip gives a pointer; the copy holds even if SetClip
    // rewrites that array.
    const float saved[4] = {float(c[0]), float(c[1]), float(c[2]), float(c[3])};
    g->SetClip(0, 240, 240, 20);
    g->FillRect(0, 240, 240, 20, int32_t(0xFFFFFFFF));
    g->SetColor(0, 0, 0);
    if (fps)
        Number(g, Fps(), 10, 246);
    if (Config::SHOW_MEM)
        Number(g, FreeKb(), 45, 246);
    if (MyConfig::SHOW_IMG_INFO) {
        Number(g, MyConfig::drawTime_, 70, 246);
        Number(g, MyConfig::updateTime_, 95, 246);
        Number(g, Config::drawImageCount_, 120, 246);
        // Area drawn in thousandths of a full picture: 115200 pixels give 2000, two pictures'
        // worth. The cast comes before the multiplication to keep the product in 64 bits.
        Number(g, int64_t(Config::drawImageArea_) * 1000 / kPictureArea, 150, 246);
        Number(g, int64_t(Config::createImageArea_) * 1000 / kPictureArea, 200, 246);
    }
    // Puts back the caller's clip, or later drawing would be confined to the strip.
    g->SetClip(saved[0], saved[1], saved[2], saved[3]);
}

void AppData::DrawMemory(Graphics* g, int32_t x, int32_t y) {
    if (!Config::DEBUG)
        return;
    g->SetColor(255, 255, 255);
    // The box reaches from x - 20 to x + 2, behind a number that ends at x.
    g->FillRect(float(x - 20), float(y - 2), 22, 12);
    Number(g, FreeKb(), x, y);
}

// pos is a cursor that the call moves on, so successive calls line up without the caller computing
// places. The colour matters only on a tall canvas, for the outline.
void AppData::DrawInfo(Graphics* g, int64_t value, std::array<int32_t, 2>& pos, int32_t w,
                       int32_t color, bool, const core::String& text) {
    if (!Config::DEBUG)
        return;
    const int32_t x = pos[0], y = pos[1];
    const bool wide = CanvasHeight() >= 241;
    if (wide) {
        g->SetColor(color);
        g->DrawRect(float(x - 1), float(y + 3), float(w + 1), 13);
    }
    if (mode_ == 2) {
        g->SetColor(0, 0, 0);
        g->DrawString(text, float(x + w / 2), float(y + 10),
                      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    } else {
        // The width stands where the digits' anchor goes, as the field
        // always had it; nothing in the game calls this.
        Number(g, value, x + 18, y + 26, w);
    }
    // A tall canvas goes on to the right, a low one downwards: x 10 with w 30 moves to 45, or y
    // moves by 12.
    if (wide)
        pos[0] = x + w + 5;
    else
        pos[1] = y + 12;
}

}  // namespace game::state
