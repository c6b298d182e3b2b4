// The person model: first values, the reset, binding to master rows, the
// shared tables and the values every person shares.

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "framework/core/ByteArrayOutputStream.h"
#include "game/data/Character.h"
#include "game/floor/HumanTables.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Character;
namespace tables = game::floor::tables;

using HumanTest = FloorTest;

// Checks the values a Human starts with and what each way of refilling one keeps or replaces.
// InitInstance resets a part and leaves the script alone, ResetToNew brings back all fields,
// SetCharacter and SetCharacterClerk take their values from a master row, and CopyHuman hands a
// chosen set to another Human. Further cases cover how a float position becomes whole pixels and
// how the bounding box is built on it. The last ones check the shared tables and FloorShared,
// whose values live and end with the WorldState and so must be fetched again after a reset.
TEST_F(HumanTest, AFreshPersonHasTheGameFirstValues) {
    const Human h;
    struct Case {
        const char* field;
        int64_t got, want;
    };
    // The fields have different integer types, so they are widened to int64_t to share one table,
    // and the name tells which one failed. "None" is not one value here: most ids use -1, but
    // nowEatTableID_ uses 127 and beforeNowShelfID_ uses 9999, so a check for a negative id would
    // miss those two.
    const Case cases[] = {
        {"money_lv_", h.money_lv_, 1},
        {"state_", h.state_, Human::STATE_MOVE},
        {"nowEatTableID_", h.nowEatTableID_, 127},
        {"beforeNowShelfID_", h.beforeNowShelfID_, 9999},
        {"frame_", h.frame_, -1},
        {"pickShelfNowId_", h.pickShelfNowId_, -1},
        {"nowUseOvenId_", h.nowUseOvenId_, -1},
        {"nowUseTableId_", h.nowUseTableId_, -1},
        {"nowChargingId_", h.nowChargingId_, -1},
        {"friendId_", h.friendId_, -1},
        {"friendArrayNo_", h.friendArrayNo_, -1},
        {"fukidashi_", h.fukidashi_, -1},
        {"head_", h.head_, -1},
        {"buyNeedLikePoint_", h.buyNeedLikePoint_, 3},
        {"clerkResetCount_", h.clerkResetCount_, 30},
        {"like_1_x", h.like_1_x, 9999},
        {"like_4_kind", h.like_4_kind, -1},
        {"scriptLength_", h.scriptLength_, 0},
        {"script capacity", h.script_.capacity, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.field;
    // An unused effect slot is marked in two ways: effect_ and effectWait_ hold kScriptEmpty,
    // while effectFrame_ holds -1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(h.effect_[size_t(i)], kScriptEmpty);
        EXPECT_EQ(h.effectValue_[size_t(i)], 0);
        EXPECT_EQ(h.effectFrame_[size_t(i)], -1);
        EXPECT_EQ(h.effectWait_[size_t(i)], kScriptEmpty);
    }
    // All 32 rows of a new script are zeros, not kScriptEmpty. That marker comes in when AddScript
    // fills the arguments it was not given, so scriptLength_ and not a row's content tells whether
    // the row is in use.
    for (int32_t r = 0; r < 32; ++r)
        EXPECT_EQ(h.script_[r], (ScriptRow{0, 0, 0, 0})) << "row " << r;
    for (int32_t s : h.nowSeekShelfID_)
        EXPECT_EQ(s, -1);
    EXPECT_EQ(h.purchaseSweetsName_.ToUtf8(), "");
    EXPECT_FALSE(h.haveSucretName_.IsNull());
}

TEST_F(HumanTest, InitInstanceResetsThePersonButNotItsScript) {
    Human h;
    h.AddScript(game::persons::SCR_WAIT, 5);
    h.exist_ = true;
    h.money_lv_ = 40;
    h.effect_[2] = 1;
    h.nowEatTableID_ = 2;
    h.satisfaction_ = 800;
    h.nowShelfID_ = 4;  // not among the reset fields
    // InitInstance is a partial reset. nowShelfID_ and the queued script survive it, so a caller
    // who wants a person with nothing left over needs ResetToNew.
    h.InitInstance();
    EXPECT_FALSE(h.exist_);
    EXPECT_EQ(h.money_lv_, 1);
    EXPECT_EQ(h.effect_[2], kScriptEmpty);
    EXPECT_EQ(h.nowEatTableID_, 127);
    EXPECT_EQ(h.satisfaction_, 0);
    EXPECT_EQ(h.nowShelfID_, 4);
    EXPECT_EQ(h.scriptLength_, 1);
    // AddScript was given a single argument, 5; the two columns left over are filled with
    // kScriptEmpty.
    EXPECT_EQ(h.script_[0], (ScriptRow{SCR_WAIT, 5, kScriptEmpty, kScriptEmpty}));
}

// A person handed out again (a notice's figure) is made new in place: every
// field as a new person has it, in the saved record and out of it, in every
// group and in its three sweets, with nothing of the customer it was.
TEST_F(HumanTest, APersonMadeNewAgainIsANewOneInEveryField) {
    const Character customer(30);
    // From here to the reset, values are put in that a new person does not have, in the plain
    // fields, the strings, the arrays and all three sweets. A group left untouched would pass the
    // comparison even if ResetToNew skipped it.
    Human used;
    used.SetCharacter(customer);
    used.AddScript(game::persons::SCR_WAIT, 5);
    // A second command dirties row 1 as well. The table below checks that row's argument besides
    // the length, since setting the length to 0 would by itself leave the old commands in place.
    used.AddScript(game::persons::SCR_WAIT, 6);
    used.SetEffect(Human::EFFECT_USE_MONEY, 100, 2);
    used.effectBurst_.emplace_back(1, 3, 10, 20, 20, true);
    used.exist_ = true;
    used.money_lv_ = 40;
    used.x_ = 55;
    used.direction_ = Human::DIRECTION_LEFT;
    used.showFriendMark_ = 9;
    used.inComment_ = core::String(u"いらっしゃい");
    used.fukidashi_ = 4;
    used.nowEatTableID_ = 2;
    used.haveChargeKago_ = true;
    used.like_1_x = 3;
    used.flash_ = 8;
    used.purchaseSweetsName_ = core::String(u"ケーキ");
    used.nowSeekShelfID_[3] = 5;
    used.likeSweets_.haveCombo_[2] = 3;
    used.shelf_sweets.name_ = core::String(u"他の菓子");
    used.shelf_sweets.haveMaterial_.AddNew();
    used.shelf_sweets.effectCombo_.resize(3);
    used.likesweets.sellPrice_ = 10;
    used.likesweets.trendBoostMonth_[4] = 2;
    used.ResetToNew();

    const Human fresh;
    // Turns a person into the bytes of its saved record. Comparing the two records covers each
    // saved field without naming it, so a newly saved field is covered as soon as Serialize writes
    // it.
    auto saved = [](const Human& h) {
        auto os = core::New<java::io::ByteArrayOutputStream>();
        h.Serialize(*os);
        const core::ByteArray bytes = os->ToByteArray();
        return std::vector<uint8_t>(bytes.data(), bytes.data() + bytes.Length());
    };
    EXPECT_EQ(saved(used), saved(fresh));
    struct Case {
        const char* field;
        int64_t got, want;
    };
    // The table reaches the fields one by one, which covers those that the saved record does not
    // hold. Most rows compare with a fresh Human and not with a number, so a changed first value
    // needs no change there.
    const Case cases[] = {
        {"id_", used.id_, fresh.id_},
        {"flagCustomer_", used.flagCustomer_, fresh.flagCustomer_},
        {"chara_ bound", used.chara_ != nullptr, false},
        {"speed_", used.speed_, fresh.speed_},
        {"scriptLength_", used.scriptLength_, 0},
        {"script row 1", used.script_[1][1], fresh.script_[1][1]},
        {"effect_[0]", used.effect_[0], fresh.effect_[0]},
        {"effectBurst_", int64_t(used.effectBurst_.size()), 0},
        {"exist_", used.exist_, false},
        {"money_lv_", used.money_lv_, 1},
        {"direction_", used.direction_, fresh.direction_},
        {"showFriendMark_", used.showFriendMark_, fresh.showFriendMark_},
        {"inComment_ null", used.inComment_.IsNull(), fresh.inComment_.IsNull()},
        {"fukidashi_", used.fukidashi_, -1},
        {"nowEatTableID_", used.nowEatTableID_, 127},
        {"haveChargeKago_", used.haveChargeKago_, false},
        {"like_1_x", used.like_1_x, fresh.like_1_x},
        {"flash_", used.flash_, 0},
        {"nowSeekShelfID_[3]", used.nowSeekShelfID_[3], -1},
        {"defaultMoney_", used.defaultMoney_, fresh.defaultMoney_},
        {"likeSweets_ tex_", used.likeSweets_.tex_, fresh.likeSweets_.tex_},
        {"likeSweets_ combos", used.likeSweets_.haveCombo_[2], 0},
        {"shelf_sweets pieces", used.shelf_sweets.haveMaterial_.Size(), 0},
        {"shelf_sweets particles", int64_t(used.shelf_sweets.effectCombo_.size()), 0},
        {"likesweets sellPrice_", used.likesweets.sellPrice_, fresh.likesweets.sellPrice_},
        {"likesweets trend month", used.likesweets.trendBoostMonth_[4], -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.field;
    EXPECT_EQ(used.name_.view(), fresh.name_.view());
    EXPECT_EQ(used.purchaseSweetsName_.view(), fresh.purchaseSweetsName_.view());
    EXPECT_EQ(used.shelf_sweets.name_.view(), fresh.shelf_sweets.name_.view());
    // ElementAt throws for the first place, so the pieces are really gone and not just hidden
    // behind a size of 0.
    EXPECT_THROW(used.shelf_sweets.haveMaterial_.ElementAt(0), std::out_of_range);
}

TEST_F(HumanTest, BindingACustomerAndAClerk) {
    const Character customer(30), clerk(3);
    Human c;
    // Binding a customer takes the id from the master row as well, so it needs no id set
    // beforehand, unlike the clerk below.
    c.SetCharacter(customer);
    EXPECT_EQ(c.id_, 30);
    EXPECT_TRUE(c.flagCustomer_);
    EXPECT_FALSE(c.flagClerk_);
    EXPECT_EQ(c.speed_, customer.speed_);
    EXPECT_EQ(c.defaultMoney_, customer.money_);
    EXPECT_EQ(c.head_, customer.GetHead(false));
    EXPECT_EQ(c.likeSweets_.finalAppearance_, customer.likeSweets_.finalAppearance_);
    EXPECT_EQ(c.likeSweets_.tex_, customer.likeSweets_.tex_);
    EXPECT_EQ(c.requestLvD_, customer.requestLvD_);

    Human k;
    k.id_ = 3;  // set by whoever builds the roster
    // A level set before the binding has to survive it: SetCharacterClerk fills in the clerk's
    // values from the row but leaves money_lv_ at 7.
    k.money_lv_ = 7;
    k.SetCharacterClerk(clerk);
    EXPECT_EQ(k.id_, 3);
    EXPECT_TRUE(k.flagClerk_);
    // The row's charge goes into both charge_ and orgCharge_, so the two are equal right after
    // binding.
    EXPECT_EQ(k.charge_, clerk.charge_);
    EXPECT_EQ(k.orgCharge_, clerk.charge_);
    EXPECT_EQ(k.lvUpCost_, clerk.lvUpCost_);
    EXPECT_EQ(k.direction_, Human::DIRECTION_DOWN);
    EXPECT_EQ(k.money_lv_, 7);

    Human copy;
    k.item_boost_speed = 12;
    k.exist_ = true;
    // The copy goes from k into the argument. It takes the current values, such as the boost of 12
    // set after the binding, but it is no full clone: charge_ stays 0 in the copy, so code working
    // on a copy cannot rely on it.
    k.CopyHuman(copy);
    EXPECT_EQ(copy.id_, 3);
    EXPECT_TRUE(copy.flagClerk_ && copy.exist_);
    EXPECT_EQ(copy.item_boost_speed, 12);
    EXPECT_EQ(copy.head_, k.head_);
    EXPECT_EQ(copy.charge_, 0);  // not among the copied fields
}

TEST_F(HumanTest, DrawPositionTruncatesTowardZero) {
    // Truncation differs from rounding down below zero: -0.5 gives 0 and not -1, -3.7 gives -3 and
    // not -4. In C++ converting a float that does not fit an int32_t is undefined, so the large
    // values have to be held at the limits and NaN has to be turned into 0 by explicit code.
    const struct {
        float x;
        int32_t want;
    } cases[] = {{12.9f, 12},
                 {-0.5f, 0},
                 {-3.7f, -3},
                 {0.0f, 0},
                 // saved positions can be anything: the truncation saturates
                 {1e12f, INT32_MAX},
                 {-1e12f, INT32_MIN},
                 {std::nanf(""), 0}};
    for (const auto& c : cases) {
        Human h;
        h.x_ = c.x;
        h.y_ = c.x;
        EXPECT_EQ(h.GetDrawX(), c.want) << c.x;
        EXPECT_EQ(h.GetDrawY(), c.want) << c.x;
    }
    EXPECT_TRUE(Human().Visible());
}

// The character set's first animation (two frames, their union 8 x 12 from
// (-4, -12)) placed at the truncated position; nothing to place gives zeros.
TEST_F(HumanTest, BoundingRectIsTheFirstAnimationAtTheDrawPosition) {
    Human h;
    h.x_ = 12.9f, h.y_ = -0.5f;
    h.frame_ = 1;
    // A reference to the slot in the game context, so the sets assigned below are the ones
    // GetBoundingRect reads.
    auto& head = game::state::GameContext::Current().resHead_;
    EXPECT_EQ(h.GetBoundingRect(), (std::array<int32_t, 4>{})) << "no set";
    head = SpriteSets::Make(4);
    EXPECT_EQ(h.GetBoundingRect(), (std::array<int32_t, 4>{})) << "no first animation";
    // Animation 1 alone is not enough. The box comes from animation 0, and while that one is
    // missing the answer stays four zeros.
    SpriteSets::Put(*head, 1, SpriteSets::Cells(1, 30, 30));
    EXPECT_EQ(h.GetBoundingRect(), (std::array<int32_t, 4>{})) << "only a later animation";
    // Key 0 spans x -3 to 3 and y -10 to 0; key 1 spans x -4 to 4 and y -12 to -4. Together they
    // span x -4 to 4 and y -12 to 0, which is 8 by 12 from (-4, -12). The union is used although
    // frame_ is 1, so the box does not change size from frame to frame.
    SpriteSets::Put(*head, 0,
                    "frames 2\nlayer\nkey 0 tex=0 x=-3 y=-10 w=6 h=10\n"
                    "key 1 tex=0 x=-4 y=-12 w=8 h=8\n");
    EXPECT_EQ(h.GetBoundingRect(), (std::array<int32_t, 4>{12 - 4, -12, 8, 12}));
    // The position is truncated before the offset is added: -7.8 becomes -7, then -7 - 4 = -11.
    // Adding first would give -11.8 and could round to another pixel.
    h.x_ = -7.8f, h.y_ = 150.2f;
    EXPECT_EQ(h.GetBoundingRect(), (std::array<int32_t, 4>{-7 - 4, 150 - 12, 8, 12}));
}

TEST_F(HumanTest, SharedTablesAndConstants) {
    // One head offset for each of the 113 frames of the cooking cycle. The drawing indexes this
    // table with the wrapped frame, so its size and the length of the cycle have to change
    // together.
    EXPECT_EQ(tables::cookHeadZureY.size(), 113u);
    EXPECT_EQ(tables::cookHeadZureY[0], 0);
    EXPECT_EQ(tables::cookHeadZureY[1], 1);
    EXPECT_EQ(tables::cookHeadZureY[6], 0);
    EXPECT_EQ(tables::cookHeadZureY[112], 1);
    EXPECT_EQ(tables::cookHeadZureY[106], 0);
    EXPECT_EQ(tables::cookHeadZureY[107], 1);
    EXPECT_EQ(tables::cookHeadZureY[73], 0);
    EXPECT_EQ(tables::cookHeadZureY[74], 1);
    EXPECT_EQ(tables::buyZureX[3], 3);
    EXPECT_EQ(tables::buyZureX[89], 4);
    EXPECT_EQ(tables::buyZureY[2], -3);
    EXPECT_EQ(tables::buyZureY[89], -4);
    // A row of seekOrders starts at its own number and wraps after 6: row 3 reads 3, 4, 5, 6 and
    // goes on with 0, 1, 2, so each shelf number still comes up once.
    EXPECT_EQ(tables::seekOrders[0], (std::array<int32_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(tables::seekOrders[3], (std::array<int32_t, 7>{3, 4, 5, 6, 0, 1, 2}));
    EXPECT_EQ(FUKIDASHI_HAYASUGITA, 66);
    EXPECT_EQ(FUKIDASHI_MADAKANA, 68);
    EXPECT_EQ(SCR_DENDOU_SAITEN, 31);
    EXPECT_EQ(SCR_GO_TABLE_AND_EAT, 27);
    EXPECT_EQ(LIKE_KIND_ALL, 16);
}

TEST_F(HumanTest, SharedValuesLiveWithTheWorldAndResetWithIt) {
    FloorShared& s = FloorShared::Get();
    EXPECT_EQ(s.EFFECT_FRAME, (std::array<int32_t, 2>{20, 1}));
    EXPECT_EQ(s.dendou_bonus_amount_, 0);
    s.dendou_bonus_amount_ = 50;
    s.like_added_3 = true;
    s.sousouCount_ = 4;
    WorldState::Reset();
    // The values are fetched again instead of read through s, because s refers to the world that
    // the reset has replaced.
    FloorShared& fresh = FloorShared::Get();
    EXPECT_EQ(fresh.dendou_bonus_amount_, 0);
    EXPECT_FALSE(fresh.like_added_3);
    EXPECT_EQ(fresh.sousouCount_, 0);
}

TEST_F(HumanTest, TheSharedRandomSourceFollowsTheFixedSeedSwitch) {
    // The switch has to be on before the reset, because the shared random source is made with the
    // world and takes its seed then.
    java::util::JRandom::SetFix(true);
    WorldState::Reset();
    const int32_t a = FloorShared::Get().random_.NextInt();
    WorldState::Reset();
    const int32_t b = FloorShared::Get().random_.NextInt();
    // The switch is global, so it is turned off again before the checks and later cases get
    // ordinary seeds.
    java::util::JRandom::SetFix(false);
    EXPECT_EQ(a, b);
    // With the switch on, the source starts like one seeded with 0. This pins the seed itself and
    // not just that two worlds agree.
    EXPECT_EQ(a, java::util::JRandom(0).NextInt());
}

}  // namespace
}  // namespace sweetshop::test
