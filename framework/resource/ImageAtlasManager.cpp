/*
 * Keeps the process-wide list of image atlases and moves images into and out of them. Image
 * reaches it through the hooks set on first use, and batch packing goes back out through
 * Image::SetImageAtlasId. Atlas work hops to the UI thread, looks its slot up under listLock_, and
 * then runs on the atlas with that lock released. Batches and ready-made atlases raise lockApply_
 * first and lower it at the end, when atlases with a pending upload are applied. A disabled
 * manager creates no atlas, so code that asks for one must still expect an empty slot.
 */
#include "framework/resource/ImageAtlasManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/Log.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::ui {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using Config = tovel::common::cfg::Config;

namespace {

// Atlas ids come from resource lists and stored hint data; an id beyond this
// would size the list from outside input.
constexpr int32_t kMaxAtlasId = 1023;

// The cast is unchecked and relies on Region holding an AtlasRegion. The result can be null, so
// callers test it, and its Atlas, before use.
ImageAtlas::AtlasRegion* RegionOf(const Image& image) {
    return static_cast<ImageAtlas::AtlasRegion*>(image.GetAtlasRegion().Region);
}

// A reference for the hooks, which see images by reference; an image nobody
// holds (being destroyed) can be in no atlas.
Ref<Image> Hold(Image& image) {
    return Ref<Image>(image.RefCount() > 0 ? &image : nullptr);
}

// The length is counted in UTF-8 bytes, not characters, and the bytes are copied because s ends
// with this function.
ByteArray Utf8(std::u16string_view text) {
    const std::string s = String(text).ToUtf8();
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

}  // namespace

// Both statics are initialized once even when several threads arrive together. The instance comes
// first, so a hook that fires right after installation finds it complete.
ImageAtlasManager& ImageAtlasManager::GetInstance() {
    static ImageAtlasManager* instance = [] {
        auto* m = new ImageAtlasManager();
        m->AddRef();  // lives for the process
        return m;
    }();
    static const bool installed = (InstallHooks(), true);
    (void)installed;
    return *instance;
}

// The hooks capture nothing and look the singleton up on each call, so installing them again
// merely replaces them with equal ones.
void ImageAtlasManager::InstallHooks() {
    auto& h = Image::AtlasHooks::Get();
    h.enabled = [] { return GetInstance().IsEnable(); };
    h.imageToAtlas = [](Image& image, int32_t id) {
        // The reference keeps the image alive for the whole call, including the wait for the UI
        // thread.
        const Ref<Image> held = Hold(image);
        return held ? GetInstance().ImageToAtlas(id, held) : Image::Result::Failure;
    };
    h.atlasToImage = [](Image& image) {
        if (const Ref<Image> held = Hold(image))
            GetInstance().AtlasToImage(held);
    };
    // The id is ignored: the region stored on the image already names the atlas it sits in.
    h.removeAtlas = [](Image& image, int32_t) {
        if (const Ref<Image> held = Hold(image))
            GetInstance().RemoveAtlas(held);
    };
}

void ImageAtlasManager::ResetForTest() {
    auto& m = GetInstance();
    // Runs before listLock_ is taken, because disposing a slot locks the same non-recursive mutex.
    // The clear afterwards is what shortens the list, as Dispose only empties slots.
    m.Dispose();
    {
        std::lock_guard lock(m.listLock_);
        m.imageAtlas_.clear();
    }
    m.enable_ = true;
    m.loadAtlas_ = false;
    m.isAtlasLoading_ = false;
    m.lockApply_ = false;
    InstallHooks();
}

// --- The list ---

std::vector<Ref<ImageAtlas>> ImageAtlasManager::Snapshot() const {
    // Callers iterate over the copy without the lock, so atlas calls made in the loop may use this
    // list again. The copied references also keep each atlas alive if its slot is emptied
    // meanwhile.
    std::lock_guard lock(listLock_);
    return imageAtlas_;
}

// An id outside the list and an empty slot both give null, so callers need one test where GetAtlas
// would throw for the first case.
Ref<ImageAtlas> ImageAtlasManager::SlotOrNull(int32_t id) const {
    std::lock_guard lock(listLock_);
    if (id < 0 || size_t(id) >= imageAtlas_.size())
        return {};
    return imageAtlas_[size_t(id)];
}

int32_t ImageAtlasManager::GetAtlasCount() const {
    std::lock_guard lock(listLock_);
    return int32_t(imageAtlas_.size());
}

Ref<ImageAtlas> ImageAtlasManager::GetAtlas(int32_t id) const {
    std::lock_guard lock(listLock_);
    if (id < 0 || size_t(id) >= imageAtlas_.size())
        throw core::IndexOutOfRangeException(u"アトラス番号が範囲外です");
    return imageAtlas_[size_t(id)];
}

void ImageAtlasManager::Dispose() {
    core::Hooks::RunOnUiThread([this] {
        for (int32_t i = GetAtlasCount() - 1; i >= 0; --i)
            Dispose(i);
    });
}

void ImageAtlasManager::Dispose(int32_t id) {
    core::Hooks::RunOnUiThread([&] {
        Ref<ImageAtlas> atlas;
        {
            std::lock_guard lock(listLock_);
            if (id < 0 || size_t(id) >= imageAtlas_.size())
                return;
            // The reference is moved out under the lock and disposed after it is released.
            // Anything atlas->Dispose() triggers can then take listLock_ without a deadlock. The
            // slot itself stays, since ids are list positions and removing one would renumber the
            // rest.
            atlas = std::move(imageAtlas_[size_t(id)]);
            imageAtlas_[size_t(id)] = nullptr;
        }
        if (atlas)
            atlas->Dispose();
    });
}

// --- Creation ---

void ImageAtlasManager::CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                                         Image::Format format, Image::Filter filterMode) {
    if (!enable_)
        return;
    // Tested before the list can grow: 1023 is the last id accepted, which caps the list at 1024
    // slots.
    if (id < 0 || id > kMaxAtlasId)
        throw core::ArgumentOutOfRangeException(u"アトラス番号が範囲外です");
    // The list grows on the UI thread, where every reader of a slot runs.
    core::Hooks::RunOnUiThread([&] { CreateOnUiThread(id, width, height, format, filterMode); });
}

// Leaves slot id with an empty atlas of the wanted size, format and filter. A loaded atlas is
// always replaced, a packed one is emptied and reused when its picture fits, and otherwise it is
// replaced too.
void ImageAtlasManager::CreateOnUiThread(int32_t id, int32_t width, int32_t height,
                                         Image::Format format, Image::Filter filterMode) {
    {
        std::lock_guard lock(listLock_);
        // Grows the list but never shrinks it: id 3 on an empty list makes four slots, with 0 to 2
        // null.
        if (imageAtlas_.size() <= size_t(id))
            imageAtlas_.resize(size_t(id) + 1);
    }
    // Default is resolved before the comparison below, which would otherwise set Default against
    // the picture's format and miss a reusable ARGB32 atlas.
    if (format == Image::Format::Default)
        format = Image::Format::ARGB32;
    if (filterMode == Image::Filter::Default)
        filterMode = Image::DEFAULT_FILTER;
    Ref<ImageAtlas> atlas = SlotOrNull(id);
    if (atlas && atlas->Type() == ImageAtlas::Types::Load) {
        atlas->Dispose();
        atlas = nullptr;
    } else if (atlas) {
        // Has to come before both Reset and Dispose, so that the packed images leave the atlas
        // while it still has its contents.
        atlas->AtlasToImages();
        const auto& pic = atlas->GetImage();
        // Compared as requested: a size that is not a power of two never matches.
        if (pic && pic->GetWidth() == width && pic->GetHeight() == height &&
            pic->GetFormat() == format) {
            atlas->Reset();
            pic->SetFilterMode(filterMode);
            return;
        }
        atlas->Dispose();
        atlas = nullptr;
    }
    // Built without the lock, which then covers only the store into the slot. The index is valid
    // because of the resize at the top.
    auto made = ImageAtlas::CreateImageAtlas(id, width, height, format, filterMode);
    std::lock_guard lock(listLock_);
    imageAtlas_[size_t(id)] = made;
}

// Unlike CreateImageAtlas, this leaves a fitting atlas untouched with its images in place, so
// packing can go on in it. With a size of 1 or more, an atlas that has no picture counts as not
// fitting and is made anew.
void ImageAtlasManager::CheckAtlas(int32_t id, int32_t size) {
    if (const Ref<ImageAtlas> atlas = SlotOrNull(id)) {
        if (size < 1)
            return;
        const auto& pic = atlas->GetImage();
        if (pic && pic->GetWidth() == size && pic->GetHeight() == size)
            return;
    }
    const int32_t s = size < 1 ? 512 : size;
    CreateImageAtlas(id, s, s, Image::Format::ARGB32, Image::Filter::Default);
}

// An id with no atlas behind it is ignored without an error, as is every call while the manager is
// disabled.
void ImageAtlasManager::Compaction(int32_t id) {
    if (!enable_)
        return;
    core::Hooks::RunOnUiThread([&] {
        if (id == -1) {
            for (const auto& atlas : Snapshot())
                if (atlas)
                    atlas->Compaction();
        } else if (const Ref<ImageAtlas> atlas = SlotOrNull(id)) {
            atlas->Compaction();
        }
    });
}

// --- Packing ---

Image::Result ImageAtlasManager::ImageToAtlas(int32_t id, const Ref<Image>& image) {
    Image::Result result = Image::Result::Failure;
    // The lambda writes to a local by reference, which works because RunOnUiThread returns only
    // after the step has run.
    core::Hooks::RunOnUiThread([&] { result = PackOne(id, image); });
    return result;
}

// Turns standard exceptions into Failure, so one bad image does not end a batch. Over is kept
// apart from Failure because it alone means that another attempt or another atlas may help.
Image::Result ImageAtlasManager::PackOne(int32_t id, const Ref<Image>& image) {
    try {
        if (!image)
            return Image::Result::Failure;
        Ref<ImageAtlas> atlas = SlotOrNull(id);
        if (!atlas) {
            CreateImageAtlas(id, 512, 512, Image::Format::ARGB32, Image::Filter::Default);
            atlas = SlotOrNull(id);
        }
        // Still null when the manager is disabled, because CreateImageAtlas then returns without
        // making anything.
        if (!atlas)
            return Image::Result::Failure;
        const auto region = atlas->ImageToAtlas(image);
        if (!region)
            return Image::Result::Failure;
        // A hinted region counts as Success even when Valid is not set. Reporting Over would make
        // the batch try the image again.
        return region->Hint || region->Valid ? Image::Result::Success : Image::Result::Over;
    } catch (const std::exception& e) {
        if (Config::PRINT)
            util::Log::Info(u"ImageAtlasManager.ImageToAtlas", &e);
        return Image::Result::Failure;
    }
}

void ImageAtlasManager::ImageToAtlas(int32_t id, int32_t size, const JArray<Ref<Image>>& images,
                                     const String& hint) {
    ImageToAtlas(id, 1, size, images, hint);
}

// Each atlas gets two passes, a plain one and one after RaiseHeightMap, before the next id opens.
// With id 4 and max 3 the images may spread over atlases 4, 5 and 6. Those still left after the
// last raised pass stay unplaced, and nothing is returned to say so.
void ImageAtlasManager::ImageToAtlas(int32_t id, int32_t max, int32_t size,
                                     const JArray<Ref<Image>>& images, const String& hint) {
    lockApply_ = true;
    try {
        CheckAtlas(id, size);
        // The hint must be in the atlas before the first image is packed, because placement
        // consults it from then on.
        if (!hint.IsNull())
            if (const Ref<ImageAtlas> atlas = SlotOrNull(id))
                atlas->SetHint(hint);
        std::vector<Ref<Image>> left;
        if (!images.IsNull()) {
            // Sorts the array passed in, so the caller's own order changes as well.
            ImageAtlas::SortForAtlas(images);
            for (int32_t i = 0; i < images.Length(); ++i) {
                const Ref<Image> img = images[i];
                // Only Over is collected. A Failure is dropped here, since a raised skyline or a
                // fresh atlas would not cure it.
                if (img && img->SetImageAtlasId(id) == Image::Result::Over)
                    left.push_back(img);
            }
        }
        // One pass on the unchanged skyline and one above everything placed,
        // then the next atlas: each is filled before another opens.
        const int32_t last = id + max - 1;
        // Starts true because the loop above was already the plain pass for the first atlas. For a
        // later atlas it starts false: the plain pass runs, leftovers switch it to true, and the
        // raised pass follows.
        bool raise = true;
        std::vector<Ref<Image>> next;
        while (!left.empty()) {
            if (raise)
                if (const Ref<ImageAtlas> atlas = SlotOrNull(id))
                    atlas->RaiseHeightMap();
            next.clear();
            for (const auto& img : left)
                if (img->SetImageAtlasId(id) == Image::Result::Over)
                    next.push_back(img);
            left.swap(next);
            if (left.empty())
                break;
            if (!raise) {
                raise = true;
                continue;
            }
            // Reached only after a raised pass. With id 0 and max 1, last is 0, so the step to 1
            // ends the loop and no second atlas is touched.
            if (++id > last)
                break;
            CheckAtlas(id, size);
            raise = false;
        }
    } catch (...) {
        // An exception must not leave the shared flag set, or later uploads would stay held back.
        // Images placed before the failure are still applied before the exception goes on.
        lockApply_ = false;
        ApplyReserved();
        throw;
    }
    lockApply_ = false;
    ApplyReserved();
}

void ImageAtlasManager::ApplyReserved() {
    core::Hooks::RunOnUiThread([this] {
        for (const auto& atlas : Snapshot())
            if (atlas && atlas->ReservedApply())
                atlas->Apply();
    });
}

void ImageAtlasManager::AtlasToImage(const Ref<Image>& image) {
    if (!image)
        return;
    core::Hooks::RunOnUiThread([&] {
        ImageAtlas::AtlasRegion* region = RegionOf(*image);
        if (!region || !region->Atlas)
            return;
        // An image that has a picture of its own only has to leave the atlas. One without has to
        // get its picture back from the atlas.
        if (image->GetImage())
            region->Atlas->RemoveAtlas(image);
        else
            region->Atlas->AtlasToImage(image);
    });
}

void ImageAtlasManager::RemoveAtlas(const Ref<Image>& image) {
    if (!image)
        return;
    core::Hooks::RunOnUiThread([&] {
        // Read inside the UI step, so the region cannot change between this lookup and the
        // removal.
        ImageAtlas::AtlasRegion* region = RegionOf(*image);
        if (region && region->Atlas)
            region->Atlas->RemoveAtlas(image);
    });
}

// --- Ready-made atlases ---

void ImageAtlasManager::LoadImageAtlas(int32_t id, const Ref<Image>& image, const String& hint,
                                       const JArray<String>& excludeFiles) {
    if (!enable_ || !image)
        return;
    isAtlasLoading_ = true;
    lockApply_ = true;
    // Shared by the normal and the failing path, so that neither leaves a flag raised or an upload
    // pending.
    auto done = [this] {
        isAtlasLoading_ = false;
        lockApply_ = false;
        ApplyReserved();
    };
    try {
        // The atlas is square and sized by the longer edge: a 1000 x 600 picture is measured by
        // its 1000.
        CheckAtlas(id, Image::GetPowerOf2Value(std::max(image->GetWidth(), image->GetHeight())));
        if (const Ref<ImageAtlas> atlas = SlotOrNull(id)) {
            core::Hooks::RunOnUiThread([&] { atlas->Load(image, hint, excludeFiles); });
            // Set only once Load has returned without an exception. It then stays set until
            // ResetForTest, even if the atlas is disposed.
            loadAtlas_ = true;
        }
    } catch (...) {
        done();
        throw;
    }
    done();
}

Ref<Image> ImageAtlasManager::LoadImageFromAtlas(const String& file, const ByteArray& data) {
    Ref<Image> found;
    core::Hooks::RunOnUiThread([&] {
        for (const auto& atlas : Snapshot()) {
            if (!atlas || atlas->Type() != ImageAtlas::Types::Load)
                continue;
            // The first hit in id order wins, and return leaves only the lambda. Without a hit,
            // found ends up null.
            if ((found = atlas->LoadImageFromAtlas(file, data)))
                return;
        }
    });
    return found;
}

// --- Export ---

void ImageAtlasManager::ClearAtlasFolder() {
    using util::Storage;
    Storage::Delete(Storage::MEDIA_DATAFOLDER, u"atlas/");
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, u"atlas/", ByteArray());
}

void ImageAtlasManager::SavePng() {
    // Cleared once for the whole export. The overload taking an atlas does not clear, or each
    // atlas would wipe the files of the one before.
    ClearAtlasFolder();
    for (const auto& atlas : Snapshot())
        if (atlas && atlas->RegionCount() > 0)
            SavePng(atlas);
}

void ImageAtlasManager::SavePng(int32_t id) {
    ClearAtlasFolder();
    const Ref<ImageAtlas> atlas = SlotOrNull(id);
    if (atlas && atlas->RegionCount() > 0)
        SavePng(atlas);
}

// Gathers everything in a single UI step, so both pictures, the hint and the lists describe the
// same state. The files are then written on the calling thread, without holding up the UI.
void ImageAtlasManager::SavePng(const Ref<ImageAtlas>& atlas) {
    using util::Storage;
    if (!atlas || !atlas->GetImage())
        return;
    const std::u16string base = std::u16string(u"atlas/") + atlas->GetImage()->GetName().ToU16();
    auto write = [&](std::u16string_view suffix, const ByteArray& bytes) {
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, String(base + std::u16string(suffix)),
                       bytes);
    };
    ByteArray trimmed, whole;
    String hint;
    std::u16string over, twice;
    core::Hooks::RunOnUiThread([&] {
        trimmed = atlas->GetPng(true);
        whole = atlas->GetPng(false);
        hint = atlas->GetHint();
        std::map<std::u16string, int32_t> seen;
        for (const auto& r : atlas->Regions()) {
            if (!r->Image)
                continue;
            const String name = r->Image->GetFullName();
            // A region that is not Valid has an image but no place in the atlas, so its name goes
            // into the overflow list.
            if (!r->Valid) {
                if (!over.empty())
                    over.push_back(u'\n');
                over.append(name.view());
            }
            if (String::IsNullOrEmpty(name))
                continue;
            std::u16string key(name.view());
            const std::string ws = std::to_string(r->Width), hs = std::to_string(r->Height);
            const std::u16string w16(ws.begin(), ws.end()), h16(hs.begin(), hs.end());
            key += u"," + w16 + u"," + h16;
            // The key joins name and size, such as "btn,64,32", so one name at two sizes is no
            // duplicate. Testing for exactly 2 reports a key once, however many more copies
            // follow.
            if (++seen[key] == 2)
                twice += std::u16string(name.view()) + u" (" + w16 + u"x" + h16 + u")\n";
        }
    });
    write(u".png", trimmed);
    write(u"_check.png", whole);
    write(u".txt", Utf8(hint.view()));
    // Both lists are written only when they have entries, so an export without overflow or
    // duplicates writes three files.
    if (!over.empty())
        write(u"_over.txt", Utf8(over));
    if (!twice.empty())
        write(u"_重複.txt", Utf8(twice));
}

}  // namespace tovel::vanta::ui
