/*
 * Runs text tests in surroundings the test controls: the font, layout and drawing services call
 * back into the test object, so a change to now, frame or the language shows at the next query.
 * SetUp clears the shared state before it installs these callbacks, and TearDown clears it again
 * because they hold this. A test may call Record to collect strings in drawn, and does its drawing
 * inside Paint.
 */
#pragma once
// The text side on the headless host with a fake font of fixed advances
// (ASCII 6, '.' 3, anything else 12 at 12 px; spaces measure as dots), a
// language the test sets, a clock and a frame counter the test moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/RenderHooks.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "tests/framework/render/FakeTextEngine.h"
#include "tests/framework/render/RenderRig.h"

namespace texttest {

using core::String;
using tovel::vanta::ui::Font;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::RenderHooks;
using tovel::vanta::ui::TextDrawing;
using tovel::vanta::ui::TextLayout;
using G = Graphics;

inline String S(const char16_t* s) {
    return String(std::u16string_view(s));
}

class TextTest : public ::testing::Test {
  protected:
    // One string that reached the string drawing.
    struct Drawn {
        std::u16string text;
        float x, y;
        int32_t anchor, color, height;
    };

    void SetUp() override {
        Font::ResetForTest();
        TextLayout::ResetForTest();
        TextDrawing::ResetForTest();
        core::Hooks::Reset();
        saved = tovel::common::cfg::Config::LOCALIZE_FONT_SCALE;
        tovel::common::cfg::Config::LOCALIZE_FONT_SCALE = false;
        // This has to come after Hooks::Reset, since it installs the japanese hook that the reset
        // would drop.
        SetLanguage(u"ja-JP");
        auto& fs = Font::GetServices();
        fs.engine = [this] { return &engine; };
        fs.languageCode = [this] { return code; };
        fs.scaleRatio = [] { return 100.0f; };
        auto& ls = TextLayout::GetServices();
        ls.nowMillis = [this] { return now; };
        ls.frameCount = [this] { return frame; };
        TextDrawing::GetServices().frameCount = [this] { return frame; };
        TextDrawing::Install();
    }
    void TearDown() override {
        tovel::common::cfg::Config::LOCALIZE_FONT_SCALE = saved;
        TextLayout::ResetForTest();
        TextDrawing::ResetForTest();
        Font::ResetForTest();
        core::Hooks::Reset();
        RenderHooks::Reset();
        tovel::vanta::ui::Image::TaskHooks::Reset();
    }
    void SetLanguage(const char16_t* c) {
        code = S(c);
        const bool ja = code.StartsWith(S(u"ja"));
        // The flag is copied into the hook here, so assigning code directly would leave the hook
        // answering for the previous language.
        core::Hooks::Get().japanese = [ja] { return ja; };
    }
    // Strings reaching the plain drawing are recorded instead of drawn.
    void Record() {
        RenderHooks::Get().drawString = [this](Graphics& g, const tovel::vanta::ui::TextFormat*,
                                               const String& t, float x, float y, int32_t a) {
            // Colour and font height are read from g at the moment of the call, so an entry keeps
            // the state its string was drawn with.
            drawn.push_back(
                {std::u16string(t.view()), x, y, a, g.color_, g.CurrentFont().GetHeight()});
        };
    }
    // The display context of one painting.
    template <class F>
    void Paint(F&& draw, bool batched = false) {
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        Graphics* g = canvas->BeginPaint();
        // A failure here returns from Paint alone: draw is not run, but the calling test goes on.
        ASSERT_NE(g, nullptr);
        if (batched)
            g->BeginGLRender(true);
        // An exception leaving draw would skip EndGLRender and EndPaint, so a test that expects
        // one has to catch it inside its callback.
        draw(*g);
        if (batched)
            g->EndGLRender(false);
        canvas->EndPaint();
    }

    rendertest::Rig rig;
    testing_text::FakeTextEngine engine;
    String code;
    int64_t now = 100000;
    int32_t frame = 1;
    std::vector<Drawn> drawn;
    bool saved = false;
};

}  // namespace texttest
