// The clerk window: hiring with its fee and the full-staff talks, dismissal
// releasing the clerk's work, slot compaction, the candidate pages, the
// role check on closing and the pages the window returns to.
#include <algorithm>

#include "game/data/ShopObjects.h"
#include "game/windows/manage/ClerkWindows.h"
#include "game/windows/manage/StaffWindowsKinds.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/manage/StaffFixture.h"

namespace sweetshop::test {
namespace {

namespace hire = game::windows::manage::clerkhire;
using game::state::Flag;

class ClerkWindowTest : public StaffTest {
  protected:
    ClerkWindowTest() {
        W().SetFlag(Flag::FLAG_LOOK_CLERK_LIST);
        W().SetFlag(Flag::FIRST_ROLE_CHANGE);
        // The sign in this list tells whether a person can be hired: a positive id is on offer, a
        // negative one is not. Turning every entry negative leaves just the persons a test offers.
        for (auto& e : W().availableClerkList_)
            e = -std::abs(e);
        // The selection lives in the shared window state and not in the window, so it would
        // otherwise carry over from an earlier test.
        M().clerkSelectNow_ = 0;
        SubForm::Shared().core.humanId_ = -1;
    }
    // A clerk person of this id off the floor, offered for hire.
    Human& Offer(int32_t id, int32_t contract = 0) {
        auto h = core::New<Human>();
        h->id_ = id;
        h->flagClerk_ = true;
        h->contract_ = contract;
        // The world's list keeps the person alive, so the returned reference is good until that
        // list is cleared.
        game::save::HeldWorld::Get().clerk_.push_back(h);
        // Person id sits at entry id - 1, for example person 5 at entry 4.
        W().availableClerkList_[size_t(id - 1)] = id;
        return *h;
    }
    void Money(int64_t m) {
        // Taking away the current amount first brings the balance to zero, so the added sum is the
        // exact new balance, also when it is negative.
        App().SubMoney(int32_t(App().GetNowMoney()));
        App().AddMoney(int32_t(m));
    }
    SubForm* OpenClerk() { return Open(game::windows::manage::MakeClerkForm()); }
    // Closes the talk (or dialog) on top with its answer, then one frame.
    void Answer(int32_t result) {
        SubForm* top = Top();
        ASSERT_NE(top, nullptr);
        // The result has to be set before the window is popped, because its parent acts on it in
        // the frame that follows.
        top->result_ = result;
        top->Pop();
        Step();
    }
    static auto& P(SubForm* w) { return w->Manage(); }
};

TEST_F(ClerkWindowTest, CompactionKeepsTheHiredInOrderAtTheFront) {
    struct Case {
        std::array<int32_t, 6> in, out;
    };
    // Each hired clerk slides down into the first gap and the order is kept, not sorted: {-1, 7,
    // 12, -1, -1, 5} becomes 7, 12, 5.
    for (const Case& c : {Case{{3, 7, -1, -1, 12, -1}, {3, 7, 12, -1, -1, -1}},
                          Case{{-1, 7, 12, -1, -1, 5}, {7, 12, 5, -1, -1, -1}},
                          Case{{-1, -1, -1, -1, -1, 9}, {9, -1, -1, -1, -1, -1}}}) {
        W().clerkManage_ = c.in;
        hire::CompactSlots();
        EXPECT_EQ(W().clerkManage_, c.out);
    }
}

TEST_F(ClerkWindowTest, TheFeeAgainstMoney) {
    struct Case {
        int32_t fee;
        int64_t money;
        hire::Hired result;
        int64_t after;
    };
    Human& five = Offer(5);
    // A clerk without a fee can be hired even at -500. A fee equal to the balance is accepted and
    // leaves 0, while being short by one, 2999 against 3000, is refused with the balance
    // untouched.
    for (const Case& c :
         {Case{0, -500, hire::Hired::YES, -500}, Case{1, 0, hire::Hired::NO_MONEY, 0},
          Case{1, 1, hire::Hired::YES, 0}, Case{3000, 2999, hire::Hired::NO_MONEY, 2999}}) {
        // The rounds share one person, so the slots, the fee and the offer a successful hire
        // changed are put back first.
        W().clerkManage_ = {3, 7, -1, -1, -1, -1};
        five.contract_ = c.fee;
        five.exist_ = false;
        W().availableClerkList_[4] = 5;
        Money(c.money);
        SubForm* w = OpenClerk();
        P(w).selectClerkFlag_ = true;
        // Entry 0 is not on offer, and the hire still settles on the one candidate who is, person
        // 5 at entry 4.
        P(w).availableClerkSelect_ = 0;
        M().clerkSelectNow_ = 2;
        // A successful hire draws its greeting at random. A value queued for a refusal would be
        // left over for a later draw.
        if (c.result == hire::Hired::YES)
            Draws({0});
        EXPECT_EQ(hire::Hire(*w), c.result) << c.fee << " / " << c.money;
        EXPECT_EQ(App().GetNowMoney(), c.after) << c.fee;
        EXPECT_EQ(W().clerkManage_[2], c.result == hire::Hired::YES ? 5 : -1);
        // Hiring turns the person's entry negative, 5 to -5, which takes them off the candidate
        // pages; a refusal leaves the entry positive.
        EXPECT_EQ(W().availableClerkList_[4], c.result == hire::Hired::YES ? -5 : 5);
        // After a refusal the candidate page stays open, so another person can be chosen.
        EXPECT_EQ(P(w).selectClerkFlag_, c.result != hire::Hired::YES);
        EXPECT_EQ(TopText(),
                  c.result == hire::Hired::YES
                      ? "ﾌﾌﾌ…私を選ぶなんてお目が高いですね。<br>試食なら誰にも負けませんよ!!"
                      : "お金が足りません");
        w->Pop();
        Step();
    }
}

TEST_F(ClerkWindowTest, HiringIntoSlotFourEndsInSlotTwoWithTheScriptedGreeting) {
    W().clerkManage_ = {3, 7, -1, -1, -1, -1};
    Human& nine = Offer(9);
    SubForm* w = OpenClerk();
    P(w).selectClerkFlag_ = true;
    P(w).availableClerkSelect_ = 0;
    M().clerkSelectNow_ = 4;
    // Forgets the draws made while the window opened, so the list below holds just the greeting's.
    bounds.clear();
    Draws({3});
    ASSERT_EQ(hire::Hire(*w), hire::Hired::YES);
    // The clerk is put into slot 4 and compaction then moves them to slot 2, the first free one.
    // After a hire the chosen slot is therefore not a reliable place to find the new clerk.
    EXPECT_EQ(W().clerkManage_, (std::array<int32_t, 6>{3, 7, 9, -1, -1, -1}));
    // One draw among five greetings; the scripted 3 picks the text checked next.
    EXPECT_EQ(bounds, std::vector<int32_t>{5});
    EXPECT_EQ(TopText(), "ありがとうございます!!<br>私が来たからには世界一のお店に導きますよ。");
    EXPECT_TRUE(nine.exist_);
    // A new clerk starts in the kitchen.
    EXPECT_EQ(nine.role_, Human::ROLE_KITCHEN);
}

TEST_F(ClerkWindowTest, FullStaffLongTalkOnceThenTheShortOne) {
    Offer(9);
    SubForm* w = OpenClerk();
    P(w).selectClerkFlag_ = true;
    // Slot 2 already holds clerk 12. An occupied target slot is enough for the answer FULL,
    // although slots 3 to 5 are empty.
    M().clerkSelectNow_ = 2;
    ASSERT_EQ(hire::Hire(*w), hire::Hired::FULL);
    EXPECT_EQ(Top()->textAry_.size(), 2);
    // The flag remembers that the two-page talk has been shown, which is why the second attempt
    // gets the single short page.
    EXPECT_TRUE(W().GetFlag(Flag::FLAG_EMPLOY_AND_FULL_CLERK));
    // The refusal moves the selection to slot 0, which is taken too, so the second attempt below
    // is refused for the same reason.
    EXPECT_EQ(M().clerkSelectNow_, 0);
    EXPECT_TRUE(P(w).selectClerkFlag_);
    Top()->Pop();
    Step();
    ASSERT_EQ(hire::Hire(*w), hire::Hired::FULL);
    EXPECT_EQ(TopText(),
              "店員がいっぱいです…<br>新規で雇い入れるには、今いる店員さんを解雇しなくては"
              "なりません。");
    EXPECT_EQ(W().clerkManage_, (std::array<int32_t, 6>{3, 7, 12, -1, -1, -1}));
}

// The fired clerk's oven stays taken for good unless its work is released.
TEST_F(ClerkWindowTest, DismissalReleasesTheOvenAndOffersTheClerkAgain) {
    auto& ovens = game::data::ShopObjects::Get().oven_;
    // Oven 1 is marked as taken and the clerk carries its id; dismissal has to undo both halves.
    ovens[1].available_ = false;
    Human& first = Clerk(0);
    first.nowUseOvenId_ = 1;
    first.SetFukidashi(4, 10, 10);
    // A hired person's entry is negative. Dismissal turns it back to 3 and so offers the clerk
    // again.
    W().availableClerkList_[2] = -3;
    SubForm* w = OpenClerk();
    P(w).charaStatusDrawFlag_ = true;
    M().clerkSelectNow_ = 0;
    bounds.clear();
    Draws({4});
    hire::Dismiss(*w);
    EXPECT_TRUE(ovens[1].available_);
    // With the id back at -1 the dismissed clerk holds no oven, so a later change of movement has
    // nothing to give back.
    EXPECT_EQ(first.nowUseOvenId_, -1);
    EXPECT_FALSE(first.exist_);
    EXPECT_EQ(first.fukidashi_, -1);
    // The gap left in slot 0 is closed at once, so clerks 7 and 12 each move up by one.
    EXPECT_EQ(W().clerkManage_, (std::array<int32_t, 6>{7, 12, -1, -1, -1, -1}));
    EXPECT_EQ(W().availableClerkList_[2], 3);
    // The farewell is drawn among five texts, and the scripted 4 picks the last.
    EXPECT_EQ(bounds, std::vector<int32_t>{5});
    EXPECT_EQ(TopText(), "これで、心置きなく家業を継げそうです。今までありがとう。");
    EXPECT_FALSE(P(w).charaStatusDrawFlag_);
    // Hired again, the released oven is not given back a second time.
    ovens[1].available_ = false;
    // The oven is marked as taken again, as if by someone else. A stale oven id on this clerk
    // would free it here.
    first.ChangeMove();
    EXPECT_FALSE(ovens[1].available_);
}

TEST_F(ClerkWindowTest, DismissalThroughTheDataPageDialog) {
    SubForm* w = OpenClerk();
    Decide();  // slot 0 holds a clerk: its data page
    ASSERT_TRUE(P(w).charaStatusDrawFlag_);
    EXPECT_EQ(Labels(*w), "解雇|戻る|");
    Soft(u"解雇");
    // The confirmation is a dialog the clerk window owns, so its answer goes back to that window.
    ASSERT_EQ(Top(), w->dialog_.get());
    Answer(1);  // "いいえ": the data page again
    EXPECT_TRUE(P(w).charaStatusDrawFlag_);
    EXPECT_EQ(W().clerkManage_[0], 3);
    Soft(u"解雇");
    // Queued before the answer because the dismissal, with its farewell draw, happens inside the
    // call below.
    Draws({0});
    Answer(0);
    EXPECT_EQ(W().clerkManage_, (std::array<int32_t, 6>{7, 12, -1, -1, -1, -1}));
    EXPECT_FALSE(P(w).charaStatusDrawFlag_);
    // An empty script shows that the queued farewell draw was really used.
    EXPECT_TRUE(script.empty());
}

TEST_F(ClerkWindowTest, CandidatesSkipTheHiredAndWrap) {
    // With just slot 0 filled, the candidate page targets slot 1, the first free one.
    W().clerkManage_ = {3, -1, -1, -1, -1, -1};
    Offer(5);
    Offer(7);
    // Person 7 is taken off the offer again, so the pages must step from 5 straight to 9.
    W().availableClerkList_[6] = -7;
    Offer(9);
    SubForm* w = OpenClerk();
    Step({Canvas::KEY_POUND});
    EXPECT_EQ(TopText(), "最高のお菓子作りをしてくれそうな人を見つけましょう！");
    Top()->Pop();
    Step();
    ASSERT_TRUE(P(w).selectClerkFlag_);
    EXPECT_EQ(M().clerkSelectNow_, 1);
    // Pairs the person shown with their place among those on offer. The first comes from an index
    // into the whole list, while the second counts offered persons only, so person 9 is at place 1
    // and not 2.
    const auto shown = [&] {
        return std::pair{W().availableClerkList_[size_t(P(w).availableClerkSelect_)],
                         P(w).availableClerkSelectNow_};
    };
    Step();
    EXPECT_EQ(shown(), std::pair(5, 0));
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(shown(), std::pair(9, 1));
    // Right from the last candidate wraps to the first, and left from the first wraps to the last.
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(shown(), std::pair(5, 0));
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(shown(), std::pair(9, 1));
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(shown(), std::pair(5, 0));
    Back();
    EXPECT_FALSE(P(w).selectClerkFlag_);
    // No free candidate: the page does not open.
    for (auto& e : W().availableClerkList_)
        e = -std::abs(e);
    Step({Canvas::KEY_POUND});
    EXPECT_EQ(TopText(), "現在雇用できる人材はいないようです…");
    EXPECT_FALSE(P(w).selectClerkFlag_);
}

TEST_F(ClerkWindowTest, ClosingAppliesTheRoleCheck) {
    struct Case {
        int32_t hall, kitchen;
        const char* talk;  // null: the window closes
    };
    // The hall takes one to four clerks and the kitchen one to three. Too many in either gives the
    // same talk, an empty kitchen gives the other, and 4 with 3 passes with both at their upper
    // limit.
    for (const Case& c :
         {Case{5, 1, "ﾎｰﾙは４人まで、ｷｯﾁﾝは３人まで設定できますよ。分担しなおしましょう。"},
          Case{1, 4, "ﾎｰﾙは４人まで、ｷｯﾁﾝは３人まで設定できますよ。分担しなおしましょう。"},
          Case{2, 0, "ﾎｰﾙとｷｯﾁﾝには最低１人は設定しましょう。"}, Case{4, 3, nullptr}}) {
        auto& clerks = game::save::HeldWorld::Get().clerk_;
        clerks.clear();
        for (int32_t i = 0; i < c.hall + c.kitchen; ++i) {
            auto h = core::New<Human>();
            h->id_ = 1 + i;
            h->exist_ = true;
            // The first c.hall persons get the hall role and the rest the kitchen. The check goes
            // by the persons themselves, since the slots are not changed here.
            h->role_ = i < c.hall ? Human::ROLE_CHARGE_AND_REGI : Human::ROLE_KITCHEN;
            clerks.push_back(h);
        }
        OpenClerk();
        Back();
        if (c.talk) {
            EXPECT_EQ(TopText(), c.talk) << c.hall << "/" << c.kitchen;
            Top()->Pop();
            Step();
            // After the talk the clerk window is still open, so the roles can be corrected. The
            // test then removes it itself before the next case.
            EXPECT_EQ(TopKind(), SubForm::TYPE_CLERK);
            Top()->Pop();
        } else {
            EXPECT_NE(TopKind(), SubForm::TYPE_CLERK);
        }
        Step();
    }
}

TEST_F(ClerkWindowTest, TheDataPageComesBackAfterTheRoleAndEducationWindows) {
    Clerk(1).role_ = Human::ROLE_CHARGE_AND_REGI;
    SubForm* w = OpenClerk();
    Step({Canvas::KEY_DOWN});
    Decide();  // slot 1's data page
    ASSERT_TRUE(P(w).charaStatusDrawFlag_);
    Step({Canvas::KEY_DOWN});  // role change
    Decide();
    // The chosen slot is also kept in the world state while the role window is open.
    EXPECT_EQ(W().clerkSelectNow2_, 1);
    const auto stack = Stack();
    EXPECT_NE(std::find(stack.begin(), stack.end(), SubForm::TYPE_CHANGE_ROLE), stack.end());
    EXPECT_EQ(TopText(), "<0>さんの<br>役割を決めましょう。");
    EXPECT_EQ(SubForm::Shared().manage.charaRoleChangeSelect_, 1);
    // The role window leaves no result.
    for (int32_t n = 0; n < 4 && TopKind() != SubForm::TYPE_CLERK; ++n) {
        Top()->Pop();
        Step();
    }
    // The data page has to return even though no answer was given, so its return must not depend
    // on a result.
    EXPECT_TRUE(P(w).charaStatusDrawFlag_);
    Step({Canvas::KEY_UP});  // education
    Draws({0});
    Decide();
    EXPECT_EQ(TopKind(), SubForm::TYPE_EDUCATE);
    // The data page is switched off while the education window is open and comes back, with the
    // same slot selected, once that window has closed.
    EXPECT_FALSE(P(w).charaStatusDrawFlag_);
    Back();
    Step();
    EXPECT_TRUE(P(w).charaStatusDrawFlag_);
    EXPECT_EQ(M().clerkSelectNow_, 1);
}

TEST_F(ClerkWindowTest, FromTheFloorTheDataPageClosesTheWindow) {
    // The slots hold 3, 7 and 12, so person 12 is found in slot 2. An id no slot holds, -1 or 19,
    // gives slot 0 and not -1, so the caller cannot tell it from the first clerk by the result
    // alone.
    EXPECT_EQ(hire::GetClerkSelectNowFromHumanId(12), 2);
    EXPECT_EQ(hire::GetClerkSelectNowFromHumanId(-1), 0);
    EXPECT_EQ(hire::GetClerkSelectNowFromHumanId(19), 0);
    // Closing the window runs the role check, which wants at least one clerk in the hall.
    Clerk(0).role_ = Human::ROLE_CHARGE_AND_REGI;
    SubForm* w = Open(game::windows::manage::MakeClerkFormFromFloor(7));
    EXPECT_EQ(M().clerkSelectNow_, 1);
    EXPECT_TRUE(P(w).charaStatusDrawFlag_);
    Step({Canvas::KEY_RIGHT});  // the clerk keys still step within the hired
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(M().clerkSelectNow_, 1);
    // Opened from the floor, the data page is the window's first page, so the back key leaves the
    // window instead of going to the list.
    Back();
    EXPECT_NE(TopKind(), SubForm::TYPE_CLERK);
    Step();
    // The person chosen on the floor is forgotten once the window has gone.
    EXPECT_EQ(SubForm::Shared().core.humanId_, -1);
}

// The menus open the bare window of the kind: the set-up makes it whole.
TEST_F(ClerkWindowTest, TheMenusBareWindowIsTheFactorysWindow) {
    SubForm* bare = Open(SubForm::MakeOwnedWindow(SubForm::TYPE_CLERK));
    EXPECT_NE(bare->textLay_, nullptr);
    ASSERT_EQ(bare->eventAnim_.size(), 4);
    EXPECT_EQ(bare->textAry_.size(), 1);
    Step();
    EXPECT_EQ(Labels(*bare), "|戻る|");
}

TEST_F(ClerkWindowTest, ListPageTextInTheSmallerFontOutsideJapanese) {
    SubForm* w = OpenClerk();
    for (const bool english : {false, true}) {
        SetEnglish(english);
        RecordingPainter g;
        game::windows::manage::DrawClerkList(*w, g, false);
        // Japanese text needs no font change at all. Otherwise the page switches to size 10 once
        // and then back to 12, so what is drawn afterwards is not left in the smaller font.
        const Calls fonts = g.Only("font");
        if (!english) {
            EXPECT_TRUE(fonts.empty());
            continue;
        }
        ASSERT_EQ(fonts, (Calls{"font 10", "font 12"}));
        // Every text of the page between the two.
        const auto first = std::find(g.calls.begin(), g.calls.end(), "font 10");
        const auto last = std::find(g.calls.begin(), g.calls.end(), "font 12");
        // rfind with position 0 matches at the very start only, so this picks the recorded calls
        // that begin with "text".
        EXPECT_TRUE(std::none_of(g.calls.begin(), first,
                                 [](const std::string& c) { return c.rfind("text", 0) == 0; }));
        EXPECT_TRUE(std::none_of(last, g.calls.end(),
                                 [](const std::string& c) { return c.rfind("text", 0) == 0; }));
    }
    // The language is shared state and has to be put back for later tests.
    SetEnglish(false);
}

// No slot holds a clerk: every page key and the floor's form read no slot.
TEST_F(ClerkWindowTest, WithoutAClerkNoSlotIsRead) {
    W().clerkManage_.fill(-1);
    // A selection of -1 used as an index would read before the start of the slots, so each path
    // below has to check it first.
    M().clerkSelectNow_ = -1;
    SubForm* w = OpenClerk();
    Decide();
    EXPECT_EQ(TopText(), "現在雇用できる人材はいないようです…");
    Top()->Pop();
    Step();
    // Forces the data page open with nobody to show; the next clerk key must close it and fall
    // back to the list.
    P(w).charaStatusDrawFlag_ = true;
    Step({Canvas::KEY_LEFT});
    EXPECT_FALSE(P(w).charaStatusDrawFlag_);
    EXPECT_EQ(TopKind(), SubForm::TYPE_CLERK);
    w->Pop();
    Step();
    // No slot holds person 3 here, so the lookup falls back to slot 0, which is empty. The form
    // still has to open and run its frames.
    Open(game::windows::manage::MakeClerkFormFromFloor(3));
    Steps(2);
    EXPECT_EQ(TopKind(), SubForm::TYPE_CLERK);
}

}  // namespace
}  // namespace sweetshop::test
