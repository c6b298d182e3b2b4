// Other apps and the store's referrer, off the phone and against the fake.

#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

TEST(InstallReferrer, PairsAreScannedAsTheStoreWritesThem) {
    struct Case {
        const char16_t* text;
        const char16_t* key;    // null: the whole text
        const char16_t* value;  // null: none
    };
    const Case cases[] = {
        {u"utm_source=store&utm_medium=organic", u"utm_medium", u"organic"},
        {u"utm_source=store&utm_medium=organic", u"utm_campaign", nullptr},
        {u"utm_source=store&utm_medium=organic", nullptr, u"utm_source=store&utm_medium=organic"},
        {u" a = b", u"a", u" b"},  // the name trimmed, the value not
        {u"x&a=1", u"x&a", u"1"},  // a piece without "=" runs into the next name
        {u"x&a=1", u"a", nullptr},
        {u"a=", u"a", u""},
        {u"=v&a=2", u"", u"v"},
        {u"", u"a", nullptr},
        {u"a=1&", u"b", nullptr},
        {u"no pairs", u"no pairs", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.text)).ToUtf8());
        const String key = c.key ? String(std::u16string_view(c.key)) : String();
        const String got = TovelPlugin::ReferrerValue(String(std::u16string_view(c.text)), key);
        if (c.value)
            EXPECT_EQ(got, String(std::u16string_view(c.value)));
        else
            EXPECT_TRUE(got.IsNull()) << got.ToUtf8();
    }
}

TEST(InstallReferrer, LongTextsAreScannedOnce) {
    std::u16string pieces(1 << 20, u'&');
    pieces += u"k=v";  // one name made of every piece before it
    EXPECT_TRUE(TovelPlugin::ReferrerValue(String(pieces), String(u"k")).IsNull());
    std::u16string pairs;
    for (int i = 0; i < (1 << 18); ++i)
        pairs += u"k=v&";
    pairs += u"z=1";
    EXPECT_EQ(TovelPlugin::ReferrerValue(String(pairs), String(u"z")), String(u"1"));
}

class Apps : public Bridge {};

TEST_F(Apps, OffThePhoneNothingIsInstalledAndNoReferrerIsAsked) {
    EXPECT_FALSE(TovelPlugin::IsInstalledApplication(String(u"com.example.game")));
    EXPECT_TRUE(TovelPlugin::GetInstallReferrer(String()).IsNull());
    EXPECT_TRUE(phone.Calls().empty());
}

TEST_F(Apps, OnThePhoneThePhoneAnswers) {
    Use(Environment::Phone);
    phone.On("isInstalledApplication", [](std::span<const JValue> args) {
        return JValue(core::JValueAs<String>(args[0]) == String(u"com.example.game"));
    });
    phone.On("getInstallReferrer", JValue(String(u"utm_source=store&utm_medium=organic")));
    EXPECT_TRUE(TovelPlugin::IsInstalledApplication(String(u"com.example.game")));
    EXPECT_FALSE(TovelPlugin::IsInstalledApplication(String(u"com.example.other")));
    EXPECT_EQ(TovelPlugin::GetInstallReferrer(String(u"utm_source")), String(u"store"));
    EXPECT_EQ(phone.Calls(),
              (std::vector<std::string>{"isInstalledApplication", "isInstalledApplication",
                                        "getInstallReferrer"}));
}

}  // namespace
}  // namespace platformtest
