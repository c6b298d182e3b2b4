// The migration blob, its reading and checking, the migration save and the
// screen's placement helper.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/net/TovelBase.h"
#include "game/online/Migration.h"
#include "game/online/MigrationForm.h"
#include "game/online/TovelService.h"
#include "game/state/AppData.h"
#include "tests/framework/app/AppRig.h"

namespace sweetshop::test {
namespace {

using core::ByteArray;
using core::String;
using game::online::MigrationBlob;
using game::online::MigrationForm;
using game::online::MyMigration;
using game::state::AppData;
using Mig = game::online::ui::Migration;

// Packs two records into one blob of length-prefixed blocks, splits it again with the lengths
// checked, and accepts the result only when both records are present and readable. The migration
// save is then written, parsed back and reloaded; it lives in instances shared by the whole
// process, so the fixture resets them around each of its tests. The last test checks pure
// placement arithmetic. Byte lists are written as ints from 0 to 255, and the narrowing here keeps
// the low eight bits, so 255 is stored as the byte FF.
ByteArray Bytes(const std::vector<int>& v) {
    ByteArray b(int32_t(v.size()));
    for (size_t i = 0; i < v.size(); ++i)
        b[int32_t(i)] = int8_t(v[i]);
    return b;
}

// Widens through uint8_t so that the byte FF compares as 255 and not as -1.
std::vector<int> Ints(const ByteArray& b) {
    std::vector<int> v;
    for (int32_t i = 0; i < b.Length(); ++i)
        v.push_back(uint8_t(b[i]));
    return v;
}

TEST(MigrationBlob, TwoRecordsAsLengthPrefixedBlocks) {
    // Lengths are four bytes, high byte first: 3 becomes 0, 0, 0, 3 and its three bytes follow
    // directly, with no count of blocks in front.
    const ByteArray blob = MigrationBlob::Build(Bytes({1, 2, 3}), Bytes({4, 5, 6, 7, 8}));
    EXPECT_EQ(Ints(blob), (std::vector<int>{0, 0, 0, 3, 1, 2, 3, 0, 0, 0, 5, 4, 5, 6, 7, 8}));
    const auto blocks = MigrationBlob::ReadBlocks(blob);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(Ints(blocks[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ints(blocks[1]), (std::vector<int>{4, 5, 6, 7, 8}));
    // A missing record is -1 and no bytes.
    EXPECT_EQ(Ints(MigrationBlob::Build(ByteArray(), Bytes({9}))),
              (std::vector<int>{255, 255, 255, 255, 0, 0, 0, 1, 9}));
}

TEST(MigrationBlob, EveryLengthIsCheckedAgainstTheBytesLeft) {
    struct Case {
        const char* name;
        std::vector<int> bytes;
        size_t blocks;  // SIZE_MAX: refused
    };
    // Only -1 may be negative: 255, 255, 255, 254 is -2 and is refused. In the fourth case the
    // first block is complete, yet the two bytes after it cannot hold a length, so the whole blob
    // fails instead of giving one block.
    const Case cases[] = {
        {"empty", {}, 0},
        {"one block", {0, 0, 0, 1, 7}, 1},
        {"a missing record", {255, 255, 255, 255, 0, 0, 0, 0}, 2},
        {"length cut short", {0, 0, 0, 1, 7, 0, 0}, SIZE_MAX},
        {"longer than the rest", {0, 0, 0, 9, 1, 2}, SIZE_MAX},
        {"negative below -1", {255, 255, 255, 254}, SIZE_MAX},
        {"announces 2 GB", {127, 255, 255, 255, 0}, SIZE_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.blocks == SIZE_MAX) {
            EXPECT_THROW(MigrationBlob::ReadBlocks(Bytes(c.bytes)), core::IOException);
            continue;
        }
        EXPECT_EQ(MigrationBlob::ReadBlocks(Bytes(c.bytes)).size(), c.blocks);
    }
}

// Two failures are told apart: a wrong number of blocks or a missing record is MalformedBlob,
// while a record that is present but cannot be read is DamagedRecord.
TEST(MigrationBlob, BothRecordsMustBeThereAndRead) {
    const ByteArray sys = AppData::NewSystemData()->ToByteArray();
    const ByteArray game = AppData::NewSaveData()->ToByteArray();
    const auto records = MigrationBlob::CheckedRecords({sys, game});
    EXPECT_EQ(Ints(records[0]), Ints(sys));
    EXPECT_EQ(Ints(records[1]), Ints(game));

    EXPECT_THROW(MigrationBlob::CheckedRecords({sys}), MigrationBlob::MalformedBlob);
    EXPECT_THROW(MigrationBlob::CheckedRecords({sys, ByteArray()}), MigrationBlob::MalformedBlob);
    EXPECT_THROW(MigrationBlob::CheckedRecords({ByteArray(), game}), MigrationBlob::MalformedBlob);
    // A record cut in the middle, and bytes that are no record at all.
    const ByteArray cut = ByteArray::CopyOf(game.data(), game.Length() / 2);
    EXPECT_THROW(MigrationBlob::CheckedRecords({sys, cut}), MigrationBlob::DamagedRecord);
    EXPECT_THROW(MigrationBlob::CheckedRecords({Bytes({1, 2, 3}), game}),
                 MigrationBlob::DamagedRecord);
}

class MigrationSave : public ::testing::Test {
  protected:
    // The service's other parts (the lineup's counts) read the host's
    // preferences when it is made.
    MigrationSave() {
        rig_.host->Run(1);
        tovel::vanta::net::TovelBase::ResetForTest();
        game::online::TovelService::ForgetProcess();
    }
    ~MigrationSave() override {
        tovel::vanta::net::TovelBase::ResetForTest();
        game::online::TovelService::ForgetProcess();
    }
    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so both resets run while the host still exists.
    apptest::Rig rig_;
};

TEST_F(MigrationSave, EveryWriteStoresVersion216AndTurnsFlag2On) {
    auto* service = game::online::TovelService::GetInstance();
    MyMigration* mig = MyMigration::GetInstance();
    EXPECT_EQ(mig->GetVersion(), 100);
    EXPECT_EQ(mig->GetState(), -1);
    EXPECT_FALSE(Mig::IsMigrationStarted());
    // Cleared first, so that the check after Write proves that Write itself turned the flag on.
    service->Off(tovel::vanta::net::TovelBase::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
    mig->SetState(0);
    mig->SetCode(String(u"123456789012"));
    mig->SetForce(1);
    const ByteArray written = mig->Write();
    EXPECT_EQ(mig->GetVersion(), 216);
    EXPECT_TRUE(service->Check(tovel::vanta::net::TovelBase::FLAG_MIGRATION_SYSTEM_SAVE_DATA));

    // Parse gives a separate object from the bytes, so these values come from what was stored and
    // not from the live save. The version reads 216 although the save began at 100.
    const auto back = Mig::Parse(written);
    EXPECT_EQ(back->ints[Mig::MIGSAVEI_MIGRATION_VER]->Get(), 216);
    EXPECT_EQ(back->ints[Mig::MIGSAVEI_MIGRATION_STATE]->Get(), 0);
    EXPECT_EQ(back->ints[Mig::MIGSAVEI_FORCE_MIGRATION]->Get(), 1);
    EXPECT_EQ(back->strs[Mig::MIGSAVES_MIGRATION_CODE]->Get().ToUtf8(), "123456789012");
    EXPECT_TRUE(Mig::IsMigrationStarted());
}

// The base accessor runs first and makes a plain instance. Asking for the game's class must then
// replace it, carry the code "77" over, and leave both accessors returning the same object. A code
// alone does not count as a started migration, since the state is still unset.
TEST_F(MigrationSave, TheGamesServiceTakesOverAPlainOneAskedForFirst) {
    Mig::GetInstance()->SetCode(String(u"77"));
    EXPECT_FALSE(Mig::IsMigrationStarted());
    MyMigration* mine = MyMigration::GetInstance();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetCode().ToUtf8(), "77");
    EXPECT_EQ(Mig::GetInstance(), mine);
}

TEST_F(MigrationSave, ADamagedRecordLeavesTheSaveAsItWas) {
    MyMigration* mig = MyMigration::GetInstance();
    mig->SetState(1);
    mig->SetCode(String(u"42"));
    const ByteArray good = mig->Write();
    // Three bytes short, the record fails while being read. State and code must keep their old
    // values, so Load may not leave fields half replaced when it throws.
    EXPECT_THROW(mig->Load(ByteArray::CopyOf(good.data(), good.Length() - 3)), core::IOException);
    EXPECT_EQ(mig->GetState(), 1);
    EXPECT_EQ(mig->GetCode().ToUtf8(), "42");
    // Nothing stored reads as the defaults.
    mig->Load(ByteArray(0));
    EXPECT_EQ(mig->GetState(), -1);
    EXPECT_EQ(mig->GetCode().ToUtf8(), "");
}

// The free space is 100 - 20 = 80 across and 50 - 10 = 40 down. Anchor 2 takes half of the width,
// 40 + 1 = 41; without a vertical bit the object is centred, 20 + 2 = 22. Bit 16 gives the top, 2,
// and bit 64 the bottom, 40 + 2 = 42. When 2 and 4 are both set, 4 wins: 80 + 1 = 81.
TEST(MigrationScreen, AnchorsPlaceTheObjectInItsArea) {
    struct Case {
        int32_t anchor;
        std::array<int32_t, 2> at;
    };
    // A 20 x 10 object in a 100 x 50 area, moved by (1, 2).
    const Case cases[] = {{2, {41, 22}},    {2 | 16, {41, 2}},  {2 | 64, {41, 42}},
                          {1 | 16, {1, 2}}, {4 | 64, {81, 42}}, {2 | 4, {81, 22}}};
    for (const Case& c : cases)
        EXPECT_EQ(MigrationForm::GetAnchorPos(20, 10, 1, 2, 100, 50, c.anchor), c.at) << c.anchor;
}

}  // namespace
}  // namespace sweetshop::test
