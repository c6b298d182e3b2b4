// The blob table: its order and steps as data, and golden bytes written by
// hand from the record's layouts.

#include <set>

#include "game/screen/LabBoard.h"

#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using game::save::Blobs;
using game::save::Codec;
using game::save::EntryOf;

// Big-endian bytes, written out by hand.
struct Golden {
    std::vector<uint8_t> b;
    // Keeps the low 32 bits, highest byte first: 300 gives 00 00 01 2C and -1 gives four FF bytes.
    // Returning *this lets a whole layout be written as one chain.
    Golden& I(int64_t v) {
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(uint64_t(v) >> s));
        return *this;
    }
    // The same with all 64 bits, eight bytes.
    Golden& L(int64_t v) {
        for (int s = 56; s >= 0; s -= 8)
            b.push_back(uint8_t(uint64_t(v) >> s));
        return *this;
    }
    // Keeps the low 16 bits: 70000 is 0x11170 and goes out as 11 70.
    Golden& S(int32_t v) {
        b.push_back(uint8_t(v >> 8));
        b.push_back(uint8_t(v));
        return *this;
    }
    // Keeps the low 8 bits: 200 gives C8, 300 gives 2C, -6 gives FA.
    Golden& B(int32_t v) {
        b.push_back(uint8_t(v));
        return *this;
    }
};

class BlobTableTest : public SaveTest {
  protected:
    // Writes one slot from the running game through its table entry. The slot must have an entry;
    // the carried slots have none.
    std::vector<uint8_t> Blob(int32_t slot) {
        const BlobEntry* e = EntryOf(slot);
        EXPECT_NE(e, nullptr) << slot;
        return Vec(GameSave::WriteBlob(*app_, *e));
    }
    // Reads bytes through the slot's entry into the running world.
    void Read(int32_t slot, const std::vector<uint8_t>& bytes) {
        // The counters, tables and coin history are locals that end with the call, so for those
        // slots a test can see only whether the read throws. The world, held world, shop, sweets
        // and install list are the live ones and keep what was read.
        game::save::Counters c;
        game::save::GameTables t;
        game::state::CoinHistory coins;
        game::save::Target target;
        target.world = &WorldState::Get();
        target.held = &HeldWorld::Get();
        target.shop = &game::data::ShopObjects::Get();
        target.sweets = &game::sweets::WorldSweets::Get();
        target.counters = &c;
        target.tables = &t;
        target.coins = &coins;
        target.installs = &app_->installList_;
        ByteArray a = ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
        EntryOf(slot)->read(target, *Reader(a));
    }
};

TEST_F(BlobTableTest, OrderAndStepsAreTheSaveOrder) {
    // The save order, which is also the load order; 61 is last.
    const std::vector<int32_t> saveOrder = {
        97, 98, 0,  1,  3,  8,  4,  5,  2,  6,  7,  38, 59, 58, 60, 9,  10, 37, 41, 42, 43, 44, 92,
        90, 91, 96, 86, 87, 88, 89, 11, 12, 13, 14, 15, 16, 17, 54, 55, 56, 57, 19, 20, 21, 39, 40,
        51, 22, 36, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 93, 33, 34, 35, 52, 72, 73, 74, 75, 76,
        77, 78, 79, 80, 81, 82, 83, 84, 85, 62, 63, 64, 65, 68, 69, 70, 71, 94, 95, 99, 61};
    // One step per entry, in the order above. Steps never go down but may repeat: slots 98 and 0
    // share step 2, and 41 to 44 share step 18. No entry starts at 59 or 61.
    const std::vector<int32_t> steps = {
        1,  2,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 18, 18, 18, 19,
        20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 34, 34, 34, 35, 36, 37, 38, 39,
        40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 58, 58, 58, 58,
        58, 58, 60, 60, 60, 60, 60, 60, 60, 62, 62, 62, 62, 62, 62, 62, 62, 63, 64, 65, 65};
    ASSERT_EQ(Blobs().size(), 90u);
    std::vector<int32_t> slots, gotSteps;
    for (const BlobEntry& e : Blobs()) {
        slots.push_back(e.slot);
        gotSteps.push_back(e.step);
    }
    EXPECT_EQ(slots, saveOrder);
    EXPECT_EQ(gotSteps, steps);
    // The carried ten and the rebuilt ninety make up the hundred slots.
    std::set<int32_t> all(slots.begin(), slots.end());
    for (int32_t s : game::save::kCarriedSlots) {
        EXPECT_EQ(EntryOf(s), nullptr) << s;
        all.insert(s);
    }
    // A slot both carried and rebuilt would be counted once and leave the set short of 100.
    EXPECT_EQ(all.size(), 100u);
    EXPECT_EQ(*all.rbegin(), 99);
}

TEST_F(BlobTableTest, CountersBoardGameAndTripSettingHaveTheirFixedBytes) {
    Game();
    // One long and eight ints, 40 bytes. The long has eight different bytes, so a wrong byte order
    // cannot go unnoticed.
    app_->SetCounterValues({0x0102030405060708, 2999, 7, 10, 12, 3, 40, 1000, -5});
    EXPECT_EQ(Blob(97),
              (Golden().L(0x0102030405060708).I(2999).I(7).I(10).I(12).I(3).I(40).I(1000).I(-5).b));

    WorldState& w = WorldState::Get();
    w.sugorokuNow_ = true;
    w.sugorokuFrame_ = 0x11223344;
    w.nowSugorokuMasu_ = 200;  // a byte field keeps its low bits
    w.sugorokuHatenaAllRandomMinus_ = 1;
    w.sugorokuTimeEla_ = -1;
    w.diceStock_ = {1, 2, 3, 4, 5, -6};
    w.sugorokuJPMapSafe_ = {true, false, false, false, false, true};
    w.tempRestUpMetalVal_ = 9;
    Golden board;
    // The square is the single byte at offset 22, where 200 becomes C8. The out-of-range test
    // further down patches this same layout by offset.
    board.I(1).B(1).B(0).I(0x11223344).I(200).I(0).I(0).B(200);
    board.I(0).I(-1).I(0).I(0).I(0);
    board.B(0).B(0).B(1).B(0).B(0);
    board.B(0).B(0).B(0).I(-1).B(0);
    // The six stock dice, offsets 56 to 61; the -6 ends as FA.
    board.B(1).B(2).B(3).B(4).B(5).B(-6);
    board.I(0).B(0);
    board.B(1).B(0).B(0).B(0).B(0).B(1);
    board.I(0).I(0).I(0).B(0).B(0).I(0).I(0).I(9);
    ASSERT_EQ(board.b.size(), 99u);
    EXPECT_EQ(Blob(94), board.b);

    HeldWorld& h = HeldWorld::Get();
    // Several values are too wide on purpose, to pin down how they are cut. Of planNow_ only the
    // first element is stored, so a 9 in the bytes would mean that a wrong one was taken.
    w.prepareMakeTresureResult_ = -2;
    h.thisPlaceId_ = 300;
    h.thisPlanTime_ = 70000;
    h.planNow_ = {5, 9, 9, 9, 9, 9, 9};
    w.moveSucret1_recipeId = 1;
    w.moveSucret2_recipeId = -1;
    w.moveSucret3_recipeId = 95;
    const std::vector<uint8_t> setting =
        Golden().I(1).B(-2).B(300).S(70000).B(5).B(1).B(-1).B(95).b;
    ASSERT_EQ(setting.size(), 12u);
    EXPECT_EQ(Blob(91), setting);
    // Read back, the byte fields come back signed and cut to their bits.
    Read(91, setting);
    // 300 is 0x12C; its low byte 2C is 44.
    EXPECT_EQ(h.thisPlaceId_, 44);
    EXPECT_EQ(h.thisPlanTime_, 70000 - 65536);
    EXPECT_EQ(w.prepareMakeTresureResult_, -2);
}

// A run saved in jackpot mode with a question-mark result armed goes on
// after the load with the same landings.
TEST_F(BlobTableTest, ABoardSavedInItsMiddleGoesOnWithTheSameLandings) {
    namespace lab = game::screen;
    Game();
    // Takes chance out, so that the two plays below can differ only through the state they start
    // from.
    GameContext::Current().randomScript_ = [](int32_t) { return 0; };
    WorldState& w = WorldState::Get();
    lab::SugorokuInit();
    w.sugorokuNow_ = true;
    w.tiyokoPointNorma_ = 9999;
    w.SetFlag(game::state::Flag::FLAG_FIRST_STOP_JP);
    w.zureMasuScrollTempSum_ = w.zureMasuScrollAll_ = 600;
    w.sugorokuHatenaAllRandomPlus_ = 1;
    w.sugorokuJpPoint_ = 5;
    lab::UpdateSugoroku();  // jackpot mode with six dice
    lab::AddSugorokuDiceStock(2);
    for (int32_t i = 0; i < 40; ++i)
        lab::UpdateSugoroku();  // a jackpot move under way
    const std::vector<uint8_t> saved = Blob(94);
    // Plays eight more dice, 120 updates each, and notes the points and the standing square after
    // each one, 16 numbers in all.
    auto play = [&] {
        std::vector<int32_t> seen;
        for (int32_t die : {3, 1, 4, 1, 5, 6, 2, 6}) {
            lab::AddSugorokuDiceStock(die);
            for (int32_t i = 0; i < 120; ++i)
                lab::UpdateSugoroku();
            seen.push_back(w.tiyokoHavePoint_);
            seen.push_back(lab::StandingSquare());
        }
        return seen;
    };
    // The first play goes on from the live state and leaves jackpot mode. Finding that mode again
    // after the read therefore shows that it came from the saved bytes.
    const std::vector<int32_t> first = play();
    ASSERT_FALSE(lab::CheckJpModeNowIs());
    lab::SugorokuInit();
    Read(94, saved);
    EXPECT_TRUE(lab::CheckJpModeNowIs());
    EXPECT_TRUE(w.sugorokuHatenaAllRandomPlus_);
    EXPECT_EQ(play(), first);
    // Ends the fixed script, which is held by the current context and not by this test.
    GameContext::Current().randomScript_ = nullptr;
}

// Saved values outside what a run reaches make the record damaged rather
// than index the board out of range.
TEST_F(BlobTableTest, ABoardBlockOutOfRangeIsRefused) {
    Game();
    game::screen::SugorokuInit();
    const std::vector<uint8_t> good = Blob(94);
    ASSERT_EQ(good.size(), 99u);
    // The untouched block must read without an error, so each refusal below is due to its patched
    // bytes.
    Read(94, good);
    // bytes overwrite the block from offset at. The length stays 99, so no case fails merely for
    // running short.
    struct Case {
        size_t at;
        std::vector<uint8_t> bytes;
        const char* field;
    };
    // Read as big-endian signed numbers, the patches are: square 50 and -1, move length 256, frame
    // 27, time -2, scroll -1 and jackpot scroll INT32_MIN. The dice, jackpot points and jackpot
    // dice are single bytes.
    const Case cases[] = {
        {22, {50}, "square"},
        {22, {0xFF}, "negative square"},
        {48, {7}, "die walked"},
        {56, {7}, "die in the stock"},
        {66, {6}, "jackpot points"},
        {85, {7}, "jackpot dice"},
        {27, {0, 0, 0, 27}, "frame"},
        {23, {0, 0, 1, 0}, "move length"},
        {51, {0xFF, 0xFF, 0xFF, 0xFE}, "time"},
        {31, {0xFF, 0xFF, 0xFF, 0xFF}, "scroll"},
        {73, {0x80, 0, 0, 0}, "jackpot scroll"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + std::ptrdiff_t(c.at));
        EXPECT_THROW(Read(94, bad), core::IOException) << c.field;
    }
}

TEST_F(BlobTableTest, AStakedRecipeMustBeOneOfTheBox) {
    Game();
    auto& box = game::sweets::WorldSweets::Get().allRecipe_;
    // Two recipes make 0 and 1 the ids of the box. Below, -1 passes as no recipe, while 2, one
    // past the end, and -5 are refused.
    box.assign(2, nullptr);
    for (auto& r : box) {
        r = core::New<game::sweets::Sweets>();
        r->recipeAvailable_ = true;
    }
    game::sweets::Sweets& lab = HeldWorld::Get().tempKyoukaSweets;
    lab.ResetToNew();
    lab.AddMaterial(0);
    lab.AddMaterial(0);
    for (const auto& [id, ok] : {std::pair{1, true}, {-1, true}, {2, false}, {-5, false}}) {
        lab.recipeId_ = id;
        // The writer stores the bad ids as they are; the check belongs to the read.
        const std::vector<uint8_t> bytes = Blob(93);
        if (ok)
            EXPECT_NO_THROW(Read(93, bytes)) << id;
        else
            EXPECT_THROW(Read(93, bytes), core::IOException) << id;
    }
}

TEST_F(BlobTableTest, EmptyListsAwardPairsAndTheCoinHistory) {
    Game();
    WorldState::Get().Part<game::data::ShopObjects>().doughStock_.clear();
    // An empty list is stored as a count of 0, four bytes, and not as a blob of no bytes, which
    // most readers refuse.
    for (int32_t slot : {14, 15, 17, 95, 2, 6, 10, 37})
        EXPECT_EQ(Blob(slot), Golden().I(0).b) << slot;

    GameContext& ctx = AppData::Context();
    for (int32_t i = 0; i < 13; ++i) {
        ctx.allAwardResult_[size_t(i)] = i;
        ctx.allAwardResultScore_[size_t(i)] = -i * 1000;
    }
    Golden awards;
    awards.I(13);
    // Rank and score alternate, so the blob is 4 + 13 * 8 = 108 bytes.
    for (int32_t i = 0; i < 13; ++i)
        awards.I(i).I(-i * 1000);
    EXPECT_EQ(Blob(36), awards.b);

    auto& coins = app_->GetCoinHistory();
    coins.PushBack(game::state::CoinEntry{1000, 3, 0, 5});
    coins.PushBack(std::nullopt);
    coins.PushBack(game::state::CoinEntry{-1, 12, 5, 2});
    Golden history;
    history.I(3);
    // A present entry is a 0 byte, the number of longs and the four longs: 1 + 4 + 32 = 37 bytes.
    // A null entry is the single byte 1.
    history.B(0).I(4).L(1000).L(3).L(0).L(5);
    history.B(1);
    history.B(0).I(4).L(-1).L(12).L(5).L(2);
    ASSERT_EQ(history.b.size(), 4u + 37 + 1 + 37);
    EXPECT_EQ(Blob(99), history.b);
}

TEST_F(BlobTableTest, TimelinesGoThroughTheTripsOwnForm) {
    Game();
    auto& list = HeldWorld::Get().allMoveSellOccurenece_;
    EXPECT_EQ(Blob(37), Golden().I(0).b);
    for (int32_t i = 0; i < 3; ++i) {
        auto e = core::New<game::trip::MoveSellOccurence>();
        // Past the 32-bit range, so a release time cut to an int would show.
        e->releaseTime_ = 5'000'000'000 + 300 * i;
        e->placeID_ = 7;
        e->kind_ = i == 0 ? 34 : 32;
        e->random_small = 2;
        e->comeCustomerId_ = i * 5;
        e->boostTitleCustomer_ = i == 2 ? 6 : 0;
        list.push_back(e);
    }
    const std::vector<uint8_t> stored = Blob(37);
    list.clear();
    Read(37, stored);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]->releaseTime_, 5'000'000'600);
    EXPECT_EQ(list[2]->placeID_, 7);
    EXPECT_EQ(list[2]->comeCustomerId_, 10);
    EXPECT_EQ(list[2]->boostTitleCustomer_, 6);
    // The test never assigns random_middle. The expected 2 + 6 + 8 = 16 follows from the event's
    // kind, 32.
    EXPECT_EQ(list[1]->random_middle, 32 % 3 + 6 + 8);
    // Writing what was read gives the same bytes, so nothing stored was lost on the way.
    EXPECT_EQ(Blob(37), stored);
}

TEST_F(BlobTableTest, ListReadersFollowTheirForms) {
    Game();
    WorldState& w = WorldState::Get();
    // flags: only the byte 1 is true; n = 0 keeps the values.
    w.availList_.fill(true);
    // Three values are given, so element 3 keeps the true it was filled with.
    Read(1, Golden().I(3).B(1).B(2).B(0).b);
    EXPECT_TRUE(w.availList_[0]);
    EXPECT_FALSE(w.availList_[1]);
    EXPECT_FALSE(w.availList_[2]);
    EXPECT_TRUE(w.availList_[3]);
    Read(1, Golden().I(0).b);
    EXPECT_TRUE(w.availList_[3]);
    // bytes come back signed.
    Read(13, Golden().I(1).B(0xFF).b);
    EXPECT_EQ(w.eatTableAvailable[0], -1);
    // repeated: the last one stays, none keeps the value.
    Read(51, Golden().I(2).I(1).I(2).I(3).I(4).b);
    EXPECT_EQ(w.getTresureMedal_, 3);
    EXPECT_EQ(w.getDendouMedal_, 4);
    w.nowConcourId_ = 11;
    Read(33, Golden().I(0).b);
    EXPECT_EQ(w.nowConcourId_, 11);

    // A count of 163 is refused against the target's length before the missing elements are
    // noticed, hence the index error. INT32_MAX on a growing list fails on the bytes left. In slot
    // 99 the first blob ends inside an entry's longs, and the second announces three longs where
    // an entry has four.
    struct Bad {
        int32_t slot;
        std::vector<uint8_t> bytes;
        const char* kind;
    } bad[] = {
        {1, Golden().I(163).b, "IndexOutOfRangeException"},
        {1, Golden().I(-1).b, "IOException"},
        {12, Golden().I(2).B(1).b, "EOFException"},
        {14, Golden().I(INT32_MAX).b, "EOFException"},
        {99, Golden().I(2).B(0).I(4).L(1).b, "EOFException"},
        {99, Golden().I(1).B(0).I(3).L(1).L(2).L(3).b, "IOException"},
        {58, std::vector<uint8_t>(290, 1), "EOFException"},
    };
    for (const Bad& c : bad) {
        // Caught by hand, since the exact class name is compared and not just the base type.
        try {
            Read(c.slot, c.bytes);
            ADD_FAILURE() << "slot " << c.slot << " read";
        } catch (const core::Exception& e) {
            EXPECT_STREQ(e.ClassName(), c.kind) << "slot " << c.slot;
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
