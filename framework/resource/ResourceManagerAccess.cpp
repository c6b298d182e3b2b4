// What a loaded set does: drawing by slot, residency and disposal in UI-thread
// slices, and the per-frame cache of archives read from records.

#include <limits>

#include "framework/app/AppHooks.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "framework/render/Graphics.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundBase.h"
#include "framework/resource/Storage.h"
#include "framework/text/DepthInfo.h"

namespace tovel::vanta::ui {

using core::ByteArray;
using core::Ref;
using core::String;
using util::JarInflater;

namespace {

// Milliseconds a UI-thread slice of a residency or disposal task may run. The clock is read
// between elements, so one slow element can overrun it.
constexpr int64_t kSlice = 200;

// Guards Jars(). It is held only for lookups and list changes, not while an archive is read or
// closed.
std::mutex& JarLock() {
    static std::mutex m;
    return m;
}
std::vector<ResourceManager::JarCache>& Jars() {
    static std::vector<ResourceManager::JarCache> jars;
    return jars;
}

}  // namespace

std::mutex& ResourceManager::AllLock() {
    static std::mutex m;
    return m;
}

// The list holds strong references, so a listed manager stays alive until it is taken out. Hold
// AllLock() for as long as the returned reference is in use.
std::vector<Ref<ResourceManager>>& ResourceManager::AllList() {
    static std::vector<Ref<ResourceManager>> all;
    return all;
}

std::vector<Ref<ResourceManager>> ResourceManager::All() {
    // The copy is made under the lock, so a caller can walk it while another thread disposes a
    // manager; the copied references keep the managers alive meanwhile.
    std::lock_guard lock(AllLock());
    return AllList();
}

// ---- drawing ----

// Out of line, so that a draw by slot keeps no room for the message.
[[gnu::noinline, gnu::cold]] void ResourceManager::NoAnimation() {
    throw core::NullReferenceException(String(u"no animation in this slot"));
}

void ResourceManager::DrawSeb(SebCanvas& g, float x, float y, int32_t slot) {
    Seb& s = SebAt(slot);
    // This draw follows the animation's own current frame and so registers the animation for this
    // frame, which the overloads given an explicit frame do not.
    s.PushThisFrameRender();
    s._draw(g, x, y, img, &customImages_, s.GetCurFrame(), -1);
}

namespace {

// Draws with a temporary offset set on the animation. The Seb is shared by every draw of its slot,
// so the offset must be cleared on the normal path and on an exception alike, or later draws would
// be shifted too.
template <typename Draw>
void Anchored(Seb& s, const float* offset, bool registers, Draw&& draw) {
    // offset points into Graphics' shared result array, so it is read here, before draw() can make
    // a call that overwrites it.
    s.SetOffset(offset[0], offset[1]);
    try {
        if (registers)
            s.PushThisFrameRender();
        draw();
    } catch (...) {
        s.ClearOffset();
        throw;
    }
    s.ClearOffset();
}

}  // namespace

void ResourceManager::DrawSebAnchor(SebCanvas& g, float x, float y, int32_t slot, int32_t anchor) {
    Seb& s = SebAt(slot);
    const int32_t frame = s.GetCurFrame();
    // The anchor position is asked for at (0, 0), which makes it a pure offset; x and y reach the
    // animation through _draw and are not counted twice.
    Anchored(s, GetSebAnchorPosition(0, 0, slot, frame, anchor), true,
             [&] { s._draw(g, x, y, img, &customImages_, frame, -1); });
}

void ResourceManager::DrawSebAnchor(SebCanvas& g, float x, float y, int32_t slot, int32_t frame,
                                    int32_t anchor) {
    DrawSebAnchor(g, x, y, slot, frame, -1, anchor);
}

void ResourceManager::DrawSebAnchor(SebCanvas& g, float x, float y, int32_t slot, int32_t frame,
                                    int32_t layer, int32_t anchor) {
    Seb& s = SebAt(slot);
    // Wrapped once, so the rectangle that gives the offset and the picture drawn belong to the
    // same frame: frame 13 of a 5-frame animation uses frame 3 for both.
    const int32_t f = WrapFrame(s, frame);
    Anchored(s, GetSebAnchorPosition(0, 0, slot, f, anchor), false,
             [&] { s._draw(g, x, y, img, &customImages_, f, layer); });
}

void ResourceManager::RenderSeb(SebCanvas& g, float x, float y, float depth, int32_t slot) {
    RenderSeb(g, x, y, depth, slot, SebAt(slot).GetCurFrame());
}

void ResourceManager::RenderSeb(SebCanvas& g, float x, float y, float depth, int32_t slot,
                                int32_t frame) {
    Seb& s = SebAt(slot);
    const auto* groups = s.GetDepthInfo(frame, 1, 0, std::numeric_limits<int32_t>::max());
    if (!groups)
        return;
    // Depth is canvas state, so layers are drawn one by one under their group's depth. With depth
    // 10, a group of depth 4, start 2 and length 3 draws layers 2, 3 and 4 at depth 14.
    for (const DepthInfo& d : *groups) {
        g.SetDepth(depth + float(d.depth));
        for (int32_t l = d.start; l < d.start + d.length; ++l)
            DrawSeb(g, x, y, slot, frame, l);
    }
}

void ResourceManager::RenderSeb(SebCanvas& g, float x, float y, float depth, int32_t slot,
                                int32_t frame, int32_t layer) {
    // The depth must be set before the draw, and it stays set on the canvas afterwards.
    g.SetDepth(depth);
    DrawSeb(g, x, y, slot, frame, layer);
}

void ResourceManager::RenderSebAnchor(SebCanvas& g, float x, float y, float depth, int32_t slot,
                                      int32_t anchor) {
    RenderSebAnchor(g, x, y, depth, slot, SebAt(slot).GetCurFrame(), anchor);
}

void ResourceManager::RenderSebAnchor(SebCanvas& g, float x, float y, float depth, int32_t slot,
                                      int32_t frame, int32_t anchor) {
    Seb& s = SebAt(slot);
    const auto* groups = s.GetDepthInfo(frame, 1, 0, std::numeric_limits<int32_t>::max());
    if (!groups)
        return;
    for (const DepthInfo& d : *groups) {
        g.SetDepth(depth + float(d.depth));
        // The anchor offset comes from the whole frame's rectangle, not the layer's, so all layers
        // shift by the same amount and stay aligned.
        for (int32_t l = d.start; l < d.start + d.length; ++l)
            DrawSebAnchor(g, x, y, slot, frame, l, anchor);
    }
}

void ResourceManager::RenderSebAnchor(SebCanvas& g, float x, float y, float depth, int32_t slot,
                                      int32_t frame, int32_t layer, int32_t anchor) {
    g.SetDepth(depth);
    DrawSebAnchor(g, x, y, slot, frame, layer, anchor);
}

const float* ResourceManager::GetSebAnchorPosition(float x, float y, int32_t slot, int32_t frame,
                                                   int32_t anchor) {
    const auto& r = SebAt(slot).GetBoundingRect(frame);
    // Subtracting the rectangle's corner turns a place for the rectangle into a place for the
    // origin. For (100, 50) and a 40 by 60 rectangle at (-10, -20), the call receives (110, 70,
    // 40, 60).
    return Graphics::GetAnchorPositionF(x - float(r[0]), y - float(r[1]), float(r[2]), float(r[3]),
                                        anchor);
}

// ---- sliced tasks ----

void ResourceManager::StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method) {
    // index and done outlive the slices and are captured by reference, which relies on
    // RunOnUiThread returning only after the slice has run.
    int32_t index = 0;
    for (bool done = false; !done;) {
        core::Hooks::RunOnUiThread([&] {
            const int64_t start = java::lang::JSystem::CurrentTimeMillis();
            for (;;) {
                if (!method(index)) {
                    done = true;
                    return;
                }
                ++index;
                // Checked after the element, so each slice handles at least one even with a
                // yieldTime of 0. With 80 ms elements and a limit of 200, a slice ends after the
                // third, at 240 ms.
                if (java::lang::JSystem::CurrentTimeMillis() - start >= yieldTime)
                    return;
            }
        });
    }
}

void ResourceManager::RunSliced(const std::function<bool(int32_t)>& method) {
    // Without an image array there is nothing to walk, and the callbacks can rely on img not being
    // null when the task starts.
    if (img.IsNull())
        return;
    StartAsyncTask(kSlice, method);
}

void ResourceManager::UseAllImages() {
    RunSliced([this](int32_t i) {
        if (i >= img.size())
            return false;
        // An empty slot is skipped but still answers true, because false would end the whole task.
        if (img[i])
            img[i]->Use();
        return true;
    });
}

void ResourceManager::UnuseAllImages() {
    RunSliced([this](int32_t i) {
        if (i >= img.size())
            return false;
        if (img[i])
            img[i]->Unuse();
        return true;
    });
}

void ResourceManager::LoadJarImages() {
    RunSliced([this](int32_t i) {
        if (i >= img.size())
            return false;
        Image* image = img[i].get();
        if (!image)
            return true;
        if (image->UseBin() && rsId_ != -1) {
            // Fetched for each image instead of held across slices, since CloseJarCache can close
            // the archive between two of them. Within one frame the repeated calls find it in the
            // cache.
            const Ref<JarInflater> jar = OpenJarCache(rsId_, rcId_);
            ByteArray bytes = jar->GetData(image->File());
            // The palette must be written into the encoded bytes before the image receives them
            // below.
            if (!bytes.IsNull() && !image->PaletteFile().IsNull())
                Image::OverwritePaletteData(bytes, jar->GetData(image->PaletteFile()));
            const String opt = Image::GetOptionFile(image->File());
            image->SetEncodedSources(bytes, jar->Exist(opt) ? jar->GetData(opt) : ByteArray());
        } else {
            image->Use();
            image->SetLockExpiration(true);
        }
        return true;
    });
}

void ResourceManager::DisposeJarImages() {
    RunSliced([this](int32_t i) {
        if (i >= img.size())
            return false;
        if (Image* image = img[i].get()) {
            image->Unuse();
            // Only a set loaded from a record has its encoded bytes dropped here, matching the
            // rsId_ test in LoadJarImages.
            if (rsId_ != -1)
                image->SetEncodedSources(ByteArray(), ByteArray());
            image->SetLockExpiration(true);
        }
        return true;
    });
}

void ResourceManager::Dispose(bool keepFileList) {
    // An empty array needs no trip to the UI thread.
    auto disposeAll = [this](auto& array) {
        if (array.size() > 0)
            StartAsyncTask(kSlice, [&array](int32_t i) {
                // Tested afresh for each element, so an array dropped or shortened between slices
                // ends the task.
                if (array.IsNull() || i >= array.size())
                    return false;
                if (array[i])
                    array[i]->Dispose();
                return true;
            });
    };
    disposeAll(sound);
    disposeAll(seb);
    disposeAll(img);
    Ref<ResourceManager> removed;  // released after the lock
    {
        std::lock_guard lock(AllLock());
        auto& all = AllList();
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (it->get() == this) {
                // Moved out before the erase: if the list held the last reference, this manager
                // must still live through Init below.
                removed = std::move(*it);
                all.erase(it);
                break;
            }
        }
    }
    Init(keepFileList);
}

// ---- archive cache ----

Ref<JarInflater> ResourceManager::OpenJarCache(int32_t rsId, int32_t rcId) {
    {
        std::lock_guard lock(JarLock());
        for (const JarCache& c : Jars())
            if (c.RsId == rsId && c.RcId == rcId)
                return c.Jar;
    }
    // Reading the record happens outside the lock, so other threads can use the cache meanwhile.
    Ref<JarInflater> jar = core::New<JarInflater>(util::RecordStore::ReadRecord(rsId, rcId));
    std::lock_guard lock(JarLock());
    // Another thread may have added the same record during the read. The first one in wins and
    // this copy is dropped, so a record has one entry.
    for (const JarCache& c : Jars())
        if (c.RsId == rsId && c.RcId == rcId)
            return c.Jar;
    Jars().emplace_back(rsId, rcId, jar);
    return jar;
}

void ResourceManager::CloseJarCache() {
    std::vector<JarCache> jars;
    {
        std::lock_guard lock(JarLock());
        // Taking the entries out first lets the archives close without the lock. A caller still
        // holding one keeps the object, but its archive is closed.
        jars.swap(Jars());
    }
    for (auto it = jars.rbegin(); it != jars.rend(); ++it)
        if (it->Jar)
            it->Jar->Close();
}

int32_t ResourceManager::JarCacheCount() {
    std::lock_guard lock(JarLock());
    return int32_t(Jars().size());
}

// ---- installation ----

void ResourceManager::InstallHooks() {
    JarInflater::InstallHooks();  // record-loaded images read their archive through it
    core::Hooks::Get().newResourceManager = []() -> Ref<core::Object> {
        return core::New<ResourceManager>();
    };
    Image::Sources& s = Image::Sources::Get();
    s.openJarCache = [](int32_t rsId, int32_t rcId) -> Ref<core::Object> {
        return OpenJarCache(rsId, rcId);
    };
    s.folderName = [](const Ref<core::Object>& resource) -> String {
        const auto link = core::As<ResourceLink>(resource);
        // The manager pointer is null once the set has gone, so it is tested before use.
        return link && link->manager ? link->manager->GetFolderName() : String(u"");
    };
    AppHooks& a = AppHooks::Get();
    a.closeJarCache = [] { CloseJarCache(); };
    a.loadResourceSet = [](const String& name) -> Ref<core::Object> {
        const auto set = core::New<ResourceManager>();
        set->Load(name, 3);
        return set;
    };
}

void ResourceManager::ResetStatics() {
    CloseJarCache();
    // Swapped out so that the references, and any destructors they trigger, are released after
    // AllLock is free.
    std::vector<Ref<ResourceManager>> all;
    {
        std::lock_guard lock(AllLock());
        all.swap(AllList());
    }
    yieldTime_ = 150;
    picturesDeferred_ = true;
}

}  // namespace tovel::vanta::ui
