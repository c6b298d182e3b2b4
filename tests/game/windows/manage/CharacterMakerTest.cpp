// The character maker: who the pickers offer by the avatar's sex, pages
// and empty cells, re-choosing the head, and the confirmation that stores
// the figure and saves.
#include "game/data/Character.h"
#include "tests/game/windows/manage/StaffFixture.h"

namespace sweetshop::test {
namespace {

namespace cm = game::windows::manage::charamake;
using game::data::Character;
using tovel::vanta::ui::Canvas;

constexpr int32_t HEAD = WindowKinds::TYPE_CHARA_MAKE_HEAD,
                  UPPER = WindowKinds::TYPE_CHARA_MAKE_UPPER,
                  LOWER = WindowKinds::TYPE_CHARA_MAKE_LOWER,
                  MENU = WindowKinds::TYPE_CHARA_MAKE_MENU;

class CharacterMakerTest : public StaffTest {
  protected:
    // -1 stands for a part not chosen yet, so each test starts with an empty figure.
    CharacterMakerTest() { W().myself_head = W().myself_upper = W().myself_lower = -1; }
    static int32_t HeadOf(int32_t person) { return Character::TableRow(person)->GetHead(false); }
    // Opens the picker of the kind from the menu's row and picks slot.
    void Pick(int32_t row, int32_t page, int32_t slot) {
        Top()->select_ = row;
        Decide();
        for (int32_t i = 0; i < page; ++i)
            Step({Canvas::KEY_RIGHT});
        // The slot is set after the page turns, because a page turn puts the selection back to 0.
        Top()->select_ = slot;
        Decide();
    }
};

TEST_F(CharacterMakerTest, BodiesOfferedByTheAvatarsSex) {
    struct Case {
        int32_t head, first, last;
    };
    // The head alone decides which bodies are offered. The heads of persons 30 and 50 each come
    // from one of the two ranges, 21 to 43 and 44 to 66, and each range holds 23 persons.
    for (const Case& c : {Case{30, 21, 43}, Case{50, 44, 66}}) {
        W().myself_head = HeadOf(c.head);
        for (int32_t kind : {UPPER, LOWER}) {
            EXPECT_EQ(cm::PersonAt(kind, 0, 0), c.first) << c.head;
            // A page has 14 cells, so page 1, slot 8 is 21 + 14 + 8 = 43, the last of the first
            // range; the second range gives 44 + 14 + 8 = 66.
            EXPECT_EQ(cm::PersonAt(kind, 1, 8), c.last) << c.head;
            EXPECT_EQ(cm::PersonAt(kind, 1, 9), -1) << c.head;
            // A page wholly past the range answers -1 as well, just like an empty cell on the last
            // page.
            EXPECT_EQ(cm::PersonAt(kind, 2, 0), -1) << c.head;
        }
    }
    // The head picker's last page holds four cells: persons 63 to 66.
    EXPECT_EQ(cm::PersonAt(HEAD, 0, 0), 21);
    // The head picker runs through both ranges: 21 + 3 * 14 = 63.
    EXPECT_EQ(cm::PersonAt(HEAD, 3, 0), 63);
    EXPECT_EQ(cm::PersonAt(HEAD, 3, 3), 66);
    EXPECT_EQ(cm::PersonAt(HEAD, 3, 4), -1);
}

TEST_F(CharacterMakerTest, ConfirmingStoresTheFigureSavesAndTalks) {
    Open(game::windows::manage::MakeCharaMakeMenuForm());
    EXPECT_EQ(Labels(*Top()), "||");
    Pick(0, 0, 9);  // head: person 30
    EXPECT_EQ(W().myself_head, HeadOf(30));
    EXPECT_EQ(TopKind(), MENU);
    // The chosen head belongs to the first range, so cells count from person 21: page 1, slot 0 is
    // 21 + 14 = 35.
    Pick(1, 1, 0);  // upper body: person 35
    Pick(2, 0, 2);  // lower body: person 23
    EXPECT_EQ(W().myself_upper, Character::TableRow(35)->GetBodyUpper(false));
    EXPECT_EQ(W().myself_lower, Character::TableRow(23)->GetBodyLower(false));

    // Row 3 asks for confirmation before anything is stored.
    Top()->select_ = 3;
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    Step({Canvas::KEY_RIGHT});  // "いいえ"
    Decide();
    Step();
    EXPECT_EQ(TopKind(), MENU);
    // Declining writes nothing to the save data, yet the figure chosen so far stays in place and
    // can still be confirmed or changed.
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_MYSELF_HEAD), -1);
    EXPECT_EQ(W().myself_upper, Character::TableRow(35)->GetBodyUpper(false));

    Top()->select_ = 3;
    Decide();
    // The dialog opens with the yes answer selected, so no key is needed before this press.
    Decide();  // "はい"
    Step();
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_MYSELF_HEAD), HeadOf(30));
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_MYSELF_UPPER), W().myself_upper);
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_MYSELF_LOWER), W().myself_lower);
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back(), "save");
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_EQ(Top()->humanCharaIndex_, 131);
    EXPECT_EQ(Stack().back(), WindowKinds::TYPE_TALK);
    // The menu must be gone from the whole stack and not just be covered by the talk.
    for (int32_t kind : Stack())
        EXPECT_NE(kind, MENU);
}

TEST_F(CharacterMakerTest, ReChoosingTheHeadWarnsAndClearsAllThree) {
    Open(game::windows::manage::MakeCharaMakeMenuForm());
    Pick(0, 0, 0);
    Pick(1, 0, 0);
    Pick(2, 0, 0);
    Top()->select_ = 0;
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "顔を選択し直すと<br>体・足が初期化されます");
    // Agreeing opens the head picker and clears all three parts at once, before a new head is
    // picked. The bodies cannot stay, as their range depends on the head.
    Decide();  // "はい"
    Step();
    EXPECT_EQ(TopKind(), HEAD);
    EXPECT_EQ(W().myself_head, -1);
    EXPECT_EQ(W().myself_upper, -1);
    EXPECT_EQ(W().myself_lower, -1);
}

TEST_F(CharacterMakerTest, PagesEmptyCellsAndBack) {
    Open(game::windows::manage::MakeCharaMakeMenuForm());
    Top()->select_ = 0;
    Decide();
    SubForm* picker = Top();
    picker->select_ = 5;
    // Left from page 0 wraps to the last page. The 46 heads, 21 to 66, fill three pages of 14 and
    // leave four on page 3.
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(picker->page_, 3);
    EXPECT_EQ(picker->select_, 0);  // a page turn selects the first slot
    picker->select_ = 4;            // past the last head
    // Deciding on an empty cell neither closes the picker nor changes the figure.
    Decide();
    EXPECT_EQ(TopKind(), HEAD);
    EXPECT_EQ(W().myself_head, -1);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(picker->page_, 0);
    // Leaving by the back key returns to the menu without choosing a head.
    Back();
    EXPECT_EQ(TopKind(), MENU);
    EXPECT_EQ(W().myself_head, -1);
    // Without a head the body rows do nothing.
    Top()->select_ = 1;
    Decide();
    EXPECT_EQ(TopKind(), MENU);
}

}  // namespace
}  // namespace sweetshop::test
