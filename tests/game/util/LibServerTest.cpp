// Server addresses, the terms page and the blocked-word filter.

#include "framework/app/FormBase.h"
#include "framework/core/Config.h"
#include "game/windows/SubForm.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/game/boot/FormsFixture.h"
#include "tests/game/util/LibFixture.h"

namespace sweetshop::test {
namespace {

using L = install::Lib;
using tovel::common::cfg::Config;

// Puts back the two Config fields the address cases change; the language is left to LibTest.
class AddressTest : public LibTest {
  protected:
    // The members take the old values before the body writes PID. The 91 is what shows up as zq91
    // in the addresses.
    AddressTest() : type_(Config::APPLI_TYPE), pid_(Config::PID) { Config::PID = 91; }
    ~AddressTest() override {
        Config::APPLI_TYPE = type_;
        Config::PID = pid_;
    }
    int32_t type_, pid_;
};

TEST_F(AddressTest, ScriptAddresses) {
    // The scheme is added and the closing slash is optional: both spellings give the same stored
    // host.
    L::SetHost(String(u"127.0.0.1:8080/"));
    EXPECT_EQ(U8(L::S().host_->Get()), "http://127.0.0.1:8080/");
    L::SetHost(String(u"127.0.0.1:8080"));
    EXPECT_EQ(U8(L::S().host_->Get()), "http://127.0.0.1:8080/");
    // The type picks the platform directory. For 3 there is no name, so that piece is empty and
    // two slashes meet.
    const std::pair<int, const char*> rows[] = {
        {0, "http://127.0.0.1:8080/docomo/zq91/cgi/a.php?x=1"},
        {1, "http://127.0.0.1:8080/softbank/zq91/cgi/a.php?x=1"},
        {2, "http://127.0.0.1:8080/android/zq91/cgi/a.php?x=1"},
        {3, "http://127.0.0.1:8080//zq91/cgi/a.php?x=1"},
    };
    // The loop leaves APPLI_TYPE at 3, which is why the request further down is also expected with
    // the double slash.
    for (auto [type, url] : rows) {
        Config::APPLI_TYPE = type;
        EXPECT_EQ(U8(L::ScriptUrl(String(u"a.php?x=1"))), url) << type;
    }
    // The request reaches the host's web, which the case answers.
    FormsHost headless;
    std::string asked;
    headless.host.WebService().SetResponder(
        [&](const std::string& url, const std::vector<std::pair<std::string, std::string>>&) {
            asked = url;
            return std::vector<uint8_t>{7};
        });
    EXPECT_EQ(L::ConnectPHP(String(u"b.php"))[0], 7);
    // Searching backward from position 0 matches only a prefix, so whatever follows _ts= is left
    // open.
    EXPECT_EQ(asked.rfind("http://127.0.0.1:8080//zq91/cgi/b.php?_ts=", 0), 0u) << asked;
    // SetHost was called on the install copy only. The other copy keeps its own state and must
    // throw instead of borrowing that host.
    EXPECT_THROW(ext::Lib::ConnectPHP(String(u"b.php")), core::InvalidOperationException);
}

TEST_F(AddressTest, TermsPage) {
    // One Configure call serves both copies, unlike SetHost.
    game::util::LibSettings::Configure(String(u"127.0.0.1"), String(u"http://127.0.0.1"));
    EXPECT_EQ(U8(L::GetNotesUrl()), "http://127.0.0.1/android/policy/app_zq91_kiyaku.html");
    EXPECT_EQ(U8(ext::Lib::GetNotesUrl()), "http://127.0.0.1/android/policy/app_zq91_kiyaku.html");
    SetLanguage(tovel::vanta::util::Language::ENGLISH);
    // In English the two copies place the language directory differently: policy/en here,
    // en/policy in the other.
    EXPECT_EQ(U8(L::GetNotesUrl()), "http://127.0.0.1/android/policy/en/app_zq91_kiyaku.html");
    EXPECT_EQ(U8(ext::Lib::GetNotesUrl()),
              "http://127.0.0.1/android/en/policy/app_zq91_kiyaku.html");

    // The page opens on the phone; an address the browser refuses is told.
    FormsHost headless;
    // Counts the logged page openings; each comparison adds 1 when the line starts with the
    // address.
    const auto opened = [&] {
        int n = 0;
        for (const std::string& line : headless.host.Phone().Log())
            n += line.rfind("url:http://127.0.0.1/", 0) == 0;
        return n;
    };
    formtest::FormManagerBase manager;
    auto form = core::New<tovel::vanta::form::FormBase>(1);
    manager.Push(form);
    L::OpenNotesPage(form.get());
    // A page that opens adds no form to the stack.
    EXPECT_EQ(manager.GetFormsNum(), 1);
    EXPECT_EQ(opened(), 1);
    game::util::LibSettings::Configure(String(u"127.0.0.1"), String(u"file://127.0.0.1"));
    // Without a form to stand over, the refusal shows no window, and the null must be tolerated.
    L::OpenNotesPage(nullptr);
    EXPECT_EQ(manager.GetFormsNum(), 1);
    L::OpenNotesPage(form.get());
    // An assertion that ends the case, because the top form is examined next.
    ASSERT_EQ(manager.GetFormsNum(), 2);
    // The message window over the form that asked.
    auto* told = dynamic_cast<game::windows::SubForm*>(manager.GetTopForm().get());
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->type_, game::windows::SubForm::TYPE_DIALOG);
    EXPECT_EQ(U8(told->text_), "A communication error occurred.");  // in the language set above
}

TEST_F(LibTest, BlockedWordsAreMaskedInListOrder) {
    // The words overlap on purpose: each is masked over the whole text before the next is looked
    // for, so an earlier word can break up a later one.
    game::util::BlockWords::Use({String(u"ABC"), String(u"ばか"), String(u"CD"), String(u"BCD")});
    // Null comes back as an empty string; U8 would print <null> otherwise.
    EXPECT_EQ(U8(L::ConvBlockWord(String())), "");
    EXPECT_EQ(U8(L::ConvBlockWord(String(u""))), "");
    const String clean(u"ケーキ屋さん");
    EXPECT_EQ(L::ConvBlockWord(clean).data(), clean.data());  // the same string back
    // Each occurrence is masked, with one asterisk per character, so the text keeps its length.
    EXPECT_EQ(U8(L::ConvBlockWord(String(u"xABCyABCz"))), "x***y***z");
    EXPECT_EQ(U8(L::ConvBlockWord(String(u"バカばかﾊﾞｶ"))), "バカ**ﾊﾞｶ");  // other scripts stay
    EXPECT_EQ(U8(L::ConvBlockWord(String(u"abc"))), "abc");                // case counts
    EXPECT_EQ(U8(L::ConvBlockWord(String(u"ABCD"))), "***D");              // the earlier word wins
    EXPECT_EQ(U8(L::ConvBlockWord(String(u"XBCD"))), "XB**");              // CD before BCD
    // The other copy leaves the text alone in both settings, although ABC is on the list.
    for (int language : {1, -1}) {
        Config::LANGUAGE = language;
        EXPECT_EQ(U8(ext::Lib::ConvBlockWord(String(u"ABC"))), "ABC") << language;
    }
}

TEST_F(LibTest, TheProjectsListCoversEveryForm) {
    // No list is set in this case, so the one Fresh chose with UseProjectList is in force.
    const auto words = game::util::BlockWords::List();
    EXPECT_GT(words->size(), 200u);
    // An empty word would be found at every position of a text.
    for (const String& w : *words)
        EXPECT_FALSE(w.IsEmpty());
    // A word stands in each of its forms; the material names are not blocked.
    for (const char16_t* w : {u"ちんこ", u"チンコ", u"ﾁﾝｺ", u"畜生"})
        EXPECT_EQ(U8(L::ConvBlockWord(String(std::u16string_view(w)))).find('*'), 0u);
    // Matching looks inside longer words, so a short entry could hit part of a harmless name;
    // these must come through without an asterisk.
    for (const char16_t* w : {u"ｶｽﾀｰﾄﾞ", u"ﾏﾗｽｷｰﾉ", u"ﾊﾞﾆﾗｱｲｽ", u"ﾌﾞﾙｰﾍﾞﾘｰ"})
        EXPECT_EQ(U8(L::ConvBlockWord(String(std::u16string_view(w)))).find('*'),
                  std::string::npos);
}

}  // namespace
}  // namespace sweetshop::test
