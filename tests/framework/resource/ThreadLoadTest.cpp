// The boot loader: its list, the pool and its failures, and atlas packing
// afresh or by the hints of the previous start.

#include <gtest/gtest.h>

#include <map>

#include "framework/core/Exception.h"
#include "framework/resource/ImageAtlas.h"
#include "tests/framework/resource/ResourceFixture.h"

namespace {

using namespace restest;
using tovel::vanta::ui::ImageAtlasManager;
using tovel::vanta::util::ImageAtlasUtil;
using tovel::vanta::util::ThreadLoadResource;
using tovel::vanta::util::ThreadPool;
using Row = ThreadLoadResource::Row;

// The sets the game holds by rsId, and archives to load them from.
class BootLoader : public ResourceTest {
  protected:
    // Calls the base set-up first, then asks for the atlas manager here on the test's own thread,
    // before Run can start a loader thread.
    void SetUp() override {
        ResourceTest::SetUp();
        ImageAtlasManager::GetInstance();
    }
    void TearDown() override {
        // Sets are disposed while held still refers to them, and before the base class tears down
        // what it set up.
        for (auto& [id, set] : held)
            set->Dispose();
        held.clear();
        ResourceTest::TearDown();
    }
    // Registers the two ways the loader reaches held (look up and store by rsId), then the
    // function that fills a set. If Init throws, as it does for a list it refuses, RegistLoadImage
    // is not reached.
    void Start(const std::vector<Row>& rows) {
        ThreadLoadResource::Init(
            rows,
            [this](int32_t rsId) -> Ref<ResourceManager> {
                // Load runs on a thread other than the test's, so both callbacks take mu. The
                // tests themselves read held without it, but only once Run has returned.
                std::lock_guard lock(mu);
                auto it = held.find(rsId);
                // An unknown id gives a null Ref. Using held[rsId] here would insert an empty
                // entry, and the TearDown loop would then call Dispose through it.
                return it == held.end() ? Ref<ResourceManager>() : it->second;
            },
            [this](int32_t rsId, const Ref<ResourceManager>& res) {
                std::lock_guard lock(mu);
                // Storing only drops the reference to the set held before. Disposing that set is
                // left to the loader, which RowsWithoutAtlasesOnlyLoad checks.
                held[rsId] = res;
            });
        ThreadLoadResource::RegistLoadImage([this](int32_t rsId, const Ref<ResourceManager>& res) {
            // No lock is taken here, so archives must be filled before Run and left alone until it
            // returns. find keeps the lookup from inserting anything.
            auto it = archives.find(rsId);
            // Leaving a row's archive out is how a test makes that one row fail. The exception
            // comes back out of Run.
            if (it == archives.end())
                throw core::IOException(String(u"no such set"));
            res->Load(it->second, 3);
        });
    }
    // Load on a worker while the UI thread runs.
    ByteArray Run(const ByteArray& hints) {
        // Built before the loader thread, so the UI hook is in place when Load starts, and
        // destroyed after the join, so posted tasks are served to the end.
        UiThread ui;
        ByteArray out;
        std::exception_ptr failure;
        std::thread loader([&] {
            // An exception leaving a std::thread would end the process, so it is kept and thrown
            // again on the caller's thread. The join comes before out and failure are read, so
            // neither needs a lock.
            try {
                out = ThreadLoadResource::Load(hints, cnt, max);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        loader.join();
        if (failure)
            std::rethrow_exception(failure);
        return out;
    }
    // Each stored hint as its height points and its image lines, sorted.
    static std::vector<std::vector<std::string>> Hints(const ByteArray& data,
                                                       const std::vector<Row>& rows) {
        std::vector<std::vector<std::string>> out;
        // Parsing goes through state that ImageAtlasUtil shares, so calling Hints replaces
        // whatever was loaded there before. Refused data gives an empty list, and two refused
        // inputs would therefore compare equal.
        if (!ImageAtlasUtil::Load(data, rows))
            return out;
        for (const auto& h : ImageAtlasUtil::Hints()) {
            // The atlas index comes first, then the height points in their stored order, which
            // stays significant. Only the image lines are sorted.
            std::vector<std::string> lines{std::to_string(h.atlasIndex_)};
            for (const auto& p : h.heightPointList_)
                lines.push_back(std::to_string(p[0]) + "," + std::to_string(p[1]));
            std::vector<std::string> images;
            for (const auto& i : h.imgInfoList_)
                images.push_back(i.name_.ToUtf8() + " " + std::to_string(i.x_) + "," +
                                 std::to_string(i.y_) + " " + std::to_string(i.w_) + "x" +
                                 std::to_string(i.h_));
            std::sort(images.begin(), images.end());
            lines.insert(lines.end(), images.begin(), images.end());
            out.push_back(lines);
        }
        return out;
    }
    // Builds an archive of PNGs whose size follows from one number: side 40 gives 40x21 and side
    // 42 gives 42x22. Tests that look for sizes in the log depend on this rule.
    static ByteArray Pictures(const std::vector<std::pair<std::string, int>>& pictures) {
        Entries e;
        std::string list;
        for (const auto& [name, side] : pictures) {
            // The newline goes before each name but the first, so the list in img.inf has no empty
            // last line.
            list += (list.empty() ? "" : "\n") + name;
            e.push_back({name, Png(side, side / 2 + 1, uint8_t(side))});
        }
        e.push_back({"img.inf", Text(list)});
        return Archive(e);
    }
    // Where every image of the held sets stands: name -> atlas id, x, y.
    std::map<std::string, std::array<int, 3>> Placement() {
        // Keyed by image name alone, so a name found in two sets keeps one entry, that of the
        // higher rsId. An image without a valid region has -1 for x and y but still reports its
        // atlas id.
        std::map<std::string, std::array<int, 3>> out;
        for (auto& [id, set] : held)
            for (int32_t i = 0; i < set->img.size(); ++i)
                if (const Ref<Image>& img = set->img[i]) {
                    const auto& r = img->GetAtlasRegion();
                    out[img->GetName().ToUtf8()] = {img->ImageAtlasId(), r.IsValid() ? r.X : -1,
                                                    r.IsValid() ? r.Y : -1};
                }
        return out;
    }

    std::mutex mu;
    std::map<int32_t, Ref<ResourceManager>> held;
    std::map<int32_t, ByteArray> archives;
    std::atomic<int32_t> cnt{0}, max{0};
};

TEST_F(BootLoader, InitChecksTheRows) {
    // Each logged text must appear exactly once and each notLogged text not at all; after is
    // compared only when Init succeeds. A size of 100 is refused, 300 is raised to 512 and
    // reported, and -1 is kept as it is. A repeated rsId fails before any row is logged.
    struct Case {
        std::vector<Row> rows;
        bool fails;
        std::vector<Row> after;
        std::vector<std::string> logged, notLogged;
    } cases[] = {
        {{{1, 100}}, true, {}, {"アトラスサイズは256以上に設定してください"}, {"★i="}},
        {{{1, 300}}, false, {{1, 512}}, {"rsId 1 のアトラスサイズ調整 300 → 512", "★i=0"}, {}},
        {{{1, 512}, {2, -1}, {3, 256}},
         false,
         {{1, 512}, {2, -1}, {3, 256}},
         {"★i=0", "★i=1"},
         {"調整", "★i=2"}},
        {{{4, -1}, {4, -1}}, true, {}, {}, {"★i="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        // The counts below are exact, so lines from the previous case must not remain.
        ClearLog();
        if (c.fails)
            EXPECT_THROW(Start(c.rows), core::Exception);
        else
            EXPECT_NO_THROW(Start(c.rows));
        if (!c.fails) {
            EXPECT_EQ(ThreadLoadResource::GetLoadList(), c.after);
        }
        for (const auto& l : c.logged)
            EXPECT_EQ(Logged(l), 1) << l;
        for (const auto& l : c.notLogged)
            EXPECT_EQ(Logged(l), 0) << l;
    }
    // EXPECT_THROW checks only the type, so the message needs a catch of its own. That the call
    // throws at all is already required by the last case of the table.
    try {
        Start({{4, -1}, {4, -1}});
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), String(u"リストの中に同じリソースIDがあります"));
    }
}

TEST_F(BootLoader, LoadWithoutAListFails) {
    try {
        ThreadLoadResource::Load(ByteArray(), cnt, max);
        // Reached only if Load returns, so a missing exception cannot pass unnoticed.
        FAIL();
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), String(u"必須情報が設定されていません"));
    }
}

TEST_F(BootLoader, RowsWithoutAtlasesOnlyLoad) {
    archives[3] = Pictures({{"a.png", 8}});
    archives[5] = Pictures({{"b.png", 8}, {"c.png", 4}});
    Start({{3, -1}, {5, -1}});
    max = 2;
    const ByteArray hints = Run(ByteArray());
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[5]->img.Length(), 2);
    EXPECT_EQ(cnt.load(), 2);
    // No atlas, then the two rows.
    EXPECT_EQ(Vec(hints),
              (std::vector<uint8_t>{0,    0,    0,    0,    0, 0, 0, 2, 0,    0,    0,    3,
                                    0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFF}));
    // A second start disposes the sets it replaces.
    const Ref<ResourceManager> old = held[3];
    // Holding the old set and its image across the second start keeps the old address from being
    // reused, so the pointer comparison means something, and lets the image still be asked whether
    // it was disposed.
    const Ref<Image> oldImage = old->img[0];
    Run(hints);
    EXPECT_NE(held[3].get(), old.get());
    EXPECT_TRUE(oldImage->IsDisposed());
}

TEST_F(BootLoader, AFailingSetFailsTheLoadAfterTheOthersAndOnlyThatLoad) {
    archives[1] = Pictures({{"a.png", 4}});
    archives[3] = Pictures({{"c.png", 4}});
    // Row 2 has no archive and stands between two good rows, so the test shows that the rows on
    // both sides of it are still loaded and stored.
    Start({{1, -1}, {2, -1}, {3, -1}});
    EXPECT_THROW(Run(ByteArray()), core::IOException);
    EXPECT_EQ(held.size(), 2u);                             // 1 and 3 loaded
    EXPECT_THROW(ThreadPool::IsWork(), core::IOException);  // raised again
    // The next start begins with an empty record.
    archives[2] = Pictures({{"b.png", 4}});
    EXPECT_NO_THROW(Run(ByteArray()));
    EXPECT_EQ(held.size(), 3u);
}

TEST_F(BootLoader, FreshPackingThenHintModeOnTheNextStart) {
    // By their sides these give a.png 40x21, b.png 90x46 and c.png 16x9, which all fit a 256
    // atlas. shared.png also appears in the second set with another size.
    archives[1] = Pictures({{"a.png", 40}, {"b.png", 90}, {"shared.png", 20}, {"c.png", 16}});
    archives[2] = Pictures({{"d.png", 60}, {"shared.png", 24}, {"big.png", 300}});
    archives[3] = Pictures({{"e.png", 8}});
    const std::vector<Row> rows{{1, 256}, {2, 256}, {3, -1}};
    Start(rows);
    const ByteArray first = Run(ByteArray());
    EXPECT_EQ(Logged("[ use hint mode ]"), 0);
    EXPECT_EQ(Logged("shared.png は画像名が重複してるためアトラス化しません"), 1);
    const auto placed = Placement();
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        EXPECT_GE(placed.at(name)[1], 0) << name;
    EXPECT_EQ(placed.at("shared.png")[1], -1);  // in two sets: in neither atlas
    EXPECT_EQ(placed.at("big.png")[1], -1);     // not smaller than the atlas
    EXPECT_EQ(placed.at("e.png")[1], -1);       // a row without atlas
    EXPECT_EQ(placed.at("a.png")[0], 0);
    EXPECT_EQ(placed.at("d.png")[0], 1);  // each row starts a new atlas
    // Two atlases (ids 0 and 1), then the three rows.
    const auto bytes = Vec(first);
    // The head check takes 8 bytes and the tail check 28, so more than 36 keeps both ranges inside
    // the data and apart.
    ASSERT_GT(bytes.size(), 36u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 0, 0}));
    // Counted from the end because the hint text before it varies in length. The 28 bytes are the
    // row count and three pairs of 4-byte numbers; 256 is stored as 0, 0, 1, 0.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 28, bytes.end()),
              (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 1,    0,    0,    0,
                                    0, 2, 0, 0, 1, 0, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF}));
    ASSERT_TRUE(ImageAtlasUtil::Load(first, rows));
    EXPECT_EQ(ImageAtlasUtil::Hints().size(), 2u);

    // Next start: the same sets and sizes go back to the same rectangles.
    for (auto& [id, set] : held)
        set->Dispose();
    // With held empty and the atlas manager reset, the loader starts as it did the first time. The
    // reset matters to the comparison below, since Placement includes atlas ids.
    held.clear();
    ImageAtlasManager::ResetForTest();
    ClearLog();
    Start(rows);
    const ByteArray second = Run(first);
    EXPECT_EQ(Logged("[ use hint mode ]"), 1);
    EXPECT_EQ(Placement(), placed);
    // The same hints, the images listed in the order the workers placed them.
    EXPECT_EQ(Hints(second, rows), Hints(first, rows));
    // Without this, two refused inputs would pass the comparison above as two empty lists.
    EXPECT_EQ(Hints(first, rows).size(), 2u);

    // A changed image size packs afresh.
    for (auto& [id, set] : held)
        set->Dispose();
    held.clear();
    ImageAtlasManager::ResetForTest();
    ClearLog();
    // Only a.png changes, from 40x21 to 42x22. That one mismatch turns hint mode off for the whole
    // start, and the log gives the present size as "org" and the stored one as "atl".
    archives[1] = Pictures({{"a.png", 42}, {"b.png", 90}, {"shared.png", 20}, {"c.png", 16}});
    Start(rows);
    Run(first);
    EXPECT_EQ(Logged("[ use hint mode ]"), 0);
    EXPECT_EQ(Logged("org a.png : 42,22"), 1);
    EXPECT_EQ(Logged("atl a.png : 40,21"), 1);

    // So does a changed list.
    for (auto& [id, set] : held)
        set->Dispose();
    held.clear();
    ImageAtlasManager::ResetForTest();
    ClearLog();
    Start({{1, 512}, {2, 256}, {3, -1}});
    Run(first);
    EXPECT_EQ(Logged("[ use hint mode ]"), 0);
}

TEST_F(BootLoader, StoredHintsAreCheckedBeforeUse) {
    const std::vector<Row> rows{{1, 256}};
    // Writes the stored form by hand: atlas count, then id, text length and text for each atlas,
    // then the row count and rows. count replaces the true atlas count when it is not negative, so
    // a case can state more atlases than it has.
    auto Data = [](const std::vector<std::pair<int32_t, std::string>>& atlases,
                   const std::vector<Row>& stored, int32_t count = -1) {
        std::vector<uint8_t> d;
        auto put = [&](int32_t v) {
            // Highest byte first. The unsigned cast gives negative numbers their two's complement
            // bytes, so -1 becomes four 0xFF.
            for (int s = 24; s >= 0; s -= 8)
                d.push_back(uint8_t(uint32_t(v) >> s));
        };
        put(count < 0 ? int32_t(atlases.size()) : count);
        for (const auto& [id, text] : atlases) {
            put(id);
            put(int32_t(text.size()));
            d.insert(d.end(), text.begin(), text.end());
        }
        put(int32_t(stored.size()));
        for (const Row& r : stored) {
            put(r[0]);
            put(r[1]);
        }
        return ByteArray::CopyOf(d.data(), int32_t(d.size()));
    };
    // A hint text is a point count, that many "x,y" lines, an image count, then lines of name, x,
    // y, width and height. The cut at 9 bytes below ends one byte into the first text length.
    std::string points = "4\n";
    for (int i = 0; i < 4; ++i)
        points += std::to_string(i) + ",0\n";
    struct {
        const char* why;
        ByteArray data;
        bool same;
    } cases[] = {
        {"null", ByteArray(), false},
        {"empty", ByteArray(0), false},
        {"rows equal", Data({{0, points + "1\na.png,0,0,2,2"}}, rows), true},
        {"rows differ", Data({}, {{1, 512}}), false},
        {"cut short", ByteArray::CopyOf(Data({{0, points}}, rows).data(), 9), false},
        {"huge count", Data({}, rows, 0x7FFFFFFF), false},
        {"bad number", Data({{0, "4\nx,0\n"}}, rows), false},
        {"count beyond the lines", Data({{0, "999999999\n"}}, rows), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ImageAtlasUtil::Load(c.data, rows), c.same);
        // The list passed in is kept even when the data is refused.
        EXPECT_EQ(ImageAtlasUtil::LoadList(), rows);
        // The data of "rows differ" can be read in full and only its list does not match, so its
        // hints are not checked here.
        if (!c.same && std::string(c.why) != "rows differ") {
            EXPECT_TRUE(ImageAtlasUtil::Hints().empty());
        }
    }
    // A hinted rectangle outside its atlas is refused by the atlas before
    // any pixel is copied: the image is not placed.
    ASSERT_TRUE(ImageAtlasUtil::Load(Data({{0, points + "1\na.png,250,250,20,20"}}, rows), rows));
    // The rectangle ends at 250 + 20 = 270, beyond 256, yet both Load and SetHint accept it. The
    // refusal shows only at SetImageAtlas.
    ASSERT_TRUE(ImageAtlasUtil::SetHint());
    // The picture has the hint's own size, 20x20, so a size mismatch cannot be the cause of the
    // refusal.
    auto img = core::New<Image>(
        imagetest::Png(20, 20, PNG_FORMAT_RGBA, std::vector<uint8_t>(20 * 20 * 4, 255)),
        Image::Format::Default, Image::Filter::Point);
    img->SetName(u"a.png");
    img->Use();
    ThreadLoadResource::SetImageAtlas(img, ImageAtlasUtil::GetAtlasIndex(u"a.png"));
    EXPECT_FALSE(img->GetAtlasRegion().IsValid());
}

TEST_F(BootLoader, SortAndSizes) {
    std::vector<int> keys{1, 3, 2};
    // The flag true puts the largest key first, false the smallest.
    ThreadLoadResource::Sort<int>(true, keys, [](const int& k) { return double(k); });
    EXPECT_EQ(keys, (std::vector<int>{3, 2, 1}));
    ThreadLoadResource::Sort<int>(false, keys, [](const int& k) { return double(k); });
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    // Sizes go up to the next power of two and exact powers stay: 256 remains 256 while 257
    // becomes 512. Zero and negative sizes give 0.
    for (auto [in, out] : std::vector<std::pair<int, int>>{
             {-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 4}, {256, 256}, {257, 512}, {300, 512}})
        EXPECT_EQ(ThreadLoadResource::AdjustImgSize(in), out) << in;
    EXPECT_EQ(ThreadLoadResource::pow(3, 4), 81);
    EXPECT_EQ(ThreadLoadResource::pow(3, 0), 1);
}

TEST_F(BootLoader, ThePoolRunsItemsOnItsWorkersAndWaitsWithoutSpinning) {
    UiThread ui;
    ThreadPool::SetThreadMax();
    EXPECT_GE(ThreadPool::ThreadMax(), 1);
    const int asked = Logged("processorCount = ");
    EXPECT_GE(asked, 1);
    ThreadPool::SetThreadMax();  // asked once
    EXPECT_EQ(Logged("processorCount = "), asked);
    ThreadPool::SetThreadCount(3);
    // The items capture these by reference, so they must outlive every queued item; LoadWait below
    // is what holds the test until all 12 are done.
    std::atomic<int> running{0}, most{0}, done{0};
    for (int i = 0; i < 12; ++i)
        ThreadPool::QueueThread(
            [&](const Ref<core::Object>&) {
                const int now = ++running;
                // Raises most to now unless another worker has already stored as much. A failed
                // exchange reloads seen: with now 3 and most moved from 1 to 2, it tries again,
                // and with most at 3 it stops.
                for (int seen = most.load();
                     now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                // Keeps items overlapping for a while, so a pool running more than three at once
                // would show in most.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                --running;
                ++done;
            },
            nullptr);
    // Starting from 5 shows that LoadWait adds its 12 to the count and does not overwrite it.
    std::atomic<int32_t> count{5};
    ThreadLoadResource::LoadWait(count, 12);
    EXPECT_EQ(count.load(), 17);
    EXPECT_EQ(done.load(), 12);
    // Only an upper bound, since how many items really overlap depends on scheduling.
    EXPECT_LE(most.load(), 3);
    EXPECT_FALSE(ThreadPool::IsWork());
}

}  // namespace
