// The dated storyline as one table over (year, month, hour, state): the
// windows each hour pushes, in push order, and what it changed.

#include <functional>

#include "framework/text/TextLayout.h"
#include "game/floor/Progress.h"
#include "game/screen/MedalRoutines.h"
#include "tests/game/floor/ProgressFixture.h"

namespace sweetshop::test {
namespace {

using game::state::Flag;
using News = ProgressTest;

// Runs the story calendar at chosen dates and compares the windows it pushes and the state it
// leaves behind. CheckPublishNews and CheckActEvent push into the fixture's window record, Take
// hands over what has gathered and empties it, and Brief shortens each window to a string that a
// table row can list. The world is shared between rows, so the table loop rebuilds it before each
// row's own setup. The remaining cases look at the run of tips, the full article texts, the medal
// warning and the life of burst medals.
constexpr int32_t kTalk = WindowKinds::TYPE_TALK, kNews = WindowKinds::TYPE_NEWS;

// "kind:speaker:" and the first eight characters of the text (the topic of
// an article).
std::string Brief(int32_t kind, int32_t speaker, const std::string& text) {
    std::string head;
    int32_t chars = 0;
    // Counts characters, not bytes, since a cut by bytes could split a Japanese character. Tags
    // count like any other text: "<co=0066cc>" is kept as "<co=0066".
    for (size_t i = 0; i < text.size() && chars < 8; ++chars) {
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length: 春 begins with 0xE6, which is below
        // 0xF0, so it takes 3 bytes.
        n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // substr stops at the end of the text, so a character cut short there does no harm.
        head += text.substr(i, n);
        i += n;
    }
    // The speaker matters for talk windows only; other kinds get -1, so that expected strings need
    // not know it.
    if (kind != kTalk)
        speaker = -1;
    return std::to_string(kind) + ":" + std::to_string(speaker) + ":" + head;
}

// Cuts an expected topic just as the pushed one is cut, so rows may give more than eight
// characters.
std::string News8(const char* topic) {
    return Brief(kNews, -1, topic);
}

// One row of the table. given prepares the world and then checks it afterwards; either may be
// null. windows is the complete list in push order, so an empty one demands that nothing is
// pushed.
struct Hour {
    const char* name;
    int32_t year, month, hour;
    std::function<void(News&)> given;
    std::vector<std::string> windows;
    std::function<void(News&)> then;
};

TEST_F(News, AnHourOfTheCalendarPushesItsWindowsInOrder) {
    const Hour hours[] = {
        {"first issue", 1, 4, 17, nullptr, {News8("春のさわやか創刊号")}, nullptr},
        {"fan letter once a level passes 2",
         1,
         10,
         11,
         [](News&) { pe::PoolPerson(5)->money_lv_ = 3; },
         {News8("ファンレター")},
         [](News&) { EXPECT_TRUE(W().GetFlag(Flag::FLAG_FUN_LETTER_1)); }},
        {"no fan letter in month 9",
         1,
         9,
         11,
         [](News&) { pe::PoolPerson(5)->money_lv_ = 3; },
         {},
         nullptr},
        {"no fan letter twice",
         2,
         3,
         11,
         [](News&) {
             pe::PoolPerson(5)->money_lv_ = 3;
             // The flag records that the letter has been published, which keeps it from coming
             // again even with a level of 3.
             W().SetFlag(Flag::FLAG_FUN_LETTER_1);
         },
         {},
         nullptr},
        {"no fan letter below level 3", 1, 10, 11, nullptr, {}, nullptr},
        {"hall of fame at any hour, no tip with it",
         2,
         5,
         12,
         [](News& t) {
             W().SetFlag(Flag::FLAG_DENDOU_APPEAR);
             // Level 14 makes a tip due at noon as well, so the row shows that the hall of fame
             // article takes its place.
             t.neighbours.TripLevel(14);
         },
         {News8("パティシエの殿堂")},
         [](News&) {
             EXPECT_TRUE(W().GetFlag(Flag::FLAG_DENDOU_NEWS));
             EXPECT_FALSE(W().GetFlag(Flag::FLAG_GYOUSYOU_NEWS_1));
         }},
        {"one tip per noon",
         2,
         5,
         12,
         [](News& t) {
             W().SetFlag(Flag::FLAG_DENDOU_APPEAR);
             // With the hall of fame article and the first tip both marked as published, the
             // second tip is next in line.
             W().SetFlag(Flag::FLAG_DENDOU_NEWS);
             W().SetFlag(Flag::FLAG_GYOUSYOU_NEWS_1);
             t.neighbours.TripLevel(14);
         },
         {News8("行商TIPS その②")},
         nullptr},
        {"tips only at noon", 2, 5, 13, [](News& t) { t.neighbours.TripLevel(14); }, {}, nullptr},
        {"merchant's item 5",
         5,
         2,
         15,
         nullptr,
         {Brief(kTalk, 71, "どうもこんにちは。<br>"), Brief(kTalk, 71, "<co=0066cc>")},
         [](News& t) { EXPECT_EQ(t.neighbours.Stocked(), std::vector<int32_t>({5})); }},
        {"jelly",
         1,
         6,
         15,
         nullptr,
         {Brief(kTalk, -1, "なかなか順調にお客さ"),
          Brief(WindowKinds::TYPE_GET_NEW_MATERIAL, -1, "")},
         [](News& t) { EXPECT_EQ(t.Materials(), std::vector<int32_t>({2})); }},
        {"merchant's first visit",
         1,
         8,
         10,
         nullptr,
         {Brief(kTalk, 71, "こんにちは、<br>わた"), Brief(kTalk, 71, "今後は、<br>ﾒﾆｭｰ"),
          Brief(kTalk, -1, "あれ、なにか落として")},
         [](News& t) { EXPECT_EQ(t.A().GetSaveInt(AppData::SAVEI_TARROW_COME), 1); }},
        {"contests open",
         1,
         7,
         10,
         nullptr,
         {Brief(kTalk, -1, "店長!!<br>郵便"), Brief(kTalk, -1, "えーと、なになに…"),
          Brief(kTalk, -1, "あ、各地で開催される")},
         [](News&) {
             EXPECT_EQ(W().availConcours_[1], 1);
             EXPECT_TRUE(W().GetFlag(Flag::FLAG_CONCOUR_AVAILABLE));
         }},
        {"trip level 9 at 10:00 opens contests 8 to 11",
         3,
         2,
         10,
         [](News& t) { t.neighbours.TripLevel(9); },
         {},
         [](News&) {
             for (int32_t c = 8; c <= 11; ++c)
                 EXPECT_EQ(W().availConcours_[size_t(c)], 1) << c;
         }},
        {"year 2, month 1, 10:00: contest 2",
         2,
         1,
         10,
         nullptr,
         {},
         [](News&) { EXPECT_EQ(W().availConcours_[2], 1); }},
        {"year 2, month 1, 12:00: the truck, and the call ends",
         2,
         1,
         12,
         nullptr,
         {Brief(kTalk, -1, "店長!!なんと私の知り"), Brief(kTalk, 126, "こんにちは!!<br>")},
         [](News& t) {
             EXPECT_EQ(t.Owned(), std::vector<int32_t>({67}));
             EXPECT_EQ(W().availConcours_[2], 0);
         }},
        {"night boost", 1, 9, 2, nullptr, {}, [](News&) { EXPECT_TRUE(AllBoostsEqual(3)); }},
        {"no shop sign twice",
         5,
         4,
         11,
         [](News&) { game::making::AddHaveItem(40); },
         {},
         [](News& t) { EXPECT_TRUE(t.neighbours.Stocked().empty()); }},
        {"a short shelf",
         1,
         6,
         9,
         [](News&) {
             auto& s = ShopObjects::Get().shelf_[2];
             // The loop closes all shelves before this runs, so the shelf must be opened again to
             // count as short with its 3 goods.
             s.available_ = true;
             s.amountsOfGoods_ = 3;
         },
         {Brief(kTalk, -1, "棚に商品を補充しきれ")},
         [](News&) { EXPECT_TRUE(W().GetFlag(Flag::FLAG_SHELF_SUCRET_LESS)); }},
        {"no short-shelf tip before month 6",
         1,
         5,
         9,
         [](News&) {
             // The same shelf as in the row before; only the month differs, 5 instead of 6.
             auto& s = ShopObjects::Get().shelf_[2];
             s.available_ = true;
             s.amountsOfGoods_ = 3;
         },
         {},
         nullptr},
    };
    for (const Hour& h : hours) {
        SCOPED_TRACE(h.name);
        WorldState::Reset();
        Game();
        // The persons must exist before given runs, because some rows fetch one from the pool and
        // raise its level.
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        // Closed shelves keep the short-shelf talk out of the rows that are not about it.
        for (auto& s : ShopObjects::Get().shelf_) {
            s.available_ = false;
            s.amountsOfGoods_ = 0;
        }
        A().frmGame_ = core::New<GameForm>();
        // A level left over from an earlier row could bring tips or open contests in this one.
        neighbours.TripLevel(0);
        // Removes item 40 one at a time until none is left, as the shop sign row depends on
        // whether it is owned.
        while (game::making::CheckHaveItem(40))
            game::making::SubHaveItem(40);
        neighbours.ClearStock();
        Forget();
        // Throws away whatever the preparation pushed, so that only the windows of the tested hour
        // are compared.
        windows.Take();
        if (h.given)
            h.given(*this);
        // News goes first and events second; both push into the same record, so this order is part
        // of what the row's list expects.
        fl::CheckPublishNews(h.year, h.month, h.hour);
        fl::CheckActEvent(h.year, h.month, h.hour);
        std::vector<std::string> pushed;
        for (const auto& w : windows.Take())
            pushed.push_back(Brief(w.kind, w.speaker, w.text));
        EXPECT_EQ(pushed, h.windows);
        // Comes last because it checks the world as the hour left it.
        if (h.then)
            h.then(*this);
    }
}

TEST_F(News, ATripLevelOfFourteenPublishesOneTipAtEachNoon) {
    neighbours.TripLevel(14);
    std::vector<std::string> topics;
    // Seven noons for five tips: the list must still hold five at the end, so none is repeated
    // once they have run out.
    for (int32_t month = 1; month <= 7; ++month) {
        fl::CheckPublishNews(3, month, 12);
        // Taking the windows every month empties the record; otherwise earlier topics would be
        // collected again.
        for (const auto& w : windows.Take())
            topics.push_back(w.text);
    }
    EXPECT_EQ(topics,
              std::vector<std::string>({"行商TIPS その①", "行商TIPS その②", "行商TIPS その③",
                                        "行商TIPS その④", "行商TIPS その⑤"}));
}

TEST_F(News, TheArticlesCarryTheShopNameAndTheProjectsOwnPassages) {
    fl::CheckPublishNews(1, 4, 17);
    auto pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 1u);
    // Reads the text laid out in the window's form, because the recorded text of an article is
    // just its topic.
    const std::string text = pushed[0].form->textLay_->GetText().ToUtf8();
    // Searching backwards from position 0 can only match at the very start, so this tests how the
    // article begins.
    EXPECT_EQ(text.rfind("　こんにちは、全国のお菓子好きの皆さまに", 0), 0u);
    EXPECT_NE(text.find("｢疲れた時にちょっと食べたくなったりするのよね、近くにできてうれしいわ｣"),
              std::string::npos);
    // The name is read from the running game, so the check holds whatever the shop is called.
    EXPECT_NE(text.find("小紙はこれからの" + A().GetShopName().ToUtf8() + "に注目"),
              std::string::npos);
    fl::CheckPublishNews(3, 6, 17);
    pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_NE(pushed[0].form->textLay_->GetText().ToUtf8().find(
                  "？<br>"
                  "この道３５年というお菓子評論家の男性は、シュークリームをほおばりながら｢流行りす"
                  "たりのない美味しさこそ、本物の美味しさばってん｣"),
              std::string::npos);
}

TEST_F(News, TheMedalWarningComesFromEightHundred) {
    // AddMedal takes a difference, so this brings the total to exactly 799 whatever it was, one
    // below the bound.
    A().AddMedal(799 - A().GetMedal());
    game::screen::WarnNearLimitMedal();
    EXPECT_TRUE(windows.Take().empty());
    A().AddMedal(1);
    game::screen::WarnNearLimitMedal();
    const auto pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].text.rfind("あ、お店の満足ﾒﾀﾞﾙがかなり貯まっていて", 0), 0u);
}

TEST_F(News, BurstMedalsLeaveTheListOnceTheyAreNoLongerDrawn) {
    // The list belongs to the shared shop objects, so it is emptied before its size is counted.
    auto& list = ShopObjects::Get().effectBurstMedal_;
    list.clear();
    for (int32_t i = 0; i < 10; ++i) {
        // One burst is added before each step, so their ages are staggered: after the loop the
        // first has had 10 steps and the last only 1. The final argument runs from -2 to 2 and
        // starts over.
        list.emplace_back(game::data::effect::Effect::ID_MEDAL, 1, 150, 140, 220, true, i % 5 - 2);
        game::screen::UpdateBurstMedal();
    }
    EXPECT_EQ(list.size(), 10u);
    for (int32_t i = 0; i < 115; ++i)
        game::screen::UpdateBurstMedal();
    // The first was stepped 125 times: past its last drawn frame.
    EXPECT_EQ(list.size(), 9u);
    // The second burst has had 9 + 115 = 124 steps, which is the highest frame still kept.
    for (const auto& e : list)
        EXPECT_LE(e.frame_, 124);
    // The youngest burst stands at 1 + 115 = 116 steps, so 9 more take it past 124 and 20 are
    // enough to empty the list. This also shows that the subform's update removes finished bursts.
    for (int32_t i = 0; i < 20; ++i)
        game::screen::UpdateBurstMedalSubform();
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace sweetshop::test
