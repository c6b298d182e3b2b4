/*
 * Checks how the language layer finds a translation: the rewrites a text goes through before it is
 * matched against rows, the cache of answers, the filling of placeholders, and the choice among
 * Japanese, English and pack-coded cells. A test sets the base language, usually loads rows, then
 * asks through the static calls of Language and compares the answers, mostly as UTF-8. The
 * language state is shared, so loops that change the base or the switches per case reset the layer
 * first. Loading a new table leaves cached answers standing, so a test must let twenty frames pass
 * or clear the cache before it expects the new rows to show. The allocation tests compare two
 * readings of one global counter, so everything done between the readings counts.
 */
#include "tests/CountingNew.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/core/Exception.h"
#include "tests/framework/lang/LanguageFixture.h"

namespace sweetshop::test {
namespace {

// One look-up with its expected answer. The two switches come last and default to true, so a case
// names them only to turn one off; turning off translateEnable means spelling out tabCheck too.
struct RewriteCase {
    const char* name;
    std::u16string_view input;
    std::u16string_view expected;
    bool tabCheck = true;
    bool translateEnable = true;
};

// Every case runs over the same small English table on an English base.
TEST_F(LanguageTest, RewritesFindTheirRows) {
    // Two cases show that the yen rewrite does not depend on a translation being found: it still
    // happens with tabCheck off and with translation off. The cell-by-cell case also shows that
    // spaces around a cell are dropped, since " 赤 " finds the row for "赤".
    const RewriteCase cases[] = {
        {"backslash becomes yen", u"a\\b", u"a\u00A5b"},
        {"backslash key found", u"\u30c6\\\u30c8", u"Te"},
        {"upper-case colour tag lowered", u"<co=FF0000>\u8d64</co>", u"Red tag"},
        {"mixed-case colour tag kept", u"<co=Ff0000>\u8d64</co>", u"<co=Ff0000>\u8d64</co>"},
        {"position prefix set aside", u"<po=c>\u8d64", u"<po=c>Red"},
        {"trailing closing tags peeled", u"<co=ff0000><si=2>\u8d64</si></co>",
         u"Red size</si></co>"},
        {"line break found as <br>", u"\u4e00\n\u4e8c", u"One two"},
        {"CR LF found as <br>", u"\u4e00\r\n\u4e8c", u"One two"},
        {"TAB text cell by cell", u" \u8d64 \t\u9752", u"Red\tBlue"},
        {"TAB text unchanged without tabCheck", u"\u8d64\\\t\u9752", u"\u8d64\u00A5\t\u9752",
         false},
        {"whole TAB row wins over cells", u"\u8d64\t\u9752\t\u9ec4", u"Three\tcells"},
        {"force mark stripped, untranslated", u"\b\u8d64\b", u"\u8d64"},
        {"translation off", u"\u8d64\\", u"\u8d64\u00A5", true, false},
        {"unknown text unchanged", u"\u306a\u3044", u"\u306a\u3044"},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round: the cases ask for overlapping texts under different switches, and
        // an answer or a disabled switch left from one case would decide the next.
        ResetLanguageLayer();
        Base(Language::ENGLISH);
        // The "Red size" row has no closing tags, so its input matches only once both are peeled
        // off, and they return behind the answer. The "Red tag" row does carry its closing tag and
        // is matched whole. The three-cell row spells its tabs as a backslash and a t, while the
        // input and the expected answer hold real TABs.
        Language::SetTextTable(MakeRows({
            {u"\u8d64", u"Red"},
            {u"\u9752", u"Blue"},
            {u"\u30c6\\\u30c8", u"Te"},
            {u"<co=ff0000>\u8d64</co>", u"Red tag"},
            {u"<co=ff0000><si=2>\u8d64", u"Red size"},
            {u"\u4e00<br>\u4e8c", u"One two"},
            {u"\u8d64\\t\u9752\\t\u9ec4", u"Three\\tcells"},
        }));
        Language::TranslateEnable(c.translateEnable);
        EXPECT_EQ(U8(Language::TranslateText(core::String(c.input), c.tabCheck)),
                  U8(core::String(c.expected)));
    }
}

// A colour value of digits and capitals is lowered, the rest kept, in one new
// text; a text with none is handed back as it came.
TEST_F(LanguageTest, ColourTagsLoweredIntoOneNewText) {
    namespace lang = tovel::vanta::util::lang;
    struct Case {
        std::u16string_view input, expected;
        // True accepts any capital A to Z in a colour value; false accepts only hex digits, so
        // "ZZ" is then left as it is.
        bool lettersAtoZ = true;
    };
    // A value that fails does not end the scan: in "<co=Ab12>q<co=FF>" the first tag is kept and
    // the second still lowered, and in "<co=<co=FF>" the inner tag is found although the outer one
    // never closes. The tag name itself must be in small letters, so "<CO=FF>" is passed over.
    const Case cases[] = {
        {u"<co=FF00AA>a</co>", u"<co=ff00aa>a</co>"},
        {u"<co=A>", u"<co=a>"},  // short: held inline
        {u"x<co=0000FF>\u6240</co>y<co=AB12CD>z</co>",
         u"x<co=0000ff>\u6240</co>y<co=ab12cd>z</co>"},
        {u"<co=Ab12>q<co=FF>", u"<co=Ab12>q<co=ff>"},  // a small letter ends the value
        {u"<co=ZZ>q</co>", u"<co=zz>q</co>"},
        {u"<co=ZZ>q</co><co=FF>r", u"<co=ZZ>q</co><co=ff>r", false},   // Z is no hex digit
        {u"<co=FF q</co><co=>x<co=FF", u"<co=FF q</co><co=>x<co=FF"},  // not tags
        {u"<co=<co=FF>", u"<co=<co=ff>"},
        {u"<CO=FF><co=0000ff>", u"<CO=FF><co=0000ff>"},
    };
    for (const Case& c : cases) {
        const core::String in(c.input);
        SCOPED_TRACE(U8(in));
        EXPECT_EQ(U8(lang::LowerColourTags(in, c.lettersAtoZ)), U8(core::String(c.expected)));
    }
    // Built before the counter is read, so that its own storage is not counted. At 25 units it
    // stands for the longer texts, unlike the short one in the table above.
    const core::String tagged(u"<co=0000FF>\u6240\u6301\u91d1</co>1,234\uff27");
    int64_t before = allocations.load();
    const core::String lowered = lang::LowerColourTags(tagged, true);
    // The single allocation is the result's own storage; a second one would mean an intermediate
    // copy, or a new text for each tag.
    EXPECT_EQ(allocations.load() - before, 1);
    const core::String small(u"<co=0000ff>\u6240\u6301\u91d1</co>1,234\uff27");
    before = allocations.load();
    const core::String kept = lang::LowerColourTags(small, true);
    EXPECT_EQ(allocations.load() - before, 0);
    // Equal data pointers show that the result shares the characters of the input, which equal
    // contents alone would not prove.
    EXPECT_EQ(kept.view().data(), small.view().data());
    EXPECT_EQ(U8(lowered), U8(small));
}

TEST_F(LanguageTest, ForceMarkKeepsTextTranslatableWhileForcedTranslationIsOn) {
    Base(Language::ENGLISH);
    Language::SetTextTable(MakeRows({{u"\u8d64", u"Red"}}));
    // With this flag off, the same input comes back as the bare "赤", as the force mark case in the
    // rewrite table expects. With it on, the marks are still stripped but the text inside is
    // looked up.
    tovel::vanta::util::lang::State().forceTranslateEnable = true;
    EXPECT_EQ(U8(Language::TranslateText(u"\b\u8d64\b")), "Red");
}

TEST_F(LanguageTest, CacheServesRepeatsAndForgetsAfterTwentyFrames) {
    Base(Language::ENGLISH);
    Language::SetTextTable(MakeRows({{u"\u8d64", u"Red"}}));
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Red");
    // A new table does not reach a text still cached: it was translated once.
    Language::SetTextTable(MakeRows({{u"\u8d64", u"Rouge"}}));
    // Moves one frame on before the repeat, so that the hit has to renew the entry. Without
    // renewal the entry would be 1 + 19 = 20 frames old after the loop and already gone when the
    // size is expected to be 1.
    NextFrame();
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Red");
    for (int i = 0; i < 19; ++i)
        NextFrame();
    EXPECT_EQ(Language::TranslateCacheSize(), 1);
    // The twentieth frame since the last look-up is the one that drops the entry. Asking for the
    // size in between does not count as a use.
    NextFrame();
    EXPECT_EQ(Language::TranslateCacheSize(), 0);
    // With the entry gone, the text is looked up afresh and the second table answers at last.
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Rouge");
}

// A caller that keeps an answer and asks again only when the stamp moves
// sees what asking every frame would: the entry never expires meanwhile, and
// a clear of the cache moves the stamp.
TEST_F(LanguageTest, AnAnswerKeptWhileTheStampHoldsIsEveryFramesAnswer) {
    Base(Language::ENGLISH);
    Language::SetTextTable(MakeRows({{u"\u8d64", u"Red"}}));
    // Read before the look-up, so that a move of the stamp from here on makes the loop ask again.
    uint64_t stamp = Language::TranslateStamp();
    core::String kept = Language::TranslateText(u"\u8d64");
    Language::SetTextTable(MakeRows({{u"\u8d64", u"Rouge"}}));  // the cached answer stands
    int asked = 0;
    for (int i = 0; i < 100; ++i) {
        NextFrame();
        // Asking again renews the entry. If the stamp held still for longer than an entry lives,
        // the entry would expire unseen and the next answer would be "Rouge", which the assertion
        // below would catch.
        if (Language::TranslateStamp() != stamp) {
            stamp = Language::TranslateStamp();
            kept = Language::TranslateText(u"\u8d64");
            ++asked;
        }
        ASSERT_EQ(U8(kept), "Red") << i;
    }
    // Bounds the other side: a stamp that moved every frame would pass the check in the loop but
    // save the caller nothing. Seven moves in 100 frames is about one in every fourteen, inside
    // the twenty frames an entry lives.
    EXPECT_LE(asked, 7);
    Language::ClearTranslateCache();
    // The loop leaves the variable equal to the current stamp and no frame has passed since, so a
    // difference here can only come from the clear.
    EXPECT_NE(Language::TranslateStamp(), stamp);
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Rouge");
}

// An expired entry's room holds the next text: it must answer for that
// text alone, longer or shorter, and never with what it held before.
TEST_F(LanguageTest, AnExpiredEntryServesOnlyTheTextItHoldsNow) {
    Base(Language::ENGLISH);
    Language::SetTextTable(MakeRows({{u"\u8d64", u"Red"}, {u"\u9752\u3044\u7a7a", u"Blue sky"}}));
    EXPECT_EQ(U8(Language::TranslateText(u"\u9752\u3044\u7a7a")), "Blue sky");
    EXPECT_EQ(U8(Language::LT(u"<0>\u500b", 12)), "12");
    for (int i = 0; i < 20; ++i)
        NextFrame();
    // An assertion, because the rest means something only if the old entries have really expired
    // and their room is free to be used again.
    ASSERT_EQ(Language::TranslateCacheSize(), 0);
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Red");
    EXPECT_EQ(U8(Language::LT(u"<0>\u500b", 7)), "7");
    // Five units, longer than any text cached before, and not a row: the text must come back
    // unchanged, not cut to an earlier length or mixed with an earlier answer.
    EXPECT_EQ(U8(Language::TranslateText(u"\u7a7a\u3044\u9752\u8d64\u8d64")),
              "\u7a7a\u3044\u9752\u8d64\u8d64");
    // The four are "赤", the placeholder text with argument 7, the same text without arguments, and
    // the five-unit text.
    EXPECT_EQ(Language::TranslateCacheSize(), 4);  // LT keeps the bare text's entry too
    // A changed table shows through wherever an old entry could have answered.
    Language::SetTextTable(MakeRows({{u"\u9752\u3044\u7a7a", u"Azure"}}));
    EXPECT_EQ(U8(Language::TranslateText(u"\u9752\u3044\u7a7a")), "Azure");
    // The argument 12 was cached before the expiry and 7 after it; neither the reused room nor the
    // live entry for 7 may answer for it.
    EXPECT_EQ(U8(Language::LT(u"<0>\u500b", 12)), "12");
    // The new table has no row for this text, so only the live entry can still give "Red".
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Red");  // still cached
}

// A caller may hand in a view of its own buffer; the cache must neither keep
// pointing at it nor answer a later caller with it.
TEST_F(LanguageTest, ACachedTextOutlivesTheBufferItCameFrom) {
    Base(Language::JAPANESE);
    char16_t buffer[16] = u"\u304a\u83d3\u5b50\u306e\u304a\u5e97\u3067\u3059\u3088";
    // Wraps the first nine units of the buffer without copying them, so whatever is written to the
    // buffer later shows through this string.
    const core::String view = core::String::Static(buffer, 9);
    EXPECT_EQ(U8(Language::TranslateText(view)),
              U8(core::String(u"\u304a\u83d3\u5b50\u306e\u304a\u5e97\u3067\u3059\u3088")));
    // Overwrites all sixteen units, which also changes what the string above reads as. An entry
    // that had kept the pointer would now hold a key and an answer made of x.
    for (char16_t& c : buffer)
        c = u'x';
    const core::String again(u"\u304a\u83d3\u5b50\u306e\u304a\u5e97\u3067\u3059\u3088");
    const core::String hit = Language::TranslateText(again);
    EXPECT_EQ(U8(hit), U8(again));
    EXPECT_EQ(Language::TranslateCacheSize(), 1);  // served from the entry
    // Same address and length as the first look-up but other contents: entries are matched by
    // their characters, so this is a miss and adds a second entry.
    EXPECT_EQ(U8(Language::TranslateText(core::String::Static(buffer, 9))), "xxxxxxxxx");
    EXPECT_EQ(Language::TranslateCacheSize(), 2);
}

// A text typed out unit by unit: every frame a new prefix misses and the
// oldest expire; once the first round has passed, no round allocates.
TEST_F(LanguageTest, PrefixesTypedOutFrameByFrameAllocateNothingOnceWarm) {
    Base(Language::JAPANESE);
    const core::String text(
        u"\u3044\u3089\u3063\u3057\u3083\u3044\u307e\u305b\u3002\u4eca\u65e5\u306f"
        u"\u4f55\u306b\u3057\u307e\u3059\u304b\uff1f");
    bool same = true;
    // The text has 19 units, so a round is 19 typed frames and 20 idle ones. The idle frames let
    // even the last prefix expire, and the next round therefore starts from an empty cache and
    // misses on every prefix again.
    auto round = [&] {
        for (int32_t n = 1; n <= text.Length(); ++n) {
            const core::String shown = text.Substring(0, n);
            // Gathers the results in a flag, because comparing through U8 here would build strings
            // inside the stretch that is counted.
            same = same && Language::TranslateText(shown) == shown;
            NextFrame();
        }
        for (int i = 0; i < 20; ++i)
            NextFrame();
    };
    // Two rounds run uncounted to fill the spares; only the third is held to zero.
    round();
    round();
    const int64_t before = allocations.load();
    round();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_TRUE(same);
}

// A clear (a language switch, a second start-up in the process) gives the
// entries back to the spares: the texts shown after any number of clears
// allocate nothing.
TEST_F(LanguageTest, ClearedEntriesGoBackToTheSpares) {
    Base(Language::JAPANESE);
    const core::String text(
        u"\u3044\u3089\u3063\u3057\u3083\u3044\u307e\u305b\u3002\u4eca\u65e5\u306f");
    // Twelve prefixes in twelve frames stay below the twenty-frame life, so nothing expires within
    // one pass. After a clear, each prefix needs an entry of its own, and expiry cannot supply
    // one.
    auto show = [&] {
        for (int32_t n = 1; n <= text.Length(); ++n) {
            (void)Language::TranslateText(text.Substring(0, n));
            NextFrame();
        }
    };
    show();
    show();
    // Forty turns, so that losing even one entry per clear would use up the spares and show as an
    // allocation.
    for (int clears = 0; clears < 40; ++clears) {
        Language::ClearTranslateCache();
        // Read after the clear, so only the look-ups that follow are held to zero.
        const int64_t before = allocations.load();
        show();
        ASSERT_EQ(allocations.load() - before, 0) << "after clear " << clears;
    }
}

// The cache is given its room when the language state is made: a run's first
// talk, typed out unit by unit, allocates nothing either, and reads right.
TEST_F(LanguageTest, TheFirstTalkOfARunAllocatesNothing) {
    Base(Language::JAPANESE);
    namespace lang = tovel::vanta::util::lang;
    // The shared state may have been warmed by earlier tests in the process. A state made and
    // prepared here has only the room that preparation gives it, which is what a first run starts
    // with.
    auto fresh = std::make_unique<lang::LanguageState>();
    lang::PrepareTranslateCache(*fresh);
    lang::LanguageState& s = lang::State();
    // Swaps only the cache and its spares, under the lock of the shared state; language, tables
    // and switches stay as they are. Calling it a second time puts the original containers back.
    auto trade = [&] {
        std::lock_guard g(s.lock);
        std::swap(s.cache, fresh->cache);
        std::swap(s.spareCache, fresh->spareCache);
    };
    trade();
    const core::String text(
        u"\u3044\u3089\u3063\u3057\u3083\u3044\u307e\u305b\u3002\u4eca\u65e5\u306f"
        u"\u4f55\u306b\u3057\u307e\u3059\u304b\uff1f");
    bool same = true;
    (void)Language::TranslateText(core::String(u"x"));  // the look-up's own first use
    const int64_t before = allocations.load();
    for (int32_t n = 1; n <= text.Length(); ++n) {
        const core::String shown = text.Substring(0, n);
        // Each prefix is asked for twice, so both a miss and a hit must be right and free of
        // allocation.
        same = same && Language::TranslateText(shown) == shown &&
               Language::TranslateText(shown) == shown;  // the second a hit
        NextFrame();
    }
    // The count and the cache size are taken before the containers are swapped back, since
    // afterwards the size would be that of the other cache.
    const int64_t made = allocations.load() - before;
    const int32_t entries = Language::TranslateCacheSize();
    // Done ahead of the checks, so the shared state has its own containers again whatever they
    // find.
    trade();
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(same);
    // The extra entry is the "x" looked up before counting began. It is 19 frames old by now, one
    // short of expiring, so a longer text here would break this sum.
    EXPECT_EQ(entries, text.Length() + 1);
}

TEST_F(LanguageTest, CacheKeysOnArgumentsAndTabCheck) {
    Base(Language::ENGLISH);
    EXPECT_EQ(U8(Language::LT(u"<0>\u500b", 12)), "12");
    EXPECT_EQ(U8(Language::LT(u"<0>\u500b", 13)), "13");
    EXPECT_EQ(U8(Language::TranslateText(u"<0>\u500b")), "<0>");
    // The two calls with arguments made an entry each and also the shared entry without arguments,
    // which the third call then hits.
    EXPECT_EQ(Language::TranslateCacheSize(), 3);

    Language::SetTextTable(MakeRows({{u"\u8d64", u"Red"}, {u"\u9752", u"Blue"}}));
    // Asked with tabCheck off first: if the switch were not part of the key, the next call would
    // get this untranslated answer from the cache.
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64\t\u9752", false)), "\u8d64\t\u9752");
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64\t\u9752", true)), "Red\tBlue");
}

TEST_F(LanguageTest, LtFillsArgumentsAndTakesExceptionText) {
    Base(Language::ENGLISH);
    // Not a row: unchanged apart from the placeholders.
    EXPECT_EQ(
        U8(Language::LT(u"\u30d7\u30ec\u30a4 <0>\u6642\u9593<1>\u5206", core::String(u"3\t4"))),
        U8(core::String(u"\u30d7\u30ec\u30a4 3\u6642\u95934\u5206")));
    // The half-width spelling is a built-in row where the full-width one above is not, so the
    // placeholders are filled in the translated text.
    EXPECT_EQ(U8(Language::LT(u"\uff8c\uff9f\uff9a\uff72 <0>\u6642\u9593<1>\u5206",
                              core::String(u"3\t4"))),
              "Play time: 3 hr 4 min");
    const core::IOException e(core::String(u"disk"));
    EXPECT_EQ(U8(Language::LT(u"<0>", e)), U8(core::ExceptionText(e)));
    // Null text stays null, not empty, even when there is an argument to fill in.
    EXPECT_TRUE(Language::LT(core::String(), core::String(u"1")).IsNull());
    EXPECT_TRUE(Language::TranslateText(core::String()).IsNull());
}

TEST_F(LanguageTest, JapanesePlayersNeverSeeLoadedTables) {
    Base(Language::JAPANESE);
    Language::SetTextTable(MakeRows({{u"\u306f\u3044", u"Yes from table"}}));
    Language::SetSoftLabelTable(MakeRows({{u"\u6c7a\u5b9a", u"Go"}}));
    // On a Japanese base neither the loaded row nor a built-in one is used: the next text has the
    // built-in answer "No", yet it also comes back unchanged.
    EXPECT_EQ(U8(Language::TranslateText(u"\u306f\u3044")), "\u306f\u3044");
    EXPECT_EQ(U8(Language::TranslateText(u"\u3044\u3044\u3048")), "\u3044\u3044\u3048");
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "\u6c7a\u5b9a");

    // Outranks the Japanese base for texts and soft labels alike. The cache has to be cleared
    // after it, because both texts were just cached in Japanese.
    tovel::vanta::util::lang::State().priorityLanguage = Language::ENGLISH;
    Language::ClearTranslateCache();
    EXPECT_EQ(U8(Language::TranslateText(u"\u306f\u3044")), "Yes from table");
    EXPECT_EQ(U8(Language::TranslateText(u"\u3044\u3044\u3048")), "No");
    // The loaded label wins over the built-in one, which is "Confirm" for the same key.
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "Go");
}

TEST_F(LanguageTest, BuiltInTablesOnEnglishBase) {
    Base(Language::ENGLISH);
    struct Case {
        std::u16string_view text;
        const char* expected;
    };
    // The two nickname rows differ only by a trailing space, so a whole text must be matched
    // without trimming. In the row with a line break, the answer keeps its <br> and does not turn
    // it back.
    const Case texts[] = {
        {u"\u306f\u3044", "Yes"},
        {u"\uff74\uff97\uff70", "Error"},
        {u"\u5186", "\u00A5"},
        {u"\uff86\uff6f\uff78\uff88\uff70\uff91 ", "nickname"},
        {u"\uff86\uff6f\uff78\uff88\uff70\uff91", "Nickname"},
        {u"<0>\u3055\u3093\n\u3092\u524a\u9664\u3057\u307e\u3059\u304b?", "Delete<br><0>?"},
        {u"\u6c7a\u5b9a", "OK"},
        {u"\u5168\u3066\u306e\uff83\uff9e\uff70\uff80\u3092\u9001\u4fe1", "Send all data"},
    };
    for (const Case& c : texts) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(U8(Language::TranslateText(core::String(c.text))), c.expected);
    }
    // The same key gives "OK" as a text: labels have a table of their own.
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "Confirm");
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u60c5\u5831")), "Information");
    // Labels compare unchanged: no yen rewrite on this path.
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\\")), "\\");
    // No clear follows, so the switch must take effect even for a label that has already been
    // answered.
    Language::TranslateEnable(false);
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "\u6c7a\u5b9a");
}

TEST_F(LanguageTest, LanguageNumberAboveEnglishStillGivesEnglishCell) {
    // A number past English is not used as a cell index; both tables still answer from the English
    // cell.
    Base(2);
    EXPECT_EQ(U8(Language::TranslateText(u"\u306f\u3044")), "Yes");
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "Confirm");
}

TEST_F(LanguageTest, MultiLanguageCodes) {
    struct Case {
        const char16_t* code;
        int32_t base;
        // No value means the call must return false, in which case the output still receives the
        // source text.
        std::optional<std::u16string_view> highScore;  // row 13
        std::optional<std::u16string_view> adIn;       // row 1
    };
    const std::u16string_view scoreTw = u"\u6700\u9ad8\u5f97\u5206";
    const std::u16string_view adTw = u"\u5ee3\u544a\u64ad\u653e\u524d <0>\u79d2";
    const std::u16string_view scoreCn = u"\u7eaa\u5f55";
    const std::u16string_view adCn = u"\u5e7f\u544a\u64ad\u653e\u524d <0>\u79d2";
    // Simplified Chinese is served for CN and SG only; every other zh code here, bare "zh"
    // included, gets the traditional cell. A code with no column of its own, such as en-GB, falls
    // back to English, and a Japanese base finds nothing whatever the code.
    const Case cases[] = {
        {u"ja-JP", Language::ENGLISH, std::nullopt, std::nullopt},
        {u"en-US", Language::ENGLISH, u"High Score", u"Ad in <0> sec."},
        {u"zh-CN", Language::ENGLISH, scoreCn, adCn},
        {u"zh-SG", Language::ENGLISH, scoreCn, adCn},
        {u"zh-TW", Language::ENGLISH, scoreTw, adTw},
        {u"zh-HK", Language::ENGLISH, scoreTw, adTw},
        {u"zh-MO", Language::ENGLISH, scoreTw, adTw},
        {u"zh", Language::ENGLISH, scoreTw, adTw},
        {u"ko-KR", Language::ENGLISH, u"\ucd5c\uace0 \uc810\uc218",
         u"\uad11\uace0\uae4c\uc9c0 <0>\ucd08"},
        {u"th-TH", Language::ENGLISH,
         u"\u0e04\u0e30\u0e41\u0e19\u0e19\u0e2a\u0e39\u0e07\u0e2a\u0e38\u0e14", u"Ad in <0> sec."},
        {u"en-GB", Language::ENGLISH, u"High Score", u"Ad in <0> sec."},
        {u"en-GB", Language::JAPANESE, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(core::String(std::u16string_view(c.code))) +
                     (c.base ? " english" : " japanese"));
        ResetLanguageLayer();
        Base(c.base);
        SetPackCode(c.code);
        core::String to;
        EXPECT_EQ(Language::TranslateBuiltInMultiLangText(u"\uff8a\uff72\uff7d\uff7a\uff71", to),
                  c.highScore.has_value());
        EXPECT_EQ(U8(to),
                  U8(core::String(c.highScore.value_or(u"\uff8a\uff72\uff7d\uff7a\uff71"))));
        EXPECT_EQ(
            Language::TranslateBuiltInMultiLangText(u"\u5e83\u544a\u307e\u3067 <0>\u79d2", to),
            c.adIn.has_value());
        if (c.adIn) {
            EXPECT_EQ(U8(to), U8(core::String(*c.adIn)));
        }
        // Rows without a cell of the language fall back to English.
        if (c.highScore) {
            EXPECT_EQ(U8(Language::TranslateText(u"\u5e83\u544a\u8aad\u307f\u8fbc\u307f\u4e2d")),
                      "Loading Advert");
        }
        // This text has a built-in "Yes", yet the console look-up must not find it under any base
        // or code.
        EXPECT_FALSE(Language::TranslateConsoleText(u"\u306f\u3044", to));
    }
}

TEST_F(LanguageTest, MultiLanguageTableFollowsCodeAndWinsWhilePackIsLoaded) {
    Base(Language::ENGLISH);
    Language::SetTextTable(MakeRows({{u"\uff8a\uff72\uff7d\uff7a\uff71", u"Best"}}));
    EXPECT_EQ(U8(Language::TranslateText(u"\uff8a\uff72\uff7d\uff7a\uff71")), "Best");
    // Marks the pack as loaded, which puts the multi-language table ahead of the loaded "Best"
    // row. The clear after it is needed because "Best" is still cached.
    SetPackCode(u"ko-KR", true);
    Language::ClearTranslateCache();
    EXPECT_EQ(U8(Language::TranslateText(u"\uff8a\uff72\uff7d\uff7a\uff71")),
              "\ucd5c\uace0 \uc810\uc218");
    // Answers only to the small-letter code, although the test sets "th-TH": the code must be
    // lowered before it gets here, or the list stays empty and "Pack" is never found.
    Language::GetServices().builtInLanguagePack = [](const core::String& code, bool) {
        std::vector<std::pair<core::String, core::String>> pairs;
        if (code == u"th-th")
            pairs.emplace_back(core::String(u"\uff8a\uff72\uff7d\uff7a\uff71"),
                               core::String(u"Pack"));
        return pairs;
    };
    SetPackCode(u"th-TH", true);
    Language::ClearTranslateCache();
    // The pair supplied by the service wins over the built-in Thai cell for the same key.
    EXPECT_EQ(U8(Language::TranslateText(u"\uff8a\uff72\uff7d\uff7a\uff71")), "Pack");
}

}  // namespace
}  // namespace sweetshop::test
