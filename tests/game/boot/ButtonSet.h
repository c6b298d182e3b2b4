#pragma once
// The framework's picture set as the language button reads it: one
// animation whose first sprite has the given trans offset and size.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "tools/mkseb/SebFile.h"

namespace sweetshop::test {

inline void InstallButtonSet(int32_t x, int32_t y, int32_t w, int32_t h) {
    const std::vector<uint8_t> bytes = sweetshop::tools::WriteSeb(sweetshop::tools::ParseSeb(
        "frames 1\nlayer\nkey 0 tex=0 x=" + std::to_string(x) + " y=" + std::to_string(y) +
        " w=" + std::to_string(w) + " h=" + std::to_string(h)));
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->seb = tovel::vanta::ui::ResourceManager::SebArray(1);
    set->seb[0] = core::New<tovel::vanta::ui::Seb>(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
    tovel::vanta::ui::AppHooks::Get().frameworkResource = [set] {
        return core::Ref<core::Object>(set);
    };
}

}  // namespace sweetshop::test
