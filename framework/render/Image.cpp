/*
 * Builds images from raw pixels, encoded bytes, streams or stored files and keeps each one's
 * texture, size, format and alpha type in step. The loading overloads gather bytes and end in one
 * decoder, which runs on the UI thread; a deferred load reads just the header and leaves decoding
 * until the texture is needed or all waiting images are realized at once. Live images are tracked
 * in a list shared under one lock. Storage, atlas and task behaviour goes through replaceable hook
 * tables, and InstallHooks must run before code that relies on the core image hooks defined here.
 */
#include "framework/render/Image.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/InputStream.h"
#include "framework/core/Log.h"
#include "framework/core/VantaUtil.h"
#include "framework/render/Graphics.h"
#include "host/api/Host.h"
#include "host/api/HostGraphics.h"
#include "host/api/Texture.h"

namespace tovel::vanta::ui {

using core::ByteArray;
using core::Ref;
using core::String;
using Config = tovel::common::cfg::Config;

namespace {

// Live images: plain pointers, so that listing never keeps an image alive;
// an image leaves the list when disposed or destroyed.
// Both are never destroyed: images held by other statics leave the list at
// exit, in whatever order the statics go.
std::mutex& AllLock() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<Image*>& AllList() {
    static auto* v = new std::vector<Image*>;
    return *v;
}

// A pointer that is not in the list is ignored. The lock is not recursive, so this must not be
// reached while the same thread holds AllLock.
void Unlist(Image* image) {
    std::lock_guard lock(AllLock());
    auto& v = AllList();
    const auto it = std::find(v.begin(), v.end(), image);
    if (it != v.end())
        v.erase(it);
}

// Running out of memory while decoding is retried this many times in all.
constexpr int kDecodeAttempts = 3;

// Pixels decoded off the UI thread, waiting for their texture.
struct DecodedPicture : core::Object {
    explicit DecodedPicture(host::Image p) : picture(std::move(p)) {}
    host::Image picture;
};

// Default has no case of its own and ends as ARGB32, so callers that want another default must
// choose it before asking for a texture.
host::TextureFormat HostFormat(Image::Format f) {
    switch (f) {
        case Image::Format::ARGB4444:
            return host::TextureFormat::ARGB4444;
        case Image::Format::RGB24:
            return host::TextureFormat::RGB24;
        case Image::Format::RGB565:
            return host::TextureFormat::RGB565;
        default:
            return host::TextureFormat::ARGB32;
    }
}

}  // namespace

// Default falls through to Point here; the loading and creating paths replace it with
// DEFAULT_FILTER first.
host::FilterMode Image::ToHostFilter(Filter f) {
    switch (f) {
        case Filter::Bilinear:
            return host::FilterMode::Bilinear;
        case Filter::Trilinear:
            return host::FilterMode::Trilinear;
        default:
            return host::FilterMode::Point;
    }
}

Image::Filter Image::FromHostFilter(host::FilterMode f) {
    switch (f) {
        case host::FilterMode::Bilinear:
            return Filter::Bilinear;
        case host::FilterMode::Trilinear:
            return Filter::Trilinear;
        default:
            return Filter::Point;
    }
}

// The defaults are set once, on first use, so callers can call the four hooks without testing for
// an empty function. Reset repeats the same defaults: change both together.
Image::TaskHooks& Image::TaskHooks::Get() {
    static TaskHooks h = [] {
        TaskHooks d;
        d.copyBalloon = [](const Ref<core::Object>& b) { return b; };
        d.surfaceScaleRatio = [](const Ref<core::Object>&) { return 100.0f; };
        d.scaleComponent = [](const Ref<core::Object>&, float) {};
        d.releaseComponent = [](const Ref<core::Object>&) {};
        return d;
    }();
    return h;
}
// Assigns into the one shared object instead of replacing it, so a reference obtained earlier from
// Get stays valid and sees the defaults.
void Image::TaskHooks::Reset() {
    auto& h = Get();
    h.copyBalloon = [](const Ref<core::Object>& b) { return b; };
    h.surfaceScaleRatio = [](const Ref<core::Object>&) { return 100.0f; };
    h.scaleComponent = [](const Ref<core::Object>&, float) {};
    h.releaseComponent = [](const Ref<core::Object>&) {};
}

Image::Sources& Image::Sources::Get() {
    static Sources s = [] {
        Sources d;
        d.storageRead = [](const String& f) { return core::Hooks::Get().storageRead(3, false, f); };
        // Existence is judged by reading the file: a null result means absent, so this costs as
        // much as a read.
        d.storageExists = [](const String& f) {
            return !core::Hooks::Get().storageRead(3, false, f).IsNull();
        };
        d.openJarCache = [](int32_t, int32_t) { return Ref<core::Object>(); };
        d.folderName = [](const Ref<core::Object>&) { return String(u""); };
        return d;
    }();
    return s;
}
// Must list the same defaults as the initializer in Get, or a reset would leave different
// behaviour from a fresh start.
void Image::Sources::Reset() {
    auto& s = Get();
    s.storageRead = [](const String& f) { return core::Hooks::Get().storageRead(3, false, f); };
    s.storageExists = [](const String& f) {
        return !core::Hooks::Get().storageRead(3, false, f).IsNull();
    };
    s.openJarCache = [](int32_t, int32_t) { return Ref<core::Object>(); };
    s.folderName = [](const Ref<core::Object>&) { return String(u""); };
}

// By default the atlas is off and a request to place an image in it reports Failure; the two undo
// hooks do nothing.
Image::AtlasHooks& Image::AtlasHooks::Get() {
    static AtlasHooks h = [] {
        AtlasHooks d;
        d.enabled = [] { return false; };
        d.imageToAtlas = [](Image&, int32_t) { return Result::Failure; };
        d.atlasToImage = [](Image&) {};
        d.removeAtlas = [](Image&, int32_t) {};
        return d;
    }();
    return h;
}
void Image::AtlasHooks::Reset() {
    auto& h = Get();
    h.enabled = [] { return false; };
    h.imageToAtlas = [](Image&, int32_t) { return Result::Failure; };
    h.atlasToImage = [](Image&) {};
    h.removeAtlas = [](Image&, int32_t) {};
}

// The balloon passes through the copy hook when the task is made, so a hook that clones it shields
// the task from later changes. The default hook hands back the same object. A null balloon skips
// the hook and stays null.
Image::BalloonRenderTask::BalloonRenderTask(const Ref<core::Object>& balloon, float x, float y,
                                            Ref<core::Object> offscreen)
    : Balloon(balloon ? TaskHooks::Get().copyBalloon(balloon) : balloon),
      X(x),
      Y(y),
      Offscreen(std::move(offscreen)) {}

Image::TouchTask::TouchTask(Ref<core::Object> surface, Ref<core::Object> component)
    : Surface(std::move(surface)), Component(std::move(component)) {
    // The parameters were moved from above, so the members must be used here. The ratio is a
    // percentage: 150 scales the component by 1.5, and the default hook's 100 scales it by 1.
    if (Component)
        TaskHooks::Get().scaleComponent(Component,
                                        TaskHooks::Get().surfaceScaleRatio(Surface) / 100.0f);
}

// --- Construction ---

void Image::Register() {
    std::lock_guard lock(AllLock());
    AllList().push_back(this);
    // Set after the push succeeds, so Unregister searches the list just for images that really
    // entered it.
    listed_ = true;
}

Image::Image() {
    Register();
}

// The area is counted after SetTexture because that is what fills in width_ and height_.
Image::Image(std::shared_ptr<host::Texture> texture) {
    Register();
    SetTexture(std::move(texture));
    if (Config::COUNT_ENABLE)
        Config::createImageArea_ += width_ * height_;
}

// Records a size without making a texture.
Image::Image(int32_t width, int32_t height) : width_(width), height_(height) {
    Register();
}

// Makes the texture first, then writes the pixels into it. The image also joins sourceImageList_,
// which holds a reference, so it outlives its other users until it is taken off that list.
Image::Image(const core::JArray<int32_t>& rgb, int32_t width, int32_t height, Format format,
             Filter filterMode) {
    Register();
    if (format == Format::Default)
        format = Format::RGB24;
    if (filterMode == Filter::Default)
        filterMode = DEFAULT_FILTER;
    core::Hooks::RunOnUiThread([&] { SetTexture(NewTexture(width, height, format, filterMode)); });
    isCreateImage_ = true;
    lockExpiration_ = true;
    checkCount_ = Config::checkCount_;
    // Counted by the list from here on; New adopts the same count.
    sourceImageList_.push_back(Ref<Image>(this));
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000, which does not fit in 32 bits.
    sourceImagePixels_ += int64_t(width_) * height_;
    SetRGBPixels(0, 0, width, height, rgb, 0);
}

// Keeps the bytes and takes the size from their header; no texture is made here. The requested
// format and filter are stored as given, Default included.
Image::Image(const ByteArray& src, Format format, Filter filterMode)
    : requestFormat_(format), requestFilter_(filterMode) {
    Register();
    src_ = src;
    const auto& size = GetAreaSize(src);
    width_ = size[0];
    height_ = size[1];
}

Image::Image(const String& file, Format format, Filter filterMode)
    : Image(-1, -1, file, String(), format, filterMode) {}

Image::Image(const String& file, const String& paletteFile, Format format, Filter filterMode)
    : Image(-1, -1, file, paletteFile, format, filterMode) {}

// Remembers where the picture comes from without reading it, so the size is 240 x 240 until
// something else sets it. The shorter file constructors come here with -1 for both ids.
Image::Image(int32_t rsId, int32_t rcId, const String& file, const String& paletteFile,
             Format format, Filter filterMode)
    : width_(240),
      height_(240),
      requestFormat_(format),
      requestFilter_(filterMode),
      file_(file),
      paletteFile_(paletteFile),
      rsId_(rsId),
      rcId_(rcId) {
    Register();
}

Image::~Image() {
    Unregister();
}

// The flag makes a second call harmless: an image taken off the list early is not searched for
// again by its destructor.
void Image::Unregister() {
    if (!listed_)
        return;
    listed_ = false;
    Unlist(this);
}

// Returns a snapshot of plain pointers that hold no references. Once the lock is released, a
// pointer is good only while something else keeps that image alive.
std::vector<Image*> Image::All() {
    std::lock_guard lock(AllLock());
    return AllList();
}

int32_t Image::AllCount() {
    std::lock_guard lock(AllLock());
    return int32_t(AllList().size());
}

// Needs a host, and does not resolve Default: an unresolved format gives ARGB32 and an unresolved
// filter gives Point.
std::shared_ptr<host::Texture> Image::NewTexture(int32_t w, int32_t h, Format f, Filter flt) {
    auto t = core::HostContext::Require().GetGraphics().CreateTexture(w, h, HostFormat(f));
    t->SetFilter(ToHostFilter(flt));
    return t;
}

void Image::SyncFormat() {
    if (!texture_)
        return;
    // Mirror the texture: an RGB24 target must clear opaque.
    format_ = Format(int32_t(texture_->Format()));
    switch (texture_->Filter()) {
        case host::FilterMode::Bilinear:
            filter_ = Filter::Bilinear;
            break;
        case host::FilterMode::Trilinear:
            filter_ = Filter::Trilinear;
            break;
        default:
            filter_ = Filter::Point;
    }
}

// Drops any waiting bytes first; otherwise a later realize would decode them and overwrite the
// texture given here.
void Image::SetTexture(std::shared_ptr<host::Texture> texture) {
    DropDeferred();
    AdoptTexture(std::move(texture));
}

// Leaves the deferred state alone, which lets RealizeOnUiThread clear it after the texture is in
// place. A null texture keeps the previous size, format and filter.
void Image::AdoptTexture(std::shared_ptr<host::Texture> texture) {
    texture_ = std::move(texture);
    if (texture_) {
        width_ = texture_->Width();
        height_ = texture_->Height();
        SyncFormat();
    }
}

// Asking for the texture decodes a deferred picture. The result is null if there is no texture,
// for example after a deferred decode failed, and a render texture throws. The pointer is
// borrowed: the image still owns the texture.
host::Texture* Image::GetTexture2D() const {
    Realize();
    if (!texture_)
        return nullptr;
    if (texture_->IsRenderTexture())
        throw core::InvalidOperationException(u"Texture2D 以外のテクスチャで呼び出されました");
    return texture_.get();
}

Ref<Image> Image::CreateImage(int32_t width, int32_t height, Format format, Filter filterMode) {
    // A blank image defaults to RGB24, whereas a decoded one defaults to DEFAULT_FORMAT.
    if (format == Format::Default)
        format = Format::RGB24;
    if (filterMode == Filter::Default)
        filterMode = DEFAULT_FILTER;
    Ref<Image> out;
    // The lambda borrows the locals by reference and out is returned straight after, so
    // RunOnUiThread has to finish the work before it returns.
    core::Hooks::RunOnUiThread([&] {
        out = core::New<Image>(NewTexture(width, height, format, filterMode));
        out->isCreateImage_ = true;
        out->lockExpiration_ = true;
        out->checkCount_ = Config::checkCount_;
        sourceImageList_.push_back(out);
        sourceImagePixels_ += int64_t(width) * height;
    });
    return out;
}

// Tries the picture decoded beforehand, if there is one, and falls back to the encoded bytes when
// the hook refuses it. So data must be the full encoded picture even when decoded is given.
std::shared_ptr<host::Texture> Image::DecodeByteArray(const ByteArray& data, Format format,
                                                      Filter filter,
                                                      const Ref<core::Object>& decoded) {
    if (format == Format::Default)
        format = DEFAULT_FORMAT;
    if (filter == Filter::Default)
        filter = DEFAULT_FILTER;
    auto tex = NewTexture(1, 1, format, filter);
    tex->SetWrap(host::WrapMode::Clamp);
    // The hooks take a core::Object, so the texture travels in a wrapper that shares ownership;
    // what the hook loads lands in tex.
    const auto object = core::New<TextureObject>(tex);
    // Undecodable bytes leave the 1 x 1 texture; the success flag is not an error.
    if (!decoded || !core::Hooks::Get().loadDecodedImage(object, decoded))
        (void)util::VantaUtil::LoadImage(object, data);
    return tex;
}

Ref<Image> Image::Load(const ByteArray& data, Format format, Filter filterMode) {
    return Load(data, nullptr, format, filterMode);
}

// Only std::bad_alloc is retried: the first two failures are swallowed and the third is thrown to
// the caller. Other exceptions leave at once.
Ref<Image> Image::Load(const ByteArray& data, const Ref<core::Object>& decoded, Format format,
                       Filter filterMode) {
    Ref<Image> out;
    core::Hooks::RunOnUiThread([&] {
        for (int attempt = 1;; ++attempt) {
            try {
                out = core::New<Image>(DecodeByteArray(data, format, filterMode, decoded));
                break;
            } catch (const std::bad_alloc&) {
                if (attempt >= kDecodeAttempts)
                    throw;
            }
        }
        // -1 means the bytes do not settle the alpha type; it then stays unset and FindAlphaType
        // scans the pixels on demand.
        const int32_t t = GetAlphaType(data);
        if (t != -1)
            out->alphaType_ = t;
    });
    return out;
}

struct Image::Deferred {
    ByteArray bytes;
    Format format;
    Filter filter;
};

Ref<Image> Image::LoadDeferred(const ByteArray& data, Format format, Filter filterMode) {
    // Only what the textures decode has a header that says what Load gives.
    const String kind = GetFileFormat(data);
    int32_t w = 0, h = 0;
    try {
        if (kind == u"png" || kind == u"jpg") {
            const auto& size = GetAreaSize(data);
            w = size[0];
            h = size[1];
        }
    } catch (const std::exception&) {
        w = h = 0;  // a damaged header: as Load leaves it
    }
    // Other file kinds and unreadable headers arrive here with a zero size and are loaded at once,
    // so a deferred image has a positive width and height from the start.
    if (w <= 0 || h <= 0)
        return Load(data, format, filterMode);
    auto out = core::New<Image>();
    out->width_ = w;
    out->height_ = h;
    const int32_t t = GetAlphaType(data);
    if (t != -1)
        out->alphaType_ = t;
    out->deferredState_ = std::make_shared<Deferred>(Deferred{data, format, filterMode});
    // Set last: the release store publishes the size and the stored bytes to a thread that sees
    // the flag through an acquire load.
    out->deferred_.store(true, std::memory_order_release);
    return out;
}

void Image::RealizeDeferred() const {
    // Realizing keeps every answer a loaded picture gives: the object only
    // looks constant from outside.
    auto* self = const_cast<Image*>(this);
    core::Hooks::RunOnUiThread([self] { self->RealizeOnUiThread(); });
}

void Image::RealizeOnUiThread() {
    // Checked again on the UI thread: if two threads ask for the same picture, the first request
    // decodes it and the second finds nothing left to do.
    if (!deferred_.load(std::memory_order_relaxed) || !deferredState_)
        return;
    // A copy, so the decode keeps its own hold on the request even if deferredState_ is reset
    // meanwhile.
    const Deferred d = *deferredState_;
    std::shared_ptr<host::Texture> texture;
    try {
        for (int attempt = 1;; ++attempt) {
            try {
                texture = DecodeByteArray(d.bytes, d.format, d.filter);
                break;
            } catch (const std::bad_alloc&) {
                if (attempt >= kDecodeAttempts)
                    throw;
            }
        }
    } catch (const std::exception& e) {
        // As a load that failed: nothing to draw, and no retry at every draw.
        util::Log::Error(String(u"deferred picture not decoded"), &e);
        // The header's width and height remain, so the image still reports its size while texture_
        // stays null.
        DropDeferred();
        return;
    }
    AdoptTexture(std::move(texture));
    if (Config::COUNT_ENABLE)
        Config::createImageArea_ += width_ * height_;
    // Cleared after the texture is adopted, so a thread that reads the flag as false through an
    // acquire load finds the texture ready.
    deferredState_.reset();
    deferred_.store(false, std::memory_order_release);
}

void Image::RealizeAll() {
    core::Hooks::RunOnUiThread([] {
        // The UI thread's images stay while it works: only it lets them go.
        std::vector<Ref<Image>> waiting;
        {
            // The lock covers just the collecting. Decoding under it would block other threads
            // from creating or destroying images, and destroying one on this thread would
            // deadlock. The vector lives outside this block so that its references are released
            // after the lock. Images with a zero count are skipped, as taking and dropping a
            // reference could destroy them.
            std::lock_guard lock(AllLock());
            for (Image* image : AllList())
                if (image->IsDeferred() && image->RefCount() > 0)
                    waiting.emplace_back(image);
        }
        for (const Ref<Image>& image : waiting)
            image->RealizeOnUiThread();
    });
}

// Frees the bytes without decoding them; size and alpha type are left as they are.
void Image::DropDeferred() {
    if (!deferred_.load(std::memory_order_relaxed))
        return;
    deferredState_.reset();
    deferred_.store(false, std::memory_order_release);
}

Ref<Image> Image::Load(const Ref<java::io::InputStream>& stream, Format format, Filter filterMode) {
    std::vector<uint8_t> bytes;
    const auto chunk = ByteArray(4096);
    for (;;) {
        // A read may return less than a full chunk, so just n bytes are appended; zero or a
        // negative count ends the loop. A 10,000-byte stream read in full chunks arrives as 4096,
        // 4096 and 1808.
        const int32_t n = stream->Read(chunk, 0, chunk.Length());
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + n);
    }
    return Load(ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), format, filterMode);
}

// Reads through the Sources hook, so replacing storageRead redirects this overload too.
Ref<Image> Image::Load(const String& path, Format format, Filter filterMode) {
    return Load(Sources::Get().storageRead(path), format, filterMode);
}

// Folder "icons" and name "a.png" give "icons/a.png"; a null name gives "icons/". With no
// resource, or a null or zero-length folder, the bare name is returned, which may itself be null.
String Image::GetFullName() const {
    if (Resource) {
        const String folder = Sources::Get().folderName(Resource);
        if (!folder.IsNull() && folder.Length() > 0)
            return String::Concat({folder.view(), u"/", name_.IsNull() ? u"" : name_.view()});
    }
    return name_;
}

String Image::ToString() const {
    return String::Concat(
        {u"[", name_.IsNull() ? u"null" : name_.view(), u"] tovel.vanta.ui.Image"});
}

// --- Alpha type and transparent colour ---

int32_t Image::FindAlphaType() const {
    // The image-wide alpha is tested before the cached type, so changing alpha_ takes effect at
    // once and the cache holds only what the pixels say.
    if (alpha_ == 0)
        return ALPHATYPE_ALPHATEST;
    if (alpha_ < 255)
        return ALPHATYPE_TRANSPARENT;
    if (alphaType_ != -1)
        return alphaType_;
    // Reached only when the type is unknown, so a deferred picture whose bytes already told its
    // type is not decoded for this question.
    Realize();
    // Opaque is the answer when the scan finds no see-through texel, and also when there is no
    // texture. It is cached, so the scan does not run again while the value stands.
    alphaType_ = ALPHATYPE_OPAQUE;
    if (!texture_)
        return alphaType_;
    // The texel's alpha as a float grows with its byte, so each bound is a
    // byte count: the bytes below it, found once with the float test itself.
    static const std::pair<uint32_t, uint32_t> bounds = [] {
        uint32_t clear = 0, partial = 0;
        for (uint32_t b = 0; b < 256; ++b) {
            const float a = host::UnpackRgba(b << 24).a;
            clear += a < 0.01f;
            partial += a < 0.999f;
        }
        return std::pair{clear, partial};
    }();
    core::Hooks::RunOnUiThread([this] {
        const uint32_t clearBelow = bounds.first, partialBelow = bounds.second;
        // Read in short runs through a buffer on the stack: an image's first
        // draw allocates nothing.
        std::array<uint32_t, 256> run;
        const int w = texture_->Width(), h = texture_->Height();
        int64_t transparent = 0, partial = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; x += int(run.size())) {
                // The last run of a row may be shorter: a width of 600 is read as 256, 256 and 88.
                const int n = std::min(int(run.size()), w - x);
                texture_->GetPixels32(x, y, n, 1, std::span(run.data(), size_t(n)));
                uint32_t clear = 0, part = 0;
                for (int i = 0; i < n; ++i) {
                    const uint32_t a = run[size_t(i)] >> 24;
                    clear += a < clearBelow;
                    part += a < partialBelow;
                }
                // Texels under the lower bound are under the upper one too, so subtracting them
                // leaves the partly transparent ones.
                transparent += clear;
                partial += part - clear;
            }
        // Partial texels with no opaque ones give TRANSPARENT; a mix with opaque gives OPATRANS.
        // In a 10 x 10 image with 70 partial and 30 clear, 100 - 70 equals 30, so it is
        // TRANSPARENT; with 20 clear, ten texels are opaque and it is OPATRANS. Clear and opaque
        // alone give ALPHATEST.
        if (partial > 0)
            alphaType_ = int64_t(width_) * height_ - partial == transparent ? ALPHATYPE_TRANSPARENT
                                                                            : ALPHATYPE_OPATRANS;
        else if (transparent > 0)
            alphaType_ = ALPHATYPE_ALPHATEST;
    });
    return alphaType_;
}

// Turns colour-key transparency on or off by rewriting the pixels, changing the texture's format
// when it does not suit. Does nothing without a texture, and a render texture throws from
// GetTexture2D.
void Image::SetTransparentEnabled(bool enabled) {
    if (!GetTexture2D())
        return;
    const int32_t w = width_, h = height_;
    // The pixels must be read before SetTexture below, which lets go of the texture they come
    // from.
    auto px = GetARGBPixels(0, 0, w, h, nullptr, 0);
    const bool hasAlpha = IsAlphaFormat(Format(int32_t(texture_->Format())));
    if (!enabled) {
        if (hasAlpha)
            SetTexture(NewTexture(w, h, Format::RGB24, filter_));
        SetRGBPixels(0, 0, w, h, px, 0);
        alphaType_ = ALPHATYPE_OPAQUE;
        return;
    }
    const bool replaced = !hasAlpha;
    if (replaced)
        SetTexture(NewTexture(w, h, Format::ARGB32, filter_));
    // The key is compared on colour alone, ignoring alpha. With key 0xFF00FF, pixel 0xFFFF00FF
    // becomes 0x00FF00FF: clear, with its colour kept. Other pixels become fully opaque if the
    // texture had no alpha before, and otherwise keep their own alpha.
    const uint32_t key = uint32_t(transparentColor_) & 0xFFFFFFu;
    for (auto& p : px) {
        const uint32_t v = uint32_t(p);
        if ((v & 0xFFFFFFu) == key)
            p = int32_t(v & 0xFFFFFFu);
        else if (replaced)
            p = int32_t(v | 0xFF000000u);
    }
    SetARGBPixels(0, 0, w, h, px, 0);
    // A cached opaque answer would hide the new clear pixels. Other values are left alone here.
    if (alphaType_ == ALPHATYPE_OPAQUE)
        alphaType_ = ALPHATYPE_ALPHATEST;
}

// Connects the core hooks, which know only core::Object, to host textures. An object of the wrong
// kind, an empty wrapper or null data yields false, null or an empty result instead of an
// exception.
void Image::InstallHooks() {
    auto& h = core::Hooks::Get();
    h.loadImage = [](const Ref<core::Object>& tex, const ByteArray& data) {
        const auto t = core::As<TextureObject>(tex);
        if (!t || !t->texture || data.IsNull())
            return false;
        return t->texture->LoadImage(std::span<const uint8_t>(data.data(), size_t(data.size())));
    };
    h.decodeImage = [](const ByteArray& data) -> Ref<core::Object> {
        // Uses Get, not Require: without a host this returns null, and the bytes can still be
        // decoded later. No texture is touched, so the work can be done off the UI thread.
        host::Host* host = core::HostContext::Get();
        if (!host || data.IsNull())
            return nullptr;
        auto picture = host->GetGraphics().DecodeImage(
            std::span<const uint8_t>(data.data(), size_t(data.size())));
        if (!picture)
            return nullptr;
        return core::New<DecodedPicture>(std::move(*picture));
    };
    h.loadDecodedImage = [](const Ref<core::Object>& tex, const Ref<core::Object>& decoded) {
        const auto t = core::As<TextureObject>(tex);
        const auto d = core::As<DecodedPicture>(decoded);
        if (!t || !t->texture || !d || d->picture.pixels.empty())
            return false;  // a picture already given away decodes from its bytes again
        t->texture->LoadPixels(std::move(d->picture));
        // Moving from the pixels does not promise to leave them empty, so the picture is reset
        // explicitly; the empty check above depends on it.
        d->picture = {};
        return true;
    };
    h.encodeToPng = [](const Ref<core::Object>& tex) {
        const auto t = core::As<TextureObject>(tex);
        if (!t || !t->texture)
            return ByteArray();
        const auto png = t->texture->EncodePng();
        return ByteArray::CopyOf(png.data(), int32_t(png.size()));
    };
    AppHooks::Get().resetAsyncImageBudget = [] { ResetAsyncImageBudget(); };
}

// Clearing the list drops its references, which destroys images nothing else holds. Images held
// elsewhere stay alive and listed, and the core hooks set by InstallHooks stay in place.
void Image::ResetStatics() {
    sourceImageList_.clear();
    sourceImagePixels_ = 0;
    sourceImageMaxCount_ = 0;
    sourceImageMaxPixels_ = 0;
    sourceImageValidateFrames_ = 0;
    copeOutOfMemoryEnable_ = true;
    asyncImageTime_ = 0;
    asyncClock = nullptr;
    asyncSleep = nullptr;
    processorCount = nullptr;
    Sources::Reset();
    AtlasHooks::Reset();
    TaskHooks::Reset();
}

}  // namespace tovel::vanta::ui
