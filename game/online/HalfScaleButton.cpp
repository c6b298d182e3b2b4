/*
 * Draws a picture at half size and registers a touch area to match, taking the pressed look from
 * the touch state the view already holds.
 */
#include "game/online/HalfScaleButton.h"

#include <array>

#include "framework/library/Razeduda.h"
#include "framework/render/Matrix.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/GameView.h"

namespace game::online {

void DrawHalfScaleButton(tovel::vanta::ui::Graphics* g,
                         const core::Ref<tovel::vanta::ui::Seb>& sprite, int32_t sebIndex,
                         int32_t x, int32_t y, int32_t touchKind, int32_t touchValue) {
    using boot::GameView;
    using R::Library::Razeduda;
    using tovel::vanta::graphics::Matrix;
    using tovel::vanta::ui::Graphics;
    using tovel::vanta::ui::Seb;
    if (!g || !sprite)
        return;
    GameView* view = GameView::GetInstance();
    const bool pressed = view && view->CheckTouch(touchKind, touchValue);
    // Copied at once: the record is a scratch the drawing reuses.
    std::array<int32_t, 4> area{};
    // Offset and size are halved like the drawing: a frame at (20, 10) of 100 by 61 gives (10, 5)
    // and 50 by 30, since integer division drops the remainder. Without a sprite record the area
    // stays zero.
    if (const int32_t* sp = sprite->GetSprite(0, 0))
        area = {sp[Seb::SP_TRANS_X] / 2, sp[Seb::SP_TRANS_Y] / 2, sp[Seb::SP_W] / 2,
                sp[Seb::SP_H] / 2};
    if (pressed) {
        g->PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
        g->PushMatrix(&Matrix::ScaleTemporary(1.1f, 1.1f, 0, 0));
    }
    g->PushMatrix(&Matrix::ScaleTemporary(0.5f, 0.5f, 0, 0));
    Razeduda::resource()->DrawSeb(*g, float(x), float(y), sebIndex, 0, -1);
    g->PopMatrix();
    // Undone in reverse order of the pushes, so the caller gets its graphics state back.
    if (pressed) {
        g->PopMatrix();
        g->PopBlendMode();
    }
    if (view)
        view->AddTouch(g, touchKind, x + area[0], y + area[1], area[2], area[3], touchValue);
}

}  // namespace game::online
