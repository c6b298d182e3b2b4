// Launch bundles, boot flags and application events.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/app/AppEvent.h"
#include "framework/app/BootData.h"
#include "framework/app/Bundle.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"

namespace {

using core::String;
using tovel::vanta::ui::AppEvent;
using tovel::vanta::ui::AppEventType;
using tovel::vanta::ui::BootFlags;
using tovel::vanta::ui::BootFlagsBox;
using tovel::vanta::ui::BootFlagsExtension;
using tovel::vanta::ui::Bundle;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Lists the pairs in the order of Keys, so the comparisons below also pin the order of the keys.
Pairs Entries(const Bundle& b) {
    Pairs out;
    for (const String& k : b.Keys())
        out.emplace_back(k.ToUtf8(), b.GetString(k).ToUtf8());
    return out;
}

// Space, comma, equals sign and the ideographic space U+3000 separate alike, and a run of them
// counts as one. The tokens then pair up as key and value: "a = ,=  b" holds just the tokens a and
// b, which gives one entry. Inside double quotes separators are plain text, and a backslash
// escapes a quote or a backslash.
TEST(Bundle, ParsesTokensBetweenSeparators) {
    struct Case {
        std::u16string_view text;
        Pairs entries;
    };
    // A repeated key takes the last value but keeps its first place: "k 1 j 0 k 2" lists k with 2
    // before j.
    const Case cases[] = {
        {u"a b", {{"a", "b"}}},
        {u"a=b", {{"a", "b"}}},
        {u"a = ,=  b", {{"a", "b"}}},
        {u"a\u3000b,c=d", {{"a", "b"}, {"c", "d"}}},
        {u"name \"x y,z=w\" n 2", {{"name", "x y,z=w"}, {"n", "2"}}},
        {u"say \"he said \\\"hi\\\"\"", {{"say", "he said \"hi\""}}},
        {u"path \"a\\\\b\"", {{"path", "a\\b"}}},
        {u"k 1 j 0 k 2", {{"k", "2"}, {"j", "0"}}},
        {u"k \"\"", {{"k", ""}}},
        {u"k \"runs to the end", {{"k", "runs to the end"}}},
        {u"k v last", {{"k", "v"}}},  // a trailing key without a value is dropped
        {u"k", {}},
        {u"  , = ", {}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        Bundle b{String(c.text)};
        EXPECT_EQ(Entries(b), c.entries) << String(c.text).ToUtf8();
        EXPECT_EQ(b.IsEmpty(), c.entries.empty());
    }
    EXPECT_TRUE(Bundle(String()).IsEmpty());
}

TEST(Bundle, Getters) {
    // 8589934592 is 2 to the power of 33, too large for 32 bits, so it tells GetLong and GetInt
    // apart. 1.5 and 0.25 are exact in binary, so plain equality works.
    const Bundle b(String(u"i 42 l 8589934592 f 1.5 s text"));
    EXPECT_EQ(b.GetInt(u"i"), 42);
    EXPECT_EQ(b.GetLong(u"l"), 8589934592LL);
    EXPECT_EQ(b.GetFloat(u"f"), 1.5f);
    EXPECT_EQ(b.GetString(u"s").ToUtf8(), "text");
    EXPECT_EQ(b.GetString(u"none", String(u"d")).ToUtf8(), "d");
    EXPECT_TRUE(b.ContainsKey(u"s"));
    EXPECT_FALSE(b.ContainsKey(u"none"));
    // Not a number: the default where there is one, else the failure.
    EXPECT_EQ(b.GetInt(u"s", 7), 7);
    EXPECT_EQ(b.GetLong(u"s", 7), 7);
    EXPECT_EQ(b.GetFloat(u"s", 0.25f), 0.25f);
    EXPECT_EQ(b.GetInt(u"l", 3), 3);  // too large for an int
    EXPECT_THROW(b.GetInt(u"s"), core::Exception);
    EXPECT_THROW(b.GetFloat(u"s"), core::Exception);
    // A missing key fails also where a default is given, with the plain failure.
    try {
        b.GetInt(u"none", 1);
        FAIL();
    } catch (const core::Exception& e) {
        // ClassName tells the plain Exception from a subclass, which the catch clause alone would
        // also accept.
        EXPECT_STREQ(e.ClassName(), "Exception");
    }
    EXPECT_THROW(b.GetLong(u"none", 1), core::Exception);
    EXPECT_THROW(b.GetString(u"none"), core::Exception);
}

TEST(BootFlags, HasFlag) {
    EXPECT_TRUE(
        BootFlagsExtension::HasFlag(BootFlags::Default | BootFlags::AdMob, BootFlags::AdMob));
    // All bits of the second argument must be set; sharing AdMob alone is not enough.
    EXPECT_FALSE(
        BootFlagsExtension::HasFlag(BootFlags::AdMob, BootFlags::AdMob | BootFlags::BackToRoot));
    const BootFlagsBox set(BootFlags::Default | BootFlags::AdMob), flag(BootFlags::AdMob);
    EXPECT_TRUE(BootFlagsExtension::HasFlag(&set, &flag));
    // The boxed form refuses an argument of another type, here an integer box, instead of
    // comparing its number.
    const java::lang::JInteger number(4);
    try {
        BootFlagsExtension::HasFlag(&set, &number);
        FAIL();
    } catch (const core::ArgumentException& e) {
        EXPECT_EQ(e.Message().ToUtf8(), "flag は、現在のインスタンスとは異なる型です。");
    }
    EXPECT_THROW(BootFlagsExtension::HasFlag(nullptr, &flag), core::ArgumentException);
}

// The event is built with a type alone, and its readers can still take Args.Length() without a
// null check.
TEST(AppEvent, MissingArgumentsBecomeAnEmptyArray) {
    AppEvent e(AppEventType::Resume);
    EXPECT_EQ(e.Type, AppEventType::Resume);
    ASSERT_FALSE(e.Args.IsNull());
    EXPECT_EQ(e.Args.Length(), 0);
}

}  // namespace
