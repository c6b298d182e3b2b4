#pragma once
// The content sets as the content build writes them into the assets folder,
// loaded for drawing tests and benchmarks.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/state/GameContext.h"

namespace sweetshop::test {

// A set file; `scrambled` undoes the asset reader's repeating XOR with the
// record key. Null when the file cannot be read.
inline core::Ref<tovel::vanta::ui::ResourceManager> LoadBuiltSet(const std::filesystem::path& file,
                                                                 bool scrambled = true) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (scrambled) {
        const uint32_t k = uint32_t(tovel::vanta::util::ResourceSettings::RecordKey());
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] ^= uint8_t(k >> (8 * (i % 4)));
    }
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
    return set;
}

// The shop floor's six sets from the assets folder `data` into the current
// game context; false when one is missing.
inline bool LoadShopSets(const std::filesystem::path& data) {
    auto& c = game::state::GameContext::Current();
    c.resCom_ = LoadBuiltSet(data / "com.dat");
    c.resBack_ = LoadBuiltSet(data / "back.dat");
    c.resFurniture_ = LoadBuiltSet(data / "furniture.dat");
    c.resBox_ = LoadBuiltSet(data / "box.dat");
    c.resEffect_ = LoadBuiltSet(data / "effect.dat");
    c.resShelf_ = LoadBuiltSet(data / "shelf.dat");
    return c.resCom_ && c.resBack_ && c.resFurniture_ && c.resBox_ && c.resEffect_ && c.resShelf_;
}

}  // namespace sweetshop::test
