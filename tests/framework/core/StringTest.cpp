#include "framework/core/String.h"

#include <gtest/gtest.h>

#include <thread>
#include <unordered_map>
#include <vector>

#include "framework/core/Exception.h"

using namespace core;

TEST(String, NullIsDistinctFromEmpty) {
    const String constNull;  // must compile: the default is user-provided
    EXPECT_TRUE(constNull.IsNull());
    EXPECT_TRUE(String::IsNullOrEmpty(constNull));
    String null, empty(u"");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_NE(null, empty);
    EXPECT_EQ(null, String());
    EXPECT_THROW(null.Length(), NullReferenceException);
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(null.GetHashCode(), 0);
}

TEST(String, LiteralsAreNotCopied) {
    static constexpr char16_t text[] = u"abc";
    String s(text);
    EXPECT_EQ(s.data(), text);
    String copy = s;
    EXPECT_EQ(copy.data(), text);
    EXPECT_EQ(s.Length(), 3);
}

namespace {
// Fills a buffer on its own stack and hands it over where a String is expected.
String FromStackBuffer(const char* ascii) {
    char16_t buffer[16];
    size_t i = 0;
    for (; ascii[i] && i < 15; ++i)
        buffer[i] = char16_t(ascii[i]);
    buffer[i] = 0;
    return buffer;
}
}  // namespace

TEST(String, ArraysOtherThanLiteralsAreCopied) {
    // Under AddressSanitizer a kept pointer into a dead frame is reported.
    String a = FromStackBuffer("filled"), b = FromStackBuffer("second");
    EXPECT_EQ(a, u"filled");
    EXPECT_EQ(b, u"second");
    char16_t full[2] = {u'o', u'k'};  // no terminator: the whole buffer
    EXPECT_EQ(String(full), u"ok");
    // Literals and arrays in static storage stay in place; arrays that may
    // die first are refused at compile time (tests/refused).
    const auto& literal = u"kept";
    EXPECT_EQ(String(literal).data(), literal);
    static constexpr char16_t table[] = u"table";
    EXPECT_EQ(String(table).data(), table);
}

TEST(String, EmbeddedNulCountsAsAUnit) {
    String s(u"a\0b");
    EXPECT_EQ(s.Length(), 3);
    EXPECT_EQ(s[1], u'\0');
}

TEST(String, EqualityHashAndOrder) {
    String a(u"日本語"), b = Utf8("日本語");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_LT(String(u"ab"), String(u"b"));
    EXPECT_LT(String(u"a"), String(u"ab"));
    EXPECT_LT(String(), String(u""));
    std::unordered_map<String, int> m{{String(u"x"), 1}, {Utf8("y"), 2}};
    EXPECT_EQ(m.at(u"y"), 2);
}

// A literal's hash is worked out by the compiler; a table keyed by texts
// read at run time finds it only if both ways agree, at every length the
// four-unit steps and the tail split differently.
TEST(String, LiteralHashesEqualRunTimeHashes) {
    const String literals[] = {u"",
                               u"a",
                               u"id",
                               u"苺大福",
                               u"Cake",
                               u"shop0",
                               u"チョコレート",
                               u"Lv.3 OK!",
                               u"ショートケーキ🍰",
                               u"a\0b\0c\0d\0e",
                               u"Strawberry shortcake with fresh cream!!"};
    for (const String& literal : literals) {
        const String copied(literal.view());
        EXPECT_EQ(literal.GetHashCode(), copied.GetHashCode()) << literal.ToUtf8();
        EXPECT_NE(literal.GetHashCode(), 0);
    }
    std::unordered_map<String, int> byName{{String(u"ショートケーキ🍰"), 7}};
    EXPECT_EQ(byName.at(Utf8("ショートケーキ🍰")), 7);
}

// Short texts compare inside their Strings: a difference in any unit, the
// last one included, makes two texts of one length unequal, whichever way
// each was built.
TEST(String, TextsOfOneLengthDifferInAnyUnit) {
    for (int32_t length = 1; length <= String::kInlineUnits + 1; ++length) {
        std::u16string text;
        for (int32_t i = 0; i < length; ++i)
            text.push_back(char16_t(i % 2 ? u'\0' : u'あ' + i));
        const String built(text), decoded = Utf8(String(text).ToUtf8()),
                                  piece = String(u"<" + text + u">").Substring(1, length);
        EXPECT_EQ(built, decoded) << length;
        EXPECT_EQ(built, piece) << length;
        for (int32_t at = 0; at < length; ++at) {
            std::u16string other = text;
            other[size_t(at)] ^= 1;
            EXPECT_NE(built, String(other)) << length << " at " << at;
            EXPECT_NE(String(other), piece) << length << " at " << at;
        }
    }
}

TEST(String, SubstringSharesAndChecks) {
    String s = Utf8("hello wonderful world");
    String w = s.Substring(6);
    EXPECT_EQ(w, u"wonderful world");
    EXPECT_EQ(w.data(), s.data() + 6);  // a long piece shares the buffer
    EXPECT_EQ(s.Substring(0, 5), u"hello");
    EXPECT_EQ(s.Substring(21), u"");
    EXPECT_THROW(s.Substring(22), ArgumentOutOfRangeException);
    EXPECT_THROW(s.Substring(3, 19), ArgumentOutOfRangeException);
    EXPECT_THROW(s.Substring(-1, 1), ArgumentOutOfRangeException);
    // A piece of a short text held inline is its own copy.
    String shortText = Utf8("abcdef");
    String piece = shortText.Substring(2, 3);
    shortText = String();
    EXPECT_EQ(piece, u"cde");
}

// A piece of an inline text carries its source's later units along unread:
// every piece, and a piece of a piece, must equal, hash and join as the same
// text built afresh.
TEST(String, EveryPieceOfAShortTextIsThatText) {
    const std::u16string text = u"苺ab大福cd餅";
    ASSERT_LE(text.size(), size_t(String::kInlineUnits));
    const String whole(text);
    for (int32_t start = 0; start < int32_t(text.size()); ++start)
        for (int32_t length = 1; start + length <= int32_t(text.size()); ++length) {
            const std::u16string expected = text.substr(size_t(start), size_t(length));
            const String piece = whole.Substring(start, length);
            const String fresh(expected);
            EXPECT_EQ(piece, fresh) << start << "," << length;
            EXPECT_EQ(piece.GetHashCode(), fresh.GetHashCode()) << start << "," << length;
            EXPECT_EQ((piece + u"!").view(), expected + u"!") << start << "," << length;
            EXPECT_EQ(piece.Substring(length - 1), fresh.Substring(length - 1));
        }
}

// Texts of up to kInlineUnits units live inside the String: every way a
// String is copied, moved, swapped or relocated must carry them along, and
// longer ones keep sharing one buffer.
TEST(String, ShortTextsHeldInlineSurviveEveryTransfer) {
    const std::u16string longest(size_t(String::kInlineUnits), u'i');
    // Leading NULs make the inline units' first word read as no buffer.
    const std::u16string sizes[] = {
        u"a",    u"苺大福",      std::u16string(u"\0\0\0\0z", 5),
        longest, longest + u"h", u"Strawberry shortcake with fresh cream!!"};
    for (const auto& text : sizes) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        const bool inlined = text.size() <= size_t(String::kInlineUnits);
        String s(text);
        String copy = s;
        EXPECT_EQ(copy, s);
        EXPECT_EQ(copy.data() == s.data(), !inlined);
        EXPECT_EQ(copy.GetHashCode(), String(text).GetHashCode());

        String moved = std::move(copy);
        EXPECT_TRUE(copy.IsNull());
        EXPECT_EQ(moved.view(), text);

        String other(u"another text, longer than the inline room");
        moved.swap(other);
        EXPECT_EQ(other.view(), text);
        EXPECT_EQ(moved, u"another text, longer than the inline room");
        String small(u"xy");
        other.swap(small);
        EXPECT_EQ(small.view(), text);
        EXPECT_EQ(other, u"xy");

        String assigned(u"z");
        assigned = small;
        assigned = assigned;
        EXPECT_EQ(assigned.view(), text);
        assigned = std::move(small);
        EXPECT_EQ(assigned.view(), text);

        std::vector<String> grown;  // relocations move every element
        for (int i = 0; i < 40; ++i)
            grown.push_back(i % 2 ? s : String(u"0123456789abcdef"));
        for (int i = 1; i < 40; i += 2)
            ASSERT_EQ(grown[size_t(i)].view(), text);
    }
}

// Every copy of a shared text counts, on whichever thread it is made and
// dropped: a lost count frees the buffer under its last holder.
TEST(String, SharedTextCopiedOnManyThreads) {
    const String shared(u"a text long enough to live in a shared buffer");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&shared] {
            for (int i = 0; i < 20000; ++i) {
                String a = shared, b = a;
                a = String();
                if (b.size() != shared.size())
                    std::abort();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(shared, u"a text long enough to live in a shared buffer");
}

TEST(String, SearchReplaceTrim) {
    String s(u"a,b,,c");
    EXPECT_EQ(s.IndexOf(u','), 1);
    EXPECT_EQ(s.IndexOf(u',', 2), 3);
    EXPECT_EQ(s.LastIndexOf(u','), 4);
    EXPECT_EQ(s.IndexOf(String(u",,")), 3);
    EXPECT_EQ(s.Replace(u",", u"--"), u"a--b----c");
    EXPECT_EQ(s.Replace(u',', u';'), u"a;b;;c");
    EXPECT_TRUE(s.StartsWith(u"a,"));
    EXPECT_TRUE(s.EndsWith(u",c"));
    EXPECT_EQ(String(u" \t x \u3000").Trim(), u"x");
    EXPECT_THROW(s.IndexOf(String()), ArgumentNullException);
}

// Every length around the eight-unit steps, the unit at every place and
// none, searched from every start, against the plain search.
TEST(String, IndexOfAUnitAtEveryPlaceAndStart) {
    for (size_t n = 0; n <= 26; ++n) {
        for (size_t at = 0; at <= n; ++at) {
            std::u16string units(n, u'a');
            if (at < n)
                units[at] = u'\u3042';
            if (n >= 3 && at + 2 < n)
                units[at + 2] = u'\u3042';  // a later one that must not win
            const String s(units);
            for (size_t from = 0; from <= n; ++from) {
                const size_t want = std::u16string_view(units).find(u'\u3042', from);
                EXPECT_EQ(s.IndexOf(u'\u3042', int32_t(from)),
                          want == std::u16string_view::npos ? -1 : int32_t(want))
                    << n << " " << at << " " << from;
            }
        }
    }
}

TEST(String, ConcatTreatsNullAsEmpty) {
    EXPECT_EQ(String() + u"a", u"a");
    EXPECT_EQ(u"a" + String(u"b") + u"c", u"abc");
    String s(u"x");
    s += String(u"y");
    EXPECT_EQ(s, u"xy");
}

// A buffer being filled stops at its first NUL wherever it meets a String,
// as the String made from it does.
TEST(String, PartlyFilledBufferComparesAndJoinsUpToItsNul) {
    char16_t buffer[16] = {};
    buffer[0] = u'o';
    buffer[1] = u'k';
    EXPECT_TRUE(String(buffer) == buffer);
    EXPECT_TRUE(String(u"ok") == buffer);
    EXPECT_FALSE(String(u"ok\0") == buffer);
    EXPECT_EQ(String(u"[") + buffer, u"[ok");
    EXPECT_EQ(buffer + String(u"]"), u"ok]");
    char16_t full[2] = {u'n', u'o'};  // no NUL: the whole buffer
    EXPECT_TRUE(String(u"no") == full);
    EXPECT_EQ(full + String(u"!"), u"no!");
}

TEST(String, Utf8Conversions) {
    struct Case {
        std::string bytes;
        std::u16string units;
    } cases[] = {
        {"A", u"A"},
        {"\xC3\x28", u"\uFFFD("},
        {"\xE3\x81\x82", u"あ"},
        {"\xF0\x9F\x8D\xB0", u"\U0001F370"},
        {"\xE3\x81", u"\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xFF", u"\uFFFD"},
        {"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(String::FromUtf8(c.bytes).ToU16(), c.units) << c.bytes;
    }
    EXPECT_EQ(String(u"\U0001F370").ToUtf8(), "\xF0\x9F\x8D\xB0");
    EXPECT_EQ(String(u"a\xD800").ToUtf8(), "a\xEF\xBF\xBD");
}

TEST(StringBuilder, AppendsNumbersAndNull) {
    StringBuilder sb;
    sb.Append(u"n=").Append(int64_t(INT64_MIN)).Append(u' ').Append(String());
    EXPECT_EQ(sb.ToString(), u"n=-9223372036854775808 null");
}
