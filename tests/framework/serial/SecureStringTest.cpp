/*
 * Exercises two holders that keep their content masked in memory, one for bytes and one for text.
 * Content enters through a constructor, Set or ValueOf and leaves in plain form through Get. The
 * mask is visible only through Generate, so the masking tests ask for it there and compare the
 * rest against it. Null, empty and out-of-range input are kept apart throughout, because the
 * exception type differs between calls. The last test shares one holder between a writing and a
 * reading thread.
 */
#include "framework/serial/SecureString.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "framework/core/JNumber.h"
#include "framework/serial/SecureByteArray.h"

using namespace tovel::vanta::util;
using core::ByteArray;
using core::New;
using core::Ref;
using core::String;
using core::Utf8;

TEST(SecureByteArray, ReadBufferIsReusedAndRestored) {
    ByteArray source{1, 2, 3};
    auto h = New<SecureByteArray>(source);
    source[0] = 99;
    // Get fills a buffer that the holder reuses, so a result kept by the caller is overwritten by
    // the next Get of the same length. Code that needs the bytes for longer must copy them.
    ByteArray first = h->Get();
    ByteArray second = h->Get();
    EXPECT_EQ(first, second) << "one buffer while the length stays";
    EXPECT_EQ(first[0], 1) << "the caller's later change does not reach the holder";
    first[1] = 77;
    EXPECT_EQ(h->Get()[1], 2) << "the next read restores the held bytes";
    EXPECT_EQ((*h)[2], 3);
    EXPECT_THROW((*h)[3], core::IndexOutOfRangeException);

    h->Set(ByteArray{5, 6, 7, 8});
    EXPECT_NE(h->Get(), first) << "a new length gets a new buffer";
    EXPECT_EQ(h->Length(), 4);
}

// Null and empty are different states: a holder made without arguments gives a zero-length array,
// while a null array is refused by the constructor and by Set. The static conversions pass null
// through instead of throwing.
TEST(SecureByteArray, NullAndEmpty) {
    EXPECT_EQ(New<SecureByteArray>()->Get().Length(), 0);
    EXPECT_TRUE(SecureByteArray::ValueOf(ByteArray()).IsNull());
    EXPECT_TRUE(SecureByteArray::ToArray(nullptr).IsNull());
    EXPECT_THROW(New<SecureByteArray>(ByteArray()), core::NullReferenceException);
    auto h = New<SecureByteArray>(ByteArray{4});
    EXPECT_THROW(h->Set(ByteArray()), core::NullReferenceException);
    // The refused Set left the old content in place.
    EXPECT_EQ(h->Get()[0], 4);
    EXPECT_EQ(h->ToString(), u"0") << "the text tells nothing about mask or bytes";
}

TEST(SecureByteArray, MaskedInMemory) {
    auto h = New<SecureByteArray>(ByteArray{0x41, 0x41, 0x41});
    // Masking zero yields the mask itself, since 0 ^ mask == mask. It must not be 0, or the held
    // bytes would equal the plain ones.
    uint8_t mask = h->Generate(uint8_t(0));
    EXPECT_NE(mask, 0);
    ByteArray masked(3);
    h->Generate(ByteArray{0x41, 0x41, 0x41}, masked);
    EXPECT_EQ(masked[0], 0x41 ^ mask);
    EXPECT_THROW(h->Generate(ByteArray{1, 2}, ByteArray(1)), core::IndexOutOfRangeException);
    h->Set(ByteArray{0x41, 0x41, 0x41});
    EXPECT_EQ(h->Get()[2], 0x41);
}

TEST(SecureByteArray, ArraycopyAsThroughATemporary) {
    auto h = New<SecureByteArray>(ByteArray{1, 2, 3, 4});
    // Source and target overlap. A plain forward copy would read bytes it had just written and
    // give 1, 1, 1, 1; the expected 1, 1, 2, 3 needs the source range to be taken first.
    SecureByteArray::Arraycopy(h, 0, h, 1, 3);
    ByteArray got = h->Get();
    EXPECT_EQ((std::vector<uint8_t>(got.begin(), got.end())), (std::vector<uint8_t>{1, 1, 2, 3}));

    auto dst = New<SecureByteArray>(ByteArray{9, 9});
    // Index 3 plus 2 bytes passes the end of the four-byte source. The range is checked before the
    // first byte moves, so dst still starts with 9.
    EXPECT_THROW(SecureByteArray::Arraycopy(h, 3, dst, 0, 2), core::ArgumentOutOfRangeException);
    EXPECT_EQ(dst->Get()[0], 9) << "nothing moves on a bad range";
    SecureByteArray::Arraycopy(h, 2, dst, 0, 2);
    EXPECT_EQ(dst->Get()[1], 3);
}

TEST(SecureString, CoreOperations) {
    auto h = New<SecureString>(u"abcdef");
    EXPECT_EQ(h->Get(), u"abcdef");
    EXPECT_EQ(h->Length(), 6);
    EXPECT_EQ(h->CharAt(1), u'b');
    EXPECT_THROW(h->CharAt(6), core::IndexOutOfRangeException);
    // Substring takes a start and a length, SubstringJ a start and an exclusive end: with (2, 3)
    // the first gives three units and the second only the unit at index 2.
    EXPECT_EQ(h->Substring(2, 3)->Get(), u"cde");
    EXPECT_EQ(h->SubstringJ(2, 3)->Get(), u"c");
    EXPECT_EQ(h->Substring(6)->Get(), u"");
    EXPECT_THROW(h->Substring(7), core::ArgumentOutOfRangeException);
    EXPECT_EQ(h->Concat(String())->Get(), u"abcdef");
    EXPECT_EQ(h->Replace(u'c', u'x')->Get(), u"abxdef");
    EXPECT_EQ(h->ToUpperCase()->Get(), u"ABCDEF");
    EXPECT_EQ(New<SecureString>(u"  a b \t")->Trim()->Get(), u"a b");
    EXPECT_EQ(h->IndexOf(int32_t(u'd')), 3);
    EXPECT_EQ(h->LastIndexOf(int32_t(u'z')), -1);
    EXPECT_TRUE(h->StartsWith(u"cd", 2));
    // An offset equal to the length is allowed and leaves nothing to match, so the answer is false
    // and not an exception.
    EXPECT_FALSE(h->StartsWith(u"f", 6));
    EXPECT_EQ(h->Get(), u"abcdef") << "derived texts never change the receiver";

    core::JArray<char16_t> dst(4);
    h->GetChars(1, 3, dst, 1);
    EXPECT_EQ(dst[1], u'b');
    EXPECT_EQ(dst[2], u'c');
    // Units are copied one at a time: e goes to dst[0], f to dst[1], and index 6 then throws.
    // Unlike SecureByteArray::Arraycopy, a failed call leaves the target partly changed.
    EXPECT_THROW(h->GetChars(4, 8, dst, 0), core::IndexOutOfRangeException);
    EXPECT_EQ(dst[1], u'f') << "units before the failing one were copied";

    auto empty = New<SecureString>();
    EXPECT_EQ(empty->Length(), 0);
    EXPECT_EQ(empty->GetHashCode(), 0);
    EXPECT_TRUE(empty->Get().IsEmpty());
}

TEST(SecureString, EqualityAndHash) {
    auto a = New<SecureString>(u"abc");
    auto b = New<SecureString>(u"abc");
    EXPECT_TRUE(a->Equals(String(u"abc")));
    EXPECT_FALSE(a->Equals(String()));
    EXPECT_TRUE(a->Equals(b));
    // The cast selects the overload for a plain object pointer, which has to recognise a holder by
    // its runtime type.
    EXPECT_TRUE(a->Equals(static_cast<const core::Object*>(b.get())));
    Ref<java::lang::JInteger> other = New<java::lang::JInteger>(1);
    EXPECT_FALSE(a->Equals(other.get()));
    // A null holder throws here, although a null String above merely compares unequal.
    EXPECT_THROW(a->Equals(Ref<SecureString>()), core::NullReferenceException);
    // Odd length: the hash would carry the mask if it came from the masked units.
    for (int i = 0; i < 5; ++i) {
        b->Set(u"abc");
        EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    }
    // A zero mask would let the hash checks above pass even for a hash taken from masked units.
    EXPECT_NE(a->Generate(u'\0'), 0);
}

TEST(SecureString, NullRules) {
    EXPECT_THROW(New<SecureString>(String()), core::NullReferenceException);
    auto h = New<SecureString>(u"x");
    EXPECT_THROW(h->Set(String()), core::NullReferenceException);
    EXPECT_EQ(h->Get(), u"x");
    EXPECT_TRUE(SecureString::ValueOf(String()).IsNull());
    EXPECT_TRUE(SecureString::ValueOf(ByteArray()).IsNull());
    // A bare nullptr becomes the text "null", whereas a typed null String or ByteArray gives a
    // null holder.
    EXPECT_EQ(SecureString::ValueOf(nullptr)->Get(), u"null");
    EXPECT_TRUE(SecureString::ToString(nullptr).IsNull());
    EXPECT_EQ(SecureString::ValueOf(true)->Get(), u"True");
    EXPECT_EQ(SecureString::ValueOf(int64_t(-5))->Get(), u"-5");
    // In a concatenation a null holder counts as empty text, so the result is a holder even when
    // both sides are null.
    EXPECT_EQ((Ref<SecureString>() + String(u"a"))->Get(), u"a");
    EXPECT_EQ((Ref<SecureString>() + Ref<SecureString>())->Get(), u"");
    EXPECT_EQ((String(u"<") + h + String(u">"))->Get(), u"<x>");
    EXPECT_THROW(h->StartsWith(String()), core::ArgumentNullException);
    EXPECT_THROW(h->EndsWith(String()), core::ArgumentNullException);
    EXPECT_THROW(h->IndexOf(String()), core::ArgumentNullException);
    EXPECT_THROW(h->IndexOf(String(u"x"), 2), core::ArgumentOutOfRangeException);
    EXPECT_EQ(h->CompareTo(String()), 1);
}

TEST(SecureString, DecodingConstructors) {
    // The first three bytes are the UTF-8 byte-order mark, which decoding drops; the other three
    // form one character.
    ByteArray utf8{0xEF, 0xBB, 0xBF, 0xE6, 0x97, 0xA5};
    EXPECT_EQ(New<SecureString>(utf8)->Get(), Utf8("日"));
    EXPECT_EQ(New<SecureString>(ByteArray{0x82, 0xA0}, String(u"Shift_JIS"))->Get(), u"\u3042");
    EXPECT_EQ(New<SecureString>(ByteArray{0x41, 0x42, 0x43}, 1, 2)->Get(), u"BC");
    EXPECT_EQ(New<SecureString>(Utf8("日本"))->GetBytes().Length(), 6);
    core::JArray<char16_t> units{u'a', u'b', u'c'};
    EXPECT_EQ(New<SecureString>(units, 1, 2)->Get(), u"bc");
    // Offset 2 plus count 2 asks for index 3 of a three-unit array. A null unit array, in
    // contrast, is accepted below as empty text.
    EXPECT_THROW(New<SecureString>(units, 2, 2), core::ArgumentOutOfRangeException);
    EXPECT_EQ(New<SecureString>(core::JArray<char16_t>())->Get(), u"");
}

TEST(SecureString, CultureAwareOperations) {
    auto name = New<SecureString>(Utf8("たなか\b"));
    // The backspace mark has no collation weight; it must still be found.
    EXPECT_TRUE(name->EndsWith(u"\b"));
    EXPECT_FALSE(New<SecureString>(Utf8("たなか"))->EndsWith(u"\b"));
    EXPECT_TRUE(name->StartsWith(Utf8("たな")));
    EXPECT_FALSE(name->StartsWith(Utf8("なか")));
    EXPECT_EQ(name->IndexOf(Utf8("なか")), 1);
    // The character sits at index 2, so a search from 3 sees only the backspace.
    EXPECT_EQ(name->IndexOf(Utf8("か"), 3), -1);
    EXPECT_EQ(name->IndexOf(String(u""), 2), 2);
    EXPECT_TRUE(New<SecureString>(u"host/")->EndsWith(u"/"));

    auto word = New<SecureString>(u"Apple");
    EXPECT_LT(word->CompareTo(u"banana"), 0) << "culture order is not ordinal";
    // By code unit A (0x41) sorts before a (0x61) and the result would be negative; culture order
    // puts the lower-case form first.
    EXPECT_GT(word->CompareTo(u"apple"), 0);
    EXPECT_EQ(word->CompareTo(u"Apple"), 0);
    EXPECT_TRUE(word->RegionMatches(true, 1, u"xPPL", 1, 3));
    EXPECT_FALSE(word->RegionMatches(false, 1, u"xPPL", 1, 3));
    EXPECT_TRUE(New<SecureString>(Utf8("カタカナ"))->RegionMatches(false, 0, Utf8("カタ"), 0, 2));
    EXPECT_THROW(word->RegionMatches(false, 3, u"abc", 0, 3), core::ArgumentOutOfRangeException);
    EXPECT_THROW(word->RegionMatches(false, 0, u"ab", 0, 3), core::ArgumentOutOfRangeException);
    EXPECT_THROW(word->RegionMatches(false, 0, String(), 0, 1), core::NullReferenceException);
}

TEST(SecureString, ArraysOfHolders) {
    auto rows = SecureString::Array(3, 2);
    ASSERT_EQ(rows.Length(), 3);
    EXPECT_EQ(rows[2].Length(), 2);
    EXPECT_EQ(rows[2][1]->Get(), u"");

    SecureString::Array1 src{New<SecureString>(u"a"), nullptr};
    SecureString::Array1 dst(3);
    SecureString::Arraycopy(src, 0, dst, 1, 2);
    EXPECT_EQ(dst[1]->Get(), u"a");
    // Arraycopy makes a new holder for each non-null element, so a later Set on the source does
    // not show in the copy. Null elements stay null.
    EXPECT_NE(dst[1], src[0]);
    EXPECT_TRUE(dst[2].IsNull());
    EXPECT_THROW(SecureString::Arraycopy(src, 0, dst, 2, 2), core::IndexOutOfRangeException);
}

TEST(SecureString, SharedBetweenThreads) {
    // The two texts differ in both length and letter, so a read that mixed two writes, such as
    // four b's, matches neither and is counted.
    auto h = New<SecureString>(u"aaaa");
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i)
            h->Set(i % 2 ? String(u"bbbbbb") : String(u"aaaa"));
        stop = true;
    });
    std::thread reader([&] {
        while (!stop) {
            String s = h->Get();
            if (s != u"aaaa" && s != u"bbbbbb")
                ++bad;
        }
    });
    writer.join();
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}
