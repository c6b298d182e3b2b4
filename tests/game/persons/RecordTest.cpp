// The person record: bytes built here from a field table with the stream
// writer (so the layout is checked, not restated), round trips, the wrapping
// widths, the two mended widths, the lenient texts and damaged records.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/Character.h"
#include "game/state/AppData.h"
#include "tests/game/floor/FloorFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::StreamUtil;

// Builds a person record's bytes from field tables and holds them against what Human writes and
// reads. Sample joins the tables in stream order, sets a Human from them with Fill and produces
// the same person's bytes with Expected. Saved and Loaded run the real writer and reader, so
// either side can be compared with the table. OffsetOf walks the same table to find a byte to
// damage. Table order is therefore the layout: moving or resizing an entry shifts the offsets
// behind it.
enum class W { Byte, Short, Int, Float, Bool };

// A plain vector lets gtest compare and print the bytes.
std::vector<uint8_t> Vec(const core::ByteArray& a) {
    return std::vector<uint8_t>(a.data(), a.data() + a.Length());
}

// One field of the record: its width, the value the sample holds, and the
// person's field.
struct Field {
    const char* name;
    W width;
    // A double holds every int32_t without rounding, and the float samples 101.5 and 150.25 are
    // exact in binary, so the tests can compare with EXPECT_EQ.
    double value;
    std::function<double(const Human&)> get;
    std::function<void(Human&, double)> set;
};

// T is deduced from the member, so one setter form serves bool, integer and float fields; a bool
// becomes true for any nonzero value.
template <class T>
void Put(T& field, double v) {
    field = T(v);
}

// The member expression is both code and, through #EXPR, the entry's name. Later lookups compare
// that text, so renaming a member may also mean changing the strings in Fields, Expected and
// OffsetOf. A nested member such as likeSweets_.finalTaste_ keeps its dotted path as its name.
#define F(W_, V_, EXPR)                                                                     \
    Field {                                                                                 \
#EXPR, W::W_, double(V_),                                                           \
            [](const Human& h) { return double(h.EXPR); }, [](Human & h,                    \
                                                              double v) { Put(h.EXPR, v); } \
    }

// Fields 1..36, in order.
std::vector<Field> Head() {
    // These add up to 53 bytes. Field 37, haveSucretName_, is a text and has no entry; Expected
    // writes it after the last one here.
    return {
        F(Byte, 5, state_),
        F(Byte, 3, direction_),
        F(Byte, 12, id_),
        F(Byte, 2, type_),
        F(Float, 101.5, x_),
        F(Float, 150.25, y_),
        F(Short, 190, speed_),
        F(Short, 7, charge_),
        F(Bool, 0, flagClerk_),
        F(Int, 123456, frame_),
        F(Short, 999, satisfaction_),
        F(Byte, 3, haveAmount_),
        F(Byte, 2, nowUseOvenId_),
        F(Byte, 1, nowUseTableId_),
        F(Byte, 17, ovenInCount_),
        F(Bool, 1, haveDough_),
        F(Byte, 9, konekoneEndFrame_),
        F(Byte, 2, pickDoughFrame_),
        F(Byte, 3, openDir_),
        F(Bool, 1, haveDoughRare_),
        F(Byte, 4, sucretKind_),
        F(Bool, 1, nowCharging_),
        F(Byte, 5, nowChargingId_),
        F(Bool, 1, eatInFlag_),
        F(Short, 130, eatTime_),
        F(Bool, 1, eatInDrinkFlag_),
        F(Bool, 0, eatInDrinkFinishFlag_),
        F(Bool, 1, eatReserveFlag_),
        F(Byte, 2, drinkKind_),
        F(Byte, 3, haveUmbrella_),
        F(Bool, 1, haveSucretHalfPrice_),
        F(Bool, 0, haveChargeKago_),
        F(Short, -20, haveSucretTemperature_),
        F(Short, 4, haveSucretTex_),
        F(Short, 6, haveSucretSweet_),
        F(Short, 1800, haveSucretCalory_),
    };
}
// Fields 38..71.
std::vector<Field> Middle() {
    // Again 53 bytes. purchaseSweetsID_ holds 150 in one byte, which comes back as 150 only if
    // that byte is read as unsigned. Field 72, purchaseSweetsName_, follows as a text.
    return {
        F(Byte, 68, fukidashi_),
        F(Short, 40, fukidashiFrame_),
        F(Short, -1, fukidashiWait_),
        F(Byte, 6, pickShelfNowId_),
        F(Byte, 12, purchaseAmount_),
        F(Byte, 3, nowShelfID_),
        F(Byte, 10, nowChargeShelfId_),
        F(Byte, 2, nowEatTableID_),
        F(Bool, 1, lvUP_),
        F(Bool, 0, lvUPThisTurn_),
        F(Bool, 1, firstComeInShop_),
        F(Bool, 1, enterShopNow_),
        F(Bool, 0, goHomeNow_),
        F(Int, 15000, salary_),
        F(Int, 30000, contract_),
        F(Byte, 9, likePointThreshold_),
        F(Bool, 1, satisfyUpFlag_),
        F(Bool, 1, exist_),
        F(Byte, 4, pickSucretAmount_),
        F(Int, 1200, defaultMoney_),
        F(Int, 2450, sales_),
        F(Bool, 1, pickSucretFlag_),
        F(Byte, 2, pickSucretGenre_),
        F(Byte, 150, purchaseSweetsID_),
        F(Short, 320, money_lv_),
        F(Byte, 0, role_),
        F(Byte, 77, waitRegiNowCount_),
        F(Byte, 60, iamRegiNow_),
        F(Byte, 1, wait_stock_no_),
        F(Byte, 2, haveRareAmount),
        F(Byte, 8, regiWalk_),
        F(Short, 250, makingSpeed_),
        F(Bool, 0, carryNow_),
        F(Int, 480, purchaseSweets_),
    };
}
// Fields 73..91.
std::vector<Field> Visit() {
    // 21 bytes, so for a customer with empty texts Tail starts at 53 + 4 + 53 + 4 + 21 = 135.
    return {
        F(Short, 33, chargeCount_),     F(Bool, 1, dashNow_),
        F(Byte, 2, regiWaitCount_),     F(Byte, 11, regiBuyCount_),
        F(Byte, 3, pickCount_),         F(Bool, 0, goToRegiNow_),
        F(Bool, 1, fireNowYellow_),     F(Bool, 0, fireNowBlue_),
        F(Bool, 1, fireNowRed_),        F(Bool, 0, fireNowRainbow_),
        F(Byte, 2, showComeEvent_),     F(Bool, 1, requestDoneA_),
        F(Bool, 0, requestDoneB_),      F(Bool, 0, requestDoneC_),
        F(Bool, 1, requestDoneD_),      F(Bool, 1, male_),
        F(Byte, 5, comeAmountLimit_),   F(Byte, 3, comeAmountCount_),
        F(Short, 1234, comeAmountSum_),
    };
}
// Fields 92..94.
std::vector<Field> Boosts() {
    // A clerk's record only: three shorts, the 6 bytes between the customer's 189 and the clerk's
    // 195.
    return {F(Short, 11, item_boost_make), F(Short, 12, item_boost_speed),
            F(Short, 13, item_boost_charge)};
}
// Fields 95..103.
std::vector<Field> Tail() {
    // 14 bytes, at 135 to 148 in the empty customer record. The three likeSweets_ values belong to
    // a nested object but are written flat among the others.
    return {
        F(Byte, 1, eatReaction_),
        F(Short, 55, eatUpSatisfaction_),
        F(Short, 110, nowEatUpSatisfaction_),
        F(Byte, 70, eatResult_),
        F(Byte, 4, greatSuccessAmount_),
        F(Short, 300, likeSweets_.finalAppearance_),
        F(Short, 250, likeSweets_.finalTaste_),
        F(Short, 200, likeSweets_.finalFlavor_),
        F(Byte, 5, sugorokuNo_),
    };
}
#undef F

// Turns a width into the writer call for it. OffsetOf repeats the sizes as 1, 2 and 4, so a new
// width has to be added in both places.
void Write(java::io::OutputStream& os, const Field& f) {
    switch (f.width) {
        case W::Byte:
            StreamUtil::WriteByte(os, int32_t(f.value));
            break;
        case W::Short:
            StreamUtil::WriteShort(os, int32_t(f.value));
            break;
        case W::Int:
            StreamUtil::WriteInt(os, int32_t(f.value));
            break;
        case W::Float:
            StreamUtil::WriteFloat(os, float(f.value));
            break;
        case W::Bool:
            StreamUtil::WriteBoolean(os, f.value != 0);
            break;
    }
}

// The kind decides the id, the clerk flag and the optional parts: a clerk adds the boosts before
// Tail, a friend adds its id and array number at the very end.
enum class Kind { Customer, Clerk, Friend };

// A sample person of a kind and the record its bytes should be.
struct Sample {
    Kind kind = Kind::Customer;
    int32_t rows = 0;
    std::optional<std::string> name = std::string();  // haveSucretName_; nullopt is null
    std::string goods;                                // purchaseSweetsName_

    // Loaded has to be given this same id, since the reader refuses a record whose id_ differs
    // from the person's.
    int32_t Id() const { return kind == Kind::Friend ? 78 : kind == Kind::Clerk ? 4 : 12; }
    // Keeps stream order, with a clerk's boosts between Visit and Tail. The tables hold one fixed
    // value per field, so id_ and flagClerk_ are overwritten afterwards to suit the kind.
    std::vector<Field> Fields() const {
        std::vector<Field> all;
        for (auto part : {Head(), Middle(), Visit()})
            all.insert(all.end(), part.begin(), part.end());
        if (kind == Kind::Clerk)
            for (const Field& f : Boosts())
                all.push_back(f);
        for (const Field& f : Tail())
            all.push_back(f);
        for (Field& f : all) {
            if (std::string(f.name) == "id_")
                f.value = Id();
            if (std::string(f.name) == "flagClerk_")
                f.value = kind == Kind::Clerk;
        }
        return all;
    }
    // The cells differ from row to row, so a swapped row shows. Row 2, for example, is SCR_MOVE,
    // 12, -2, kScriptEmpty, which also covers a negative cell.
    static ScriptRow Row(int32_t i) { return {game::persons::SCR_MOVE, 10 + i, -i, kScriptEmpty}; }
    // The first five ids run from 157 to 161, above a signed byte's 127: read as signed, 161 would
    // come back as -95. The other fifteen are 127.
    static int32_t Material(int32_t i) { return i < 5 ? 157 + i : 127; }

    // Sets the state that Expected writes, but through the Human's own members. The two must be
    // changed together, as the shelf lists and friend numbers are spelled out in both.
    void Fill(Human& h) const {
        for (const Field& f : Fields())
            f.set(h, f.value);
        h.haveSucretName_ = name ? core::String::FromUtf8(*name) : core::String();
        h.purchaseSweetsName_ = core::String::FromUtf8(goods);
        // The reader is expected to choose the same capacity: 32 rows still fit the small one, 40
        // need 128.
        h.script_.capacity = rows > 32 ? 128 : 32;
        for (int32_t i = 0; i < rows; ++i)
            h.script_[i] = Row(i);
        h.scriptLength_ = rows;
        for (int32_t i = 0; i < 20; ++i)
            h.haveSweetsMaterialId_[size_t(i)] = Material(i);
        h.nowSeekShelfID_ = {3, 1, -1, -1, -1, -1, -1};
        h.nowTurnShelfLikePoint_ = {4, -1, 9, 0, 0, 100, -3};
        // Set for every kind, though only a friend's record carries the two numbers. A loaded
        // customer or clerk must show -1 instead, which RoundTrips checks.
        h.friendId_ = 987654;
        h.friendArrayNo_ = 6;
    }
    // Puts the record together without Human. The field runs are cut at the two texts; then come
    // rows, materials, the two shelf lists and, for a friend, five more bytes. Rows, cells and
    // materials are counted in a short, the shelf lists in a single byte.
    std::vector<uint8_t> Expected() const {
        auto os = core::New<java::io::ByteArrayOutputStream>();
        const std::vector<Field> all = Fields();
        size_t at = 0;
        // Continues from the shared cursor and stops after the named field. The name must lie
        // ahead of the cursor, or everything left is written at once. For a clerk the last call
        // takes the boosts along, as Fields has already placed them.
        auto through = [&](const char* last) {
            for (; at < all.size(); ++at) {
                Write(*os, all[at]);
                if (std::string(all[at].name) == last) {
                    ++at;
                    return;
                }
            }
        };
        // The length counts UTF-8 bytes, not characters: ケーキ is 3 characters but 9 bytes. Null is
        // a length of -1 with nothing after it, so it takes four bytes, just as an empty text
        // does.
        auto text = [&](const std::optional<std::string>& s) {
            if (!s) {
                StreamUtil::WriteInt(*os, -1);
                return;
            }
            StreamUtil::WriteInt(*os, int32_t(s->size()));
            for (char c : *s)
                StreamUtil::WriteByte(*os, int32_t(uint8_t(c)));
        };
        through("haveSucretCalory_");
        text(name);
        through("purchaseSweets_");
        text(goods);
        through("sugorokuNo_");
        StreamUtil::WriteShort(*os, rows);
        for (int32_t i = 0; i < rows; ++i) {
            // Each row carries its own cell count, so a row takes 2 + 4 * 4 = 18 bytes.
            StreamUtil::WriteShort(*os, 4);
            for (int32_t cell : Row(i))
                StreamUtil::WriteInt(*os, cell);
        }
        StreamUtil::WriteShort(*os, 20);
        for (int32_t i = 0; i < 20; ++i)
            StreamUtil::WriteByte(*os, Material(i));
        StreamUtil::WriteByte(*os, 7);
        for (int32_t s : {3, 1, -1, -1, -1, -1, -1})
            StreamUtil::WriteByte(*os, s);
        StreamUtil::WriteByte(*os, 7);
        for (int32_t p : {4, -1, 9, 0, 0, 100, -3})
            StreamUtil::WriteByte(*os, p);
        if (kind == Kind::Friend) {
            StreamUtil::WriteInt(*os, 987654);
            StreamUtil::WriteByte(*os, 6);
        }
        return Vec(os->ToByteArray());
    }
};

// The real writer's bytes, the counterpart to Expected.
std::vector<uint8_t> Saved(const Human& h) {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    h.Serialize(*os);
    return Vec(os->ToByteArray());
}

// A fresh person at the place of `id` reads the bytes.
core::Ref<Human> Loaded(const std::vector<uint8_t>& bytes, int32_t id, size_t* left = nullptr) {
    auto h = core::New<Human>();
    // The id has to be set first, because Deserialize compares the record's id_ with it.
    h->id_ = id;
    auto is = core::New<java::io::ByteArrayInputStream>(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
    h->Deserialize(*is);
    // Not reached when Deserialize throws. Callers start the variable at 99, so a 0 can only come
    // from here.
    if (left)
        *left = size_t(is->Available());
    return h;
}

using RecordTest = FloorTest;

// The lengths are spelled out by hand as a second check on the table itself. The fourth case is
// 189 bytes plus two rows of 18, 2 bytes of name and 9 of goods, 236 in all.
TEST_F(RecordTest, TheWriterFollowsTheLayoutAndItsLengths) {
    const struct {
        const char* name;
        Sample sample;
        size_t length;
    } cases[] = {
        {"customer", {Kind::Customer, 0, std::string(), ""}, 189},
        {"clerk", {Kind::Clerk, 0, std::string(), ""}, 195},
        {"friend", {Kind::Friend, 0, std::string(), ""}, 194},
        {"customer, two rows and texts",
         {Kind::Customer, 2, std::string("ab"), "ケーキ"},
         189 + 36 + 2 + 9},
        {"null goods name", {Kind::Customer, 1, std::nullopt, "x"}, 189 + 18 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> want = c.sample.Expected();
        EXPECT_EQ(want.size(), c.length);
        Human h;
        c.sample.Fill(h);
        EXPECT_EQ(Saved(h), want);
    }
    // haveSucretName_'s length sits behind fields 1..36 (53 bytes).
    const std::vector<uint8_t> null = Sample{Kind::Customer, 0, std::nullopt, ""}.Expected();
    EXPECT_EQ(std::vector<uint8_t>(null.begin() + 53, null.begin() + 57),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    // The null and the empty record are equally long, so only these four bytes tell them apart.
    const std::vector<uint8_t> empty = Sample{}.Expected();
    EXPECT_EQ(std::vector<uint8_t>(empty.begin() + 53, empty.begin() + 57),
              (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(RecordTest, RoundTrips) {
    for (Kind kind : {Kind::Customer, Kind::Clerk, Kind::Friend}) {
        // 32 is the last row count that fits the small script capacity, and 40 needs the large
        // one.
        for (int32_t rows : {0, 1, 32, 40}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", rows " << rows);
            const Sample s{kind, rows, std::string("名前"), "goods"};
            const std::vector<uint8_t> bytes = s.Expected();
            size_t left = 99;
            const core::Ref<Human> loaded = Loaded(bytes, s.Id(), &left);
            const Human& h = *loaded;
            EXPECT_EQ(left, 0u) << "the reader consumes exactly the record";
            for (const Field& f : s.Fields())
                EXPECT_EQ(f.get(h), f.value) << f.name;
            EXPECT_EQ(h.scriptLength_, rows);
            EXPECT_EQ(h.script_.capacity, rows > 32 ? 128 : 32);
            for (int32_t i = 0; i < rows; ++i)
                EXPECT_EQ(h.script_[i], Sample::Row(i)) << i;
            EXPECT_EQ(h.haveSucretName_.ToUtf8(), "名前");
            EXPECT_EQ(h.purchaseSweetsName_.ToUtf8(), "goods");
            EXPECT_EQ(h.haveSweetsMaterialId_[4], 161);
            EXPECT_EQ(h.haveSweetsMaterialId_[5], 127);
            EXPECT_EQ(h.nowTurnShelfLikePoint_[6], -3);
            EXPECT_EQ(h.friendId_, kind == Kind::Friend ? 987654 : -1);
            EXPECT_EQ(h.friendArrayNo_, kind == Kind::Friend ? 6 : -1);
            // A record without boosts must leave the person with 0 there.
            if (kind != Kind::Clerk) {
                EXPECT_EQ(h.item_boost_speed, 0);
            }
            // Saving the loaded person must give the same bytes again, which also covers elements
            // not checked one by one, such as the middle of the material and shelf lists.
            EXPECT_EQ(Saved(h), bytes);
        }
    }
}

// Each case saves one value and reads it back. A wrapped short loses 65536, so 40000 returns as
// -25536, and the like point 200 returns as 200 - 256 = -56. The wait count is held at 127
// instead: as a bare low byte, 128 would return as -128 and 256 as 0, the value of a wait not
// begun. The ids 128, 140 and 161 return unchanged because their byte is read as unsigned.
TEST_F(RecordTest, WidthsWrapExceptTheTwoMendedOnes) {
    const struct {
        const char* name;
        std::function<void(Human&)> set;
        std::function<int32_t(const Human&)> get;
        int32_t want;
    } cases[] = {
        {"like point 200 wraps", [](Human& h) { h.nowTurnShelfLikePoint_[2] = 200; },
         [](const Human& h) { return h.nowTurnShelfLikePoint_[2]; }, -56},
        {"no table survives", [](Human& h) { h.nowEatTableID_ = 127; },
         [](const Human& h) { return h.nowEatTableID_; }, 127},
        {"satisfaction past a short wraps", [](Human& h) { h.satisfaction_ = 40000; },
         [](const Human& h) { return h.satisfaction_; }, 40000 - 65536},
        {"visit count past a short wraps", [](Human& h) { h.comeAmountSum_ = 32768; },
         [](const Human& h) { return h.comeAmountSum_; }, -32768},
        {"liked appearance past a short wraps",
         [](Human& h) { h.likeSweets_.finalAppearance_ = 33000; },
         [](const Human& h) { return h.likeSweets_.finalAppearance_; }, 33000 - 65536},
        {"material 161 reads unsigned", [](Human& h) { h.haveSweetsMaterialId_[0] = 161; },
         [](const Human& h) { return h.haveSweetsMaterialId_[0]; }, 161},
        {"material 128", [](Human& h) { h.haveSweetsMaterialId_[19] = 128; },
         [](const Human& h) { return h.haveSweetsMaterialId_[19]; }, 128},
        {"main material 140", [](Human& h) { h.purchaseSweetsID_ = 140; },
         [](const Human& h) { return h.purchaseSweetsID_; }, 140},
        {"a wait not begun", [](Human& h) { h.waitRegiNowCount_ = 0; },
         [](const Human& h) { return h.waitRegiNowCount_; }, 0},
        {"a short wait", [](Human& h) { h.waitRegiNowCount_ = 127; },
         [](const Human& h) { return h.waitRegiNowCount_; }, 127},
        {"a wait of 128 keeps running", [](Human& h) { h.waitRegiNowCount_ = 128; },
         [](const Human& h) { return h.waitRegiNowCount_; }, 127},
        {"a wait of 256 keeps running", [](Human& h) { h.waitRegiNowCount_ = 256; },
         [](const Human& h) { return h.waitRegiNowCount_; }, 127},
        {"a wait near its limit", [](Human& h) { h.waitRegiNowCount_ = 1999; },
         [](const Human& h) { return h.waitRegiNowCount_; }, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Human h;
        // Starts from a person the reader accepts, so that a refusal or a changed value can only
        // come from the case's own field.
        Sample{}.Fill(h);
        c.set(h);
        // The sample's own id is passed on, or the reader would refuse the record.
        EXPECT_EQ(c.get(*Loaded(Saved(h), h.id_)), c.want);
    }
}

// The level-up cost has no field in the record, so a loaded clerk keeps what SetCharacterClerk
// gave it. The amounts added to speed, charge and making speed differ, so that a mix-up between
// them would show.
TEST_F(RecordTest, AClerkLoadsItsLevelAndSkillsButTheMasterLevelUpCost) {
    const game::data::Character master(4);
    Human clerk;
    clerk.id_ = 4;
    clerk.SetCharacterClerk(master);
    clerk.money_lv_ = 6;
    clerk.speed_ = master.speed_ + 40;
    clerk.charge_ = master.charge_ + 9;
    clerk.makingSpeed_ = master.makingSpeed_ + 30;
    clerk.lvUpCost_ = master.lvUpCost_ * 3;  // what the level-up left

    // Loaded can't be used here, as it starts from a plain person: lvUpCost_ and orgSpeed_ must be
    // there from the master before the record is read.
    Human fresh;
    fresh.id_ = 4;
    fresh.SetCharacterClerk(master);
    const std::vector<uint8_t> record = Saved(clerk);
    auto is = core::New<java::io::ByteArrayInputStream>(
        core::ByteArray::CopyOf(record.data(), int32_t(record.size())));
    fresh.Deserialize(*is);
    EXPECT_EQ(fresh.money_lv_, 6);
    EXPECT_EQ(fresh.speed_, master.speed_ + 40);
    EXPECT_EQ(fresh.charge_, master.charge_ + 9);
    EXPECT_EQ(fresh.makingSpeed_, master.makingSpeed_ + 30);
    EXPECT_EQ(fresh.lvUpCost_, master.lvUpCost_);
    // The original speed stays at the master's value while speed_ holds the raised one.
    EXPECT_EQ(fresh.orgSpeed_, master.speed_);
}

TEST_F(RecordTest, AnUndecodableTextReadsEmptyCountsOnceAndTheRestStillReads) {
    std::vector<uint8_t> bytes = Sample{Kind::Customer, 1, std::string("ab"), ""}.Expected();
    // The name's length lies at 53 to 56, its two bytes at 57 and 58. The length stays 2, so the
    // reader must still step over both.
    bytes[57] = 0;  // both of the text's bytes NUL: no decoding is usable
    bytes[58] = 0;
    // A reference into the shared context, zeroed first because earlier reads may have counted
    // there.
    auto& errors = game::state::AppData::Context().useReadStringError;
    errors = 0;
    size_t left = 99;
    const core::Ref<Human> loaded = Loaded(bytes, 12, &left);
    const Human& h = *loaded;
    EXPECT_EQ(h.haveSucretName_.ToUtf8(), "");
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(left, 0u);
    // The first field behind the bad text: its sample value 68 shows that the reader is still in
    // step.
    EXPECT_EQ(h.fukidashi_, 68);
    EXPECT_EQ(h.scriptLength_, 1);
}

// The offset of a field in the sample customer's record (texts empty).
size_t OffsetOf(const std::string& name) {
    // Sums the widths in front of the named field, plus 4 for the length of each text already
    // passed: fukidashi_ is at 53 + 4 = 57, sugorokuNo_ at 148. This holds only for a customer
    // whose texts are empty. An unknown name fails the test and gives 0.
    size_t at = 0;
    for (const Field& f : Sample{}.Fields()) {
        if (f.name == name)
            return at;
        at += f.width == W::Byte || f.width == W::Bool ? 1 : f.width == W::Short ? 2 : 4;
        if (std::string(f.name) == "haveSucretCalory_" || std::string(f.name) == "purchaseSweets_")
            at += 4;
    }
    ADD_FAILURE() << name;
    return 0;
}

TEST_F(RecordTest, DamagedRecordsAreRefused) {
    const Sample base{Kind::Customer, 2, std::string(), ""};
    const std::vector<uint8_t> good = base.Expected();
    // Behind field 103 (sugorokuNo_ at 148): rows, materials, seek lists.
    const size_t rowsAt = OffsetOf("sugorokuNo_") + 1;
    // With two rows of 18 bytes, rowsAt is 149, materialsAt 187, seekAt 209 and pointsAt 217.
    const size_t materialsAt = rowsAt + 2 + 2 * 18;
    const size_t seekAt = materialsAt + 2 + 20;
    const size_t pointsAt = seekAt + 8;
    const struct {
        const char* what;
        const char* field;  // named in the message
        size_t at;
        // Written over the good record from `at` on. Shorts are big-endian, so {0, 129} is a count
        // of 129 and {0xFF, 0xFF} is -1.
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"state_", "state_", OffsetOf("state_"), {21}},
        {"direction_", "direction_", OffsetOf("direction_"), {5}},
        {"id_ of another place", "id_", OffsetOf("id_"), {13}},
        {"nowUseOvenId_", "nowUseOvenId_", OffsetOf("nowUseOvenId_"), {4}},
        {"nowUseTableId_", "nowUseTableId_", OffsetOf("nowUseTableId_"), {0xFE}},
        {"nowChargingId_", "nowChargingId_", OffsetOf("nowChargingId_"), {7}},
        {"drinkKind_", "drinkKind_", OffsetOf("drinkKind_"), {3}},
        {"haveUmbrella_", "haveUmbrella_", OffsetOf("haveUmbrella_"), {5}},
        {"fukidashi_ 67", "fukidashi_", OffsetOf("fukidashi_"), {67}},
        {"fukidashi_ 69", "fukidashi_", OffsetOf("fukidashi_"), {69}},
        {"pickShelfNowId_", "pickShelfNowId_", OffsetOf("pickShelfNowId_"), {7}},
        {"nowShelfID_", "nowShelfID_", OffsetOf("nowShelfID_"), {0x80}},
        {"nowChargeShelfId_", "nowChargeShelfId_", OffsetOf("nowChargeShelfId_"), {8}},
        {"nowEatTableID_", "nowEatTableID_", OffsetOf("nowEatTableID_"), {4}},
        {"pickSucretGenre_", "pickSucretGenre_", OffsetOf("pickSucretGenre_"), {3}},
        {"purchaseSweetsID_", "purchaseSweetsID_", OffsetOf("purchaseSweetsID_"), {162}},
        {"role_", "role_", OffsetOf("role_"), {3}},
        {"rows above 128", "script rows", rowsAt, {0, 129}},
        {"negative rows", "script rows", rowsAt, {0xFF, 0xFF}},
        {"a row of 3 cells", "script cells", rowsAt + 2, {0, 3}},
        {"a row of 5 cells", "script cells", rowsAt + 2 + 18, {0, 5}},
        {"material id 200", "haveSweetsMaterialId_", materialsAt + 2 + 3, {200}},
        {"8 seek shelves", "nowSeekShelfID_ count", seekAt, {8}},
        {"8 like points", "nowTurnShelfLikePoint_ count", pointsAt, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that a record has one damaged place and the message can
        // only be about that.
        std::vector<uint8_t> bad = good;
        for (size_t i = 0; i < c.bytes.size(); ++i)
            bad[c.at + i] = c.bytes[i];
        // Only a core::IOException that names the field counts as a refusal. Another type of
        // exception leaves the loop and fails the test.
        try {
            Loaded(bad, 12);
            ADD_FAILURE() << "loaded";
        } catch (const core::IOException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("person record: ") + c.field),
                      std::string::npos)
                << e.what();
        }
    }
    // What the writer can produce for these fields loads.
    for (int32_t v : {-1, 0, 6}) {
        // -1 is stored as 0xFF and has to be read as signed. For nowChargingId_ 6 is the upper
        // end, as 7 is refused above.
        std::vector<uint8_t> ok = good;
        ok[OffsetOf("nowShelfID_")] = uint8_t(v);
        ok[OffsetOf("nowChargingId_")] = uint8_t(v);
        EXPECT_NO_THROW(Loaded(ok, 12)) << v;
    }
    // A record cut short ends the read with the stream's failure.
    for (size_t cut : {size_t(0), size_t(50), good.size() - 1}) {
        // The cuts leave nothing at all, stop inside the first 53 bytes, or drop just the last
        // like point.
        const std::vector<uint8_t> shorter(good.begin(), good.begin() + ptrdiff_t(cut));
        EXPECT_ANY_THROW(Loaded(shorter, 12)) << cut;
    }
}

TEST_F(RecordTest, MoreThanTwentyMaterialIdsReadOnlyTwenty) {
    // The count is checked before each read, so a count of 21 reads the
    // twenty ids and the seek list right behind them.
    std::vector<uint8_t> bytes = Sample{}.Expected();
    const size_t materialsAt = OffsetOf("sugorokuNo_") + 1 + 2;
    // The low byte of the big-endian count, raised from 20 to 21 with no id added. This sample has
    // no rows, so the count lies directly behind the row count.
    bytes[materialsAt + 1] = 21;
    size_t left = 99;
    const core::Ref<Human> loaded = Loaded(bytes, 12, &left);
    const Human& h = *loaded;
    EXPECT_EQ(h.haveSweetsMaterialId_[19], 127);
    // A 21st read would take the seek list's count of 7 for an id and put everything after it out
    // of step.
    EXPECT_EQ(left, 0u);
}

}  // namespace
}  // namespace sweetshop::test
