/*
 * Tests the state that Language answers from: the base language, the code of the loaded pack, the
 * translation switch and the hooks through which other layers reach them. The base language is
 * fixed by the first question, so tests set the configuration before asking and reset the layer to
 * choose again. The pack is shared by all threads and is replaced as a whole, while the resource
 * language switch belongs to one thread. The thread tests therefore check both that changes arrive
 * and that they stay apart.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Exception.h"
#include "tests/framework/lang/LanguageFixture.h"

namespace sweetshop::test {
namespace {

using java::util::JLocale;

// Japanese is chosen for ja and ja-JP, and for any listed locale when translation is off; ja-US
// counts as English.
TEST_F(LanguageTest, BaseLanguageFollowsLocaleAndSwitchesOnce) {
    struct Case {
        const char16_t* locale;
        bool translate;
        int32_t expected;
    };
    const Case cases[] = {
        {u"ja-JP", true, Language::JAPANESE},  {u"ja", true, Language::JAPANESE},
        {u"ja-US", true, Language::ENGLISH},   {u"en-US", true, Language::ENGLISH},
        {u"en-US", false, Language::JAPANESE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(core::String(std::u16string_view(c.locale))));
        // Has to come before the preference is set, because it also resets the hooks that hold it.
        ResetLanguageLayer();
        core::Hooks::Get().setPrefString(u"LANGUAGE_EMULATION",
                                         core::String(std::u16string_view(c.locale)));
        // With -1 the build names no language, and the choice is left to the locale.
        Config::LANGUAGE = -1;
        Config::TRANSLATE = c.translate;
        EXPECT_EQ(Language::Get(), c.expected);
        // Chosen once: later configuration is ignored, the override is not.
        Config::LANGUAGE = 1 - c.expected;
        EXPECT_EQ(Language::Get(), c.expected);
        // Unlike the configuration, this override is looked at on every call and wins over the
        // language already chosen.
        tovel::vanta::util::lang::State().priorityLanguage = 1 - c.expected;
        EXPECT_EQ(Language::Get(), 1 - c.expected);
    }
}

TEST_F(LanguageTest, LocaleLanguageIsJapaneseOnlyForJaAndJaJp) {
    EXPECT_EQ(Language::Get(JLocale::JAPAN), Language::JAPANESE);
    EXPECT_EQ(Language::Get(core::New<JLocale>(u"ja", u"")), Language::JAPANESE);
    EXPECT_EQ(Language::Get(core::New<JLocale>(u"ja", u"US")), Language::ENGLISH);
    // A null locale is answered with English and does not throw.
    EXPECT_EQ(Language::Get(nullptr), Language::ENGLISH);
}

// The code is compared without regard to case. Only exactly zh-CN is Chinese; any other code
// listed with zh, even zh-cn-x, is TraditionalChinese. The remaining codes go by the part before
// the region, and an unlisted language such as vi is Other.
TEST_F(LanguageTest, LanguageOfPackCode) {
    using L = Language::Languages;
    struct Case {
        const char16_t* code;
        L expected;
    };
    const Case cases[] = {
        {u"zh-SG", L::TraditionalChinese},
        {u"zh-CN", L::Chinese},
        {u"ZH-cn", L::Chinese},
        {u"zh-cn-x", L::TraditionalChinese},
        {u"zh", L::TraditionalChinese},
        {u"pt-BR", L::Portuguese},
        {u"vi", L::Other},
        {u"EN-gb", L::English},
        {u"ko-KR", L::Korean},
        {u"tr", L::Turkish},
        {u"ja-JP", L::Japanese},
    };
    Base(Language::ENGLISH);
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(core::String(std::u16string_view(c.code))));
        SetPackCode(c.code);
        EXPECT_EQ(Language::GetLanguage(), c.expected);
    }
    // With an empty code the base language answers, which was set to English above.
    SetPackCode(u"");
    EXPECT_EQ(Language::GetLanguage(), L::English);
}

// IsUSA needs the en-US code and translation switched on; a zh-TW pack alone turns it off.
// Calendar and text layout are separate questions: zh-TW has both in the Japanese style, ko-KR
// only the calendar.
TEST_F(LanguageTest, CodeAndUsaOnEnglishBaseWithoutPack) {
    Base(Language::ENGLISH);
    EXPECT_EQ(U8(Language::GetLanguageCode()), "en-US");
    EXPECT_TRUE(Language::IsUSA());
    EXPECT_FALSE(Language::IsJapaneseStyleTextLayout());
    Language::TranslateEnable(false);
    EXPECT_FALSE(Language::IsUSA());
    Language::TranslateEnable(true);
    SetPackCode(u"zh-TW");
    EXPECT_FALSE(Language::IsUSA());
    EXPECT_TRUE(Language::IsJapaneseStyleCalendar());
    EXPECT_TRUE(Language::IsJapaneseStyleTextLayout());
    SetPackCode(u"ko-KR");
    EXPECT_TRUE(Language::IsJapaneseStyleCalendar());
    EXPECT_FALSE(Language::IsJapaneseStyleTextLayout());
}

// The fonts skip asking the code while its stamp stands: every change of
// the code must move it.
TEST_F(LanguageTest, TheCodeStampMovesWithTheCode) {
    Base(Language::ENGLISH);
    // Held by reference, so the steps change the live state directly without passing through a
    // Language setter.
    auto& priority = tovel::vanta::util::lang::State().priorityLanguage;
    // The code goes from en-US to ko-KR, fr-FR, back to en-US for the empty pack code, to ja-JP by
    // the override, and to en-US again when that is lifted.
    const std::function<void()> steps[] = {
        [] { SetPackCode(u"ko-KR"); }, [] { SetPackCode(u"fr-FR"); },
        [] { SetPackCode(u""); },      [&] { priority = Language::JAPANESE; },
        [&] { priority = -1; },
    };
    std::string code = U8(Language::GetLanguageCode());
    uint64_t stamp = Language::LanguageCodeStamp();
    EXPECT_NE(stamp, 0u);
    for (const auto& step : steps) {
        step();
        const std::string now = U8(Language::GetLanguageCode());
        // Asserted first, since a step that leaves the code as it was would say nothing about the
        // stamp.
        ASSERT_NE(now, code);
        EXPECT_NE(Language::LanguageCodeStamp(), stamp) << now;
        code = now;
        stamp = Language::LanguageCodeStamp();
    }
}

TEST_F(LanguageTest, JapaneseBaseHasJapaneseCodeAndFolder) {
    Base(Language::JAPANESE);
    EXPECT_EQ(U8(Language::GetLanguageCode()), "ja-JP");
    EXPECT_FALSE(Language::IsUSA());
    EXPECT_EQ(U8(Language::GetFolder()), "Japanese.lproj");
    EXPECT_EQ(U8(Language::GetFolder(Language::ENGLISH)), "English.lproj");
    // Only 0 and 1 are languages with a folder; a value on either side throws.
    EXPECT_THROW(Language::GetFolder(2), core::IndexOutOfRangeException);
    EXPECT_THROW(Language::GetFolder(-1), core::IndexOutOfRangeException);
}

// The end of the package name decides, in any case and with an optional L behind it. In the rows
// with such an ending and number 1, the base is the opposite of the answer, so the result cannot
// come from it. Number 122 turns the answer of the name round, and number 8 gives true for a name
// without an ending.
TEST_F(LanguageTest, JapanesePackageFromPackageNameAndPid) {
    struct Case {
        const char16_t* name;  // null: the phone gives none
        int32_t pid;
        int32_t base;
        bool expected;
    };
    const Case cases[] = {
        {u"com.shop.ja", 1, Language::ENGLISH, true},
        {u"com.shop.JAL", 1, Language::ENGLISH, true},
        {u"com.shop.en", 1, Language::JAPANESE, false},
        {u"com.shop.enL", 1, Language::JAPANESE, false},
        {u"com.shop.en", 122, Language::JAPANESE, true},
        {u"com.shop.ja", 122, Language::ENGLISH, false},
        {u"com.shop", 8, Language::ENGLISH, true},
        {u"com.shop", 1, Language::ENGLISH, false},
        {nullptr, 1, Language::ENGLISH, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? U8(core::String(std::u16string_view(c.name))) : "null");
        ResetLanguageLayer();
        Base(c.base);
        Config::PID = c.pid;
        const core::String name =
            c.name ? core::String(std::u16string_view(c.name)) : core::String();
        // The name is captured by value, as the service stays installed after this pass of the
        // loop has ended.
        Language::GetServices().packageName = [name] { return name; };
        EXPECT_EQ(Language::JapanesePackage(), c.expected);
    }
}

// Translation is on after a reset, so the first call changes nothing and must not clear. Of the
// two calls with false only the first is a change, which makes one clearing in all.
TEST_F(LanguageTest, TranslateEnableEmptiesLayoutCacheOnlyOnChange) {
    int cleared = 0;
    Language::GetServices().clearLayoutCache = [&cleared] { ++cleared; };
    Language::TranslateEnable(true);
    EXPECT_EQ(cleared, 0);
    Language::TranslateEnable(false);
    Language::TranslateEnable(false);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(Language::TranslateEnable());
}

TEST_F(LanguageTest, UseResourceLanguageIsPerThread) {
    Language::UseResourceLanguage(false);
    bool other = false;
    std::thread([&other] { other = Language::UseResourceLanguage(); }).join();
    EXPECT_TRUE(other);
    EXPECT_FALSE(Language::UseResourceLanguage());
    // The value belongs to this thread, on which the next tests run too.
    Language::UseResourceLanguage(true);
}

// Eight threads ask for the language before it has been chosen. Each must see the finished choice,
// so a thread that got a half-made or different answer would leave the count below 8.
TEST_F(LanguageTest, BaseLanguageChosenOnceUnderThreads) {
    core::Hooks::Get().setPrefString(u"LANGUAGE_EMULATION", u"en-US");
    std::vector<std::thread> threads;
    std::atomic<int> english{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&english] { english += Language::Get() == Language::ENGLISH; });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(english.load(), 8);
}

// Each thread keeps its own look at the pack: a replacement made on any
// thread must reach a thread that has looked before, and a reader holding
// the old pack keeps it whole.
TEST_F(LanguageTest, PackReplacedOnOneThreadReachesTheOthers) {
    SetPackCode(u"ko-KR");
    // Keeps the two threads in order: at 1 the reader has looked at the first pack, at 2 the main
    // thread has replaced it.
    std::atomic<int> step{0};
    std::string seenBefore, seenAfter, heldAfter;
    std::thread reader([&] {
        // This shared pointer keeps the first pack alive after the replacement, so its code can
        // still be read at the end.
        const std::shared_ptr<const tovel::vanta::util::lang::PackState> held =
            tovel::vanta::util::lang::Pack();
        seenBefore = U8(Language::GetLanguageCode());
        step = 1;
        while (step.load() != 2)
            std::this_thread::yield();
        seenAfter = U8(Language::GetLanguageCode());
        heldAfter = U8(held->code);
    });
    // Without this wait the reader's first look could come after the replacement, and a stale view
    // would go unnoticed.
    while (step.load() != 1)
        std::this_thread::yield();
    SetPackCode(u"fr-FR");
    step = 2;
    // The strings are ordinary ones written by the reader; only after the join may this thread
    // read them.
    reader.join();
    EXPECT_EQ(seenBefore, "ko-KR");
    EXPECT_EQ(seenAfter, "fr-FR");
    EXPECT_EQ(heldAfter, "ko-KR");
    EXPECT_EQ(U8(tovel::vanta::util::lang::Pack()->code), "fr-FR");
    namespace lang = tovel::vanta::util::lang;
    // Storing null leaves an empty pack in place, so callers of Pack can use the result without a
    // null check.
    lang::StorePack(nullptr);
    EXPECT_NE(lang::Pack(), nullptr);
    EXPECT_TRUE(core::String::IsNullOrEmpty(lang::PackCode()));
}

// Other layers reach Language only through these function tables, so each answer is asked for
// through the hook. Translation is switched off last, because the lookups before it need it on.
TEST_F(LanguageTest, InstalledHooksReachTheLanguage) {
    Base(Language::ENGLISH);
    Language::InstallHooks();
    EXPECT_FALSE(core::Hooks::Get().japanese());
    EXPECT_EQ(U8(core::Hooks::TranslateText(u"はい")), "Yes");
    // The shorthand translates a TAB text cell by cell: only the placeholder
    // filler asks for the text as it is.
    Language::SetTextTable(MakeRows({{u"赤", u"Red"}, {u"青", u"Blue"}}));
    EXPECT_EQ(U8(core::Hooks::TranslateText(u"赤\t青")), "Red\tBlue");
    // With false the text is taken as one piece; no row matches the whole of it, so it comes back
    // unchanged.
    EXPECT_EQ(U8(core::Hooks::TranslateText(u"青\t赤", false)), "青\t赤");
    auto& app = tovel::vanta::ui::AppHooks::Get();
    EXPECT_EQ(app.languageGet(), Language::ENGLISH);
    // The change made through the hook has to show both in Language itself and in the hook that
    // reads it back.
    app.setTranslateEnable(false);
    EXPECT_FALSE(Language::TranslateEnable());
    EXPECT_FALSE(app.getTranslateEnable());
}

}  // namespace
}  // namespace sweetshop::test
