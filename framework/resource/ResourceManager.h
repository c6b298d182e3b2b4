#pragma once
// A resource set: seven name lists read from ".inf" files of one archive, and
// the images, sprite animations and sounds made from the first three, each in
// the slot its list gives it.
//
// Loading reads the lists (LoadReady), then makes the objects in steps of
// about YieldTime ms that run on the UI thread while the loading thread waits
// (LoadStart), so a loading screen keeps drawing between steps. One thread at
// a time loads or disposes a manager.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/ResourceLoader.h"
#include "framework/core/String.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/SoundBase.h"
#include "framework/text/Seb.h"
#include "framework/text/SebCanvas.h"

namespace tovel::vanta::ui {

class Graphics;
class ResourceManager;

// What an image of a set holds as its Resource: a plain way back to the set,
// cleared when the set goes, so images never keep their set alive.
class ResourceLink final : public core::Object {
  public:
    explicit ResourceLink(ResourceManager* m) : manager(m) {}
    ResourceManager* manager;
};

class ResourceManager : public util::IResourceSet, public SebOwner {
  public:
    static constexpr int32_t RES_IMAGE = 0, RES_SEB = 1, RES_SOUND = 2, RES_FIGURE = 3,
                             RES_ACT_TABLE = 4, RES_TEXTURE = 5, RES_GROUP = 6, RES_NUM = 7;
    static constexpr int32_t SOUND_MLD = 0, SOUND_MMF = 1, SOUND_SPF = 2, SOUND_MIDI = 3,
                             SOUND_WAVE = 4, SOUND_JET = 5, SOUND_OGG = 6;
    // Slot indices above this fail the load: lists come from downloaded
    // archives, and an index sizes the slot arrays.
    static constexpr int32_t MAX_SLOT_INDEX = 65535;

    static const std::array<core::String, 7>& SOUND_EXT();
    static const std::array<core::String, 7>& LIST_FILE();

    using SebArray = core::JArray<core::Ref<Seb>>;
    using SoundArray = core::JArray<core::Ref<util::SoundBase>>;

    // The archive of a record, kept for the rest of the frame that opened it.
    struct JarCache {
        int32_t RsId = -1, RcId = -1;
        core::Ref<util::JarInflater> Jar;
        JarCache(int32_t rsId, int32_t rcId, core::Ref<util::JarInflater> jar)
            : RsId(rsId), RcId(rcId), Jar(std::move(jar)) {}
    };
    // Works on element index and answers true, or false past the end.
    using AsyncProcessMethod = std::function<bool(int32_t index)>;

    // The default list names.
    ResourceManager();
    // Each name that is not null replaces its kind's; a name without "."
    // gets ".inf".
    ResourceManager(const core::String& imgList, const core::String& sebList,
                    const core::String& sndList, const core::String& figList,
                    const core::String& actList, const core::String& texList,
                    const core::String& grpList);
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The objects by slot; a slot without an object holds null.
    SebImages img;
    SebArray seb;
    SoundArray sound;

    // --- SebOwner ---
    const SebImages& GetImages() const override { return img; }
    const SebCustomImages* CustomImages() const override { return &customImages_; }
    SebImage* GetImage(int32_t texId) const override;
    void SetCustomImages(SebCustomImages images) { customImages_ = std::move(images); }
    SebCustomImages& GetCustomImages() { return customImages_; }

    // --- Loading ---
    void Load(const core::ByteArray& data, int32_t m3dVer) override;
    void Load(const core::Ref<util::JarInflater>& jar, int32_t m3dVer);
    void Load(const core::String& directory, int32_t m3dVer) override;
    void Load(int32_t rsId, int32_t rcId, int32_t m3dVer);
    void Load(const core::Ref<util::ModuleInfo>& module, const core::String& name);
    void LoadReady(const core::ByteArray& data);
    void LoadStart(const core::ByteArray& data, int32_t m3dVer);
    void LoadReady(const core::Ref<util::JarInflater>& jar);
    void LoadStart(const core::Ref<util::JarInflater>& jar, int32_t m3dVer);

    void SetFolderName(const core::String& folderName);
    const core::String& GetFolderName() const { return folderName_; }
    const core::String& GetDirectory() const { return directory_; }
    bool CheckFileEffective(const core::String& file) const;
    static core::String GetFileName(const core::String& file);
    void SetLoadFileList(int32_t type, const core::JArray<core::String>& list);
    ResourceManager* SetRecordNameBits(int32_t bits) {
        recordNameBits_ = bits;
        return this;
    }
    int32_t GetRecordNameBits() const { return recordNameBits_; }
    int32_t GetProgTotal() const { return loadNum_.load(); }
    int32_t GetProgNow() const { return loadCnt_.load(); }
    int32_t GetProgLevel() const;
    bool IsLoaded() const { return loaded_; }
    int32_t RsId() const { return rsId_; }
    int32_t RcId() const { return rcId_; }
    // The names of a kind: by line after LoadReady, by slot once loaded.
    const std::vector<core::String>& GetList(int32_t kind) const { return list_.at(size_t(kind)); }
    const core::String& GetListFile(int32_t kind) const { return listFile_.at(size_t(kind)); }

    static int32_t YieldTime() { return yieldTime_.load(); }
    static void YieldTime(int32_t ms) { yieldTime_.store(ms); }
    // Whether a set's plain pictures wait for their first use
    // (Image::LoadDeferred) or are made while the set loads (on at start).
    static bool PicturesDeferred() { return picturesDeferred_.load(); }
    static void SetPicturesDeferred(bool on) { picturesDeferred_.store(on); }

    // --- Object makers ---
    static core::Ref<Image> LoadImage(const core::ByteArray& src, Image::Format format,
                                      Image::Filter filterMode);
    static core::Ref<Image> LoadImage(const core::Ref<java::io::InputStream>& stream,
                                      Image::Format format, Image::Filter filterMode);
    static core::Ref<Seb> LoadSeb(const core::ByteArray& src);
    static core::Ref<Seb> LoadSeb(const core::Ref<java::io::InputStream>& stream);
    static core::Ref<util::SoundBase> LoadSound(const core::String& file, int32_t format);
    [[noreturn]] static core::Ref<util::SoundBase> LoadSound(const core::ByteArray& src,
                                                             int32_t format);
    [[noreturn]] static core::Ref<util::SoundBase> LoadSound(
        const core::Ref<java::io::InputStream>& stream, int32_t format);

    // --- Access and drawing (UI thread) ---
    // Every manager LoadStart has appended and Dispose not yet removed.
    static std::vector<core::Ref<ResourceManager>> All();

    // Frames with an explicit frame are taken modulo the animation's length
    // (unchanged for a length of 0), without the mirror offset.
    void DrawSeb(SebCanvas& g, float x, float y, int32_t seb);
    void DrawSeb(SebCanvas& g, float x, float y, int32_t seb, int32_t frame);
    void DrawSeb(SebCanvas& g, float x, float y, int32_t seb, int32_t frame, int32_t layer);
    void DrawSebAnchor(SebCanvas& g, float x, float y, int32_t seb, int32_t anchor);
    void DrawSebAnchor(SebCanvas& g, float x, float y, int32_t seb, int32_t frame, int32_t anchor);
    void DrawSebAnchor(SebCanvas& g, float x, float y, int32_t seb, int32_t frame, int32_t layer,
                       int32_t anchor);
    void RenderSeb(SebCanvas& g, float x, float y, float depth, int32_t seb);
    void RenderSeb(SebCanvas& g, float x, float y, float depth, int32_t seb, int32_t frame);
    void RenderSeb(SebCanvas& g, float x, float y, float depth, int32_t seb, int32_t frame,
                   int32_t layer);
    void RenderSebAnchor(SebCanvas& g, float x, float y, float depth, int32_t seb, int32_t anchor);
    void RenderSebAnchor(SebCanvas& g, float x, float y, float depth, int32_t seb, int32_t frame,
                         int32_t anchor);
    void RenderSebAnchor(SebCanvas& g, float x, float y, float depth, int32_t seb, int32_t frame,
                         int32_t layer, int32_t anchor);
    // The same through Graphics.
    template <typename... A>
    void DrawSeb(Graphics& g, A... a);
    template <typename... A>
    void DrawSebAnchor(Graphics& g, A... a);
    template <typename... A>
    void RenderSeb(Graphics& g, A... a);
    template <typename... A>
    void RenderSebAnchor(Graphics& g, A... a);

    // The origin at which the frame's bounding rectangle stands at (x, y) by
    // the anchor: Graphics' shared result array, overwritten by its next call.
    const float* GetSebAnchorPosition(float x, float y, int32_t seb, int32_t frame, int32_t anchor);
    const float* GetSebAnchorPositionF(float x, float y, int32_t seb, int32_t frame,
                                       int32_t anchor) {
        return GetSebAnchorPosition(x, y, seb, frame, anchor);
    }

    // Residency, each in 200 ms UI-thread slices; the caller waits.
    void UseAllImages();
    void UnuseAllImages();
    void LoadJarImages();
    void DisposeJarImages();

    static core::Ref<util::JarInflater> OpenJarCache(int32_t rsId, int32_t rcId);
    static void CloseJarCache();
    static int32_t JarCacheCount();

    // Runs method for 0, 1, 2 ... on the UI thread in slices of at most
    // yieldTime ms until it answers false.
    static void StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method);

    void Dispose() { Dispose(false); }
    void Dispose(bool keepFileList);

    // Installs the manager behind core::Hooks::newResourceManager, the image
    // sources (record archives, folder names) and the end-of-frame cache close.
    static void InstallHooks();
    // Puts every class-wide state back (tests).
    static void ResetStatics();

  private:
    struct Pass;
    static std::mutex& AllLock();
    static std::vector<core::Ref<ResourceManager>>& AllList();
    void Init(bool keepFileList);
    void ReadList(util::JarInflater& jar, int32_t kind);
    void MergeBaseList(util::JarInflater& jar, int32_t kind, std::vector<core::String>& list);
    bool Step(Pass& pass, util::JarInflater& jar);
    bool MakeImage(Pass& pass, util::JarInflater& jar, int32_t pos);
    bool MakeSeb(Pass& pass, util::JarInflater& jar, int32_t pos);
    bool MakeSound(int32_t pos);
    void AssignSlots(const std::array<std::vector<int32_t>, 7>& index);
    void ApplyOptionFiles(util::JarInflater& jar);
    void PlaceAtlasGroups();
    // Inline below with the draws by slot, which every figure's frame takes.
    Seb& SebAt(int32_t slot) const {
        const core::Ref<Seb>& s = seb[slot];
        if (!s)
            NoAnimation();
        return *s;
    }
    [[noreturn]] static void NoAnimation();
    static int32_t WrapFrame(const Seb& s, int32_t frame) {
        const int32_t n = s.GetMaxFrame();
        return n == 0 ? frame : frame % n;
    }
    void RunSliced(const std::function<bool(int32_t)>& method);

    std::array<std::vector<core::String>, 7> list_;
    std::array<core::String, 7> listFile_;
    core::String directory_;
    core::String folderName_;
    int32_t rsId_ = -1, rcId_ = -1;
    std::atomic<int32_t> loadNum_{0};
    std::atomic<int32_t> loadCnt_{0};
    bool loaded_ = false;
    int32_t recordNameBits_ = 255;
    SebCustomImages customImages_;
    core::Ref<ResourceLink> link_;

    static std::atomic<int32_t> yieldTime_;
    static std::atomic<bool> picturesDeferred_;
};

}  // namespace tovel::vanta::ui

#include "framework/text/SebGraphics.h"

namespace tovel::vanta::ui {

inline void ResourceManager::DrawSeb(SebCanvas& g, float x, float y, int32_t slot, int32_t frame,
                                     int32_t layer) {
    Seb& s = SebAt(slot);
    s._draw(g, x, y, img, &customImages_, WrapFrame(s, frame), layer);
}

inline void ResourceManager::DrawSeb(SebCanvas& g, float x, float y, int32_t slot, int32_t frame) {
    DrawSeb(g, x, y, slot, frame, -1);
}

template <typename... A>
void ResourceManager::DrawSeb(Graphics& g, A... a) {
    SebGraphics c(g);
    DrawSeb(static_cast<SebCanvas&>(c), a...);
}
template <typename... A>
void ResourceManager::DrawSebAnchor(Graphics& g, A... a) {
    SebGraphics c(g);
    DrawSebAnchor(static_cast<SebCanvas&>(c), a...);
}
template <typename... A>
void ResourceManager::RenderSeb(Graphics& g, A... a) {
    SebGraphics c(g);
    RenderSeb(static_cast<SebCanvas&>(c), a...);
}
template <typename... A>
void ResourceManager::RenderSebAnchor(Graphics& g, A... a) {
    SebGraphics c(g);
    RenderSebAnchor(static_cast<SebCanvas&>(c), a...);
}

}  // namespace tovel::vanta::ui
