#pragma once
// What the last few images drawn through one Graphics went into (the meshes
// and colours of their passes), so that sprites of several sheets drawn in
// turn skip the pass and material lookups. The Graphics' own render cache
// tells whether its drawing state changed since: every change marks it
// empty, and an empty one makes the memo forget. UI thread only.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/render/Rectangle.h"
#include "host/api/Types.h"

namespace tovel::vanta::ui {

class Graphics;
class Image;

struct ImageMemo {
    struct Entry {
        core::Ref<Image> image;
        int32_t alphaType = 0;
        float source[4] = {};
        graphics::RectangleF sourceRect;
        bool valid = false;  // the source lies on the texture
        bool live = false;   // meshes and colours are filled for the current state
        void* meshes[5] = {};
        host::Color colors[5];
        int32_t count = 0;
    };
    static constexpr int32_t kEntries = 8;
    const Graphics* owner = nullptr;
    Entry entries[kEntries];
    int32_t next = 0;

    static ImageMemo& Get();
    // The memo for g: emptied when it served another Graphics or g's state
    // changed (stateChanged).
    static ImageMemo& For(const Graphics& g, bool stateChanged);
    // A Graphics going away: its entries let their images go.
    static void Forget(const Graphics* g);
    // The live entry of (image, alphaType), or null.
    Entry* Find(const Image* image, int32_t alphaType);
    // A slot for (image, alphaType): the oldest, emptied.
    Entry& Take(Image* image, int32_t alphaType);
    void Clear();
};

}  // namespace tovel::vanta::ui
