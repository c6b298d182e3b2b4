/*
 * Checks how raw bytes and plain values become text through JString: Shift_JIS decoding,
 * construction from UTF-8 and named encodings, and ValueOf. Expected results are written out by
 * hand, except that the generated code page table is walked directly and random input is held to
 * general properties. Byte arrays come mostly from the two Bytes helpers, then go through a
 * whole-array or an offset-and-length call. A default-constructed array or string stands for null
 * and raises an exception in the decoders, while a zero-length one decodes to empty text. The
 * tests share no mutable state, so their order doesn't matter.
 */
#include "framework/core/JString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include "framework/core/Cp932Table.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/StringEx.h"

using namespace java::lang;
using core::ByteArray;
using core::String;
using namespace std::string_literals;

namespace {

// Takes ints so that values such as 0x82 can be listed without casts; each is cut to its low eight
// bits.
ByteArray Bytes(std::initializer_list<int> values) {
    ByteArray a(int32_t(values.size()));
    int32_t i = 0;
    for (int v : values)
        a[i++] = uint8_t(v);
    return a;
}

// A plain literal ends at its first NUL when it turns into a string_view, so data holding zero
// bytes needs the list overload or a std::string.
ByteArray Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

}  // namespace

TEST(ShiftJis, DecodesTheCodePage932Values) {
    struct Case {
        std::initializer_list<int> bytes;
        std::u16string text;
    } cases[] = {
        {{0x41}, u"A"},
        {{0x5C, 0x7E}, u"\\~"},
        {{0xA1, 0xB1, 0xDF}, u"\uFF61\uFF71\uFF9F"},
        {{0x82, 0xA0}, u"あ"},
        {{0x81, 0x5F}, u"\uFF3C"},
        {{0x81, 0x60}, u"\uFF5E"},
        {{0x87, 0x40}, u"\u2460"},
        {{0x88, 0x9F}, u"\u4E9C"},
        {{0xE0, 0x40}, u"\u6F3E"},
        {{0xEA, 0xA4}, u"\u7199"},
        // Bytes that are no code of the table, one unit each.
        {{0x00, 0x80, 0xA0, 0xEB, 0xFD, 0xFF}, std::u16string(6, u'\0')},
        // 0xED is not a lead byte, so its trail stands alone.
        {{0xED, 0x40}, std::u16string(u"\0@", 2)},
        // A lead byte takes whatever follows, even a line feed.
        {{0x82, 0x0A, 0x41}, std::u16string(u"\0A", 2)},
        {{0xEA, 0xA5}, std::u16string(1, u'\0')},
        {{0x81, 0x7F}, std::u16string(1, u'\0')},
        {{}, u""},
    };
    for (const auto& c : cases) {
        ByteArray b = Bytes(c.bytes);
        // Compared as std::u16string, whose length counts, because undecodable codes yield U+0000
        // units that a NUL-terminated comparison would miss.
        EXPECT_EQ(JString::GetSJIS(b, 0, b.size()).ToU16(), c.text);
    }
    // A two-byte code carries its lead in the high byte: 81 5F is 0x815F. A lead byte alone,
    // 0x0081, has no character and gives 0.
    EXPECT_EQ(JString::GetUnicode(0x815F), 0xFF3C);
    EXPECT_EQ(JString::GetUnicode(0x0081), 0);
    EXPECT_EQ(JString::GetUnicode(0xED40), 0);
    EXPECT_EQ(JString::GetUnicode(0xFFFF), 0);
}

TEST(ShiftJis, RangeAndTruncatedLeadByte) {
    ByteArray b = Bytes({0x41, 0x82, 0xA0, 0x42});
    EXPECT_EQ(JString::GetSJIS(b, 1, 2), u"あ");
    EXPECT_EQ(JString::GetSJIS(b, 3, 1), u"B");
    EXPECT_EQ(JString::GetSJIS(b, 4, 0), u"");
    // The trail byte exists in the array but lies outside the range.
    EXPECT_THROW(JString::GetSJIS(b, 0, 2), core::IndexOutOfRangeException);
    // Here the lead byte ends the array itself, not just the range, and the failure is the same.
    EXPECT_THROW(JString::GetSJIS(Bytes({0x82}), 0, 1), core::IndexOutOfRangeException);
    // Offset 2 plus length 3 needs five bytes of four: a bad range is an argument error, distinct
    // from the index error for a cut-off pair.
    EXPECT_THROW(JString::GetSJIS(b, 2, 3), core::ArgumentOutOfRangeException);
    EXPECT_THROW(JString::GetSJIS(b, -1, 1), core::ArgumentOutOfRangeException);
    EXPECT_THROW(JString::GetSJIS(ByteArray(), 0, 0), core::ArgumentNullException);
}

// The generated rows must stay ascending, disjoint, within the lead ranges and
// exactly as long as their headers say.
TEST(ShiftJis, GeneratedRowsAreWellFormed) {
    using namespace java::lang::detail;
    // A row is its first code, its last code, then one value per code, so a row for 0x41 to 0x43
    // would fill 2 + 3 = 5 units.
    const uint16_t* r = kCp932Rows;
    const uint16_t* end = r + kCp932RowsLength;
    int rows = 0, codes = 0;
    int32_t previous = -1;
    while (r < end) {
        // The structural checks are ASSERTs because a bad header would send the rest of the walk
        // outside the table.
        ASSERT_LE(r + 2, end);
        uint32_t first = r[0], last = r[1];
        ASSERT_LE(first, last);
        // The cast keeps the comparison signed; against an unsigned value the initial -1 would
        // become the largest number and the first row would fail.
        ASSERT_GT(int32_t(first), previous);
        ASSERT_LE(r + 2 + (last - first + 1), end);
        for (uint32_t code = first; code <= last; ++code) {
            uint32_t lead = code >> 8;
            bool inRange = code < 0x100
                               ? (code >= 0x01 && code <= 0x7F) || (code >= 0xA1 && code <= 0xDF)
                               : (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
            EXPECT_TRUE(inRange) << std::hex << code;
            // GetUnicode answers 0 for a code it lacks, so a stored 0 couldn't be told from a
            // missing entry.
            EXPECT_NE(r[2 + (code - first)], 0) << std::hex << code;
            EXPECT_EQ(JString::GetUnicode(uint16_t(code)), r[2 + (code - first)]);
        }
        codes += int(last - first + 1);
        previous = int32_t(last);
        r += 2 + (last - first + 1);
        ++rows;
    }
    EXPECT_EQ(rows, kCp932RowCount);
    // A fixed total catches a dropped or shortened row that is still well formed.
    EXPECT_EQ(codes, 7152);
}

TEST(JStringNew, Utf8AndTheByteOrderMark) {
    EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0x41})), u"A");
    EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF})), u"");
    // Two bytes of the mark aren't a mark: they decode as one truncated sequence, giving a single
    // U+FFFD.
    EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB})), u"\uFFFD");
    EXPECT_EQ(JString::New(Bytes({0xC3, 0x28})), u"\uFFFD(");
    EXPECT_EQ(JString::New(ByteArray(0)), u"");
    EXPECT_EQ(JString::New(Bytes("あいう🍰")), u"あいう🍰");
    // The range forms keep the mark.
    ByteArray marked = Bytes({0x20, 0xEF, 0xBB, 0xBF, 0x41});
    EXPECT_EQ(JString::New(marked, 1, 4), u"\uFEFFA");
    EXPECT_EQ(JString::New(marked, 1, 4, u"UTF-8"), u"\uFEFFA");
    EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0x41}), u"utf-8"), u"A");
    EXPECT_EQ(JString::New(), u"");
    EXPECT_EQ(JString::New(String(u"xyz")), u"xyz");
}

// Long ASCII runs take a faster path; multibyte and broken sequences at every
// offset around it must decode the same.
TEST(JStringNew, Utf8AtEveryOffsetOfAnAsciiRun) {
    // The number of U+FFFD matters: E3 81 is a valid beginning and becomes one, whereas F4 90
    // would exceed U+10FFFF, so its four bytes are replaced one by one.
    struct Tail {
        const char* bytes;
        const char16_t* text;
    } tails[] = {{"\xE3\x81\x82", u"あ"},
                 {"\xF0\x9F\x8D\xB0", u"\U0001F370"},
                 {"\xE3\x81", u"\uFFFD"},
                 {"\x80\xBF", u"\uFFFD\uFFFD"},
                 {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}};
    for (int before = 0; before < 18; ++before) {
        for (const auto& t : tails) {
            // The ASCII tail is joined at run time; inside one literal, "\x81" followed by b would
            // be read as a longer hex escape.
            std::string bytes = std::string(size_t(before), 'a') + t.bytes + "bcdefghij";
            std::u16string want = std::u16string(size_t(before), u'a') + t.text + u"bcdefghij";
            EXPECT_EQ(JString::New(Bytes(bytes)).ToU16(), want) << before << ' ' << t.bytes;
        }
    }
}

TEST(JStringNew, NamedEncodings) {
    ByteArray sjisMarked = Bytes({0xEF, 0xBB, 0xBF, 0x82, 0xA0});
    // Shift_JIS in any case, and its mark is decoded like any other bytes.
    EXPECT_EQ(JString::New(sjisMarked, u"shift_jis").ToU16(), u"\0\uFF7B\uFF7Fあ"s);
    EXPECT_EQ(JString::New(sjisMarked, 3, 2, u"SHIFT_JIS"), u"あ");
    // Length 4 stops on the lead byte 0x82, leaving its trail outside the range.
    EXPECT_THROW(JString::New(sjisMarked, 0, 4, u"Shift_JIS"), core::IndexOutOfRangeException);

    // UTF-16 is little-endian; the whole-array form skips EF BB BF whatever the name.
    ByteArray utf16 = Bytes({0xEF, 0xBB, 0xBF, 0x41, 0x00, 0x42, 0x30});
    // After the three skipped bytes, 41 00 is U+0041 and 42 30 is U+3042.
    EXPECT_EQ(JString::New(utf16, u"UTF-16"), u"Aあ");
    EXPECT_EQ(JString::New(utf16, 3, 4, u"utf-16"), u"Aあ");
    EXPECT_EQ(JString::New(Bytes({0x00, 0x41}), u"UTF-16BE"), u"A");
    EXPECT_EQ(JString::New(Bytes("Hi"), u"US-ASCII"), u"Hi");
    EXPECT_EQ(JString::New(Bytes({0xA4, 0xA2}), u"EUC-JP"), u"あ");
    // ESC $ B switches to the two-byte set, where 24 22 is the same character as EUC-JP's A4 A2
    // without the high bits; ESC ( B returns to ASCII.
    EXPECT_EQ(JString::New(Bytes("\x1B$B$\"\x1B(B"), u"ISO-2022-JP"), u"あ");
    EXPECT_EQ(JString::New(ByteArray(0), u"UTF-16"), u"");
}

TEST(JStringNew, Failures) {
    ByteArray b = Bytes("abcd");
    for (const char16_t* name : {u"no-such-encoding", u"", u" UTF-8", u"UTF-8\n"}) {
        EXPECT_THROW(JString::New(b, String(std::u16string_view(name))), core::ArgumentException);
    }
    // The explicit length 7 keeps the NUL and the x in the name, so a lookup that stopped at the
    // NUL would wrongly accept it.
    EXPECT_THROW(JString::New(b, String(std::u16string_view(u"UTF-8\0x", 7))),
                 core::ArgumentException);
    // A null encoding name raises a different exception from a null array.
    EXPECT_THROW(JString::New(b, String()), core::NullReferenceException);
    EXPECT_THROW(JString::New(b, 0, 4, String()), core::NullReferenceException);
    EXPECT_THROW(JString::New(ByteArray()), core::ArgumentNullException);
    EXPECT_THROW(JString::New(ByteArray(), 0, 0), core::ArgumentNullException);
    EXPECT_THROW(JString::New(ByteArray(), u"UTF-8"), core::ArgumentNullException);
    EXPECT_THROW(JString::New(String()), core::ArgumentNullException);
    // With offset 1 and length INT32_MAX a 32-bit sum would overflow, so a bounds check that adds
    // the two could let it through. Offset 5 is past the end of four bytes even for zero length.
    for (auto [off, len] : {std::pair{-1, 1}, {0, 5}, {2, -1}, {1, INT32_MAX}, {5, 0}}) {
        EXPECT_THROW(JString::New(b, off, len), core::ArgumentOutOfRangeException) << off;
        EXPECT_THROW(JString::New(b, off, len, u"EUC-JP"), core::ArgumentOutOfRangeException);
    }
}

TEST(JStringValueOf, ValuesAsText) {
    EXPECT_EQ(JString::ValueOf(true), u"True");
    EXPECT_EQ(JString::ValueOf(false), u"False");
    EXPECT_EQ(JString::ValueOf(u'x'), u"x");
    EXPECT_EQ(JString::ValueOf(-5), u"-5");
    EXPECT_EQ(JString::ValueOf(int64_t(INT64_MIN)), u"-9223372036854775808");
    // Float text has seven significant digits and double text fifteen; widening the float first
    // would show 0.333333343267441.
    EXPECT_EQ(JString::ValueOf(1.0f / 3), u"0.3333333");
    EXPECT_EQ(JString::ValueOf(1.0 / 3), u"0.333333333333333");
    EXPECT_EQ(JString::ValueOf(0.00001), u"1E-05");
    EXPECT_EQ(JString::ValueOf(static_cast<const core::Object*>(nullptr)), u"null");
    EXPECT_EQ(JString::ValueOf(core::Ref<JInteger>()), u"null");
    EXPECT_EQ(JString::ValueOf(core::New<JInteger>(7)), u"7");
    EXPECT_EQ(JString::ValueOf(core::New<JBoolean>(true)), u"True");

    core::JArray<char16_t> chars{u'a', u'b', u'c'};
    EXPECT_EQ(JString::ValueOf(chars), u"abc");
    // Unlike a null object, which reads "null", a default-constructed char array gives empty text.
    EXPECT_EQ(JString::ValueOf(core::JArray<char16_t>()), u"");
    EXPECT_EQ(JString::ValueOf(chars, 1, 2), u"bc");
    EXPECT_EQ(JString::ValueOf(chars, 3, 0), u"");
    EXPECT_THROW(JString::ValueOf(chars, 2, 2), core::ArgumentOutOfRangeException);
    EXPECT_THROW(JString::ValueOf(chars, -1, 1), core::ArgumentOutOfRangeException);
}

// Random bytes into every decoder: no out-of-bounds read (the sanitizer build
// checks), only the stated failures, and UTF-8 output that survives a round trip.
TEST(JStringNew, RandomBytesNeverBreakADecoder) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> len(0, 64), byte(0, 255);
    const char16_t* names[] = {u"UTF-16", u"EUC-JP", u"ISO-2022-JP", u"windows-1252"};
    for (int round = 0; round < 2000; ++round) {
        ByteArray b(len(rng));
        // About a quarter of the bytes are forced into 0x80 to 0xBF, the UTF-8 continuation range,
        // so multibyte sequences turn up more often than with uniform bytes.
        for (auto& x : b)
            x = uint8_t(byte(rng) < 64 ? 0x80 + byte(rng) % 0x40 : byte(rng));

        String text = JString::New(b);
        // No UTF-8 sequence yields more units than it has bytes: four bytes make a surrogate pair,
        // and one broken byte makes one U+FFFD.
        EXPECT_LE(text.size(), b.size());
        EXPECT_EQ(JString::New(StringEx::GetBytes(text)), text);

        // The size test avoids a modulo by zero for an empty array; otherwise the offset lies
        // inside it and the range runs to the end.
        int32_t off = b.size() ? int32_t(rng() % uint32_t(b.size())) : 0;
        int32_t n = b.size() - off;
        try {
            String s = JString::GetSJIS(b, off, n);
            EXPECT_LE(s.size(), n);
        } catch (const core::IndexOutOfRangeException&) {
            // Only a final lead byte can lack its trail. The reverse doesn't hold: in 82 82 the
            // last byte is in the lead range but serves as a trail, so nothing is thrown.
            uint8_t last = b[off + n - 1];
            EXPECT_TRUE((last >= 0x81 && last <= 0x9F) || (last >= 0xE0 && last <= 0xEA));
        }
        // The result is dropped: any exception escaping here fails the test, and the four names
        // take turns by round.
        JString::New(b, off, n, String(std::u16string_view(names[round % 4])));
    }
}
