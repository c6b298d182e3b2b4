#pragma once
// The framework's picture set as the language button reads it: one
// animation whose first sprite has the given trans offset and size, drawn
// in one solid colour when a renderer is given.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "framework/text/SebCanvas.h"
#include "host/api/HostGraphics.h"
#include "tools/mkseb/SebFile.h"

namespace sweetshop::test {

inline void InstallButtonSet(int32_t x, int32_t y, int32_t w, int32_t h,
                             host::Graphics* gfx = nullptr, host::Color colour = {}) {
    const std::vector<uint8_t> bytes = sweetshop::tools::WriteSeb(sweetshop::tools::ParseSeb(
        "frames 1\nlayer\nkey 0 tex=0 x=" + std::to_string(x) + " y=" + std::to_string(y) +
        " w=" + std::to_string(w) + " h=" + std::to_string(h)));
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->seb = tovel::vanta::ui::ResourceManager::SebArray(1);
    set->seb[0] = core::New<tovel::vanta::ui::Seb>(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
    if (gfx) {
        auto tex = gfx->CreateTexture(128, 128, host::TextureFormat::ARGB32);
        for (int ty = 0; ty < 128; ++ty)
            for (int tx = 0; tx < 128; ++tx)
                tex->SetPixel(tx, ty, colour);
        tex->SetFilter(host::FilterMode::Point);
        tex->SetWrap(host::WrapMode::Clamp);
        tex->Apply();
        set->img = tovel::vanta::ui::SebImages(1);
        set->img[0] = core::New<tovel::vanta::ui::SebImage>(tex);
    }
    tovel::vanta::ui::AppHooks::Get().frameworkResource = [set] {
        return core::Ref<core::Object>(set);
    };
}

}  // namespace sweetshop::test
