/*
 * Exercises the shared Canvas: its height, the pairing of BeginPaint and EndPaint, browser
 * addresses, touch effects, the depth choice, the loading screen and the ad view. A test that
 * needs the canvas or a screen builds a Rig first, and drawing happens between BeginPaint and
 * EndPaint. Plug-in answers and drawing callbacks are replaced by lambdas stored in global hooks,
 * which capture the test's locals by reference. Address and ad id rules are static functions, so
 * their tables run without a rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/PluginLink.h"
#include "framework/render/MeshManager.h"
#include "framework/render/RenderFormHooks.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using rendertest::Rig;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::RenderHooks;

// A plug-in with a fixed app size.
class SizedPlugin : public tovel::vanta::ui::PluginLink {
  public:
    int32_t GetAppWidth() override { return 720; }
    int32_t GetAppHeight() override { return 1280; }
};

// The forced height comes from the app width: 720 * 9 / 16 = 405. Calling SetAspectRatio without
// arguments drops the ratio, and the plug-in's 1280 applies again.
TEST(Canvas, HeightFollowsAForcedAspectRatio) {
    Rig rig;
    SizedPlugin plugin;
    tovel::vanta::ui::AppHooks::Get().plugin = [&]() -> tovel::vanta::ui::PluginLink& {
        return plugin;
    };
    Canvas* c = Canvas::GetInstance();
    EXPECT_EQ(c->GetHeight(), 1280);
    c->SetAspectRatio(16, 9);
    EXPECT_EQ(c->GetHeight(), 405);
    c->SetAspectRatio();
    EXPECT_EQ(c->GetHeight(), 1280);
    EXPECT_FALSE(c->IsGetStatusBarPosition());
}

// While a painting is open, a second BeginPaint returns null instead of nesting, and the open
// Graphics stays reachable through GetGraphicsInstance. EndPaint must come before the next
// BeginPaint can succeed.
TEST(Canvas, OnePaintingOfTheScreenAtATime) {
    Rig rig;
    Canvas* c = Canvas::GetInstance();
    Graphics* g = c->BeginPaint();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Graphics::GetCurrent(), g);
    EXPECT_EQ(c->BeginPaint(), nullptr);
    EXPECT_EQ(c->GetGraphicsInstance(), g);
    c->EndPaint();
    EXPECT_EQ(c->GetGraphicsInstance(), nullptr);
    EXPECT_EQ(c->BeginPaint(), g);  // the same screen Graphics, bound again
    c->EndPaint();
}

TEST(Canvas, EndPaintClearsTheChangeMarksOfEveryManager) {
    Rig rig;
    Canvas* c = Canvas::GetInstance();
    Graphics* g = c->BeginPaint();
    g->BeginGLRender(true);
    // The fill must land in manager 1, because that is the one whose marks are counted below.
    g->SetCurrentMeshManager(1);
    g->FillRect(0, 0, 4, 4);
    auto* mm = g->GetMeshManager(1);
    // Adds up the change marks on the first layer of each mesh in the manager. It reads them
    // afresh at each call, so the same lambda serves before and after EndPaint.
    auto changed = [&] {
        int n = 0;
        for (auto& [m, b] : mm->SortedMeshList())
            n += b->layers[0]->Current().change;
        return n;
    };
    // Without a mark here, the zero after EndPaint would prove nothing.
    EXPECT_GT(changed(), 0);
    c->EndPaint(g, 0);
    EXPECT_EQ(changed(), 0);
    EXPECT_FALSE(g->IsGLRender());
}

// The language goes in as a query parameter before the last '#', opened by '?' or, where the
// address has a '?' already, by '&'. With two '#', the first one stays in front of it: "#a#b"
// gives "#a&_lh=en#b". A market link becomes a store page instead, with its referrer
// percent-encoded (%3D is '=', %26 is '&') and PID 1234 at the end of the campaign.
TEST(Canvas, BrowserAddresses) {
    Config::PID = 1234;
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"http://a.example/top#frag", "http://a.example/top?_lh=en#frag"},
        {"http://a.example/p?x=1", "http://a.example/p?x=1&_lh=en"},
        {"https://a.example/p?x=1#a#b", "https://a.example/p?x=1#a&_lh=en#b"},
        {"market://details?id=com.example.game_2",
         "https://apps.example.com/store/apps/"
         "details?id=com.example.game_2&referrer=utm_source%3Dappli%"
         "26utm_medium%3Dhouse_ad%26utm_campaign%3Dzq1234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            Canvas::BrowserAddress(core::String::FromUtf8(c.url), core::String(u"en")).ToUtf8(),
            c.expected);
}

TEST(Canvas, OpenBrowserRefusesOtherSchemes) {
    Rig rig;
    EXPECT_FALSE(Canvas::OpenBrowser(core::String(u"javascript:alert(1)")));
    EXPECT_FALSE(Canvas::OpenBrowser(core::String()));
    // Neither refused address may count as an opening, so the frame is still -1; the accepted one
    // then records frame 0.
    EXPECT_EQ(Canvas::LastOpenBrowserFrame(), -1);
    EXPECT_TRUE(Canvas::OpenBrowser(core::String(u"https://a.example/")));
    EXPECT_EQ(Canvas::LastOpenBrowserFrame(), 0);
}

// At 20 frames a second the effect has a maximum of 20 / 2 = 10. Ten draws reach the hook with
// frames 1 to 9 only, and afterwards the effect is gone from the list. The position is cut to
// whole pixels: 12.9 and 7.2 arrive as 12 and 7.
TEST(Canvas, TouchEffectDrawsHalfTheFrameRate) {
    Rig rig;
    const int32_t saved = Config::TOUCH_EFFECT_FPS;
    Config::TOUCH_EFFECT_FPS = 20;
    std::vector<int32_t> frames;
    RenderHooks::Get().drawTouchEffect = [&](Graphics&, int32_t x, int32_t y, int32_t frame,
                                             int32_t max) {
        EXPECT_EQ(x, 12);
        EXPECT_EQ(y, 7);
        EXPECT_EQ(max, 10);
        frames.push_back(frame);
    };
    Canvas* c = Canvas::GetInstance();
    c->InitTouchEffect();
    c->AddTouchEffect(12.9f, 7.2f);
    Graphics* g = c->BeginPaint();
    for (int i = 0; i < 10; ++i)
        c->DrawTouchEffect(g);
    c->EndPaint();
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(c->TouchEffectCount(), 0);
    Config::TOUCH_EFFECT_FPS = saved;
}

TEST(Canvas, DepthProbeTakesThePluginsAnswer) {
    Rig rig;
    struct NoDepth24 : tovel::vanta::ui::PluginLink {
        bool SupportsDepth24() override { return false; }
    } plugin;
    Canvas::DepthProbe();
    EXPECT_EQ(Graphics::DepthBits, 24);
    // Replaces the rendered check with a fixed answer, so the fall to 16 bits can be seen on a
    // renderer that passes it.
    Canvas::depthSeparationTest = [] { return false; };
    Canvas::DepthProbe();
    EXPECT_EQ(Graphics::DepthBits, 16);
    // The override has to go before the plug-in is asked; otherwise its "no" alone would explain
    // the 16 bits.
    Canvas::depthSeparationTest = nullptr;
    tovel::vanta::ui::AppHooks::Get().plugin = [&]() -> tovel::vanta::ui::PluginLink& {
        return plugin;
    };
    Canvas::DepthProbe();
    EXPECT_EQ(Graphics::DepthBits, 16);
}

TEST(Canvas, StringOnABarAndTheLoadingScreen) {
    Rig rig;
    Canvas* c = Canvas::GetInstance();
    Graphics* g = c->BeginPaint();
    rig.ClearScreen(0);
    Canvas::DrawStringBG(g, core::String(u"WWW"), 200, 20, 16, Graphics::WHITE, Graphics::BLUE,
                         Graphics::ANCHOR_RIGHT);
    const int32_t w = g->StringWidth(core::String(u"WWW"));
    ASSERT_GT(w, 4);
    // The text is anchored by its right edge at x 200, so its bar starts at 200 - w. One pixel
    // inside that edge is blue, and two pixels outside it the cleared black remains.
    EXPECT_EQ(rig.Rgb(200 - w + 1, 34), 0x0000FFu);
    EXPECT_EQ(rig.Rgb(200 - w - 2, 34), 0u);

    tovel::vanta::ui::RenderFormHooks hooks;
    tovel::vanta::form::LoadingScreen screen;
    screen.screenAlpha = 255;
    screen.screenColor = int32_t(0xFF00FF00u);
    screen.text = core::String(u"Loading");
    int sprites = 0;
    // The hook stands in for the sprite drawing, so the count shows that one loading screen asks
    // for it once, 20 pixels above the bottom.
    RenderHooks::Get().drawLoadingSprite = [&](Graphics&, int32_t x, int32_t y, float scale,
                                               float) {
        ++sprites;
        EXPECT_EQ(y, hooks.GetGameHeight() - 20);
        EXPECT_LT(x, hooks.GetGameWidth());
        EXPECT_FLOAT_EQ(scale, 0.13f);
    };
    hooks.DrawLoadingScreen(g, screen);
    EXPECT_EQ(sprites, 1);
    // At alpha 255 the screen colour fully covers what was painted before, leaving pure green.
    EXPECT_EQ(rig.Rgb(10, 10), 0x00FF00u);
    c->EndPaint();
}

// A setting without '@' serves both languages as it stands. Otherwise each "@ja" or "@en" is
// followed by spaces or a tab and its id, which ends at white space or at the next '@', as in
// "ja-id@en". A language with no entry gets an empty id.
TEST(Canvas, AdUnitIdOfTheLanguage) {
    struct Case {
        const char16_t* setting;
        bool japanese;
        const char* expected;
    };
    const Case cases[] = {{u"plain-id", true, "plain-id"},
                          {u"@ja  ja-id @en en-id", true, "ja-id"},
                          {u"@ja ja-id@en\ten-id", false, "en-id"},
                          {u"@ja ja-id", false, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(
            Canvas::AdUnitIdFor(core::String(std::u16string_view(c.setting)), c.japanese).ToUtf8(),
            c.expected);
}

TEST(Canvas, AdViewFollowsTheConfiguration) {
    Rig rig;
    // Config is global, so the old values are kept here and put back at the end. The checks are
    // EXPECTs, which let the test run on to that point after a failure.
    const bool savedEnable = Config::ADMOB_ENABLE;
    const int32_t savedType = Config::APPLI_TYPE;
    const core::String savedId = Config::AD_UNIT_ID;
    const bool savedEditor = Config::VANTA_EDITOR;
    Config::VANTA_EDITOR = false;  // the development host shows no ads
    Config::ADMOB_ENABLE = false;
    Canvas* c = Canvas::GetInstance();
    // The result tells whether the call changed anything: with ads off and no view made yet,
    // nothing does.
    EXPECT_FALSE(c->UpdateAdMobView());
    int made = 0;
    Canvas::createAdMobView = [&](int32_t, const core::String& id, int32_t) {
        EXPECT_EQ(id.ToUtf8(), "ja-id");
        ++made;
        return core::Ref<core::Object>(core::New<core::Object>());
    };
    Config::ADMOB_ENABLE = true;
    Config::AD_UNIT_ID = core::String(u"@ja ja-id @en en-id");
    EXPECT_TRUE(c->UpdateAdMobView());
    EXPECT_NE(c->GetAdMobView(), nullptr);
    EXPECT_FALSE(c->UpdateAdMobView());  // in line already

    // A view made for another screen height is replaced in the same call.
    struct Tall : tovel::vanta::ui::PluginLink {
        core::String GetParam(const core::String&) override { return core::String(u"9999"); }
    } plugin;
    tovel::vanta::ui::AppHooks::Get().plugin = [&]() -> tovel::vanta::ui::PluginLink& {
        return plugin;
    };
    Config::APPLI_TYPE = 2;
    EXPECT_TRUE(c->UpdateAdMobView());
    // One view from the first update and one from the replacement; a further call would not be
    // needed to get the second.
    EXPECT_EQ(made, 2);
    Config::ADMOB_ENABLE = false;
    // Switching ads off counts as a change too: the call returns true and the view is dropped.
    EXPECT_TRUE(c->UpdateAdMobView());
    EXPECT_EQ(c->GetAdMobView(), nullptr);
    Config::ADMOB_ENABLE = savedEnable;
    Config::APPLI_TYPE = savedType;
    Config::AD_UNIT_ID = savedId;
    Config::VANTA_EDITOR = savedEditor;
}

}  // namespace
