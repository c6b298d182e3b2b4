#pragma once
// The surface archive's picture loaders over an archive as it could arrive:
// the game view's control textures and the keypad frame's pictures. A crash,
// an escaping exception or a design width outside the two designs is a fault.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/Exception.h"
#include "framework/resource/JarInflater.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameView.h"

namespace fuzz {

inline void RunSurfacePictureLoaders(const uint8_t* data, size_t size) {
    using game::boot::GamePad;
    if (size > (1u << 20))
        return;
    try {
        tovel::vanta::util::JarInflater jar(core::ByteArray::CopyOf(data, int32_t(size)));
        game::boot::GameView::Load(jar);
        GamePad::Load(jar);
    } catch (const core::Exception&) {
        // An archive that does not open leaves the surfaces without pictures.
    }
    const auto widths = GamePad::IMAGE_WIDTH;
    if (widths != std::array<int32_t, 3>{512, 512, 128} &&
        widths != std::array<int32_t, 3>{484, 405, 128})
        std::abort();
    GamePad::ForgetProcess();
}

}  // namespace fuzz
