// A won contest's prizes, checked on what the grants change in the game:
// the money with its clerk candidates, the typed prize of the world's
// contest whatever contest the object was made for, the item sets, each
// kind's grant with its announcement, and the prize plate as drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persons/Human.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "tests/game/ContentSets.h"
#include "tests/game/contest/ContestFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using game::state::GameContext;
using Prize = Concours::Prize;
using ItemSet = Concours::ItemSet;

// A prize depends on a contest id and level, and a test sets that pair in the world with Fought
// before Shown or Announce reads it. The checks then look at the world and the player's counts,
// which the grants change, as well as at the returned prize or text.
class Prizes : public ContestTest {
  protected:
    static void Fought(int32_t id, int32_t lv) {
        WorldState::Get().nowConcourId_ = id;
        WorldState::Get().nowConcourLv_ = lv;
    }
    // A reference is returned, so a test can write into the world's own list; storing it in a
    // plain auto variable takes a copy to compare with.
    static auto& Hiring() { return WorldState::Get().availableClerkList_; }
    static WorldState& W() { return WorldState::Get(); }
    // The prize of the world's contest, as the battle asks for it.
    static Concours Shown() {
        return Concours(WorldState::Get().nowConcourId_, WorldState::Get().nowConcourLv_);
    }
    // This is more than a lookup: the call that builds the text also carries out the grant, so
    // calling it twice gives a medal prize twice.
    static std::string Announce(Concours& c) {
        const WorldState& w = WorldState::Get();
        return c.GetRewStringAndExe(w.nowConcourId_, w.nowConcourLv_).ToUtf8();
    }
    // Unused places hold -1, the same form the game's lists have, so a whole set can be compared
    // at once. The given items must not outnumber the places in an ItemSet.
    static ItemSet Items(std::initializer_list<int32_t> first) {
        ItemSet items;
        items.fill(-1);
        std::copy(first.begin(), first.end(), items.begin());
        return items;
    }
};

TEST_F(Prizes, MoneyByRewardAndTheTwoClerkCandidates) {
    struct Case {
        int32_t id, lv;
        int32_t money;
        int32_t clerkIndex;  // -1: none offered
    };
    // Contests 5 and 6 pay the same at level 3 but only 5 brings a clerk, and 14 brings one at
    // level 3 but not at 2, so the candidate hangs on the exact pair. The last four rows lie just
    // outside ids 1 to 23 or levels 1 to 3 and pay 0.
    const Case cases[] = {
        {5, 3, 230000, 6}, {6, 3, 230000, -1},     {14, 3, 1000000, 7},   {14, 2, 850000, -1},
        {1, 1, 20000, -1}, {23, 3, 100000000, -1}, {20, 2, 25000000, -1}, {11, 1, 150000, -1},
        {0, 2, 0, -1},     {3, 4, 0, -1},          {3, 0, 0, -1},         {24, 1, 0, -1},
    };
    for (const Case& c : cases) {
        // These marks differ from the values an offer writes, which are the index plus one: 7 at
        // index 6 and 8 at index 7. An entry that was not offered must keep its mark.
        Hiring()[6] = -7;
        Hiring()[7] = -8;
        // The whole list is copied, so a change to any other entry fails the comparison as well.
        const auto before = Hiring();
        const int64_t money = A().GetNowMoney();
        // WinReward runs inside this check and changes the hiring list, so it has to come after
        // the copy and before the list is compared.
        EXPECT_EQ(Concours(c.id, c.lv).WinReward(), (Prize{3, c.money})) << c.id << "/" << c.lv;
        auto expected = before;
        if (c.clerkIndex >= 0)
            expected[size_t(c.clerkIndex)] = c.clerkIndex + 1;
        EXPECT_EQ(Hiring(), expected) << c.id << "/" << c.lv;
        // The battle pays the money itself.
        EXPECT_EQ(A().GetNowMoney(), money) << c.id << "/" << c.lv;
    }
}

TEST_F(Prizes, TheTypedPrizeIsTheWorldsContests) {
    // The object is made for 3/1 on purpose while 10/1 is the contest fought; the prize must be
    // that of 10/1.
    Fought(10, 1);
    Concours c(3, 1);
    EXPECT_EQ(c.GetVariousReward(10, 1), (Prize{Concours::REW_TYPE_EQUIP, 4}));
    EXPECT_EQ(c.tempCaption.ToUtf8(), "あまーいｾｯﾄ");
    // The result refers to the object's own tRew, so another lookup on the same object can change
    // what an earlier caller still holds.
    EXPECT_EQ(&c.GetVariousReward(10, 1), &c.tRew);
    // The list has one place per piece, not a count per kind: five of item 2 are five entries.
    EXPECT_EQ(c.GetRewardItemMatome(10, 1), Items({2, 2, 2, 2, 2, 1, 1, 1, 1, 1}));

    struct Case {
        int32_t id, lv;
        Prize prize;
        std::string caption;
    };
    // The world stays at 10/1 and the objects are made for 1/1, so these rows show the prize
    // following the arguments. The last three are no contest, level 0 and an id past the end, each
    // with -1 in both fields.
    const Case cases[] = {
        {1, 2, {Concours::REW_TYPE_MATERIAL, 94}, "ｷﾗｷﾗ銀の粒"},
        {5, 1, {Concours::REW_TYPE_INTERIOR, 0}, "インテリア"},
        {11, 3, {Concours::REW_TYPE_CUSTOMER, 43}, "あのお客"},
        {16, 3, {Concours::REW_TYPE_TICKET, 3}, "ﾌﾟﾚﾐｱﾁｹｯﾄ 3枚"},
        {20, 3, {Concours::REW_TYPE_MEDAL, 250}, "超すごい枚数"},
        {23, 2, {Concours::REW_TYPE_INTERIOR, 10}, "？？？？"},
        {0, 1, {-1, -1}, ""},
        {4, 0, {-1, -1}, ""},
        {24, 2, {-1, -1}, ""},
    };
    for (const Case& k : cases) {
        Concours shown(1, 1);
        // An old caption is put in first, so an empty one afterwards shows that the lookup cleared
        // it.
        shown.tempCaption = core::String(u"before");
        EXPECT_EQ(shown.GetVariousReward(k.id, k.lv), k.prize) << k.id << "/" << k.lv;
        EXPECT_EQ(shown.tempCaption.ToUtf8(), k.caption) << k.id << "/" << k.lv;
    }
}

TEST_F(Prizes, ItemSetsFillTheListFromTheFront) {
    // One object answers all the calls, so items kept from an earlier call would show: 1/1 is
    // asked right after a set of ten and must come back with nothing but -1.
    Concours c(11, 2);
    EXPECT_EQ(c.GetRewardItemMatome(11, 2), Items({61}));
    EXPECT_EQ(c.GetRewardItemMatome(23, 1), Items({40, 48, 48, 53, 53, 58, 58, 27, 27, 27}));
    EXPECT_EQ(c.GetRewardItemMatome(1, 3), Items({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Not an item set, and no contest: nothing in the list.
    EXPECT_EQ(c.GetRewardItemMatome(1, 1), Items({}));
    EXPECT_EQ(c.GetRewardItemMatome(0, 1), Items({}));
    EXPECT_EQ(c.tRew, (Prize{-1, -1}));
}

TEST_F(Prizes, WithoutAContestNothingIsGranted) {
    Fought(0, 1);
    // With some medals in hand, a count wrongly reset to 0 would be noticed as well as one wrongly
    // raised.
    A().AddMedal(3);
    const int32_t medals = A().GetMedal(), tickets = A().GetPlatinumMedal();
    Concours c = Shown();
    EXPECT_EQ(Announce(c), "");
    EXPECT_EQ(c.tRew, (Prize{-1, -1}));
    EXPECT_EQ(c.tempCaption.ToUtf8(), "");
    EXPECT_EQ(A().GetMedal(), medals);
    EXPECT_EQ(A().GetPlatinumMedal(), tickets);
}

TEST_F(Prizes, EachKindIsGrantedAndAnnounced) {
    // What the prizes unlock is locked first, so each later check can pass only through its grant.
    // Medals and tickets are compared with their counts at the start instead.
    W().availList_[94] = false;
    game::persons::Human& customer = *game::persons::PoolPerson(54);
    customer.comeAmountLimit_ = 0;
    // This has to be a reference: a copy would not show the grant made later.
    auto& genkan = GameContext::Current().interiorAvailGenkan_;
    genkan[6] = false;
    const int32_t medals = A().GetMedal(), tickets = A().GetPlatinumMedal();

    Fought(1, 1);
    Concours medal = Shown();
    EXPECT_EQ(Announce(medal), "<co=F78a00>優勝賞品</co>で<br><co=1467c6>満足ﾒﾀﾞﾙを5枚</co>獲得！");
    EXPECT_EQ(A().GetMedal(), medals + 5);
    // Each call grants again.
    Announce(medal);
    EXPECT_EQ(A().GetMedal(), medals + 10);

    Fought(1, 2);
    Concours material = Shown();
    EXPECT_EQ(Announce(material),
              "<co=F78a00>優勝賞品</co>で、食材<br><co=1467c6>ｱﾗｻﾞﾝｼﾙﾊﾞｰ</co>を獲得！");
    EXPECT_TRUE(W().availList_[94]);

    Fought(6, 2);
    Concours guest = Shown();
    EXPECT_EQ(Announce(guest),
              "<co=F78a00>優勝賞品</co>で<co=1467c6>牧巻ロール</co>さんが<br>"
              "来店するようになりました！");
    // The limit goes from 0 to 1, which is the change behind the announced visits.
    EXPECT_EQ(customer.comeAmountLimit_, 1);

    Fought(2, 3);
    Concours interior = Shown();
    EXPECT_EQ(Announce(interior),
              "<co=F78a00>優勝賞品</co>でﾘﾌｫｰﾑ家具<br><co=1467c6>グルメな玄関</co>を獲得！");
    EXPECT_TRUE(genkan[6]);

    // The prize window grants an item set; here it is only announced.
    Fought(1, 3);
    Concours set = Shown();
    EXPECT_EQ(Announce(set), "<co=F78a00>優勝賞品</co>で<br><co=1467c6>ｱｲﾃﾑの詰合せ</co>を獲得！");

    Fought(3, 2);
    Concours ticket = Shown();
    EXPECT_EQ(Announce(ticket),
              "<co=F78a00>優勝賞品</co>で<br><co=1467c6>ﾌﾟﾚﾐｱﾁｹｯﾄを2枚</co>獲得！");
    // No earlier prize in this test gave tickets, so the count from the start still serves as the
    // base.
    EXPECT_EQ(A().GetPlatinumMedal(), tickets + 2);
}

TEST_F(Prizes, ATicketPrizeOutsideJapaneseIsTheLanguagesAmount) {
    // The language is shared by all tests; the ContestTest destructor turns it back to Japanese
    // afterwards.
    TestLanguage();
    const int32_t tickets = A().GetPlatinumMedal();
    Fought(3, 2);
    Concours ticket = Shown();
    EXPECT_EQ(Announce(ticket), "<co=F78a00>Prize</co>:<br><co=1467c6>20 premium tickets</co>!");
    // The same prize is 2 tickets in Japanese and 20 here. The amount granted must be the one
    // filled into the text's <0>.
    EXPECT_EQ(A().GetPlatinumMedal(), tickets + 20);
}

class PrizePlate : public Prizes {
  protected:
    // A small set is made in place of the common one, with the plate on image 0 and the kind icons
    // on image 1, which is why the drawn lines begin with #0 and #1.
    PrizePlate() {
        auto set = SpriteSets::Make(340, 2);
        SpriteSets::Put(*set, Concours::RESCOM_SEB_REWARD_PLATE, SpriteSets::Cells(4, 240, 20, 0));
        SpriteSets::Put(*set, Concours::RESCOM_SEB_REWARD_KIND, SpriteSets::Cells(8, 16, 16, 1));
        GameContext::Current().resCom_ = set;
        plate_ = set->seb[Concours::RESCOM_SEB_REWARD_PLATE].get();
    }
    // Sprites as "#image frame x,y" and the texts with their place, anchor
    // and colour.
    std::vector<std::string> Drawn(int32_t id, int32_t lv) {
        RecordingPainter g;
        // The object is made for 1/1, so what appears must come from the id and level passed in.
        Concours(1, 1).DrawRewardInfo(g, id, lv);
        std::vector<std::string> out;
        for (const std::string& c : g.calls) {
            char name[16];
            float x, y, u, v, w, h;
            // All seven fields must be read for a sprite to count. The frame is taken from the
            // source x, ten to a frame: a sprite of image #1 at 74,126 with u = 60 becomes "#1 6
            // 74,126". Calls that are neither sprites nor texts are dropped.
            if (std::sscanf(c.c_str(), "image %15s %f %f %f %f %f %f", name, &x, &y, &u, &v, &w,
                            &h) == 7)
                out.push_back(std::string(name) + " " + std::to_string(int(u) / 10) + " " +
                              std::to_string(int(x)) + "," + std::to_string(int(y)));
            else if (c.rfind("text", 0) == 0)
                out.push_back(c);
        }
        return out;
    }
    // Borrowed from the set placed in the game context, so a test can move the plate's animation.
    tovel::vanta::ui::Seb* plate_;
};

TEST_F(PrizePlate, ThePlateTheKindAndTheCaption) {
    plate_->SetCurFrame(2);  // the plate runs its own animation
    EXPECT_EQ(Drawn(10, 3), (std::vector<std::string>{"#0 2 0,124", "#1 6 74,126",
                                                      "text ﾌﾟﾚﾐｱﾁｹｯﾄ 3枚 150 128 2 #141414"}));
    // The plate is put back to frame 0, and the icon changes from 6 to 0 because the prize does:
    // it follows the prize's kind, not the plate's frame.
    plate_->SetCurFrame(0);
    EXPECT_EQ(Drawn(7, 1), (std::vector<std::string>{"#0 0 0,124", "#1 0 74,126",
                                                     "text 少なすぎない枚数 150 128 2 #141414"}));
    // No contest: the plate and an empty caption, no kind.
    EXPECT_EQ(Drawn(0, 1), (std::vector<std::string>{"#0 0 0,124", "text  150 128 2 #141414"}));
}

TEST_F(PrizePlate, ATicketCaptionOutsideJapaneseIsTranslatedWithTheLanguagesAmount) {
    // The table has rows for the ticket caption and for the medal caption of 1/1, yet just the
    // ticket one may change. Its row reads "2 premium tickets", and the 2 is replaced by the
    // language's amount, 20.
    TestLanguage();
    EXPECT_EQ(Drawn(3, 2), (std::vector<std::string>{"#0 0 0,124", "#1 6 74,126",
                                                     "text 20 premium tickets 150 128 2 #141414"}));
    // Other captions are drawn as they stand.
    EXPECT_EQ(Drawn(1, 1)[2], "text 少ない枚数 150 128 2 #141414");
}

// The common set has the plate, animated, and an icon for every prize kind.
TEST(PrizePictures, ThePlateAndTheKindIcons) {
    const auto com = SetEntries("com", "com.dat");
    // The plate runs its own animation, which takes more than one frame.
    EXPECT_GT(Frames(com, Concours::RESCOM_SEB_REWARD_PLATE), 1);
    // The icon's frame is the prize kind, counted from 0, so the number of frames must be the
    // highest kind plus one.
    EXPECT_EQ(Frames(com, Concours::RESCOM_SEB_REWARD_KIND), Concours::REW_TYPE_INTERIOR + 1);
}

}  // namespace
}  // namespace sweetshop::test
