#pragma once
// The body of the atlas fuzz target, shared with the test that replays its
// committed seeds in every build.
//
// Input: one byte choosing the atlas side (32 .. 1024), then a layout hint as
// it could come from an edited save, then a NUL and picture bytes whose header
// decides which hinted image is looked up. The hint is adopted as a
// ready-made atlas and every named image is asked for. Nothing in the grid,
// and no image handed out, may lie outside the atlas; a crash, a hang, a
// huge allocation or a foreign exception is a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/render/Image.h"
#include "framework/resource/ImageAtlas.h"
#include "framework/resource/ImageAtlasManager.h"

namespace fuzz {

inline bool InsideAtlas(const tovel::vanta::ui::ImageAtlas::AtlasRegion& r, int32_t w, int32_t h) {
    return r.X >= 0 && r.Y >= 0 && r.Width >= 0 && r.Height >= 0 && int64_t(r.X) + r.Width <= w &&
           int64_t(r.Y) + r.Height <= h;
}

inline void RunAtlasHints(const uint8_t* data, size_t size) {
    using tovel::vanta::ui::Image;
    using tovel::vanta::ui::ImageAtlasManager;
    if (size < 1)
        return;
    const int32_t side = 32 << (data[0] % 6);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t nul = rest.find('\0');
    const std::string_view text = rest.substr(0, nul);
    const std::string_view picture =
        nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

    auto& man = ImageAtlasManager::GetInstance();
    ImageAtlasManager::ResetForTest();
    // A size-only picture: the hint and the look-ups need no texture.
    auto sheet = core::New<Image>(side, side);
    core::JArray<core::String> excluded(1);
    excluded[0] = u"skip";
    man.LoadImageAtlas(0, sheet, core::String::FromUtf8(text), excluded);
    auto atlas = man.GetAtlas(0);
    if (!atlas || atlas->HeightMap().size() != size_t(side))
        std::abort();
    for (int32_t r = 0; r < atlas->BspRows(); ++r)
        for (int32_t c = 0; c < atlas->BspColumns(); ++c)
            for (const auto& region : atlas->BspCell(r, c))
                if (!InsideAtlas(*region, side, side))
                    std::abort();

    const auto bytes = core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(picture.data()),
                                               int32_t(picture.size()));
    // Ask for the first field of every region line (bounded).
    size_t pos = 0;
    for (int lines = 0; pos < text.size() && lines < 256; ++lines) {
        const size_t lf = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, lf - pos);
        pos = lf + 1;
        const std::string_view name = line.substr(0, line.find(','));
        auto img = man.LoadImageFromAtlas(core::String::FromUtf8(name), bytes);
        if (!img)
            continue;
        const auto* region = atlas->GetRegion(img.get()).get();
        if (!region || !region->Valid || !InsideAtlas(*region, side, side))
            std::abort();
    }
    (void)atlas->GetHint();
    ImageAtlasManager::ResetForTest();
}

}  // namespace fuzz
