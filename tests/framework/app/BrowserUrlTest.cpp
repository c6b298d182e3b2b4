/*
 * Checks which addresses IsOpenableUrl lets through: the scheme decides, in either letter case,
 * and an address with no scheme, an empty string or a null string is refused.
 */
#include <gtest/gtest.h>

#include "framework/app/BrowserUrl.h"

namespace {

using tovel::vanta::ui::IsOpenableUrl;

TEST(BrowserUrl, OnlyWebAndStoreAddressesOpen) {
    struct Case {
        core::String url;
        bool open;
    };
    const Case cases[] = {
        {core::String(u"http://example.com/a"), true},
        {core::String(u"HTTPS://example.com"), true},
        {core::String(u"market://details?id=a.b"), true},
        {core::String(u"javascript:alert(1)"), false},
        {core::String(u"file:///etc/passwd"), false},
        {core::String(u"intent://scan/#Intent;scheme=zxing;end"), false},
        {core::String(u":http"), false},
        {core::String(u"example.com"), false},
        {core::String::Empty(), false},
        {core::String(), false},
    };
    // ToUtf8 is kept away from the null string when the failure message is built.
    for (const Case& c : cases)
        EXPECT_EQ(IsOpenableUrl(c.url), c.open) << (c.url.IsNull() ? "null" : c.url.ToUtf8());
}

}  // namespace
