// The application manager: the root application, boots, record keys and the
// system-record blob of a contained application's store.

#include "framework/platform/ApplicationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/ReflectionUtil.h"
#include "framework/core/TovelException.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordStore.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::ApplicationManager;
using tovel::vanta::ui::BootFlags;
using tovel::vanta::ui::IContainerPlugin;
using tovel::vanta::util::ModuleInfo;
using tovel::vanta::util::RecordStore;
using tovel::vanta::util::ReflectionUtil;

// Takes the vector by value, so a test can pass a braced byte list or a named vector alike.
ByteArray Bytes(std::vector<uint8_t> v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}
// A null array comes out as an empty vector, so comparisons made through this helper cannot tell
// the two apart. A test that cares about null asks the array itself.
std::vector<uint8_t> Vec(const ByteArray& a) {
    return a.IsNull() ? std::vector<uint8_t>{} : std::vector<uint8_t>(a.begin(), a.end());
}

// A container plug-in with no play data and one fixed encryption key, so the fixture decides which
// key the manager gets for a module.
class KeyPlugin final : public IContainerPlugin {
  public:
    explicit KeyPlugin(ByteArray key) : key_(std::move(key)) {}
    std::map<String, core::Ref<core::Object>> GetGamePlayData(
        const core::JArray<String>&) override {
        return {};
    }
    ByteArray GetEncryptionKey() override { return key_; }

  private:
    ByteArray key_;
};

// Starts each test from a reset manager with one module, Sub, known both to ReflectionUtil and,
// under the same name, to the manager, whose plug-in supplies the key 9, 8, 7, 6. The
// registrations are static, so the destructor resets the manager again to keep them from reaching
// the next test.
class ApplicationManagerTest : public ::testing::Test {
  protected:
    ApplicationManagerTest() {
        ApplicationManager::ResetForTest();
        RecordStore::Setup();
        ReflectionUtil::RegisterModule(core::New<ModuleInfo>(String(u"Sub")));
        ApplicationManager::RegisterContainerPlugin(String(u"Sub"), [] {
            return std::make_unique<KeyPlugin>(Bytes({9, 8, 7, 6}));
        });
    }
    ~ApplicationManagerTest() override { ApplicationManager::ResetForTest(); }

    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so the host is in place for the registrations and for the last ResetForTest.
    sweetshop::test::HostFixture fx;
};

TEST_F(ApplicationManagerTest, TheRootApplicationRunsBeforeAndAfterABootBack) {
    ApplicationManager::InstallHooks();
    EXPECT_TRUE(ApplicationManager::IsRootApplication());
    EXPECT_TRUE(core::Hooks::Get().isRootApplication());
    EXPECT_EQ(core::Hooks::Get().entryAssembly().ToUtf8(), "Application");
    // The empty name boots back to the root. The argument is kept, and BackToRoot is added to the
    // flag passed in until ResetBootFlag takes it off again.
    ApplicationManager::Boot(String(u""), 7, BootFlags::Default);
    EXPECT_TRUE(ApplicationManager::IsRootApplication());
    EXPECT_TRUE(ApplicationManager::Current().IsNull());
    EXPECT_EQ(ApplicationManager::BootArg(), 7);
    EXPECT_EQ(ApplicationManager::BootFlag(), BootFlags::Default | BootFlags::BackToRoot);
    ApplicationManager::ResetBootFlag();
    EXPECT_EQ(ApplicationManager::BootFlag(), BootFlags::Default);

    // Nothing is loaded by name, registered or not.
    try {
        // The flag is stored before the boot fails: AdMob reads back after the throw, without
        // BackToRoot, while the root application stays the current one.
        ApplicationManager::Boot(String(u"Sub"), 1, BootFlags::AdMob);
        FAIL();
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message().ToUtf8(), "「Sub」のDLLが見つかりません。");
    }
    EXPECT_EQ(ApplicationManager::BootFlag(), BootFlags::AdMob);
    EXPECT_TRUE(ApplicationManager::IsRootApplication());
    EXPECT_EQ(ApplicationManager::currentAssemblyName().ToUtf8(), "Application");
    EXPECT_FALSE(ApplicationManager::CheckBackupedStaticFields(String()));
}

// Pins the blob's layout: a big-endian four-byte record count, then a four-byte length and the
// bytes for each record. The blob here holds three records, "hi", an empty one and the single byte
// 0xFF. A store without records reads as the count 0 alone, not as null.
TEST_F(ApplicationManagerTest, SystemRecordBlobRoundTrip) {
    EXPECT_EQ(Vec(ApplicationManager::ReadSystemRecord(String(u"Sub"))),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    const std::vector<uint8_t> blob{0, 0, 0, 3,            //
                                    0, 0, 0, 2, 'h', 'i',  //
                                    0, 0, 0, 0,            //
                                    0, 0, 0, 1, 0xFF};
    ApplicationManager::WriteSystemRecord(String(u"Sub"), Bytes(blob));
    EXPECT_EQ(Vec(ApplicationManager::ReadSystemRecord(String(u"Sub"))), blob);
    // The bracket put the folder back.
    EXPECT_EQ(Config::ROOT_FOLDER.ToUtf8(), "");
    // A module without a plug-in has no records to offer.
    EXPECT_TRUE(ApplicationManager::ReadSystemRecord(String(u"None")).IsNull());
}

// The record is written under the key of Other, although Sub's own plug-in gives 9, 8, 7, 6. The
// read must therefore fall back to the other registered keys, and it logs one line naming the
// module whose key fitted.
TEST_F(ApplicationManagerTest, ARecordUnderAnotherModulesKeyIsRead) {
    const ByteArray other = Bytes({1, 2, 3});
    ApplicationManager::RegisterEncryptionKey(String(u"Other"), other);
    // Keys are matched by content and in full: a new array with the same three bytes finds Other,
    // while its first two bytes find nothing and give null.
    EXPECT_EQ(ApplicationManager::SearchKeyAssembly(Bytes({1, 2, 3})).ToUtf8(), "Other");
    EXPECT_TRUE(ApplicationManager::SearchKeyAssembly(Bytes({1, 2})).IsNull());
    RecordStore::OpenRecordStore(0, String(u"Sub"), other)->WriteRecord(0, Bytes({'o', 'k'}));

    std::vector<std::string> log;
    Config::PRINT = true;
    core::Hooks::Get().debugLog = [&](const String& line) { log.push_back(line.ToUtf8()); };
    EXPECT_EQ(Vec(ApplicationManager::ReadSystemRecord(String(u"Sub"))),
              (std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0, 2, 'o', 'k'}));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(
        log[0].find(
            "[ApplicationManager.ReadSystemRecord] Sub「Other」の暗号化キーが適用されていました。"),
        std::string::npos)
        << log[0];

    // No key reads a record written under an unknown one.
    RecordStore::OpenRecordStore(0, String(u"Sub"), Bytes({5}))->WriteRecord(1, Bytes({'x'}));
    // Record 0 can still be read under Other's key, but record 1 fits neither registered key, and
    // that one record fails the whole read instead of being left out.
    EXPECT_THROW(ApplicationManager::ReadSystemRecord(String(u"Sub")),
                 tovel::vanta::util::IllegalFileException);
}

// A damaged blob must leave the store as it was, even when its first records are well formed. In
// the last case record "b" is complete and only the second length is negative, so writing while
// parsing would replace "a" before the damage is noticed.
TEST_F(ApplicationManagerTest, DamagedBlobsWriteNothing) {
    ApplicationManager::WriteSystemRecord(String(u"Sub"), Bytes({0, 0, 0, 1, 0, 0, 0, 1, 'a'}));
    const std::vector<uint8_t> before = Vec(ApplicationManager::ReadSystemRecord(String(u"Sub")));
    const std::vector<std::vector<uint8_t>> damaged = {
        {},
        {0, 0, 0},
        {0x7F, 0xFF, 0xFF, 0xFF},              // more records than a store holds
        {0xFF, 0xFF, 0xFF, 0xFF},              // a negative count
        {0, 0, 0, 2, 0, 0, 0, 0},              // the second record is missing
        {0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF},  // a length past the end
        {0, 0, 0, 2, 0, 0, 0, 1, 'b', 0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const auto& blob : damaged) {
        EXPECT_THROW(ApplicationManager::WriteSystemRecord(String(u"Sub"), Bytes(blob)),
                     core::IOException)
            << blob.size();
        EXPECT_EQ(Vec(ApplicationManager::ReadSystemRecord(String(u"Sub"))), before);
    }
    // The root folder reads as before after the failed writes too, not just after a successful
    // one.
    EXPECT_EQ(Config::ROOT_FOLDER.ToUtf8(), "");
}

// Writing 9 into the copy's inner array leaves the source at 1, so the inner arrays are copied and
// not just the outer one. A null array stays null.
TEST(ApplicationManagerCopy, ArraysAreCopiedAtEveryLevel) {
    core::JArray<core::JArray<int32_t>> nested{core::JArray<int32_t>{1, 2}};
    auto copy = ApplicationManager::CopyValue(nested);
    copy[0][0] = 9;
    EXPECT_EQ(nested[0][0], 1);
    EXPECT_EQ(copy.Length(), 1);
    EXPECT_TRUE(ApplicationManager::CopyValue(core::JArray<int32_t>()).IsNull());
}

}  // namespace
