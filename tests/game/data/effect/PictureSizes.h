#pragma once
// Pictures of chosen sizes in the game state's sprite sets, for the rules
// that read a picture's size: the set is made when missing and grows to hold
// the image.

#include <cstdint>
#include <map>
#include <string>

#include "framework/resource/ResourceManager.h"
#include "framework/text/SebCanvas.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/GameContext.h"
#include "game/sweets/SweetMaterial.h"
#include "host/soft/Png.h"
#include "tests/game/ContentSets.h"

namespace sweetshop::test {

inline game::state::GameContext::ResourceSet& SpriteSetOf(game::data::effect::SpriteSet set) {
    using game::data::effect::SpriteSet;
    game::state::GameContext& g = game::state::GameContext::Current();
    switch (set) {
        case SpriteSet::Com:
            return g.resCom_;
        case SpriteSet::Material:
            return g.resMaterial_;
        case SpriteSet::Effect:
            return g.resEffect_;
        case SpriteSet::Combo:
            return g.resCombo_;
        case SpriteSet::Box:
            break;
    }
    return g.resBox_;
}

// Image `image` of `set` becomes a blank picture of w x h.
inline void PutPicture(game::data::effect::SpriteSet set, int32_t image, int32_t w, int32_t h) {
    auto& res = SpriteSetOf(set);
    if (!res)
        res = core::New<tovel::vanta::ui::ResourceManager>();
    if (res->img.Length() <= image) {
        tovel::vanta::ui::SebImages grown(image + 1);
        for (int32_t i = 0; i < res->img.Length(); ++i)
            grown[i] = res->img[i];
        res->img = grown;
    }
    res->img[image] = core::New<tovel::vanta::ui::SebImage>(w, h);
}

// Images 0 .. count - 1 of `set` all blank pictures of w x h.
inline void FillPictures(game::data::effect::SpriteSet set, int32_t count, int32_t w, int32_t h) {
    for (int32_t image = count - 1; image >= 0; --image)
        PutPicture(set, image, w, h);
}

// The material set's picture sizes as the packaging step writes them, by
// image id; read once.
inline const std::map<int32_t, game::data::effect::ImageSize>& PackedMaterialSizes() {
    static const std::map<int32_t, game::data::effect::ImageSize> sizes = [] {
        std::map<int32_t, game::data::effect::ImageSize> out;
        const auto entries = SetEntries("material", "material.dat");
        for (int32_t image = 0; image < game::sweets::Material::MATERIAL_ALL; image++) {
            auto png = entries.find("img/" + std::to_string(image) + ".png");
            if (png == entries.end())
                continue;
            if (const auto d = host::soft::DecodePng(png->second))
                out[image] = {d->width, d->height};
        }
        return out;
    }();
    return sizes;
}

}  // namespace sweetshop::test
