#include "framework/serial/XString.h"

#include <gtest/gtest.h>

#include "framework/core/JNumber.h"

using namespace tovel::vanta::secure;
using core::JArray;
using core::New;
using core::Ref;
using core::String;

TEST(XString, HoldsAndConverts) {
    auto h = New<XString>(u"abc");
    EXPECT_EQ(h->Length(), 3);
    EXPECT_EQ(h->CharAt(1), u'b');
    EXPECT_THROW(h->CharAt(3), core::IndexOutOfRangeException);
    EXPECT_EQ(XString::ToString(h), u"abc");
    EXPECT_TRUE(XString::ValueOf(String()).IsNull());
    EXPECT_TRUE(XString::ToString(nullptr).IsNull());
    EXPECT_EQ(New<XString>(u'z', 3)->Value(), u"zzz");
    JArray<char16_t> units{u'a', u'b', u'c', u'd'};
    EXPECT_EQ(New<XString>(units, 1, 2)->Value(), u"bc");
    EXPECT_THROW(New<XString>(units, 3, 2), core::ArgumentOutOfRangeException);

    auto empty = New<XString>(String(u""));
    EXPECT_EQ(empty->Length(), 0);
    EXPECT_TRUE(empty->Value().IsEmpty());

    EXPECT_THROW(New<XString>(String()), core::ArgumentNullException);
    EXPECT_THROW(h->Value(String()), core::ArgumentNullException);
    EXPECT_EQ(h->Value(), u"abc");
    h->Value(u"abcd");
    EXPECT_EQ(h->Length(), 4);
    EXPECT_EQ(h->SubstringJ(1, 3)->Value(), u"bc");
}

TEST(XString, EqualityAndHashIgnoreTheMask) {
    auto a = New<XString>(u"same");
    auto b = New<XString>(u"same");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_TRUE(a->Equals(String(u"same")));
    EXPECT_FALSE(a->Equals(String()));
    EXPECT_FALSE(a->Equals(New<java::lang::JInteger>(1).get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_EQ(a->GetHashCode(), String(u"same").GetHashCode());
    Ref<XString> none;
    EXPECT_TRUE(none == Ref<XString>());
    EXPECT_FALSE(a == none);
    EXPECT_EQ(XString::GetTypeCode(), 18);
    EXPECT_TRUE(a->Clone() == a);
    EXPECT_NE(a->Clone().get(), a.get());
    EXPECT_TRUE(a->EqualsIgnoreCase(u"SAME"));
}

TEST(XString, ConcatenationAndComparison) {
    EXPECT_EQ((Ref<XString>() + Ref<XString>())->Value(), u"");
    EXPECT_EQ((New<XString>(u"ab") + String(u"cd"))->Value(), u"abcd");
    EXPECT_EQ((String(u"x") + New<XString>(u"y"))->Value(), u"xy");

    auto h = New<XString>(u"abcd");
    EXPECT_EQ(h->CompareTo(String()), 1);
    EXPECT_EQ(h->CompareTo(static_cast<const core::Object*>(nullptr)), 1);
    EXPECT_THROW(h->CompareTo(static_cast<const core::Object*>(New<XString>(u"abcd").get())),
                 core::ArgumentException);
    EXPECT_GT(New<XString>(u"B")->CompareTo(u"a"), 0) << "culture order, not ordinal";

    EXPECT_TRUE(h->StartsWith(u"", 99));
    EXPECT_TRUE(h->StartsWith(u"cd", 2));
    EXPECT_FALSE(h->StartsWith(u"d", 4));
    EXPECT_THROW(h->StartsWith(u"a", -1), core::IndexOutOfRangeException);
    EXPECT_EQ(h->IndexOf(int32_t(u'c')), 2);
    EXPECT_EQ(h->LastIndexOf(int32_t(u'a'), 3), 0);
    EXPECT_THROW(h->IndexOf(int32_t(u'a'), 5), core::ArgumentOutOfRangeException);
}

TEST(XString, ValueOfAndArrays) {
    EXPECT_EQ(XString::ValueOf(nullptr)->Value(), u"null");
    EXPECT_TRUE(XString::ValueOf(core::ByteArray()).IsNull());
    EXPECT_EQ(XString::ValueOf(core::ByteArray{0xC3, 0xA9})->Value(), u"\u00e9");
    EXPECT_EQ(XString::ValueOf(false)->Value(), u"False");
    EXPECT_EQ(XString::ValueOf(int32_t(-12))->Value(), u"-12");
    EXPECT_EQ(New<XString>(u"\u00e9")->GetBytes().Length(), 2);

    JArray<String> plain{String(u"a"), String()};
    JArray<JArray<String>> rows{plain, nullptr};
    auto held = XString::ToArray(rows);
    ASSERT_EQ(held.Length(), 2);
    EXPECT_EQ(held[0][0]->Value(), u"a");
    EXPECT_TRUE(held[0][1].IsNull());
    EXPECT_TRUE(held[1].IsNull());
    auto back = XString::ToArray(held);
    EXPECT_EQ(back[0][0], u"a");
    EXPECT_TRUE(back[0][1].IsNull());
    EXPECT_TRUE(XString::ToArray(JArray<Ref<XString>>()).IsNull());

    JArray<Ref<XString>> dst(1);
    EXPECT_THROW(Arraycopy(plain, 0, dst, 0, 2), core::IndexOutOfRangeException);
    EXPECT_EQ(dst[0]->Value(), u"a");
    JArray<String> out(2);
    Arraycopy(held[0], 0, out, 0, 2);
    EXPECT_EQ(out[0], u"a");
    EXPECT_TRUE(out[1].IsNull());
}
