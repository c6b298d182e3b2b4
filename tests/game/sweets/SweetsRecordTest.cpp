// The sweet record against bytes laid out by hand, field by field, and the
// reader on records from other players: cut short, too many combo slots,
// bad pieces, pieces appended to those held.

#include "framework/core/Exception.h"
#include "game/sweets/Sweets.h"
#include "tests/game/sweets/SweetsFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::Sweets;

// Big-endian fields of a given width, written without the stream writer.
struct Bytes {
    std::vector<uint8_t> v;
    // Pushes the highest byte first. The cast to unsigned makes the shift plain for negative
    // values too: -3 with width 2 becomes FF FD.
    Bytes& n(int64_t x, int width) {
        for (int k = width - 1; k >= 0; --k)
            v.push_back(uint8_t(uint64_t(x) >> (8 * k)));
        return *this;
    }
    Bytes& b(int64_t x) { return n(x, 1); }
    Bytes& s(int64_t x) { return n(x, 2); }
    Bytes& i(int64_t x) { return n(x, 4); }
    // The length takes four bytes and counts UTF-8 bytes, not characters, so "ab" needs 6 bytes in
    // all.
    Bytes& text(const std::string& t) {
        i(int64_t(t.size()));
        v.insert(v.end(), t.begin(), t.end());
        return *this;
    }
    Bytes& raw(const std::vector<uint8_t>& r) {
        v.insert(v.end(), r.begin(), r.end());
        return *this;
    }
};

// Several values test width and sign: 70000 does not fit in two bytes, -3 and the first month's -1
// are negative, and 200 is beyond a signed byte.
void FillStored(Sweets& sw) {
    sw.name_ = String(u"ab");
    sw.wayou_ = 1;
    sw.sucret_ = 2;
    sw.sweet_ = 4;
    sw.appearance_ = 300;
    sw.taste_ = 301;
    sw.appearanceMag_ = 12;
    sw.tasteMag_ = 13;
    sw.finalAppearance_ = 70000;
    sw.finalTaste_ = 70001;
    sw.defaultPrice_ = 245;
    sw.calory_ = 420;
    sw.temperature_ = -3;
    sw.appearanceBoost_ = 5;
    sw.tasteBoost_ = 6;
    sw.finalFlavor_ = 999;
    sw.flavor_ = 77;
    sw.tex_ = 200;  // one byte: back as -56
    sw.useItemAmount_ = 3;
    sw.sellPrice_ = 250;
    for (int m = 0; m < 12; ++m)
        sw.trendBoostMonth_[size_t(m)] = m == 0 ? -1 : m;
    sw.foodCost_ = 40;
    sw.totalSellMoney_ = 123456;
    sw.totalSellAmount_ = 789;
    sw.sucretKind_ = 5;
    sw.recipeId_ = 9;
    sw.haveOrder_ = 1;
    sw.recipeAvailable_ = true;
    sw.sellingNow_ = false;
    sw.bonusAppearance_ = 10000;
    sw.bonusTaste_ = 999;
    sw.bonusSellPrice_ = 50;
    sw.bonusFlavor_ = 9;
    sw.bonusPop_ = 7;
    sw.popChild_man_ = 1;
    sw.popChild_woman_ = 2;
    sw.popYoung_man_ = 3;
    sw.popYoung_woman_ = 4;
    sw.popElder_man_ = 5;
    sw.popElder_woman_ = 6;
    sw.month_ela = 2;
    sw.kyoukaAmount_ = 10;
    sw.kyoukaAmountVolume_ = 11;
    sw.kyoukaAmountTaste_ = 12;
    sw.kyoukaAmountFlavor_ = 13;
    sw.kyoukaAmountSweet_ = 14;
    sw.kyoukaAmountTex_ = 15;
    sw.kyoukaAmountTemper_ = 16;
    // One piece, so a record of this sweet ends with a piece count of 1 and a single piece record.
    sw.haveMaterial_.AddNew().Init(3);
}

// Items 2 to 59 of FillStored, as the table lays them out.
Bytes StoredFields() {
    // These fields take 95 bytes. The literals repeat the values of FillStored, so the two
    // functions have to change together.
    Bytes g;
    g.s(1).b(2).s(4).s(300).s(301).s(12).s(13);
    g.i(70000).i(70001).i(245);
    g.s(420).s(-3).s(5).s(6).i(999).s(77);
    g.b(200).b(3).i(250);
    // Month 0 stands apart from the loop because FillStored gives it -1, the single byte FF, and
    // not its index.
    g.b(-1);
    for (int m = 1; m < 12; ++m)
        g.b(m);
    g.s(40).i(123456).i(789);
    g.b(5).b(9).b(1).b(1).b(0);
    g.s(10000).s(999).s(50).s(9).b(7);
    g.b(1).b(2).b(3).b(4).b(5).b(6);
    g.b(2).b(10);
    g.b(11).b(12).b(13).b(14).b(15).b(16);
    return g;
}

Bytes Combos(const Sweets::ComboArray& slots) {
    Bytes g;
    // The slot count comes first, then one byte for each of the 23 slots, so the block takes 24
    // bytes.
    g.b(23);
    for (int32_t c : slots)
        g.b(c);
    return g;
}

TEST_F(SweetsTest, SweetRecordMatchesTheLayoutAndReadsBack) {
    Sweets sw;
    FillStored(sw);
    // The first and the last slot are set, so a shift by one in either direction would show.
    sw.haveCombo_[0] = 1;
    sw.haveCombo_[22] = 2;
    // Colours and top height are not in the record. They are worked out here to compare with what
    // the reader derives from the pieces.
    sw.CulcColor();
    sw.SetMostHeight();
    auto plate = Record(sw.haveMaterial_[0]);

    Bytes g;
    g.text("ab").raw(StoredFields().v).b(0).raw(Combos(sw.haveCombo_).v).b(1).raw(plate);
    EXPECT_EQ(Record(sw), g.v);
    // The name takes 6 bytes, the stored fields 95, the friend flag 1, the combos 24 and the piece
    // count 1, which makes 127 before the piece record.
    EXPECT_EQ(g.v.size(), size_t(127 + Material::RECORD_SIZE));
    // The sum walks from the name to the first month and comes to 51. A width changed earlier in
    // the record would move the FF byte away from there.
    const size_t month1 = 6 + 2 + 1 + 2 * 5 + 4 * 3 + 2 * 4 + 4 + 2 + 1 + 1 + 4;
    EXPECT_EQ(g.v[month1], 0xFF);

    Sweets back;
    // Filled before reading, to tell what the reader overwrites from what it leaves: the combo
    // slots must be replaced, the friend name must stay.
    back.friendName_ = String(u"own");
    back.haveCombo_.fill(4);
    ReadInto(back, g.v);
    EXPECT_EQ(U8(back.name_), "ab");
    EXPECT_EQ(back.tex_, -56);
    EXPECT_EQ(back.trendBoostMonth_[0], -1);
    EXPECT_EQ(back.trendBoostMonth_[11], 11);
    EXPECT_EQ(back.finalAppearance_, 70000);
    EXPECT_EQ(back.totalSellMoney_, 123456);
    EXPECT_EQ(back.temperature_, -3);
    EXPECT_EQ(back.kyoukaAmountTemper_, 16);
    EXPECT_EQ(back.popElder_woman_, 6);
    EXPECT_TRUE(back.recipeAvailable_);
    EXPECT_EQ(back.haveCombo_, sw.haveCombo_);
    EXPECT_EQ(U8(back.friendName_), "own");  // not in a record without friend data
    ASSERT_EQ(back.haveMaterial_.Size(), 1);
    EXPECT_EQ(back.haveMaterial_[0].id_, 3);
    // Derived values recomputed from the pieces read.
    EXPECT_EQ(back.colorW_, sw.colorW_);
    EXPECT_EQ(back.imageColor_, sw.imageColor_);
    EXPECT_EQ(back.mostHeight_, sw.mostHeight_);
    EXPECT_EQ(back.calory_over, back.calory_over_amount != 0);
    // Written again, the same bytes but the texture's kept low bits.
    EXPECT_EQ(Record(back), g.v);
}

TEST_F(SweetsTest, SweetRecordCarriesFriendNamesOnlyForAFriendsSweet) {
    Sweets sw;
    FillStored(sw);
    sw.friendSweets_ = true;
    sw.friendName_ = String(u"ﾄﾓ");
    sw.friendShopName_ = String(u"店x");
    Bytes g;
    // With the flag at 1, two texts stand between it and the combo block, the friend's name and
    // then the shop's. With 0 the combos follow at once.
    g.text("ab").raw(StoredFields().v).b(1).text("ﾄﾓ").text("店x");
    g.raw(Combos(sw.haveCombo_).v).b(1).raw(Record(sw.haveMaterial_[0]));
    EXPECT_EQ(Record(sw), g.v);

    Sweets back;
    ReadInto(back, g.v);
    EXPECT_TRUE(back.CheckFriendSweets());
    EXPECT_EQ(U8(back.GetFriendName()), "ﾄﾓ");
    EXPECT_EQ(U8(back.GetFriendShopName()), "店x");
}

TEST_F(SweetsTest, SweetRecordReadingAppendsPiecesAndKeepsSlotsOnNoCombos) {
    Sweets four;
    four.haveMaterial_.AddNew().Init(3);
    for (int id : {49, 9, 81})
        four.haveMaterial_.AddNew().Init(id);
    Bytes pieces;
    for (auto& p : four.haveMaterial_)
        pieces.raw(Record(p));

    Bytes g;
    // After the stored fields come the friend flag 0, the combo count 0 and the piece count 4.
    // With a combo count of 0 no slot follows, and the target keeps its own.
    g.text("").raw(StoredFields().v).b(0).b(0).b(4).raw(pieces.v);
    Sweets back;
    back.haveCombo_.fill(3);
    // Reading does not clear the list: this piece and the four read make five, with the old one
    // still in front. To hold only the record's pieces, a sweet must be empty before it is read
    // into.
    back.haveMaterial_.AddNew().Init(1);
    ReadInto(back, g.v);
    EXPECT_EQ(back.haveCombo_[0], 3);
    EXPECT_EQ(back.haveCombo_[22], 3);
    ASSERT_EQ(back.haveMaterial_.Size(), 5);
    EXPECT_EQ(back.haveMaterial_[0].id_, 1);
    EXPECT_EQ(back.haveMaterial_[4].id_, 81);

    // A negative piece count reads no piece.
    Bytes none;
    // -3 is written as the byte FD. The reader takes the count as signed, so it does not try to
    // read 253 pieces.
    none.text("").raw(StoredFields().v).b(0).b(0).b(-3);
    Sweets empty;
    ReadInto(empty, none.v);
    EXPECT_TRUE(empty.haveMaterial_.Empty());
}

TEST_F(SweetsTest, DamagedSweetRecordsFailAndKeepWhatWasRead) {
    Sweets one;
    one.haveMaterial_.AddNew().Init(3);
    const auto plate = Record(one.haveMaterial_[0]);
    const auto head = [] {
        Bytes g;
        g.text("ab").raw(StoredFields().v).b(0);
        return g;
    };

    // 24 combo slots: the 23 are filled, nothing past them, no piece read.
    Bytes many = head();
    // All 24 slots and a whole piece do follow, so the failure comes from the count and not from
    // running out of bytes.
    many.b(24);
    for (int k = 0; k < 24; ++k)
        many.b(1);
    many.b(1).raw(plate);
    Sweets a;
    EXPECT_THROW(ReadInto(a, many.v), core::IOException);
    EXPECT_EQ(a.haveCombo_[22], 1);
    EXPECT_TRUE(a.haveMaterial_.Empty());

    // A piece with a bad id is not kept; the pieces before it are.
    auto bad = plate;
    // This byte alone makes the id bad; the length and the other bytes stay those of the good
    // piece.
    bad[1] = 0x7F;
    Bytes badPiece = head();
    // No combos and two pieces. The good one comes first and is already in the list when the
    // second fails.
    badPiece.b(0).b(2).raw(plate).raw(bad);
    Sweets b;
    EXPECT_THROW(ReadInto(b, badPiece.v), core::IOException);
    EXPECT_EQ(b.haveMaterial_.Size(), 1);

    // Cut anywhere: the end-of-data error, the fields read so far kept.
    Bytes whole = head();
    whole.b(0).b(1).raw(plate);
    // The cuts leave nothing at all, end inside the four bytes of the name's length, end inside
    // the stored fields, or drop the very last byte. In the last case the piece is incomplete and
    // is not added.
    for (size_t cut : {size_t(0), size_t(3), size_t(20), whole.v.size() - 1}) {
        Sweets c;
        std::vector<uint8_t> part(whole.v.begin(), whole.v.begin() + ptrdiff_t(cut));
        EXPECT_THROW(ReadInto(c, part), core::Exception) << cut;
        EXPECT_TRUE(c.haveMaterial_.Empty()) << cut;
        // The name takes bytes 0 to 5, so it has been read in full by a cut at 20.
        if (cut >= 20) {
            EXPECT_EQ(U8(c.name_), "ab");
        }
    }

    // A name longer than the bytes left fails before taking them.
    Bytes huge;
    // Announces over two thousand million bytes of text with a single byte behind it, so the
    // length has to be compared with what is left before memory is taken for it.
    huge.i(0x7FFFFFF0).b(1);
    Sweets d;
    EXPECT_THROW(ReadInto(d, huge.v), core::Exception);
}

}  // namespace
}  // namespace sweetshop::test
