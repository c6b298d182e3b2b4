#pragma once
// The boot loader: loads every resource set of a load list into a new
// ResourceManager on the pool, hands each to the game, then packs the images
// of the rows that ask for atlases, afresh or by the hints of the last start.
//
// Load runs on a thread other than the UI thread: every set posts its
// loading steps to the UI thread and waits for them.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ThreadPool.h"

namespace tovel::vanta::util {

class ThreadLoadResource {
  public:
    using Row = std::array<int32_t, 2>;  // rsId, atlas size (below 0: no atlas)
    using GetResourceManager = std::function<core::Ref<ui::ResourceManager>(int32_t rsId)>;
    using SetResourceManager =
        std::function<void(int32_t rsId, const core::Ref<ui::ResourceManager>& res)>;
    using LoadSound = std::function<void(const core::Ref<ui::ResourceManager>& res)>;
    using LoadImage = std::function<void(int32_t rsId, const core::Ref<ui::ResourceManager>& res)>;
    template <typename T>
    using SortJudge = std::function<double(const T&)>;

    ThreadLoadResource() = delete;

    // Stores the list (atlas sizes made powers of two) and the delegates.
    static void Init(const std::vector<Row>& list, GetResourceManager get, SetResourceManager set);
    static void RegistGetFunc(GetResourceManager get) { getRes_ = std::move(get); }
    static void RegistSetFunc(SetResourceManager set) { setRes_ = std::move(set); }
    static void RegistLoadSound(int32_t rsId, LoadSound sound) {
        rsSndId_ = rsId;
        loadSound_ = std::move(sound);
    }
    static void RegistLoadImage(LoadImage img) { loadImg_ = std::move(img); }

    // Loads every row, packs the atlases and answers the new hint data.
    // loadCnt and loadMax are the caller's progress, advanced meanwhile.
    static core::ByteArray Load(const core::ByteArray& atlasDat, std::atomic<int32_t>& loadCnt,
                                std::atomic<int32_t>& loadMax);
    // Waits until no item is pending, adding finished items to count; at
    // the end count is its value at the call plus max.
    static void Queue(ThreadPool::WaitCallback callback, core::Ref<core::Object> state,
                      std::atomic<int32_t>& count);
    static void LoadWait(std::atomic<int32_t>& count, int32_t max);
    static void LoadResource(int32_t rsId);
    static void SetImageAtlas(const core::Ref<ui::Image>& image, int32_t atlasId);

    static int32_t AdjustImgSize(int32_t size);
    static int32_t pow(int32_t x, int32_t y);
    // In place, largest key first with upsort, smallest first without;
    // equal keys are never exchanged.
    template <typename T>
    static std::vector<T>& Sort(bool upsort, std::vector<T>& list, const SortJudge<T>& judge) {
        for (size_t p = 0; p + 1 < list.size(); ++p)
            for (size_t q = list.size() - 1; q > p; --q) {
                const double a = judge(list[p]), b = judge(list[q]);
                if (upsort ? a < b : a > b)
                    std::swap(list[p], list[q]);
            }
        return list;
    }

    static const std::vector<Row>& GetLoadList() { return loadList_; }
    static const std::vector<int32_t>* LoadAtlasColor() {
        return loadAtlasColor_.empty() ? nullptr : &loadAtlasColor_;
    }
    static void ResetForTest();

  private:
    static inline std::vector<Row> loadList_;
    static inline bool listSet_ = false;
    static inline GetResourceManager getRes_;
    static inline SetResourceManager setRes_;
    static inline LoadSound loadSound_;
    static inline int32_t rsSndId_ = -1;
    static inline LoadImage loadImg_;
    static inline std::vector<int32_t> loadAtlasColor_;
};

}  // namespace tovel::vanta::util
