// The atlas manager: slots by id, creation and rebuild rules, single and batch
// packing with overflow, the shared upload lock, ready-made atlases, export.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "framework/core/Hooks.h"
#include "framework/resource/Storage.h"
#include "tests/framework/resource/AtlasFixture.h"

namespace {

using namespace atlastest;
namespace fs = std::filesystem;
using Result = Image::Result;

// Fetched anew on each use, because AtlasRig resets the manager before and after a test.
ImageAtlasManager& Man() {
    return ImageAtlasManager::GetInstance();
}

core::JArray<Ref<Image>> List(std::initializer_list<Ref<Image>> images) {
    core::JArray<Ref<Image>> out(int32_t(images.size()));
    int32_t i = 0;
    for (const auto& img : images)
        out[i++] = img;
    return out;
}

// The second argument is the wanted size. 0 accepts what is there or makes 512 x 512, an equal
// size keeps the atlas, and another size replaces it, as 128 does for the 64 wide one.
TEST(ImageAtlasManager, CheckAtlasKeepsOrMakes) {
    AtlasRig rig;
    Man().CheckAtlas(0, 0);  // missing: 512 x 512
    auto made = Man().GetAtlas(0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetImage()->GetWidth(), 512);
    EXPECT_EQ(made->GetImage()->GetFormat(), Image::Format::ARGB32);
    Man().CreateImageAtlas(1, 64, 64, Image::Format::Default, Image::Filter::Default);
    auto small = Man().GetAtlas(1);
    Man().CheckAtlas(1, 0);  // any size is accepted
    EXPECT_EQ(Man().GetAtlas(1).get(), small.get());
    Man().CheckAtlas(1, 64);
    EXPECT_EQ(Man().GetAtlas(1).get(), small.get());
    Man().CheckAtlas(1, 128);
    EXPECT_NE(Man().GetAtlas(1).get(), small.get());
    EXPECT_EQ(Man().GetAtlas(1)->GetImage()->GetWidth(), 128);
}

// Id 3 needs a list of 4, and the three slots before it stay empty. An empty slot reads as null,
// but an id past the end throws.
TEST(ImageAtlasManager, TheListGrowsToTheIdWithEmptySlots) {
    AtlasRig rig;
    Man().CheckAtlas(3, 1024);
    ASSERT_EQ(Man().GetAtlasCount(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Man().GetAtlas(i));
    EXPECT_EQ(Man().GetAtlas(3)->GetImage()->GetWidth(), 1024);
    EXPECT_THROW(Man().GetAtlas(4), core::IndexOutOfRangeException);
    // An id from outside input cannot size the list.
    EXPECT_THROW(
        Man().CreateImageAtlas(1 << 30, 8, 8, Image::Format::Default, Image::Filter::Default),
        core::ArgumentOutOfRangeException);
    // Packing reports the same oversized id as a Failure result, where creating throws.
    EXPECT_EQ(Man().ImageToAtlas(1 << 30, Sourced(4, 4, u"x")), Result::Failure);
}

TEST(ImageAtlasManager, TheListGrowsOnTheUiThreadOnly) {
    AtlasRig rig;
    // Seen from the UI step: the list must not have grown before it runs.
    std::vector<int32_t> countsBefore;
    {
        // The hook notes the length first and then runs the task itself; without t() the atlas
        // would not be made. Its scope ends before the checks, which puts the old hook back.
        UiHook hook([&](const core::Hooks::Task& t) {
            countsBefore.push_back(Man().GetAtlasCount());
            t();
        });
        Man().CreateImageAtlas(2, 64, 64, Image::Format::Default, Image::Filter::Default);
    }
    ASSERT_FALSE(countsBefore.empty());
    EXPECT_EQ(countsBefore.front(), 0);
    EXPECT_EQ(Man().GetAtlasCount(), 3);
}

TEST(ImageAtlasManager, RecreatingAtTheSameSizeKeepsTheAtlas) {
    AtlasRig rig;
    Man().CreateImageAtlas(0, 64, 64, Image::Format::ARGB32, Image::Filter::Default);
    auto atlas = Man().GetAtlas(0);
    auto img = Unsourced(8, 8, u"img", 0xFF102030u);
    // Once packed, the image has no texture of its own, so GetImage is null and its pixels exist
    // only in the atlas.
    ASSERT_EQ(img->SetImageAtlasId(0), Result::Success);
    ASSERT_EQ(img->GetImage(), nullptr);
    Man().CreateImageAtlas(0, 64, 64, Image::Format::ARGB32, Image::Filter::Bilinear);
    // The same atlas object stays, emptied and with the new filter. Since the image has no source,
    // its colour at (7, 7) shows that the pixels were copied back out before the atlas was
    // emptied.
    EXPECT_EQ(Man().GetAtlas(0).get(), atlas.get());
    EXPECT_EQ(atlas->RegionCount(), 0);
    EXPECT_EQ(atlas->GetImage()->GetFilter(), Image::Filter::Bilinear);
    ASSERT_NE(img->GetImage(), nullptr);
    EXPECT_EQ(img->GetARGBPixel(7, 7), int32_t(0xFF102030u));
    // Kept as stated: sizes are compared before rounding, so 60 rebuilds every time.
    Man().CreateImageAtlas(0, 60, 60, Image::Format::ARGB32, Image::Filter::Default);
    auto rebuilt = Man().GetAtlas(0);
    EXPECT_NE(rebuilt.get(), atlas.get());
    EXPECT_EQ(rebuilt->GetImage()->GetWidth(), 64);
    // The atlas now measures 64, so asking for 60 finds a difference again and replaces it once
    // more.
    Man().CreateImageAtlas(0, 60, 60, Image::Format::ARGB32, Image::Filter::Default);
    EXPECT_NE(Man().GetAtlas(0).get(), rebuilt.get());
}

TEST(ImageAtlasManager, SinglePackingResults) {
    AtlasRig rig;
    Man().CreateImageAtlas(0, 32, 32, Image::Format::Default, Image::Filter::Default);
    EXPECT_EQ(Man().ImageToAtlas(0, Sourced(8, 8, u"fits")), Result::Success);
    // 40 pixels can never fit a width of 32, which gives Over. A null image gives Failure instead.
    EXPECT_EQ(Man().ImageToAtlas(0, Sourced(40, 8, u"wide")), Result::Over);
    EXPECT_EQ(Man().ImageToAtlas(0, nullptr), Result::Failure);
    // The hint names an image and places it at -1, -1. Packing it then counts as Success, yet it
    // keeps its own texture and gets no valid region.
    Man().GetAtlas(0)->SetHint(u"0\n1\nnofit,-1,-1,8,8,0");
    auto nofit = Sourced(8, 8, u"nofit");
    EXPECT_EQ(nofit->SetImageAtlasId(0), Result::Success);
    EXPECT_NE(nofit->GetImage(), nullptr);
    EXPECT_FALSE(nofit->GetAtlasRegion().IsValid());
    // A missing atlas is made 512 x 512 on first use.
    EXPECT_EQ(Man().ImageToAtlas(5, Sourced(8, 8, u"late")), Result::Success);
    EXPECT_EQ(Man().GetAtlas(5)->GetImage()->GetWidth(), 512);
    Man().SetEnable(false);
    EXPECT_EQ(Sourced(8, 8, u"off")->SetImageAtlasId(0), Result::Failure);
}

// An image is in one atlas at a time: setting another id takes it out of the first, and -1 takes
// it out altogether. The colour is checked after the moves to show that no step loses pixels.
TEST(ImageAtlasManager, ImagesMoveBetweenAtlasesAndOut) {
    AtlasRig rig;
    auto img = Sourced(8, 8, u"img", 0xFFABCDEFu);
    ASSERT_EQ(img->SetImageAtlasId(0), Result::Success);
    ASSERT_EQ(img->SetImageAtlasId(1), Result::Success);
    EXPECT_EQ(Man().GetAtlas(0)->RegionCount(), 0);
    EXPECT_EQ(Man().GetAtlas(1)->RegionCount(), 1);
    EXPECT_EQ(img->GetARGBPixel(0, 0), int32_t(0xFFABCDEFu));
    ASSERT_EQ(img->SetImageAtlasId(-1), Result::Success);
    EXPECT_EQ(Man().GetAtlas(1)->RegionCount(), 0);
    EXPECT_NE(img->GetImage(), nullptr);
    EXPECT_EQ(img->GetARGBPixel(7, 7), int32_t(0xFFABCDEFu));
    // Disposal takes an image out and leaves a hole.
    img->SetImageAtlasId(1);
    img->Dispose();
    EXPECT_EQ(Man().GetAtlas(1)->RegionCount(), 0);
    EXPECT_EQ(Man().GetAtlas(1)->Spaces().size(), 1u);
}

// The second argument limits how many atlases a batch may use, counted from the first id. Two
// images and the gap take 30 + 1 + 30 = 61 of 64 pixels, so four fit. With a limit of 1, nine
// images split into 4 and 5 left outside; with 3 they split into 4, 4 and 1.
TEST(ImageAtlasManager, BatchesOverflowIntoTheFollowingIds) {
    struct Case {
        int max;
        int placedIn0, placedIn1, placedIn2, outside;
    } cases[] = {{1, 4, 0, 0, 5}, {3, 4, 4, 1, 0}};
    for (const auto& c : cases) {
        AtlasRig rig;
        // 64 x 64 atlases hold four 30 x 30 images each (one pixel apart).
        std::vector<Ref<Image>> images;
        core::JArray<Ref<Image>> list(9);
        for (int i = 0; i < 9; ++i) {
            std::u16string name = u"i";
            name.push_back(char16_t(u'0' + i));
            images.push_back(Sourced(30, 30, name.c_str()));
            list[i] = images.back();
        }
        Man().ImageToAtlas(0, c.max, 64, list, String());
        // An image that did not fit can still have a region that is not valid, so those are
        // subtracted from RegionCount. The id is compared with the list length first, because
        // GetAtlas throws past the end.
        auto count = [&](int id) {
            return id < Man().GetAtlasCount() && Man().GetAtlas(id)
                       ? Man().GetAtlas(id)->RegionCount() -
                             int32_t(std::count_if(images.begin(), images.end(),
                                                   [&](const Ref<Image>& img) {
                                                       auto r =
                                                           Man().GetAtlas(id)->GetRegion(img.get());
                                                       return r && !r->Valid;
                                                   }))
                       : 0;
        };
        EXPECT_EQ(count(0), c.placedIn0) << c.max;
        EXPECT_EQ(count(1), c.placedIn1) << c.max;
        EXPECT_EQ(count(2), c.placedIn2) << c.max;
        int outside = 0;
        // An image that still has its own texture was not placed in an atlas.
        for (const auto& img : images)
            outside += img->GetImage() != nullptr;
        EXPECT_EQ(outside, c.outside) << c.max;
        if (c.max == 3) {
            EXPECT_EQ(Man().GetAtlas(2)->GetImage()->GetWidth(), 64);
        }
        // The batch must clear the shared flag even when images were left over, or later packing
        // would go on waiting for an upload.
        EXPECT_FALSE(Man().LockApply());
    }
}

TEST(ImageAtlasManager, TheFirstBatchToEndUploadsEveryPendingAtlas) {
    AtlasRig rig;
    // A batch on another thread is still running: the flag is set, atlas 1 waits for its upload.
    Man().CreateImageAtlas(1, 64, 64, Image::Format::Default, Image::Filter::Default);
    Man().SetLockApply(true);
    // While the flag is set, packing a single image only marks the atlas as waiting. The batch
    // into atlas 0 then has to upload atlas 1 as well, although it put nothing there.
    ASSERT_EQ(Man().ImageToAtlas(1, Sourced(8, 8, u"pending")), Result::Success);
    ASSERT_TRUE(Man().GetAtlas(1)->ReservedApply());
    Man().ImageToAtlas(0, 64, List({Sourced(8, 8, u"mine")}), String());
    EXPECT_FALSE(Man().LockApply());
    EXPECT_FALSE(Man().GetAtlas(0)->ReservedApply());
    EXPECT_FALSE(Man().GetAtlas(1)->ReservedApply());
}

TEST(ImageAtlasManager, BatchesOnTwoThreadsShareTheFlagSafely) {
    AtlasRig rig;
    std::mutex ui;  // stands in for the UI thread: one step at a time
    UiHook hook([&](const core::Hooks::Task& t) {
        // A UI step may start another one on the same thread, and locking a std::mutex twice there
        // would deadlock. The depth is kept per thread, so only the outermost step takes the lock,
        // and the unique_lock frees it when that step ends.
        std::unique_lock lock(ui, std::defer_lock);
        static thread_local int depth = 0;
        if (depth++ == 0)
            lock.lock();
        try {
            t();
        } catch (...) {
            // Without this the thread's next outermost step would pass for a nested one and run
            // without the lock.
            --depth;
            throw;
        }
        --depth;
    });
    std::vector<Ref<Image>> keep;
    core::JArray<Ref<Image>> a(20), b(20);
    for (int i = 0; i < 20; ++i) {
        keep.push_back(Unsourced(8, 8, u"a", 0xFF000000u | uint32_t(i)));
        a[i] = keep.back();
        keep.push_back(Unsourced(8, 8, u"b", 0xFF000100u | uint32_t(i)));
        b[i] = keep.back();
    }
    std::thread t1([&] { Man().ImageToAtlas(0, 128, a, String()); });
    std::thread t2([&] { Man().ImageToAtlas(1, 128, b, String()); });
    t1.join();
    t2.join();
    EXPECT_FALSE(Man().LockApply());
    // The 20 images of a batch share one name and still get a region each. At 128 wide, 14 fit in
    // a row (14 * 8 + 13 = 125), so there is room for them all.
    EXPECT_EQ(Man().GetAtlas(0)->RegionCount(), 20);
    EXPECT_EQ(Man().GetAtlas(1)->RegionCount(), 20);
}

TEST(ImageAtlasManager, DisposeEmptiesSlotsAndKeepsTheLength) {
    AtlasRig rig;
    for (int i = 0; i < 5; ++i)
        Man().CheckAtlas(i, 32);
    auto img = Unsourced(4, 4, u"img", 0xFF777777u);
    img->SetImageAtlasId(2);
    // Without an id every slot is emptied, but the list keeps its length, so ids stay valid to ask
    // for.
    Man().Dispose();
    EXPECT_EQ(Man().GetAtlasCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Man().GetAtlas(i));
    ASSERT_NE(img->GetImage(), nullptr);  // handed back
    EXPECT_EQ(img->GetARGBPixel(1, 1), int32_t(0xFF777777u));
    Man().Dispose(7);  // beyond the list: nothing
}

// Every file below the data folder's "atlas" folder, relative to it.
std::vector<std::string> AtlasFiles(const std::string& root, bool& exists) {
    // An empty result alone could mean that the folder is missing or that it has no files, so the
    // flag tells the two apart.
    exists = false;
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_directory() && e.path().filename() == "atlas") {
            exists = true;
            for (const auto& f : fs::directory_iterator(e.path()))
                out.push_back(f.path().filename().string());
        }
    }
    // Directory iteration has no fixed order, and the caller compares with an exact list.
    std::sort(out.begin(), out.end());
    return out;
}

std::string ReadFile(const std::string& root, const std::string& name) {
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.path().filename() == name && e.path().parent_path().filename() == "atlas") {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            return ss.str();
        }
    // An empty string would look the same as an export file without content.
    return "<missing>";
}

TEST(ImageAtlasManager, SavePngWritesTheExportFiles) {
    AtlasRig rig;
    const std::string root = rig.dir.path();
    Man().CreateImageAtlas(0, 64, 64, Image::Format::Default, Image::Filter::Default);
    // With an atlas that holds no images, SavePng makes the folder but writes no files.
    Man().SavePng();
    bool exists = false;
    EXPECT_TRUE(AtlasFiles(root, exists).empty());
    EXPECT_TRUE(exists);

    Man().GetAtlas(0)->SetHint(u"0\n0");
    auto a1 = Sourced(8, 8, u"dup"), a2 = Sourced(8, 8, u"dup"), a3 = Sourced(8, 8, u"dup");
    auto wide = Sourced(100, 8, u"wide");
    for (const auto& img : {a1, a2, a3, wide})
        img->SetImageAtlasId(0);
    Man().SavePng();
    // Sorted by bytes, "." comes before "_", and the non-ASCII name comes last.
    const auto files = AtlasFiles(root, exists);
    EXPECT_EQ(files, (std::vector<std::string>{"ImageAtlas0.png", "ImageAtlas0.txt",
                                               "ImageAtlas0_check.png", "ImageAtlas0_over.txt",
                                               "ImageAtlas0_重複.txt"}));
    // Three images named dup give a single line with the name and size. The 100 pixel wide image
    // cannot fit in 64, so its name goes to the over file.
    EXPECT_EQ(ReadFile(root, "ImageAtlas0_重複.txt"), "dup (8x8)\n");
    EXPECT_EQ(ReadFile(root, "ImageAtlas0_over.txt"), "wide");
    EXPECT_EQ(ReadFile(root, "ImageAtlas0.txt"), Man().GetAtlas(0)->GetHint().ToUtf8());
}

}  // namespace

namespace {

TEST(ImageAtlasManager, ReadyMadeAtlasesHandOutImagesThatShareThePicture) {
    AtlasRig rig;
    auto sheet = Painted(64, 64, u"sheet", [](int x, int y) {
        return 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8;
    });
    core::JArray<String> none(0);
    // The hint line gives a name, then x, y, width and height: icon is the 8 x 8 area at (8, 16)
    // of the sheet. The sheet itself becomes the atlas picture and takes the name of its slot.
    Man().LoadImageAtlas(2, sheet, u"0\n1\nicon,8,16,8,8,3", none);
    ASSERT_TRUE(Man().IsLoadAtlas());
    EXPECT_EQ(Man().GetAtlas(2)->GetImage().get(), sheet.get());
    EXPECT_EQ(U16(sheet->GetName()), u"ImageAtlas2");
    const auto header =
        imagetest::Png(8, 8, PNG_FORMAT_RGBA, Rgba(8, 8, [](int, int) { return 0u; }));
    // The PNG bytes serve to check the size and not to supply colours: they are blank, yet the
    // icon shows the sheet's pixels. Bytes of a 9 x 8 picture do not match the 8 x 8 region, so
    // that look-up returns null.
    auto icon = Man().LoadImageFromAtlas(u"icon", header);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetImage(), sheet->GetImage());  // shared, not copied
    EXPECT_EQ(icon->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
    // Pixel (1, 2) of the icon is (8 + 1, 16 + 2) = (9, 18) on the sheet, so red is 36 and green
    // 72: 0xFF244800.
    EXPECT_EQ(uint32_t(icon->GetARGBPixel(1, 2)), 0xFF000000u | (9u * 4) << 16 | (18u * 4) << 8);
    EXPECT_FALSE(Man().LoadImageFromAtlas(
        u"icon", imagetest::Png(9, 8, PNG_FORMAT_RGBA, Rgba(9, 8, [](int, int) { return 0u; }))));
    // Releasing only forgets the shared texture; disposing one image leaves
    // the picture whole for the next look-up.
    icon->ReleaseTexture();
    EXPECT_NE(sheet->GetImage(), nullptr);
    icon->Dispose();
    auto again = Man().LoadImageFromAtlas(u"icon", header);
    ASSERT_TRUE(again);
    EXPECT_EQ(uint32_t(again->GetARGBPixel(1, 2)), 0xFF000000u | (9u * 4) << 16 | (18u * 4) << 8);
    // Creating over a ready-made atlas always replaces it.
    Man().CreateImageAtlas(2, 64, 64, Image::Format::ARGB32, Image::Filter::Default);
    EXPECT_EQ(Man().GetAtlas(2)->Type(), ImageAtlas::Types::Create);
}

}  // namespace
