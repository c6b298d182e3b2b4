#pragma once
// What a texture's render passes went into when it was last drawn: the mesh
// builders and colours of Graphics::_drawBitmap, kept on the texture's own
// image so that a sprite drawn every frame skips the pass, material and
// builder look-ups in every frame after its first. An entry serves only the
// drawing state it was filled under (DrawState: the Graphics, its current
// mesh manager and every field the passes and materials read) and only while
// no builder has left that manager and no material has been dropped since
// (their serials). UI thread only.

#include <cstdint>

#include "host/api/Types.h"

namespace tovel::vanta::graphics {
class MeshManager;
}

namespace tovel::vanta::ui {

class Graphics;

struct DrawState {
    static constexpr uint32_t GUI = 1, GL_RENDER = 2, CLIP_ENABLE = 4, SET_FIGURE_CLIP = 8,
                              USE_FIGURE_CLIP = 16, FIGURE_CLIP_MASK = 32;
    const Graphics* graphics = nullptr;
    const graphics::MeshManager* meshes = nullptr;
    uint64_t meshSerial = 0;      // MeshManager::Serial
    uint64_t materialSerial = 0;  // MaterialManager::Serial
    uint64_t forcedMaterial = 0;  // Graphics' serial of its SetMaterial, 0 for none
    int32_t op = 0, src = 0, dst = 0, blendMode = 0, blendRgba = 0, queue = 0;
    uint32_t flags = 0;
    int32_t alphaType = 0;
    bool operator==(const DrawState&) const = default;
};

struct ImageMemo {
    static constexpr int32_t kPasses = 4;  // the most GetRenderPass returns

    ImageMemo() = default;
    // A copied image draws into builders of its own.
    ImageMemo(const ImageMemo&) {}
    ImageMemo& operator=(const ImageMemo&) { return *this; }

    // The last source rectangle in texels and what it is on the texture.
    float source[4] = {};
    int32_t sourceOf[4] = {};  // image and texture sizes the rectangle was made for
    float sourceRect[4] = {};  // left, top, right, bottom in texture coordinates
    // A quad's texture corners from sourceRect, made as MeshBuilder::AddQuad
    // makes them from a corner and a size, so a sprite copies them.
    host::Vec2 corners[4] = {};
    bool hasSource = false;
    bool valid = false;  // the source lies on the texture
    // The source before it, with what was made of it: sprites of one texture
    // often take two rectangles in turn.
    float prevSource[4] = {};
    int32_t prevSourceOf[4] = {};
    float prevSourceRect[4] = {};
    host::Vec2 prevCorners[4] = {};
    bool prevHasSource = false;
    bool prevValid = false;

    bool live = false;  // state, builders and colours are filled
    DrawState state;
    // The sprite run (Graphics::BeginSpriteRun) whose state was found equal
    // to state but for the alpha type; 0 for none.
    uint64_t runTag = 0;
    void* builders[kPasses] = {};
    host::Color colors[kPasses];
    int32_t count = 0;
};

}  // namespace tovel::vanta::ui
