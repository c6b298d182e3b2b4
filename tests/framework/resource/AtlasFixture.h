#pragma once
// Atlas tests: the headless image rig with a fresh atlas manager, and images
// made from PNG bytes the tests write themselves.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/String.h"
#include "framework/render/Image.h"
#include "framework/resource/ImageAtlas.h"
#include "framework/resource/ImageAtlasManager.h"
#include "tests/framework/render/ImageFixtures.h"

namespace atlastest {

using core::Ref;
using core::String;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::ImageAtlas;
using tovel::vanta::ui::ImageAtlasManager;

struct AtlasRig : imagetest::ImageRig {
    AtlasRig() { ImageAtlasManager::ResetForTest(); }
    ~AtlasRig() { ImageAtlasManager::ResetForTest(); }
};

// RGBA bytes, rows top-down, of a w x h picture whose pixel (x, y) is f(x, y) as 0xAARRGGBB.
template <class F>
std::vector<uint8_t> Rgba(int w, int h, F f) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = f(x, y);
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(c >> 16);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c);
            p[3] = uint8_t(c >> 24);
        }
    return px;
}

// A resident image from PNG bytes (so it has a source), named, of one colour
// unless f paints it.
inline Ref<Image> Sourced(int w, int h, const char16_t* name, uint32_t argb = 0xFF336699u) {
    auto bytes = imagetest::Png(w, h, PNG_FORMAT_RGBA, Rgba(w, h, [&](int, int) { return argb; }));
    auto img = core::New<Image>(bytes, Image::Format::Default, Image::Filter::Point);
    img->SetName(String(std::u16string_view(name)));
    img->Use();
    return img;
}

template <class F>
Ref<Image> Painted(int w, int h, const char16_t* name, F f) {
    auto bytes = imagetest::Png(w, h, PNG_FORMAT_RGBA, Rgba(w, h, f));
    auto img = core::New<Image>(bytes, Image::Format::Default, Image::Filter::Point);
    img->SetName(String(std::u16string_view(name)));
    img->Use();
    return img;
}

// A blank image without a source: its pixels exist only in its texture.
inline Ref<Image> Unsourced(int w, int h, const char16_t* name, uint32_t argb) {
    auto img = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
    core::JArray<int32_t> px(w * h);
    for (int i = 0; i < w * h; ++i)
        px[i] = int32_t(argb);
    img->SetARGBPixels(0, 0, w, h, px, 0);
    img->SetName(String(std::u16string_view(name)));
    return img;
}

// Replaces the UI-thread hook for one scope.
struct UiHook {
    template <class F>
    explicit UiHook(F f) : saved(core::Hooks::Get().runOnUiThread) {
        core::Hooks::Get().runOnUiThread = std::move(f);
    }
    ~UiHook() { core::Hooks::Get().runOnUiThread = saved; }
    decltype(core::Hooks::Get().runOnUiThread) saved;
};

inline Ref<ImageAtlas> NewAtlas(int32_t id, int32_t w, int32_t h) {
    return ImageAtlas::CreateImageAtlas(id, w, h, Image::Format::Default, Image::Filter::Default);
}

inline std::u16string U16(const String& s) {
    return std::u16string(s.view());
}

}  // namespace atlastest
