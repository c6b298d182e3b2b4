/*
 * Checks how a Font turns a size, a scale and a language into the pixel size and text it hands to
 * the text engine, and how it picks its default font. The fixture connects the font services to a
 * fake engine with fixed advances, so expected widths can be worked out by hand and each request
 * can be read back from the engine's lists. Scale, localisation settings and services are shared
 * by all fonts, so they are reset around each fixture test. The last test uses a full application
 * rig instead, because it needs a UI thread that runs calls for a worker.
 */
#include "framework/render/Font.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/render/FakeTextEngine.h"

namespace {

using core::Hooks;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Font;

// Holds the values the font services read. The service lambdas look at these members when called,
// so a test changes the language or the ratio by assigning and the next font call sees it.
class FontTest : public ::testing::Test {
  protected:
    // The order matters: both resets come first, since they would wipe the services and the
    // Japanese hook installed after them. The Config flags are switched off so that sizes stay
    // unlocalised unless a test asks otherwise.
    void SetUp() override {
        Font::ResetForTest();
        Hooks::Reset();
        SetLanguage(u"en-US");
        Font::GetServices().engine = [this] { return &engine; };
        Font::GetServices().languageCode = [this] { return code; };
        Font::GetServices().clearLayoutCache = [this] { ++cacheClears; };
        Font::GetServices().scaleRatio = [this] { return ratio; };
        savedLocalize = Config::LOCALIZE_FONT_SCALE;
        savedAsia = Config::ASIA_FONT_SCALE;
        Config::LOCALIZE_FONT_SCALE = false;
        Config::ASIA_FONT_SCALE = false;
    }
    void TearDown() override {
        Config::LOCALIZE_FONT_SCALE = savedLocalize;
        Config::ASIA_FONT_SCALE = savedAsia;
        Font::ResetForTest();
        Hooks::Reset();
    }
    // Sets the two things that must agree: the code the font service reports and the hook that
    // says whether the language is Japanese. The hook holds the answer worked out here, so
    // assigning code directly would leave it behind.
    void SetLanguage(const char16_t* c) {
        code = String(std::u16string_view(c));
        const bool ja = code.StartsWith(String(u"ja"));
        Hooks::Get().japanese = [ja] { return ja; };
    }

    testing_text::FakeTextEngine engine;
    String code;
    // Device pixels per screen unit in percent; at 100 the two are equal.
    float ratio = 100;
    // Counts the requests to empty the layout cache; tests compare differences, not totals.
    int cacheClears = 0;
    bool savedLocalize = false, savedAsia = false;
};

TEST_F(FontTest, NewFontIsTheSmallPresetAtTheRequestedScale) {
    Font f;
    EXPECT_EQ(f.GetSize(), Font::SIZE_SMALL);
    EXPECT_TRUE(f.IsPreset());
    EXPECT_EQ(f.GetHeight(), 12);
    EXPECT_EQ(f.GetStyle(), Font::STYLE_PLAIN);
    EXPECT_EQ(f.GetFace(), Font::FACE_PROPORTIONAL);

    // A font made after this call takes the scale in: 12 * 85 / 100 = 10.2, cut to 10.
    Font::SetScale(85);
    Font small;
    EXPECT_EQ(small.GetHeight(), 10);
    // Only face, size and style are compared.
    EXPECT_TRUE(small.Equals(f));
}

// With the flag set, 0, 1 and 2 name presets of 12, 24 and 30 pixels; without it, 2 means two
// pixels. A number that names no preset, such as 16, is a pixel height either way. The scale
// applies to both kinds: 24 at 85 % is 20.4, so 20.
TEST_F(FontTest, SizesFromPresetsAndPixelHeights) {
    struct Case {
        int scale, size;
        bool preset;
        int height;
    } cases[] = {{100, 2, true, 30}, {100, 2, false, 2}, {100, 16, true, 16}, {100, 16, false, 16},
                 {100, 1, true, 24}, {85, 0, true, 10},  {85, 24, false, 20}};
    for (const Case& c : cases) {
        Font::SetScale(c.scale);
        Font f;
        f.SetSize(c.size, c.preset);
        EXPECT_EQ(f.GetHeight(), c.height) << c.scale << " " << c.size << " " << c.preset;
        EXPECT_EQ(f.GetPixelSize(), c.height);
    }
}

// The font is made at scale 100 and adjusted at 85, so its height becomes 12 * 85 / 100 = 10. The
// 200 is only recorded, as 2.0, and does not enlarge the pixel size.
TEST_F(FontTest, AdjustFontSizeTakesANewRequestedScaleAndKeepsTheEngineSize) {
    Font f;
    Font::SetScale(85);
    f.AdjustFontSize(200);
    EXPECT_EQ(f.GetHeight(), 10);
    EXPECT_EQ(f.GetPixelSize(), 10);
    EXPECT_FLOAT_EQ(f.GetScale(), 2.0f);
}

// The usual result is five sixths of the size, rounded: 10 gives 8.33, so 8, and 9 gives 7.5, so
// 8. With the Asian setting on, Chinese and Korean codes in either letter case lose one pixel
// instead, 12 to 11. French with the setting on, and Chinese with it off, get the usual result.
TEST_F(FontTest, LocalisedSizes) {
    struct Case {
        bool asia;
        const char16_t* code;
        int used, localised;
    } cases[] = {{false, u"en-US", 30, 25}, {false, u"en-US", 24, 20}, {false, u"en-US", 12, 10},
                 {false, u"en-US", 10, 8},  {false, u"en-US", 9, 8},   {false, u"en-US", 6, 5},
                 {true, u"zh-TW", 30, 29},  {true, u"ZH-cn", 24, 23},  {true, u"ko-KR", 12, 11},
                 {true, u"fr-FR", 12, 10},  {false, u"zh-TW", 12, 10}};
    for (const Case& c : cases) {
        Config::ASIA_FONT_SCALE = c.asia;
        SetLanguage(c.code);
        Font f;
        f.SetSize(c.used, true);
        EXPECT_EQ(f.GetLocalizeScale(), c.localised) << c.used << " " << c.asia;
    }
}

// Walks through what decides: the Config flag is the default, the top of the pushed settings
// overrides it, and a lock, a size below 6 or a Japanese language turns scaling off. Each step
// changes one thing, so the order of the lines is part of the test.
TEST_F(FontTest, WhenTheLocalisationScaleApplies) {
    Font f;
    Config::LOCALIZE_FONT_SCALE = false;
    EXPECT_FALSE(f.IsNeedLocalizeScale());
    Config::LOCALIZE_FONT_SCALE = true;
    EXPECT_TRUE(f.IsNeedLocalizeScale());

    Font::PushLocalizeSetting(false);
    EXPECT_FALSE(f.IsNeedLocalizeScale());
    Font::PushLocalizeSetting(true);
    EXPECT_TRUE(f.IsNeedLocalizeScale());
    // Popping uncovers the false pushed before, not the Config flag.
    Font::PopLocalizeSetting();
    EXPECT_FALSE(f.IsNeedLocalizeScale());
    Font::ClearLocalizeSettings();
    Font::PopLocalizeSetting();  // empty: nothing
    EXPECT_TRUE(f.IsNeedLocalizeScale());

    Font::LockLocalizeSetting();
    EXPECT_FALSE(f.IsNeedLocalizeScale());
    Font::UnlockLocalizeSetting();

    // 5 and 6 name no preset, so they are pixel heights, one on each side of the limit.
    f.SetSize(5, true);
    EXPECT_FALSE(f.IsNeedLocalizeScale());
    f.SetSize(6, true);
    EXPECT_TRUE(f.IsNeedLocalizeScale());

    // The flag is on and the size is still 6, so only the language can cause the refusal.
    SetLanguage(u"ja-JP");
    EXPECT_FALSE(f.IsNeedLocalizeScale());
}

TEST_F(FontTest, LocalisedMeasuringShrinksOnceAndRestores) {
    Config::LOCALIZE_FONT_SCALE = true;
    Font f;
    // Localising takes 12 down to 10, and each letter advances half of that: 5 + 5 = 10. The
    // smaller size lasts only for the measuring, so the height read afterwards is 12 again.
    EXPECT_FLOAT_EQ(f.StringWidthF(String(u"AB")), 10.0f);  // two units at 10 px
    EXPECT_EQ(engine.measures.back().pixelSize, 10);
    EXPECT_EQ(f.GetHeight(), 12);
    EXPECT_EQ(f.GetSize(), Font::SIZE_SMALL);

    // The font scale applies to the localised size once more.
    Font::SetScale(50);
    Font half;
    half.SetSize(24, true);  // 12 px
    half.StringWidthF(String(u"A"));
    EXPECT_EQ(engine.measures.back().pixelSize, 5);  // 10 * 50 %

    Font::LockLocalizeSetting();
    // Unlocalised, each letter takes 6 of the 12 pixels. The font also keeps the scale it was made
    // with: the 50 set above leaves it at 12.
    EXPECT_FLOAT_EQ(f.StringWidthF(String(u"AB")), 12.0f);
    Font::UnlockLocalizeSetting();
    SetLanguage(u"ja-JP");
    EXPECT_FLOAT_EQ(f.StringWidthF(String(u"AB")), 12.0f);
}

TEST_F(FontTest, MeasuresAtDeviceResolutionInScreenUnits) {
    ratio = 150;
    Font f;
    // The engine is asked at 12 * 150 / 100 = 18 pixels, where the kana takes 18 and the letter 9.
    // The sum of 27 is brought back to screen units: 27 * 100 / 150 = 18. Measuring at 12 and
    // skipping the conversion would give the same total here, so the engine's pixel size is
    // checked as well.
    EXPECT_FLOAT_EQ(f.StringWidthF(String(u"あA")), (18.0f + 9.0f) * 100 / 150);
    EXPECT_EQ(engine.measures.back().pixelSize, 18);
    EXPECT_EQ(f.GetPixelSize(), 12);
    EXPECT_EQ(f.StringWidth(String(u"あA")), 18);
}

TEST_F(FontTest, SpacesMeasureAsDots) {
    Font f;
    // At 12 pixels this is 6 + 3 + 6 + 3 + 3 = 21. Spaces measured as themselves would take 3.6
    // each and give 22.8, so the trailing ones count too.
    EXPECT_FLOAT_EQ(f.StringWidthF(String(u"a b  ")), f.StringWidthF(String(u"a.b..")));
    EXPECT_EQ(engine.measures.back().text, "a.b..");
}

TEST_F(FontTest, MeasuredTextReachesTheEngineAsUtf8) {
    // In turn: the buffer grows past a short text and a long one's bytes
    // don't linger behind a short one.
    const std::u16string longText(40, u'\u3042');
    std::string longUtf8;
    for (int i = 0; i < 40; ++i)
        longUtf8 += "\xE3\x81\x82";
    // A surrogate pair becomes one four-byte character, and a half without its partner becomes
    // U+FFFD, bytes EF BF BD, whether at the start, the end or alone. The expected text with the
    // lone halves is split into two literals because 'a' is a hex digit and would otherwise be
    // read as part of the escape before it.
    struct Case {
        std::u16string text;
        std::string utf8;
    } cases[] = {
        {u"a", "a"},
        {longText, longUtf8},
        {u"\u00E9 \u3042", "\xC3\xA9.\xE3\x81\x82"},
        {u"\U0001F600x", "\xF0\x9F\x98\x80x"},
        {std::u16string(u"\xD800") + u"a\xDC00",
         "\xEF\xBF\xBD"
         "a\xEF\xBF\xBD"},  // lone halves
        {u"\xD83D", "\xEF\xBF\xBD"},
    };
    Font f;
    for (const Case& c : cases) {
        f.StringWidthF(String(std::u16string_view(c.text)));
        EXPECT_EQ(engine.measures.back().text, c.utf8);
    }
}

TEST_F(FontTest, NullTextAndDisposedFontMeasureZero) {
    Font f;
    EXPECT_EQ(f.StringWidthF(String()), 0.0f);
    f.Dispose();
    EXPECT_EQ(f.StringWidth(String(u"abc")), 0);
    // Both zeros come from the font itself: the engine was not asked to measure anything.
    EXPECT_TRUE(engine.measures.empty());
}

// The width has to belong to the text that will be shown, so the translation is looked up first
// and its space then turned into a dot. With LT_DISABLE_TEXTLAYOUT set, the key itself is
// measured.
TEST_F(FontTest, MeasuringTranslatesUnlessDisabled) {
    Hooks::Get().translateText = [](const String& t, bool) {
        return t == String(u"key") ? String(u"longer text") : t;
    };
    Font f;
    f.StringWidthF(String(u"key"));
    EXPECT_EQ(engine.measures.back().text, "longer.text");
    Font::LT_DISABLE_TEXTLAYOUT = true;
    f.StringWidthF(String(u"key"));
    EXPECT_EQ(engine.measures.back().text, "key");
}

// The code is trimmed and lowercased, then tried whole, by its language part and at last without a
// suffix. Japanese adds its own font before that last step, so "ja-JP" asks for the same path
// twice. No font is present, so every attempt fails and the engine records the full search order.
TEST_F(FontTest, FontPathsByLanguageCode) {
    struct Case {
        const char16_t* code;
        std::vector<std::string> paths;
    } cases[] = {
        {u"zh-TW", {"Fonts/default-zh-tw", "Fonts/default-zh", "Fonts/default"}},
        {u"ja-JP",
         {"Fonts/default-ja-jp", "Fonts/default-ja", "Fonts/default-ja", "Fonts/default"}},
        {u" Fr ", {"Fonts/default-fr", "Fonts/default"}},
    };
    for (const Case& c : cases) {
        // Each round starts with no default font remembered from the one before. The reset also
        // drops the services, which is why the two needed here are set again.
        Font::ResetForTest();
        Font::GetServices().engine = [this] { return &engine; };
        Font::GetServices().languageCode = [this] { return code; };
        SetLanguage(c.code);
        engine.loads.clear();
        EXPECT_EQ(Font::GetDefaultGUIFont(), nullptr);
        EXPECT_EQ(engine.loads, c.paths);
    }
}

TEST_F(FontTest, LanguageChangeSwitchesEarlierFontsAndEmptiesTheLayoutCache) {
    engine.present = {"Fonts/default", "Fonts/default-ja"};
    SetLanguage(u"ja-JP");
    Font f;
    ASSERT_NE(f.Asset(), nullptr);
    EXPECT_EQ(f.Asset()->Name(), "Fonts/default-ja");
    EXPECT_EQ(Font::GetFontKey(nullptr), String(u"*"));

    // The count so far is kept because making the first font may already have emptied the cache.
    const int clears = cacheClears;
    SetLanguage(u"en-US");
    // Nothing happens at the language change itself; the next measuring notices it, swaps the font
    // and empties the cache once.
    f.StringWidthF(String(u"x"));
    EXPECT_EQ(cacheClears, clears + 1);
    EXPECT_EQ(f.Asset()->Name(), "Fonts/default");
    EXPECT_EQ(engine.measures.back().font->Name(), "Fonts/default");

    // Back again: the old default is valid once more and no longer swapped.
    SetLanguage(u"ja-JP");
    // A new font takes the Japanese default at once, and measuring with it must not replace it by
    // the one used in between.
    Font g;
    EXPECT_EQ(g.Asset()->Name(), "Fonts/default-ja");
    g.StringWidthF(String(u"x"));
    EXPECT_EQ(g.Asset()->Name(), "Fonts/default-ja");
}

// The start-up makes fonts before the host has a text engine: once there is
// one, they measure in its default font, not in none.
TEST_F(FontTest, FontsMadeBeforeTheEngineTakeTheDefaultOnceItIsThere) {
    engine.present = {"Fonts/default"};
    // The service reads this pointer at each call, so assigning it later makes the engine appear
    // to a font that already exists.
    host::TextEngine* current = nullptr;
    Font::GetServices().engine = [&current] { return current; };
    Font early;
    EXPECT_EQ(early.Asset(), nullptr);
    EXPECT_EQ(early.StringWidthF(String(u"abc")), 0);

    current = &engine;
    EXPECT_GT(early.StringWidthF(String(u"abc")), 0);
    ASSERT_NE(early.Asset(), nullptr);
    EXPECT_EQ(early.Asset()->Name(), "Fonts/default");
    EXPECT_EQ(engine.measures.back().font->Name(), "Fonts/default");
    Font later;
    ASSERT_NE(later.Asset(), nullptr);
    EXPECT_EQ(later.Asset()->Name(), "Fonts/default");
}

namespace stamped {
// Plain functions rather than lambdas, because the stamp is registered together with the address
// of the function it speaks for. The asked counter shows how often the code was really fetched.
String code;
uint64_t stamp = 1;
int asked = 0;
String Code() {
    ++asked;
    return code;
}
uint64_t Stamp() {
    return stamp;
}
}  // namespace stamped

TEST_F(FontTest, TheDefaultFontAsksTheCodeOnlyWhenItsStampMoves) {
    engine.present = {"Fonts/default", "Fonts/default-ja"};
    stamped::code = String(u"en-US");
    stamped::asked = 0;
    Font::GetServices().languageCode = &stamped::Code;
    // Pairs the code function with its stamp: while the stamp stands still, the code fetched
    // before can be used again.
    Font::GetServices().languageCodeStamp = {&stamped::Code, &stamped::Stamp};
    Font f;
    EXPECT_EQ(f.Asset()->Name(), "Fonts/default");
    const int asked = stamped::asked, clears = cacheClears;
    for (int i = 0; i < 3; ++i)
        f.StringWidthF(String(u"x"));
    // Three measurings with an unmoved stamp fetch the code no further time.
    EXPECT_EQ(stamped::asked, asked);

    // The code and the Japanese hook both change before the stamp moves, so the one fetch that
    // follows finds the new language complete.
    SetLanguage(u"ja-JP");
    stamped::code = String(u"ja-JP");
    ++stamped::stamp;
    f.StringWidthF(String(u"x"));
    EXPECT_EQ(stamped::asked, asked + 1);
    EXPECT_EQ(f.Asset()->Name(), "Fonts/default-ja");
    EXPECT_EQ(cacheClears, clears + 1);

    // A code of another function is asked every time, the stamp left aside.
    Font::GetServices().languageCode = [this] { return code; };
    SetLanguage(u"en-US");
    f.StringWidthF(String(u"x"));
    EXPECT_EQ(f.Asset()->Name(), "Fonts/default");
}

TEST_F(FontTest, SetAndCopy) {
    Font a;
    a.SetSize(Font::SIZE_LARGE, true);
    a.SetStyle(Font::STYLE_BOLD);
    a.SetFace(Font::FACE_MONOSPACE);
    a.SetTextColor(0xFF112233);
    a.AdjustFontSize(200);

    Font::SetScale(50);
    Font set;
    set.Set(a);
    // Set takes over size and style but works the height out at the receiver's own scale: 30 * 50
    // / 100 = 15. The face is not taken over.
    EXPECT_EQ(set.GetHeight(), 15);  // its own scale
    EXPECT_EQ(set.GetFace(), Font::FACE_PROPORTIONAL);
    EXPECT_EQ(set.GetFontStyle(), host::FontStyle::Bold);

    Font copy;
    copy.Copy(a);
    // Copy takes the finished values, so the height stays 30 although the current scale is 50, and
    // face, colour and recorded scale come along.
    EXPECT_EQ(copy.GetHeight(), 30);
    EXPECT_EQ(copy.GetFace(), Font::FACE_MONOSPACE);
    EXPECT_EQ(copy.GetTextColor(), 0xFF112233u);
    EXPECT_FLOAT_EQ(copy.GetScale(), 2.0f);
}

// A worker's font call runs on the UI thread with every call made inside it,
// also while the UI thread is inside a font call of its own.
TEST(FontThreads, AWorkersCallWaitsForTheUiThreadThatIsInsideOne) {
    apptest::Rig rig;
    rig.host->Run(1);
    Font::ResetForTest();
    testing_text::FakeTextEngine engine;
    const std::thread::id ui = std::this_thread::get_id();
    // armed keeps the language hook from stalling while the fonts are made. uiInside and
    // workerCalling then let the two threads wait for each other, and done ends the frame loop.
    std::atomic<bool> armed{false}, uiInside{false}, workerCalling{false}, done{false};
    std::mutex lock;
    std::vector<std::thread::id> where;
    Font::GetServices().engine = [&] { return &engine; };
    // Asked for the default font, inside every measuring.
    Font::GetServices().languageCode = [&] {
        {
            // The lock covers only the list and is released before the wait below, so a call on
            // the wrong thread could still be recorded meanwhile.
            std::lock_guard g(lock);
            where.push_back(std::this_thread::get_id());
        }
        // Only the UI thread's first armed call stops here. It waits up to about two seconds for
        // the worker to announce its call, then 20 milliseconds more so that the call is under way
        // while this one is still open.
        if (armed && std::this_thread::get_id() == ui && !uiInside.exchange(true)) {
            for (int i = 0; i < 2000 && !workerCalling; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return String(u"en-US");
    };
    Font mine, theirs;
    std::thread worker([&] {
        while (!uiInside)
            std::this_thread::yield();
        workerCalling = true;
        theirs.StringWidthF(String(u"ab"));
        done = true;
    });
    armed = true;
    mine.StringWidthF(String(u"ab"));
    // Frames have to keep running here: the worker's measuring is carried out by the UI thread, so
    // joining straight away would leave both waiting.
    EXPECT_TRUE(rig.RunUntil([&] { return done.load(); }));
    worker.join();
    // The services capture locals of this test by reference, so they are dropped before those go
    // out of scope, and after the worker has ended.
    Font::ResetForTest();
    // An empty list would pass the loop below, so a minimum number of recorded calls is required
    // first.
    ASSERT_GE(where.size(), 4u);
    for (const std::thread::id& t : where)
        EXPECT_EQ(t, ui);
}

}  // namespace
