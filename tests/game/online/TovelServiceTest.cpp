// The service save and the game slot in bytes: hand-written fixtures of the
// stored forms, what each reads to, and what Write gives back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/net/ServiceStream.h"
#include "game/online/FriendData.h"
#include "game/online/Migration.h"
#include "game/online/TovelService.h"
#include "game/promotion/InstallManager.h"
#include "game/promotion/Lineup.h"
#include "tests/framework/app/AppRig.h"

namespace sweetshop::test {
namespace {

using namespace std::string_literals;
using core::ByteArray;
using core::String;
using game::online::TovelService;
using game::promotion::MyInstall;
using tovel::vanta::net::TovelBase;

// Hex digits, blanks ignored; "'text'" as its bytes.
ByteArray Hex(const std::string& text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\n')
            continue;
        if (c == '\'') {
            const size_t end = text.find('\'', i + 1);
            out.insert(out.end(), text.begin() + long(i) + 1, text.begin() + long(end));
            i = end;
            continue;
        }
        out.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
        ++i;
    }
    return ByteArray::CopyOf(out.data(), int32_t(out.size()));
}

std::string Shown(const ByteArray& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t c : b) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// The fifth block as the service writes it: the manager's record, length first.
std::string InstallBlock() {
    tovel::vanta::net::ServiceWriter w;
    w.Bytes(MyInstall::GetInstance()->Write());
    return Shown(w.Take());
}

// Saves recorded, nothing written anywhere.
class Service : public TovelService {
  public:
    int saves = 0;
    void Save() override { ++saves; }
    void SaveAll() override { ++saves; }
};

class ServiceSave : public ::testing::Test {
  protected:
    ServiceSave() {
        rig_.host->Run(1);
        TovelBase::ResetForTest();
        TovelService::ForgetProcess();
        TovelBase::SetOfflineMode(true);
        MyInstall::ForgetProcess();
    }
    ~ServiceSave() override {
        TovelBase::ResetForTest();
        TovelService::ForgetProcess();
    }
    void InitWith(Service& s, const ByteArray& data) {
        s.Init(216, String(u"dev.example"), String(u"pub.example"), data, 0);
    }
    apptest::Rig rig_;
};

// Version 1, flags 1 and 2, two counters, one queued request, every block:
// the migration save (version 216, state 0, code "7") first.
const char* kFull =
    "01 00000002 '12' 00000001 '7' 01 00000005 0000000000000009 00000003 00000000000003E8"
    " 02 0000000A 'first_boot' 0000000000000001 00000004 'boot' 0000000000000001"
    " 00"
    " 00000001 00000005 'a.php' 01 00000002 'AB' 0000000000000064 01 FF 02"
    " 0000003D 00000005 00000000 00000000 00000001 00000003 000000D8 00000000 00000000"
    " 00000002 00000000 00000003 00000001 00000001 '7' 00000004 00000000"
    " 00000000 00000001 'F' 00000003 0001 05 00000000";
// The same after Init: one more start, one more boot; the install-bonus
// manager's record follows.
const char* kFullAfterInit =
    "01 00000002 '12' 00000001 '7' 01 00000006 0000000000000009 00000003 00000000000003E8"
    " 02 0000000A 'first_boot' 0000000000000001 00000004 'boot' 0000000000000002"
    " 00"
    " 00000001 00000005 'a.php' 01 00000002 'AB' 0000000000000064 01 FF 02"
    " 0000003D 00000005 00000000 00000000 00000001 00000003 000000D8 00000000 00000000"
    " 00000002 00000000 00000003 00000001 00000001 '7' 00000004 00000000"
    " 00000000 00000001 'F' 00000003 0001 05";
// Version 0 (no coin-log time) and no flags: no migration block, and the
// save ends after the lineup block.
const char* kOld =
    "00 00000000 00000000 FF 00000001 0000000000000000 00000000"
    " 00 01 00000001 'u' 0000000000000003 00000000"
    " 00000000 00000001 'F' 00000000";

TEST_F(ServiceSave, AFullSaveReadsAndWritesBackByteForByte) {
    Service s;
    InitWith(s, Hex(kFull));
    EXPECT_EQ(s.GetUserId().ToUtf8(), "12");
    EXPECT_EQ(s.GetFriendIdInt(), 7);
    EXPECT_EQ(s.GetAccountType(), 1);
    EXPECT_EQ(s.GetStartCount(), 6);
    EXPECT_EQ(s.GetReserved(), 9);
    EXPECT_EQ(s.GetLastCoinTime(), 1000);
    const auto tasks = s.GetConnectTasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].url_->Get().ToUtf8(), "a.php");
    EXPECT_EQ(std::string(tasks[0].send_.begin(), tasks[0].send_.end()), "AB");
    EXPECT_EQ(tasks[0].time_, 100);
    EXPECT_EQ(tasks[0].count_, 1);
    EXPECT_EQ(tasks[0].dayMax_, -1);
    EXPECT_EQ(tasks[0].countMax_, 2);
    EXPECT_EQ(game::promotion::MyLineup::GetInstance()->ShowCounts(), std::vector<int32_t>{5});
    const ByteArray written = s.Write();
    EXPECT_EQ(Shown(written), Shown(Hex(kFullAfterInit)) + InstallBlock());
    Service again;
    InitWith(again, ByteArray());
    again.Load(written);
    EXPECT_EQ(Shown(again.Write()), Shown(written));
}

TEST_F(ServiceSave, AnOldSaveWithoutFlagsIsReadWhole) {
    Service s;
    s.SetLastCoinTime(55);
    InitWith(s, Hex(kOld));
    EXPECT_EQ(s.GetLastCoinTime(), 55);  // version 0 has none
    EXPECT_EQ(s.GetStartCount(), 2);
    const auto user = s.GetAccessCounters(TovelBase::ACCESSCOUNT_USER);
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user[0].value_, 3);
    EXPECT_EQ(std::string(s.FriendBlock().begin(), s.FriendBlock().end()), "F");
    // Written back: version 1, flags 1 and 2, every block, the migration
    // save's defaults at version 216, the lineup's counts as the lineup
    // writes them (none yet).
    const char* expected =
        "01 00000000 00000000 FF 00000002 0000000000000000 00000003 0000000000000037"
        " 01 00000004 'boot' 0000000000000001 01 00000001 'u' 0000000000000003 00000000"
        " 0000003C 00000005 00000000 00000000 00000001 00000003 000000D8 FFFFFFFF 00000000"
        " 00000002 00000000 00000003 00000001 00000000 00000004 00000000"
        " 00000000 00000001 'F' 00000002 0000";
    EXPECT_EQ(Shown(s.Write()), Shown(Hex(expected)) + InstallBlock());
}

TEST_F(ServiceSave, OnlyTheInstallBonusFlag) {
    // Flag 1 alone: no migration block, the manager's record at the end.
    MyInstall& m = *MyInstall::GetInstance();
    m.lastReceivedTimeMillis_ = 5;
    const std::string record = InstallBlock();
    m.lastReceivedTimeMillis_ = 0;
    Service s;
    InitWith(s, Hex("01 00000000 00000000 FF 00000001 0000000000000000 00000001 0000000000000000"
                    " 00 00 00000000 00000000 00000000 00000000 " +
                    record));
    EXPECT_EQ(m.lastReceivedTimeMillis_, 5);
    EXPECT_EQ(game::online::MyMigration::GetInstance()->GetState(), -1);
}

TEST_F(ServiceSave, DamagedSavesFailWithoutChangingTheService) {
    const std::vector<std::string> damaged = {
        "01 00000002 '12'",  // cut short
        "01 7FFFFFFF",       // a text past the end
        "01 FFFFFFFE",       // a negative length
        "01 00000000 00000000 05 00000001 0000000000000000 00000000 0000000000000000",  // type 5
        "01 00000000 00000000 FF 00000001 0000000000000000 00000000 0000000000000000"
        " 80",  // a negative counter count
        "01 00000000 00000000 FF 00000001 0000000000000000 00000000 0000000000000000"
        " 00 00 77359400",  // 2,000,000,000 queued requests
        "01 00000000 00000000 FF 00000001 0000000000000000 00000003 0000000000000000"
        " 00 00 00000000 00000005 'M'",  // a block longer than the rest
    };
    for (const std::string& d : damaged) {
        Service s;
        EXPECT_THROW(InitWith(s, Hex(d)), core::IOException) << d;
        EXPECT_FALSE(s.IsInit()) << d;
        // Nothing to overwrite blob 5 with while the player decides.
        EXPECT_EQ(s.Write().size(), 0) << d;
    }
}

TEST_F(ServiceSave, TheGameSlotsFlags) {
    Service s;
    InitWith(s, ByteArray());
    s.On(1 | 2);
    // Bits 16 and 17 from the slot join the service's 0 and 1.
    s.LoadGame(Hex("00030000 00000000 00000000"));
    EXPECT_EQ(s.GetFlags(), 0x30003);
    EXPECT_TRUE(s.IsGamePlaying());
    EXPECT_EQ(Shown(s.WriteGame()), Shown(Hex("00230000 00000000 00000000 00000000")));
    // With bit 21 the slot has a fourth block.
    s.LoadGame(Hex("00200000 00000000 00000000 00000002 'xy'"));
    EXPECT_EQ(s.GetFlags(), 0x200003);
    EXPECT_THROW(s.LoadGame(Hex("00010000 00000000")), core::IOException);
    EXPECT_EQ(s.GetFlags(), 0x200003);  // a damaged slot changes nothing
    s.NewGame(false);
    EXPECT_EQ(s.GetFlags(), 3);
}

TEST_F(ServiceSave, AFreshServiceWritesNothing) {
    Service s;
    EXPECT_EQ(s.Write().size(), 0);
    s.Load(ByteArray());
    s.Load(ByteArray(0));
    EXPECT_EQ(s.GetStartCount(), 0);
}

}  // namespace
}  // namespace sweetshop::test

namespace sweetshop::test {
namespace {

TEST_F(ServiceSave, TheThirdBlockIsTheFriendServices) {
    using game::online::MyFriend;
    MyFriend::ForgetProcess();
    Service s;
    InitWith(s, ByteArray());
    MyFriend::GetInstance()->SetFriendName(String(u"Ann"));
    MyFriend::GetInstance()->SetInt(1, 300);
    const ByteArray written = s.Write();
    MyFriend::ForgetProcess();
    Service again;
    InitWith(again, written);
    EXPECT_EQ(MyFriend::GetInstance()->GetFriendName().ToUtf8(), "Ann");
    EXPECT_EQ(MyFriend::GetInstance()->GetInt(1), 300);
    // A block the friend service cannot read leaves it fresh and is kept.
    MyFriend::ForgetProcess();
    Service kept;
    InitWith(kept, Hex(kFull));
    EXPECT_FALSE(MyFriend::GetInstance()->CheckRegistFriend());
    EXPECT_NE(Shown(kept.Write()).find(Shown(Hex("00000001 'F'"))), std::string::npos);
    MyFriend::ForgetProcess();
}

}  // namespace
}  // namespace sweetshop::test
