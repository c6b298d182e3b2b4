#pragma once
// Stand-in control textures for the game view's tests: every source
// rectangle of the texture table filled in its own colour, at the design
// width or at a multiple of it, packed into an archive as the surface
// archive holds them.

#include <cstdint>
#include <vector>

#include "framework/resource/JarInflater.h"
#include "game/boot/GameView.h"
#include "host/soft/Png.h"
#include "tests/framework/resource/AssetFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {

// 0xRRGGBB of texture row i.
inline uint32_t TextureColour(int32_t row) {
    return 0x204000u + uint32_t(row) * 0x101813u;
}

// A picture `scale` times the design width with the rows of image `img` filled.
inline std::vector<uint8_t> TexturePng(int32_t img, int32_t scale) {
    using V = game::boot::GameView;
    const int32_t w = V::IMAGE_WIDTH[size_t(img)] * scale, h = (img == 0 ? 120 : 22) * scale;
    std::vector<uint32_t> px(size_t(w) * size_t(h), 0);
    for (int32_t r = 0; r < int32_t(V::TEXTURES.size()); ++r) {
        const auto& t = V::TEXTURES[size_t(r)];
        if (t[V::T_IMG] != img)
            continue;
        const uint32_t c = TextureColour(r);
        const uint32_t rgba = 0xFF000000u | (c >> 16 & 255) | (c & 0xFF00) | (c & 255) << 16;
        for (int32_t y = t[V::T_V] * scale; y < (t[V::T_V] + t[V::T_H]) * scale; ++y)
            for (int32_t x = t[V::T_U] * scale; x < (t[V::T_U] + t[V::T_W]) * scale; ++x)
                px[size_t(h - 1 - y) * size_t(w) + size_t(x)] = rgba;  // rows bottom-up
    }
    return host::soft::EncodePng(w, h, px);
}

// Loads the stand-in textures into the game view; `withNotes` false leaves
// "notes.png" out of the archive.
inline void LoadViewArt(int32_t scale = 1, bool withNotes = true) {
    sweetshop::tools::ArchiveWriter w;
    w.Add("buttoneffect.png", TexturePng(0, scale));
    if (withNotes)
        w.Add("notes.png", TexturePng(1, 1));
    auto jar = core::New<tovel::vanta::util::JarInflater>(Bytes(w.Build()));
    game::boot::GameView::Load(*jar);
}

}  // namespace sweetshop::test
