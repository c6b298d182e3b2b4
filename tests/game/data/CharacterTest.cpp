// The person master table: the pool, the load steps, friend rows, clerks and
// the like tables.
#include "game/data/Character.h"

#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/data/MasterFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Character;
using game::data::CharacterPool;
using game::state::WorldState;
using game::sweets::WorldSweets;

using PersonTest = MasterTest;

// A person's place in the pool is also the id, so a row put in or taken out anywhere but at the
// end shifts the ids after it and fails the loop below.
TEST_F(PersonTest, PoolHoldsEveryRowInIdOrderWithTheEmptyRowLast) {
    Character::InitCharacter();
    const auto& pool = CharacterPool::Get().charas_;
    ASSERT_EQ(pool.size(), 86u);
    for (size_t i = 0; i < pool.size(); ++i)
        EXPECT_EQ(pool[i].id_, int32_t(i));
    const Character& empty = pool[85];
    EXPECT_TRUE(empty.name_.IsNull());
    EXPECT_TRUE(empty.male_);
    EXPECT_EQ(empty.head_, 5);
    EXPECT_EQ(empty.bodyUpper_, 5);
    EXPECT_EQ(empty.bodyLower_, 5);
    EXPECT_EQ(empty.speed_, 180);
    EXPECT_EQ(empty.lvUpCost_, 6000);
    EXPECT_EQ(empty.requestLvD_, 30);
    EXPECT_EQ(empty.likeSweets_.tex_, 3);  // an empty sweet's
    // The base's id is hidden and stays -1 for persons.
    EXPECT_EQ(static_cast<const game::sweets::BaseData&>(empty).id_, -1);
}

// Clerks hold ids 1 to 20, so 0 and 21 sit on either side of that range. 75 is a friend row and 85
// the empty row.
TEST_F(PersonTest, NonClerkRowsEndWithoutWageOrFee) {
    for (int32_t id : {0, 21, 40, 61, 74, 75, 85}) {
        const Character c(id);
        EXPECT_EQ(c.salary_, 0) << id;
        EXPECT_EQ(c.contract_, 0) << id;
    }
}

TEST_F(PersonTest, RowsKeepTheirOddValues) {
    struct Case {
        int32_t id, head, initial, speed, money, calory, temperature, flavor;
        const char* name;
    };
    // Row 68's money, 65536, is one more than an unsigned 16-bit field can hold. Narrowing money_
    // to that width would turn it into 0.
    for (const Case& c : {
             Case{0, 1, 1, 180, 7, 2000, 10, 2, "その０"},
             Case{21, 21, 21, 190, 700, 2000, 10, 2, "玉川たまお"},
             Case{61, 61, 61, 180, 1800, 2000, 10, 2, "林檎りんか"},
             Case{68, 68, 68, 290, 65536, 2000, 10, 2, "ﾄｳﾞｪﾙくん8号"},
             Case{72, 100, 72, 190, 5000, 3000, 5, 2, "ｸﾞﾙﾒﾓﾁﾎﾟﾝ"},
             Case{74, 103, 74, 190, 900000, 18000, 3, 0, "秘山ひしょ子"},
         }) {
        const Character ch(c.id);
        EXPECT_EQ(ch.head_, c.head) << c.id;
        // GetHead(true) is not head_: row 72 stores head 100 but answers 72 here, and row 74
        // stores 103 but answers 74. GetHead(false) gives 72 its stored 100.
        EXPECT_EQ(ch.GetHead(true), c.initial) << c.id;
        EXPECT_EQ(ch.speed_, c.speed) << c.id;
        EXPECT_EQ(ch.money_, c.money) << c.id;
        EXPECT_EQ(ch.likeSweets_.calory_, c.calory) << c.id;
        EXPECT_EQ(ch.likeSweets_.temperature_, c.temperature) << c.id;
        EXPECT_EQ(ch.likeSweets_.flavor_, c.flavor) << c.id;
        EXPECT_EQ(ch.likePointThreshold_, 6) << c.id;
        EXPECT_EQ(U8(ch.name_), c.name) << c.id;
        EXPECT_EQ(ch.direction_, Character::DIRECTION_RIGHT) << c.id;
    }
    EXPECT_EQ(Character(72).GetHead(false), 100);
    EXPECT_EQ(Character(72).GetHead(true), 72);
}

TEST_F(PersonTest, EveryOpenNameIsWritten) {
    // The loop stops at 74 because ids from 75 take their name from a friend slot of the world,
    // which may still be empty.
    for (int32_t id = 1; id <= 74; ++id) {
        const Character c(id);
        if (id == 17 || id == 18)
            EXPECT_EQ(U8(c.name_), "") << id;
        else
            EXPECT_FALSE(U8(c.name_).empty()) << id;
    }
}

TEST_F(PersonTest, SpecialCustomersNeedPopularity) {
    const Character c(72);
    EXPECT_EQ(c.needPopChild_man_, 600);
    EXPECT_EQ(c.needPopYoung_woman_, 255);
    EXPECT_EQ(c.needPopElder_woman_, 400);
    EXPECT_EQ(Character(74).needPopElder_man_, 2000);
    // Row 70 is the counterexample: its threshold is 0.
    EXPECT_EQ(Character(70).needPopChild_man_, 0);
}

TEST_F(PersonTest, FriendRowsCopyTheWorldsSlotWhenBuilt) {
    // A friend's id is 75 plus the slot number, so slot 2 belongs to person 77. The slot and its
    // sweet have to be filled before the row is constructed, since the constructor does the
    // copying.
    auto& slot = WorldState::Get().friends_[2];
    slot.name = core::String(u"ともだち");
    slot.head = 40;
    slot.upper = 41;
    slot.lower = 42;
    auto& liked = *WorldSweets::Get().friendSweets_[2];
    liked.finalAppearance_ = 300;
    liked.imageColor_ = 4;
    liked.sucretKind_ = 7;
    liked.tex_ = 6;  // not copied

    const Character f(77);
    EXPECT_EQ(f.id_, 77);
    EXPECT_FALSE(f.male_);
    EXPECT_EQ(U8(f.name_), "ともだち");
    EXPECT_EQ(f.head_, 40);
    EXPECT_EQ(f.bodyUpper_, 41);
    EXPECT_EQ(f.bodyLower_, 42);
    // The slot's head, 40, does not come back from GetHead(true), which answers the id instead.
    EXPECT_EQ(f.GetHead(true), 77);
    EXPECT_EQ(f.money_, 0);
    EXPECT_EQ(f.likeSweets_.finalAppearance_, 300);
    EXPECT_EQ(f.likeSweets_.imageColor_, 4);
    EXPECT_EQ(f.likeSweets_.tex_, 3);

    // An empty slot is copied as it stands.
    const Character empty(75);
    EXPECT_EQ(U8(empty.name_), "");
    // A friend row from an unfilled slot differs from the empty row 85: its head and lower body
    // are -1 where row 85 has 5, and it is not male. Code that uses these numbers as an index has
    // to expect the -1.
    EXPECT_EQ(empty.head_, -1);
    EXPECT_EQ(empty.bodyLower_, -1);
    EXPECT_FALSE(empty.male_);
}

TEST_F(PersonTest, FriendsLikedKindIsReadLive) {
    auto& sweet = *WorldSweets::Get().friendSweets_[0];
    sweet.sucretKind_ = 4;
    // The pool is filled while the kind is still 4. The 11 expected after the change shows that
    // the answer comes from the world's sweet and not from a copy taken here.
    Character::InitCharacter();
    EXPECT_EQ(Character::GetCharaLikeType(75), 4);
    sweet.sucretKind_ = 11;
    EXPECT_EQ(Character::GetCharaLikeType(75), 11);
    EXPECT_EQ(Character::GetCharaLikeType(76), 0);
    EXPECT_EQ(Character::GetFriendLikeSucretKind(10), 0);
}

TEST_F(PersonTest, FlagBitsWrapAtThirtyTwo) {
    Character c(1);
    c.FlagOn(0);
    // Bit numbers count modulo 32: 35 lands on bit 3, which with bit 0 makes 1 + 8 = 9. C++ leaves
    // a shift of a 32-bit value by 32 or more, or by a negative count, undefined, so the number
    // must be reduced before the shift.
    c.FlagOn(35);
    EXPECT_TRUE(c.Check(3));
    EXPECT_EQ(c.flag_, 0b1001);
    // Clears the bit that was set as 35, so Check(35) turns false while bit 0 stays.
    c.FlagOff(3);
    EXPECT_FALSE(c.Check(35));
    EXPECT_TRUE(c.Check(0));
    c.FlagOn(31);
    // -1 wraps to bit 31.
    EXPECT_TRUE(c.Check(-1));
}

TEST_F(PersonTest, ClerksAndLikesAnswerFromOneTable) {
    struct Case {
        const char* what;
        int32_t got, want;
    };
    // Zero is both a real value and the answer for an id outside a table. Clerk 1 costs 0 to
    // contract and so does 21, who is no clerk, so a caller cannot tell the two apart by the
    // number.
    for (const Case& c : {
             Case{"contract 1", Character::GetClerkContract(1), 0},
             Case{"contract 9", Character::GetClerkContract(9), 0},
             Case{"contract 2", Character::GetClerkContract(2), 600},
             Case{"contract 20", Character::GetClerkContract(20), 1600000},
             Case{"contract 21", Character::GetClerkContract(21), 0},
             Case{"salary 0", Character::GetClerkSalary(0), 0},
             Case{"salary 1", Character::GetClerkSalary(1), 400},
             Case{"salary 17", Character::GetClerkSalary(17), 0},
             Case{"kind 25", Character::GetCharaLikeType(25), 0},
             Case{"kind 52", Character::GetCharaLikeType(52), 0},
             Case{"kind 26", Character::GetCharaLikeType(26), 5},
             Case{"kind 74", Character::GetCharaLikeType(74), 25},
             Case{"kind 20", Character::GetCharaLikeType(20), 0},
             Case{"icon 25", Character::GetCharaLikeTypeFromIconId(25), 0},
             Case{"icon 0", Character::GetCharaLikeTypeFromIconId(0), 29},
             Case{"icon 24", Character::GetCharaLikeTypeFromIconId(24), 54},
             Case{"sweet 21", Character::GetCharaLikeSweet(21), 0},
             Case{"sweet 24", Character::GetCharaLikeSweet(24), 6},
             Case{"colour 21", Character::GetCharaLikeColor(21), 1},
             Case{"colour 75", Character::GetCharaLikeColor(75), 0},
             Case{"tex 21", Character::GetCharaLikeTex(21), 3},
         })
        EXPECT_EQ(c.got, c.want) << c.what;
    // Kind 25, the one person 74 likes, borrows the name of material 0. Kind 26 is past the last
    // name and gives an empty text.
    EXPECT_EQ(U8(Character::GetNameFromKind(25)), U8(game::sweets::Material::GetName(0)));
    EXPECT_EQ(U8(Character::GetNameFromKind(26)), "");
    EXPECT_EQ(U8(Character::GetSkillCaption(13)), "何かが起こる…");
    EXPECT_EQ(U8(Character::GetSkillCaption(17)), "");
}

TEST_F(PersonTest, ClerkRowsKeepTheirLooksAndCosts) {
    const Character c10(10), c11(11), c19(19), c17(17), c1(1);
    EXPECT_EQ(c10.GetHead(true), 2);
    // Neither head number of a clerk follows from the id: clerk 10 stores 10 but answers 2 to
    // GetHead(true), and clerk 11 stores 9.
    EXPECT_EQ(c10.head_, 10);
    EXPECT_EQ(c11.GetBodyLower(true), 1);
    EXPECT_EQ(c11.head_, 9);
    EXPECT_EQ(c19.lvUpCost_, 6000);
    EXPECT_EQ(c19.salary_, 500000);
    EXPECT_EQ(c17.salary_, 0);
    EXPECT_EQ(U8(c11.lastName_), "テス");
    // A last name can be null, as here, while clerk 11 has one.
    EXPECT_TRUE(c1.lastName_.IsNull());
    EXPECT_EQ(c1.lvUpCost_, 5000);
    // The threshold is 0 for this clerk, against 6 in the customer rows tested above.
    EXPECT_EQ(c1.likePointThreshold_, 0);
    EXPECT_EQ(c1.money_, 0);
    EXPECT_EQ(U8(c1.inComment_), "あああ");
    EXPECT_EQ(c1.likeSweets_.tex_, 0);  // the like tables cover clerks too
}

TEST_F(PersonTest, TableRowsAreServedByReferenceAndFriendRowsBuilt) {
    Character scratch;
    const Character& r = Character::Row(30, scratch);
    // Addresses are compared, not values: an equal copy built in scratch would fail. Asking again
    // must give the same row.
    EXPECT_EQ(&r, Character::TableRow(30));
    EXPECT_EQ(&Character::Row(30, scratch), &r);
    WorldState::Get().friends_[0].head = 9;
    const Character& f = Character::Row(75, scratch);
    // For a friend the result is scratch itself, so it lasts only as long as scratch does and
    // changes with whatever is next written there. Its head is therefore checked before scratch is
    // passed on again.
    EXPECT_EQ(&f, &scratch);
    EXPECT_EQ(f.head_, 9);
    // An id below the table is kept as given, neither clamped nor replaced by the empty row's 85.
    EXPECT_EQ(Character::Row(-4, scratch).id_, -4);
    // Friend ids have no table row, so a caller of TableRow must test for null, while Row gives a
    // reference for them too.
    EXPECT_EQ(Character::TableRow(80), nullptr);
}

}  // namespace
}  // namespace sweetshop::test
