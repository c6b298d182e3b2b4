// The game-data requests against the reference server's table: the body and
// mode sent, the replies read back into new records, searches, rankings, and
// what the table refuses whatever the client sends.

#include <algorithm>
#include <random>

#include "framework/net/GameDataRecord.h"
#include "framework/net/ServiceStream.h"
#include "tests/framework/net/ServiceRig.h"
#include "tests/server/GameDataModel.h"

namespace nettest {
namespace {

using sweetshop::server::GameDataModel;
using sweetshop::server::GameDataRow;
using sweetshop::server::GameDataUser;
using tovel::vanta::net::GameDataRecord;
using tovel::vanta::net::GameDataRecords;

// Exercises the game-data requests end to end: records are packed into a body, sent from a worker
// to a reference server that holds a small table, and the replies are read back into records. The
// fixture fills the table with the same few rows for each test, and the tests look both at what
// the client sent and at what the table holds afterwards. Some tests replace the server's handler
// with damaged or echoing replies to check the reader or the parameter names alone. The last group
// sends requests that the table has to refuse or limit by itself.
String S(const char* s) {
    return String::FromUtf8(s);
}
std::vector<uint8_t> V(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}
std::string Str(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
}

// The player (user 1234, friend 5678) and two friends, one of them banned.
struct Table : ServiceRig {
    // Init() runs before the rows are put in, and the rows take their pid from the configuration,
    // which the default search filter also names.
    Table() : model(Server()) {
        Init();
        model.AddUser({1234, 5678, "me"});
        model.AddUser({1, 100, "Ann"});
        model.AddUser({2, 200, "Bob"});
        model.AddUser({3, 300, "Cheat", true});
        const std::string pid = std::to_string(Config::PID);
        const std::string img(300, 'q');
        // Packed with the client's own conversion, so the table holds d1 as a real request would
        // have left it, with the flag byte in front.
        const ByteArray packed = GameDataRecord::ToDBValue(S("t_gamedata"), S("d1"), Bytes(img));
        model.Put({100, 0, pid, {{"s0", V("it's")}, {"v0", V("12")}, {"d1", V(Text(packed))}}});
        model.Put({200, 0, pid, {{"s0", V("bob0")}, {"v0", V("15")}}});
        model.Put({200, 1, pid, {{"s0", V("bob1")}, {"v0", V("30")}}});
        // The banned player shares the text "it's" with friend 100 and has a v0 of 14, between 12
        // and 15. Searches by text or by range would therefore return this row if the ban were not
        // applied.
        model.Put({300, 0, pid, {{"s0", V("it's")}, {"v0", V("14")}}});
    }
    template <class F>
    auto Run(F fn) {
        return OnWorker(std::move(fn));
    }
    // The last game-data request's parameters.
    std::map<std::string, std::string> LastParams() {
        // Walks a reversed copy of the requests, so the first match is the latest. With no
        // game-data request the map is empty, and a test's at() then throws.
        for (auto e : [&] {
                 auto r = Server().Requests();
                 std::reverse(r.begin(), r.end());
                 return r;
             }())
            if (e.route == "gamedata.php")
                return e.params;
        return {};
    }
    // Keeps overwriting the result on the way forward, so the last game-data body remains; it is
    // empty if there was none.
    std::vector<uint8_t> LastBody() {
        std::vector<uint8_t> body;
        for (const Envelope& e : Server().Requests())
            if (e.route == "gamedata.php")
                body = e.body;
        return body;
    }
    // Built after the base class, whose server it needs, and destroyed before it.
    GameDataModel model;
};

// Makes a record that just asks: names without "=" in the list become get entries.
core::Ref<GameDataRecord> Ask(int32_t friendId, int32_t number, const char* fields) {
    return core::New<GameDataRecord>(friendId, number, S(fields), true);
}

TEST(GameDataService, ANewRecordSendsSetAndGetInTheLayoutsOrder) {
    Table t;
    auto r = core::New<GameDataRecord>(5678, 3, true);
    r->Add(S("v0"), int64_t(5));
    r->Add(S("s0"), S("o'k"));
    // The same column is set and asked for in one record, so the record goes out in both groups
    // and the mode becomes "set,get".
    r->Add(S("v0"));
    const auto got = t.Run([&] { return TovelBase::GetInstance()->ConnectGameData(r); });
    const auto p = t.LastParams();
    EXPECT_EQ(p.at("mode"), "set,get");
    EXPECT_EQ(p.count("tbname"), 0u);
    Bytes8 body;
    // A group starts with its record count, then come user id, friend id, number and field count.
    // The set group carries the values in stored form, hence 'o''k' in quotes; the get group on
    // the next line has length -1 where a value would be.
    body.I32(1).I32(-1).I32(5678).I32(3).I32(2).Str("v0").Str("5").Str("s0").Str("'o''k'");
    body.I32(1).I32(-1).I32(5678).I32(3).I32(1).Str("v0").I32(-1);
    EXPECT_EQ(t.LastBody(), body.b);
    // Stored unquoted, owned by the player; the get read it back.
    const auto row = t.model.Find(5678, 3);
    ASSERT_TRUE(row);
    EXPECT_EQ(Str(row->fields.at("s0")), "o'k");
    EXPECT_TRUE(got->Exist());
    EXPECT_EQ(got->GetInteger(S("v0")), 5);
    // The reply goes into a new record, and the one passed in keeps its state.
    EXPECT_NE(got.get(), r.get());
    // A record with no entries goes in no group, and then nothing is sent.
    t.Server().ClearRequests();
    // With nothing to send, the call hands back the very record it was given.
    const auto empty = core::New<GameDataRecord>(5678, 4, true);
    EXPECT_EQ(t.Run([&] { return TovelBase::GetInstance()->ConnectGameData(empty); }).get(),
              empty.get());
    EXPECT_TRUE(t.Server().Requests().empty());
}

TEST(GameDataService, RepliesFillTheRecordsTheyMatch) {
    Table t;
    // The asks are deliberately out of friend order. Records are sorted for sending, so the
    // results have to be matched back to the order in which the caller listed them.
    const GameDataRecords asks = {Ask(200, 1, "s0,v0"), Ask(100, 0, "s0,d1,t_user.name,v0"),
                                  Ask(200, 0, "s0"), Ask(300, 0, "s0"), Ask(400, 0, "s0")};
    const auto got =
        t.Run([&] { return TovelBase::GetInstance()->ConnectGameData(S("shops"), asks); });
    EXPECT_EQ(t.LastParams().at("tbname"), "shops");
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0]->GetString(S("s0")).ToUtf8(), "bob1");
    EXPECT_EQ(got[0]->GetInteger(S("v0")), 30);
    EXPECT_EQ(got[1]->GetString(S("s0")).ToUtf8(), "it's");
    // The stored value is packed; a reply to a get is unpacked on the way in, so the 300 bytes
    // come back plain.
    EXPECT_EQ(Text(got[1]->GetData(S("d1"))), std::string(300, 'q'));
    EXPECT_EQ(got[1]->GetString(S("t_user.name")).ToUtf8(), "Ann");
    EXPECT_EQ(got[2]->GetString(S("s0")).ToUtf8(), "bob0");
    EXPECT_FALSE(got[3]->Exist());  // banned
    EXPECT_FALSE(got[4]->Exist());  // no such record
    EXPECT_TRUE(got[4]->GetString(S("s0")).IsNull());
    // The caller's records are untouched.
    EXPECT_TRUE(asks[0]->GetString(S("s0")).IsNull());
}

TEST(GameDataService, ABlockMatchingNoRecordFailsTheWholeRequest) {
    Table t;
    struct Case {
        const char* name;
        Bytes8 block;
    };
    std::vector<Case> cases(4);
    cases[0].name = "matches nothing";
    // The block names friend 100 with number 9, while the request below asks for number 0.
    cases[0].block.I32(1).I32(100).I32(9).I32(0);
    cases[1].name = "cut short";
    // The value claims 50 bytes, but just 5 follow: the four length bytes of Str("x") and its one
    // character.
    cases[1].block.I32(1).I32(100).I32(0).I32(1).Str("s0").I32(50).Str("x");
    cases[2].name = "a huge field count";
    // The largest 32-bit count with no field behind it; the reader has to fail on the missing
    // data.
    cases[2].block.I32(1).I32(100).I32(0).I32(0x7FFFFFFF);
    cases[3].name = "bytes after the fields";
    cases[3].block.I32(1).I32(100).I32(0).I32(0).I8(0);
    for (const Case& c : cases) {
        Bytes8 good;
        // An intact block goes ahead of the damaged one. A reader that filled records as it went
        // would have stored "zz" before it met the damage, and the checks below would see it in
        // the caller's record.
        good.I32(1).I32(100).I32(0).I32(1).Str("s0").Str("zz");
        t.Server().Handle("gamedata.php", [&](const Envelope&) {
            return Reply{sweetshop::server::OkBlocks(
                {std::string(good.b.begin(), good.b.end()), Str(c.block.b)})};
        });
        const GameDataRecords asks = {Ask(100, 0, "s0")};
        const bool failed = t.Run([&] {
            // The exception is turned into a flag on the worker, so the checks can run on the test
            // thread.
            try {
                TovelBase::GetInstance()->ConnectGameData(asks);
                return false;
            } catch (const std::exception&) {
                return true;
            }
        });
        EXPECT_TRUE(failed) << c.name;
        EXPECT_FALSE(asks[0]->Contains(S("s0"))) << c.name;
        EXPECT_TRUE(asks[0]->Exist()) << c.name;
    }
}

// The order the layout's bubble sort gives, over an index array.
std::vector<size_t> BubbleOrder(const std::vector<int64_t>& keys) {
    // Sorts positions and leaves the keys where they are, so equal keys can still be told apart in
    // the result.
    std::vector<size_t> idx(keys.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    // Each pass carries the smallest remaining key down to position j. Only a strictly greater
    // neighbour is swapped, so ties keep their order: keys 5, 3, 5 give the positions 1, 0, 2.
    // Writing the bound as j + 1 keeps an empty list from wrapping around below zero.
    for (size_t j = 0; j + 1 < idx.size(); ++j)
        for (size_t k = idx.size() - 1; k > j; --k)
            if (keys[idx[k - 1]] > keys[idx[k]])
                std::swap(idx[k - 1], idx[k]);
    return idx;
}

TEST(GameDataService, TheRecordOrderIsTheBubbleSortsOverRandomKeys) {
    // A fixed seed, so a failing round comes back in the next run.
    std::mt19937 rng(20270101);
    for (int round = 0; round < 200; ++round) {
        const size_t n = 1 + rng() % 12;
        GameDataRecords records;
        std::vector<int64_t> keys;
        for (size_t i = 0; i < n; ++i) {
            // Few distinct keys, so ties are common; large ids need 64 bits.
            const int32_t friendId = int32_t(rng() % 3) * 700000000 - 700000000;
            const int32_t number = int32_t(rng() % 3);
            auto r = core::New<GameDataRecord>(friendId, number, true);
            // The column name carries the record's position in the list, which is read back from
            // the body below to recover the order sent.
            r->Add(String::FromUtf8("v" + std::to_string(i)));
            records.push_back(r);
            // Friend id first, then number. The id 700000000 with number 2 gives 700000000002,
            // which 32 bits cannot hold; a truncated key would sort differently.
            keys.push_back(int64_t(friendId) * 1000 + number);
        }
        String mode;
        // Packing needs no server, so this test builds no rig. The records hold get entries alone,
        // and so the mode is "get" even though they are marked for insertion.
        const ByteArray body = TovelBase::PackGameData(records, mode);
        ASSERT_EQ(mode.ToUtf8(), "get");
        tovel::vanta::net::ServiceReader in(body);
        ASSERT_EQ(in.I32(), int32_t(n));
        std::vector<size_t> sent;
        for (size_t i = 0; i < n; ++i) {
            // Skips user id, friend id and number; the order is judged by the column name alone.
            for (int f = 0; f < 3; ++f)
                (void)in.I32();
            EXPECT_EQ(in.I32(), 1);
            // Drops the "v", so "v7" stands for position 7.
            sent.push_back(size_t(std::stoi(in.Str().ToUtf8().substr(1))));
            // Reads the length that stands in for the value of a get entry.
            in.I32();
        }
        EXPECT_EQ(sent, BubbleOrder(keys)) << "round " << round;
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(GameDataService, SearchParametersAndStoredBlocks) {
    Table t;
    struct Case {
        const char* column;
        int64_t value, low, high;
        int32_t logic;
        const char* param;  // the value parameter, "" for none
        std::vector<int32_t> friends;
    };
    // Without a value the middle of the range is sent: 10 and 20 give 15. A range of one number,
    // 12 to 12, sends the column alone. The friends come nearest first: around 29 the scores 30,
    // 15 and 12 lie 1, 14 and 17 away, hence 200, 200, 100. Without a column the order given, "v0
    // ASC", decides.
    const Case cases[] = {
        {"v0", GameDataRecord::kNoValue, 10, 20, 1, "v0,15", {200, 100}},
        {"v0", GameDataRecord::kNoValue, 12, 12, 1, "v0", {100}},
        {"v0", 29, 10, 40, 0, "v0,29", {200, 200, 100}},
        {"", GameDataRecord::kNoValue, 0, 0, -3, "", {100, 200, 200}},
    };
    for (const Case& c : cases) {
        const auto got = t.Run([&] {
            return TovelBase::GetInstance()->ConnectGameDataSearch(
                S("friendid,number,s0,d1"), String(), S("v0 ASC"), S(c.column), c.value, c.low,
                c.high, 10, c.logic);
        });
        const auto p = t.LastParams();
        EXPECT_EQ(p.count("value") ? p.at("value") : "", c.param) << c.param;
        // A negative logic is sent as 0.
        EXPECT_EQ(p.at("logic"), c.logic < 0 ? "0" : std::to_string(c.logic));
        EXPECT_EQ(p.at("mode"), "search");
        // The range is sent only along with a column.
        EXPECT_EQ(p.count("low"), *c.column ? 1u : 0u);
        // The filter the client supplies when the caller passes a null condition.
        EXPECT_EQ(p.at("where"),
                  "pid=" + std::to_string(Config::PID) + ",ban=0,is_alive=1,reg_friend=1");
        std::vector<int32_t> friends;
        for (const auto& r : got)
            friends.push_back(r->GetFriendId());
        EXPECT_EQ(friends, c.friends) << c.param;
    }
    // Values come back in the stored form: the binary with its flag.
    const auto got = t.Run([&] {
        return TovelBase::GetInstance()->ConnectGameDataSearch(S("s0,d1"), S("s0=it's"), String(),
                                                               5, 0);
    });
    // A condition from the caller replaces the default filter completely, so the ban is left for
    // the server to apply.
    EXPECT_EQ(t.LastParams().at("where"), "s0='it''s'");
    ASSERT_EQ(got.size(), 1u);  // the banned player's record is not found
    EXPECT_EQ(got[0]->GetFriendId(), 100);
    EXPECT_EQ(got[0]->GetString(S("s0")).ToUtf8(), "it's");
    // Unlike the reply to a get, a search result is not converted, so the caller has to pass it
    // through FromDBValue() itself.
    const ByteArray d1 = got[0]->GetData(S("d1"));
    ASSERT_GT(d1.size(), 0);
    EXPECT_EQ(d1[0], 1);
    EXPECT_EQ(Text(GameDataRecord::FromDBValue(S("t_gamedata"), S("d1"), d1)),
              std::string(300, 'q'));
}

TEST(GameDataService, RankingNumbersAndScores) {
    Table t;
    const auto lists = t.Run([&] {
        return TovelBase::GetInstance()->ConnectGameDataRanking(200, S("s0"), String(), S("v0"),
                                                                S("2"), true, String());
    });
    const auto p = t.LastParams();
    EXPECT_EQ(p.at("order"), "DESC");
    EXPECT_EQ(p.at("self"), "1");
    EXPECT_EQ(p.at("where"), "pid=" + std::to_string(Config::PID) + ",ban=0,is_alive=1");
    // Without the banned player's 14 the scores run 30, 15, 12, so friend 200 holds both places of
    // this list, with ranks 1 and 2.
    ASSERT_EQ(lists[0].size(), 2u);
    EXPECT_EQ(lists[0][0]->GetString(S("s0")).ToUtf8(), "bob1");
    EXPECT_EQ(lists[0][0]->GetInteger(S("_rank")), 1);
    EXPECT_EQ(lists[0][1]->GetFriendId(), 200);
    ASSERT_EQ(lists[1].size(), 2u);
    EXPECT_EQ(lists[1][1]->GetInteger(S("_rank")), 2);

    // Damaged ranking and search blocks are errors.
    for (const std::string& block : {std::string("\0\0\0\5", 4), std::string("\0\0", 2)}) {
        t.Server().Handle("gamedata.php", [&](const Envelope&) {
            return Reply{sweetshop::server::OkBlocks({block})};
        });
        EXPECT_TRUE(t.Run([&] {
            try {
                TovelBase::GetInstance()->ConnectGameDataRanking(1, String(), String(), S("v0"),
                                                                 String(), false, String());
            } catch (const std::exception&) {
                return true;
            }
            return false;
        }));
    }

    // Puts a working table back on the server after the damaged replies, this time with rows that
    // have no fields.
    GameDataModel fresh(t.Server());
    fresh.AddUser({1234, 5678, "me"});
    const std::string pid = std::to_string(Config::PID);
    fresh.Put({5678, 4, pid, {}});
    fresh.Put({5678, 1, pid, {}});
    fresh.Put({100, 2, pid, {}});
    // The answer holds the numbers of the player's own records, in ascending order although 4 was
    // put in first; number 2 belongs to friend 100.
    EXPECT_EQ(t.Run([] { return TovelBase::GetInstance()->ConnectGameDataNumbers(S("t")); }),
              (std::vector<int32_t>{1, 4}));

    // The handler echoes the parameters it received. From the arguments a, b, c comes "r=ac", so
    // the first travels as m and the third as p.
    t.Server().Handle("ranking.php", [](const Envelope& e) {
        return Reply{sweetshop::server::Ok("r=" + e.params.at("m") + e.params.at("p"))};
    });
    EXPECT_EQ(Text(t.Run(
                  [] { return TovelBase::GetInstance()->ConnectRanking(S("a"), S("b"), S("c")); })),
              "r=ac");
    // Four different values show a mix-up of the arguments, since "1234" comes out only if m, s, r
    // and all arrive in that order.
    t.Server().Handle("regist_score.php", [](const Envelope& e) {
        return Reply{sweetshop::server::Ok(e.params.at("m") + e.params.at("s") + e.params.at("r") +
                                           e.params.at("all"))};
    });
    EXPECT_EQ(Text(t.Run([] {
                  return TovelBase::GetInstance()->ConnectRegistScore(S("1"), S("2"), S("3"),
                                                                      S("4"));
              })),
              "1234");
    // The HTTP layer answers this one itself, whole, and nothing is sent.
    t.Server().ClearRequests();
    EXPECT_EQ(Text(t.Run([] { return TovelBase::GetInstance()->ConnectGetScore(S("m")); })),
              "OK\n0,0");
    for (const Envelope& e : t.Server().Requests())
        EXPECT_NE(e.route, "get_score.php");
}

TEST(GameDataService, OfflineSendsNothingAndAnswersEmpty) {
    Table t;
    TovelBase::SetOfflineMode(true);
    const GameDataRecords asks = {Ask(100, 0, "s0")};
    TovelBase* kb = TovelBase::GetInstance();
    // Offline, the caller gets its own record back, not a new one as in an answered request.
    EXPECT_EQ(kb->ConnectGameData(asks)[0].get(), asks[0].get());
    EXPECT_TRUE(kb->ConnectGameDataNumbers(String()).empty());
    EXPECT_TRUE(kb->ConnectGameDataSearch(String(), String(), String(), 5, 0).empty());
    const auto lists =
        kb->ConnectGameDataRanking(1, String(), String(), S("v0"), String(), true, String());
    EXPECT_TRUE(lists[0].empty() && lists[1].empty());
    EXPECT_TRUE(kb->ConnectRegistScore(S("a"), S("b"), S("c"), S("d")).IsNull());
    // The mode is static and would carry over into later tests, so it is switched off again here.
    TovelBase::SetOfflineMode(false);
    EXPECT_TRUE(t.Server().Requests().empty());
}

// ---- what the table refuses

bool Fails(Table& t, const std::function<void()>& fn) {
    // Runs the request on a worker and reports whether it threw, so a refusal becomes a value that
    // the test can check.
    return t.Run([&] {
        try {
            fn();
        } catch (const std::exception&) {
            return true;
        }
        return false;
    });
}

TEST(GameDataTable, RefusesUnknownColumnsAndOperators) {
    Table t;
    TovelBase* kb = TovelBase::GetInstance();
    // One entry for each way to go wrong: an unknown column, an operator that is not accepted,
    // text after a number, an expression as a value, a missing comma, and an unknown column behind
    // a permitted one.
    const char* refused[] = {"zz=1",          "v0>5",      "v0=1;DROP",
                             "v0=(select 1)", "v0=1 v1=2", "ban=0,password=1"};
    for (const char* where : refused) {
        EXPECT_TRUE(Fails(t, [&] {
            kb->ConnectGameDataSearch(String(), S(where), String(), 5, 0);
        })) << where;
    }
    // The condition is valid here, so the refusal has to come from the column list; the next call
    // does the same for the sort order.
    EXPECT_TRUE(
        Fails(t, [&] { kb->ConnectGameDataSearch(S("v0,secret"), S("v0=1"), String(), 5, 0); }));
    EXPECT_TRUE(
        Fails(t, [&] { kb->ConnectGameDataSearch(String(), S("v0=1"), S("v0; DROP"), 5, 0); }));
    // A quote in a text value stays inside the literal.
    EXPECT_TRUE(t.Run([&] {
                     return kb->ConnectGameDataSearch(String(), S("s0=a' OR '1'='1"), String(), 5,
                                                      0);
                 }).empty());
    // A number column takes numbers only: an expression is refused, not run;
    // the visit counter's own increment is the one exception (below).
    const std::pair<const char*, const char*> exprs[] = {
        {"v1", "v1+2"}, {"v1", "v0+1"}, {"v0", "v0+1"}, {"v2", "v1+1"}, {"v1", "v1+1;DROP"}};
    for (const auto& [column, value] : exprs) {
        auto expr = core::New<GameDataRecord>(5678, 0, true);
        expr->Add(S(column), S(value));
        EXPECT_TRUE(Fails(t, [&] { kb->ConnectGameData(expr); })) << column << "=" << value;
    }
    // The refused writes left no record behind, not even an empty one.
    EXPECT_FALSE(t.model.Find(5678, 0));
}

TEST(GameDataTable, TheVisitIncrementCountsUpTheNamedRecordOnly) {
    Table t;
    TovelBase* kb = TovelBase::GetInstance();
    // Sends the increment for the named record, with spaces around it that the client leaves in a
    // number value. With the flag set, the same record also carries an ordinary value of the
    // visitor's.
    const auto visit = [&](int32_t friendId, int32_t number, bool withOwnValue) {
        auto r = core::New<GameDataRecord>(friendId, number, true);
        r->Add(S("v1"), S(" v1+1 "));
        if (withOwnValue)
            r->Add(S("v0"), int64_t(7));
        t.Run([&] { return kb->ConnectGameData(r); });
    };
    visit(100, 0, false);
    visit(100, 0, false);
    // The row had no v1 at first, so a missing counter starts from 0 and two visits make 2.
    EXPECT_EQ(Str(t.model.Find(100, 0)->fields.at("v1")), "2");
    EXPECT_EQ(Str(t.model.Find(100, 0)->fields.at("v0")), "12");
    EXPECT_FALSE(t.model.Find(5678, 0));  // a visit alone writes nothing of the visitor's
    // Anything else in the record stays the visitor's own.
    visit(200, 0, true);
    EXPECT_EQ(Str(t.model.Find(200, 0)->fields.at("v1")), "1");
    // Friend 200 keeps the score 15; the 7 sent along with the visit went to the visitor's own
    // record, which the next lines look up.
    EXPECT_EQ(Str(t.model.Find(200, 0)->fields.at("v0")), "15");
    ASSERT_TRUE(t.model.Find(5678, 0));
    EXPECT_EQ(Str(t.model.Find(5678, 0)->fields.at("v0")), "7");
    EXPECT_FALSE(t.model.Find(5678, 0)->fields.count("v1"));
    // A record that is not there, or a banned player's, counts nothing.
    visit(200, 5, false);
    visit(300, 0, false);
    EXPECT_FALSE(t.model.Find(200, 5));
    EXPECT_FALSE(t.model.Find(300, 0)->fields.count("v1"));
}

TEST(GameDataTable, TheOwnerAndTheFiltersAreTheServers) {
    Table t;
    TovelBase* kb = TovelBase::GetInstance();
    // An upd naming another player's record writes only the player's own.
    auto upd = core::New<GameDataRecord>(100, 0, false);
    upd->Add(S("v0"), int64_t(999));
    // The record now names friend 100 by user id as well, and even so the row keeps its 12.
    upd->SetUserId(1);
    t.Run([&] { return kb->ConnectGameData(upd); });
    EXPECT_EQ(Str(t.model.Find(100, 0)->fields.at("v0")), "12");
    // The player has no record with number 0, and an update does not create one.
    EXPECT_FALSE(t.model.Find(5678, 0));
    // A set naming another player lands under the player.
    auto set = core::New<GameDataRecord>(200, 7, true);
    set->Add(S("s1"), S(" CURRENT_TIMESTAMP() "));
    t.Run([&] { return kb->ConnectGameData(set); });
    EXPECT_FALSE(t.model.Find(200, 7));
    ASSERT_TRUE(t.model.Find(5678, 7));
    // The time stamp call is carried out by the table, which stores a fixed time, so the result
    // can be compared exactly.
    EXPECT_EQ(Str(t.model.Find(5678, 7)->fields.at("s1")), "2027-01-01 00:00:00");
    // A where without the ban filter still finds no banned player.
    const auto got = t.Run([&] {
        return kb->ConnectGameDataSearch(
            S("s0"), String::FromUtf8("pid=" + std::to_string(Config::PID)), String(), 10, 0);
    });
    for (const auto& r : got)
        EXPECT_NE(r->GetFriendId(), 300);
    EXPECT_EQ(got.size(), 4u);  // three friends' and the one just set
}

}  // namespace
}  // namespace nettest
