// Hall-of-fame challenge offers: the feature draw, removal, the rest time,
// prizes, treasure and the 13-byte record.
#include "game/data/Dendou.h"

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "game/save/BlobTable.h"
#include "game/state/MakingState.h"
#include "tests/game/data/MasterFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Dendou;

using DendouTest = MasterTest;

// Script queues the numbers the next draws return and bounds_ collects the bound each draw asked
// for, so a case pins both the range drawn from and the feature it leads to. The constructor takes
// id, end time, judges, difficulty and cost, in that order.
TEST_F(DendouTest, FeatureIsDrawnByDifficulty) {
    struct Case {
        int32_t diff, draw, bound, feature;
    };
    // Difficulties 1, 2 and 4 draw below 8, difficulty 3 below 7 and difficulty 5 below 17. Slots
    // and features are not one to one: in difficulty 1 both draw 0 and draw 1 give feature 2.
    for (const Case& c : {Case{1, 0, 8, 2}, Case{1, 1, 8, 2}, Case{1, 7, 8, 20}, Case{2, 4, 8, 26},
                          Case{2, 7, 8, 12}, Case{3, 3, 7, 19}, Case{3, 6, 7, 27}, Case{4, 3, 8, 6},
                          Case{4, 7, 8, 14}, Case{5, 3, 17, 0}, Case{5, 4, 17, 1},
                          Case{5, 11, 17, 13}, Case{5, 16, 17, 14}}) {
        bounds_.clear();
        Script({c.draw});
        const Dendou d(0, 1000, 3, c.diff, 10);
        EXPECT_EQ(d.feature_, c.feature) << c.diff << "/" << c.draw;
        EXPECT_EQ(bounds_, std::vector<int32_t>{c.bound}) << c.diff;
    }
    // No draw outside 1..5; the weekly special always gives feature 3.
    Script({});
    EXPECT_EQ(Dendou(0, 1000, 3, 0, 10).feature_, -1);
    EXPECT_EQ(Dendou(7, 1000, 3, 9, 10).feature_, 3);
    // This difficulty is valid, so a draw is scripted; feature 3 must still win over it.
    Script({5});
    EXPECT_EQ(Dendou(7, 1000, 3, 3, 10).feature_, 3);
}

TEST_F(DendouTest, OffersLeaveWhenEndedOrWhenTheClockWasSetBack) {
    Script({0, 0});
    // 900 lies ahead of 100, so this offer has not ended. It goes because a ninth of its end time
    // is not below the present, which is how a clock set back is told.
    EXPECT_TRUE(Dendou(0, 900, 3, 1, 10).EraseMySelf(100));   // 900 / 9 = 100
    EXPECT_FALSE(Dendou(0, 901, 3, 1, 10).EraseMySelf(101));  // 100 < 101
    Script({0});
    // The plain ending: 99 is before 100, while 99 / 9 = 11 is below it, so the clock rule plays
    // no part.
    EXPECT_TRUE(Dendou(0, 99, 3, 1, 10).EraseMySelf(100));
    Script({});
    // The special goes by the weekday instead. At time 0 the ninth rule would remove an ordinary
    // offer with this end, yet it stays on days 0 and 3. Difficulty 0 needs no draw, hence the
    // empty script.
    const Dendou special(7, 999999999, 3, 0, 10);
    auto& week = GameContext::Current().nowWeek_;
    const bool gone[7] = {false, true, true, false, true, true, true};  // Sunday first
    for (int32_t day = 0; day < 7; ++day) {
        week = day;
        EXPECT_EQ(special.EraseMySelf(0), gone[day]) << day;
    }
}

TEST_F(DendouTest, RestTimeTruncatesTowardZero) {
    std::vector<std::string> shown;
    Script({});
    Dendou d;
    // The hours show only when they are not 0, also when negative. -59 splits into 0 minutes and
    // -59 seconds; rounding down would give -1 minute and 1 second instead.
    for (int64_t left : {3599, 3600, -3600, -59}) {
        d.endTerm_ = 10000 + left;
        shown.push_back(U8(d.GetRestTime(10000)));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"59分59秒", "1時間0分0秒", "-1時間0分0秒", "0分-59秒"}));
    // The difference is taken as 32 bits.
    d.endTerm_ = int64_t(1) << 32;
    // The difference is 2^32 + 3599, whose low 32 bits are 3599, so the text is that of the first
    // case above.
    EXPECT_EQ(U8(d.GetRestTime(-3599)), "59分59秒");
}

TEST_F(DendouTest, FeatureNamesAndGrants) {
    Script({});
    Dendou d;
    d.feature_ = 6;
    EXPECT_EQ(U8(d.GetFeatureName()), "3段ﾎｰﾙｾｯﾄ");
    d.feature_ = 28;
    EXPECT_EQ(U8(d.GetCaption()), "<co=0547FF>満足ﾒﾀﾞﾙ100枚</co>");
    d.feature_ = 29;
    EXPECT_EQ(U8(d.GetFeatureName()), "");
    EXPECT_EQ(U8(Dendou::GetFeatureName(200)), "ﾄｳﾞｪﾙ芋ﾖｳｶﾝｾｯﾄ");
    EXPECT_EQ(U8(Dendou::GetFeatureName(227)), "ﾚｱﾁｰｽﾞｹｰｷｾｯﾄ");
    EXPECT_EQ(U8(Dendou::GetFeatureName(229)), "");

    ASSERT_TRUE(HeldItems().empty());
    ASSERT_TRUE(TripItems().empty());
    // Seven ids go in, but the totals below hold four single items and 100 medals: an id past
    // either end of the range must grant nothing and raise nothing.
    for (int32_t id : {199, 200, 203, 206, 227, 228, 229})
        Dendou::DoGetFeatureItem(id);
    EXPECT_EQ(HeldItems(), (Counts{{52, 1}, {54, 1}, {65, 1}}));
    EXPECT_EQ(TripItems(), (Counts{{60, 1}}));
    EXPECT_EQ(game::state::WorldState::Get().getDendouMedal_, 100);
}

TEST_F(DendouTest, TreasureComesFromTheBoxsTableAndTheRareUpLimits) {
    // Bronze, difficulty 1, type 0: always the first table, no table draw.
    for (int32_t e : {0, 1, 4, 9, 19, 49, 199, 429, 999}) {
        bounds_.clear();
        Script({e});
        const int32_t got = Dendou::GetTresureId(0, 1, 0);
        EXPECT_EQ(bounds_, std::vector<int32_t>{1000});
        const int32_t roll = e + 1;
        // Draw 4 is roll 5, the first past the limit 4, so it takes element 5. Apart from 0 and
        // 999, each listed draw opens its band in this way, where a limit off by one would show.
        const int32_t element = roll <= 1     ? 7
                                : roll <= 4   ? 6
                                : roll <= 9   ? 5
                                : roll <= 19  ? 4
                                : roll <= 49  ? 3
                                : roll <= 199 ? 2
                                : roll <= 429 ? 1
                                              : 0;
        EXPECT_EQ(got, Dendou::DROP_ITEM_TABLES[0][size_t(element)]) << e;
    }
    Script({0});
    // A literal id, since the loop above compares the result with the very table it came from.
    // Draw 0 is roll 1, which takes element 7.
    EXPECT_EQ(Dendou::GetTresureId(0, 1, 0), 16);
    // Gold in difficulty 5 with the 3 % roll met: the rarest table.
    Script({2, 0});
    EXPECT_EQ(Dendou::GetTresureId(2, 5, 0), 27);
    // Type 4: a coin, then the box's pair of tables.
    Script({1, 9, 999});
    EXPECT_EQ(Dendou::GetTresureId(1, 3, 4), Dendou::DROP_ITEM_TABLES[3][0]);
    // A box outside 0..2 and an unknown difficulty draw from table 0.
    Script({999});
    EXPECT_EQ(Dendou::GetTresureId(3, 5, 0), 0);
    Script({999});
    EXPECT_EQ(Dendou::GetTresureId(2, 9, 0), 0);
    // Under types 2 and 3 element 0 never comes.
    for (int32_t type : {2, 3}) {
        // The type is set in the shared state as well as passed, and it outlasts the loop, so the
        // type 1 case below sets it again.
        game::state::MakingState::Get().nowDendouType_ = type;
        Script({999});
        EXPECT_EQ(Dendou::GetTresureId(0, 1, type), Dendou::DROP_ITEM_TABLES[0][1]) << type;
    }
    game::state::MakingState::Get().nowDendouType_ = 1;
    // 858 is twice 429, the limit of element 1 under type 0. There roll 858 would give element 0;
    // type 1 stretches the limit at least this far.
    Script({858 - 1});
    EXPECT_EQ(Dendou::GetTresureId(0, 1, 1), Dendou::DROP_ITEM_TABLES[0][1]);
}

TEST_F(DendouTest, SundayBonusRaisesTheOdds) {
    GameContext::Current().nowWeek_ = game::state::AppData::WEEK_SUNDAY;
    Script({12, 999});  // 12 < 3 + 10
    EXPECT_EQ(Dendou::GetTresureId(2, 5, 0), Dendou::DROP_ITEM_TABLES[7][0]);
    // Without the bonus 12 is not below 3, so the same draws end in table 6 instead of table 7.
    GameContext::Current().nowWeek_ = game::state::AppData::WEEK_MONDAY;
    Script({12, 999});
    EXPECT_EQ(Dendou::GetTresureId(2, 5, 0), Dendou::DROP_ITEM_TABLES[6][0]);
}

ByteArray Record(const Dendou& d) {
    return Written([&](java::io::OutputStream& os) { d.Serialize(os); });
}
Dendou Read(const ByteArray& bytes) {
    Dendou d;
    d.Deserialize(*Reader(bytes));
    return d;
}

ByteArray Blob(const std::vector<uint8_t>& v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}

TEST_F(DendouTest, RecordIsThirteenBytesAndRoundTrips) {
    Script({});
    const Dendou blank;
    // Each field written from a default offer is -1, which is 0xFF in every byte, the eight of the
    // end time included.
    EXPECT_EQ(Vec(Record(blank)), std::vector<uint8_t>(13, 0xFF));

    Script({0});
    Dendou d(6, 0x0102030405060708LL, 5, 4, 38);
    // Replaces the drawn feature, so the last byte is -1 whatever draw 0 gives in difficulty 4.
    // The eight different bytes of the end time show that the high byte goes first.
    d.feature_ = -1;
    EXPECT_EQ(Vec(Record(d)), (std::vector<uint8_t>{6, 1, 2, 3, 4, 5, 6, 7, 8, 5, 4, 38, 0xFF}));
    const Dendou back = Read(Record(d));
    EXPECT_EQ(std::make_tuple(back.id_, back.endTerm_, back.judgeAmount_, back.diff_,
                              back.needMakeP_, back.feature_),
              std::make_tuple(6, 0x0102030405060708LL, 5, 4, 38, -1));
    EXPECT_EQ(U8(back.name_), "");
    // A cost beyond a byte is clamped, never written with the other sign.
    d.needMakeP_ = 200;
    // The end time fills bytes 1 to 8, judges 9, difficulty 10, cost 11 and feature 12. Cut to a
    // signed byte, 200 would come back as -56.
    EXPECT_EQ(Vec(Record(d))[11], 127);
    d.needMakeP_ = -300;
    EXPECT_EQ(Vec(Record(d))[11], 0x80);
}

TEST_F(DendouTest, RecordsTheShopNeverMakesAreRefused) {
    // id, judges, difficulty, cost, feature: the widest the shop makes.
    const std::vector<uint8_t> good{7, 0, 0, 0, 0, 0, 0, 0, 9, 3, 1, 4, 28};
    EXPECT_NO_THROW(Read(Blob(good)));
    struct Case {
        size_t at;
        uint8_t value;
    };
    // 0xFF is -1: refused as an id, yet allowed as a feature, where -2 (0xFE) is refused. A
    // default offer can therefore be written but not read back.
    for (const Case& c :
         {Case{0, 8}, Case{0, 0xFF}, Case{9, 2}, Case{9, 6}, Case{10, 0}, Case{10, 6}, Case{11, 3},
          Case{11, 39}, Case{11, 0x80}, Case{12, 29}, Case{12, 0xFE}}) {
        auto bytes = good;
        bytes[c.at] = c.value;
        EXPECT_THROW(Read(Blob(bytes)), core::IOException) << c.at << "=" << int(c.value);
    }
    auto none = good;
    none[12] = 0xFF;  // no feature
    EXPECT_EQ(Read(Blob(none)).feature_, -1);
    EXPECT_THROW(Read(Bytes({1, 2, 3})), core::Exception);
}

TEST_F(DendouTest, TheListKeepsOrderAndEveryFieldAndRefusesALongCount) {
    Script({0, 0});  // the two features
    auto& offers = game::data::DendouOffers::Get();
    offers.availDendouAll_ = {Dendou(3, 1767225600LL + 949, 4, 2, 17),
                              Dendou(7, 1767225600LL + 999999999, 5, 3, 20)};
    offers.availDendouAll_[0].feature_ = 22;
    const auto written = offers.availDendouAll_;
    game::save::Target record;
    record.world = &game::state::WorldState::Get();
    const game::save::BlobEntry& entry = *game::save::EntryOf(95);
    // The list's own codec and the game record's blob 95 alike.
    const ByteArray own = Written([&](java::io::OutputStream& os) { offers.WriteOffers(os); });
    const ByteArray blob = Written([&](java::io::OutputStream& os) { entry.write(record, os); });
    EXPECT_EQ(Vec(own), Vec(blob));
    EXPECT_EQ(blob.Length(), 4 + 2 * Dendou::RECORD_SIZE);
    for (bool viaRecord : {false, true}) {
        offers.availDendouAll_.clear();
        if (viaRecord)
            entry.read(record, *Reader(blob));
        else
            offers.ReadOffers(*Reader(blob));
        ASSERT_EQ(offers.availDendouAll_.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const Dendou &a = written[i], &b = offers.availDendouAll_[i];
            EXPECT_EQ(std::make_tuple(a.id_, a.endTerm_, a.judgeAmount_, a.diff_, a.needMakeP_,
                                      a.feature_),
                      std::make_tuple(b.id_, b.endTerm_, b.judgeAmount_, b.diff_, b.needMakeP_,
                                      b.feature_));
        }
    }
    // Thirteen is the longest list the shop makes; fourteen is refused
    // before anything is made, the list held kept.
    std::vector<uint8_t> many{0, 0, 0, 14};
    // All fourteen records are valid, 4 + 14 * 13 = 186 bytes in all, so the count is the one
    // reason for the refusal.
    for (int32_t i = 0; i < 14; ++i)
        for (uint8_t b : {0, 0, 0, 0, 0, 0, 0, 0, 9, 3, 1, 4, 0})
            many.push_back(b);
    EXPECT_THROW(offers.ReadOffers(*Reader(Blob(many))), core::IOException);
    EXPECT_EQ(offers.availDendouAll_.size(), 2u);
    EXPECT_THROW(entry.read(record, *Reader(Blob(many))), core::IOException);
    many[3] = 13;
    many.resize(many.size() - 13);
    offers.ReadOffers(*Reader(Blob(many)));
    EXPECT_EQ(offers.availDendouAll_.size(), 13u);
}

}  // namespace
}  // namespace sweetshop::test
