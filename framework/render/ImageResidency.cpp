// When an image holds its texture: loaded on use, dropped by age or by the
// limits of the source list, rebuilt from its source on the next use.

#include <algorithm>
#include <condition_variable>
#include <thread>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "host/api/Texture.h"

namespace tovel::vanta::ui {

using core::ByteArray;
using core::Ref;
using core::String;
using Config = tovel::common::cfg::Config;

namespace {

constexpr int kDecodeAttempts = 3;
// Creation time allowed between two calls of ResetAsyncImageBudget before further workers have to
// wait.
constexpr int64_t kAsyncBudgetMs = 10;

struct AsyncState {
    std::mutex budgetLock;
    std::condition_variable budgetFreed;
    std::mutex monitor;  // one creation at a time reaches the UI thread
    std::mutex threadsLock;
    // Finished threads stay here until JoinAsyncImages collects them. Destroying a thread that was
    // never joined ends the process, so that call has to come before this state is destroyed at
    // exit.
    std::vector<std::thread> threads;
};
AsyncState& Async() {
    static AsyncState s;
    return s;
}

// Uses asyncClock when it is set, so the budget can run on a supplied time.
int64_t AsyncNow() {
    return Image::asyncClock ? Image::asyncClock() : java::lang::JSystem::CurrentTimeMillis();
}

}  // namespace

// Finds the entry by identity and leaves sourceImagePixels_ alone; callers correct the total. The
// erased entry may be the last reference, so callers that go on using the image hold one of their
// own.
void Image::RemoveFromSourceList() {
    const auto it = std::find_if(sourceImageList_.begin(), sourceImageList_.end(),
                                 [this](const Ref<Image>& i) { return i.get() == this; });
    if (it != sourceImageList_.end())
        sourceImageList_.erase(it);
}

// Deferred pictures come first, since they have neither a texture nor necessarily a source. After
// that there is work only for an undisposed image that has a source and no texture.
void Image::Use() {
    if (IsDeferred()) {
        RealizeDeferred();
        return;
    }
    if (texture_ || (src_.IsNull() && file_.IsNull()) || isDisposed_)
        return;
    core::Hooks::RunOnUiThread([this] { UseOnUiThread(); });
}

void Image::UseOnUiThread() {
    // Asked again because the texture may have been made between the test in Use and the run on
    // the UI thread.
    if (texture_)
        return;
    auto& sources = Sources::Get();
    ByteArray bytes = src_, opt = optSrc_;
    // An rsId_ of -1 reads files from storage, and other values read them from a resource jar. The
    // two lambdas below hide that difference, and a jar that can't be opened counts as holding
    // nothing.
    const bool medium = rsId_ == -1;
    Ref<core::Object> jar;
    if (!medium && bytes.IsNull() && !file_.IsNull())
        jar = sources.openJarCache(rsId_, rcId_);
    auto read = [&](const String& f) -> ByteArray {
        if (medium)
            return sources.storageRead(f);
        return jar ? core::Hooks::Get().jarGetData(jar, f) : ByteArray();
    };
    auto exists = [&](const String& f) {
        if (medium)
            return sources.storageExists(f);
        return jar && core::Hooks::Get().jarExist(jar, f);
    };
    // Bytes held in memory win over the file. The palette has to be replaced before decoding,
    // while the colours are still indexed.
    if (bytes.IsNull() && !file_.IsNull()) {
        bytes = read(file_);
        if (!bytes.IsNull() && !paletteFile_.IsNull())
            OverwritePaletteData(bytes, read(paletteFile_));
    }
    // The crop table outlives Unuse, so an image that comes back doesn't look for the file again.
    if (opt.IsNull() && !file_.IsNull() && !HasOptimize()) {
        // The jar is still closed here if the picture came from memory but has a file name as
        // well.
        if (!medium && jar.IsNull())
            jar = sources.openJarCache(rsId_, rcId_);
        const String optFile = GetOptionFile(file_);
        if (exists(optFile))
            opt = read(optFile);
    }
    // Not an error for the caller: the image stays without a texture, and the next Use tries
    // again.
    if (bytes.IsNull()) {
        if (Config::PRINT) {
            String line = String::Concat({u"Image.use() 失敗 [", name_.view(), u"]"});
            if (!file_.IsNull())
                line = String::Concat({line.view(), u" file=", file_.view()});
            util::Log::DebugLog(line);
        }
        return;
    }
    // The recorded request is not honoured: every source decodes alike.
    for (int attempt = 1;; ++attempt) {
        try {
            SetTexture(DecodeByteArray(bytes, Format::Default, Filter::Default));
            break;
        } catch (const std::bad_alloc&) {
            // Only running out of memory is retried, and the third failure goes to the caller.
            // Other exceptions leave at once. Either way the image has not joined the source list
            // yet, so list and totals still agree.
            if (attempt >= kDecodeAttempts)
                throw;
        }
    }
    if (!opt.IsNull())
        LoadOptimize(opt, nullptr);
    if (alphaType_ == -1) {
        const int32_t t = GetAlphaType(bytes);
        if (t != -1)
            alphaType_ = t;
    }
    // Stamped before Evict runs, so the new image has age 0. It is also appended last, the one
    // position Evict never picks.
    checkCount_ = Config::checkCount_;
    sourceImageList_.push_back(Ref<Image>(this));
    sourceImagePixels_ += int64_t(width_) * height_;
    if (Config::COUNT_ENABLE)
        Config::createImageArea_ += width_ * height_;
    Evict();
    if (imageAtlasId_ != -1 && AtlasHooks::Get().enabled())
        AtlasHooks::Get().imageToAtlas(*this, imageAtlasId_);
}

// Drops images until the list meets both limits, choosing anew each time. A limit below 1 is
// switched off, and a list of one image is left alone however large that image is.
void Image::Evict() {
    const int32_t maxCount = sourceImageMaxCount_, maxPixels = sourceImageMaxPixels_;
    auto over = [&] {
        return sourceImageList_.size() >= 2 &&
               ((maxCount >= 1 && int64_t(sourceImageList_.size()) > maxCount) ||
                (maxPixels >= 1 && sourceImagePixels_ > maxPixels));
    };
    while (over()) {
        const int64_t now = Config::checkCount_;
        size_t victim = 0;
        int64_t best = INT64_MIN;
        for (size_t i = 0; i + 1 < sourceImageList_.size(); ++i) {
            const Image& c = *sourceImageList_[i];
            // Age leads and size holds back: one count of age weighs as much as 100,000 pixels. A
            // 100 x 100 image 2 counts old scores 1900, and a 16 x 16 image 1 count old scores
            // 998, so the first one goes. At equal age the smaller image goes.
            const int64_t score =
                (now - c.checkCount_) * 1000 - int64_t(c.width_) * int64_t(c.height_) / 100;
            if (score > best) {
                best = score;
                victim = i;
            }
        }
        // A copy, not a reference into the list: the calls below may erase that entry, and the
        // victim is still needed afterwards.
        const Ref<Image> v = sourceImageList_[victim];
        if (Config::USE_UNUSE_CHECK && now - v->checkCount_ == 1)
            util::Log::DebugLog(String::Concat({u"[", v->name_.view(), u"] use-unuse"}));
        // A created or forced-expiry image has no source to be rebuilt from, so it ends for good.
        // Others only lose the texture.
        if (v->isCreateImage_ || v->isForceExpiration_)
            v->Dispose();
        else
            v->Unuse();
        // Forced-expiry and atlas-held victims have no texture for Unuse to
        // drop; they leave the list here, or the loop would never end.
        if (sourceImageList_.size() > victim && sourceImageList_[victim].get() == v.get()) {
            sourceImageList_.erase(sourceImageList_.begin() + ptrdiff_t(victim));
            // Forced-expiry images joined the list without being added to the total, so nothing is
            // taken off for them.
            if (!v->isForceExpiration_)
                sourceImagePixels_ -= int64_t(v->width_) * v->height_;
        }
    }
}

// Drops the texture but keeps the source, so that Use can bring it back. An image that was neither
// created nor given a source keeps its texture, since nothing could replace it.
void Image::Unuse() {
    if (!texture_ || !(isCreateImage_ || !src_.IsNull() || !file_.IsNull()))
        return;
    core::Hooks::RunOnUiThread([this] {
        // The source list may hold the last reference.
        const Ref<Image> keep(RefCount() > 0 ? this : nullptr);
        // Measured before the release, so that the totals lose the size the image had while it was
        // listed.
        const int64_t pixels = int64_t(width_) * height_;
        ReleaseTexture();
        RemoveFromSourceList();
        sourceImagePixels_ -= pixels;
        if (Config::COUNT_ENABLE)
            Config::createImageArea_ -= int32_t(pixels);
        if (imageAtlasId_ != -1 && AtlasHooks::Get().enabled())
            AtlasHooks::Get().removeAtlas(*this, imageAtlasId_);
    });
}

// Failures derived from std::exception are swallowed, and logged only when printing is on. The
// caller has to look at the texture to learn whether the load worked.
void Image::UseChecked() {
    try {
        Use();
    } catch (const std::exception& e) {
        if (Config::PRINT)
            util::Log::Info(u"imageCheckUse", &e);
    }
}

// Loads the image and takes it out of its old atlas before the new id is stored. An id of -1 only
// leaves the atlas. If there is no texture the result is Failure, yet the id stays, and a later
// load from the source then enters that atlas.
Image::Result Image::SetImageAtlasId(int32_t id) {
    auto& hooks = AtlasHooks::Get();
    if (!hooks.enabled())
        return Result::Failure;
    CheckUse();
    hooks.atlasToImage(*this);
    imageAtlasId_ = id;
    if (id == -1)
        return Result::Success;
    if (!texture_)
        return Result::Failure;
    return hooks.imageToAtlas(*this, id);
}

// Lets go of the texture only. The source list and the pixel totals are left to the caller, as
// Unuse shows.
void Image::ReleaseTexture() {
    if (!texture_ && !IsDeferred())
        return;
    core::Hooks::RunOnUiThread([this] {
        // A loaded picture's texture has no source to come back from, made
        // or not.
        DropDeferred();
        // A loaded atlas's texture is shared: only forgotten here.
        texture_.reset();
    });
}

void Image::Dispose() {
    const Ref<Image> keep(RefCount() > 0 ? this : nullptr);
    // Must come before the sources and sizes are cleared: Unuse decides by the sources and
    // subtracts by the size.
    Unuse();
    // A texture still present after Unuse had no source, so its area has not been taken off the
    // count yet.
    if (Config::COUNT_ENABLE && texture_)
        Config::createImageArea_ -= width_ * height_;
    ReleaseTexture();
    if (imageAtlasId_ != -1 && AtlasHooks::Get().enabled())
        AtlasHooks::Get().removeAtlas(*this, imageAtlasId_);
    images_ = nullptr;
    optimize_ = nullptr;
    texture_.reset();
    src_ = nullptr;
    optSrc_ = nullptr;
    file_ = String();
    paletteFile_ = String();
    for (int32_t i = 0; i < touchTasksNum_; ++i)
        if (touchTasks_[size_t(i)].Component)
            TaskHooks::Get().releaseComponent(touchTasks_[size_t(i)].Component);
    touchTasksNum_ = 0;
    // A disposed image never comes back: it leaves the source list whatever
    // kind it is (forced-expiry and atlas-held images have nothing for Unuse).
    const bool wasListed = std::any_of(sourceImageList_.begin(), sourceImageList_.end(),
                                       [this](const Ref<Image>& i) { return i.get() == this; });
    // An image that Unuse already took off the list isn't found here, so its pixels are not
    // subtracted twice. The size is zeroed only afterwards because this step needs it.
    if (wasListed) {
        RemoveFromSourceList();
        if (!isForceExpiration_)
            sourceImagePixels_ -= int64_t(width_) * height_;
    }
    width_ = height_ = 0;
    isDisposed_ = true;
    NoteDisposal();
    Unregister();
}

// With yes false the image is locked against ageing. An image with neither source nor creation
// mark becomes a forced-expiry one: it joins the source list only for its age, without adding to
// the pixel total, and is disposed rather than unused when its time is up.
void Image::SetExpiration(bool yes, int32_t validateFrames) {
    Realize();  // a loaded picture's texture joins the source list
    if (src_.IsNull() && file_.IsNull() && !isCreateImage_) {
        isForceExpiration_ = true;
        const bool listed = std::any_of(sourceImageList_.begin(), sourceImageList_.end(),
                                        [this](const Ref<Image>& i) { return i.get() == this; });
        if (!yes) {
            RemoveFromSourceList();
        } else if (!listed && texture_) {
            sourceImageList_.push_back(Ref<Image>(this));
            checkCount_ = Config::checkCount_;
        }
    }
    lockExpiration_ = !yes;
    // A value of -1 falls back to the limit shared by all images.
    localSourceImageValidateFrames_ = validateFrames;
}

void Image::UnuseExpirationImages() {
    // Runs backwards because dropping an image moves the later entries down. The test inside
    // covers a disposal that shortens the list by more than one.
    for (size_t i = sourceImageList_.size(); i-- > 0;) {
        if (i >= sourceImageList_.size())
            continue;
        const Ref<Image> img = sourceImageList_[i];
        const int32_t limit = img->localSourceImageValidateFrames_ == -1
                                  ? sourceImageValidateFrames_
                                  : img->localSourceImageValidateFrames_;
        // With a limit of 30, an image stamped at count 100 is kept through 130 and dropped at
        // 131. A limit below 1 never expires.
        if (limit < 1 || img->lockExpiration_ ||
            int64_t(Config::checkCount_) - img->checkCount_ <= limit)
            continue;
        if (img->isCreateImage_ || img->isForceExpiration_)
            img->Dispose();
        else
            img->Unuse();
    }
}

// Returns an empty image at once. A worker has the real one made later on the UI thread and moves
// its contents in through TakeOver.
Ref<Image> Image::CreateAsyncImage(const CreateAsyncMethod& method) {
    auto image = core::New<Image>();
    image->createAsyncImage(method);
    return image;
}

void Image::ResetAsyncImageBudget() {
    {
        // Held while the time is cleared, so that a worker between its test and its sleep can't
        // miss the wake-up.
        std::lock_guard lock(Async().budgetLock);
        asyncImageTime_ = 0;
    }
    Async().budgetFreed.notify_all();
}

void Image::createAsyncImage(const CreateAsyncMethod& method) {
    const Ref<Image> self(this);
    // Owns a reference and a copy of the method, since the caller may have let go of both before
    // the worker gets to them.
    auto body = [self, method] {
        if (asyncSleep)
            asyncSleep(50);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        {
            // Waits for the frame's reset rather than polling every 10 ms.
            std::unique_lock lock(Async().budgetLock);
            // Several workers can pass on the same remaining budget. The monitor then lets them
            // create one after another, and their time counts against those still waiting.
            Async().budgetFreed.wait(lock, [] { return asyncImageTime_ < kAsyncBudgetMs; });
        }
        std::lock_guard monitor(Async().monitor);
        const int64_t start = AsyncNow();
        try {
            core::Hooks::RunOnUiThread([&] { self->TakeOver(method()); });
        } catch (...) {
            // The image stays empty; the worker ends.
        }
        // Includes the wait for the UI thread as well as the creation. A clock that was set back
        // gives a negative span, which is not added.
        const int64_t spent = AsyncNow() - start;
        if (spent >= 1)
            asyncImageTime_ += spent;
    };
    std::lock_guard lock(Async().threadsLock);
    Async().threads.emplace_back(body);
}

// Moves everything the other image stands for into this one, which callers may already hold, and
// then disposes the other. A null result leaves this image empty.
void Image::TakeOver(const Ref<Image>& from) {
    if (!from)
        return;
    Image& s = *from;
    name_ = s.name_;
    Resource = s.Resource;
    width_ = s.width_;
    height_ = s.height_;
    format_ = s.format_;
    filter_ = s.filter_;
    requestFormat_ = s.requestFormat_;
    requestFilter_ = s.requestFilter_;
    src_ = s.src_;
    optSrc_ = s.optSrc_;
    file_ = s.file_;
    paletteFile_ = s.paletteFile_;
    rsId_ = s.rsId_;
    rcId_ = s.rcId_;
    useBin_ = s.useBin_;
    lockExpiration_ = s.lockExpiration_;
    standardWidth_ = s.standardWidth_;
    standardHeight_ = s.standardHeight_;
    optimize_ = s.optimize_;
    optimizeEx_ = s.optimizeEx_;
    optimizeAccess_ = s.optimizeAccess_;
    optimizeAccessL_ = s.optimizeAccessL_;
    optimizeWidthNum_ = s.optimizeWidthNum_;
    optimizeHeightNum_ = s.optimizeHeightNum_;
    optimizePass_ = s.optimizePass_;
    optimizeSeb_ = s.optimizeSeb_;
    optimizeSebEx_ = s.optimizeSebEx_;
    images_ = s.images_;
    optimizeBlockWidth_ = s.optimizeBlockWidth_;
    optimizeBlockHeight_ = s.optimizeBlockHeight_;
    checkCount_ = s.checkCount_;
    transparentColor_ = s.transparentColor_;
    isDisposed_ = s.isDisposed_;
    if (isDisposed_)
        NoteDisposal();
    isCreateImage_ = s.isCreateImage_;
    isForceExpiration_ = s.isForceExpiration_;
    alpha_ = s.alpha_;
    alphaType_ = s.alphaType_;
    renderQueue_ = s.renderQueue_;
    imageAtlasId_ = s.imageAtlasId_;
    // The texture changes hands: two owners would destroy it twice. The
    // returned image's place in the source list passes to this one.
    texture_ = std::move(s.texture_);
    deferredState_ = std::move(s.deferredState_);
    // The state is moved before the flag is published with release order, so a thread that sees
    // the flag also finds the state. The exchange clears it on the giver, whose disposal must not
    // drop what it handed over.
    deferred_.store(s.deferred_.exchange(false), std::memory_order_release);
    // Replaced in place, so the list order and the pixel total stay right. It has to happen before
    // the disposal below, which would otherwise find the giver listed and subtract its pixels.
    for (auto& entry : sourceImageList_)
        if (entry.get() == &s)
            entry = Ref<Image>(this);
    s.src_ = nullptr;
    s.file_ = String();
    s.Dispose();
}

// The threads are taken out under the lock but joined without it, so starting another image isn't
// blocked meanwhile. A worker held at the budget ends only once a reset lets it through.
void Image::JoinAsyncImages() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(Async().threadsLock);
        threads.swap(Async().threads);
    }
    for (auto& t : threads)
        t.join();
}

// Null when the image has no texture even after Realize.
Ref<Graphics> Image::GetGraphics() {
    Ref<Graphics> g;
    Realize();
    core::Hooks::RunOnUiThread([&] {
        if (texture_)
            g = core::New<Graphics>(this, nullptr);
    });
    return g;
}

void Image::AddTextRenderTask(const TextRenderTask& add) {
    // The count, not the vector's size, says how many tasks are in use. Slots beyond the count are
    // overwritten before the vector grows.
    if (size_t(textRenderTasksNum_) >= textRenderTasks_.size())
        textRenderTasks_.resize(size_t(textRenderTasksNum_) + 1);
    textRenderTasks_[size_t(textRenderTasksNum_++)] = add;
}

void Image::AddBalloonRenderTask(const BalloonRenderTask& add) {
    // The first one makes room for as many as the balloons keep copies ready
    // for (16), so that a frame with more talking than before grows nothing.
    constexpr size_t kReadyBalloons = 16;
    if (balloonRenderTasks_.capacity() == 0)
        balloonRenderTasks_.reserve(kReadyBalloons);
    if (size_t(balloonRenderTasksNum_) >= balloonRenderTasks_.size())
        balloonRenderTasks_.resize(size_t(balloonRenderTasksNum_) + 1);
    // The first 16 tasks fit the reserved room, so adding them moves no earlier ones.
    balloonRenderTasks_[size_t(balloonRenderTasksNum_++)] = add;
}

// The component in a task is handed to releaseComponent when the image is disposed.
void Image::AddTouchTask(const TouchTask& add) {
    if (size_t(touchTasksNum_) >= touchTasks_.size())
        touchTasks_.resize(size_t(touchTasksNum_) + 1);
    touchTasks_[size_t(touchTasksNum_++)] = add;
}

}  // namespace tovel::vanta::ui
