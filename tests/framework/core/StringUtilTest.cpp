/*
 * Runs StringUtil over inputs with known results: filling placeholders, replacing, splitting,
 * joining, padding, loading lines and detecting charsets. Many tests loop over a local Case table
 * and compare as UTF-8, so a failure prints readable text. Three tests install callbacks in the
 * process-wide core::Hooks and declare a HooksGuard first, which clears them again at the end. One
 * test reads the allocation counter before and after single calls to Replace.
 */
#include "tests/CountingNew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/StringUtil.h"

namespace {

using core::ByteArray;
using core::JArray;
using core::New;
using core::Ref;
using core::String;
using core::Utf8;
using tovel::vanta::util::StringUtil;

// Turns a null element into the text <null>, so that a null piece cannot pass for an empty one in
// a comparison.
std::vector<std::string> Pieces(const JArray<String>& a) {
    std::vector<std::string> v;
    for (const String& s : a)
        v.push_back(s.IsNull() ? "<null>" : s.ToUtf8());
    return v;
}

ByteArray Bytes(std::vector<uint8_t> v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}

// Hooks are shared by the whole process. Resetting them in a destructor also covers a test that
// leaves early through a failed ASSERT or an exception, so no callback reaches the next test.
struct HooksGuard {
    ~HooksGuard() { core::Hooks::Reset(); }
};

TEST(StringUtilTest, PlaceholdersFromTabSeparatedArguments) {
    HooksGuard guard;
    core::Hooks::Get().translateText = [](const String& text, bool tabCheck) {
        EXPECT_FALSE(tabCheck);
        if (text == u"りんご")
            return String(u"apple");
        if (text == u"X")
            return String(u"<2>");  // filled later by piece 2
        return text;
    };
    // Tabs separate the pieces, and piece n fills <n>. A placeholder without a piece stays:
    // "1,234" has no tab, so it is one piece, and <1> is left standing in "<1>1,234".
    struct Case {
        const char* value;
        const char* args;
        const char* result;
    } cases[] = {
        {"<0>と<1>", "A\tB", "AとB"},
        {"<0>", "", "<0>"},
        {"<0> <1>", "only", "only <1>"},
        {"<1>/<0>/<1>", "a\tb", "b/a/b"},
        {"<0> of <1>", "りんご\t3", "apple of 3"},
        {"<0>-<2>", "X\t_\tZ", "Z-Z"},
        {"<0> ", " a \t", " a  "},  // pieces are not trimmed
        {"<0>個<0>", "りんご", "apple個apple"},
        {"<1><0>", "1,234", "<1>1,234"},
    };
    // The X row shows that pieces are applied in order to the growing result: "<0>-<2>" becomes
    // "<2>-<2>" and then "Z-Z".
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::Replace(Utf8(c.value), Utf8(c.args)).ToUtf8(), c.result) << c.value;
    EXPECT_TRUE(StringUtil::Replace(String(), u"a").IsNull());
    EXPECT_EQ(StringUtil::Replace(u"<0>", String()), String(u"<0>"));
}

// A count put into a short label, as the shop's bars do when a sale changes
// it, takes no heap; a longer result is made once, at its length.
TEST(StringUtilTest, PlaceholderFilledWithoutListsOrCopies) {
    HooksGuard guard;
    core::Hooks::Get().translateText = [](const String& text, bool) { return text; };
    const String label(u"<0>個"), count(u"1,234");
    // The label and the count exist before this reading, so the difference covers Replace alone.
    // Keep other allocating statements out of the span between the two readings.
    int64_t before = allocations.load();
    const String shortText = StringUtil::Replace(label, count);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(shortText, String(u"1,234個"));
    const String longLabel(u"売上 <0> 個 (<0>)");
    before = allocations.load();
    const String longText = StringUtil::Replace(longLabel, count);
    // The one allocation is the result itself, so its length has to be known up front: 14 units,
    // less two placeholders of 3, plus two counts of 5, gives 18.
    EXPECT_EQ(allocations.load() - before, 1);
    EXPECT_EQ(longText, String(u"売上 1,234 個 (1,234)"));
}

TEST(StringUtilTest, ReplaceEveryOccurrence) {
    struct Case {
        const char16_t *value, *from, *to, *result;
    } cases[] = {
        {u"aaa", u"a", u"aa", u"aaaaaa"},  // inserted text is not searched again
        {u"abcabc", u"bc", u"", u"aa"},   {u"x\by\b", u"\b", u"", u"xy"},
        {u"none", u"z", u"y", u"none"},   {u"abc", u"", u"y", u"abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::Replace(String(std::u16string_view(c.value)),
                                      String(std::u16string_view(c.from)),
                                      String(std::u16string_view(c.to))),
                  String(std::u16string_view(c.result)));
    EXPECT_EQ(StringUtil::Replace(u"abc", String(), u"y"), String(u"abc"));
    // A null replacement leaves the text alone, unlike an empty one, which removes the matches.
    EXPECT_EQ(StringUtil::Replace(u"abc", u"b", String()), String(u"abc"));
}

TEST(StringUtilTest, Split) {
    // Trimming takes control characters and spaces but not U+3000. With escape on, backslash pairs
    // are resolved before separators count: in p\\\,q the first pair gives a backslash and the
    // second a literal comma, hence the single piece p\,q. An unknown pair such as \x disappears.
    // A separator at the end leaves an empty last piece unless skip is set.
    struct Case {
        const char* text;
        const char* sep;
        bool trim, skip, escape;
        std::vector<std::string> pieces;
    } cases[] = {
        {" a , b ,", ",", true, false, false, {"a", "b", ""}},
        {" a , b ,", ",", true, true, false, {"a", "b"}},
        {"a,,b", ",", false, false, false, {"a", "", "b"}},
        {"\x01 x\t\n", ",", true, false, false, {"x"}},
        {"\u3000x\u3000", ",", true, false, false, {"\u3000x\u3000"}},
        {"a::b::::c", "::", false, false, false, {"a", "b", "", "c"}},
        {"x\\,y,z", ",", false, false, true, {"x,y", "z"}},
        {"p\\\\,q", ",", false, false, true, {"p\\", "q"}},
        {"p\\\\\\,q", ",", false, false, true, {"p\\,q"}},
        {"a\\tb,c\\nd\\x", ",", false, false, true, {"a\tb", "c\nd"}},
        {"\\,", ",", true, true, true, {","}},
        {"x\\,y,z", ",", false, false, false, {"x\\", "y", "z"}},
        {"", ",", true, false, false, {}},
        {"abc", "", false, false, false, {"abc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(StringUtil::Split(Utf8(c.text), Utf8(c.sep), c.trim, c.skip, c.escape)),
                  c.pieces)
            << c.text;
    EXPECT_EQ(StringUtil::Split(String(), u",").Length(), 0);
    // Without the skip argument the empty middle piece is dropped as well.
    EXPECT_EQ(Pieces(StringUtil::Split(u" a ,, b", u",", true)),
              (std::vector<std::string>{"a", "b"}));
}

TEST(StringUtilTest, Escape) {
    // Escape resolves escapes instead of adding them. A pair it does not know vanishes whole, and
    // a lone backslash at the end is dropped.
    struct Case {
        const char *text, *result;
    } cases[] = {{"a\\tb", "a\tb"}, {"\\n", "\n"},    {"\\\\", "\\"},
                 {"\\x", ""},       {"end\\", "end"}, {"plain", "plain"}};
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::Escape(Utf8(c.text)).ToUtf8(), c.result);
}

TEST(StringUtilTest, SplitIntegers) {
    JArray<int32_t> v = StringUtil::SplitIntegers(u" 1, -20 ,,3 ", u",");
    EXPECT_EQ(std::vector<int32_t>(v.begin(), v.end()), (std::vector<int32_t>{1, -20, 3}));
    EXPECT_THROW(StringUtil::SplitIntegers(u"1,x", u","), core::FormatException);
}

TEST(StringUtilTest, JoinFlattensArrays) {
    class Text : public core::Object {
      public:
        explicit Text(String s) : s_(std::move(s)) {}
        String ToString() const override { return s_; }

      private:
        String s_;
    };
    auto t = [](const char16_t* s) -> Ref<core::Object> {
        return New<Text>(String(std::u16string_view(s)));
    };
    JArray<Ref<core::Object>> inner{t(u"b"), nullptr, t(u"c")};
    JArray<Ref<core::Object>> args{nullptr, t(u"a"), inner.AsObject(),
                                   JArray<String>{u"d", u"e"}.AsObject()};
    // The leading null adds nothing (the builder is still empty); the inner
    // null adds only its separator.
    EXPECT_EQ(StringUtil::Join(u",", args), String(u"a,b,,c,d,e"));
    // The separator depends on what the builder already holds, not on the position in the array:
    // after x even a lone null adds one.
    core::StringBuilder sb(String(u"x"));
    StringUtil::Join(sb, u"-", JArray<Ref<core::Object>>{nullptr});
    EXPECT_EQ(sb.ToString(), String(u"x-"));
}

TEST(StringUtilTest, FormatStringCountsUtf8Bytes) {
    // len is a minimum width in UTF-8 bytes, and whole pad units are added until it is reached or
    // passed. あ takes 3 bytes, so width 5 adds two spaces; a padded with U+3000 goes from 1 to 4
    // to 7 bytes for width 5. A longer value is not cut.
    struct Case {
        const char* value;
        int32_t len;
        char16_t pad;
        bool left;
        const char* result;
    } cases[] = {
        {"7", 2, u'0', false, "07"},
        {"abc", 2, u' ', false, "abc"},
        {"あ", 5, u' ', false, "  あ"},
        {"a", 4, u'\u3000', false, "\u3000a"},
        {"a", 5, u'\u3000', true, "a\u3000\u3000"},
        {"", 0, u' ', false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::FormatString(Utf8(c.value), c.len, c.pad, c.left).ToUtf8(), c.result)
            << c.value;
    EXPECT_EQ(StringUtil::FormatString(int64_t(-5), 4), String(u"  -5"));
    EXPECT_EQ(StringUtil::Format(17, 3, u'0', true), String(u"170"));
    EXPECT_THROW(StringUtil::FormatString(String(), 3), core::NullReferenceException);
}

TEST(StringUtilTest, ToWideString) {
    // The wide letters and digits lie 0xFEE0 above the ASCII ones, so A, U+0041, becomes U+FF21.
    // Kana and the tab pass through unchanged.
    EXPECT_EQ(StringUtil::ToWideString(u"A 1~"), String(u"Ａ １～"));
    EXPECT_EQ(StringUtil::ToWideString(u"あ\t"), String(u"あ\t"));
}

TEST(StringUtilTest, LoadStringArrayKeepsCarriageReturnsAndEmptyLines) {
    auto lines = [](std::vector<uint8_t> bytes, bool zeroSkip) {
        auto in = New<java::io::ByteArrayInputStream>(Bytes(bytes));
        return Pieces(StringUtil::LoadStringArray(*in, zeroSkip));
    };
    // Only the line feed splits, so the carriage return stays in its line, and a final line feed
    // leaves an empty last line when zeroSkip is off.
    EXPECT_EQ(lines({'a', '\r', '\n', 'b', '\n'}, false),
              (std::vector<std::string>{"a\r", "b", ""}));
    EXPECT_EQ(lines({0xEF, 0xBB, 0xBF, 'x', '\n', '\n', 'y'}, true),
              (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(lines({}, false), std::vector<std::string>{});
    std::vector<uint8_t> big(5000, 'z');  // more than one read chunk
    big[2500] = '\n';
    auto two = lines(big, false);
    ASSERT_EQ(two.size(), 2u);
    // 5000 bytes less the line feed: nothing is lost or doubled where two chunks meet.
    EXPECT_EQ(two[0].size() + two[1].size(), 4999u);
}

TEST(StringUtilTest, LoadStringArrayFromAnArchiveClosesTheEntry) {
    HooksGuard guard;
    // An archive entry over bytes in memory that can fail its reads.
    class Entry : public java::io::InputStream {
      public:
        Entry(ByteArray data, bool fail)
            : bytes_(New<java::io::ByteArrayInputStream>(data)), fail_(fail) {}
        // Goes through ReadRaw so that a damaged entry fails here too. b is used only after
        // exactly one byte came back; otherwise the result is -1.
        int32_t Read() override {
            uint8_t b;
            return ReadRaw(&b, 1) == 1 ? b : -1;
        }
        int32_t ReadRaw(uint8_t* dst, int32_t len) override {
            if (fail_)
                throw core::IOException(u"damaged");
            return bytes_->ReadRaw(dst, len);
        }
        int32_t Available() override { return bytes_->Available(); }
        int64_t Remaining() override { return bytes_->Remaining(); }
        void Close() override { closed = true; }
        bool closed = false;

      private:
        Ref<java::io::ByteArrayInputStream> bytes_;
        bool fail_;
    };
    // Holds the latest entry beyond the loader's own use of it, so closed can still be read after
    // the call returns or throws.
    Ref<Entry> last;
    core::Hooks::Get().jarGetInputStream = [&](const Ref<core::Object>&, const String& name) {
        // A null stream stands for a name the archive does not hold; the loader answers it with a
        // null array instead of an exception.
        if (name == u"missing.txt")
            return Ref<java::io::InputStream>();
        last = New<Entry>(Bytes({'l', '1', '\n', 'l', '2'}), name == u"bad.txt");
        return Ref<java::io::InputStream>(last);
    };
    Ref<core::Object> jar = New<core::Object>();
    EXPECT_TRUE(StringUtil::LoadStringArray(jar, u"missing.txt").IsNull());
    EXPECT_EQ(Pieces(StringUtil::LoadStringArray(jar, u"good.txt")),
              (std::vector<std::string>{"l1", "l2"}));
    EXPECT_TRUE(last->closed);
    EXPECT_THROW(StringUtil::LoadStringArray(jar, u"bad.txt"), core::IOException);
    EXPECT_TRUE(last->closed);
}

TEST(StringUtilTest, GetCode) {
    // Bytes that form valid UTF-8 are reported as UTF-8 even if another pattern fits. The rows
    // after Shift_JIS therefore end in 0x82, which breaks UTF-8: ESC $ B and the two bytes behind
    // it are plain ASCII and would otherwise match there. The U+FFFD row shows that a replacement
    // character in the decoded text is no proof of a decoding error.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* code;  // nullptr for none
    } cases[] = {
        {"empty", {}, "UTF-8"},
        {"ASCII is valid UTF-8", {'a', 'b'}, "UTF-8"},
        {"Japanese UTF-8", {0xE3, 0x81, 0x82}, "UTF-8"},
        {"UTF-8 holding U+FFFD itself", {'a', 0xEF, 0xBF, 0xBD}, "UTF-8"},
        {"only a byte-order mark", {0xEF, 0xBB, 0xBF}, "UTF-8"},
        {"Shift_JIS hiragana", {0x82, 0xA0}, "Shift_JIS"},
        {"Shift_JIS with half-width kana", {0xB1, 0x82, 0xA0, 'x'}, "Shift_JIS"},
        // Neither decodes: a Shift_JIS lead byte is left at the end.
        {"UTF-16LE pattern", {'A', 0x00, 'B', 0x82}, "UTF-16"},
        {"binary", {0x01, 0x82}, nullptr},
        {"trailing zero is binary", {0x82, 0xA0, 0x00, 0x82}, nullptr},
        {"JIS escape ESC $ B", {0x1B, '$', 'B', 0x30, 0x22, 0x82}, "JIS"},
        {"JIS escape ESC ( J", {'a', 0x1B, '(', 'J', 0x82}, "JIS"},
        {"JIS escape ESC $ ( D", {0x1B, '$', '(', 'D', 0x82}, "JIS"},
        {"no escape fits", {0x1B, '$', 'Z', 0x82}, nullptr},
        {"scored, nothing clean", {0xE3, 0x81, 0x82, 0x41, 0x82}, nullptr},
    };
    for (const Case& c : cases) {
        String code = StringUtil::GetCode(Bytes(c.bytes));
        if (c.code)
            EXPECT_EQ(code.ToUtf8(), c.code) << c.what;
        else
            EXPECT_TRUE(code.IsNull()) << c.what << ": " << code.ToUtf8();
    }
}

TEST(StringUtilTest, GetString) {
    // The last row holds U+0800, U+D7FF and U+E000: the lowest code point that takes three bytes
    // and the two neighbours of the surrogate range, which a too strict range check would reject.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {"empty", {}, ""},
        {"UTF-8", {0xE6, 0x97, 0xA5, 'a'}, "日a"},
        {"byte-order mark skipped", {0xEF, 0xBB, 0xBF, 'a'}, "a"},
        {"only a mark", {0xEF, 0xBB, 0xBF}, ""},
        {"U+FFFD survives", {0xEF, 0xBF, 0xBD, 'x'}, "\xEF\xBF\xBDx"},
        {"four-byte UTF-8", {0xF0, 0x9F, 0x8D, 0xB0}, "\xF0\x9F\x8D\xB0"},
        {"Shift_JIS", {0x82, 0xA0, 0x82, 0xA2}, "あい"},
        {"nothing detected: UTF-8 with replacements",
         {0xE3, 0x81, 0x82, 0x41, 0x82},
         "あA\xEF\xBF\xBD"},
        // Runs of eight ASCII bytes are decoded as one step.
        {"seventeen ASCII bytes",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q'},
         "abcdefghijklmnopq"},
        {"kana inside an ASCII run",
         {'a', 'b', 'c', 'd', 'e', 'f', 0xE3, 0x81, 0x82, 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n'},
         "abcdefあghijklmn"},
        {"a bad byte after eight ASCII bytes",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x82, 0xA0},
         "abcdefghあ"},
        {"a cut sequence after nine ASCII bytes",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0xE3, 0x81, 0x82, 0x41, 0x82},
         "abcdefghiあA\xEF\xBF\xBD"},
        {"three-byte edges",
         {0xE0, 0xA0, 0x80, 0xED, 0x9F, 0xBF, 0xEE, 0x80, 0x80},
         "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80"},
    };
    for (const Case& c : cases) {
        String text = StringUtil::GetString(Bytes(c.bytes));
        ASSERT_FALSE(text.IsNull()) << c.what;
        EXPECT_EQ(text.ToUtf8(), c.text) << c.what;
        // The record readers' entry, over bytes in place, gives the same text.
        EXPECT_EQ(StringUtil::GetString(c.bytes.data(), int32_t(c.bytes.size())).ToUtf8(), c.text)
            << c.what;
    }
    // An overlong form, a surrogate and bad continuations are never decoded
    // as UTF-8, by either entry.
    for (const std::vector<uint8_t>& bad : std::vector<std::vector<uint8_t>>{
             {0xE0, 0x9F, 0xBF}, {0xED, 0xA0, 0x80}, {0xE3, 0x41, 0x82}, {0xE3, 0x81, 0xC2}}) {
        const String whole = StringUtil::GetString(Bytes(bad));
        EXPECT_EQ(StringUtil::GetString(bad.data(), int32_t(bad.size())), whole);
        // E0 9F BF would give U+07FF and ED A0 80 would give U+D800 if only the bit patterns were
        // followed, so neither unit may turn up in the text.
        EXPECT_EQ(whole.view().find_first_of(u"\u07FF\xD800"), std::u16string_view::npos);
    }
}

}  // namespace
