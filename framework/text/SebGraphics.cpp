#include "framework/text/SebGraphics.h"

#include "framework/render/Matrix.h"

namespace tovel::vanta::ui {

void SebGraphics::PushTranslation(float x, float y) {
    g_.PushMatrix(&graphics::Matrix::TranslateTemporary(x, y));
}

}  // namespace tovel::vanta::ui
