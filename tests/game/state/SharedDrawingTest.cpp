/*
 * Checks the shared arithmetic by value and the shared drawing by its pixels. A typical drawing
 * test puts sprite sheets into the game context, lets the app paint the rig's screen, and reads
 * colours, numbers or whole pictures back. Sheets have to be in place before the painting, since
 * the routines find them through the context. The temporary render works as a pair: beginning it
 * may hand out another target, and ending it copies the strip and gives the screen back, with the
 * image kept in the app between calls. The overlay tests work on process-wide switches and
 * counters that their fixture sets up.
 */
#include <cmath>

#include "framework/app/MyConfig.h"
#include "framework/core/Exception.h"
#include "framework/core/Vector.h"
#include "framework/render/Offscreen.h"
#include "game/state/DrawingSets.h"
#include "tests/framework/platform/PlatformRig.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/state/LoadedSheets.h"
#include "tests/game/state/StateSceneFixture.h"

namespace sweetshop::test {
namespace {

using core::String;
using Lines = std::vector<std::string>;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::Offscreen;

// Halves go up, not away from zero: -2.5 gives -2, where std::round would give -3.
TEST(SharedRoutines, RoundHalfUpFromTheIntegerPart) {
    const std::pair<double, double> cases[] = {{2.5, 3},   {2.49, 2}, {-2.5, -2},
                                               {-2.4, -2}, {0, 0},    {7.0, 7}};
    for (auto [no, want] : cases)
        EXPECT_EQ(AppData::Round(no), want) << no;
}

// Hue is in degrees, saturation and value run to 255, and the results are whole numbers held in
// doubles, so they can be compared exactly. Hue 30 lies halfway through the first 60 degrees, so
// green is half of 200. At 359 blue is 255 * (1 - 59 / 60) = 4.25, which becomes 4. A negative hue
// gives black; -0.5 is there because cutting it to 0 would give red instead.
TEST_F(SceneTest, HsvToRgb) {
    struct Case {
        double h, s, v;
        std::array<double, 3> rgb;
    };
    const Case cases[] = {
        {0, 255, 200, {200, 0, 0}}, {120, 0, 100, {100, 100, 100}},  {30, 255, 200, {200, 100, 0}},
        {240, 255, 90, {0, 0, 90}}, {300, 128, 100, {100, 50, 100}}, {359, 255, 255, {255, 0, 4}},
        {-10, 255, 200, {0, 0, 0}}, {-0.5, 255, 200, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app->HSV2RGB(c.h, c.s, c.v), c.rgb) << c.h << "/" << c.s << "/" << c.v;
}

TEST_F(SceneTest, EqualCellsAndBoundsChecks) {
    // The arguments are start, end, gap, index and count. Three cells between 10 and 230 with two
    // gaps of 4 are (220 - 8) / 3 = 70 wide, rounded down, so cell 1 starts at 10 + 74 = 84 and
    // ends at 154.
    EXPECT_EQ(app->GetEvenlyDivisionArea(10, 230, 4, 1, 3), (std::array<int32_t, 2>{84, 154}));
    EXPECT_EQ(app->GetEvenlyDivisionArea(10, 230, 4, 0, 3), (std::array<int32_t, 2>{10, 80}));
    // A count of 0 must not divide by zero: the width is 0, and index 2 lands on 10 + 2 * 4 = 18
    // for both ends.
    EXPECT_EQ(app->GetEvenlyDivisionArea(10, 230, 4, 2, 0), (std::array<int32_t, 2>{18, 18}));

    const core::JArray<int32_t> none;
    const core::JArray<int16_t> three(3);
    java::util::Vector<core::Object> vec;
    vec.Add(core::New<core::Object>());
    EXPECT_FALSE(AppData::CheckLength(none, 0));
    EXPECT_FALSE(AppData::CheckLength(three, -1));
    EXPECT_TRUE(AppData::CheckLength(three, 2));
    EXPECT_FALSE(AppData::CheckLength(three, 3));
    EXPECT_TRUE(AppData::CheckLength(vec, 0));
    EXPECT_FALSE(AppData::CheckLength(vec, 1));
    // The cast gives the null a type, so that the vector form is the one called; a null vector has
    // no valid index, not even 0.
    EXPECT_FALSE(
        AppData::CheckLength(static_cast<const java::util::Vector<core::Object>*>(nullptr), 0));

    EXPECT_NE(AppData::Published(), app.get()) << "a bare object is not the published one";
}

TEST(SharedRoutines, NumberListsAndTheFrameCounter) {
    // Blanks around a number are accepted, but an empty item or a letter throws and gives no
    // partial list.
    const auto numbers = AppData::GetIntArray(String(u"3, 14 ,-15,92"));
    EXPECT_EQ(std::vector<int32_t>(numbers.begin(), numbers.end()),
              (std::vector<int32_t>{3, 14, -15, 92}));
    EXPECT_THROW(AppData::GetIntArray(String(u"1,,2")), core::FormatException);
    EXPECT_THROW(AppData::GetIntArray(String(u"1,a")), core::FormatException);

    auto app = core::New<AppData>();
    // The counter goes back to 0 when it would reach 2147483647, the largest int32_t, so adding
    // one never overflows. 2147483646 is the highest value it shows.
    app->frameCount_ = 2147483645;
    app->UpdateFrameCount();
    EXPECT_EQ(app->frameCount_, 2147483646);
    app->UpdateFrameCount();
    EXPECT_EQ(app->frameCount_, 0);
}

TEST_F(SceneTest, MakingWaitAndDashedLine) {
    InstallCommonSheets({{AppData::RESCOM_SEB_NUMBER00_GREEN, 11}});
    // 754 seconds are 12 * 60 + 34. Minutes and seconds are separate numbers, right-aligned at the
    // x given and 15 pixels further on.
    app->SetWaitMakingRest(754);
    PaintScreen([&](Graphics* s) { app->DrawWaitMakingRest(s, 100, 50); });
    auto number = [&](int32_t x) {
        return NumberEndingAt([&](int px, int py) { return rig.Rgb(px, py); },
                              AppData::RESCOM_SEB_NUMBER00_GREEN, x, 50);
    };
    EXPECT_EQ(number(100), 12) << "minutes";
    EXPECT_EQ(number(115), 34) << "seconds";

    // The dashes' sheet is wider and taller than their clip.
    auto com = SolidSet(155, {{77, 1}, {154, 4}}, 240, 8), effect = SolidSet(3, {{2, 8}});
    game::state::GameContext::Current().resCom_ = com;
    game::state::GameContext::Current().resEffect_ = effect;
    // The second painter spells out with plain sheet calls what the first should come to: the gold
    // torofi is frame 2 of slot 154, and the explosion at 30, 40 is drawn from 23, 21, which is 7
    // left and 19 up.
    EXPECT_TRUE(SamePictures([&](int px, int py) { return rig.Rgb(px, py); },
                             [&](Graphics* s) {
                                 app->DrawHasen(s, 8, 40, 200, 2);
                                 app->DrawTorofi(s, 3, 4, AppData::TOROFI_GOLD);
                                 app->DrawExplode(s, 30, 40, 6);
                             },
                             [&](Graphics* s) {
                                 // Without the clip the 240 by 8 sheet would reach 40 pixels too
                                 // far right and 6 rows too low.
                                 s->SetClip(8, 40, 200, 2);
                                 com->DrawSeb(*s, 8, 40, 77);
                                 s->ClearClip();
                                 com->DrawSeb(*s, 3, 4, 154, 2);
                                 effect->DrawSeb(*s, 23, 21, 2, 6);
                             }));
    // Drawn once more, outside the comparison, to see that the dashes' clip does not stay on the
    // Graphics and cut off later drawing.
    app->DrawHasen(g.get(), 8, 40, 200, 2);
    const int32_t* c = g->GetClip();
    EXPECT_TRUE(std::equal(c, c + 4, plainClip));
}

TEST_F(SceneTest, CommonSpriteLeavesOutWhatIsMissing) {
    using game::state::drawing::DrawCommonSeb;
    auto pixel = [this](int x, int y) { return rig.Rgb(x, y); };
    const auto blank = ScreenAfter(pixel, [](Graphics*) {});
    InstallCommonSheets({{3, 2}});  // slots 0 to 2 without a sprite
    // Frame 3 of a sprite with 2 frames is 3 % 2 = 1, and the pixel read lies 2 right and 4 below
    // the sprite's corner.
    PaintScreen([](Graphics* s) { DrawCommonSeb(s, 10, 20, 3, 3); });
    EXPECT_EQ(rig.Rgb(12, 24), SheetColour(3, 1)) << "the frame wraps by the sprite's count";
    // One slot below the range, one inside it without a sprite, and one past the end.
    for (int32_t slot : {-1, 2, 4}) {
        const auto drawn =
            ScreenAfter(pixel, [&](Graphics* s) { DrawCommonSeb(s, 10, 20, slot, 0); });
        EXPECT_EQ(PixelsApart(drawn, blank), 0) << slot;
    }
    // Nothing is compared here; getting past the call is the check.
    DrawCommonSeb(nullptr, 10, 20, 3, 0);
    game::state::GameContext::Current().resCom_ = nullptr;
    const auto drawn = ScreenAfter(pixel, [](Graphics* s) { DrawCommonSeb(s, 10, 20, 3, 0); });
    EXPECT_EQ(PixelsApart(drawn, blank), 0) << "no common set";
}

TEST_F(SceneTest, TemporaryRenderIsAPassThroughOnAWideScreen) {
    // The picture's 240 and two side strips of 12 make 264, so this width is the narrowest that
    // still fits. The same Graphics comes back from both calls and no image is made.
    View(264, 300, 12);
    EXPECT_EQ(app->BeginTempRender(g.get()), g.get());
    EXPECT_EQ(app->EndTempRender(g.get(), 30), g.get());
    EXPECT_EQ(app->imgTemporary_, nullptr);
}

// On a screen narrower than the picture and its side strips, a 240-wide
// strip at the bottom of the kept image comes out squeezed between the
// strips. The strip is put into the image the way a finished render leaves it.
TEST_F(SceneTest, TemporaryRenderSqueezesTheStripBetweenTheSideStrips) {
    // Here 240 + 2 * 10 = 260 does not fit into 200, so a separate target is handed out, 260 wide
    // and as high as the screen.
    View(200, 100, 10);
    g->SetColor(int32_t(0xFF00FF00));
    g->SetOrigin(3, 4);
    Graphics* temp = app->BeginTempRender(g.get());
    ASSERT_NE(temp, g.get());
    EXPECT_EQ(temp, app->graTemporary_.get());
    EXPECT_EQ(temp->GetColor(), int32_t(0xFF00FF00)) << "the colour is carried over";
    // Packs both coordinates into one number: 3 * 10 + 4.
    EXPECT_EQ(temp->GetOriginX() * 10 + temp->GetOriginY(), 34) << "and the origin";
    EXPECT_EQ(app->EndTempRender(temp, 0), g.get());
    // The origin was moved just to see it carried over.
    g->SetOrigin(0, 0);
    ASSERT_NE(app->imgTemporary_, nullptr);
    EXPECT_EQ(app->imgTemporary_->GetWidth(), 260);
    EXPECT_EQ(app->imgTemporary_->GetHeight(), 100);

    // The picture stands right of the left strip, as the game view draws it.
    Offscreen::Render(app->imgTemporary_.get(), [](Graphics* t, Offscreen* o) {
        o->Clear(0, 0, 0, 255);
        // Red fills x 10 to 129 and blue 130 to 249, in the bottom 20 of the 100 rows. That is the
        // height passed to EndTempRender below, so the whole strip is copied.
        t->FillRect(10, 80, 120, 20, Graphics::RED);
        t->FillRect(130, 80, 120, 20, Graphics::BLUE);
        return true;
    });
    auto target = Image::CreateImage(200, 100, Image::Format::ARGB32, Image::Filter::Point);
    Offscreen::Render(target.get(), [&](Graphics* screen, Offscreen* o) {
        o->Clear(0, 0, 0, 255);
        // Nothing is drawn between the two calls, so what reaches the screen is the strip painted
        // above.
        Graphics* strip = app->BeginTempRender(screen);
        EXPECT_EQ(app->EndTempRender(strip, 20), screen);
        return true;
    });
    // The mask drops the alpha byte, leaving colours that compare with the constants below.
    auto rgb = [&](int x, int y) { return uint32_t(target->GetRGBPixel(x, y)) & 0xFFFFFFu; };
    const uint32_t red = uint32_t(Graphics::RED) & 0xFFFFFFu;
    const uint32_t blue = uint32_t(Graphics::BLUE) & 0xFFFFFFu;
    // 240 pixels into 180 from x 10: the colour edge moves from 120 to 100.
    EXPECT_EQ(rgb(5, 90), 0u) << "the side strip stays clear";
    EXPECT_EQ(rgb(12, 90), red);
    // Read 2 pixels to either side of the edge at 100, so the test does not depend on which side
    // the edge column itself falls.
    EXPECT_EQ(rgb(98, 90), red);
    EXPECT_EQ(rgb(102, 90), blue);
    EXPECT_EQ(rgb(188, 90), blue);
    // The right strip starts at 10 + 180 = 190.
    EXPECT_EQ(rgb(195, 90), 0u);
    EXPECT_EQ(rgb(100, 70), 0u) << "only the bottom rows are copied";

    // A taller screen later grows the kept image; a lower one keeps it.
    View(200, 140, 10);
    // The size is looked at when a render begins or ends, so an empty pair is enough to bring the
    // image up to date.
    app->EndTempRender(app->BeginTempRender(g.get()), 0);
    EXPECT_EQ(app->imgTemporary_->GetHeight(), 140);
    View(200, 90, 10);
    app->EndTempRender(app->BeginTempRender(g.get()), 0);
    EXPECT_EQ(app->imgTemporary_->GetHeight(), 140);
}

// What a screen draws into the temporary target comes out squeezed between
// the side strips, in the same painting.
TEST_F(SceneTest, DrawingIntoTheTemporaryTargetReachesTheScreen) {
    View(200, 100, 10);
    auto target = Image::CreateImage(200, 100, Image::Format::ARGB32, Image::Filter::Point);
    for (int frame = 0; frame < 2; ++frame)  // the kept image is drawn anew each frame
        Offscreen::Render(target.get(), [&](Graphics* screen, Offscreen* o) {
            o->Clear(0, 0, 0, 255);
            Graphics* strip = app->BeginTempRender(screen);
            EXPECT_NE(strip, screen);
            // The first pass paints lime and the second red. The checks below want red, so an
            // image left over from the first pass would fail them.
            strip->FillRect(10, 80, 120, 20, frame ? Graphics::RED : Graphics::LIME);
            strip->FillRect(130, 80, 120, 20, Graphics::BLUE);
            EXPECT_EQ(app->EndTempRender(strip, 20), screen);
            return true;
        });
    auto rgb = [&](int x, int y) { return uint32_t(target->GetRGBPixel(x, y)) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(5, 90), 0u);
    EXPECT_EQ(rgb(12, 90), uint32_t(Graphics::RED) & 0xFFFFFFu);
    EXPECT_EQ(rgb(98, 90), uint32_t(Graphics::RED) & 0xFFFFFFu);
    EXPECT_EQ(rgb(102, 90), uint32_t(Graphics::BLUE) & 0xFFFFFFu);
    EXPECT_EQ(rgb(195, 90), 0u);
}

// ---- debug overlays

class DebugOverlayTest : public SceneTest {
  protected:
    DebugOverlayTest() {
        InstallCommonSheets({{kDigits, 11}});
        using tovel::common::cfg::Config;
        Config::DEBUG = true;
        Config::SHOW_FPS = Config::SHOW_MEM = true;
        cfg::MyConfig::SHOW_IMG_INFO = true;
        game::state::WorldState::Get().drawDebugInfo_ = true;
        // The phone reports 3 MB free.
        core::PhoneSide::Install(&phone);
        core::PlatformEnvironment::Set(core::Environment::Phone);
        phone.On("getRuntime", platformtest::Handle("java.lang.Runtime"));
        // 3145728 bytes are 3072 KB, the figure the overlay prints.
        phone.On("freeMemory", core::JValue(int64_t(3145728)));
        CanvasHeight(300);
    }
    ~DebugOverlayTest() override {
        using tovel::common::cfg::Config;
        Config::SHOW_FPS = fps;
        Config::SHOW_MEM = mem;
        cfg::MyConfig::SHOW_IMG_INFO = false;
        Config::drawImageArea_ = area;
        Config::createImageArea_ = created;
        Config::drawImageCount_ = count;
        cfg::MyConfig::drawTime_ = cfg::MyConfig::updateTime_ = 0;
        tovel::vanta::ui::Canvas::GetInstance()->SetAspectRatio();
        core::PlatformEnvironment::Set(core::Environment::OffPhone);
        // Taken out in the destructor's body, while the phone still exists: it is a member, and
        // members are destroyed after the body has run.
        core::PhoneSide::Install(nullptr);
    }
    // The canvas as high as h over its width.
    static void CanvasHeight(int32_t h) {
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        // The width stays as it is, so the ratio of width to h makes the height exactly h.
        canvas->SetAspectRatio(canvas->GetWidth(), h);
        ASSERT_EQ(canvas->GetHeight(), h);
    }
    static constexpr int32_t kDigits = AppData::RESCOM_SEB_DEBUG_NUM;
    // The numbers ending at each (x, y), after the overlay is drawn alone.
    std::vector<int64_t> Overlay(const std::vector<std::array<int32_t, 2>>& places) {
        PaintScreen([&](Graphics* s) { app->DebugDraw(s); });
        return Numbers(places);
    }
    int64_t Number(int32_t set, int32_t x, int32_t y) {
        return NumberEndingAt([this](int px, int py) { return rig.Rgb(px, py); }, set, x, y);
    }
    std::vector<int64_t> Numbers(const std::vector<std::array<int32_t, 2>>& places) {
        std::vector<int64_t> out;
        for (auto [x, y] : places)
            out.push_back(Number(kDigits, x, y));
        return out;
    }
    // These copies are made before the constructor's body changes the switches, because member
    // initialisers run first. The destructor writes them back, so they have to stay initialised
    // here and not in the body.
    bool fps = tovel::common::cfg::Config::SHOW_FPS, mem = tovel::common::cfg::Config::SHOW_MEM;
    int32_t area = tovel::common::cfg::Config::drawImageArea_;
    int32_t created = tovel::common::cfg::Config::createImageArea_;
    int32_t count = tovel::common::cfg::Config::drawImageCount_;
    platformtest::FakePhone phone;
};

TEST_F(DebugOverlayTest, StripLayoutOnATallCanvas) {
    using tovel::common::cfg::Config;
    Config::drawImageCount_ = 12;
    Config::drawImageArea_ = 57600;
    // Areas are printed in thousandths of 57600: that value itself reads 1000, and 115200 reads
    // 2000.
    Config::createImageArea_ = 115200;
    cfg::MyConfig::drawTime_ = 7;
    cfg::MyConfig::updateTime_ = 3;
    const std::vector<std::array<int32_t, 2>> strip = {{10, 246},  {45, 246},  {70, 246}, {95, 246},
                                                       {120, 246}, {150, 246}, {200, 246}};
    std::array<int32_t, 4> clipAfter{};
    PaintScreen([&](Graphics* s) {
        // The strip at y 246 lies outside this clip, so its numbers can be read only if DebugDraw
        // sets the caller's clip aside while it paints.
        s->SetClip(5, 6, 100, 100);
        app->DebugDraw(s);
        const int32_t* c = s->GetClip();
        // Copied out during the painting, as GetClip gives a pointer and the check comes after the
        // painting has ended.
        clipAfter = {c[0], c[1], c[2], c[3]};
    });
    EXPECT_EQ(Numbers(strip), (std::vector<int64_t>{0, 3072, 7, 3, 12, 1000, 2000}));
    EXPECT_EQ(rig.Rgb(230, 241), 0xFFFFFFu) << "on a white strip";
    EXPECT_EQ(clipAfter, (std::array<int32_t, 4>{5, 6, 100, 100}))
        << "later drawing is clipped as before";

    // The frame rate also needs the shop screen's own switch.
    game::state::WorldState::Get().drawDebugInfo_ = false;
    Config::SHOW_MEM = false;
    cfg::MyConfig::SHOW_IMG_INFO = false;
    // A place where no number ends reads as -1. SHOW_FPS is still on, so the missing frame rate is
    // due to drawDebugInfo_ alone.
    EXPECT_EQ(Overlay(strip), std::vector<int64_t>(7, -1));
}

TEST_F(DebugOverlayTest, ColumnLayoutOnAShortCanvas) {
    // At 259 the fields stand in a column at the right edge, 10 rows apart, where a height of 300
    // gives the strip along the bottom.
    CanvasHeight(259);
    EXPECT_EQ(Overlay({{240, 200}, {240, 210}, {240, 220}, {240, 230}}),
              (std::vector<int64_t>{0, 3072, 0, 0}));
    PaintScreen([&](Graphics* s) { app->DrawMemory(s, 220, 10); });
    EXPECT_EQ(Number(kDigits, 220, 10), 3072);
}

TEST_F(DebugOverlayTest, ReleaseBuildDrawsNothing) {
    // The other switches stay on, so DEBUG alone has to hold everything back, in the strip layout
    // (300) as well as the column (200).
    tovel::common::cfg::Config::DEBUG = false;
    auto pixel = [this](int x, int y) { return rig.Rgb(x, y); };
    const auto blank = ScreenAfter(pixel, [](Graphics*) {});
    std::array<int32_t, 2> pos{10, 20};
    for (int32_t height : {300, 200}) {
        CanvasHeight(height);
        const auto drawn = ScreenAfter(pixel, [&](Graphics* s) {
            app->DebugDraw(s);
            app->DrawMemory(s, 220, 10);
            app->DrawInfo(s, 5, pos, 30, 0, false, String(u"x"));
        });
        EXPECT_EQ(PixelsApart(drawn, blank), 0) << height;
    }
    // DrawInfo leaves the position alone too when it draws nothing.
    EXPECT_EQ(pos, (std::array<int32_t, 2>{10, 20}));
}

TEST_F(DebugOverlayTest, InfoFieldsAdvanceAcrossOrDown) {
    std::array<int32_t, 2> pos{10, 20};
    PaintScreen([&](Graphics* s) { app->DrawInfo(s, 77, pos, 30, 0xFF0000, false, String(u"x")); });
    EXPECT_EQ(Number(kDigits, 34, 46), 77) << "centred on x 28 by the width standing as anchor";
    // Across, x moves on by the field's width and 5 more, 10 + 30 + 5 = 45, and y stays.
    EXPECT_EQ(pos, (std::array<int32_t, 2>{45, 20}));
    CanvasHeight(240);
    app->DrawInfo(g.get(), 77, pos, 30, 0xFF0000, false, String(u"x"));
    // On the lower canvas the same position moves down by 12 instead, from 20 to 32, and x keeps
    // the 45 of the first call.
    EXPECT_EQ(pos, (std::array<int32_t, 2>{45, 32}));
}

}  // namespace
}  // namespace sweetshop::test
