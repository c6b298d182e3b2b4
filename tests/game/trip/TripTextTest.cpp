// The trip log's lines from a small hand-built timeline, and the place and
// reward names.
#include "game/trip/MoveSellOccurence.h"

#include "tests/game/trip/TablesFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveSellOccurence;

// Builds events by hand and reads their lines. first_ plays the trip's departure event, which
// holds the names of the three sweets, so a sale can name its sweet just by number.
class TripTextTest : public TablesTest {
  protected:
    TripTextTest() {
        first_.kind_ = 34;
        first_.textId_ = MoveSellOccurence::TEXTID_EVENT_DEPARTURE;
        first_.sucretName_1 = String(u"ﾌﾟﾘﾝ");
        first_.sucretName_2 = String(u"ｼｮｰﾄｹｰｷ");
        first_.sucretName_3 = String(u"ﾄﾞｰﾅﾂ");
    }
    // The one-argument form uses the event's own text id, and the other asks the same event for a
    // different line without changing it. Both pass first_, so sweet names can be found.
    std::string Line(const MoveSellOccurence& e) const { return Line(e, e.textId_); }
    std::string Line(const MoveSellOccurence& e, int32_t textId) const {
        return U8(e.GetTextFromTextId(textId, &first_));
    }
    // Leaves all other fields at their defaults, because the kind and the customer are enough to
    // determine the reward named in the line.
    static MoveSellOccurence Treasure(int32_t kind, int32_t customer) {
        MoveSellOccurence e;
        e.kind_ = kind;
        e.comeCustomerId_ = customer;
        e.textId_ = MoveSellOccurence::TEXTID_EVENT_GET_ITEM_CUSTOMER;
        return e;
    }
    // Sets the flag in the shared world state, where it stays for the rest of the test.
    static void Discover(int32_t customer, int32_t rarity) {
        game::state::WorldState::Get().moveSellDiscoverItem_[size_t(customer)][size_t(rarity)] =
            true;
    }
    MoveSellOccurence first_;
};

TEST_F(TripTextTest, SalesNameTheTripSweet) {
    MoveSellOccurence sale;
    sale.kind_ = 27;
    sale.textId_ = MoveSellOccurence::TEXTID_EVENT_SELL_M;
    sale.buySweetsAmount_ = 3;
    // Numbers 1 to 3 pick a name from the departure event. Values outside that range, such as -1
    // and 4, leave the name empty but keep the rest of the line.
    const std::pair<int32_t, const char*> cases[] = {{1, "ﾌﾟﾘﾝが3個売れた"},
                                                     {2, "ｼｮｰﾄｹｰｷが3個売れた"},
                                                     {3, "ﾄﾞｰﾅﾂが3個売れた"},
                                                     {-1, "が3個売れた"},
                                                     {4, "が3個売れた"}};
    for (auto [which, want] : cases) {
        sale.buySweetId_ = which;
        EXPECT_EQ(Line(sale), want) << which;
    }
    sale.buySweetId_ = 1;
    // Ids 2 to 5 share one wording, so the event's own text id plays no part when another is asked
    // for.
    for (int32_t id = 2; id <= 5; ++id)
        EXPECT_EQ(Line(sale, id), "ﾌﾟﾘﾝが3個売れた") << id;
    // Without a departure event there is no name to look up, and the line must still be built.
    EXPECT_EQ(U8(sale.GetTextFromTextId(2, nullptr)), "が3個売れた");
}

TEST_F(TripTextTest, TreasuresStayHiddenUntilDiscovered) {
    struct Case {
        int32_t kind, customer, rarity;
        const char* reward;
    };
    // The kind settles which rarity flag is looked at: 36 uses 0, 39 uses 1 and 40 uses 2. Kind 39
    // alone does not settle the reward, since customer 1 gives a reward event but customer 3 the
    // item carried at that rarity.
    const Case cases[] = {
        {36, 9, 0, "満足ﾒﾀﾞﾙ 1枚"},  // medals
        {39, 1, 1, "ﾎﾞﾘｭｰﾑ +500"},   // a reward event
        {39, 3, 1, "ﾚｱﾒﾀﾙの欠片"},   // the carried item of that rarity
        {40, 95, 2, "ﾁｮｺﾚｰﾄ"},       // the carried rare item
    };
    for (const Case& c : cases) {
        // The same event is read before and after the flag is set, which shows that the text
        // follows the current world state. The customers all differ, so a flag set by an earlier
        // row cannot reveal a later one.
        const MoveSellOccurence e = Treasure(c.kind, c.customer);
        EXPECT_EQ(Line(e), "<co=1156FF>？？？？</co>をもらった!!") << c.customer;
        Discover(c.customer, c.rarity);
        EXPECT_EQ(Line(e), std::string("<co=1156FF>") + c.reward + "</co>をもらった!!")
            << c.customer;
    }
}

TEST_F(TripTextTest, ArrivalsDeparturesAndStages) {
    MoveSellOccurence e;
    e.comeCustomerId_ = 1;
    e.comeCustomerType_ = 1;
    EXPECT_EQ(Line(e, MoveSellOccurence::TEXTID_EVENT_COME_CUSTOMER),
              "<co=0000FF>金持ち</co>石油王が来店");
    // Mood 0 has an empty name, and the colour tags stay in the line with nothing between them.
    e.comeCustomerType_ = 0;
    EXPECT_EQ(Line(e, MoveSellOccurence::TEXTID_EVENT_YOBIKOMI_COME),
              "<co=0000FF></co>石油王を呼込んだ");

    // The departure line uses a shorter name for place 10 than GetPlaceName, which puts more words
    // in front, so one cannot replace the other.
    e.placeID_ = 10;
    EXPECT_EQ(Line(e, MoveSellOccurence::TEXTID_EVENT_DEPARTURE), "宇宙ｽﾃｰｼｮﾝへ出発しました");
    e.placeID_ = 0;
    EXPECT_EQ(Line(e, MoveSellOccurence::TEXTID_EVENT_DEPARTURE), "ほがらか公園へ出発しました");
    // The level comes from the kutikomi value and the place together: 80 at place 0 is level 4.
    e.nowKutikomi_ = 80;
    EXPECT_EQ(Line(e, MoveSellOccurence::TEXTID_EVENT_CHANGE_CUSTOMER), "ｸﾁｺﾐLv.4 客層変化");
    e.placeID_ = 3;
    EXPECT_EQ(Line(e, MoveSellOccurence::TEXTID_EVENT_STAGE_TIME_EVENT), "商店街が賑わってきた！");
    // Place 11 has no stage text, so the line falls back to the notice that carries the text id.
    e.placeID_ = 11;
    EXPECT_EQ(Line(e, MoveSellOccurence::TEXTID_EVENT_STAGE_TIME_EVENT), "未設定のテキスト id:52");
}

TEST_F(TripTextTest, FixedLinesAndTheFallback) {
    const MoveSellOccurence e;
    EXPECT_EQ(Line(e, 47), "休憩を取った");
    EXPECT_EQ(Line(e, 61), Line(e, 47));
    EXPECT_EQ(Line(e, 0), "何も起きませんでした");
    EXPECT_EQ(Line(e, 90), "諦めて帰還します");
    // The fallback serves gaps inside the range, 7 to 12, as well as ids outside it, and prints
    // the id it was asked for, even -1.
    for (int32_t id : {7, 8, 9, 10, 11, 12, 91, -1})
        EXPECT_EQ(Line(e, id), "未設定のテキスト id:" + std::to_string(id)) << id;
}

TEST_F(TripTextTest, PlaceAndRewardNames) {
    EXPECT_EQ(U8(MoveSellOccurence::GetPlaceName(10)), "星になった宇宙ｽﾃｰｼｮﾝ");
    EXPECT_EQ(U8(MoveSellOccurence::GetPlaceCaption(0)), "憩いの公園<br>癒しの力で疲れがとれます");
    EXPECT_EQ(U8(MoveSellOccurence::GetPlaceName(11)), "");
    // Id 21 is the last name and 22 answers an empty text, so a caller gets no error for an id
    // past the end.
    const std::pair<int32_t, const char*> rewards[] = {{0, "創作P 1回復"},
                                                       {6, "ﾎﾞﾘｭｰﾑ +500"},
                                                       {7, "おいしさ +10"},
                                                       {14, "香り +500"},
                                                       {18, "価格 +500円"},
                                                       {21, "良い生地発生"},
                                                       {22, ""}};
    for (auto [id, want] : rewards)
        EXPECT_EQ(U8(MoveSellOccurence::GetEventName(id)), want) << id;
}

TEST_F(TripTextTest, StageLevelsAndRewardTables) {
    // Each row is kutikomi, place and expected level. The thresholds belong to the place: 5
    // already reaches level 2 at place 0, while place 10 needs 999 for level 4. An unknown place
    // stays at level 1, however high the value.
    const std::array<int32_t, 3> stages[] = {{0, 0, 1},    {4, 0, 1},    {5, 0, 2},    {150, 0, 5},
                                             {998, 10, 3}, {999, 10, 4}, {5000, 11, 1}};
    for (const auto& s : stages)
        EXPECT_EQ(MoveSellOccurence::GetStageLv(s[0], s[1]), s[2]) << s[0] << " at " << s[1];
    // The kind has to match as well as the customer: customer 86 gives event 18 with kind 39, but
    // -1, meaning no such reward, with kind 40. The medal check answers in the same way.
    EXPECT_EQ(MoveSellOccurence::CheckRewardTresureEvent(39, 86), 18);
    EXPECT_EQ(MoveSellOccurence::CheckRewardTresureEvent(40, 86), -1);
    EXPECT_EQ(MoveSellOccurence::CheckRewardMedalEvent(39, 91), 30);
    EXPECT_EQ(MoveSellOccurence::CheckRewardMedalEvent(38, 91), -1);
}

}  // namespace
}  // namespace sweetshop::test
