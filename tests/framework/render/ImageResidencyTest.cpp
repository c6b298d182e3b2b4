// Residency of images: use, eviction by the list's limits, expiry by age,
// disposal and asynchronous creation.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "host/api/Texture.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

using core::ByteArray;
using core::Ref;
using imagetest::ImageRig;
using tovel::vanta::ui::Image;
using Config = tovel::common::cfg::Config;

const Image::Format kDefault = Image::Format::Default;
const Image::Filter kPoint = Image::Filter::Point;

// Builds an RGB PNG with each channel byte at 200. PNG_FORMAT_RGB has no alpha channel, which is
// why the images made from it count as opaque.
ByteArray SolidPng(int w, int h) {
    return imagetest::Png(w, h, PNG_FORMAT_RGB, std::vector<uint8_t>(size_t(w * h * 3), 200));
}

// A resident image of w x h, last drawn in pass `pass`.
Ref<Image> Resident(int w, int h, int pass) {
    // The pass is set before Use so that the image's last-drawn stamp carries it. checkCount_ is
    // static and keeps this value after the helper returns, so a test that cares about the current
    // pass sets it again.
    Config::checkCount_ = pass;
    auto img = core::New<Image>(SolidPng(w, h), kDefault, kPoint);
    img->Use();
    return img;
}

// Compares by address, so an equal picture held by another Image does not count. It also works for
// an image that has been disposed, as long as the caller still holds a reference.
bool Listed(const Image* img) {
    for (const auto& i : Image::SourceImageList())
        if (i.get() == img)
            return true;
    return false;
}

TEST(ImageResidency, UseDecodesWithTheDefaultFormatNotTheRequest) {
    ImageRig rig;
    // Constructing from bytes reads just the header: the width is known at once, while the texture
    // stays null until Use. The RGB565 and Bilinear given here are remembered as the request but
    // are not what Use decodes with.
    auto img = core::New<Image>(SolidPng(3, 2), Image::Format::RGB565, Image::Filter::Bilinear);
    EXPECT_EQ(img->GetWidth(), 3);  // from the header
    EXPECT_EQ(img->GetImage(), nullptr);
    img->Use();
    ASSERT_NE(img->GetImage(), nullptr);
    EXPECT_EQ(img->GetFormat(), Image::Format::ARGB32);
    EXPECT_EQ(img->GetFilter(), Image::Filter::Point);
    EXPECT_EQ(img->RequestFormat(), Image::Format::RGB565);
    EXPECT_EQ(img->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
    EXPECT_TRUE(Listed(img.get()));
    // The pixel total counts width times height of the listed images, here 3 * 2 = 6, and has to
    // return to 0 once the image is unused.
    EXPECT_EQ(Image::SourceImagePixels(), 6);
    img->Unuse();
    EXPECT_EQ(img->GetImage(), nullptr);
    EXPECT_FALSE(Listed(img.get()));
    EXPECT_EQ(Image::SourceImagePixels(), 0);
    img->CheckUse();  // rebuilt from the kept bytes
    EXPECT_NE(img->GetImage(), nullptr);
}

TEST(ImageResidency, FileSourceWithCropTableAndMissingFile) {
    ImageRig rig;
    const ByteArray png = SolidPng(2, 2);
    // The table describes blocks of 2 x 2, one column by one row, with one piece in that block. A
    // piece is seven values, starting with the reference (-1 here); the source x is the fourth.
    const ByteArray opt =
        imagetest::OptWriter().U8(2).U8(2).U8(1).U8(1).U8(1).Piece({-1, 0, 0, 0, 0, 2, 2}).Done();
    // The hooks are shared static state and capture png and opt by reference, so they may run only
    // while this test's locals are alive.
    auto& s = Image::Sources::Get();
    s.storageRead = [&](const core::String& f) {
        if (f == u"pic/a.png")
            return png;
        if (f == u"pic/a.opt")
            return opt;
        // A null array is how this storage reports a file it does not have; pic/none.png ends up
        // here.
        return ByteArray();
    };
    // Answers true for the crop table alone. The picture still loads, so its read does not depend
    // on this answer.
    s.storageExists = [](const core::String& f) { return f == u"pic/a.opt"; };
    auto img = core::New<Image>(core::String(u"pic/a.png"), kDefault, kPoint);
    img->Use();
    EXPECT_EQ(img->GetWidth(), 2);
    EXPECT_TRUE(img->HasOptimize());

    // The failure line is looked for with PRINT on. The flag is static, so it is put back before
    // the assertions, where a failing ASSERT would leave the function early.
    Config::PRINT = true;
    std::vector<std::string> lines;
    core::Hooks::Get().debugLog = [&](const core::String& l) { lines.push_back(l.ToUtf8()); };
    auto missing = core::New<Image>(core::String(u"pic/none.png"), kDefault, kPoint);
    missing->SetName(u"none");
    missing->CheckUse();
    Config::PRINT = false;
    EXPECT_EQ(missing->GetImage(), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Image.use() 失敗 [none] file=pic/none.png");
}

TEST(ImageResidency, CountLimitDropsTheLeastRecentlyDrawn) {
    ImageRig rig;
    // With room for three, the fourth image forces one out. The stamps are 10, 11, 12 and 13, so
    // a, drawn in pass 10, is the one to go.
    Image::SetSourceImageMaxCount(3);
    auto a = Resident(4, 4, 10), b = Resident(4, 4, 11), c = Resident(4, 4, 12);
    auto d = Resident(4, 4, 13);
    EXPECT_EQ(a->GetImage(), nullptr);
    for (const auto& kept : {b, c, d})
        EXPECT_NE(kept->GetImage(), nullptr);
    EXPECT_EQ(Image::SourceImageList().size(), 3u);
}

TEST(ImageResidency, SameAgeDropsTheSmallerThenTheEarlier) {
    ImageRig rig;
    Image::SetSourceImageMaxCount(2);
    // Both carry pass 5, so age cannot decide. The areas are 400 and 100 pixels, and the 100-pixel
    // image goes when next arrives in pass 6.
    auto big = Resident(20, 20, 5), small = Resident(10, 10, 5);
    auto next = Resident(4, 4, 6);
    EXPECT_NE(big->GetImage(), nullptr);
    EXPECT_EQ(small->GetImage(), nullptr);

    Image::SetSourceImageMaxCount(0);
    // Both survivors of the first half are unused so that the second half starts from an empty
    // list and its victim can only be first, second or third.
    big->Unuse();
    next->Unuse();
    Image::SetSourceImageMaxCount(2);
    // Age and area (64 pixels) are equal here, which leaves the order of arrival to decide: first
    // goes and second stays.
    auto first = Resident(8, 8, 7), second = Resident(8, 8, 7);
    auto third = Resident(8, 8, 8);
    EXPECT_EQ(first->GetImage(), nullptr);
    EXPECT_NE(second->GetImage(), nullptr);
}

TEST(ImageResidency, VictimsWithoutTextureLeaveTheListInsteadOfHanging) {
    ImageRig rig;
    // A forced-expiry image (no source) and an atlas-held one (no texture of
    // its own): Unuse cannot drop either.
    auto loaded = Image::Load(SolidPng(4, 4), kDefault, kPoint);
    Config::checkCount_ = 1;
    loaded->SetExpiration(true, 50);
    auto atlas = core::New<Image>(4, 4);
    auto held = Resident(4, 4, 2);
    tovel::vanta::ui::AtlasRegion region;
    region.Atlas = atlas;
    region.Valid = true;
    held->SetAtlasRegion(region);
    // The texture is cleared after the region is set, so the image stays listed with nothing of
    // its own to give up. An eviction loop that waits for the texture to vanish would never get
    // past it.
    held->SetTexture(nullptr);
    Image::SetSourceImageMaxCount(1);
    auto fresh = Resident(4, 4, 9);
    EXPECT_EQ(Image::SourceImageList().size(), 1u);
    EXPECT_EQ(Image::SourceImageList()[0].get(), fresh.get());
    EXPECT_TRUE(loaded->IsDisposed());
    // 16 is fresh's 4 * 4 alone, so the victims' pixels must leave the total along with their list
    // entries.
    EXPECT_EQ(Image::SourceImagePixels(), 16);
}

TEST(ImageExpiry, OwnAgeCountsDrawPasses) {
    ImageRig rig;
    auto img = Resident(4, 4, 100);
    img->SetExpiration(true, 20);
    // 120 - 100 is exactly the age of 20 and still keeps the image; expiry needs the difference to
    // exceed it, as 21 does in pass 121.
    Config::checkCount_ = 120;
    Image::UnuseExpirationImages();
    EXPECT_NE(img->GetImage(), nullptr);
    Config::checkCount_ = 121;
    Image::UnuseExpirationImages();
    EXPECT_EQ(img->GetImage(), nullptr);
    EXPECT_FALSE(img->IsDisposed());  // still has its bytes

    // Default limits: nothing expires without an age of its own.
    auto other = Resident(4, 4, 0);
    Config::checkCount_ = 100000;
    Image::UnuseExpirationImages();
    EXPECT_NE(other->GetImage(), nullptr);
}

TEST(ImageExpiry, ExpiredBlankImageIsDisposedAndLeavesAll) {
    ImageRig rig;
    Config::checkCount_ = 3;
    auto blank = Image::CreateImage(8, 8, kDefault, kPoint);
    EXPECT_TRUE(blank->IsCreateImage());
    blank->SetExpiration(true, 20);
    // All holds plain pointers, so the search is by address. The reference in blank keeps the
    // object alive after its disposal, which keeps the comparison meaningful.
    const auto inAll = [&] {
        for (auto* i : Image::All())
            if (i == blank.get())
                return true;
        return false;
    };
    EXPECT_TRUE(inAll());
    // Created in pass 3 with an age of 20, the image is 21 passes old here and therefore just over
    // its limit. A blank image has no bytes to rebuild from, so expiry disposes it instead of
    // merely dropping the texture.
    Config::checkCount_ = 24;
    // Through the form manager's seam.
    tovel::vanta::ui::InstallRenderHooks();
    tovel::vanta::form::FormHooks::Get().UnuseExpirationImages();
    EXPECT_TRUE(blank->IsDisposed());
    EXPECT_FALSE(inAll());
    EXPECT_FALSE(Listed(blank.get()));
    EXPECT_EQ(Image::SourceImagePixels(), 0);
}

TEST(ImageAsync, BudgetHoldsCreationsUntilTheFrameReset) {
    ImageRig rig;
    // The clock and the counter are atomic because the creation runs alongside the test's own
    // thread.
    std::atomic<int64_t> now{1000};
    Image::asyncClock = [&] { return now.load(); };
    // The waiting creation asks for a pause between looks at the budget; doing nothing here keeps
    // the test from depending on real delays.
    Image::asyncSleep = [](int32_t) {};
    tovel::vanta::ui::InstallRenderHooks();
    Image::asyncImageTime_ = 10;  // this frame's budget is spent
    std::atomic<int> made{0};
    auto pic = Image::CreateAsyncImage([&] {
        ++made;
        now += 4;  // the UI-thread step took 4 ms
        auto src = Image::CreateImage(6, 5, kDefault, kPoint);
        src->SetName(u"made");
        return src;
    });
    // Gives a creation that ignores the spent budget real time to show itself. It can only catch a
    // wrong start, so a slow machine does not make the test fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(made.load(), 0);
    // The reset has to come before the join, since the creation that the join waits for is held
    // back by the spent budget.
    tovel::vanta::ui::AppHooks::Get().resetAsyncImageBudget();
    Image::JoinAsyncImages();
    EXPECT_EQ(made.load(), 1);
    // The reset cleared the earlier 10, and the step moved the clock from 1000 to 1004, so 4 is
    // what this frame has spent.
    EXPECT_EQ(Image::asyncImageTime_.load(), 4);
    EXPECT_EQ(pic->GetName(), core::String(u"made"));
    EXPECT_EQ(pic->GetWidth(), 6);
    ASSERT_NE(pic->GetImage(), nullptr);
    // The returned image handed its texture over and is gone; this one is listed in its place.
    EXPECT_TRUE(Listed(pic.get()));
    int named = 0;
    // Adds 1 for each live image with that name. A sum of 2 would mean that the source image is
    // still in the list beside pic.
    for (auto* i : Image::All())
        named += i->GetName() == core::String(u"made");
    EXPECT_EQ(named, 1);
}

TEST(ImageTasks, ArraysGrowByOneAndTouchTasksScale) {
    ImageRig rig;
    Image img(4, 4);
    for (int i = 0; i < 3; ++i)
        img.AddTextRenderTask({u"t", float(i), 0, 0, -1, tovel::vanta::ui::Font()});
    EXPECT_EQ(img.TextRenderTaskCount(), 3);
    EXPECT_EQ(img.TextRenderTasks().size(), 3u);
    EXPECT_EQ(img.TextRenderTasks()[2].X, 2.0f);

    float seen = 0;
    int released = 0;
    auto& h = Image::TaskHooks::Get();
    // The ratio is a percentage: 150 reaches the component as a scale of 1.5, already while the
    // task is being added.
    h.surfaceScaleRatio = [](const Ref<core::Object>&) { return 150.0f; };
    h.scaleComponent = [&](const Ref<core::Object>&, float s) { seen = s; };
    h.releaseComponent = [&](const Ref<core::Object>&) { ++released; };
    img.AddTouchTask(Image::TouchTask(core::New<core::Object>(), core::New<core::Object>()));
    EXPECT_FLOAT_EQ(seen, 1.5f);
    // Disposing here, while the counters captured by the hooks are still alive, matters because
    // img was declared before them and is destroyed after them. The emptied task list leaves its
    // destructor nothing to release.
    img.Dispose();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(img.TouchTaskCount(), 0);
}

}  // namespace
