#pragma once
// The one owner of every image atlas, held in a list indexed by atlas id
// (null slots in between). Texture and atlas work runs on the UI thread: a
// caller on another thread waits for each step (core::Hooks::RunOnUiThread).
// The list itself changes only there too; readers on other threads take the
// list lock. LockApply is one shared flag, not a count: the first batch to end
// uploads every pending atlas, also those of a batch still running.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/render/Image.h"
#include "framework/resource/ImageAtlas.h"

namespace tovel::vanta::ui {

class ImageAtlasManager : public core::Object {
  public:
    // Made on first use, with an empty list and enabled; also installs the
    // atlas hooks of Image.
    static ImageAtlasManager& GetInstance();

    // Disposes every atlas, last slot first; the list keeps its length.
    void Dispose();
    void Dispose(int32_t id);

    // Makes sure atlas id exists with this size and format. The sizes are
    // compared as requested, before rounding to powers of two.
    void CreateImageAtlas(int32_t id, int32_t width, int32_t height, Image::Format format,
                          Image::Filter filterMode);
    // Keeps atlas id when it exists and fits size (size < 1 accepts any),
    // else creates it size x size (512 when size < 1).
    void CheckAtlas(int32_t id, int32_t size);
    // -1 compacts every atlas.
    void Compaction(int32_t id);
    int32_t GetAtlasCount() const;
    // Null for an empty slot; an id beyond the list is an index error.
    core::Ref<ImageAtlas> GetAtlas(int32_t id) const;

    // Packs one image: Success (placed, or hinted), Over (did not fit), Failure.
    Image::Result ImageToAtlas(int32_t id, const core::Ref<Image>& image);
    // Packs a list, largest first, into id and, when full, into the following
    // ids up to id + max - 1; one upload per atlas at the end.
    void ImageToAtlas(int32_t id, int32_t size, const core::JArray<core::Ref<Image>>& images,
                      const core::String& hint);
    void ImageToAtlas(int32_t id, int32_t max, int32_t size,
                      const core::JArray<core::Ref<Image>>& images, const core::String& hint);
    void AtlasToImage(const core::Ref<Image>& image);
    void RemoveAtlas(const core::Ref<Image>& image);

    void SetEnable(bool enable) { enable_.store(enable); }
    bool IsEnable() const { return enable_.load(); }
    bool LockApply() const { return lockApply_.load(); }
    void SetLockApply(bool lock) { lockApply_.store(lock); }
    bool IsAtlasLoading() const { return isAtlasLoading_.load(); }
    bool IsLoadAtlas() const { return loadAtlas_.load(); }

    // Adopts a ready-made atlas picture with its hint as atlas id.
    void LoadImageAtlas(int32_t id, const core::Ref<Image>& image, const core::String& hint,
                        const core::JArray<core::String>& excludeFiles);
    // An image inside a loaded atlas, or null.
    core::Ref<Image> LoadImageFromAtlas(const core::String& file, const core::ByteArray& data);

    // Exports to "atlas/" of the data folder: every atlas holding regions, one
    // of them by id, or one atlas (without clearing the folder).
    void SavePng();
    void SavePng(int32_t id);
    void SavePng(const core::Ref<ImageAtlas>& atlas);

    // Puts Image's atlas hooks on this manager.
    static void InstallHooks();
    // Disposes every atlas, empties the list, clears the flags (tests).
    static void ResetForTest();

  private:
    ImageAtlasManager() = default;
    std::vector<core::Ref<ImageAtlas>> Snapshot() const;
    core::Ref<ImageAtlas> SlotOrNull(int32_t id) const;
    void CreateOnUiThread(int32_t id, int32_t width, int32_t height, Image::Format format,
                          Image::Filter filterMode);
    Image::Result PackOne(int32_t id, const core::Ref<Image>& image);
    void ApplyReserved();
    void ClearAtlasFolder();

    mutable std::mutex listLock_;
    std::vector<core::Ref<ImageAtlas>> imageAtlas_;
    std::atomic<bool> enable_{true};
    std::atomic<bool> loadAtlas_{false};
    std::atomic<bool> isAtlasLoading_{false};
    std::atomic<bool> lockApply_{false};
};

}  // namespace tovel::vanta::ui
