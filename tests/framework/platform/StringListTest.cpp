// The escaped string list that carries string arrays across the bridge.

#include "framework/platform/StringList.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::JArray;
using tovel::vanta::native::util::StringUtil;

// Elements as text, null shown as "<null>".
std::vector<std::string> Read(const JArray<String>& list) {
    std::vector<std::string> out;
    for (const String& s : list)
        out.push_back(s.IsNull() ? "<null>" : s.ToUtf8());
    return out;
}

TEST(EscapedList, ReadsAndWritesBackTheSameElements) {
    struct Case {
        const char* text;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {R"("1","abc")", {"1", "abc"}},
        {"", {"<null>"}},
        {",", {"<null>", "<null>"}},
        {R"("a\\b")", {"a\\b"}},
        {R"("a\,b",,"")", {"a,b", "<null>", ""}},
        {R"("x\&y\@z")", {"x&y@z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const JArray<String> list = StringUtil::GetStrArray(String::FromUtf8(c.text));
        EXPECT_EQ(Read(list), c.elements);
        EXPECT_EQ(StringUtil::GetString(list).ToUtf8(), c.text);
    }
    EXPECT_TRUE(StringUtil::GetStrArray(String()).IsNull());
    EXPECT_TRUE(StringUtil::GetString(JArray<String>()).IsNull());
}

TEST(EscapedList, NestedListsDoNotReadBackAsWritten) {
    const JArray<JArray<String>> rows{JArray<String>{String(u"a"), String(u"b")},
                                      JArray<String>{String(u"c")}};
    const String text = StringUtil::GetString(rows);
    EXPECT_EQ(text, u"\"a\"&\"b\",\"c\"");
    const JArray<JArray<String>> back = StringUtil::GetStrArray2(text);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(Read(back[0]), std::vector<std::string>{"a"});
    EXPECT_EQ(Read(back[1]), (std::vector<std::string>{"b", "c"}));
}

TEST(EscapedList, DamagedTextsHaveDefinedResults) {
    struct Case {
        const char* text;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {"\\", {""}},         // a trailing backslash: one piece of one character
        {"\"", {""}},         // one character: nothing inside the quotes
        {"\"ab", {"a"}},      // unbalanced: first and last characters go whatever they are
        {R"("\")", {""}},     // an escape with nothing after it
        {"ab,\"", {"", ""}},  // no quotes at all
        {"\\,\\", {""}},      // the comma is escaped: one piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read(StringUtil::GetStrArray(String::FromUtf8(c.text))), c.elements);
    }
}

}  // namespace
}  // namespace platformtest
