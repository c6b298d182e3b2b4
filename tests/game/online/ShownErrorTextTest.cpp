// A failed request's text as the online screens show it: the client's own
// hint keeps its line-break mark-up, a server's words are drawn literally.

#include <gtest/gtest.h>

#include "framework/net/Http.h"
#include "game/online/ShownErrorText.h"

namespace sweetshop::test {
namespace {

using core::String;
using tovel::vanta::net::Http;
using tovel::vanta::net::HttpObject;

TEST(ShownErrorText, TheClientsHintIsFormattedAndAServersWordsAreLiteral) {
    // What a transport failure leaves: no server text, so the getter's hint.
    const String hint = HttpObject(false).GetErrorText();
    ASSERT_GE(hint.IndexOf(String(u"<br>")), 0);
    struct Case {
        int32_t code;
        String text, shown;
    };
    const Case cases[] = {
        {Http::HTTP_NG, hint, hint},
        {Http::HTTP_OK, hint, hint},
        {5, String(u"a<b>\nc"), String(u"a＜b>\nc")},
        {2, String(u"<co=ff0000>x</co>"), String(u"＜co=ff0000>x＜/co>")},
        // An unparsed reply, already cleaned of '<' by the client.
        {Http::HTTP_NG, String(u"abc(b)"), String(u"abc(b)")},
        {7, String(), String(u"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(game::online::ShownErrorText(c.code, c.text).ToUtf8(), c.shown.ToUtf8());
    }
}

}  // namespace
}  // namespace sweetshop::test
