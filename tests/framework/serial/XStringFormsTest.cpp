// The holder's forms of the system string's searches, tests, copies, makers
// and splits: each gives exactly what the plain operation gives on the plain
// text (errors included), and the plain operations give the values below.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/Exception.h"
#include "framework/core/StringEx.h"
#include "framework/serial/TextForms.h"
#include "framework/serial/XString.h"

namespace {

using core::JArray;
using core::Ref;
using core::String;
using tovel::vanta::secure::XString;
using tovel::vanta::util::CultureInfo;
using tovel::vanta::util::NormalizationForm;
using tovel::vanta::util::StringComparison;
using tovel::vanta::util::StringSplitOptions;
using tovel::vanta::util::TextForms;
using Kind = StringComparison;

std::string Show(int32_t v) {
    return std::to_string(v);
}
std::string Show(bool v) {
    return v ? "true" : "false";
}
std::string Show(const String& v) {
    return v.IsNull() ? "<null>" : "\"" + v.ToUtf8() + "\"";
}
std::string Show(const Ref<XString>& v) {
    return v ? Show(v->Value()) : "<null holder>";
}
std::string Show(const JArray<char16_t>& v) {
    return Show(String(std::u16string_view(v.data(), size_t(v.size()))));
}
template <class T>
std::string Show(const JArray<T>& v) {
    std::string out = "[";
    for (int32_t i = 0; i < v.size(); ++i)
        out += (i ? "," : "") + Show(v[i]);
    return out + "]";
}

// The result, or the kind of error raised.
template <class F>
std::string Outcome(F&& f) {
    try {
        return Show(f());
    } catch (const core::ArgumentNullException&) {
        return "ArgumentNull";
    } catch (const core::ArgumentOutOfRangeException&) {
        return "OutOfRange";
    } catch (const core::ArgumentException&) {
        return "Argument";
    }
}

JArray<char16_t> Set(const char16_t* s) {
    const std::u16string_view v(s);
    return JArray<char16_t>::CopyOf(v.data(), int32_t(v.size()));
}

struct Case {
    const char* what;
    const char16_t* text;
    std::function<std::string(const String&)> plain;
    std::function<std::string(const XString&)> held;
    const char* expected;
};

TEST(XStringForms, EachFormGivesThePlainResult) {
    const JArray<String> words{String(u", "), String(u";")};
    const Case cases[] = {
        {"IndexOf char, start, count", u"abcabc",
         [](const String& s) { return Outcome([&] { return TextForms::IndexOf(s, u'c', 3, 3); }); },
         [](const XString& x) { return Outcome([&] { return x.IndexOf(u'c', 3, 3); }); }, "5"},
        {"IndexOf char, count past the end", u"abc",
         [](const String& s) { return Outcome([&] { return TextForms::IndexOf(s, u'c', 1, 3); }); },
         [](const XString& x) { return Outcome([&] { return x.IndexOf(u'c', 1, 3); }); },
         "OutOfRange"},
        {"IndexOf string, culture", u"ケーキとケーキ",
         [](const String& s) {
             return Outcome([&] { return TextForms::IndexOf(s, String(u"ケーキ"), 1); });
         },
         [](const XString& x) { return Outcome([&] { return x.IndexOf(String(u"ケーキ"), 1); }); },
         "4"},
        {"IndexOf string, ordinal ignoring case", u"Cake CAKE",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::IndexOf(s, String(u"cake"), 1, Kind::OrdinalIgnoreCase);
             });
         },
         [](const XString& x) {
             return Outcome([&] { return x.IndexOf(String(u"cake"), 1, Kind::OrdinalIgnoreCase); });
         },
         "5"},
        {"IndexOf string within a count", u"abcabc",
         [](const String& s) {
             return Outcome(
                 [&] { return TextForms::IndexOf(s, String(u"bc"), 2, 3, Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.IndexOf(String(u"bc"), 2, 3, Kind::Ordinal); });
         },
         "-1"},
        {"IndexOf the empty text", u"abc",
         [](const String& s) {
             return Outcome([&] { return TextForms::IndexOf(s, String(u""), 2, Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.IndexOf(String(u""), 2, Kind::Ordinal); });
         },
         "2"},
        {"IndexOf null", u"abc",
         [](const String& s) {
             return Outcome([&] { return TextForms::IndexOf(s, String(), Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.IndexOf(String(), Kind::Ordinal); });
         },
         "ArgumentNull"},
        {"LastIndexOf char, start, count", u"abcabc",
         [](const String& s) {
             return Outcome([&] { return TextForms::LastIndexOf(s, u'a', 4, 2); });
         },
         [](const XString& x) { return Outcome([&] { return x.LastIndexOf(u'a', 4, 2); }); }, "3"},
        {"LastIndexOf char, count before the start", u"abc",
         [](const String& s) {
             return Outcome([&] { return TextForms::LastIndexOf(s, u'a', 1, 3); });
         },
         [](const XString& x) { return Outcome([&] { return x.LastIndexOf(u'a', 1, 3); }); },
         "OutOfRange"},
        {"LastIndexOf string, ordinal", u"abcabc",
         [](const String& s) {
             return Outcome(
                 [&] { return TextForms::LastIndexOf(s, String(u"bc"), Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.LastIndexOf(String(u"bc"), Kind::Ordinal); });
         },
         "4"},
        {"LastIndexOf string, culture, from a start", u"抹茶と抹茶",
         [](const String& s) {
             return Outcome([&] { return TextForms::LastIndexOf(s, String(u"抹茶"), 3); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.LastIndexOf(String(u"抹茶"), 3); });
         },
         "0"},
        {"LastIndexOf from the length", u"abc",
         [](const String& s) {
             return Outcome(
                 [&] { return TextForms::LastIndexOf(s, String(u"c"), 3, 3, Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.LastIndexOf(String(u"c"), 3, 3, Kind::Ordinal); });
         },
         "2"},
        {"LastIndexOf in the empty text", u"",
         [](const String& s) {
             return Outcome([&] { return TextForms::LastIndexOf(s, String(u""), Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.LastIndexOf(String(u""), Kind::Ordinal); });
         },
         "0"},
        {"IndexOfAny", u"a-b_c",
         [](const String& s) {
             return Outcome([&] { return TextForms::IndexOfAny(s, Set(u"_-"), 2); });
         },
         [](const XString& x) { return Outcome([&] { return x.IndexOfAny(Set(u"_-"), 2); }); },
         "3"},
        {"IndexOfAny of null", u"abc",
         [](const String& s) {
             return Outcome([&] { return TextForms::IndexOfAny(s, JArray<char16_t>()); });
         },
         [](const XString& x) { return Outcome([&] { return x.IndexOfAny(JArray<char16_t>()); }); },
         "ArgumentNull"},
        {"LastIndexOfAny, start, count", u"a-b_c-",
         [](const String& s) {
             return Outcome([&] { return TextForms::LastIndexOfAny(s, Set(u"_-"), 4, 3); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.LastIndexOfAny(Set(u"_-"), 4, 3); });
         },
         "3"},
        {"StartsWith, ordinal ignoring case", u"Sweet shop",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::StartsWith(s, String(u"SWEET"), Kind::OrdinalIgnoreCase);
             });
         },
         [](const XString& x) {
             return Outcome(
                 [&] { return x.StartsWith(String(u"SWEET"), Kind::OrdinalIgnoreCase); });
         },
         "true"},
        {"StartsWith, culture", u"ショートケーキ",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::StartsWith(s, String(u"ショート"), Kind::CurrentCulture);
             });
         },
         [](const XString& x) {
             return Outcome([&] { return x.StartsWith(String(u"ショート")); });
         },
         "true"},
        {"EndsWith, ordinal", u"name\b",
         [](const String& s) {
             return Outcome([&] { return TextForms::EndsWith(s, String(u"\b"), Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.EndsWith(String(u"\b"), Kind::Ordinal); });
         },
         "true"},
        {"EndsWith longer than the text", u"ab",
         [](const String& s) {
             return Outcome(
                 [&] { return TextForms::EndsWith(s, String(u"xab"), Kind::OrdinalIgnoreCase); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.EndsWith(String(u"xab"), Kind::OrdinalIgnoreCase); });
         },
         "false"},
        {"Equals, ordinal ignoring case", u"Macaron",
         [](const String& s) {
             return Outcome(
                 [&] { return TextForms::Equals(s, String(u"MACARON"), Kind::OrdinalIgnoreCase); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.Equals(String(u"MACARON"), Kind::OrdinalIgnoreCase); });
         },
         "true"},
        {"Equals null", u"a",
         [](const String& s) {
             return Outcome([&] { return TextForms::Equals(s, String(), Kind::Ordinal); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.Equals(String(), Kind::Ordinal); });
         },
         "false"},
        {"Normalize to D and back", u"\u304C",
         [](const String& s) {
             return Outcome(
                 [&] { return TextForms::Normalize(s, NormalizationForm::FormD).Length(); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.Normalize(NormalizationForm::FormD)->Length(); });
         },
         "2"},
        {"IsNormalized", u"\u304B\u3099",
         [](const String& s) { return Outcome([&] { return TextForms::IsNormalized(s); }); },
         [](const XString& x) { return Outcome([&] { return x.IsNormalized(); }); }, "false"},
        {"CopyTo", u"abcdef",
         [](const String& s) {
             return Outcome([&] {
                 auto to = Set(u"......");
                 TextForms::CopyTo(s, 2, to, 1, 3);
                 return to;
             });
         },
         [](const XString& x) {
             return Outcome([&] {
                 auto to = Set(u"......");
                 x.CopyTo(2, to, 1, 3);
                 return to;
             });
         },
         "\".cde..\""},
        {"CopyTo past the destination", u"abcdef",
         [](const String& s) {
             return Outcome([&] {
                 TextForms::CopyTo(s, 0, Set(u".."), 1, 2);
                 return 0;
             });
         },
         [](const XString& x) {
             return Outcome([&] {
                 x.CopyTo(0, Set(u".."), 1, 2);
                 return 0;
             });
         },
         "OutOfRange"},
        {"ToCharArray, start and length", u"abcdef",
         [](const String& s) { return Outcome([&] { return TextForms::ToCharArray(s, 4, 2); }); },
         [](const XString& x) { return Outcome([&] { return x.ToCharArray(4, 2); }); }, "\"ef\""},
        {"Insert", u"abc",
         [](const String& s) {
             return Outcome([&] { return TextForms::Insert(s, 3, String(u"!")); });
         },
         [](const XString& x) { return Outcome([&] { return x.Insert(3, String(u"!")); }); },
         "\"abc!\""},
        {"Insert past the end", u"abc",
         [](const String& s) {
             return Outcome([&] { return TextForms::Insert(s, 4, String(u"!")); });
         },
         [](const XString& x) { return Outcome([&] { return x.Insert(4, String(u"!")); }); },
         "OutOfRange"},
        {"PadLeft", u"42",
         [](const String& s) { return Outcome([&] { return TextForms::PadLeft(s, 5, u'0'); }); },
         [](const XString& x) { return Outcome([&] { return x.PadLeft(5, u'0'); }); }, "\"00042\""},
        {"PadRight narrower than the text", u"abc",
         [](const String& s) { return Outcome([&] { return TextForms::PadRight(s, 2); }); },
         [](const XString& x) { return Outcome([&] { return x.PadRight(2); }); }, "\"abc\""},
        {"PadRight negative", u"abc",
         [](const String& s) { return Outcome([&] { return TextForms::PadRight(s, -1); }); },
         [](const XString& x) { return Outcome([&] { return x.PadRight(-1); }); }, "OutOfRange"},
        {"Remove from", u"abcdef",
         [](const String& s) { return Outcome([&] { return TextForms::Remove(s, 2); }); },
         [](const XString& x) { return Outcome([&] { return x.Remove(2); }); }, "\"ab\""},
        {"Remove at the length", u"abc",
         [](const String& s) { return Outcome([&] { return TextForms::Remove(s, 3); }); },
         [](const XString& x) { return Outcome([&] { return x.Remove(3); }); }, "OutOfRange"},
        {"Remove a count", u"abcdef",
         [](const String& s) { return Outcome([&] { return TextForms::Remove(s, 1, 3); }); },
         [](const XString& x) { return Outcome([&] { return x.Remove(1, 3); }); }, "\"aef\""},
        {"Trim a set", u"--a-b--",
         [](const String& s) { return Outcome([&] { return TextForms::Trim(s, Set(u"-")); }); },
         [](const XString& x) { return Outcome([&] { return x.Trim(Set(u"-")); }); }, "\"a-b\""},
        {"TrimStart of no set trims white space", u"\u3000 a ",
         [](const String& s) {
             return Outcome([&] { return TextForms::TrimStart(s, JArray<char16_t>()); });
         },
         [](const XString& x) { return Outcome([&] { return x.TrimStart(JArray<char16_t>()); }); },
         "\"a \""},
        {"TrimEnd", u"ab.,.",
         [](const String& s) { return Outcome([&] { return TextForms::TrimEnd(s, Set(u".,")); }); },
         [](const XString& x) { return Outcome([&] { return x.TrimEnd(Set(u".,")); }); }, "\"ab\""},
        {"ToUpperInvariant", u"straße",
         [](const String& s) { return Outcome([&] { return TextForms::ToUpperInvariant(s); }); },
         [](const XString& x) { return Outcome([&] { return x.ToUpperInvariant(); }); },
         "\"STRAßE\""},
        {"Split at characters, empties kept", u"a,,b,",
         [](const String& s) { return Outcome([&] { return TextForms::Split(s, Set(u",")); }); },
         [](const XString& x) { return Outcome([&] { return x.Split(Set(u",")); }); },
         "[\"a\",\"\",\"b\",\"\"]"},
        {"Split at white space", u"a b\tc",
         [](const String& s) {
             return Outcome([&] { return TextForms::Split(s, JArray<char16_t>()); });
         },
         [](const XString& x) { return Outcome([&] { return x.Split(JArray<char16_t>()); }); },
         "[\"a\",\"b\",\"c\"]"},
        {"Split into at most two", u"a,b,c",
         [](const String& s) { return Outcome([&] { return TextForms::Split(s, Set(u","), 2); }); },
         [](const XString& x) { return Outcome([&] { return x.Split(Set(u","), 2); }); },
         "[\"a\",\"b,c\"]"},
        {"Split without empties", u",a,,b,",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::Split(s, Set(u","), StringSplitOptions::RemoveEmptyEntries);
             });
         },
         [](const XString& x) {
             return Outcome(
                 [&] { return x.Split(Set(u","), StringSplitOptions::RemoveEmptyEntries); });
         },
         "[\"a\",\"b\"]"},
        {"Split without empties into two", u"a,,,b,,c",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::Split(s, Set(u","), 2, StringSplitOptions::RemoveEmptyEntries);
             });
         },
         [](const XString& x) {
             return Outcome(
                 [&] { return x.Split(Set(u","), 2, StringSplitOptions::RemoveEmptyEntries); });
         },
         "[\"a\",\"b,,c\"]"},
        {"Split at texts", u"a, b;c, ",
         [&words](const String& s) {
             return Outcome([&] { return TextForms::Split(s, words, StringSplitOptions::None); });
         },
         [&words](const XString& x) {
             return Outcome([&] { return x.Split(words, StringSplitOptions::None); });
         },
         "[\"a\",\"b\",\"c\",\"\"]"},
        {"Split at texts, one piece", u"a, b",
         [&words](const String& s) {
             return Outcome(
                 [&] { return TextForms::Split(s, words, 1, StringSplitOptions::None); });
         },
         [&words](const XString& x) {
             return Outcome([&] { return x.Split(words, 1, StringSplitOptions::None); });
         },
         "[\"a, b\"]"},
        {"Split, negative count", u"a",
         [](const String& s) {
             return Outcome([&] { return TextForms::Split(s, Set(u","), -1); });
         },
         [](const XString& x) { return Outcome([&] { return x.Split(Set(u","), -1); }); },
         "OutOfRange"},
        {"StartsWith, culture object ignoring case", u"Sweet shop",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::StartsWith(s, String(u"SWEET"), true,
                                              CultureInfo::CurrentCulture());
             });
         },
         [](const XString& x) {
             return Outcome([&] {
                 return x.StartsWith(String(u"SWEET"), true, CultureInfo::CurrentCulture());
             });
         },
         "true"},
        {"StartsWith, culture object keeping case", u"Sweet shop",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::StartsWith(s, String(u"SWEET"), false,
                                              CultureInfo::InvariantCulture());
             });
         },
         [](const XString& x) {
             return Outcome([&] {
                 return x.StartsWith(String(u"SWEET"), false, CultureInfo::InvariantCulture());
             });
         },
         "false"},
        {"EndsWith, null culture is the current one", u"ショートケーキ",
         [](const String& s) {
             return Outcome(
                 [&] { return TextForms::EndsWith(s, String(u"ケーキ"), false, nullptr); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.EndsWith(String(u"ケーキ"), false, nullptr); });
         },
         "true"},
        {"EndsWith, culture object and a null value", u"abc",
         [](const String& s) {
             return Outcome([&] {
                 return TextForms::EndsWith(s, String(), true, CultureInfo::CurrentCulture());
             });
         },
         [](const XString& x) {
             return Outcome(
                 [&] { return x.EndsWith(String(), true, CultureInfo::CurrentCulture()); });
         },
         "ArgumentNull"},
        {"ToLower, culture", u"ABCＡ",
         [](const String& s) {
             return Outcome([&] { return TextForms::ToLower(s, CultureInfo::CurrentCulture()); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.ToLower(CultureInfo::CurrentCulture()); });
         },
         "\"abcａ\""},
        {"ToUpper, invariant culture", u"abc",
         [](const String& s) {
             return Outcome([&] { return TextForms::ToUpper(s, CultureInfo::InvariantCulture()); });
         },
         [](const XString& x) {
             return Outcome([&] { return x.ToUpper(CultureInfo::InvariantCulture()); });
         },
         "\"ABC\""},
        {"ToUpper, null culture", u"abc",
         [](const String& s) { return Outcome([&] { return TextForms::ToUpper(s, nullptr); }); },
         [](const XString& x) { return Outcome([&] { return x.ToUpper(nullptr); }); },
         "ArgumentNull"},
        {"ToString with a format provider", u"抹茶",
         [](const String& s) { return Outcome([&] { return s; }); },
         [](const XString& x) {
             return Outcome([&] { return x.ToString(CultureInfo::CurrentCulture()); });
         },
         "\"抹茶\""},
    };
    for (const Case& c : cases) {
        const String text{std::u16string_view(c.text)};
        const XString held(text);
        const std::string plain = c.plain(text);
        EXPECT_EQ(plain, c.expected) << c.what;
        EXPECT_EQ(c.held(held), plain) << c.what;
        EXPECT_EQ(held.Value(), text) << c.what << ": the holder is unchanged";
    }
}

}  // namespace

namespace {

TEST(XStringForms, CulturesAndTheLengthOfAHolder) {
    EXPECT_EQ(CultureInfo::GetCultureInfo(String(u"ja-JP")).get(),
              CultureInfo::CurrentCulture().get());
    EXPECT_TRUE(CultureInfo::GetCultureInfo(String(u""))->IsInvariant());
    EXPECT_THROW(CultureInfo::GetCultureInfo(String(u"fr-FR")), core::ArgumentException);
    EXPECT_THROW(CultureInfo::GetCultureInfo(String()), core::ArgumentNullException);
    EXPECT_EQ(java::lang::StringEx::Length(core::New<XString>(String(u"ケーキ"))), 3);
    EXPECT_THROW(java::lang::StringEx::Length(Ref<XString>()), core::NullReferenceException);
}

TEST(XStringForms, TheEnumeratorWalksADecodedCopy) {
    auto held = core::New<XString>(String(u"あb"));
    XString::CharEnumerator e = held->GetEnumerator();
    EXPECT_THROW(e.Current(), core::InvalidOperationException);
    held->Value(String(u"changed"));  // the copy was taken already
    std::u16string seen;
    while (e.MoveNext())
        seen += e.Current();
    EXPECT_EQ(seen, u"あb");
    EXPECT_THROW(e.Current(), core::InvalidOperationException);
    EXPECT_FALSE(e.MoveNext());
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), u'あ');
}

}  // namespace
