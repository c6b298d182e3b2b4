// Customers' requests: when one is due, the talks in order, the gift by the
// table or the friend's points, and the popularity side effect.

#include "game/floor/Progress.h"
#include "tests/game/floor/ProgressFixture.h"

namespace sweetshop::test {
namespace {

using fl::Reward;
using Requests = ProgressTest;

// Makes chosen customers due for a request and lets CheckHumanRequest serve them, at most one
// request per call. The result is read from the done flags, the windows in push order and whatever
// the gift changed: medals, money, materials, stock or contests. The two reward lookups are also
// called directly to check their tables. Several tests set the flags for the first level-up and
// the first material beforehand, because those one-time talks would otherwise add a window to the
// count.
constexpr int32_t kTalk = WindowKinds::TYPE_TALK, kEvent = WindowKinds::TYPE_EVENT;

// A regular who may come, with levels 2, 5, 10, 30 and the given level.
Human& Regular(int32_t id, int32_t level) {
    // This is the pool's own person, not a copy, so the check sees the changes. The done flags are
    // left as they are: a test that uses the same person twice has to clear requestDoneA_ itself.
    Human& h = *pe::PoolPerson(id);
    h.comeAmountLimit_ = 1;
    h.requestLvA_ = 2;
    h.requestLvB_ = 5;
    h.requestLvC_ = 10;
    h.requestLvD_ = 30;
    h.money_lv_ = level;
    h.eatTime_ = 0;
    h.effectFrame_[0] = -1;
    // The thanks talk quotes this name, so it must be set for the text comparisons to hold.
    h.purchaseSweetsName_ = core::String(u"ぷりん");
    return h;
}

// The flags add up as 0 or 1 each, giving 0 to 4. Together with a look at the expected flag, this
// shows that one call set that flag and no other.
int32_t DoneCount(const Human& h) {
    return int32_t(h.requestDoneA_) + h.requestDoneB_ + h.requestDoneC_ + h.requestDoneD_;
}

TEST_F(Requests, ALevelThirtyCustomerMakesOneRequestPerCallInOrder) {
    // With both one-time talks already used up, each request gives exactly three windows: thanks,
    // gift talk and the gift.
    W().SetFlag(game::state::Flag::FLAG_FIRST_CUSTOMER_LVUP);
    W().SetFlag(game::state::Flag::FLAG_LARGE_GET);
    // Level 30 reaches all four thresholds (2, 5, 10, 30) at once, so the order comes from the
    // check itself and not from the customer levelling up.
    Human& h = Regular(26, 30);  // shop item 2, material 79, medals 15, medals 40
    const int32_t medals = A().GetMedal();
    Draws({}, 0);
    const bool* done[4] = {&h.requestDoneA_, &h.requestDoneB_, &h.requestDoneC_, &h.requestDoneD_};
    for (int32_t k = 0; k < 4; ++k) {
        fl::CheckHumanRequest();
        EXPECT_EQ(DoneCount(h), k + 1);
        EXPECT_TRUE(*done[k]);
        const auto pushed = windows.Take();
        ASSERT_EQ(pushed.size(), 3u) << "request " << k;
        EXPECT_EQ(pushed[0].speaker, 26);
        EXPECT_EQ(pushed[1].speaker, 26);
    }
    // The totals over the four calls: one shop item, one material and 15 + 40 = 55 medals. A gift
    // given twice or to the wrong place would show here.
    EXPECT_EQ(neighbours.Stocked(), std::vector<int32_t>({2}));
    EXPECT_EQ(Materials(), std::vector<int32_t>({79}));
    EXPECT_EQ(A().GetMedal(), medals + 15 + 40);
    EXPECT_EQ(Healed(), 1);
    // All four requests are done, so a fifth call stays silent although the level still qualifies.
    fl::CheckHumanRequest();
    EXPECT_TRUE(windows.Take().empty());
}

TEST_F(Requests, EatingAMoneyEffectOrAClerkHoldTheRequestUntilItClears) {
    struct Case {
        const char* name;
        void (*hold)(Human&);
        void (*clear)(Human&);
    };
    // Each row holds one obstacle and its removal. The money effect is cleared to 0 and not to the
    // -1 that Regular sets, so 0 must also count as no running effect.
    const Case cases[] = {
        {"eating", [](Human& h) { h.eatTime_ = 40; }, [](Human& h) { h.eatTime_ = 0; }},
        {"money effect", [](Human& h) { h.effectFrame_[0] = 3; },
         [](Human& h) { h.effectFrame_[0] = 0; }},
        {"clerk", [](Human& h) { h.flagClerk_ = true; }, [](Human& h) { h.flagClerk_ = false; }},
    };
    for (const Case& c : cases) {
        Human& h = Regular(30, 2);
        // The previous case has completed this person's request A; without the reset the check
        // after the release would pass without a new request.
        h.requestDoneA_ = false;
        c.hold(h);
        fl::CheckHumanRequest();
        EXPECT_FALSE(h.requestDoneA_) << c.name;
        c.clear(h);
        fl::CheckHumanRequest();
        EXPECT_TRUE(h.requestDoneA_) << c.name;
        // Drops the windows of this case; their number differs because the first request of the
        // game brings an extra talk.
        windows.Take();
    }
}

TEST_F(Requests, TwoDueCustomersAreServedInPoolOrder) {
    // Person 40 is prepared before person 22, so being served second shows that the position in
    // the pool decides and not the order of preparation.
    Human& later = Regular(40, 2);
    Human& first = Regular(22, 2);
    fl::CheckHumanRequest();
    EXPECT_TRUE(first.requestDoneA_);
    EXPECT_FALSE(later.requestDoneA_);
    fl::CheckHumanRequest();
    EXPECT_TRUE(later.requestDoneA_);
}

TEST_F(Requests, TheFirstRequestOfTheGameExplainsLevelsOnce) {
    // Just the material talk is switched off here. The level-up flag stays clear because its talk
    // is the subject of the test.
    W().SetFlag(game::state::Flag::FLAG_LARGE_GET);
    Regular(41, 2);  // medals 4
    Regular(43, 2);  // medals 5
    Draws({0, 0, 0, 0}, 0);
    fl::CheckHumanRequest();
    auto pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 4u);
    EXPECT_EQ(pushed[0].kind, kTalk);
    EXPECT_EQ(pushed[0].speaker, -1);
    // Finding the text at position 0 compares the beginning only, so the rest of the talk is free
    // to change.
    EXPECT_EQ(pushed[0].text.rfind("あ、お客さんがお菓子に満足してレベルアップしたようです!!", 0),
              0u);
    EXPECT_EQ(pushed[1].text,
              "いつもステキなお菓子ありがとうございます。特に<co=0000FF>ぷりん</co>が大好きです。");
    EXPECT_EQ(pushed[3].kind, kEvent);
    EXPECT_EQ(pushed[3].text, "満足ﾒﾀﾞﾙを<co=0066cc>4枚</co>もらいました");
    // The first call has used up the explanation, so customer 43 gets the usual three windows and
    // speaks first.
    fl::CheckHumanRequest();
    pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 3u);
    EXPECT_EQ(pushed[0].speaker, 43);
}

TEST_F(Requests, TheFirstMaterialGiftSetsTheLargeFlagAndTheToppingTalkNeverFollows) {
    W().SetFlag(game::state::Flag::FLAG_FIRST_CUSTOMER_LVUP);
    // Material 56 (customer 21's gift A) is not a large decoration.
    Regular(21, 2);
    fl::CheckHumanRequest();
    // Any first material sets the flag, whatever its size. That uses up the topping talk, so the
    // large decoration given below comes too late for it.
    EXPECT_TRUE(W().GetFlag(game::state::Flag::FLAG_LARGE_GET));
    auto pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 3u);  // thanks, gift talk, the new material
    EXPECT_EQ(pushed[2].kind, WindowKinds::TYPE_GET_NEW_MATERIAL);
    // A large decoration later gives no topping talk either.
    W().materialAll_.resize(10);
    auto large = core::New<game::sweets::Material>();
    large->genre_ = game::sweets::Material::GENRE_DECO;
    large->size_ = game::sweets::Material::SIZE_LARGE;
    // Entry 9 is the material customer 22 gives. Replacing it makes the gift a large decoration
    // without depending on the master data.
    W().materialAll_[9] = large;
    Regular(22, 2);  // material 9
    fl::CheckHumanRequest();
    EXPECT_EQ(windows.Take().size(), 3u);
}

TEST_F(Requests, ALargeDecorationAsTheFirstMaterialBringsTheToppingTalk) {
    W().SetFlag(game::state::Flag::FLAG_FIRST_CUSTOMER_LVUP);
    // Makes index 9 valid before it is written. A longer list would be cut to ten entries, which
    // is enough for this gift.
    W().materialAll_.resize(10);
    auto large = core::New<game::sweets::Material>();
    large->genre_ = game::sweets::Material::GENRE_DECO;
    large->size_ = game::sweets::Material::SIZE_LARGE;
    W().materialAll_[9] = large;
    Regular(22, 2);
    fl::CheckHumanRequest();
    const auto pushed = windows.Take();
    // The same gift as in the test before, but with the flag still clear: the topping talk follows
    // as a fourth window, with no customer as its speaker.
    ASSERT_EQ(pushed.size(), 4u);
    EXPECT_EQ(pushed[3].text.rfind("わぁ!!大きなﾄｯﾋﾟﾝｸﾞの食材ですね!!", 0), 0u);
    EXPECT_EQ(pushed[3].speaker, -1);
}

TEST_F(Requests, AFriendIsRewardedByItsPointsAndStillRaisesTheSixBasesByTwo) {
    W().SetFlag(game::state::Flag::FLAG_FIRST_CUSTOMER_LVUP);
    // Friends start at person 75, so 77 is the third slot and its points are at index 2.
    Human& f = Regular(77, 5);  // friend slot 3
    // Request A is marked done so that the level of 5 makes B the next one due; for the friend's
    // reward this is request number 2.
    f.requestDoneA_ = true;
    FriendPoints(2) = 1000001;
    const int32_t medals = A().GetMedal();
    fl::CheckHumanRequest();
    EXPECT_TRUE(f.requestDoneB_);
    EXPECT_EQ(A().GetMedal(), medals + 45);
    EXPECT_TRUE(AllBoostsEqual(2));
    const auto pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 3u);
    EXPECT_EQ(pushed[2].text, "満足ﾒﾀﾞﾙを<co=0066cc>45枚</co>もらいました");
}

TEST_F(Requests, FriendRewardsFollowThePointRows) {
    struct Case {
        int32_t points, times;
        Reward reward;
    };
    // The rows sit on both sides of the limits, which must be exceeded and not just reached: 1000
    // points give 30 medals at the second request, 1001 give 31. Negative points fall into the
    // lowest row, down to the smallest integer. Request numbers outside 1 to 4 give the random
    // reward with amount 0.
    const Case cases[] = {
        {10000001, 1, {fl::REWARD_SUGAR_POINT, 600}},
        {10000000, 1, {fl::REWARD_SUGAR_POINT, 400}},
        {1001, 2, {fl::REWARD_MEDAL, 31}},
        {1000, 2, {fl::REWARD_MEDAL, 30}},
        {3001, 3, {fl::REWARD_SUGAR_POINT, 1250}},
        {500001, 4, {fl::REWARD_MEDAL, 145}},
        {-5, 4, {fl::REWARD_MEDAL, 100}},
        {INT32_MIN, 1, {fl::REWARD_SUGAR_POINT, 200}},
        {5000, 0, {fl::REWARD_RANDOM, 0}},
        {5000, 5, {fl::REWARD_RANDOM, 0}},
    };
    for (const Case& c : cases) {
        FriendPoints(0) = c.points;
        EXPECT_EQ(fl::GetFriendRewardFromChara(75, c.times), c.reward)
            << c.points << " at " << c.times;
    }
    // Person 74 lies just below the first friend. The high points of slot 1 must not be used for
    // it, so the result is the lowest row's 200.
    FriendPoints(0) = 99999999;
    EXPECT_EQ(fl::GetFriendRewardFromChara(74, 1), Reward({fl::REWARD_SUGAR_POINT, 200}));
}

TEST_F(Requests, RandomThreeAtRequestAGivesMoneyOrMedals) {
    W().SetFlag(game::state::Flag::FLAG_FIRST_CUSTOMER_LVUP);
    struct Case {
        int32_t kind, amount;  // Random(2), Random(3)
        int64_t money;
        int32_t medals;
    };
    // The first draw chooses the kind, 1 for money and 0 for medals, and the second the amount:
    // 5000 plus 1000 per step, or 5 plus 2 per step. A draw of 1 then 2 gives 7000, and 0 then 2
    // gives 9 medals.
    const Case cases[] = {
        {1, 0, 5000, 0}, {1, 1, 6000, 0}, {1, 2, 7000, 0}, {0, 0, 0, 5}, {0, 1, 0, 7}, {0, 2, 0, 9},
    };
    for (const Case& c : cases) {
        Human& h = Regular(37, 2);  // random 3 at A
        h.requestDoneA_ = false;
        const int64_t money = A().GetNowMoney();
        const int32_t medals = A().GetMedal();
        const int32_t rewards = A().GetThisMonthCustomerReward();
        // thanks, gift talk, then the grant's two draws
        Draws({0, 0, c.kind, c.amount});
        fl::CheckHumanRequest();
        // The recorded bounds fix the number and order of the draws. An additional draw in between
        // would shift the scripted values onto the wrong choice.
        EXPECT_EQ(bounds, std::vector<int32_t>({5, 5, 2, 3}));
        EXPECT_EQ(A().GetNowMoney() - money, c.money);
        // Money is also booked as the month's customer reward; for the medal rows the difference
        // must stay 0.
        EXPECT_EQ(A().GetThisMonthCustomerReward() - rewards, c.money);
        EXPECT_EQ(A().GetMedal() - medals, c.medals);
        const auto pushed = windows.Take();
        ASSERT_EQ(pushed.size(), 3u);
        // Only the largest amount is compared as text, which covers the thousands separator.
        if (c.money == 7000) {
            EXPECT_EQ(pushed[2].text, "お金を<co=0066cc>7,000Ｇ</co>もらいました");
        }
    }
}

TEST_F(Requests, TheRewardTableAgreesForFourCustomers) {
    using R = Reward;
    struct Case {
        int32_t id;
        std::array<R, 4> rewards;
    };
    const Case cases[] = {
        {21, {R{1, 56}, R{1, 32}, R{8, 37}, R{2, 30}}},
        {44, {R{7, 9}, R{1, 78}, R{2, 13}, R{2, 25}}},
        {60, {R{4, 43}, R{8, 37}, R{1, 14}, R{2, 75}}},
        {74, {R{2, 35}, R{2, 50}, R{2, 240}, R{1, 110}}},
    };
    // The lookup is not a pure read: each call raises the six popularity bases by one. The number
    // of calls in this test is therefore part of the final expectation, and adding a row changes
    // it.
    for (const Case& c : cases)
        for (int32_t t = 1; t <= 4; ++t)
            EXPECT_EQ(fl::GetRewardFromChara(c.id, t), c.rewards[size_t(t - 1)])
                << c.id << "/" << t;
    // Persons 20 and 75 lie outside the table on either side, and 5 is past the last request. All
    // three give kind -1 with amount 0.
    EXPECT_EQ(fl::GetRewardFromChara(20, 1), R({-1, 0}));
    EXPECT_EQ(fl::GetRewardFromChara(75, 1), R({-1, 0}));
    EXPECT_EQ(fl::GetRewardFromChara(30, 5), R({-1, 0}));
    // Every call, whatever it gave: 16 + 3.
    EXPECT_TRUE(AllBoostsEqual(19));
}

TEST_F(Requests, AContestGiftNamesTheContest) {
    W().SetFlag(game::state::Flag::FLAG_FIRST_CUSTOMER_LVUP);
    // Closes the contest first, so the 1 at the end can only come from the gift.
    W().availConcours_[7] = 0;
    Regular(29, 2);  // contest 7
    fl::CheckHumanRequest();
    const auto pushed = windows.Take();
    // Stops the test on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(pushed.empty());
    EXPECT_EQ(pushed.back().kind, kEvent);
    EXPECT_EQ(pushed.back().text,
              "ｺﾝｸｰﾙ<co=0066cc>「ｽｶｲ電波ﾀﾜｰ祭」</co>に<br>挑戦可能になりました");
    EXPECT_EQ(W().availConcours_[7], 1);
}

TEST_F(Requests, ASweetNameFromAnotherPlayerIsShownAsItReads) {
    W().SetFlag(game::state::Flag::FLAG_FIRST_CUSTOMER_LVUP);
    Human& h = Regular(41, 2);
    // The name contains the text's own markup. Shown unchanged, it would end the colour early and
    // break the line.
    h.purchaseSweetsName_ = core::String(u"</co><br>罠");
    Draws({3, 0});
    fl::CheckHumanRequest();
    const auto pushed = windows.Take();
    ASSERT_FALSE(pushed.empty());
    EXPECT_EQ(pushed[0].text.find("<br>罠"), std::string::npos);
    // Each opening bracket of the name becomes its full-width form while the closing ones stay, so
    // the tags read as plain characters and the colour still spans the whole name.
    EXPECT_NE(pushed[0].text.find("<co=0000FF>＜/co>＜br>罠</co>"), std::string::npos)
        << pushed[0].text;
}

}  // namespace
}  // namespace sweetshop::test
