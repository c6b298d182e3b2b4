// The registration, score and ranking requests: their addresses, the
// encoding of the values, the requests through the HTTP client, the error
// text and the shop-name routine.

#include "framework/core/Config.h"
#include "tests/game/boot/FormsFixture.h"

namespace sweetshop::test {
namespace {

using tovel::common::cfg::Config;

// The four addresses are static in Config, so a change made here would outlast the test. The
// constructor keeps the old values and the destructor puts them back in the same order; a new
// address needs a line in both and a larger array.
class RequestsTest : public StateTest {
  protected:
    RequestsTest() {
        saved_ = {Config::URL_REGIST, Config::URL_REGIST_SCORE, Config::URL_GET_SCORE,
                  Config::URL_RANKING};
        Config::URL_REGIST = u"https://h/cgi/regist.php?&pid=7";
        Config::URL_REGIST_SCORE = u"https://h/cgi/regist_score.php?&pid=7";
        Config::URL_GET_SCORE = u"https://h/cgi/get_score.php?&pid=7";
        Config::URL_RANKING = u"https://h/cgi/ranking.php?&pid=7";
    }
    ~RequestsTest() override {
        Config::URL_REGIST = saved_[0];
        Config::URL_REGIST_SCORE = saved_[1];
        Config::URL_GET_SCORE = saved_[2];
        Config::URL_RANKING = saved_[3];
    }
    std::array<String, 4> saved_;
};

TEST_F(RequestsTest, AddressesAndQueryPieces) {
    // A null String and an empty one are different values here. MakeQuery leaves a null parameter
    // out altogether but sends an empty one as "&m=", which is why the first ranking address has
    // no "&r=".
    const String null{};
    struct Case {
        String got;
        const char* want;
    } cases[] = {
        {AppData::CgiRankingURL(u"1", null, u"0"),
         "https://h/cgi/ranking.php?&pid=7&ver=216&m=1&p=0"},
        {AppData::CgiRankingURL(u"0", u"3", u"-1"),
         "https://h/cgi/ranking.php?&pid=7&ver=216&m=0&r=3&p=-1"},
        {AppData::CgiRegistURL(u"-1", u"0"), "https://h/cgi/regist.php?&pid=7&ver=216&cm=-1&r=0"},
        {AppData::CgiRegistScoreURL(u"1", u"123456", u"0"),
         "https://h/cgi/regist_score.php?&pid=7&ver=216&m=1&s=123456&r=0"},
        {AppData::CgiGetScoreURL(u"0"), "https://h/cgi/get_score.php?&pid=7&ver=216&m=0"},
        {AppData::MakeQuery(u"&m=", u""), "&m="},
        {AppData::MakeQuery(u"&m=", null), ""},
        // A value cannot add parameters.
        {AppData::MakeQuery(u"&r=", u"1&p=9"), "&r=1%26p%3D9"},
        {AppData::MakeQuery(u"&r=", u"a b"), "&r=a+b"},
        {AppData::MakeQuery(u"&r=", u"菓子"), "&r=%E8%8F%93%E5%AD%90"},
        {AppData::CgiRegistURL(u"-1", u"x&cm=5"),
         "https://h/cgi/regist.php?&pid=7&ver=216&cm=-1&r=x%26cm%3D5"},
    };
    // Each address is the base, then the version, then the parameters in fixed order, so a changed
    // order fails as well. Values are encoded from UTF-8 with a space as "+"; the two characters
    // of 菓子 give six bytes, hence six escapes.
    for (const Case& c : cases)
        EXPECT_EQ(c.got.ToUtf8(), c.want);
}

TEST_F(RequestsTest, RequestsGoThroughTheClientWithTheirChecks) {
    FormsHost web;
    std::vector<std::string> sent;
    web.host.WebService().SetResponder(
        [&](const std::string& url,
            const std::vector<std::pair<std::string, std::string>>& fields) {
            sent.push_back(url);
            EXPECT_TRUE(fields.empty()) << url;  // every request is a plain GET
            return std::vector<uint8_t>{'O', 'K', '\n', '7'};
        });
    // Only the registration checks its reply, which takes the mark off.
    EXPECT_EQ(Vec(AppData::CgiRegist(u"-1", u"0")), Vec(Bytes({'7'})));
    EXPECT_EQ(Vec(AppData::CgiRegistScore(u"0", u"10", u"0")), Vec(Bytes({'O', 'K', '\n', '7'})));
    EXPECT_EQ(Vec(AppData::CgiRanking(u"1", u"2", u"0")), Vec(Bytes({'O', 'K', '\n', '7'})));
    // The download has no address: nothing is sent.
    EXPECT_THROW(AppData::PhpDlFile(u"dir", u"file"), core::ArgumentNullException);
    // The three calls above sent one request each and PhpDlFile added none. This has to be an
    // ASSERT, because sent[2] is read next.
    ASSERT_EQ(sent.size(), 3u);
    // With position 0, rfind can match at the start alone, so this is a prefix test. What follows
    // "_ts=" is left open.
    EXPECT_EQ(sent[2].rfind("https://h/cgi/ranking.php?&pid=7&ver=216&m=1&r=2&p=0&_ts=", 0), 0u)
        << sent[2];
}

TEST_F(RequestsTest, ScoreQueryNeverReachesAServer) {
    FormsHost web;
    int asked = 0;
    web.host.WebService().SetResponder(
        [&](const std::string&,
            const std::vector<std::pair<std::string, std::string>>&) -> std::vector<uint8_t> {
            ++asked;
            // The throw stands in for a dead server, so a request would show both as an exception
            // and in the count.
            throw std::runtime_error("unreachable");
        });
    const core::ByteArray reply = AppData::CgiGetScore(u"0");
    // This reply is made up on the spot: a score of "0,0" behind the usual OK mark, with the
    // responder never called.
    EXPECT_EQ(std::string(reply.begin(), reply.end()), "OK\n0,0");
    EXPECT_EQ(asked, 0);
    // The ranking does go out. The responder's runtime_error reaches the caller as an IOException,
    // and the count of 1 proves that the responder was in place for the zero above.
    EXPECT_THROW(AppData::CgiRanking(u"0", u"0", u"0"), core::IOException);
    EXPECT_EQ(asked, 1);
}

TEST_F(RequestsTest, ErrorTextAndShopNameRoutine) {
    // The server's own text of a refused registration is what the player reads.
    FormsHost web;
    web.host.WebService().SetResponder(
        [](const std::string&, const std::vector<std::pair<std::string, std::string>>&) {
            // The reply has three lines: the mark, a number and the text. Only the last becomes
            // the error text.
            const std::string refused = "NG\n503\nE503";
            return std::vector<uint8_t>(refused.begin(), refused.end());
        });
    // The failed call is what stores the error text, so it must come before GetHttpErrorText.
    EXPECT_ANY_THROW(AppData::CgiRegist(u"-1", u"0"));
    EXPECT_EQ(AppData::GetHttpErrorText(), u"E503");

    AppData& a = Game();
    a.SetSaveString(AppData::SAVES_NAME, u"みるく堂");
    EXPECT_EQ(a.Replace(u"<name>で<0>個", u"3"), u"みるく堂で3個");
    EXPECT_EQ(a.Replace(u"そのまま", u"3"), u"そのまま");
    // A shop name holding a placeholder is not filled in again.
    a.SetSaveString(AppData::SAVES_NAME, u"<0>屋");
    // Filling in <name> first and then <0> over the whole result would give "x屋" here.
    EXPECT_EQ(a.Replace(u"<name>", u"x"), u"<0>屋");
}

}  // namespace
}  // namespace sweetshop::test
