// Offscreen targets on the headless host: sizes and density, the merge of the
// static and dynamic layers, kept pictures, blur, rendering into an image and
// disposal. Pictures are read back from the target or the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Material.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Offscreen.h"
#include "host/soft/Png.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using core::Ref;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::Offscreen;
using Config = tovel::common::cfg::Config;

// These leave out the alpha byte, so they compare with At() and with pixels masked by 0xFFFFFF. A
// fill with Graphics::LIME reads back as kGreen.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// A headless host with a chosen largest target side and device model.
class Host {
  public:
    explicit Host(int maxTarget = 2048, std::string model = "sweetshop host")
        : host(app, Options(dir, maxTarget, std::move(model))), scope(&host) {
        // The render statics outlive a test, so they are reset here and again in the destructor.
        // That keeps a probed resolution or a listed target from one test out of the next.
        rendertest::ResetRenderStatics();
        Graphics::DepthBits = Offscreen::DepthBits = 24;
    }
    // The body runs before the members are destroyed, so the statics are reset while the host and
    // its scope still exist.
    ~Host() { rendertest::ResetRenderStatics(); }

    // A pixel of the target's picture as 0xRRGGBB, y down from the picture's top.
    static uint32_t At(Offscreen& o, int x, int y) {
        const host::Texture* t = o.GetImage()->GetImage();
        // Texture rows count from the bottom, hence the flip: in a picture 32 high, y 4 reads row
        // 27.
        const host::Color c = t->GetPixel(x, t->Height() - 1 - y);
        return uint32_t(Graphics::ColorToArgb(c)) & 0xFFFFFFu;
    }
    static uint32_t Alpha(Offscreen& o, int x, int y) {
        const host::Texture* t = o.GetImage()->GetImage();
        // The cast to unsigned comes before the shift, so a full alpha reads as 255 and no sign
        // bits are drawn in.
        return uint32_t(Graphics::ColorToArgb(t->GetPixel(x, t->Height() - 1 - y))) >> 24;
    }

    // The order of these four matters. The constructor passes dir and app to the host and the host
    // to the scope, so each must be declared before what uses it. Destruction runs the other way:
    // the scope ends first and the directory goes last.
    host::headless::testing::TempDir dir;
    rendertest::NullApp app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;

  private:
    // Static because it runs in the initialiser list, before the host is built. It may use nothing
    // of the object but the directory handed to it.
    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d,
                                                   int maxTarget, std::string model) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        o.maxRenderTargetSize = maxTarget;
        o.deviceModel = std::move(model);
        return o;
    }
};

// Makes a layout callback that asks for a fixed size. The values are captured by copy, as the
// target calls back long after this function has returned. The size is a request that the target
// rounds up, and the point filter keeps neighbouring colours from mixing in the pixels read back.
Offscreen::GetLayoutMethod Layout(int32_t w, int32_t h,
                                  Image::Format format = Image::Format::ARGB32) {
    return
        [w, h, format](int32_t& width, int32_t& height, Image::Format& f, Image::Filter& filter) {
            width = w;
            height = h;
            f = format;
            filter = Image::Filter::Point;
        };
}

// Collects the lines the log prints.
struct LogLines {
    LogLines() {
        saved = Config::PRINT;
        Config::PRINT = true;
        // The hook holds this pointer, so the object must stay in place until the destructor
        // resets the hooks.
        core::Hooks::Get().debugLog = [this](const core::String& l) {
            lines.push_back(l.ToUtf8());
        };
    }
    ~LogLines() {
        Config::PRINT = saved;
        core::Hooks::Reset();
    }
    // Counts lines, not occurrences: a line that holds the part twice adds one.
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
    bool saved;
};

TEST(Offscreen, TargetSizesFollowTheLayoutInPowersOfTwo) {
    Host h;
    // The shop's game view: (240 x 100 / 60 + 1) by (300 x 100 / 60 + 1).
    auto shop = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(401, 501), 0, 1);
    // Both sides go up to the next power of two, so 401 and 501 each give 512.
    EXPECT_EQ(shop->GetWidth(), 512);
    EXPECT_EQ(shop->GetHeight(), 512);
    EXPECT_EQ(shop->GetImage()->GetName().ToUtf8(), "Offscreen");
    EXPECT_TRUE(shop->IsEmpty());
    // A density of zero or below is taken as 1.
    for (int density : {0, -3}) {
        auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(8, 8), 0, density);
        EXPECT_EQ(o->Density(), 1);
        o->Dispose();
    }

    struct Case {
        int request, side;
    };
    // 33 goes up to 64 while 64 stays, and 1 shows that no side falls below 32. The third case
    // asks for the side the target already has, and Resize still returns true because it is
    // forced.
    for (Case c : {Case{20, 32}, Case{33, 64}, Case{64, 64}, Case{1, 32}}) {
        EXPECT_TRUE(
            shop->Resize(c.request, c.request, Image::Format::ARGB32, Image::Filter::Point, true));
        EXPECT_EQ(shop->GetWidth(), c.side) << c.request;
    }
    // Unforced and unchanged: only the filter and the alpha type follow.
    Image* before = shop->GetImage();
    // The last case left a side of 32, and 20 rounds up to 32 as well. With the same format there
    // is nothing to rebuild, so the image object stays and Resize returns false.
    EXPECT_FALSE(shop->Resize(20, 20, Image::Format::ARGB32, Image::Filter::Bilinear, false));
    EXPECT_EQ(shop->GetImage(), before);
    EXPECT_EQ(before->GetFilter(), Image::Filter::Bilinear);
    EXPECT_EQ(before->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
    // A format change makes a new target; an opaque format makes an opaque picture.
    EXPECT_TRUE(shop->Resize(20, 20, Image::Format::RGB565, Image::Filter::Point, false));
    // before is a raw pointer with no share in the old image, so from here on it is compared and
    // not dereferenced.
    EXPECT_NE(shop->GetImage(), before);
    EXPECT_EQ(shop->GetImage()->GetFormat(), Image::Format::RGB565);
    EXPECT_EQ(shop->GetImage()->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
    shop->Dispose();
    // Even a forced resize does nothing once the target is disposed.
    EXPECT_FALSE(shop->Resize(8, 8, Image::Format::ARGB32, Image::Filter::Point, true));
}

TEST(Offscreen, TheLayoutStepRunsEachFrameAfterTheUpdates) {
    Host h;
    int w = 100;
    // The callback captures w by reference, so the test changes the requested width simply by
    // assigning to it.
    auto o = Offscreen::CreateOffscreen(
        nullptr, nullptr,
        [&](int32_t& width, int32_t& height, Image::Format& f, Image::Filter& filter) {
            width = w;
            height = 10;
            f = Image::Format::ARGB32;
            filter = Image::Filter::Point;
        },
        0, 1);
    // Creation has already asked the layout once, before any frame has run: 100 gives 128.
    EXPECT_EQ(o->GetWidth(), 128);
    w = 300;
    h.host.Run(1);
    // One frame is enough for the new request to arrive: 300 gives 512.
    EXPECT_EQ(o->GetWidth(), 512);
    o->Dispose();
    // If the layout were still followed, this would make a new target 32 wide and the image would
    // not be null.
    w = 20;
    h.host.Run(2);  // a disposed target follows no layout
    EXPECT_EQ(o->GetImage(), nullptr);
}

TEST(Offscreen, DensityDropsOnlyWhereTheDeviceCannotHoldTheTarget) {
    struct Case {
        int hostLimit;
        bool changing;
        int probed, density;
    };
    // The first host holds 2048 and keeps density 2, the second stops at 1024 and falls to 1. The
    // third could hold 2048 too, but its probe draws nothing, so the limit is taken as 1024 and
    // the density falls all the same.
    for (Case c :
         {Case{2048, false, 2048, 2}, Case{1024, false, 1024, 1}, Case{2048, true, 1024, 1}}) {
        // Each case needs its own host: the probed limit is kept in a static, and the expectation
        // of -1 below holds only after a reset.
        Host h(c.hostLimit);
        const bool debug = Config::DEBUG;
        Config::DEBUG = true;
        LogLines log;
        if (c.changing)  // during an asynchronous form change the probe draws nothing
            Offscreen::isFormChanging = [] { return true; };
        EXPECT_EQ(Offscreen::AdjustDensity(512, 512, 2), 2);  // within 1024: no probe
        EXPECT_EQ(Offscreen::RESOLUTION_MAX, -1);
        // 600 at density 2 is 1200 pixels, which needs a side of 2048. That is past 1024, so now
        // the device is probed and the result kept in RESOLUTION_MAX.
        EXPECT_EQ(Offscreen::AdjustDensity(600, 400, 2), c.density);
        EXPECT_EQ(Offscreen::RESOLUTION_MAX, c.probed);
        // Taken away before the target is made. In the third case the density still comes out as
        // 1, because the limit found earlier stands.
        Offscreen::isFormChanging = nullptr;
        auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(600, 400), 0, 2);
        EXPECT_EQ(o->UseDensity(), c.density);
        // At density 2 the width is 1200, rounded up to 2048; at density 1 it is 600, rounded up
        // to 1024.
        EXPECT_EQ(o->GetWidth(), c.density == 2 ? 2048 : 1024);
        if (c.density == 2) {
            // The standard width is the pixel width divided by the density: 2048 / 2.
            EXPECT_EQ(o->GetImage()->StandardWidth(), 1024);
        }
        // The line says that the density fell from 2 to 1. It is expected once, although both
        // AdjustDensity and CreateOffscreen were asked for density 2.
        EXPECT_EQ(log.Count("density が 2 から 1 へ低下しました。"), c.density == 1 ? 1 : 0);
        EXPECT_EQ(Offscreen::List().size(), 1u);  // the probe's target is gone
        o->Dispose();
        Config::DEBUG = debug;
    }
}

// The dynamic layer and a static part: equal queues draw the dynamic one
// first, and only a change of layer number clears the depth buffer.
TEST(Offscreen, TheMergeDrawsTheDynamicLayerFirstAndClearsDepthBetweenLayers) {
    Host h;
    auto o = Offscreen::CreateOffscreen(
        [](Graphics* g, Offscreen*) {
            g->FillRect(0, 0, 8, 8, Graphics::RED);
            g->SetDepth(7000);  // near
            // This fill covers x 8 to 23, so it lies under both the hidden static fill at 8 and
            // the blue one at 16.
            g->FillRect(8, 0, 16, 8, Graphics::RED);
            g->GetMeshManager()->SetDepthLayer(1);
            g->SetDepth(-7000);  // far, but in a later layer
            // At x 16 to 23 the near red is already in the depth buffer. Blue at -7000 can win
            // there only because the step to layer 1 clears the depth.
            g->FillRect(16, 0, 8, 8, Graphics::BLUE);
            return true;
        },
        [](Graphics* g, Offscreen*) {
            g->FillRect(0, 0, 8, 8, Graphics::LIME);
            g->SetDepth(-7000);  // far in the same layer number: hidden
            g->FillRect(8, 0, 8, 8, Graphics::LIME);
            return true;
        },
        Layout(32, 32), 0, 1);
    o->Render();
    // Both fills here have the same depth, so the one drawn later stays on top.
    EXPECT_EQ(Host::At(*o, 4, 4), kGreen);  // the static part came second
    EXPECT_EQ(Host::At(*o, 12, 4), kRed);
    EXPECT_EQ(Host::At(*o, 20, 4), kBlue);
    EXPECT_FALSE(o->IsEmpty());
    o->Dispose();
}

// The target is drawn whole each frame: what was near the camera in one
// frame hides nothing of the next.
TEST(Offscreen, EachFrameStartsWithFreshDepth) {
    Host h;
    int frame = 0;
    auto o = Offscreen::CreateOffscreen(
        [&frame](Graphics* g, Offscreen*) {
            // Were the 7000 of the first frame still in the depth buffer, the blue of the second
            // would fail against it and the pixel would stay red.
            g->SetDepth(frame == 0 ? 7000 : -7000);  // near, then far
            g->FillRect(0, 0, 8, 8, frame == 0 ? Graphics::RED : Graphics::BLUE);
            return true;
        },
        nullptr, Layout(32, 32), 0, 1);
    o->Render();
    EXPECT_EQ(Host::At(*o, 4, 4), kRed);
    frame = 1;
    o->Render();
    EXPECT_EQ(Host::At(*o, 4, 4), kBlue);
    o->Dispose();
}

TEST(Offscreen, StaticPartsSitWhereTheirTransformsPlaceThem) {
    Host h;
    auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(64, 64), 0, 1);
    // Setting index 3 makes the array four entries long, 0 to 3.
    o->SetMultiStaticsTransform(3, 10, 4, 0, 1, 1);
    ASSERT_EQ(o->StaticTransforms().size(), 4u);
    float p[4];
    o->StaticTransforms()[1].TransformPoint(0, 0, 0, p);
    EXPECT_FLOAT_EQ(p[0], 0);  // entries between take the general transform
    o->StaticTransforms()[3].TransformPoint(0, 0, 0, p);
    EXPECT_FLOAT_EQ(p[0], 10);
    // The sign turns because painting counts y downwards and the transform counts it upwards.
    EXPECT_FLOAT_EQ(p[1], -4);

    // The part draws at its own origin and its entry moves it by (10, 4). It lands on x 10 to 13
    // and y 4 to 7, so (11, 5) is blue and (1, 1) stays empty.
    o->RenderMultiStatics(3, [](Graphics* g, Offscreen*, int32_t) {
        g->FillRect(0, 0, 4, 4, Graphics::BLUE);
        return true;
    });
    // Index 5 has no entry in the array of four, so the part takes the general transform and stays
    // at (30, 30).
    o->RenderMultiStatics(5, [](Graphics* g, Offscreen*, int32_t) {  // beyond the array
        g->FillRect(30, 30, 2, 2, Graphics::RED);
        return true;
    });
    o->Render();
    EXPECT_EQ(Host::At(*o, 11, 5), kBlue);
    EXPECT_EQ(Host::At(*o, 1, 1), 0u);
    EXPECT_EQ(Host::At(*o, 31, 31), kRed);
    EXPECT_THROW(o->RenderMultiStatics(1, nullptr), core::ArgumentNullException);
    o->Dispose();
}

TEST(Offscreen, ADecliningRenderKeepsThePictureItsTasksAndWhatItDrawsWith) {
    Host h;
    auto sprite = Image::CreateImage(4, 4, Image::Format::ARGB32, Image::Filter::Point);
    sprite->Clear(Graphics::BLUE);
    int frame = 0;
    auto o = Offscreen::CreateOffscreen(
        [&](Graphics* g, Offscreen* self) {
            // The first frame draws and adds a task; every later one returns false, which tells
            // the target to keep its picture.
            if (++frame > 1)
                return false;
            g->DrawImage(sprite.get(), 0, 0);
            self->GetImage()->AddTextRenderTask(
                Image::TextRenderTask(core::String(u"a"), 2, 3, 0, 0, g->GetFont()));
            return true;
        },
        nullptr, Layout(32, 32), 0, 1);
    // Set before the first render, since the offset is applied to that frame: the task at (2, 3)
    // ends at (7, 9), and the sprite covers x 5 to 8 and y 6 to 9.
    o->SetDynamicsTransform(5, 6, 0, 1, 1);
    o->Render();
    ASSERT_EQ(o->GetImage()->TextRenderTaskCount(), 1);
    // Tasks follow the dynamic transform into the picture.
    EXPECT_FLOAT_EQ(o->GetImage()->TextRenderTasks()[0].X, 7);
    EXPECT_FLOAT_EQ(o->GetImage()->TextRenderTasks()[0].Y, 9);
    EXPECT_EQ(Host::At(*o, 6, 7), kBlue);

    // Puts the sprite's count behind the current one. The declined frame must bring it level
    // again, as the kept picture was drawn with this sprite although nothing draws it now.
    sprite->SetCheckCount(Config::checkCount_ - 7);
    o->Render();
    EXPECT_EQ(frame, 2);
    // Still one: the task is neither dropped nor added a second time.
    EXPECT_EQ(o->GetImage()->TextRenderTaskCount(), 1);
    EXPECT_EQ(Host::At(*o, 6, 7), kBlue);  // nothing drawn, nothing cleared
    EXPECT_EQ(sprite->CheckCount(), Config::checkCount_);
    o->Dispose();
}

TEST(Offscreen, BlurHidesTheTasksAndSwitchesOffOnTheThirdIdleFrame) {
    Host h;
    bool draw = true;
    // The callback draws nothing; its return value alone decides whether a frame counts as a new
    // picture or as idle.
    auto o = Offscreen::CreateOffscreen([&](Graphics*, Offscreen*) { return draw; }, nullptr,
                                        Layout(32, 32), 0, 1);
    o->GetImage()->AddTextRenderTask(Image::TextRenderTask());
    o->SetBlur(true);
    EXPECT_TRUE(o->GetBlur());
    EXPECT_TRUE(o->IsBlurEnabled());
    EXPECT_EQ(o->GetImage()->TextRenderTaskCount(), 0);
    draw = false;
    // The blur lasts through two idle frames and goes off in the third.
    o->Render();
    o->Render();
    EXPECT_TRUE(o->IsBlurEnabled());
    o->Render();
    EXPECT_FALSE(o->IsBlurEnabled());
    draw = true;
    o->Render();  // a new picture blurs again
    // SetBlur was not called again, so the request outlives the switching off and a new picture is
    // enough to bring the blur back.
    EXPECT_TRUE(o->IsBlurEnabled());
    o->SetBlur(false);
    EXPECT_FALSE(o->IsBlurEnabled());
    o->Dispose();

    Offscreen::findBlurShader = [](const core::String&) { return false; };
    auto p = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(8, 8), 0, 1);
    // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
    try {
        p->SetBlur(true);
        FAIL() << "no shader, no blur";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message().ToUtf8(), "Tovel/Blur が見つかりません");
    }
    p->Dispose();
}

TEST(Offscreen, OpaqueTargetsClearOpaque) {
    Host h;
    auto o = Offscreen::CreateOffscreen(
        [](Graphics*, Offscreen* self) {
            // Asks for alpha 0 in both halves of the test. RGB565 has no alpha to hold it and
            // reads back 255, while the ARGB32 target below keeps the 0.
            self->Clear(10, 20, 30, 0);
            return true;
        },
        nullptr, Layout(8, 8, Image::Format::RGB565), 0, 1);
    o->Render();
    EXPECT_EQ(Host::Alpha(*o, 1, 1), 255u);
    EXPECT_TRUE(o->IsEmpty() == false);
    o->Dispose();
    auto t = Offscreen::CreateOffscreen(
        [](Graphics*, Offscreen* self) {
            self->Clear(10, 20, 30, 0);
            return true;
        },
        nullptr, Layout(8, 8), 0, 1);
    t->Render();
    EXPECT_EQ(Host::Alpha(*t, 1, 1), 0u);
    t->Dispose();
}

TEST(Offscreen, RenderIntoAnImageCopiesUprightAndLeavesThePaintingAsItWas) {
    Host h;
    auto image = Image::CreateImage(10, 12, Image::Format::ARGB32, Image::Filter::Point);
    // Captures nothing, so the same callback serves the plain call and the one nested in another
    // target's drawing.
    auto draw = [](Graphics* g, Offscreen* o) {
        o->Clear(0, 0, 0, 255);
        g->FillRect(0, 0, 10, 3, Graphics::RED);  // the top rows
        return true;
    };
    Offscreen::Render(image.get(), draw);
    // Red fills rows 0 to 2 of 12. A copy made upside down would put it in rows 9 to 11, which the
    // checks of rows 0 and 11 would both catch.
    EXPECT_EQ(image->GetRGBPixel(5, 0) & 0xFFFFFF, int32_t(kRed));
    EXPECT_EQ(image->GetRGBPixel(5, 2) & 0xFFFFFF, int32_t(kRed));
    EXPECT_EQ(image->GetRGBPixel(5, 3) & 0xFFFFFF, 0);
    EXPECT_EQ(image->GetRGBPixel(5, 11) & 0xFFFFFF, 0);
    // The target that Render used for the copy is no longer listed.
    EXPECT_TRUE(Offscreen::List().empty());

    // Inside a painting (here an offscreen's own, inside the screen's): logged,
    // rendered, and the paintings go on untouched.
    LogLines log;
    Graphics* screen = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(screen, nullptr);
    // The expand value, the render target and the current Graphics are all shared state that a
    // nested render could disturb. Each is set to something recognisable here and checked
    // afterwards.
    Graphics::SetImageExpand(0.5f);
    auto& gfx = h.host.Renderer();
    auto other = gfx.CreateRenderTexture(4, 4, 24, host::TextureFormat::ARGB32);
    gfx.SetRenderTarget(other.get());
    // Wipes the red of the first call, so that red found later must come from the nested one.
    image->Clear(Graphics::BLUE);
    bool inner = false;
    auto outer = Offscreen::CreateOffscreen(
        [&](Graphics* g, Offscreen*) {
            Offscreen::Render(image.get(), draw);
            // Read after the nested call: the outer target's Graphics must be current again before
            // the next fill.
            inner = Graphics::GetCurrent() == g;
            g->FillRect(0, 0, 4, 4, Graphics::LIME);
            return true;
        },
        nullptr, Layout(8, 8), 0, 1);
    outer->Render();
    EXPECT_TRUE(inner);
    EXPECT_EQ(Host::At(*outer, 1, 1), kGreen);
    // The line is logged by the nested static call; rendering the outer target inside the screen's
    // painting does not add a second one.
    EXPECT_EQ(log.Count("Offscreen#Render:アプリケーションがレンダリング中の為"), 1);
    EXPECT_EQ(image->GetRGBPixel(5, 0) & 0xFFFFFF, int32_t(kRed));
    EXPECT_EQ(Graphics::GetCurrent(), screen);
    EXPECT_FLOAT_EQ(Graphics::GetImageExpand(), 0.5f);
    EXPECT_EQ(gfx.RenderTarget(), other.get());
    // The renderer was given a raw pointer, so it is released before other goes out of scope.
    gfx.SetRenderTarget(nullptr);
    Canvas::GetInstance()->EndPaint();
    outer->Dispose();

    auto noTexture = core::New<Image>(4, 4);
    EXPECT_THROW(Offscreen::Render(noTexture.get(), draw), core::ArgumentException);
    EXPECT_THROW(Offscreen::Render(nullptr, draw), core::ArgumentNullException);
}

// What an image's own Graphics records reaches the image when it renders, the
// right way up, also in the middle of another target's drawing.
TEST(Offscreen, AnImagesGraphicsRendersWhatItRecordedIntoTheImage) {
    Host h;
    auto image = Image::CreateImage(10, 12, Image::Format::RGB24, Image::Filter::Point);
    Ref<Graphics> g = image->GetGraphics();
    // An assertion, not an expectation, because g is dereferenced straight away.
    ASSERT_TRUE(g);
    // Covers x 2 to 4 and y 0 to 1, which is why (3, 2) and (1, 0) must stay black below.
    g->FillRect(2, 0, 3, 2, Graphics::RED);  // the top rows
    g->FillRect(0, 10, 10, 2, Graphics::BLUE);
    auto& gfx = h.host.Renderer();
    auto other = gfx.CreateRenderTexture(4, 4, 24, host::TextureFormat::ARGB32);
    // A foreign target is set during the render to show that RenderToImage puts it back.
    gfx.SetRenderTarget(other.get());
    g->RenderToImage();
    EXPECT_EQ(gfx.RenderTarget(), other.get());
    gfx.SetRenderTarget(nullptr);
    auto rgb = [&](int x, int y) { return uint32_t(image->GetRGBPixel(x, y)) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(3, 0), kRed);
    EXPECT_EQ(rgb(3, 1), kRed);
    EXPECT_EQ(rgb(3, 2), 0u);
    EXPECT_EQ(rgb(1, 0), 0u);
    EXPECT_EQ(rgb(5, 11), kBlue);
    EXPECT_EQ(uint32_t(image->GetRGBPixel(1, 0)) >> 24, 0xFFu) << "RGB24 stays opaque";

    // Nothing recorded since: the picture stays. A new recording replaces it.
    g->RenderToImage();
    EXPECT_EQ(rgb(3, 0), kRed);
    g->FillRect(0, 5, 10, 1, Graphics::LIME);
    g->RenderToImage();
    EXPECT_EQ(rgb(3, 5), kGreen);
    // The second recording held just the lime row, so the earlier red is gone: a recording
    // replaces the picture and does not add to it.
    EXPECT_EQ(rgb(3, 0), 0u);
}

TEST(Offscreen, TheApplicationSeesTheTargetsRendering) {
    Host h;
    // Connects the application's hook to the offscreen state; the checks below read that state
    // through both.
    Offscreen::InstallHooks();
    auto& hooks = tovel::vanta::ui::AppHooks::Get();
    bool during = false;
    auto o = Offscreen::CreateOffscreen(
        [&](Graphics*, Offscreen*) -> bool {
            during = hooks.isOffscreenRendering();
            throw core::IOException(u"a failing render ends the frame quietly");
        },
        nullptr, Layout(8, 8), 0, 1);
    o->Render();
    EXPECT_TRUE(during);
    // The exception does not leave Render, and the rendering flag is cleared even on this path.
    EXPECT_FALSE(hooks.isOffscreenRendering());
    EXPECT_FALSE(Offscreen::IsRendering());
    o->Dispose();
}

TEST(Offscreen, DisposalLeavesTheListAndTheCameraGoesLaterOnlyForOneModel) {
    // Two of the names differ by a trailing space alone. The model is compared as a whole string,
    // so at most one of them counts as slow.
    for (const char* model : {"motorola Nexus 6", "motorola Nexus 6 ", "sweetshop host"}) {
        Host h(2048, model);
        const bool slow = std::string(model) == Offscreen::kSlowReleaseModel;
        auto& cameras = static_cast<host::soft::SoftCameras&>(h.host.GetCameras());
        auto a = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(8, 8), 0, 1);
        auto b = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(8, 8), 0, 1);
        ASSERT_EQ(Offscreen::List().size(), 2u);
        ASSERT_EQ(cameras.Count(), 3);  // the main camera and two
        b->Dispose();
        // On every model the target is marked disposed and leaves the list at once. On the slow
        // one just its camera and image stay behind for a while.
        EXPECT_TRUE(b->IsDisposed());
        ASSERT_EQ(Offscreen::List().size(), 1u);
        EXPECT_EQ(Offscreen::List()[0], a);
        EXPECT_EQ(cameras.Count(), slow ? 3 : 2) << model;
        EXPECT_EQ(b->GetImage() != nullptr, slow);
        // The delay is 5 seconds, or 150 frames. After 149 the slow model still has its third
        // camera; the 3 frames that follow pass the limit.
        h.host.Run(30 * 5 - 1);  // 30 frames a second
        EXPECT_EQ(cameras.Count(), slow ? 3 : 2) << model;
        h.host.Run(3);
        EXPECT_EQ(cameras.Count(), 2);
        EXPECT_EQ(b->GetImage(), nullptr);
        // Disposes a, the one target left in the list.
        Offscreen::DisposeAll();
        EXPECT_TRUE(Offscreen::List().empty());
        EXPECT_TRUE(a->IsDisposed());
    }
}

TEST(Offscreen, ASceneDrawnIntoATargetShowsScaledOnTheScreen) {
    rendertest::Rig rig;
    auto o = Offscreen::CreateOffscreen(
        [](Graphics* g, Offscreen* self) {
            self->Clear(255, 255, 255, 255);
            g->FillRect(0, 0, 20, 20, Graphics::RED);
            g->FillRect(20, 0, 20, 20, Graphics::LIME);
            g->FillRect(0, 20, 40, 20, Graphics::BLUE);
            return true;
        },
        nullptr, Layout(40, 40), 0, 2);
    EXPECT_EQ(o->UseDensity(), 2);
    EXPECT_EQ(o->GetImage()->StandardWidth(), 64);  // a 128-pixel target at density 2
    // Nothing calls Render on the target here; running a frame of the host is enough to draw it.
    rig.host.Run(1);                                // the cameras render the target
    // Pixel (30, 30) is scene point (15, 15), in the red square; (50, 30) below is (25, 15), in
    // the green one.
    EXPECT_EQ(Host::At(*o, 30, 30), kRed);          // drawn at twice the size
    EXPECT_EQ(Host::At(*o, 50, 30), kGreen);
    rig.ClearScreen(0);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    Graphics::SetImageExpand(0);
    // Stretches the 40 x 40 scene to 120 x 120 at (10, 10), three times its size. Screen (110, 20)
    // is scene point (33, 3), green, and (60, 110) is about (17, 33), blue. The picture ends at x
    // 130, so (140, 60) keeps the cleared 0.
    g->DrawScaledImage(o->GetImage(), 10, 10, 120, 120, 0, 0, 40, 40);
    Canvas::GetInstance()->EndPaint();
    EXPECT_EQ(rig.Rgb(20, 20), kRed);
    EXPECT_EQ(rig.Rgb(110, 20), kGreen);
    EXPECT_EQ(rig.Rgb(60, 110), kBlue);
    EXPECT_EQ(rig.Rgb(140, 60), 0u);
    // Without this variable getenv returns null and no picture is written, so an ordinary run
    // leaves no file from here.
    const char* dump = std::getenv("SWEETSHOP_DUMP_DIR");
    if (dump)
        rig.host.SaveFramePng(std::string(dump) + "/offscreen_scene.png");
    o->Dispose();
}

}  // namespace
