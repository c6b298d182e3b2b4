#pragma once
// Render materials and the process-wide cache that hands out one material per
// image and drawing state, so that every primitive of one state batches into
// one mesh builder.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/render/ShaderBuilder.h"
#include "host/api/RenderState.h"

namespace tovel::vanta::ui {
class Graphics;
class Image;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::graphics {

class Material : public core::Object {
  public:
    Material(core::Ref<Shader> shader, core::Ref<ui::Image> image);
    // Made anew in place: the same as Material(shader, image), kept storage.
    void Remake(core::Ref<Shader> shader, core::Ref<ui::Image> image);
    // A copy of another material's host state and properties for this image.
    Material(const Material& material, core::Ref<ui::Image> image);

    void SetRenderQueueOffset(int32_t offset);
    int32_t RenderQueueOffset() const { return renderQueueOffset_; }
    int32_t RenderQueue() const { return renderQueue_; }
    bool IsDisposed() const { return isDisposed_; }
    const core::Ref<Shader>& GetShader() const { return shader_; }
    const core::Ref<ui::Image>& GetImage() const { return image_; }
    const core::String& Key() const { return key_; }
    void SetKey(core::String key) { key_ = std::move(key); }

    // The host material, made on first use; the main texture follows the
    // image's current texture. Revives a disposed material.
    const host::Material& GetMaterial();
    // Pass 0 of the host material for the following draws.
    const host::Material& SetPass(int32_t pass = 0);
    void SetBlendColor(const host::Color& color, float alpha);
    // Named properties of materials made with arguments.
    void SetProperty(const core::String& name, core::Ref<core::Object> value);
    const core::Ref<core::Object>* GetProperty(const core::String& name) const;

    void Dispose();

    bool Equals(const core::Object* obj) const override { return obj == this; }
    int32_t GetHashCode() const override { return hashCode_; }

    int32_t NotAccessFrame = 0;
    bool UntiColor = false;

  private:
    core::Ref<Shader> shader_;
    core::Ref<ui::Image> image_;
    host::Material material_;
    bool hasMaterial_ = false;
    int32_t hashCode_ = 0;
    core::String key_;
    int32_t renderQueueOffset_ = 0;
    int32_t renderQueue_ = 0;
    bool isDisposed_ = false;
    std::vector<std::pair<core::String, core::Ref<core::Object>>> properties_;
};

class MaterialManager {
  public:
    static MaterialManager& GetInstance();
    MaterialManager();

    // The drawing-state lookup; colors are RGBA quadruples.
    Material* GetMaterial(const ui::Graphics& g, ui::Image* image, const float* colors,
                          int32_t colorCount, float alpha, bool clipRegion, int32_t opaTransOrder,
                          bool clearDepth, bool clearColor, bool clearStencil);
    Material* GetMaterial(const ui::Graphics& g, ui::Image* image, float alpha, bool clipRegion,
                          int32_t opaTransOrder, bool clearDepth, bool clearColor,
                          bool clearStencil) {
        return GetMaterial(g, image, nullptr, 0, alpha, clipRegion, opaTransOrder, clearDepth,
                           clearColor, clearStencil);
    }
    Material* GetMaterial(const ui::Graphics& g, bool clearDepth, bool clearColor,
                          bool clearStencil) {
        return GetMaterial(g, nullptr, nullptr, 0, 1, false, -1, clearDepth, clearColor,
                           clearStencil);
    }
    // Alpha from the colours: the first translucent one, else the last near-zero one, else 1.
    Material* GetMaterial(const ui::Graphics& g, ui::Image* image, const float* colors,
                          int32_t colorCount, bool clipRegion);
    static float AlphaFromColors(const float* colors, int32_t colorCount);
    // A material of a given shader with (name, value) property pairs.
    Material* GetMaterial(
        const core::Ref<Shader>& shader, ui::Image* image,
        const std::vector<std::pair<core::String, core::Ref<core::Object>>>& args);
    // The per-image variant of a material.
    Material* GetMaterial(const Material& material, ui::Image* image);

    // One expiry pass: materials of disposed images go; at most one idle
    // material per image expires.
    void RemoveInvalidMaterials();
    void Clear();
    int32_t MaterialCount() const;
    // Room kept for images not drawn yet (for the tests).
    size_t SpareImageCount() const { return spare_.size(); }
    // Materials made ahead, blank, for the (image, state) pairs first drawn
    // after a change of the form on top (MeshManager asks then): each such
    // pair's material is made in one of them rather than from the heap.
    void PrepareMaterials();
    size_t ReadyMaterialCount() const { return ready_.size(); }
    static constexpr size_t kReadyMaterials = 32;
    static constexpr size_t kSpareImages = 256;
    // A figure drawn in both halves of a pass, tinted or not, takes up to eight.
    static constexpr size_t kStatesPerImage = 8;
    // Changes whenever a material is dropped: a material remembered under an
    // older serial may be disposed.
    uint64_t Serial() const { return serial_; }

  private:
    // A drawing-state material is found by a packed key, so a hit allocates nothing.
    struct PackedKey {
        int32_t flags = 0;
        uint32_t blend = 0;
        int32_t queue = 0;
        bool hasBlend = false;
        bool operator==(const PackedKey&) const = default;
    };
    struct Entry {
        bool packed;
        PackedKey pk;
        core::String key;
        core::Ref<Material> material;
    };
    struct ImageMaterials {
        core::Ref<ui::Image> image;  // null for imageless materials
        std::vector<Entry> entries;  // insertion order
    };
    ImageMaterials& MapOf(ui::Image* image);
    static core::String KeyText(const core::String& name, const PackedKey& k);
    // The key text of a state, made once and shared by the materials of
    // that state on every image.
    core::String KeyTextOf(const PackedKey& k);

    using Map = std::unordered_map<const ui::Image*, ImageMaterials>;
    // Puts a node, emptied, among the spares while there is room.
    void Spare(Map::node_type node);

    Map materials_;
    std::vector<std::pair<PackedKey, core::String>> keyTexts_;
    // The entry lists of images to come, each with room for a few drawing
    // states: an image's first sight takes one instead of the heap.
    std::vector<Map::node_type> spare_;
    std::vector<core::Ref<Material>> ready_;
    // A material of the state's shader for the image: a ready one remade, or a new one.
    core::Ref<Material> Make(core::Ref<Shader> shader, ui::Image* image);
    ShaderBuilder builder_;
    uint64_t serial_ = 1;
    // The image of the last lookup and its list, good while the serial
    // stands: a run of draws of one picture skips the map.
    const ui::Image* lastImage_ = nullptr;
    ImageMaterials* lastMap_ = nullptr;
    uint64_t lastSerial_ = 0;
    // The last clears' keys and materials, good while the serial stands: a
    // frame clears in a few states, each several times, between draws of
    // other materials that move the last lookup away.
    struct ClearMemo {
        PackedKey key;
        Material* material = nullptr;
    };
    static constexpr size_t kClears = 4;
    ClearMemo clears_[kClears];
    // The clear's material of the key, if it has one already.
    Material* FindClear(const PackedKey& k);
    size_t nextClear_ = 0;
    uint64_t clearsSerial_ = 0;
};

}  // namespace tovel::vanta::graphics
