#pragma once
// A picture the drawing API draws or draws into. An image knows where its
// pixels come from (encoded bytes, a file of the resource medium, an archive
// entry of a record, a blank texture or a wrapped one), so its texture can be
// dropped and rebuilt: residency follows drawing, counted in draw passes.
//
// Header readers and crop-table look-ups allocate nothing: they answer in
// class-wide result arrays that the next call of the same reader overwrites.
// Texture work runs on the UI thread; callers on other threads wait for it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/render/Font.h"
#include "framework/render/ImageMemo.h"
#include "host/api/Types.h"

namespace host {
class Texture;
enum class FilterMode;
}  // namespace host
namespace java::io {
class InputStream;
}

namespace tovel::vanta::ui {

class Graphics;
class Image;

// The engine-side texture as an object, for the hooks that pass textures
// through core (VantaUtil::LoadImage, EncodeToPNG).
class TextureObject : public core::Object {
  public:
    explicit TextureObject(std::shared_ptr<host::Texture> t) : texture(std::move(t)) {}
    std::shared_ptr<host::Texture> texture;
};

// Where an image's pixels sit inside an atlas; invalid until the atlas takes it.
struct AtlasRegion {
    core::Ref<Image> Atlas;  // the atlas's picture
    int32_t X = 0, Y = 0;
    bool Valid = false;
    bool LoadType = false;  // the atlas shares a loaded texture: never destroyed by the image
    core::Object* Region = nullptr;  // the atlas's own record (owned by the atlas); null: none
    bool IsValid() const { return Valid && !Atlas.IsNull(); }
};

class Image : public core::Object {
  public:
    enum class Format : int32_t { Default = -1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };
    enum class Filter : int32_t { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };
    // The host's filter mode of a filter (Point for Default), and back.
    static host::FilterMode ToHostFilter(Filter f);
    static Filter FromHostFilter(host::FilterMode f);
    enum class Result : int32_t { Success = 0, Failure = 1, Over = 2 };

    static constexpr int32_t ALPHATYPE_OPAQUE = 0;
    static constexpr int32_t ALPHATYPE_ALPHATEST = 1;
    static constexpr int32_t ALPHATYPE_TRANSPARENT = 2;
    static constexpr int32_t ALPHATYPE_OPATRANS = 3;
    static constexpr int32_t OPT_REF = 0, OPT_X = 1, OPT_Y = 2, OPT_SRCX = 3, OPT_SRCY = 4,
                             OPT_SRCW = 5, OPT_SRCH = 6, OPT_END = 7;
    static constexpr int32_t OPTSEB_U = 0, OPTSEB_V = 1, OPTSEB_W = 2, OPTSEB_H = 3, OPTSEB_END = 4;
    static constexpr Format DEFAULT_FORMAT = Format::ARGB32;
    static constexpr Filter DEFAULT_FILTER = Filter::Point;

    struct TextRenderTask {
        core::String Text;
        float X = 0, Y = 0;
        int32_t Anchor = 0;
        int32_t Color = 0;
        ui::Font Font;
        TextRenderTask() = default;
        TextRenderTask(core::String text, float x, float y, int32_t anchor, int32_t color,
                       const ui::Font& font)
            : Text(std::move(text)), X(x), Y(y), Anchor(anchor), Color(color), Font(font) {}
    };
    // Balloons and touch areas belong to the text and input layers: held as
    // objects here and handled through TaskHooks.
    struct BalloonRenderTask {
        core::Ref<core::Object> Balloon;
        float X = 0, Y = 0;
        core::Ref<core::Object> Offscreen;
        BalloonRenderTask() = default;
        BalloonRenderTask(const core::Ref<core::Object>& balloon, float x, float y,
                          core::Ref<core::Object> offscreen);
    };
    struct TouchTask {
        core::Ref<core::Object> Surface, Component;
        TouchTask() = default;
        // Scales the component's rectangle by the surface's scale ratio.
        TouchTask(core::Ref<core::Object> surface, core::Ref<core::Object> component);
    };
    // What the tasks need of the text and input layers; defaults do nothing.
    struct TaskHooks {
        std::function<core::Ref<core::Object>(const core::Ref<core::Object>&)> copyBalloon;
        std::function<float(const core::Ref<core::Object>& surface)> surfaceScaleRatio;
        // Scales x, y, width and height of a component: v -> (int)(v * s + 0.01).
        std::function<void(const core::Ref<core::Object>& component, float s)> scaleComponent;
        std::function<void(const core::Ref<core::Object>& component)> releaseComponent;
        // Drawing in the GUI pass: a copy of the component at (x + dx, y + dy)
        // joins the surface unless it holds the component already.
        std::function<void(const core::Ref<core::Object>& surface,
                           const core::Ref<core::Object>& component, float dx, float dy)>
            replayTouch;
        // A queued balloon at (x, y) with its scale multiplied by k.
        std::function<void(Graphics& g, const core::Ref<core::Object>& balloon, float x, float y,
                           const core::Ref<core::Object>& offscreen, float k)>
            drawBalloon;
        static TaskHooks& Get();
        static void Reset();
    };

    // Where pictures are read from: the resource medium and the archives of
    // the record store (the resource layer installs these), and the folder
    // name of a resource set.
    struct Sources {
        std::function<core::ByteArray(const core::String& file)> storageRead;
        std::function<bool(const core::String& file)> storageExists;
        std::function<core::Ref<core::Object>(int32_t rsId, int32_t rcId)> openJarCache;
        std::function<core::String(const core::Ref<core::Object>& resource)> folderName;
        static Sources& Get();
        static void Reset();
    };
    // The atlas manager (a later layer); the default answers "no region".
    struct AtlasHooks {
        std::function<bool()> enabled;
        std::function<Result(Image&, int32_t atlasId)> imageToAtlas;
        std::function<void(Image&)> atlasToImage;
        std::function<void(Image&, int32_t atlasId)> removeAtlas;
        static AtlasHooks& Get();
        static void Reset();
    };

    using CreateAsyncMethod = std::function<core::Ref<Image>()>;

    // --- Construction (every image is listed in All until disposed) ---
    Image();
    explicit Image(std::shared_ptr<host::Texture> texture);
    // A size-only picture without source or texture (stand-ins and tests).
    Image(int32_t width, int32_t height);
    Image(const core::JArray<int32_t>& rgb, int32_t width, int32_t height, Format format,
          Filter filterMode);
    Image(const core::ByteArray& src, Format format, Filter filterMode);
    Image(const core::String& file, Format format, Filter filterMode);
    Image(const core::String& file, const core::String& paletteFile, Format format,
          Filter filterMode);
    Image(int32_t rsId, int32_t rcId, const core::String& file, const core::String& paletteFile,
          Format format, Filter filterMode);
    ~Image() override;

    static core::Ref<Image> CreateImage(int32_t width, int32_t height, Format format,
                                        Filter filterMode);
    static core::Ref<Image> Load(const core::ByteArray& data, Format format, Filter filterMode);
    // The same from the pixels core::Hooks decodeImage gave for data (null: decodes data).
    static core::Ref<Image> Load(const core::ByteArray& data,
                                 const core::Ref<core::Object>& decoded, Format format,
                                 Filter filterMode);
    static core::Ref<Image> Load(const core::Ref<java::io::InputStream>& stream, Format format,
                                 Filter filterMode);
    static core::Ref<Image> Load(const core::String& path, Format format, Filter filterMode);
    static std::shared_ptr<host::Texture> DecodeByteArray(
        const core::ByteArray& data, Format format, Filter filter,
        const core::Ref<core::Object>& decoded = {});
    // The picture Load makes of data, its texture made only when first asked
    // for (a draw, a pixel, the texture itself): a start decodes only what it
    // shows. Until then it answers size and alpha type from the header; the
    // texture, when made, is Load's to the texel. Any thread.
    static core::Ref<Image> LoadDeferred(const core::ByteArray& data, Format format,
                                         Filter filterMode);
    // The texture is still to be made.
    bool IsDeferred() const { return deferred_.load(std::memory_order_acquire); }
    // Makes a deferred texture now (any thread; the work runs on the UI thread).
    void Realize() const {
        if (IsDeferred())
            RealizeDeferred();
    }
    // Makes every deferred texture now: from here on no first use decodes.
    static void RealizeAll();

    // --- Headers (any thread) ---
    static core::String GetFileFormat(const core::ByteArray& data);
    static const core::JArray<int32_t>& GetAreaSize(const core::ByteArray& data);
    static int32_t GetAlphaType(const core::ByteArray& data);
    // {offset, colours} of a GIF's colour table, or null.
    static core::JArray<int32_t> GetPaletteInfo(const core::ByteArray& data);
    static core::ByteArray OverwritePaletteData(const core::ByteArray& image,
                                                const core::ByteArray& palette);
    static core::ByteArray OverwritePaletteData(const core::ByteArray& image,
                                                const core::ByteArray& palette, int32_t imageOffset,
                                                int32_t paletteOffset, int32_t colors);
    static core::String GetOptionFile(const core::String& file);

    // --- Fields as properties ---
    host::Texture* GetImage() const {
        Realize();
        return texture_.get();
    }
    const std::shared_ptr<host::Texture>& Texture() const {
        Realize();
        return texture_;
    }
    // The texture as a plain 2D texture; null without one; fails for a render texture.
    host::Texture* GetTexture2D() const;
    void SetTexture(std::shared_ptr<host::Texture> texture);
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    bool IsDisposed() const { return isDisposed_; }
    // Counts the disposals of images and materials: while it stands, what
    // was drawable is drawable still.
    static uint64_t Disposals() { return disposals_.load(std::memory_order_relaxed); }
    static void NoteDisposal() { disposals_.fetch_add(1, std::memory_order_relaxed); }
    int32_t ImageAtlasId() const { return imageAtlasId_; }
    // Binds the image to atlas id (-1: none), taking it out of its old atlas
    // and packing it into the new one.
    Result SetImageAtlasId(int32_t id);
    // The binding alone, as the atlas records it.
    void BindAtlasId(int32_t id) { imageAtlasId_ = id; }
    int32_t GetAlpha() const { return alpha_; }
    int32_t GetTransparentColor() const { return transparentColor_; }
    void SetName(const core::String& name) { name_ = name; }
    const core::String& GetName() const { return name_; }
    core::String GetFullName() const;
    void SetStandardResolution(int32_t width, int32_t height) {
        standardWidth_ = width;
        standardHeight_ = height;
    }
    int32_t StandardWidth() const { return standardWidth_; }
    int32_t StandardHeight() const { return standardHeight_; }
    // Inline once known: every draw asks.
    int32_t GetAlphaType() const {
        return alpha_ >= 255 && alphaType_ != -1 ? alphaType_ : FindAlphaType();
    }
    void SetAlphaType(int32_t type) { alphaType_ = type; }
    int32_t RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int32_t q) { renderQueue_ = q; }
    void SetTransparentColor(int32_t color) { transparentColor_ = color; }
    void SetTransparentEnabled(bool enabled);
    Format GetFormat() const {
        Realize();
        return format_;
    }
    Filter GetFilter() const {
        Realize();
        return filter_;
    }
    Format RequestFormat() const { return requestFormat_; }
    Filter RequestFilter() const { return requestFilter_; }
    const AtlasRegion& GetAtlasRegion() const { return atlasRegion_; }
    void SetAtlasRegion(const AtlasRegion& r) { atlasRegion_ = r; }
    int32_t CheckCount() const { return checkCount_; }
    void SetCheckCount(int32_t c) { checkCount_ = c; }
    // What this image's passes went into when last drawn as a texture.
    ImageMemo& DrawMemo() { return drawMemo_; }
    bool LockExpiration() const { return lockExpiration_; }
    void SetLockExpiration(bool b) { lockExpiration_ = b; }
    void SetUseBin(bool b) { useBin_ = b; }
    bool UseBin() const { return useBin_; }
    const core::String& File() const { return file_; }
    const core::String& PaletteFile() const { return paletteFile_; }
    // The encoded bytes and crop table kept for the next Use (null: none).
    void SetEncodedSources(core::ByteArray src, core::ByteArray optSrc) {
        src_ = std::move(src);
        optSrc_ = std::move(optSrc);
    }
    core::Ref<core::Object> Resource;

    // "[" + name + "] tovel.vanta.ui.Image".
    core::String ToString() const override;

    // --- Crop tables ---
    void LoadOptimize(const core::Ref<java::io::InputStream>& stream,
                      const core::JArray<core::Ref<Image>>& images);
    void LoadOptimize(const core::ByteArray& data, const core::JArray<core::Ref<Image>>& images);
    bool HasOptimize() const { return optimizePass_ != 0; }
    const core::JArray<int32_t>* GetOptimize(int32_t bx, int32_t by, int32_t passIndex) const;
    const core::JArray<int32_t>& GetOptimize(int32_t type, int32_t index) const;
    const core::JArray<int32_t>& GetOptimize(int8_t access) const {
        return GetOptimize((uint8_t(access) >> 7) & 1, access & 0x7F);
    }
    const core::JArray<int32_t>& GetOptimize(int16_t access) const {
        return GetOptimize((uint16_t(access) >> 15) & 1, access & 0x7FFF);
    }
    const core::JArray<int32_t>& GetOptimizeSeb(int32_t index) const;
    int32_t OptimizePass() const { return optimizePass_; }
    int32_t OptimizeWidthNum() const { return optimizeWidthNum_; }
    int32_t OptimizeHeightNum() const { return optimizeHeightNum_; }
    int16_t OptimizeBlockWidth() const { return optimizeBlockWidth_; }
    int16_t OptimizeBlockHeight() const { return optimizeBlockHeight_; }
    const core::JArray<int8_t>& OptimizeSeb() const { return optimizeSeb_; }
    const core::JArray<int16_t>& OptimizeSebEx() const { return optimizeSebEx_; }
    const core::JArray<int8_t>& OptimizeAccess() const { return optimizeAccess_; }
    const core::JArray<int16_t>& OptimizeAccessL() const { return optimizeAccessL_; }
    const core::JArray<int8_t>& OptimizeCompact() const { return optimize_; }
    const core::JArray<int16_t>& OptimizeExtended() const { return optimizeEx_; }
    const core::JArray<core::Ref<Image>>& ReferenceImages() const { return images_; }

    // --- Residency ---
    void Use();
    void Unuse();
    // Makes the texture if there is none; inline for the resident case.
    void CheckUse() {
        if (!texture_ && !atlasRegion_.IsValid())
            UseChecked();
    }
    // Destroys the texture, keeping the sources (the system's Release; the
    // name Release is the reference count's).
    void ReleaseTexture();
    virtual void Dispose();
    void SetExpiration(bool yes, int32_t validateFrames);
    bool IsExpiration() const { return !lockExpiration_; }
    bool IsCreateImage() const { return isCreateImage_; }
    // Encoded bytes or a file to rebuild the texture from.
    bool HasSource() const { return !src_.IsNull() || !file_.IsNull(); }
    static void UnuseExpirationImages();
    static void SetSourceImageMaxCount(int32_t max) { sourceImageMaxCount_ = max; }
    static void SetSourceImageMaxPixels(int32_t max) { sourceImageMaxPixels_ = max; }
    static void SetSourceImageValidateFrames(int32_t frames) {
        sourceImageValidateFrames_ = frames;
    }
    // Every live image, in construction order (a snapshot; UI thread).
    static std::vector<Image*> All();
    static int32_t AllCount();
    static const std::vector<core::Ref<Image>>& SourceImageList() { return sourceImageList_; }
    static int64_t SourceImagePixels() { return sourceImagePixels_; }
    static core::Ref<Image> CreateAsyncImage(const CreateAsyncMethod& method);
    void createAsyncImage(const CreateAsyncMethod& method);
    // Waits for every asynchronous creation started so far (shutdown and tests).
    static void JoinAsyncImages();
    // The frame's budget back to 0 (start of every update step).
    static void ResetAsyncImageBudget();
    static inline std::atomic<int64_t> asyncImageTime_{0};
    // The clock and sleep of asynchronous creation (tests fake them).
    static inline std::function<int64_t()> asyncClock;
    static inline std::function<void(int32_t ms)> asyncSleep;
    // A new context drawing into this image; null without a texture.
    core::Ref<Graphics> GetGraphics();
    void AddTextRenderTask(const TextRenderTask& add);
    void AddBalloonRenderTask(const BalloonRenderTask& add);
    void AddTouchTask(const TouchTask& add);
    int32_t TextRenderTaskCount() const { return textRenderTasksNum_; }
    int32_t BalloonRenderTaskCount() const { return balloonRenderTasksNum_; }
    int32_t TouchTaskCount() const { return touchTasksNum_; }
    const std::vector<TextRenderTask>& TextRenderTasks() const { return textRenderTasks_; }
    const std::vector<BalloonRenderTask>& BalloonRenderTasks() const { return balloonRenderTasks_; }
    const std::vector<TouchTask>& TouchTasks() const { return touchTasks_; }
    void ResetRenderTasks() { textRenderTasksNum_ = balloonRenderTasksNum_ = 0; }
    static void CopeOutOfMemory(int32_t, const std::exception*) {}
    static void DisposeBrightnessImages() {}
    static void SetCopeOutOfMemoryEnable(bool enable) { copeOutOfMemoryEnable_ = enable; }

    // --- Pixels (y grows downward; textures store rows bottom-up) ---
    host::Color GetPixel(int32_t x, int32_t y) const;
    host::Color GetPixelBilinear(float x, float y) const;
    int32_t GetRGBPixel(int32_t x, int32_t y) const;
    int32_t GetARGBPixel(int32_t x, int32_t y) const;
    int32_t GetRGBPixelBilinear(float x, float y) const;
    int32_t GetARGBPixelBilinear(float x, float y) const;
    void SetPixel(int32_t x, int32_t y, const host::Color& c);
    void SetRGBPixel(int32_t x, int32_t y, int32_t color);
    void SetARGBPixel(int32_t x, int32_t y, int32_t color);
    core::JArray<host::Color> GetPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                                        core::JArray<host::Color> pixels, int32_t off) const;
    core::JArray<int32_t> GetARGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                                        core::JArray<int32_t> pixels, int32_t off) const;
    core::JArray<int32_t> GetRGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                                       core::JArray<int32_t> pixels, int32_t off) const;
    core::JArray<host::Color> GetNativePixels(int32_t x, int32_t y, int32_t width,
                                              int32_t height) const;
    void SetPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                   const core::JArray<host::Color>& pixels, int32_t off);
    void SetARGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                       const core::JArray<int32_t>& pixels, int32_t off);
    void SetRGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                      const core::JArray<int32_t>& pixels, int32_t off);
    void SetNativePixels(int32_t x, int32_t y, int32_t width, int32_t height,
                         const core::JArray<host::Color>& pixels);
    void Apply();
    void EraseColor(int32_t color);
    void EraseColor(int32_t r, int32_t g, int32_t b, int32_t a);
    void Clear(int32_t color);
    void Clear(int32_t x, int32_t y, int32_t width, int32_t height, int32_t color);
    void SetAlpha(int32_t alpha);
    void Resize(float scaleRatio);
    void Resize(int32_t width, int32_t height);
    void Resize(int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
                int32_t srcHeight);
    static void Resize(host::Texture& tex, int32_t newWidth, int32_t newHeight, Filter filter);
    // Rescales a texture in place over row slices on worker threads.
    static void ThreadedScale(host::Texture& tex, int32_t newWidth, int32_t newHeight,
                              bool useBilinear);
    // The row slices [start, end) for a processor count and a result height.
    struct ThreadData {
        int32_t start = 0, end = 0;
    };
    static std::vector<ThreadData> ScaleSlices(int32_t processors, int32_t newHeight);
    static inline std::function<int32_t()> processorCount;
    static host::Color ColorLerpUnclamped(const host::Color& c1, const host::Color& c2,
                                          float value);
    void SetFilterMode(Filter filterMode);
    void SetWrapMode(bool repeat);
    static int32_t GetRenderTextureFormat(Format format);
    static bool IsAlphaFormat(Format format) {
        return format != Format::RGB24 && format != Format::RGB565;
    }
    static int32_t GetPowerOf2Value(int32_t value);

    // Installs the texture codecs behind VantaUtil and the frame's budget
    // reset (part of InstallRenderHooks).
    static void InstallHooks();
    // Puts every class-wide state back (tests).
    static void ResetStatics();

  protected:
    std::shared_ptr<host::Texture> texture_;
    int32_t width_ = 0, height_ = 0;

  private:
    friend class Offscreen;
    int32_t FindAlphaType() const;
    void UseChecked();
    struct Deferred;
    void RealizeDeferred() const;
    void RealizeOnUiThread();
    // The texture of SetTexture, the deferred state left as it is.
    void AdoptTexture(std::shared_ptr<host::Texture> texture);
    void DropDeferred();
    void Register();
    void Unregister();
    void TakeOver(const core::Ref<Image>& from);
    void ReadOptimize(java::io::InputStream& in, const core::JArray<core::Ref<Image>>& images);
    void UseOnUiThread();
    void RemoveFromSourceList();
    static void Evict();
    static std::shared_ptr<host::Texture> NewTexture(int32_t w, int32_t h, Format f, Filter flt);
    void SyncFormat();

    core::String name_ = u"";
    Format format_ = Format::ARGB32;
    Filter filter_ = Filter::Point;
    Format requestFormat_ = Format::Default;
    Filter requestFilter_ = Filter::Point;
    core::ByteArray src_, optSrc_;
    core::String file_, paletteFile_;
    int32_t rsId_ = -1, rcId_ = -1;
    bool useBin_ = false;
    bool lockExpiration_ = false;
    int32_t localSourceImageValidateFrames_ = -1;
    int32_t standardWidth_ = 0, standardHeight_ = 0;
    core::JArray<int8_t> optimize_;
    core::JArray<int16_t> optimizeEx_;
    core::JArray<int8_t> optimizeAccess_;
    core::JArray<int16_t> optimizeAccessL_;
    int32_t optimizeWidthNum_ = 0, optimizeHeightNum_ = 0;
    int32_t optimizePass_ = 0;
    core::JArray<int8_t> optimizeSeb_;
    core::JArray<int16_t> optimizeSebEx_;
    core::JArray<core::Ref<Image>> images_;
    int16_t optimizeBlockWidth_ = 0, optimizeBlockHeight_ = 0;
    int32_t checkCount_ = 0;
    int32_t transparentColor_ = 0;
    bool isDisposed_ = false;
    static inline std::atomic<uint64_t> disposals_{0};
    bool isCreateImage_ = false;
    bool isForceExpiration_ = false;
    int32_t alpha_ = 255;
    mutable int32_t alphaType_ = -1;
    int32_t renderQueue_ = 0;
    int32_t imageAtlasId_ = -1;
    AtlasRegion atlasRegion_;
    ImageMemo drawMemo_;
    std::vector<TextRenderTask> textRenderTasks_;
    int32_t textRenderTasksNum_ = 0;
    std::vector<BalloonRenderTask> balloonRenderTasks_;
    int32_t balloonRenderTasksNum_ = 0;
    std::vector<TouchTask> touchTasks_;
    int32_t touchTasksNum_ = 0;
    bool listed_ = false;
    // A deferred picture's bytes and early pixels: the UI thread's; the
    // flag is read anywhere and falls only once the texture is in place.
    std::shared_ptr<Deferred> deferredState_;
    std::atomic<bool> deferred_{false};

    static inline std::vector<core::Ref<Image>> sourceImageList_;
    static inline int64_t sourceImagePixels_ = 0;
    static inline int32_t sourceImageMaxCount_ = 0;
    static inline int32_t sourceImageMaxPixels_ = 0;
    static inline int32_t sourceImageValidateFrames_ = 0;
    static inline bool copeOutOfMemoryEnable_ = true;
};

}  // namespace tovel::vanta::ui
