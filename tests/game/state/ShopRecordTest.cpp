// The shop record friends see: the row's fields in order, the blob byte
// for byte, and the blob read back through the friend set-up's reader.

#include "framework/net/GameDataRecord.h"
#include "game/save/ShopRecord.h"
#include "tests/game/state/FriendFixture.h"

namespace sweetshop::test {
namespace {

using game::save::GameStartParts;
using game::save::ShopRecord;

// Sets up one known shop, then checks what ShopRecord builds from it: the blob's bytes, the row's
// fields and what ReadFriendShop makes of the blob. The constructor writes partly into the
// process-wide WorldState and WorldSweets and partly into the fixture's app_, because BuildBlob
// draws on both. Each case starts from those values and changes what it needs before building. The
// last case goes the other way and sets a friend from an entry with an empty name and blob.
class ShopRecordTest : public FriendTest {
  protected:
    ShopRecordTest() {
        WorldState& w = WorldState::Get();
        // Each -1 becomes two 0xFF bytes, which gives the six that open the expected blob.
        w.myself_head = w.myself_upper = w.myself_lower = -1;
        auto sweet = core::New<game::sweets::Sweets>();
        sweet->sweet_ = 6;
        sweet->tex_ = 2;
        game::sweets::WorldSweets::Get().myselfSweets = sweet;
        // entrance, pillars, eaves, inner shop, flower bed, shutter, table, roof
        app_->SetInteriorGenkan(1);
        // All eight interior values differ, so two parts written in swapped places would show. The
        // inner shop's 8 sits out of numeric order on purpose: the blob must read 1, 2, 3, 8, 4,
        // 5, 6, 7.
        app_->SetInteriorHashira(2);
        app_->SetInteriorHisashi(3);
        app_->SetInteriorInnerShop(8);
        app_->SetInteriorKadan(4);
        app_->SetInteriorShutter(5);
        app_->SetInteriorTable(6);
        app_->SetInteriorYane(7);
    }
    static std::vector<uint8_t> Vec(const core::ByteArray& b) {
        return std::vector<uint8_t>(b.begin(), b.end());
    }
};

TEST_F(ShopRecordTest, TheBlobIsWrittenInTheOrderFriendsRead) {
    // AddDendouPoint adds to the total, so the difference is passed to land on exactly 0x01020304.
    // Its four distinct bytes make the high-byte-first order visible.
    app_->AddDendouPoint(0x01020304 - app_->GetDendouPoint());
    // The sweet's part comes from the sweet's own writer.
    auto os = core::New<java::io::ByteArrayOutputStream>();
    game::sweets::WorldSweets::Get().myselfSweets->Serialize(*os);
    const std::vector<uint8_t> sweet = Vec(os->ToByteArray());
    std::vector<uint8_t> golden = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04};
    golden.insert(golden.end(), sweet.begin(), sweet.end());
    // One byte for each interior part.
    for (uint8_t b : {1, 2, 3, 8, 4, 5, 6, 7})
        golden.push_back(b);
    const core::ByteArray blob = ShopRecord::BuildBlob(*app_);
    EXPECT_EQ(Vec(blob), golden);

    const auto read = GameStartParts::ReadFriendShop(blob);
    EXPECT_EQ(read.head, -1);
    EXPECT_EQ(read.upper, -1);
    EXPECT_EQ(read.lower, -1);
    EXPECT_EQ(read.dendouPoint, 0x01020304);
    EXPECT_EQ(read.sweet.sweet_, 6);
    EXPECT_EQ(read.sweet.tex_, 2);
    EXPECT_EQ(read.interior, (std::array<int32_t, 8>{1, 2, 3, 8, 4, 5, 6, 7}));

    // A style above 127 comes back negative; chosen parts as chosen.
    WorldState::Get().myself_head = 12;
    // 200 is stored as the single byte 0xC8 and read back signed, 200 - 256 = -56.
    app_->SetInteriorGenkan(200);
    const auto again = GameStartParts::ReadFriendShop(ShopRecord::BuildBlob(*app_));
    EXPECT_EQ(again.head, 12);
    EXPECT_EQ(again.interior[0], -56);
}

TEST_F(ShopRecordTest, TheRowCarriesTheFieldsInOrder) {
    app_->SetSaveString(AppData::SAVES_NAME, String(u"ふわふわ堂"));
    app_->SetSaveInt(AppData::SAVEI_YEAR, 3);
    app_->SetSaveInt(AppData::SAVEI_MONTH, 11);
    app_->SetSaveInt(AppData::SAVEI_WEEK, 2);
    // Takes away the present balance and 1500 more, so the date text has to carry a negative
    // amount.
    app_->AddMoney(int32_t(-app_->GetNowMoney() - 1500));
    EXPECT_EQ(ShopRecord::BuildDate(*app_).ToUtf8(), "3,11,2,-1500");

    const auto row = ShopRecord::BuildRow(*app_, 4242);
    EXPECT_EQ(row->GetFriendId(), 4242);
    EXPECT_EQ(row->GetNumber(), 0);
    EXPECT_TRUE(row->IsInsert());
    std::vector<std::string> names;
    for (const auto& f : row->Entries())
        names.push_back(f.GetName().ToUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"v0", "s0", "s1", "d1", "is_alive"}));
    EXPECT_EQ(row->GetValue(String(u"v0")), 3);
    EXPECT_EQ(row->GetString(String(u"s0")).ToUtf8(), "ふわふわ堂");
    EXPECT_EQ(row->GetString(String(u"s1")).ToUtf8(), "3,11,2,-1500");
    EXPECT_EQ(Vec(row->GetData(String(u"d1"))), Vec(ShopRecord::BuildBlob(*app_)));
    EXPECT_EQ(row->GetValue(String(u"is_alive")), 1);
}

TEST_F(ShopRecordTest, ShortOrDamagedBlobsAreErrors) {
    const std::vector<uint8_t> whole = Vec(ShopRecord::BuildBlob(*app_));
    // The cuts fall at nothing at all, halfway through the third two-byte part, one byte into the
    // sweet (6 + 4 bytes precede it), and just before the last interior byte.
    for (size_t cut : {size_t(0), size_t(5), size_t(11), whole.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_ANY_THROW(
            GameStartParts::ReadFriendShop(core::ByteArray::CopyOf(whole.data(), int32_t(cut))));
    }
    // A surplus byte is refused too: the reader must end exactly where the blob does.
    std::vector<uint8_t> longer = whole;
    longer.push_back(9);
    EXPECT_ANY_THROW(GameStartParts::ReadFriendShop(
        core::ByteArray::CopyOf(longer.data(), int32_t(longer.size()))));
}

TEST_F(ShopRecordTest, AFriendWithoutAShopIsNamedFromTheFriendList) {
    app_->SetAllFriendCustomer(List({Friend(31, u"", core::ByteArray())}));
    const auto& f = WorldState::Get().friends_[0];
    EXPECT_EQ(f.friendId, 31);
    EXPECT_EQ(f.head, -1);
    EXPECT_EQ(f.name, localNames[0] + u"\b");  // as the friend service marks it
}

}  // namespace
}  // namespace sweetshop::test
