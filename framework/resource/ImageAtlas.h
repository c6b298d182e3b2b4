#pragma once
// One power-of-two picture that many small images share. A packed image keeps
// its Image object but gives up its own texture; its pixels sit in a region of
// the atlas picture, which drawing and pixel reads follow.
//
// Placement tries, in order: a layout hint (positions of an earlier run, keyed
// by full name and size), a nearly exact hole left by a removed image, then a
// skyline over the width whose candidates are tested for overlap through a
// grid of 32 x 32 cells, keeping one pixel between images.
//
// The atlas takes no locks: packing, removal and compaction run on the UI
// thread (the manager sends them there); SetHint, RaiseHeightMap and
// SortForAtlas run on the caller's thread while nothing packs into the atlas.
// It lives beside its manager because the manager exports atlases to storage.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/render/Image.h"
#include "framework/render/Rectangle.h"
#include "host/api/Types.h"

namespace tovel::vanta::ui {

class ImageAtlasManager;

class ImageAtlas : public core::Object {
  public:
    enum class Types : int32_t { Create = 0, Load = 1 };
    static constexpr int32_t BSP_WIDTH = 32;
    static constexpr int32_t BSP_HEIGHT = 32;
    static constexpr int32_t MARGIN = 1;

    // The placement of one image, also a hole (no image, valid) or a hint
    // entry (no image, Hint set). Compared by identity.
    class AtlasRegion : public core::Object {
      public:
        explicit AtlasRegion(ImageAtlas* atlas) : Atlas(atlas) {}
        ImageAtlas* Atlas = nullptr;  // back-reference: the atlas owns its regions
        core::Ref<ui::Image> Image;   // held: an image in an atlas lives as long as its place
        int32_t X = 0, Y = 0, Width = 0, Height = 0;
        core::JArray<host::Color> Pixels;  // the image's pixels while they move, rows as stored
        bool Valid = false;
        bool Hint = false;
        int32_t AlphaType = 0;

        bool IsValid() const { return Valid; }
        // Forgets image and atlas (the image loses its placement); keeps the rectangle.
        void Dispose();
        // Copies the placement into the image's own view of it (drawing and
        // pixel reads look only there).
        void Publish();

      private:
        friend class ImageAtlas;
        uint32_t mark_ = 0;  // de-duplicates gathering over grid cells
    };

    // One skyline point: column X and the first free row Y below it.
    struct HeightPoint {
        int32_t X = 0, Y = 0;
        HeightPoint() = default;
        HeightPoint(int32_t x, int32_t y) : X(x), Y(y) {}
        void Set(int32_t x, int32_t y) {
            X = x;
            Y = y;
        }
        void Set(int32_t y) { Y = y; }
    };
    // The two skyline orders: packing (100 x Y + X, in 32-bit arithmetic) and raising (X).
    static int64_t ComparePacking(const HeightPoint& a, const HeightPoint& b);
    static int64_t CompareRaising(const HeightPoint& a, const HeightPoint& b);
    // The skyline in packing order, exactly as the framework's quicksort
    // leaves it (the same exchanges), in O(n log n) on a nearly sorted skyline.
    static void SortPacking(std::vector<HeightPoint>& points);

    explicit ImageAtlas(int32_t id);
    ~ImageAtlas() override;

    // A ready atlas: sizes rounded up to powers of two, the picture made on
    // the UI thread (unless the manager is loading atlases) and cleared.
    static core::Ref<ImageAtlas> CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                                                  Image::Format format, Image::Filter filterMode);

    int32_t Id() const { return id_; }
    const core::Ref<Image>& GetImage() const { return imgAtlas_; }
    Types Type() const { return type_; }
    bool Changed() const { return change_; }
    bool ReservedApply() const { return reservedApply_; }

    // The image's region, packing the image first when it is new here.
    core::Ref<AtlasRegion> ImageToAtlas(const core::Ref<Image>& image);
    // Registers a new region (size 0: the image's size) and places it.
    core::Ref<AtlasRegion> Pack(const core::Ref<Image>& image, int32_t width, int32_t height);
    void Pack(AtlasRegion& region);
    // Gives the image its own texture back and takes it out.
    void AtlasToImage(const core::Ref<Image>& image);
    void AtlasToImages();
    // Frees the image's place (a hole, cleared to transparent).
    void RemoveAtlas(const core::Ref<Image>& image);
    void Apply();
    void Compaction();
    void Reset();
    void Dispose();

    void RegistBSP(const core::Ref<AtlasRegion>& region);
    void UnregistBSP(const core::Ref<AtlasRegion>& region);
    // The grid cells a rectangle touches, margin included (inclusive edges),
    // in a result shared by every caller of this atlas.
    const graphics::Rectangle& GetBspRect(int32_t x, int32_t y, int32_t width, int32_t height);
    static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                             int32_t w2, int32_t h2);
    void RaiseHeightMap();
    void GetAtlasInfo(int32_t& totalPixels, int32_t& usedPixels, int32_t& fragmentPixels,
                      int32_t& totalImages, int32_t& atlasImages) const;

    core::String GetHint() const;
    void SetHint(const core::String& data);
    void SetHint(const core::String& data, const core::JArray<core::String>& excludeFiles);
    // Adopts a ready-made picture with its hint.
    void Load(const core::Ref<Image>& image, const core::String& hint,
              const core::JArray<core::String>& excludeFiles);
    // An image living in a loaded atlas (found by name and header size), or null.
    core::Ref<Image> LoadImageFromAtlas(const core::String& file, const core::ByteArray& data);

    core::ByteArray GetPng() { return GetPng(false); }
    core::ByteArray GetPng(bool trim);

    // Largest first by width + 100 x height (unbound images 0), stable; in place.
    static core::JArray<core::Ref<Image>> SortForAtlas(
        const core::JArray<core::Ref<Image>>& images);

    // --- Inspection ---
    const std::vector<HeightPoint>& HeightMap() const { return heightMap_; }
    int32_t BspRows() const { return bspRows_; }
    int32_t BspColumns() const { return bspColumns_; }
    const std::vector<core::Ref<AtlasRegion>>& BspCell(int32_t row, int32_t column) const {
        return bspMap_[size_t(row) * size_t(bspColumns_) + size_t(column)];
    }
    // The regions in table order.
    std::vector<core::Ref<AtlasRegion>> Regions() const;
    int32_t RegionCount() const { return int32_t(regionIndex_.size()); }
    core::Ref<AtlasRegion> GetRegion(const Image* image) const;
    const std::vector<core::Ref<AtlasRegion>>& Spaces() const { return spaces_; }
    int32_t HintCount() const { return int32_t(hintRegions_.size()); }
    core::Ref<AtlasRegion> GetHintRegion(const core::String& key) const;

  private:
    friend class ImageAtlasManager;

    void AddRegion(const core::Ref<AtlasRegion>& region);
    void EraseRegion(const Image* image);
    void ClearRegions();
    void ResetHeightMap();
    void ClearGrid();
    void CopyHintHeightMap();
    bool InsideAtlas(int32_t x, int32_t y, int32_t w, int32_t h) const;
    bool Collides(int32_t x, int32_t y, int32_t w, int32_t h);
    void WritePixels(AtlasRegion& region, int32_t x, int32_t y);
    void Place(AtlasRegion& region);
    void ReplaceInGrid(const core::Ref<AtlasRegion>& from, const core::Ref<AtlasRegion>& to);
    void GiveOwnTexture(Image& image, int32_t w, int32_t h, const core::JArray<host::Color>& px);
    void ParseHint(std::u16string_view text, const core::JArray<core::String>& excludeFiles);
    int32_t AtlasWidth() const;
    int32_t AtlasHeight() const;

    int32_t id_;
    // Table order as a dictionary keeps it: a removed slot is reused by the next insertion.
    std::vector<core::Ref<AtlasRegion>> regionSlots_;
    std::vector<int32_t> freeSlots_;
    std::unordered_map<const Image*, int32_t> regionIndex_;
    std::vector<core::Ref<AtlasRegion>> spaces_;
    core::Ref<Image> imgAtlas_;
    std::vector<HeightPoint> heightMap_;
    bool change_ = false;
    bool reservedApply_ = false;
    Types type_ = Types::Create;
    int32_t bspRows_ = 0, bspColumns_ = 0;
    std::vector<std::vector<core::Ref<AtlasRegion>>> bspMap_;
    std::vector<AtlasRegion*> bspList_;
    uint32_t bspMark_ = 0;
    std::unordered_map<std::u16string, core::Ref<AtlasRegion>> hintRegions_;
    std::vector<HeightPoint> hintHeightMap_;
    graphics::Rectangle GetBspRect_Result;
};

}  // namespace tovel::vanta::ui
