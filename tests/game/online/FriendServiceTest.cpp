// The friend service against the reference server's friend model: record
// texts, the list reply, the requests' query pieces, the refresh's gains,
// the friend save and the play-time count.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/JSystem.h"
#include "framework/net/GameDataRecord.h"
#include "game/online/FriendData.h"
#include "tests/framework/net/ServiceRig.h"
#include "tests/server/FriendModel.h"
#include "tests/server/GameDataModel.h"

namespace nettest {
namespace {

using game::online::Friend;
using game::online::FriendData;
using game::online::MyFriend;
using sweetshop::server::FriendModel;

// Two devices of one process: each has its service state and its friend
// save; Use puts one in place.
struct Device {
    Recorder service;
    // A zero-length array until Use first writes here, so a device put in place for the first time
    // loads an empty save.
    ByteArray friendSave = ByteArray(0);
};

// The friend service is one object for the whole process, so a and b cannot both be live. The
// device in current owns what that object holds at the moment, and the other one's state waits in
// its friendSave until Use brings it back.
struct Friends : ServiceRig {
    Friends() {
        // Drops the friend state an earlier test may have left, so each test starts with an
        // unregistered player.
        MyFriend::ForgetProcess();
        model.Attach(Server());
        model.ServeLogin(Server());
        for (Device* d : {&a, &b})
            d->service.Init(216, String::FromUtf8(Origin()), String::FromUtf8(Origin()),
                            ByteArray(), 0);
        current = &a;
        TovelBase::SetInstance(&a.service);
    }
    ~Friends() {
        // The instance must stop pointing at a or b, which are destroyed right after this body, so
        // it goes back to the rig's own service.
        TovelBase::SetInstance(&service);
        MyFriend::ForgetProcess();
    }
    MyFriend& F() { return *MyFriend::GetInstance(); }
    void Use(Device& d) {
        // The outgoing device's state has to be written before current moves and before Load
        // replaces it. In the other order the incoming device would receive the wrong save and the
        // outgoing one would lose its changes.
        current->friendSave = F().Write();
        current = &d;
        TovelBase::SetInstance(&d.service);
        F().Load(d.friendSave);
    }
    // Logs the current device in and registers it with a nickname.
    int32_t Register(const char16_t* name, int64_t minutes = 0) {
        // The login comes first because the registration belongs to the logged-in user. A failure
        // in either is thrown out of OnWorker, so the nickname below is set only after the server
        // has accepted it.
        OnWorker([&] {
            current->service.ConnectLogin(true, false);
            F().CgiRegistFriend(String(std::u16string_view(name)), minutes);
        });
        F().SetFriendName(String(std::u16string_view(name)));
        return current->service.GetFriendIdInt();
    }
    std::vector<std::string> Routes() {
        std::vector<std::string> r;
        for (const Envelope& e : Server().Requests())
            if (e.route != "login.php")
                r.push_back(e.route);
        return r;
    }
    // Copies the newest request into last, so the following checks can read last without asking
    // the server again. Call it again after each new request, or last still shows the older one.
    // At least one request must have been made.
    const Envelope& Last() {
        last = Server().Requests().back();
        return last;
    }
    FriendModel model;
    Device a, b;
    // Points at a or b and owns neither.
    Device* current = nullptr;
    Envelope last;
};

std::string U8(const String& s) {
    return s.ToUtf8();
}

TEST(FriendRecord, RecordTextsAreReadPieceByPiece) {
    struct Case {
        const char16_t* text;
        const char* id;  // nullptr: none
        const char* name;
        int32_t state, minute, updated;
    };
    // The name piece is URL-decoded before the mark is added: in "A+B%E3%81%82" the plus becomes a
    // blank and the three escaped bytes become one character, which gives "A B", that character
    // and then "\b".
    const Case cases[] = {
        {u"12|Ann|3|120|5", "12", "Ann\b", 3, 120, 5},
        // The mark once, also when the server sent it.
        {u"12|Ann%08|1|0|0", "12", "Ann\b", 1, 0, 0},
        {u"7|A+B%E3%81%82|3|1|0", "7", "A B\xE3\x81\x82\b", 3, 1, 0},
        {u" 12 | Ann | 3 | 7 |\t0 ", "12", "Ann\b", 3, 7, 0},
        // Missing pieces keep the empty record's values.
        {u"12|Ann", "12", "Ann\b", 1, 0, 0},
        {u"", nullptr, "\b", 1, 0, 0},
    };
    for (const Case& c : cases) {
        const Friend f = Friend::FromText(String(std::u16string_view(c.text)));
        SCOPED_TRACE(U8(String(std::u16string_view(c.text))));
        // A missing id must be a null string and not merely an empty one, so it is checked apart
        // from the text comparison.
        if (c.id)
            EXPECT_EQ(U8(f.friendId_), c.id);
        else
            EXPECT_TRUE(f.friendId_.IsNull());
        EXPECT_EQ(U8(f.name_), c.name);
        EXPECT_EQ(f.state_, c.state);
        EXPECT_EQ(f.minute_, c.minute);
        EXPECT_EQ(f.updated_, c.updated);
    }
    // A piece that is present but unreadable is an error, unlike a missing one. "three" is no
    // number, and 99999999999 is above the int32 limit of 2147483647.
    EXPECT_THROW(Friend::FromText(String(u"12|Ann|three|0|0")), core::FormatException);
    EXPECT_THROW(Friend::FromText(String(u"12|Ann|3|99999999999|0")), core::FormatException);
    // From bytes a byte-order mark is skipped.
    EXPECT_EQ(U8(Friend::FromBytes(Bytes("\xEF\xBB\xBF"
                                         "5|Bo|3|0|0"))
                     .friendId_),
              "5");
}

TEST(FriendList, TheListReplyReplacesBothListsOnlyWhenWhole) {
    Friends t;
    t.Register(u"Ann");
    const int32_t me = t.a.service.GetFriendIdInt();
    // The model knows a player by two numbers: Register takes the first (9001), while MakeFriends,
    // Request and the list reply use the second, the friend id (501).
    t.model.AddPlayer(9001, 501);
    t.model.Register(9001, "Bo", 90);
    t.model.AddPlayer(9002, 502);
    t.model.Register(9002, "Cy", 10);
    t.model.MakeFriends(me, 501);
    // The direction matters: 502 asks me, so Cy belongs in my apply list and not in my friend
    // list.
    t.model.Request(502, me);
    t.OnWorker([&] { return t.F().CgiGetFriendList(); });
    ASSERT_EQ(t.F().GetFriendList()->size(), 1u);
    EXPECT_EQ(U8(t.F().GetFriendList()->at(0).name_), "Bo\b");
    ASSERT_EQ(t.F().GetApplyList()->size(), 1u);
    EXPECT_EQ(U8(t.F().GetApplyList()->at(0).friendId_), "502");

    // Kept: "OK" without a body, and a reply that breaks off at a bad number.
    t.model.EmptyNextList();
    t.OnWorker([&] { return t.F().CgiGetFriendList(); });
    EXPECT_EQ(t.F().GetFriendList()->size(), 1u);
    // 601 is sound and comes before the bad state "x" of 602. If entries went into the live list
    // as they were read, Di would already have replaced Bo when the exception came.
    t.model.RawNextList("601|Di|3|5|0,602|Ed|x|5|0");
    EXPECT_THROW(t.OnWorker([&] { return t.F().CgiGetFriendList(); }), core::FormatException);
    EXPECT_EQ(U8(t.F().GetFriendList()->at(0).name_), "Bo\b");
    EXPECT_EQ(t.F().GetApplyList()->size(), 1u);

    // A trailing comma is no player; sent requests (2) are dropped.
    t.model.RawNextList("601|Di|3|5|0,603|Fa|2|5|0,604|Gu|1|0|0,");
    t.OnWorker([&] { return t.F().CgiGetFriendList(); });
    // State 3 goes to the friend list and state 1 to the apply list, so 601 and 604 each stand
    // alone, and Bo and Cy from the earlier reply are gone.
    ASSERT_EQ(t.F().GetFriendList()->size(), 1u);
    EXPECT_EQ(U8(t.F().GetFriendList()->at(0).friendId_), "601");
    ASSERT_EQ(t.F().GetApplyList()->size(), 1u);
    EXPECT_EQ(U8(t.F().GetApplyList()->at(0).friendId_), "604");
}

TEST(FriendRequests, EachRequestSendsItsQueryPieces) {
    Friends t;
    // Unregistered: refused without a request, and no random friend.
    EXPECT_THROW(t.F().CgiSearchFriend(String(u"1")), core::Exception);
    EXPECT_THROW(t.F().CgiApplyFriend(String(u"1")), core::Exception);
    EXPECT_THROW(t.F().CgiApproveFriend(String(u"1")), core::Exception);
    EXPECT_THROW(t.F().CgiRefuseFriend(String(u"1")), core::Exception);
    EXPECT_EQ(t.F().CgiRandomFriend(), nullptr);
    EXPECT_TRUE(t.Server().Requests().empty());

    // The nickname carries its "\b" mark inside the game, but the request must send the bare name,
    // as the next check shows.
    t.Register(u"Ann\b", 42);
    EXPECT_EQ(t.Last().params.at("name"), "Ann");
    EXPECT_EQ(t.last.params.at("m"), "42");
    t.model.AddPlayer(9001, 501);
    t.model.Register(9001, "Bo", 0);
    // A rename has no minutes; the minutes' update no name.
    t.OnWorker([&] { t.F().CgiRegistFriend(String(u"Neo"), -1); });
    EXPECT_EQ(t.Last().params.count("m"), 0u);
    EXPECT_EQ(t.last.params.at("name"), "Neo");
    t.OnWorker([&] { t.F().CgiRegistFriend(String(), 50); });
    EXPECT_EQ(t.Last().params.count("name"), 0u);
    EXPECT_EQ(t.last.params.at("m"), "50");

    // The blanks around a typed id are trimmed before it is sent, so the server sees "501".
    const auto found = t.OnWorker([&] { return t.F().CgiSearchFriend(String(u" 501 ")); });
    EXPECT_EQ(t.Last().params.at("friendid"), "501");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(U8(found->name_), "Bo\b");
    // An id that nobody has is an ordinary answer and gives null, not an exception.
    EXPECT_EQ(t.OnWorker([&] { return t.F().CgiSearchFriend(String(u"999")); }), nullptr);
    t.OnWorker([&] { t.F().CgiApplyFriend(String(u"501")); });
    EXPECT_EQ(t.Last().route, "friend/friend_apply.php");
    EXPECT_EQ(t.last.params.at("max"), "10");
    EXPECT_TRUE(t.model.Requested(t.a.service.GetFriendIdInt(), 501));
    // 501 is the only other player added to the model, which makes the random suggestion
    // predictable.
    EXPECT_TRUE(t.OnWorker([&] { return t.F().UpdateRandomFriend(); }));
    EXPECT_EQ(U8(t.F().GetRandomFriend()->friendId_), "501");
    // A failing request leaves no random friend.
    t.model.FailNext("friend/friend_random.php", "down");
    // The failure comes back as false instead of an exception, and the 501 suggested before must
    // be gone as well.
    EXPECT_FALSE(t.OnWorker([&] { return t.F().UpdateRandomFriend(); }));
    EXPECT_FALSE(t.F().ExistRandomFriend());
}

TEST(FriendRefresh, GainsCountOnlyMinutesAboveTheRemembered) {
    Friends t;
    t.Register(u"Ann");
    const int32_t me = t.a.service.GetFriendIdInt();
    auto refresh = [&] { t.OnWorker([&] { t.F().RefreshFriendList(); }); };
    auto total = [&] { return t.F().GetInt(FriendData::FRISAVEI_MINUTE_TOTAL); };
    // Gives the remembered minutes and state of one friend. The pair of -99 stands for no entry at
    // all, which keeps it apart from state -1, the entry of a friend who has left.
    auto history = [&](const char* id) {
        for (const auto& h : t.F().GetFriendHistory())
            if (U8(h.friendId_) == id)
                return std::pair(h.minute_, h.state_);
        return std::pair(-99, -99);
    };
    t.model.AddPlayer(9001, 501);
    t.model.Register(9001, "Bo", 100);
    t.model.AddPlayer(9002, 502);
    t.model.Register(9002, "Cy", 30);
    t.model.MakeFriends(me, 501);
    t.model.Request(502, me);
    // Taken before the first refresh, so the later comparison shows that the refresh itself saved
    // the service.
    const int saves = t.a.service.saves;
    refresh();
    // A new friend counts whole; a request-only player not at all.
    EXPECT_EQ(total(), 100);
    EXPECT_EQ(t.F().GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 100);
    EXPECT_EQ(history("501"), std::pair(100, 3));
    EXPECT_EQ(history("502"), std::pair(-99, -99));
    EXPECT_EQ(t.F().GetNewFriendList().size(), 1u);
    EXPECT_GT(t.a.service.saves, saves);

    // Registering the same player again only changes the minutes the server reports. From 100 to
    // 130 the gain is 30, so the total goes from 100 to 130.
    t.model.Register(9001, "Bo", 130);  // up
    refresh();
    EXPECT_EQ(total(), 130);
    t.model.Register(9001, "Bo", 80);  // down: no gain, remembered lowered
    refresh();
    EXPECT_EQ(total(), 130);
    EXPECT_EQ(history("501"), std::pair(80, 3));

    // 501 leaves (the refuse request also removes a friend); Cy's request
    // is approved.
    t.OnWorker([&] { t.F().CgiRefuseFriend(String(u"501")); });
    t.OnWorker([&] { t.F().CgiApproveFriend(String(u"502")); });
    refresh();
    // A friend who leaves keeps an entry with state -1. The minutes in it are what a later return
    // is measured against.
    EXPECT_EQ(history("501").second, -1);
    EXPECT_EQ(history("502"), std::pair(30, 3));
    // Cy is new as a friend, so all 30 minutes count: 130 + 30 = 160. The refresh after this must
    // leave 501 marked as gone.
    EXPECT_EQ(total(), 160);
    refresh();
    EXPECT_EQ(history("501").second, -1);
    // Back as a friend: only minutes above the remembered 80 count.
    t.model.Register(9001, "Bo", 95);
    t.model.MakeFriends(me, 501);
    refresh();
    EXPECT_EQ(history("501"), std::pair(95, 3));
    // 95 - 80 = 15, so 160 becomes 175. Had the entry been dropped when 501 left, all 95 minutes
    // would have counted again.
    EXPECT_EQ(total(), 175);
    // Two and not three: the return of 501 adds no second entry.
    EXPECT_EQ(t.F().GetNewFriendList().size(), 2u);
}

TEST(FriendRefresh, TwoDevicesBecomeFriendsThroughTheServer) {
    Friends t;
    const int32_t idA = t.Register(u"Ann", 120);
    // Puts Ann's state aside and starts b from its empty save, so Bo's registration does not touch
    // hers.
    t.Use(t.b);
    const int32_t idB = t.Register(u"Bo", 600);
    ASSERT_NE(idA, idB);
    // B searches A's id typed with a blank around it and applies.
    const auto found = t.OnWorker(
        [&] { return t.F().CgiSearchFriend(String::FromUtf8(" " + std::to_string(idA))); });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(U8(found->name_), "Ann\b");
    t.OnWorker([&] { t.F().CgiApplyFriend(found->friendId_); });

    t.Use(t.a);
    // A's apply list is filled from the server's reply, so the refresh has to come before the
    // approval that takes its id from that list.
    t.OnWorker([&] { t.F().RefreshFriendList(); });
    ASSERT_EQ(t.F().GetApplyList()->size(), 1u);
    EXPECT_EQ(t.F().GetApplyList()->at(0).minute_, 600);
    t.OnWorker([&] { t.F().CgiApproveFriend(t.F().GetApplyList()->at(0).friendId_); });
    t.OnWorker([&] { t.F().RefreshFriendList(); });
    EXPECT_TRUE(t.F().GetApplyList()->empty());
    ASSERT_EQ(t.F().GetFriendList()->size(), 1u);
    // Minutes are kept whole and divided only for the check: Bo's 600 are 10 hours here, and Ann's
    // 120 are 2 hours on the other device below.
    EXPECT_EQ(t.F().GetFriendList()->at(0).minute_ / 60, 10);

    t.Use(t.b);
    t.OnWorker([&] { t.F().RefreshFriendList(); });
    ASSERT_EQ(t.F().GetFriendList()->size(), 1u);
    EXPECT_EQ(U8(t.F().GetFriendList()->at(0).name_), "Ann\b");
    EXPECT_EQ(t.F().GetFriendList()->at(0).minute_ / 60, 2);
    EXPECT_TRUE(t.model.Friends(idA, idB));
}

TEST(FriendRequests, TheFriendLimitIsTheServersError) {
    Friends t;
    const int32_t me = t.Register(u"Ann");
    // Fills the list exactly to the model's limit. The friend ids run up from 700 and the first
    // numbers from 9100, so kMax must stay at or below 100 to keep clear of player 800 and 9200.
    for (int32_t i = 0; i < FriendModel::kMax; ++i) {
        t.model.AddPlayer(9100 + i, 700 + i);
        t.model.Register(9100 + i, "P", 0);
        t.model.MakeFriends(me, 700 + i);
    }
    t.model.AddPlayer(9200, 800);
    t.model.Register(9200, "Q", 0);
    EXPECT_ANY_THROW(t.OnWorker([&] { t.F().CgiApplyFriend(String(u"800")); }));
    // The refused request must leave no trace in the model, besides raising the error.
    EXPECT_FALSE(t.model.Requested(me, 800));
}

TEST(FriendRequests, RegisteredNicknamesAreTheGameDataTablesUserNames) {
    Friends t;
    sweetshop::server::GameDataModel table(t.Server());
    t.model.JoinNames(table);
    const int32_t me = t.Register(u"Ann");
    // The stored record holds only s0 and no name, so the "Ann" read below can only come from the
    // friend registration joined in above.
    table.Put({me, 0, std::to_string(Config::PID), {{"s0", {'A', 'n', 'n', 's'}}}});
    auto row = core::New<tovel::vanta::net::GameDataRecord>(me, 0, false);
    row->Add(String(u"t_user.name"));
    row->Add(String(u"s0"));
    const auto got = t.OnWorker([&] { return t.a.service.ConnectGameData(row); });
    EXPECT_EQ(U8(got->GetString(String(u"t_user.name"))), "Ann");
    t.OnWorker([&] { t.F().CgiRegistFriend(String(u"Neo"), -1); });
    // The same query is sent again and the stored record was not touched, so the new name shows
    // that it is looked up at each request and not copied into the table.
    const auto renamed = t.OnWorker([&] { return t.a.service.ConnectGameData(row); });
    EXPECT_EQ(U8(renamed->GetString(String(u"t_user.name"))), "Neo");
}

// ---- the friend save

// The record by hand: five sections (records, ints, longs, texts, blobs).
Bytes8 SaveRecord(const std::array<int32_t, 6>& ints, const std::string& name,
                  const std::vector<uint8_t>& history, const std::vector<uint8_t>& added) {
    Bytes8 w;
    // After the section count 5, each section is its number followed by its entry count: 0 has no
    // records, 1 has six ints, 2 has no longs, 3 has one text and 4 has two blobs.
    w.I32(5).I32(0).I32(0);
    w.I32(1).I32(6);
    for (int32_t v : ints)
        w.I32(v);
    w.I32(2).I32(0);
    w.I32(3).I32(1).Str(name);
    w.I32(4).I32(2);
    // Each blob is preceded by its own byte length. An empty one still writes a length of 0, so
    // the count of two holds for every input.
    w.I32(int64_t(history.size()));
    w.b.insert(w.b.end(), history.begin(), history.end());
    w.I32(int64_t(added.size()));
    w.b.insert(w.b.end(), added.begin(), added.end());
    return w;
}

TEST(FriendSave, TheRecordIsWrittenAsGivenAndReadBack) {
    Friends t;
    Bytes8 history;
    history.I32(1).Str("501").I32(80).I32(3);
    Bytes8 added;
    // A new friend's entry is laid out differently from a history entry: the id, three numbers and
    // the name last, where history has the id and two numbers. The 7 is read back as updated_.
    added.I32(1).Str("501").I32(3).I32(95).I32(7).Str("Bo\b");
    const Bytes8 golden = SaveRecord({1, 300, 0, 20, 45, 0}, "Ann", history.b, added.b);
    t.F().Load(golden.Array());
    // Loading sets int 2 to int 4.
    EXPECT_EQ(t.F().GetInt(FriendData::FRISAVEI_MINUTE_PREVIOUS), 45);
    EXPECT_EQ(U8(t.F().GetFriendName()), "Ann");
    ASSERT_EQ(t.F().GetNewFriendList().size(), 1u);
    EXPECT_EQ(U8(t.F().GetNewFriendList()[0].name_), "Bo\b");
    EXPECT_EQ(t.F().GetNewFriendList()[0].updated_, 7);
    // Differs from golden only in int 2, which was 0 and is now 45. Everything else must come back
    // byte for byte.
    const Bytes8 expected = SaveRecord({1, 300, 45, 20, 45, 0}, "Ann", history.b, added.b);
    EXPECT_EQ(Text(t.F().Write()), std::string(expected.b.begin(), expected.b.end()));

    // An empty history blob reads neither blob: both lists empty, fresh and
    // after a load that held friends.
    Bytes8 empty;
    empty.I32(0);
    // The second blob still holds Bo, so an empty new-friend list proves that it was skipped and
    // not merely read as empty.
    const Bytes8 noHistory = SaveRecord({0, 0, 0, 0, 0, 0}, "Cy", {}, added.b);
    t.F().Load(noHistory.Array());
    EXPECT_TRUE(t.F().GetNewFriendList().empty());
    EXPECT_TRUE(t.F().GetFriendHistory().empty());
    MyFriend::ForgetProcess();
    t.F().Load(noHistory.Array());
    EXPECT_TRUE(t.F().GetNewFriendList().empty());
}

TEST(FriendSave, DamagedBlobsThrowAndLeaveTheServiceAsItWas) {
    Friends t;
    Bytes8 history;
    history.I32(1).Str("501").I32(80).I32(3);
    // The state that every failed load below must leave in place: name "Ann", 7 minutes and one
    // history entry. The four zero bytes are a valid new-friends blob with a count of 0.
    t.F().Load(SaveRecord({0, 7, 0, 0, 0, 0}, "Ann", history.b, {0, 0, 0, 0}).Array());
    struct Case {
        const char* why;
        std::vector<uint8_t> history, added;
    };
    // Claims over two billion entries but carries only one string, so the count has to be checked
    // against the bytes that are there.
    Bytes8 huge;
    huge.I32(0x7FFFFFFF).Str("1");
    Bytes8 negative;
    negative.I32(-1);
    Bytes8 shortEntry;
    shortEntry.I32(1).Str("501").I32(80);
    // One entry whose id claims 100000 bytes while only eight follow.
    Bytes8 longName;
    longName.I32(1).I32(100000).I32(0).I32(0);
    const Case cases[] = {
        {"count beyond the bytes", huge.b, {}},     {"negative count", negative.b, {}},
        {"entry cut short", shortEntry.b, {}},      {"string beyond the bytes", longName.b, {}},
        {"new friends damaged", history.b, huge.b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The ints and the name stand before the blobs in the record, so 9 and "Bo" can already
        // have been read when the damage is met. The checks below show that nothing is applied
        // until the whole record is sound.
        EXPECT_ANY_THROW(
            t.F().Load(SaveRecord({0, 9, 0, 0, 0, 0}, "Bo", c.history, c.added).Array()));
        EXPECT_EQ(U8(t.F().GetFriendName()), "Ann");
        EXPECT_EQ(t.F().GetInt(FriendData::FRISAVEI_MINUTE_MY), 7);
        EXPECT_EQ(t.F().GetFriendHistory().size(), 1u);
    }
    // The length 11 is given because the text begins with zero bytes, which would otherwise end it
    // at once: four bytes for the section count 5, then seven of garbage.
    EXPECT_ANY_THROW(t.F().Load(Bytes(std::string_view("\x00\x00\x00\x05garbage", 11))));
}

// ---- the play-time count

std::atomic<int64_t> gNow{0};

TEST(FriendPlayTime, OneMinuteAfterSixtyCountedSeconds) {
    Friends t;
    // gNow counts milliseconds and the clock source returns nanoseconds, hence the factor of a
    // million.
    java::lang::JSystem::SetClockSource([] { return gNow.load() * 1000000; });
    gNow = 1'000'000;
    FriendData& f = t.F();
    // 20 frames a second: 50 ms a frame.
    int frames = 0;
    // The bound of 100000 frames ends the loop if the minute never comes, so a broken count fails
    // the check below instead of hanging.
    while (f.GetInt(FriendData::FRISAVEI_MINUTE_MY) == 0 && frames < 100000) {
        f.UpdatePlayTime();
        gNow += 50;
        ++frames;
    }
    // A second is counted once more than 1000 ms passed: 21 frames each.
    EXPECT_EQ(frames, 60 * 21 + 1);
    // An hour away counts one second.
    for (int i = 0; i < 59; ++i) {
        gNow += 1001;
        f.UpdatePlayTime();
    }
    // These 59 steps of 1001 ms count 59 seconds, one short of the second minute. The hour that
    // follows adds the last one, and counting it in full would go far past 2.
    EXPECT_EQ(f.GetInt(FriendData::FRISAVEI_MINUTE_MY), 1);
    gNow += 3'600'000;
    f.UpdatePlayTime();
    EXPECT_EQ(f.GetInt(FriendData::FRISAVEI_MINUTE_MY), 2);
    // The clock source is shared by the whole process, so without this later tests would run on
    // the stopped gNow.
    java::lang::JSystem::ResetClockSource();
}

TEST(FriendName, TheNicknameCheck) {
    struct Case {
        std::u16string name;
        int32_t max;
        bool ok;
    };
    // The limit is inclusive: five characters pass with a limit of 5 and six do not. With -1 the
    // length is not limited. Half of a surrogate pair is refused, while the complete pair of
    // U+1F370 is a valid name.
    const Case cases[] = {
        {u"", -1, false},
        {u"   ", -1, false},
        {u" \t", -1, false},
        {u"Ann", -1, true},
        {u"あいうえお", 5, true},
        {u"あいうえおか", 5, false},
        {std::u16string(1, char16_t(0xD800)) + u"a", -1, false},
        {u"\U0001F370", -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FriendData::IsEffectiveRegistName(String(c.name), c.max), c.ok)
            << String(c.name).ToUtf8();
    // A null string is answered with false, not an exception.
    EXPECT_FALSE(FriendData::IsEffectiveRegistName(String()));
}

}  // namespace
}  // namespace nettest
