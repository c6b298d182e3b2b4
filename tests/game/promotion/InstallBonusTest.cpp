// The install-bonus manager: the send record and the bonus record in bytes,
// the daily gate, the apply chain and the manager's save record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/ClockTime.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/IntentUtil.h"
#include "framework/serial/SecureProperty.h"
#include "game/online/TovelService.h"
#include "game/promotion/InstallManager.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {
namespace {

using core::ByteArray;
using core::String;
using game::promotion::BonusItem;
using game::promotion::InstallManager;
using game::promotion::MyInstall;

// Two capital hex digits for each byte, high half first: 0xE7 becomes "E7". The expected records
// below can then be written field by field as text.
std::string Shown(const ByteArray& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t c : b) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// The string's bytes come from the service's own writer, so the tests fix where a string stands in
// a record without repeating how it is encoded.
std::string Str(const std::string& s) {
    tovel::vanta::net::ServiceWriter w;
    w.Str(String::FromUtf8(s));
    return Shown(w.Take());
}

// The manager is one object for the whole process, so every test starts by forgetting it and
// running Init. The destructor also resets the online service, which some tests create or set
// flags on.
class InstallBonusTest : public ClockTest {
  protected:
    InstallBonusTest() {
        MyInstall::ForgetProcess();
        manager().Init();
    }
    ~InstallBonusTest() override {
        MyInstall::ForgetProcess();
        game::online::TovelService::ForgetProcess();
        tovel::vanta::net::TovelBase::ResetForTest();
    }
    static MyInstall& manager() { return *MyInstall::GetInstance(); }
    static core::Ref<BonusItem> Bonus(int32_t value, int32_t dataGid, int64_t at) {
        auto b = core::New<BonusItem>();
        b->gid_ = 3;
        b->bonusValue_ = value;
        b->installDataGid_ = dataGid;
        b->receivedTimeMillis_ = at;
        b->gameAppliStateList_ = {{3, 1}};
        return b;
    }
    // The apply chain as the bonus job runs it.
    static void Apply(const core::Ref<BonusItem>& b) {
        if (!manager().EnableBonusItemData(b))
            return;
        // The bonus has to be stored before it is applied, because Provisioning accepts nothing
        // but the very object held in ibBonus_.
        manager().SetIbBonus(b);
        manager().ExecuteApplyBonus(b);
    }
};

TEST_F(InstallBonusTest, TheSendRecordInBytes) {
    Game();
    // Off the application object: no package name.
    const std::string pkg = Str("");
    const std::string tail = Str("ﾁｹｯﾄ") +
                             "01"                // today's bonus open
                             "0000000000000000"  // last received
                             "00000000"
                             "00"  // layout, reserved
                             "FFFFFFFF"
                             "000003E7"  // state, maximum
                             "0000"
                             "00000000";  // empty lists
    // The product id is taken from the configuration and written by the same writer, so the
    // expected bytes follow whichever id is set.
    tovel::vanta::net::ServiceWriter product;
    product.I32(tovel::common::cfg::Config::PID);
    const std::string pid = Shown(product.Take());
    // Japanese: a null object id is sent as a blank.
    EXPECT_EQ(Shown(manager().WriteSendData(String())), Str(" ") + pid + pkg +
                                                            "00"
                                                            "00000002"
                                                            "00000002"
                                                            "00000000"
                                                            "00000064"
                                                            "00000002"
                                                            "00000064"
                                                            "00000028" +
                                                            tail);
    English();
    // One entry in each list shows their layout: a count of two bytes, then id 7 in four and time
    // 9 in eight; after that a count of four bytes, then id 2 and flag 1.
    manager().installList_ = {{7, 9}};
    manager().gameAppliStateList_ = {{2, 1}};
    const std::string lists =
        "0001"
        "00000007"
        "0000000000000009"
        "00000001"
        "00000002"
        "00000001";
    const std::string english = Shown(manager().WriteSendData(String(u"")));
    // Two amounts change with the language: 0x64 (100) becomes 0x3E8 (1000), and 0x28 (40) becomes
    // 0x258 (600). The part between this head and the lists is not compared.
    const std::string head = Str("") + pid + pkg +
                             "00"
                             "00000002"
                             "00000002"
                             "00000000"
                             "000003E8"
                             "00000002"
                             "00000064"
                             "00000258";
    EXPECT_EQ(english.substr(0, head.size()), head);
    EXPECT_EQ(english.substr(english.size() - lists.size()), lists);
}

TEST_F(InstallBonusTest, TheBonusRecordFromBytesAndFromPackedText) {
    const ByteArray bytes = Bonus(50, 9, 1700000000000)->ToBytes();
    // Numbers are written high byte first: id 3, value 0x32 = 50, the time in eight bytes, a zero,
    // install data 9, and then the count 1 with its pair 3 and 1. That makes 36 bytes, with the
    // count at bytes 24 to 27.
    EXPECT_EQ(Shown(bytes),
              "00000003"
              "00000032"
              "0000018BCFE56800"
              "00000000"
              "00000009"
              "00000001"
              "00000003"
              "00000001");
    // Both ways of building the item, from raw bytes and from the packed text, must give the same
    // fields.
    for (const auto& b :
         {core::New<BonusItem>(bytes),
          core::New<BonusItem>(tovel::vanta::util::IntentUtil::PackSendData(bytes)->Get())}) {
        EXPECT_EQ(b->GetBonusValue(), 50);
        EXPECT_EQ(b->GetInstallDataGid(), 9);
        EXPECT_EQ(b->GetReceivedTimeMillis(), 1700000000000);
        ASSERT_EQ(b->gameAppliStateList_.size(), 1u);
        EXPECT_EQ(b->gameAppliStateList_[0].flag_, 1);
    }
    // Cut short, and a count larger than the bytes left: the stream's error.
    EXPECT_THROW(BonusItem(ByteArray::CopyOf(bytes.data(), 10)), core::IOException);
    ByteArray huge = bytes.Clone();
    // Byte 27 is the lowest byte of the count, so the record now claims 127 entries while 8 bytes,
    // enough for one, are left.
    huge[27] = 0x7F;
    EXPECT_THROW(BonusItem{huge}, core::IOException);
}

TEST_F(InstallBonusTest, EachInstallDataIdGrantsOnceAndInFull) {
    AppData& app = Game();
    const int32_t before = app.GetPlatinumMedal();
    Apply(Bonus(5000, 9, 1000));
    EXPECT_EQ(manager().gBonus_.load(), 5000);  // no clamp to 999
    Apply(Bonus(50, 9, 2000));                  // the same install data
    // The second bonus has another time but the same install data id, so it is dropped: the entry
    // and the last received time both stay at 1000.
    EXPECT_EQ(manager().installList_.size(), 1u);
    EXPECT_EQ(manager().installList_[0].gottenTime_, 1000);
    EXPECT_EQ(manager().lastReceivedTimeMillis_, 1000);
    EXPECT_EQ(manager().state_, InstallManager::STATE_RECEIVE);
    EXPECT_EQ(app.GetPlatinumMedal(), std::min(before + 5000, app.GetPlatinumMedal()));
    EXPECT_GT(app.GetPlatinumMedal(), before);
    EXPECT_EQ(manager().gBonus_.load(), 5000);
}

TEST_F(InstallBonusTest, ProvisioningAnotherObjectChangesNothing) {
    Game();
    const auto stored = Bonus(50, 9, 1000);
    manager().SetIbBonus(stored);
    // The fields are all equal, yet the comparison is by identity, so nothing is recorded and the
    // stored bonus stays where it is.
    manager().Provisioning(Bonus(50, 9, 1000));  // equal, not the same
    EXPECT_TRUE(manager().installList_.empty());
    EXPECT_EQ(manager().lastReceivedTimeMillis_, 0);
    manager().Provisioning(stored);
    EXPECT_EQ(manager().installList_.size(), 1u);
    // Taking the bonus also clears the stored reference, so a second call with the same object
    // would no longer match it.
    EXPECT_FALSE(manager().ibBonus_);
}

TEST_F(InstallBonusTest, OffThePhoneTheBonusFlowAnswersNotFoundAndNoBonus) {
    Game();
    int calls = 0;
    // The callback runs before LaunchBonusFlow returns, which is why the count can be checked
    // straight afterwards and the lambda may hold calls by reference.
    manager().GetIbHelper().LaunchBonusFlow(
        String(u"data"), InstallManager::REQUEST_CODE,
        [&](const game::promotion::IbResult& r, const core::Ref<BonusItem>& b) {
            ++calls;
            EXPECT_EQ(r.GetResponse(),
                      game::promotion::IbHelper::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION);
            EXPECT_TRUE(r.GetMessage().IsEmpty());
            EXPECT_FALSE(b);
        });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager().LaunchBonusFlow());
}

// The device's zone is Asia/Tokyo; the server clock is an hour ahead.
TEST_F(InstallBonusTest, TheDailyGateOpensAtTheDevicesMidnight) {
    // 2027-03-05 00:00 in Tokyo, in milliseconds.
    const int64_t midnight = (1804204800LL - 9 * 3600) * 1000;
    const int64_t minute = 60000;
    struct Case {
        int64_t received, now;
        bool open;
    };
    // The calendar day decides, not 24 hours: a bonus received a minute before midnight opens
    // again one minute later, while one received a minute after it waits until the next midnight,
    // 1440 minutes on. A time of 0 means none was received and leaves the gate open; a negative
    // one keeps it shut.
    const std::vector<Case> cases = {
        {midnight - minute, midnight - 1, false},
        {midnight - minute, midnight, true},
        {midnight + minute, midnight + 1440 * minute - 1, false},
        {midnight + minute, midnight + 1440 * minute, true},
        {0, midnight, true},
        {-5, midnight, false},
    };
    for (const Case& c : cases) {
        // The device clock is set an hour behind the server time in c.now. A gate that read the
        // device clock would still see 23:00 at midnight and stay shut, so the open cases show
        // that the server time is used.
        SetNow(c.now - 3600000);
        tovel::vanta::util::ClockTime::SetTime(c.now, 0);
        manager().lastReceivedTimeMillis_ = c.received;
        EXPECT_EQ(manager().EnableTodayBonus(), c.open) << c.received << " " << c.now;
    }
}

TEST_F(InstallBonusTest, TheSaveRecordKeepsInitsValuesForEmptyBlobsAndSetsTheFlags) {
    Game();
    tovel::vanta::net::TovelBase::ResetForTest();
    tovel::vanta::net::TovelBase* service = game::online::TovelService::GetInstance();
    ASSERT_FALSE(service->Check(tovel::vanta::net::TovelBase::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
    manager().lastReceivedTimeMillis_ = 77;
    manager().installList_ = {{4, 5}, {6, 7}};
    manager().gameAppliStateList_ = {{8, 1}};
    const ByteArray written = manager().Write();
    // The game part has nothing to save and gives no bytes, but the call still has to set its flag
    // on the service.
    EXPECT_EQ(manager().WriteGame().Length(), 0);
    if (service) {
        EXPECT_TRUE(
            service->Check(tovel::vanta::net::TovelBase::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
        EXPECT_TRUE(
            service->Check(tovel::vanta::net::TovelBase::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));
    }
    // Init wipes the fields first, so the values checked below can only have come from the record.
    manager().Init();
    manager().Load(written);
    EXPECT_EQ(manager().lastReceivedTimeMillis_, 77);
    ASSERT_EQ(manager().installList_.size(), 2u);
    EXPECT_EQ(manager().installList_[1].gottenTime_, 7);
    EXPECT_EQ(manager().gameAppliStateList_[0].gid_, 8);
    // Writing what was loaded must give the same bytes again, which also covers the fields not
    // checked one by one.
    EXPECT_EQ(Shown(manager().Write()), Shown(written));
    // A record whose blobs are empty keeps what Init set.
    core::JArray<ByteArray> bins(4);
    for (auto& b : bins)
        b = ByteArray(0);
    const ByteArray empty = tovel::vanta::util::SecureProperty(
                                core::JArray<core::Ref<tovel::vanta::util::SecureProperty>>(0),
                                core::JArray<int32_t>{0}, core::JArray<int64_t>(0),
                                core::JArray<String>{String(u"")}, bins)
                                .ToByteArray();
    manager().Init();
    manager().Load(empty);
    // These are the values Init sets; reading the empty blobs as zeros would have overwritten
    // them.
    EXPECT_EQ(manager().state_, -1);
    EXPECT_EQ(manager().hasReceivedToday_, 1);
    EXPECT_TRUE(manager().installList_.empty());
    // Damaged: nothing kept.
    manager().lastReceivedTimeMillis_ = 12;
    // Three bytes are cut from the end, so the damage lies behind the first fields. The 12 set
    // just above must survive, which means no field may be assigned before the whole record has
    // been read.
    EXPECT_THROW(manager().Load(ByteArray::CopyOf(written.data(), written.Length() - 3)),
                 core::Exception);
    EXPECT_EQ(manager().lastReceivedTimeMillis_, 12);
}

}  // namespace
}  // namespace sweetshop::test
