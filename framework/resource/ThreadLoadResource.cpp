/*
 * Runs the start-up load in two stages over one static load list. Init stores the list and the
 * delegates; Load then queues one LoadResource item per row and waits in LoadWait until the pool
 * is idle. The second stage gathers the images of the rows with an atlas size and places them,
 * either at the positions the hint data gives or by packing them afresh, largest first. Both
 * stages report progress through the caller's two atomics, and the hint data for the next start is
 * the result.
 */
#include "framework/resource/ThreadLoadResource.h"

#include <mutex>

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/JString.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/resource/ImageAtlasManager.h"
#include "framework/resource/ImageAtlasUtil.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ThreadPool.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::Ref;
using core::String;
using ui::Image;
using ui::ImageAtlasManager;
using ui::ResourceManager;

namespace {

String Dec(int32_t v) {
    return java::lang::JString::ValueOf(v);
}

// The atlas manager's list and an atlas's placement are not safe to share:
// hinted images go to fixed rectangles, so one at a time loses nothing.
std::mutex& PlacementLock() {
    static std::mutex m;
    return m;
}

// The pool hands its callback a core::Object, so the row's id travels boxed in one.
class RsIdState final : public core::Object {
  public:
    explicit RsIdState(int32_t id) : rsId(id) {}
    int32_t rsId;
};

// The Ref keeps the image alive until the queued placement has run.
class PlacementState final : public core::Object {
  public:
    PlacementState(Ref<Image> i, int32_t id) : image(std::move(i)), atlasId(id) {}
    Ref<Image> image;
    int32_t atlasId;
};

}  // namespace

// Works on its own copy of the list, so the caller's sizes stay as given. It also drops the sound
// and image loaders, so RegistLoadSound and RegistLoadImage have to come after it. A negative size
// passes untouched as "no atlas"; 0 to 255 throws.
void ThreadLoadResource::Init(const std::vector<Row>& list, GetResourceManager get,
                              SetResourceManager set) {
    loadList_ = list;
    listSet_ = true;
    getRes_ = std::move(get);
    setRes_ = std::move(set);
    rsSndId_ = -1;
    loadSound_ = nullptr;
    loadImg_ = nullptr;
    int32_t n = 0;
    for (Row& row : loadList_) {
        if (row[1] < 0)
            continue;
        if (row[1] < 256) {
            Log::Println(String(u"アトラスサイズは256以上に設定してください"));
            throw core::Exception(String(u""));
        }
        const int32_t adjusted = AdjustImgSize(row[1]);
        if (adjusted != row[1]) {
            Log::Println(String::Concat({u"rsId ", Dec(row[0]).view(), u" のアトラスサイズ調整 ",
                                         Dec(row[1]).view(), u" → ", Dec(adjusted).view()}));
            row[1] = adjusted;
        }
        Log::Println(String::Concat({u"★i=", Dec(n++).view()}));
    }
    // Ids must differ even between rows without an atlas: each row becomes its own load item, and
    // two items with one id would both dispose and replace the same set.
    for (size_t i = 0; i < loadList_.size(); ++i)
        for (size_t j = i + 1; j < loadList_.size(); ++j)
            if (loadList_[i][0] == loadList_[j][0])
                throw core::Exception(String(u"リストの中に同じリソースIDがあります"));
}

// In lockstep the pool's threads, which the frames do not wait for, would
// make the load's length in frames a matter of their scheduling (each asset
// read is a round trip to the UI thread): the loader runs the items itself,
// so every read is a step the frames await.
void ThreadLoadResource::Queue(ThreadPool::WaitCallback callback, Ref<core::Object> state,
                               std::atomic<int32_t>& count) {
    // Counted here because LoadWait returns at once in lockstep. An exception from the callback
    // goes straight to the caller, with the item uncounted.
    if (java::lang::JThread::Lockstep()) {
        callback(state);
        ++count;
        return;
    }
    ThreadPool::QueueThread(std::move(callback), std::move(state));
}

void ThreadLoadResource::LoadWait(std::atomic<int32_t>& count, int32_t max) {
    if (java::lang::JThread::Lockstep())
        return;  // the items ran on this thread, each counted
    // Progress is estimated from the drop in pending work: with start 0, max 10 and 10 pending, a
    // poll that finds 7 adds 3. Items finished before the first sample or after the last one are
    // missed, so the end value is set outright to start + max.
    const int32_t start = count.load();
    int32_t last = ThreadPool::GetWorkCount();
    for (;;) {
        if (!ThreadPool::IsWork()) {
            count = start + max;
            return;
        }
        // Polled in short sleeps, so an interrupt (the application quitting)
        // ends the wait at once; the items in hand end with the pool.
        const int32_t now = ThreadPool::GetWorkCount();
        if (now == last) {
            java::lang::JThread::Sleep(2);
            continue;
        }
        // A rise in pending work adds nothing and only becomes the new baseline, so count never
        // runs backwards here.
        if (now < last)
            count += last - now;
        last = now;
    }
}

// Runs as a pool item outside lockstep, so the delegates are called from pool threads. The sound
// loader wins for its own id, then the image loader, and record 1 is read only when neither
// applies. The new set is handed over last, after its loader has returned.
void ThreadLoadResource::LoadResource(int32_t rsId) {
    if (Ref<ResourceManager> old = getRes_(rsId))
        old->Dispose();
    const Ref<ResourceManager> res = core::New<ResourceManager>();
    if (rsId == rsSndId_ && loadSound_)
        loadSound_(res);
    else if (loadImg_)
        loadImg_(rsId, res);
    else
        res->Load(RecordStore::ReadRecord(1, rsId), 3);
    setRes_(rsId, res);
}

void ThreadLoadResource::SetImageAtlas(const Ref<Image>& image, int32_t atlasId) {
    std::lock_guard lock(PlacementLock());
    image->SetImageAtlasId(atlasId);
}

ByteArray ThreadLoadResource::Load(const ByteArray& atlasDat, std::atomic<int32_t>& loadCnt,
                                   std::atomic<int32_t>& loadMax) {
    if (!listSet_ || !getRes_ || !setRes_)
        throw core::Exception(String(u"必須情報が設定されていません"));
    // A failure of an earlier load is not this load's.
    ThreadPool::ClearFailures();

    ThreadPool::SetThreadMin();
    for (const Row& row : loadList_)
        Queue([](const Ref<core::Object>& s) { LoadResource(core::Cast<RsIdState>(s)->rsId); },
              core::New<RsIdState>(row[0]), loadCnt);
    LoadWait(loadCnt, int32_t(loadList_.size()));

    // Names found in more than one place are never packed.
    struct Seen {
        String name;
        std::vector<int32_t> rsIds;
    };
    std::vector<Seen> seen;
    std::vector<std::vector<Ref<Image>>> rowImages(loadList_.size());
    for (size_t r = 0; r < loadList_.size(); ++r) {
        if (loadList_[r][1] < 0)
            continue;
        const int32_t rsId = loadList_[r][0];
        const Ref<ResourceManager> res = getRes_(rsId);
        if (!res)
            continue;
        for (int32_t s = 0; s < res->img.size(); ++s) {
            const Ref<Image>& image = res->img[s];
            if (!image)
                continue;
            rowImages[r].push_back(image);
            const String name = image->GetName();
            // With a name in sets 5 and 7, the entry of 5 becomes {5, 7} while the new entry holds
            // only {7}. One entry with two ids is enough for the duplicate test below.
            for (Seen& earlier : seen) {
                if (earlier.name == name) {
                    earlier.rsIds.push_back(rsId);
                    Log::Println(String::Concat({u"rsId : ", Dec(rsId).view(), u" ", name.view(),
                                                 u" は画像名が重複してるためアトラス化しません"}));
                }
            }
            seen.push_back({name, {rsId}});
        }
    }
    auto duplicate = [&](const String& name) {
        for (const Seen& s : seen)
            if (s.name == name && s.rsIds.size() >= 2)
                return true;
        return false;
    };
    auto packable = [&](size_t r) {
        std::vector<Ref<Image>> out;
        for (const Ref<Image>& image : rowImages[r])
            if (!duplicate(image->GetName()))
                out.push_back(image);
        return out;
    };

    bool hintMode = false;
    // Hints are used for all rows or none: a single row whose images fail the check sends the
    // whole list to fresh packing, and SetHint is called only once every row has passed.
    if (ImageAtlasUtil::Load(atlasDat, loadList_)) {
        hintMode = true;
        for (size_t r = 0; r < loadList_.size() && hintMode; ++r)
            if (loadList_[r][1] >= 0 && !ImageAtlasUtil::Check(loadList_[r][1], packable(r)))
                hintMode = false;
        if (hintMode) {
            Log::Println(String(u"[ use hint mode ]"));
            ImageAtlasUtil::SetHint();
        }
    }

    // Counts with the same size filter as the fresh packing below, so loadCnt ends at loadMax
    // there. An image as wide or as high as the atlas is left out: 256 pixels do not go into a 256
    // atlas.
    int32_t count = 0;
    for (size_t r = 0; r < loadList_.size(); ++r) {
        if (loadList_[r][1] < 0)
            continue;
        for (const Ref<Image>& image : packable(r))
            if (image->GetWidth() < loadList_[r][1] && image->GetHeight() < loadList_[r][1])
                ++count;
    }
    // Packing borrows the caller's counters: with 12 images they run from 0 to 12, then get their
    // former values back at the end.
    const int32_t keptCnt = loadCnt.load(), keptMax = loadMax.load();
    if (count > 0) {
        loadMax = count;
        loadCnt = 0;
        loadAtlasColor_ = {128, 255, 128};
    }

    auto& atlas = ImageAtlasManager::GetInstance();
    auto create = [&](int32_t id, int32_t size) {
        atlas.CreateImageAtlas(id, size, size, Image::Format::ARGB32, Image::Filter::Default);
    };
    int32_t counter = 0;
    for (size_t r = 0; r < loadList_.size(); ++r) {
        const int32_t size = loadList_[r][1];
        if (size < 0)
            continue;
        if (hintMode) {
            const auto pairs = ImageAtlasUtil::GetImgList(rowImages[r]);
            ThreadPool::SetThreadMax();
            for (const auto& [image, id] : pairs)
                Queue(
                    [](const Ref<core::Object>& s) {
                        const auto p = core::Cast<PlacementState>(s);
                        SetImageAtlas(p->image, p->atlasId);
                    },
                    core::New<PlacementState>(image, id), loadCnt);
            LoadWait(loadCnt, int32_t(pairs.size()));
        } else {
            create(counter, size);
            std::vector<Ref<Image>> images;
            for (const Ref<Image>& image : packable(r))
                if (image->GetWidth() < size && image->GetHeight() < size)
                    images.push_back(image);
            // Largest area first, so 100x50 (5000) goes before 60x60 (3600). The product is taken
            // in double, where large sides cannot overflow an int.
            Sort<Ref<Image>>(true, images, [](const Ref<Image>& i) {
                return double(i->GetWidth()) * double(i->GetHeight());
            });
            for (const Ref<Image>& image : images) {
                // A full atlas opens another of the same size under the next id, and the same
                // image is tried again there. Later images of the row go on from the new atlas.
                while (image->SetImageAtlasId(counter) == Image::Result::Over)
                    create(++counter, size);
                ++loadCnt;
            }
        }
        // Rows never share an atlas: if the first row spilled from 0 into 1, the second starts at
        // 2.
        ++counter;
    }
    loadAtlasColor_.clear();
    loadMax = keptMax;
    loadCnt = keptCnt;
    return ImageAtlasUtil::Save();
}

// The smallest power of two not below size: 300 gives 512, 512 stays. Below 1 the result is 0, and
// the cap at 2^30 keeps the shift from overflowing, so larger sizes also give 2^30.
int32_t ThreadLoadResource::AdjustImgSize(int32_t size) {
    if (size < 1)
        return 0;
    int32_t v = 1;
    while (v < size && v < (1 << 30))
        v <<= 1;
    return v;
}

// Plain repeated multiplication: a y of 0 or less gives 1, and the result has to fit in 32 bits.
int32_t ThreadLoadResource::pow(int32_t x, int32_t y) {
    int32_t v = 1;
    for (int32_t i = 0; i < y; ++i)
        v *= x;
    return v;
}

void ThreadLoadResource::ResetForTest() {
    loadList_.clear();
    listSet_ = false;
    getRes_ = nullptr;
    setRes_ = nullptr;
    loadSound_ = nullptr;
    rsSndId_ = -1;
    loadImg_ = nullptr;
    loadAtlasColor_.clear();
}

}  // namespace tovel::vanta::util
