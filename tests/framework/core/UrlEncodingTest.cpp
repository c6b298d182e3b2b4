/*
 * Runs percent-encoding and decoding against tables of text pairs, then against each other. UTF-8
 * literals pass through Utf8 into a String, and most results come back through ToUtf8 for
 * comparison. Calls that name no charset work in UTF-8, and malformed escapes or unknown charset
 * names surface as exceptions.
 */
#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/core/URLDecoder.h"
#include "framework/core/URLEncoder.h"

namespace {

using core::String;
using core::Utf8;
using java::net::URLDecoder;
using java::net::URLEncoder;

TEST(UrlEncodingTest, EncodesEverythingButFiveCharacters) {
    // Letters and digits are escaped as well: 'A' is 0x41 and gives %41. A space becomes a plus
    // instead of %20.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "%61+%62"},
        {"*-._", "*-._"},
        {"~", "%7E"},
        {"", ""},
        {"A9", "%41%39"},
        {"あ", "%E3%81%82"},
        {"é/", "%C3%A9%2F"},
        // A character outside the Basic Multilingual Plane is one character of
        // four bytes, not two replacement characters.
        {"\xF0\x9F\x8D\xB0", "%F0%9F%8D%B0"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(URLEncoder::Encode(Utf8(text)).ToUtf8(), encoded) << text;
    }
    // An unpaired surrogate still stands for U+FFFD.
    const char16_t lone[] = {0xD83C, u'x', 0};
    // Length 2 leaves the closing zero out. The lone 0xD83C becomes U+FFFD, whose UTF-8 bytes are
    // EF BF BD, and the x after it survives as %78.
    EXPECT_EQ(URLEncoder::Encode(String::Static(lone, 2)), u"%EF%BF%BD%78");
}

TEST(UrlEncodingTest, DecodesEscapesAndPlus) {
    const std::pair<const char*, const char*> cases[] = {
        {"%E3%81%82+x", "あ x"},
        {"a+b%2Bc", "a b+c"},
        {"%e3%81%82", "あ"},
        {"plain", "plain"},
        {"% 9", "\t"},               // white space beside the digits is accepted
        {"%E3%81", "\xEF\xBF\xBD"},  // a cut sequence becomes U+FFFD
        {"\xF0\x9F\x8D\xB0%21", "\xF0\x9F\x8D\xB0!"},
    };
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(URLDecoder::Decode(Utf8(text)).ToUtf8(), decoded) << text;
    }
}

TEST(UrlEncodingTest, BadEscapesFailTheWholeCall) {
    // An escape with fewer than two characters after the percent sign is an argument error. With
    // two characters that are not hex digits it is a format error, and a minus sign does not count
    // as part of a number.
    EXPECT_THROW(URLDecoder::Decode(u"%4"), core::ArgumentException);
    EXPECT_THROW(URLDecoder::Decode(u"ab%"), core::ArgumentException);
    EXPECT_THROW(URLDecoder::Decode(u"%zz"), core::FormatException);
    EXPECT_THROW(URLDecoder::Decode(u"ok%-1"), core::FormatException);
    EXPECT_THROW(URLEncoder::Encode(u"x", u"no-such-charset"), core::ArgumentException);
    EXPECT_THROW(URLDecoder::Decode(u"x", u"no-such-charset"), core::ArgumentException);
}

TEST(UrlEncodingTest, RoundTripsNonAsciiText) {
    const char* texts[] = {
        "ケーキ屋さん 2号店",
        "a+b=c&d=e/f?g",
        "100% pure",
        "tab\there",
        "絵文字\xF0\x9F\x8E\x82と\xF0\x9F\x8D\xAE",
        "Ünïcödé ßtraße",
    };
    for (const char* text : texts) {
        const String s = Utf8(text);
        EXPECT_EQ(URLDecoder::Decode(URLEncoder::Encode(s)), s) << text;
    }
}

TEST(UrlEncodingTest, OtherCharacterSets) {
    // Shift_JIS: two bytes for a kana.
    EXPECT_EQ(URLEncoder::Encode(Utf8("あ"), u"Shift_JIS"), u"%82%A0");
    // Both escaped bytes have to be gathered before decoding, since 82 A0 is one character here.
    // The plus is a space in this charset too.
    EXPECT_EQ(URLDecoder::Decode(u"%82%A0+", u"Shift_JIS").ToUtf8(), "あ ");
    EXPECT_EQ(URLEncoder::Encode(u"a", u"utf-8"), u"%61");
}

}  // namespace
