/*
 * Checks Base64 and MD5 against published vectors and some added cases. Bytes turns literal text
 * into the ByteArray both classes take, and Text turns decoded bytes back for comparison. The
 * Base64 tests run both directions and both input kinds, String and ByteArray, then confirm that
 * malformed text gives a null array instead of an exception. The MD5 tests compare hexadecimal
 * digests, including lengths around the block size.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Base64.h"
#include "framework/core/Exception.h"
#include "framework/core/MD5.h"

using namespace core;
using tovel::vanta::util::Base64;
using tovel::vanta::util::MD5;

namespace {

// An empty view has to give an empty array and not a null one: MD5::GetValue is expected to hash
// the first and throw on the second.
ByteArray Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

std::string Text(const ByteArray& a) {
    return std::string(a.begin(), a.end());
}

}  // namespace

// RFC 4648 section 10.
TEST(Base64, TestVectorsBothWays) {
    // The rows cover each possible tail: one byte over a multiple of three ends in two padding
    // characters, two bytes over in one, and none in no padding.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(Bytes(plain)), Utf8(encoded));
        ByteArray decoded = Base64::Decode(Utf8(encoded));
        // The first row depends on this check, since an empty result must stay distinct from the
        // null that marks invalid text.
        ASSERT_FALSE(decoded.IsNull());
        EXPECT_EQ(Text(decoded), plain);
        EXPECT_EQ(Text(Base64::Decode(Bytes(encoded))), plain);
    }
}

TEST(Base64, WholeAlphabetAndTextInput) {
    // 48 bytes are 384 bits, or 64 digits of six bits, so the expected text uses every digit once
    // and needs no padding.
    uint8_t all[] = {0x00, 0x10, 0x83, 0x10, 0x51, 0x87, 0x20, 0x92, 0x8B, 0x30, 0xD3, 0x8F,
                     0x41, 0x14, 0x93, 0x51, 0x55, 0x97, 0x61, 0x96, 0x9B, 0x71, 0xD7, 0x9F,
                     0x82, 0x18, 0xA3, 0x92, 0x59, 0xA7, 0xA2, 0x9A, 0xAB, 0xB2, 0xDB, 0xAF,
                     0xC3, 0x1C, 0xB3, 0xD3, 0x5D, 0xB7, 0xE3, 0x9E, 0xBB, 0xF3, 0xDF, 0xBF};
    String alphabet(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    EXPECT_EQ(Base64::Encode(ByteArray::CopyOf(all, 48)), alphabet);
    ByteArray back = Base64::Decode(alphabet);
    ASSERT_EQ(back.size(), 48);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), all));

    // Text is encoded as UTF-8: two characters of three bytes make six bytes, hence eight digits
    // without padding.
    EXPECT_EQ(Base64::Encode(Utf8("日本")), u"5pel5pys");
    EXPECT_THROW(Base64::Encode(ByteArray()), ArgumentNullException);
    EXPECT_THROW(Base64::Encode(String()), ArgumentNullException);
    EXPECT_THROW(Base64::Decode(ByteArray()), ArgumentNullException);
}

TEST(Base64, InvalidTextGivesNull) {
    const char16_t* bad[] = {
        u"Zg=",       // length not a multiple of four
        u"Zm9vY",     // likewise
        u"Zm9v\n",    // a line break is not in the alphabet
        u"Zm 9",      // nor a space
        u"Zm-_",      // nor the URL-safe alphabet
        u"Zé==",      // nor anything beyond ASCII
        u"Z===",      // three padding characters
        u"====",      // padding alone
        u"Zg==Zm8=",  // padding inside the text
        u"Z=g=",      // padding before a digit
        u"Zm=v",      // likewise
    };
    for (const char16_t* s : bad) {
        SCOPED_TRACE(String(std::u16string_view(s)).ToUtf8());
        EXPECT_TRUE(Base64::Decode(String(std::u16string_view(s))).IsNull());
        // The byte overload sees the UTF-8 form, so the four characters with the accented letter
        // arrive as five bytes and already have a wrong length.
        EXPECT_TRUE(Base64::Decode(Bytes(String(std::u16string_view(s)).ToUtf8())).IsNull());
    }
    // A null String decodes to null, whereas a null ByteArray throws.
    EXPECT_TRUE(Base64::Decode(String()).IsNull());
}

// RFC 1321 appendix A.5.
TEST(MD5, TestSuite) {
    const std::pair<std::string, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, digest] : vectors) {
        SCOPED_TRACE(input);
        EXPECT_EQ(MD5::GetValue(Bytes(input)), Utf8(digest));
    }
    EXPECT_THROW(MD5::GetValue(ByteArray()), ArgumentNullException);
}

// The padding spills into a second block from 56 bytes of tail on.
TEST(MD5, BlockBoundaries) {
    // Padding adds one marker byte and an eight-byte length: 55 + 9 = 64 just fills a block, while
    // 56 + 9 = 65 needs another.
    const std::pair<size_t, const char*> vectors[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"},
    };
    for (auto [n, digest] : vectors) {
        SCOPED_TRACE(n);
        EXPECT_EQ(MD5::GetValue(Bytes(std::string(n, 'a'))), Utf8(digest));
    }
}
