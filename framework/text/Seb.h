#pragma once
// A sprite animation: a fixed number of frames, each made of layered sprites
// (textured quads cut from the owning resource set's images, filled or
// outlined rectangles, lines, or invisible depth markers). Each layer holds
// keyframes; frames between two keyframes are interpolated.
//
// The loaded data is immutable and may be shared between animations (the
// sharing constructor); current frame, mirroring, caches, offset and work
// buffers belong to each animation. Queries return work buffers: a record is
// valid until the next query that uses the same buffer. Frame numbers of
// 10000 and more stand for the frame mod 10000 mirrored horizontally.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/String.h"
#include "framework/text/DepthInfo.h"
#include "framework/text/SebCanvas.h"
#include "framework/text/Sprite.h"

namespace tovel::vanta::ui {

class Seb : public core::Object {
  public:
    static constexpr int32_t SP_FRAME_NO = 0;
    static constexpr int32_t SP_TEX_ID = 1;
    static constexpr int32_t SP_U = 2;
    static constexpr int32_t SP_V = 3;
    static constexpr int32_t SP_W = 4;
    static constexpr int32_t SP_H = 5;
    static constexpr int32_t SP_TRANS_X = 6;
    static constexpr int32_t SP_TRANS_Y = 7;
    static constexpr int32_t SP_REVERS_U = 8;
    static constexpr int32_t SP_REVERS_V = 9;
    static constexpr int32_t SP_BLEND = 10;
    static constexpr int32_t SP_COLOR = 11;
    static constexpr int32_t SP_END = 12;

    static constexpr int32_t TEXID_NONE = -1;
    static constexpr int32_t TEXID_FRECT = -2;
    static constexpr int32_t TEXID_RECT = -3;
    static constexpr int32_t TEXID_LINE = -4;
    static constexpr int32_t TEXID_HIDELINE = -8;
    static constexpr int32_t TEXID_HIDERECT = -9;

    // A file whose frames x layers exceed this is refused: the loader's
    // rectangle pass visits every pair, and no real animation comes close.
    static constexpr int64_t MAX_FRAME_LAYERS = int64_t(1) << 22;

    using Record = std::array<int32_t, SP_END>;

    // Work buffers of one animation, used on the UI thread.
    class WorkValue {
      public:
        std::vector<Record> works_;
        std::vector<int32_t*> result_;
        std::vector<Sprite> result2_;
    };

    // Work buffers of one thread: per layer count one block of records, so
    // animations of equal layer count share them.
    class WorkStaticValue {
      public:
        struct Block {
            std::vector<Record> records;
            std::vector<int32_t*> refs;
        };
        // Blocks indexed by layer count, made on first use.
        std::vector<std::unique_ptr<Block>> works_;
        std::array<int32_t, 4> getBoundingRectI_result{};
        std::array<int16_t, 4> getBoundingRect_result{};
        Record getSprite_sp1{};
        Record getSprite_sp2{};

        Block& BlockFor(int32_t layers);

      private:
        int64_t cells_ = 0;
    };

    enum class WrapModes : int32_t { Repeat = 0, Magnify = 1, Scale = 2, Ratio = 3, Clamp = 4 };

    // Ground position (x, y) -> depth.
    using DepthDelegate = std::function<float(float x, float y)>;

    // An animation without frames or layers.
    Seb();
    explicit Seb(const core::ByteArray& data);
    explicit Seb(const core::Ref<java::io::InputStream>& stream);
    // Shares the loaded data of seb; everything else starts fresh.
    explicit Seb(const Seb& seb);
    Seb& operator=(const Seb&) = delete;
    ~Seb() override;

    int32_t GetHashCode() const override;
    // "[" + name + "] " and the default object text.
    core::String ToString() const override;

    // Disposes the content and loads the animation from the bytes. A failure
    // leaves the animation empty and raises EOFException (data ends early) or
    // IllegalFileException (a value the format does not allow).
    void _load(const core::ByteArray& data);
    void _load(const core::Ref<java::io::InputStream>& stream);
    void Dispose();

    void SetName(const core::String& name) { name_ = name; }
    const core::String& GetName() const { return name_; }
    // Whether both animations hold one loaded content.
    bool SharesData(const Seb& o) const { return data_ && data_ == o.data_; }
    // The owning resource set, not owned.
    SebOwner* Resource = nullptr;
    SebOwner* GetManager() const { return Resource; }
    // The owner's image array; null without an owner.
    SebImages img() const;
    // The owner's image of a texture id; null without an owner.
    SebImage* GetImage(int32_t texId) const;

    int32_t GetMaxFrame() const { return maxFrame_; }
    int32_t Length() const { return maxFrame_; }
    int32_t GetLayersNum() const;
    void SetClip(int32_t, int32_t, int32_t, int32_t) {}
    void ClearClip() {}
    const void* GetClip() const { return nullptr; }

    // Frame numbers.
    static int32_t GetRemoveFlipFrame(int32_t f) { return f % 10000; }
    static bool IsFlipFrame(int32_t f) { return f > 9999; }
    static int32_t GetFlipFrame(int32_t f, bool flip) { return f % 10000 + (flip ? 10000 : 0); }

    // Mirroring of the whole animation; empties the sprite cache.
    void Reverse(bool u, bool v);
    bool IsFlipHorizontal() const { return (flip_ & 2) != 0; }
    bool IsFlipVertical() const { return (flip_ & 1) != 0; }
    // Per layer, size records in most-recently-used order.
    void SetCacheSize(int32_t size);

    void SetOffset(float x, float y) {
        offset_[0] = x;
        offset_[1] = y;
    }
    void ClearOffset() { SetOffset(0, 0); }

    // Queries. Records are SP_END ints; none is null.
    int32_t* GetSprite(int32_t frameNo, int32_t lineNo);
    int32_t* GetSpriteLocal(int32_t frameNo, int32_t lineNo);
    std::span<int32_t* const> GetSprites(int32_t frameNo);
    // The frame's records, one a layer, read where GetSprites would copy them
    // from the resolved table (a layer with no key there has a negative
    // SP_FRAME_NO, where GetSprites gives null); empty when the frame is
    // looked up otherwise, mirrored or cached. Valid while the data lasts.
    std::span<const Record> TableFrame(int32_t frameNo) const {
        // GetSprites' table branch, without the copies.
        const Table& t = *table_;
        const int32_t c = frameNo % 10000;
        if (!cache_.empty() || flip_ != 0 || c < 0 || c >= t.resolvedFrames)
            return {};
        const size_t layers = t.layerHeads.size();
        return {t.resolved.data() +
                    (size_t(frameNo > 9999) * size_t(t.resolvedFrames) + size_t(c)) * layers,
                layers};
    }
    std::span<int32_t* const> GetSpritesLocal(int32_t frameNo);
    std::span<const Sprite> Get(int32_t frameNo);
    Sprite Get(int32_t frameNo, int32_t lineNo) { return Sprite(GetSprite(frameNo, lineNo)); }
    std::span<const Sprite> operator[](int32_t frameNo) { return Get(frameNo); }
    // Unpacks sprite number index into the record and mirrors it.
    int32_t* ConvBufferToSprite(int32_t index, int32_t* sprite, bool flip) const;

    // Frame rectangles, mirrored; outside the frames (after mod 10000) the
    // empty rectangle.
    type::Rect GetBRect(int32_t frame) const;
    const std::array<int16_t, 4>& GetBoundingRect(int32_t frame) const;
    type::Rect GetBRect() const;
    const std::array<int32_t, 4>& GetBoundingRect() const;
    // The layer's sprite as drawn; empty without one.
    type::Rect GetBRect(int32_t frame, int32_t layer);
    type::Rect GetPixelRect(int32_t frame) const;
    type::Rect GetPixelRect();
    // ARGB of pixel (x + u, y + v) of the layer sprite's image (Image::GetARGBPixel);
    // 0 without one.
    int32_t GetPixel(int32_t frame, int32_t layer, int32_t x, int32_t y);
    bool CheckEmpty(int32_t frame);
    // The origin that puts the frame's bounding rectangle at (x, y) by the anchor.
    std::array<float, 2> GetAnchorPosition(float x, float y, int32_t frame, int32_t anchor) const;
    std::array<float, 2> GetAnchorPositionF(float x, float y, int32_t frame, int32_t anchor) const {
        return GetAnchorPosition(x, y, frame, anchor);
    }

    // Drawing one sprite record.
    void Draw(SebCanvas& g, float x, float y, const SebImages& img,
              const SebCustomImages* customImages, const int32_t* sp);
    void Draw(SebCanvas& g, float x, float y, const SebImages& img, const int32_t* sp) {
        Draw(g, x, y, img, nullptr, sp);
    }
    // A frame, as given, one layer or all (-1); frames outside draw nothing.
    void _draw(SebCanvas& g, float x, float y, const SebImages& img,
               const SebCustomImages* customImages, int32_t frame, int32_t lineNo);
    void _draw(SebCanvas& g, float x, float y, const SebImages& img, int32_t frame,
               int32_t lineNo) {
        _draw(g, x, y, img, nullptr, frame, lineNo);
    }
    void DrawFrame(SebCanvas& g, float x, float y, const SebImages& img,
                   const SebCustomImages* customImages, int32_t frame, int32_t lineNo) {
        _draw(g, x, y, img, customImages, frame, lineNo);
    }
    void DrawFrame(SebCanvas& g, float x, float y, const SebImages& img, int32_t frame,
                   int32_t lineNo) {
        _draw(g, x, y, img, nullptr, frame, lineNo);
    }
    // The current frame; registers for automatic animation.
    void Draw(SebCanvas& g, float x, float y, const SebImages& img, int32_t lineNo);
    void Draw(SebCanvas& g, float x, float y, const SebImages& img,
              const SebCustomImages* customImages, int32_t lineNo);
    void Draw(SebCanvas& g, float x, float y);
    // The frame wrapped within the animation, the owner's images.
    void Draw(SebCanvas& g, float x, float y, int32_t frame, int32_t layer);
    void DrawAnchor(SebCanvas& g, float x, float y, int32_t anchor);
    void DrawAnchor(SebCanvas& g, float x, float y, int32_t frame, int32_t anchor) {
        DrawAnchor(g, x, y, frame, -1, anchor);
    }
    void DrawAnchor(SebCanvas& g, float x, float y, int32_t frame, int32_t layer, int32_t anchor);
    // 10000 x (f / 10000) + ((f mod 10000) mod frames); as given without frames.
    int32_t WrapFrame(int32_t f) const;
    // A texture id's image: null for a negative id, and, logged, beyond img.
    SebImage* GetImage(const SebImages& img, int32_t texId) const;

    // Stepping.
    int32_t GetCurFrame() const { return currentFrame_; }
    void SetCurFrame(int32_t frame) { currentFrame_ = frame; }
    // One frame on, unless automatic animation is on or frame updates are off.
    void Frame();
    static bool AutoAnimation();
    static void SetAutoAnimation(bool on);
    bool PushThisFrameRender();
    static void ResetThisFrameRender();
    static void ThisFrameRenderAnimation();
    // Puts the two above behind the application's frame step.
    static void InstallHooks();
    // Puts the class-wide state back (tests).
    static void ResetStatics();

    // Stretched, tiled and framed drawing.
    void DrawRatio(SebCanvas& g, float x, float y, float widthRatio, float heightRatio,
                   int32_t frame);
    void DrawRatioLayer(SebCanvas& g, float x, float y, float widthRatio, float heightRatio,
                        int32_t frame, int32_t layer);
    void DrawRepeat(SebCanvas& g, float x, float y, int32_t width, int32_t height, int32_t frame) {
        DrawRepeatLayer(g, x, y, width, height, frame, 0);
    }
    void DrawRepeatLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                         int32_t frame, int32_t layer);
    void DrawRect(SebCanvas& g, float x, float y, float width, float height, int32_t frame,
                  WrapModes horizontalWrap, WrapModes verticalWrap) {
        DrawRectLayer(g, x, y, width, height, frame, 0, horizontalWrap, verticalWrap);
    }
    void DrawRectLayer(SebCanvas& g, float x, float y, float width, float height, int32_t frame,
                       int32_t layer, WrapModes horizontalWrap, WrapModes verticalWrap);
    void DrawHorizontal(SebCanvas& g, float x, float y, int32_t width, int32_t head);
    void DrawHorizontalRect(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                            int32_t head);
    void DrawVertical(SebCanvas& g, float x, float y, int32_t height, int32_t head);
    void DrawVerticalRect(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                          int32_t head);
    void DrawHorizontalLayer(SebCanvas& g, float x, float y, int32_t width, int32_t frame,
                             int32_t headLayer);
    void DrawHorizontalRectLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                                 int32_t frame, int32_t headLayer);
    void DrawVerticalLayer(SebCanvas& g, float x, float y, int32_t height, int32_t frame,
                           int32_t headLayer);
    void DrawVerticalRectLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height,
                               int32_t frame, int32_t headLayer);
    void DrawRect(SebCanvas& g, float x, float y, int32_t width, int32_t height, int32_t head);
    void DrawRectLayer(SebCanvas& g, float x, float y, int32_t width, int32_t height, int32_t frame,
                       int32_t headLayer);

    // Depth groups; null for a frame outside the animation.
    const std::vector<DepthInfo>* GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth,
                                               int32_t ignoreDepth = 2147483647);
    const std::vector<DepthInfo>* GetDepthInfo(int32_t frame, int32_t scale) {
        return GetDepthInfo(frame, scale, defaultDepth_, 2147483647);
    }
    static void SetDefaultDepth(int32_t depth) { defaultDepth_ = depth; }
    static inline DepthDelegate DepthMethod;

    // Depth-sorted drawing; a NaN depth is "none given".
    void RenderLayer(SebCanvas& g, type::PointF pos, float depth, int32_t frame, int32_t layer);
    void RenderLayer(SebCanvas& g, float x, float y, float depth, int32_t frame, int32_t layer) {
        RenderLayer(g, type::PointF(x, y, 0), depth, frame, layer);
    }
    void RenderLayer(SebCanvas& g, type::PointF pos, int32_t frame, int32_t layer);
    void RenderLayer(SebCanvas& g, float x, float y, int32_t frame, int32_t layer) {
        RenderLayer(g, type::PointF(x, y, 0), frame, layer);
    }
    void Render(SebCanvas& g, type::PointF pos, int32_t frame);
    void Render(SebCanvas& g, float x, float y, int32_t frame) {
        Render(g, type::PointF(x, y, 0), frame);
    }
    void Render(SebCanvas& g, type::PointF pos, float depth, int32_t frame) {
        RenderLayer(g, pos, depth, frame, -1);
    }
    void Render(SebCanvas& g, float x, float y, float depth, int32_t frame) {
        RenderLayer(g, type::PointF(x, y, 0), depth, frame, -1);
    }
    void Render(SebCanvas& g, type::PointF pos, float depth, int32_t frame, const DepthInfo& di);
    void RenderAnchor(SebCanvas& g, type::PointF pos, float depth, int32_t anchor);
    void RenderAnchor(SebCanvas& g, float x, float y, float depth, int32_t anchor) {
        RenderAnchor(g, type::PointF(x, y, 0), depth, anchor);
    }
    void RenderAnchor(SebCanvas& g, type::PointF pos, float depth, int32_t frame, int32_t anchor) {
        RenderAnchor(g, pos, depth, frame, -1, anchor);
    }
    void RenderAnchor(SebCanvas& g, float x, float y, float depth, int32_t frame, int32_t anchor) {
        RenderAnchor(g, type::PointF(x, y, 0), depth, frame, -1, anchor);
    }
    void RenderAnchor(SebCanvas& g, type::PointF pos, float depth, int32_t frame, int32_t layer,
                      int32_t anchor);
    void RenderAnchor(SebCanvas& g, float x, float y, float depth, int32_t frame, int32_t layer,
                      int32_t anchor) {
        RenderAnchor(g, type::PointF(x, y, 0), depth, frame, layer, anchor);
    }

    WorkValue& GetWorkValue();
    static WorkStaticValue& GetWorkStaticValue();

    // One sprite as loaded (texture id, position, source, mirror flags, blend
    // and colour); public for the writer's dump and the tests.
    struct Entry {
        int16_t tex, x, y, u, v, w, h;
        uint8_t blend;
        uint8_t reverse;  // bit 0 reverseU, bit 1 reverseV
        uint32_t color;
    };

    // What TableFrame reads of the loaded content, inline; the content
    // (Data) begins with it.
    struct Table {
        std::vector<int32_t> layerHeads;
        // Every layer's record at every frame, plain then mirrored, as the
        // keyframe search answers an animation not mirrored as a whole; a frame
        // number of -1 for no record. Made at load, so a first query allocates
        // nothing; larger animations search on each query.
        std::vector<Record> resolved;
        int32_t resolvedFrames = 0;
    };
    // The loaded content, shared by the animations made from one file.
    struct Data;

  private:
    struct CacheLayer {
        struct Slot {
            int32_t key = -1;
            bool mirrored = false;
            bool present = false;
            Record record{};
        };
        std::vector<Slot> slots;  // never resized, so records handed out stay put
        std::vector<int32_t> order;
    };

    void Load(const uint8_t* data, size_t size);
    int32_t* Lookup(int32_t frameNo, int32_t lineNo, int32_t* work, Record& sp1, Record& sp2);
    int32_t* LookupCached(int32_t frameNo, int32_t lineNo);
    static void Unpack(const Entry& e, int32_t frame, int32_t* sp);
    void Mirror(int32_t* sp, bool flip) const;
    void DrawSprites(SebCanvas& g, float x, float y, const SebImages& img,
                     const SebCustomImages* customImages, int32_t frame, int32_t lineNo);
    [[gnu::noinline]] void DrawLayers(SebCanvas& g, float x, float y, const SebImages& img,
                                      const SebCustomImages* customImages, int32_t frame,
                                      int32_t lineNo);
    void TileSprite(SebCanvas& g, const int32_t* s, float px, float py, float w, float h, float sx,
                    float sy, float sw, float sh, bool scaled);
    void DrawPiece(SebCanvas& g, float x, float y, int32_t frame, int32_t layer);
    void RenderGroups(SebCanvas& g, type::PointF pos, float depth, bool given, int32_t frame,
                      bool anchored, int32_t anchor);
    void Prepare();
    void SetData(std::shared_ptr<const Data> d);

    core::String name_{u""};
    int32_t currentFrame_ = 0;
    int32_t maxFrame_ = 0;
    std::shared_ptr<const Data> data_;
    const Table* table_;  // data_'s, set with it (SetData)
    int8_t flip_ = 0;
    std::vector<CacheLayer> cache_;
    type::Rect pixelBoundingRect_;
    std::vector<std::optional<std::vector<DepthInfo>>> depthInfoList_;
    float offset_[2] = {0, 0};
    bool isThisFrameRender_ = false;
    int32_t lastRenderFrame_ = 0;
    std::unique_ptr<WorkValue> threadLocal_;

    static inline int32_t defaultDepth_ = 0;
};

}  // namespace tovel::vanta::ui
