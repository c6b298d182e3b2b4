// The atlas packer: skyline with margin, holes and their scores, hints and
// their bounds, removal, compaction, the hint text, PNG export and ordering.

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <random>

#include "framework/core/ArrayUtil.h"
#include "framework/core/Hooks.h"
#include "tests/framework/resource/AtlasFixture.h"

namespace {

using namespace atlastest;
using Region = ImageAtlas::AtlasRegion;
using HeightPoint = ImageAtlas::HeightPoint;

TEST(ImageAtlas, CreationRoundsToPowersOfTwo) {
    // The rig stands first in its scope, so it is destroyed last, after the atlas and the images
    // made while it was up.
    AtlasRig rig;
    auto atlas = NewAtlas(0, 300, 200);
    ASSERT_TRUE(atlas->GetImage());
    // Each side goes up to its own next power of two: 300 to 512 and 200 to 256. The grid below
    // follows the rounded size in cells of 32 pixels, so 256 / 32 gives 8 rows and 512 / 32 gives
    // 16 columns.
    EXPECT_EQ(atlas->GetImage()->GetWidth(), 512);
    EXPECT_EQ(atlas->GetImage()->GetHeight(), 256);
    EXPECT_EQ(atlas->GetImage()->GetFormat(), Image::Format::ARGB32);
    EXPECT_EQ(U16(atlas->GetImage()->GetName()), u"ImageAtlas0");
    // The skyline has one point per pixel column of the rounded width, not of the 300 asked for.
    EXPECT_EQ(atlas->HeightMap().size(), 512u);
    EXPECT_EQ(atlas->BspRows(), 8);
    EXPECT_EQ(atlas->BspColumns(), 16);
    EXPECT_EQ(atlas->GetImage()->GetARGBPixel(511, 255), 0);
}

TEST(ImageAtlas, SkylineKeepsOnePixelBetweenImages) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 512, 512);
    auto a = Sourced(100, 50, u"a"), b = Sourced(100, 50, u"b");
    auto ra = atlas->ImageToAtlas(a);
    ASSERT_TRUE(ra->Valid);
    EXPECT_EQ(ra->X, 0);
    EXPECT_EQ(ra->Y, 0);
    // Each point is judged by its own X rather than by its index, so the check holds whatever
    // order the list is in. The 51 is the image height of 50 plus one row of margin.
    for (const HeightPoint& p : atlas->HeightMap())
        EXPECT_EQ(p.Y, p.X < 100 ? 51 : 0) << p.X;
    auto rb = atlas->ImageToAtlas(b);
    EXPECT_EQ(rb->X, 101);  // (100, 0) touches a through the margin
    EXPECT_EQ(rb->Y, 0);
    // Packed images give up their own textures and point into the atlas.
    EXPECT_EQ(a->GetImage(), nullptr);
    EXPECT_TRUE(a->GetAtlasRegion().IsValid());
    // The pixel is read through the region, since a has no texture of its own by now. The colour
    // is the one Sourced gives when none is passed.
    EXPECT_EQ(a->GetARGBPixel(5, 5), int32_t(0xFF336699u));
}

TEST(ImageAtlas, PackingOrderWeightsRowsByAHundred) {
    // The key is Y * 100 + X, so a lower row does not win outright: {0, 10} gives 1000 and {500,
    // 9} gives 1400, which puts the point in row 10 first. Code that relies on the order must not
    // read it as "row, then column".
    EXPECT_LT(ImageAtlas::ComparePacking({0, 10}, {500, 9}), 0);
    EXPECT_GT(ImageAtlas::ComparePacking({50, 10}, {0, 10}), 0);
    // Here X decides before Y: 3 comes before 4 although its Y is 99. Under the packing key the
    // same points would stand the other way round, 9903 against 4.
    EXPECT_LT(ImageAtlas::CompareRaising({3, 99}, {4, 0}), 0);
}

// The fast skyline sort must leave exactly what the framework's quicksort
// leaves, ties included: near-sorted skylines as packing makes them, random
// ones, and wrapping ones from an edited hint.
TEST(ImageAtlas, SkylineSortMatchesTheFrameworkQuicksort) {
    // The seed is fixed, so a failing round comes back with the same points on the next run.
    std::mt19937 rnd(3);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + int(rnd() % 300);
        std::vector<HeightPoint> a;
        for (int x = 0; x < n; ++x)
            a.emplace_back(x, int(rnd() % 4));
        // The start is already in packing order, as it is after an earlier placement. Heights of 0
        // to 3 and up to 300 columns produce equal keys, for example (100, 0) and (0, 1), both
        // 100; the stable sort leaves those in column order.
        std::stable_sort(a.begin(), a.end(), [](const auto& p, const auto& q) {
            return p.Y * 100 + p.X < q.Y * 100 + q.X;
        });
        const int kind = round % 3;
        if (kind == 0) {  // one placement: a run of columns raised together
            // The new height can lie below an old one, since y runs from 0 to 8 and the old
            // heights from 0 to 3. The run therefore moves either way in the order, and it may be
            // cut short at the last column.
            const int x0 = int(rnd() % uint32_t(n)), w = 1 + int(rnd() % 40), y = int(rnd() % 9);
            for (auto& p : a)
                if (p.X >= x0 && p.X < x0 + w)
                    p.Set(y);
        } else if (kind == 1) {
            for (auto& p : a)
                p.Set(int(rnd() % 5), int(rnd() % 7));  // ties everywhere
        } else {
            for (auto& p : a)
                p.Set(int(rnd()), int(rnd()));  // keys that wrap
        }
        auto fast = a, slow = a;
        ImageAtlas::SortPacking(fast);
        tovel::vanta::util::ArrayUtil::QuickSort(slow, &ImageAtlas::ComparePacking);
        // Both fields are compared because equal keys do not mean equal points. If the two sorts
        // broke a tie differently, the packer would try another column first and images would land
        // elsewhere.
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(fast[i].X, slow[i].X) << round << " at " << i;
            ASSERT_EQ(fast[i].Y, slow[i].Y) << round << " at " << i;
        }
    }
}

TEST(ImageAtlas, GridRangeIncludesMarginAndOneCellMore) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 128, 128);  // 4 x 4 cells
    // A 32 pixel image with its margin pixel reaches into cell 1, and the range goes one further,
    // to 2. An image placed later in a neighbouring cell is thus still compared with this one.
    const auto& rc = atlas->GetBspRect(0, 0, 32, 32);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 2);
    EXPECT_EQ(rc.bottom, 2);
    const auto& far = atlas->GetBspRect(2000000000, 5, 2000000000, 10);  // no overflow
    // An inverted range means no cells: a loop from left to right does not run. The sum of the two
    // large arguments, 4000000000, does not fit in 32 bits, so a wrapped right edge is what this
    // guards against.
    EXPECT_GT(far.left, far.right);
    // The first square covers pixels 0 to 9, so one starting at 9 shares a pixel with it while one
    // starting at 10 merely touches. The hit test itself knows nothing of the margin.
    EXPECT_TRUE(ImageAtlas::CheckHitRect(0, 0, 10, 10, 9, 9, 5, 5));
    EXPECT_FALSE(ImageAtlas::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
}

// A hole of hw x hh at (0, 0): an image placed there, then removed.
Ref<ImageAtlas> AtlasWithHole(int hw, int hh, Ref<Image>& keep) {
    auto atlas = NewAtlas(0, 512, 512);
    // The image goes out through keep, so the caller can still look at it once it has left the
    // atlas.
    keep = Sourced(hw, hh, u"hole");
    atlas->ImageToAtlas(keep);
    // Removal turns the place into an entry of Spaces(), which still counts as occupied for the
    // skyline search. New images get in there through the hole scores.
    atlas->RemoveAtlas(keep);
    return atlas;
}

TEST(ImageAtlas, HolesAreTakenOnlyWhenTheyFitAlmostExactly) {
    // The scores in the table follow the product of the two leftovers: 1 x 1 gives 1001 and 10 x
    // 10 gives 100100. In the last case nothing is left over in width, so the score is 0 although
    // 90 rows stay empty.
    struct Case {
        int hw, hh, w, h, x, y;
    } cases[] = {
        {40, 40, 39, 39, 0, 0},   // score 1001: the hole
        {40, 40, 30, 30, 41, 0},  // score 100100: the skyline first (the hole blocks it)
        {40, 100, 40, 10, 0, 0},  // exact in one direction: score 0
    };
    for (const auto& c : cases) {
        // Each case gets a new rig and atlas, so the single space counted below is the hole just
        // made.
        AtlasRig rig;
        Ref<Image> old;
        auto atlas = AtlasWithHole(c.hw, c.hh, old);
        ASSERT_EQ(atlas->Spaces().size(), 1u);
        auto img = Sourced(c.w, c.h, u"img");
        auto r = atlas->ImageToAtlas(img);
        EXPECT_TRUE(r->Valid);
        EXPECT_EQ(r->X, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(r->Y, c.y) << c.w << "x" << c.h;
        // A used hole is used up whole.
        EXPECT_EQ(atlas->Spaces().size(), c.x == 0 ? 0u : 1u);
        // -1 is the id of an image bound to no atlas; removal has to take the binding back along
        // with the region.
        EXPECT_EQ(old->ImageAtlasId(), -1);
    }
}

TEST(ImageAtlas, RemovalClearsThePlaceAndKeepsTheImageDrawable) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 64, 64);
    auto img = Sourced(8, 8, u"img", 0xFFFF0000u);
    atlas->ImageToAtlas(img);
    // Unlike a bare removal, this hands the image a texture of its own again. The pixels have to
    // be copied out before the place is cleared, or the image would come back blank.
    atlas->AtlasToImage(img);
    EXPECT_NE(img->GetImage(), nullptr);
    EXPECT_FALSE(img->GetAtlasRegion().IsValid());
    EXPECT_EQ(img->GetARGBPixel(3, 3), int32_t(0xFFFF0000u));
    EXPECT_EQ(atlas->GetImage()->GetARGBPixel(3, 3), 0);
    EXPECT_EQ(atlas->RegionCount(), 0);
    int32_t total, used, fragment, images, placed;
    atlas->GetAtlasInfo(total, used, fragment, images, placed);
    EXPECT_EQ(total, 64 * 64);
    EXPECT_EQ(used, 0);
    // The freed 8 x 8 pixels move from used to fragment: 64, counted without the margin.
    EXPECT_EQ(fragment, 64);
}

TEST(ImageAtlas, AnImageThatFitsNowhereKeepsItsTexture) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 32, 32);
    // At 40 pixels the image is wider than the whole 32 pixel atlas, so neither the skyline nor a
    // hole can take it.
    auto big = Sourced(40, 8, u"big");
    auto r = atlas->ImageToAtlas(big);
    EXPECT_FALSE(r->Valid);
    EXPECT_NE(big->GetImage(), nullptr);
    const std::u16string hint = U16(atlas->GetHint());
    // A failed image still gets a region and a line in the hint, in the order name, x, y, width,
    // height, alpha type. Its place of -1,-1 makes a later run with this hint leave it out again.
    EXPECT_NE(hint.find(u"\n1\nbig,-1,-1,40,8,"), std::u16string::npos)
        << std::string(hint.begin(), hint.end());
}

TEST(ImageAtlas, HintPlacesEvenOverAnotherImage) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 64, 64);
    // The text is a count of skyline lines, those lines, a count of region lines, then the
    // regions. Here there is no skyline and one region, for an 8 x 8 image named b at (0, 0).
    atlas->SetHint(u"0\n1\nb,0,0,8,8,2");
    auto a = Sourced(8, 8, u"a", 0xFF00FF00u);
    atlas->ImageToAtlas(a);  // the skyline: the hint's place is blocked, so elsewhere
    auto b = Sourced(8, 8, u"b", 0xFFFF0000u);
    auto rb = atlas->ImageToAtlas(b);
    EXPECT_TRUE(rb->Valid);
    EXPECT_TRUE(rb->Hint);
    EXPECT_EQ(rb->X, 0);
    EXPECT_EQ(rb->Y, 0);
    // The place is reserved for b even before b arrives, otherwise a would have taken (0, 0) as
    // the first free point.
    EXPECT_NE(atlas->GetRegion(a.get())->X, 0);
    // Kept as stated: a second hinted image of the same name and size lands on the same place.
    auto b2 = Sourced(8, 8, u"b", 0xFF0000FFu);
    auto rb2 = atlas->ImageToAtlas(b2);
    EXPECT_EQ(rb2->X, 0);
    // Hinted places are not checked against regions already there. Both images now share the same
    // pixels, so b shows the blue that b2 wrote last.
    EXPECT_EQ(b->GetARGBPixel(1, 1), int32_t(0xFF0000FFu));
}

TEST(ImageAtlas, HintOutsideThePictureIsPackedNormally) {
    struct Case {
        const char16_t* hint;
    } cases[] = {
        {u"0\n1\nimg,60,0,8,8,0"},          // runs over the right edge
        {u"0\n1\nimg,0,-5,8,8,0"},          // above the picture
        {u"0\n1\nimg,2147483647,0,8,8,0"},  // far out
        {u"0\n1\nimg,-2,0,8,8,0"},          // negative, not the "did not fit" mark
    };
    // A rejected hint must leave no trace: the image lands at (0, 0) with Hint false, so it was
    // neither placed nor blocked by the bad entry. In the first case 60 + 8 is 68, past the width
    // of 64; in the third the same sum would wrap if done in 32 bits.
    for (const auto& c : cases) {
        AtlasRig rig;
        auto atlas = NewAtlas(0, 64, 64);
        atlas->SetHint(String(std::u16string_view(c.hint)));
        auto img = Sourced(8, 8, u"img");
        auto r = atlas->ImageToAtlas(img);
        EXPECT_TRUE(r->Valid);
        EXPECT_FALSE(r->Hint);
        EXPECT_EQ(r->X, 0);
        EXPECT_EQ(r->Y, 0);
    }
}

TEST(ImageAtlas, HintMinusOneKeepsTheImageOutside) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 64, 64);
    atlas->SetHint(u"0\n1\nimg,-1,-1,8,8,0");
    auto img = Sourced(8, 8, u"img");
    auto r = atlas->ImageToAtlas(img);
    // The atlas is empty and has ample room for 8 x 8, so the hint alone keeps the image out. Hint
    // true with Valid false tells this apart from an image that found no place.
    EXPECT_FALSE(r->Valid);
    EXPECT_TRUE(r->Hint);
    EXPECT_NE(img->GetImage(), nullptr);
}

TEST(ImageAtlas, HintTextRoundTripPutsEveryImageBack) {
    AtlasRig rig;
    std::mt19937 rnd(7);
    std::vector<Ref<Image>> images;
    std::vector<std::u16string> names;
    for (int i = 0; i < 60; ++i) {
        std::u16string name = u"img";
        for (char ch : std::to_string(i))
            name.push_back(char16_t(ch));
        names.push_back(name);
        // Sides run from 4 to 43 pixels. It is not certain that all sixty fit into 256 x 256,
        // which is why the validity is recorded and compared as well as the place.
        images.push_back(Sourced(4 + int(rnd() % 40), 4 + int(rnd() % 40), names.back().c_str()));
    }
    auto first = NewAtlas(0, 256, 256);
    for (const auto& img : images)
        first->ImageToAtlas(img);
    struct Place {
        int x, y;
        bool valid;
    };
    std::vector<Place> before;
    for (const auto& img : images) {
        auto r = first->GetRegion(img.get());
        before.push_back({r->X, r->Y, r->Valid});
    }
    // The text has to be taken while the first atlas still has its regions, and the atlas is
    // disposed before the same images go into the second one.
    const String hint = first->GetHint();
    first->Dispose();

    auto second = NewAtlas(1, 256, 256);
    second->SetHint(hint);
    std::vector<size_t> order(images.size());
    // The order is reversed and then shuffled. Had the images gone in as before, the packer could
    // have repeated the layout by itself and the test would say nothing about the hint.
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = order.size() - 1 - i;
    std::shuffle(order.begin(), order.end(), rnd);
    for (size_t i : order)
        second->ImageToAtlas(images[i]);
    for (size_t i = 0; i < images.size(); ++i) {
        auto r = second->GetRegion(images[i].get());
        EXPECT_EQ(r->Valid, before[i].valid) << i;
        // Only the validity is compared for images that did not fit, as they have no place to
        // return to.
        if (before[i].valid) {
            EXPECT_EQ(r->X, before[i].x) << i;
            EXPECT_EQ(r->Y, before[i].y) << i;
        }
    }
    // The skyline came back with the hint.
    EXPECT_EQ(U16(second->GetHint()).substr(0, 200), U16(hint).substr(0, 200));
}

TEST(ImageAtlas, HintExclusionsTakeTheNameAndItsPng) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 64, 64);
    core::JArray<String> excluded(1);
    excluded[0] = u"icon";
    atlas->SetHint(u"0\n3\nicon,0,0,8,8,0\nicon.png,10,0,8,8,0\nother,20,0,8,8,0", excluded);
    // An excluded name without a '.' also takes out the name with .png added, so of the three
    // regions just "other" is left. Regions are looked up by name, width and height joined with
    // commas.
    EXPECT_EQ(atlas->HintCount(), 1);
    EXPECT_TRUE(atlas->GetHintRegion(u"other,8,8"));
    excluded[0] = u"icon.png";  // with a '.', only itself
    atlas->SetHint(u"0\n2\nicon,0,0,8,8\nicon.png,10,0,8,8,0", excluded);
    // The second text replaces the first, so "other" is gone, and icon stays because the exclusion
    // now names the PNG alone. Its line has no alpha type, which then reads as 0.
    EXPECT_EQ(atlas->HintCount(), 1);
    EXPECT_EQ(atlas->GetHintRegion(u"icon,8,8")->AlphaType, 0);  // five fields
}

TEST(ImageAtlas, MalformedHintsLeaveNoHints) {
    const char16_t* cases[] = {
        u"",
        u"x",
        u"2\n0,0",                       // a skyline line missing
        u"1\n0,0\n2\na,0,0,8,8,0",       // a region line missing
        u"0\n1\na,0,0,8",                // four fields
        u"0\n1\na,0,zero,8,8,0",         // not a number
        u"0\n1\na,0,0,8,99999999999,0",  // out of range
        u"2147483647\n",                 // a count with no lines behind it
        u"-1\n0",
    };
    // A hint is taken whole or not at all. The fourth text, for instance, has a good skyline line
    // and a good first region before it breaks off, and neither may remain in the grid or the
    // skyline.
    for (const char16_t* text : cases) {
        AtlasRig rig;
        auto atlas = NewAtlas(0, 64, 64);
        atlas->SetHint(String(std::u16string_view(text)));
        EXPECT_EQ(atlas->HintCount(), 0);
        for (int32_t r = 0; r < atlas->BspRows(); ++r)
            for (int32_t c = 0; c < atlas->BspColumns(); ++c)
                EXPECT_TRUE(atlas->BspCell(r, c).empty());
        for (size_t i = 0; i < atlas->HeightMap().size(); ++i)
            EXPECT_EQ(atlas->HeightMap()[i].Y, 0);
    }
}

TEST(ImageAtlas, ResetGivesUnsourcedImagesTheirPixelsBack) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 64, 64);
    auto blank = Unsourced(6, 6, u"blank", 0xFF112233u);
    auto sourced = Sourced(6, 6, u"sourced");
    atlas->ImageToAtlas(blank);
    atlas->ImageToAtlas(sourced);
    ASSERT_EQ(blank->GetImage(), nullptr);
    // Setting a hint empties the atlas first, even with a text that holds no skyline and no
    // regions. The blank image has no source to load from, so its pixels must be copied out before
    // its region goes.
    atlas->SetHint(u"0\n0");
    EXPECT_EQ(atlas->RegionCount(), 0);
    ASSERT_NE(blank->GetImage(), nullptr);
    EXPECT_EQ(blank->GetARGBPixel(2, 2), int32_t(0xFF112233u));
    // A sourced image is reloaded from its source when next used.
    EXPECT_EQ(sourced->GetImage(), nullptr);
    sourced->CheckUse();
    EXPECT_EQ(sourced->GetARGBPixel(2, 2), int32_t(0xFF336699u));
}

TEST(ImageAtlas, CompactionRepacksLargestFirst) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 64, 64);
    auto a = Sourced(10, 10, u"a", 0xFFFF0000u);
    auto b = Sourced(20, 20, u"b", 0xFF00FF00u);
    atlas->ImageToAtlas(a);
    atlas->ImageToAtlas(b);
    // In order of arrival a takes columns 0 to 9, and b starts at 11 after the margin.
    ASSERT_EQ(atlas->GetRegion(b.get())->X, 11);
    atlas->Compaction();
    EXPECT_FALSE(atlas->Changed());
    // Repacking goes by height * 100 + width, so b with 2020 comes before a with 1010. It takes
    // columns 0 to 19, and a follows at 21.
    EXPECT_EQ(atlas->GetRegion(b.get())->X, 0);
    EXPECT_EQ(atlas->GetRegion(a.get())->X, 21);
    EXPECT_EQ(a->GetARGBPixel(9, 9), int32_t(0xFFFF0000u));
    EXPECT_EQ(b->GetARGBPixel(0, 0), int32_t(0xFF00FF00u));
    EXPECT_EQ(atlas->GetImage()->GetARGBPixel(15, 5), int32_t(0xFF00FF00u));
}

TEST(ImageAtlas, CompactionOutOfMemoryKeepsUnsourcedPixels) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 64, 64);
    auto first = Sourced(20, 20, u"first", 0xFF00FF00u);
    auto blank = Unsourced(10, 10, u"blank", 0xFF445566u);
    atlas->ImageToAtlas(first);
    atlas->ImageToAtlas(blank);
    // Memory runs out as the second region is written back: UI steps are
    // 1 the posted compaction, 2 and 3 saving both regions, 4 writing the first.
    int calls = 0;
    {
        // The fifth step throws in place of running its task, so blank's pixels do not get into
        // the atlas. The hook lives just for the inner block, and the checks after it run without
        // it.
        UiHook hook([&](const core::Hooks::Task& t) {
            if (++calls == 5)
                throw std::bad_alloc();
            t();
        });
        atlas->Compaction();
    }
    // A finished compaction clears this flag; after the failure it stays set.
    EXPECT_TRUE(atlas->Changed());
    const auto rb = atlas->GetRegion(blank.get());
    ASSERT_TRUE(rb);
    // The region is still listed but no longer valid. The copy saved before the atlas was cleared
    // becomes the image's own texture, as nothing else could bring these pixels back.
    ASSERT_FALSE(rb->Valid);
    EXPECT_TRUE(atlas->GetRegion(first.get())->Valid);
    ASSERT_NE(blank->GetImage(), nullptr);
    EXPECT_EQ(blank->GetARGBPixel(4, 4), int32_t(0xFF445566u));
}

TEST(ImageAtlas, TrimmedPngCoversTheUsedArea) {
    AtlasRig rig;
    auto atlas = NewAtlas(0, 256, 128);
    // Two widths of 130 do not fit side by side in 256, so b goes below a: 20 rows and one of
    // margin put it at 21, and 21 + 49 gives 70.
    auto a = Sourced(130, 20, u"a"), b = Sourced(130, 49, u"b");
    atlas->ImageToAtlas(a);
    atlas->ImageToAtlas(b);  // below a, at y 21: reaches 70
    ASSERT_EQ(atlas->GetRegion(b.get())->Y, 21);
    auto png = atlas->GetPng(true);
    const auto& size = Image::GetAreaSize(png);
    // The trimmed size ends at the last image pixel: it includes no margin and is not rounded to a
    // power of two.
    EXPECT_EQ(size[0], 130);
    EXPECT_EQ(size[1], 70);
    const auto& whole = Image::GetAreaSize(atlas->GetPng());
    EXPECT_EQ(whole[0], 256);
    EXPECT_EQ(whole[1], 128);
}

TEST(ImageAtlas, SortForAtlasLargestKeyFirstUnboundLast) {
    AtlasRig rig;
    // With its 50 x 50 this image would have the largest key, 5050, but without an atlas id it
    // counts as 0, just like the null entry. It stands before the null in the result because it
    // did so in the input.
    auto unbound = core::New<Image>(50, 50);
    auto tall = core::New<Image>(10, 20);
    auto wide = core::New<Image>(30, 10);
    tall->BindAtlasId(0);
    wide->BindAtlasId(0);
    core::JArray<Ref<Image>> list(4);
    list[0] = unbound;
    list[1] = wide;
    list[2] = nullptr;
    list[3] = tall;
    ImageAtlas::SortForAtlas(list);
    EXPECT_EQ(list[0].get(), tall.get());  // 2010
    EXPECT_EQ(list[1].get(), wide.get());  // 1030
    EXPECT_EQ(list[2].get(), unbound.get());
    EXPECT_EQ(list[3].get(), nullptr);  // 0 keys keep their order
}

}  // namespace
