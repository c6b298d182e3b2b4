// The plug-in's preferences, dated capture names, and where the record store
// keeps its records in each environment.

#include <filesystem>
#include <map>

#include "framework/core/JCalendar.h"
#include "framework/platform/StringList.h"
#include "framework/resource/RecordStore.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::ByteArray;
using core::JArray;
using tovel::vanta::util::RecordStore;

// A null string is spelled out as "<null>", so a comparison can tell it from an empty one.
std::vector<std::string> Texts(const JArray<String>& list) {
    std::vector<std::string> out;
    for (const String& s : list)
        out.push_back(s.IsNull() ? "<null>" : s.ToUtf8());
    return out;
}

// A null array and an empty one both become an empty vector, so a comparison through this helper
// can't tell them apart.
std::vector<uint8_t> Vec(const ByteArray& a) {
    return a.IsNull() ? std::vector<uint8_t>{} : std::vector<uint8_t>(a.begin(), a.end());
}

// The plug-in's preference store on the fake phone.
struct PhonePrefs {
    // Sorted by key, so keys are listed in ascending order whatever order they were written in.
    std::map<std::string, std::vector<uint8_t>> values;
    // The handlers hold a pointer to this object, so it must stay alive and in place for as long
    // as the phone may be asked for a preference. The key helper is a local and is therefore
    // captured by copy.
    void Serve(FakePhone& phone) {
        auto key = [](std::span<const JValue> a) { return std::get<String>(a[0]).ToUtf8(); };
        phone.On("putPreference", [this, key](std::span<const JValue> a) {
            values[key(a)] = Vec(std::get<ByteArray>(a[1]));
            return JValue();
        });
        phone.On("existPreference", [this, key](std::span<const JValue> a) {
            return JValue(values.count(key(a)) > 0);
        });
        phone.On("getPreference", [this, key](std::span<const JValue> a) {
            // A key that was never stored makes at() throw rather than answer with an empty array,
            // so a read of a wrong key can't pass unseen.
            const auto& v = values.at(key(a));
            return JValue(ByteArray::CopyOf(v.data(), int32_t(v.size())));
        });
        phone.On("removePreference", [this, key](std::span<const JValue> a) {
            values.erase(key(a));
            return JValue();
        });
        phone.On("getPreferenceKeys", [this](std::span<const JValue>) {
            JArray<String> keys(int32_t(values.size()));
            int32_t i = 0;
            for (const auto& kv : values)
                keys[i++] = String::FromUtf8(kv.first);
            // The phone hands its keys over as one string, not as an array; the plug-in has to
            // split it again.
            return JValue(tovel::vanta::native::util::StringUtil::GetString(keys));
        });
    }
};

TEST_F(AppBridge, OnlyThisApplicationsKeysAreListedWithTheirPrefix) {
    Start(Environment::Phone);
    // The empty entry between the two keys and the trailing comma must not turn up as keys in the
    // lists below.
    phone.On("getPreferenceKeys", String(uR"("0000",,"Sub/0001",)"));
    // An empty root folder does not match everything: "Sub/0001" belongs to another folder and is
    // left out.
    Config::ROOT_FOLDER = String(u"");
    EXPECT_EQ(Texts(TovelPlugin::GetPreferenceKeys()), std::vector<std::string>{"0000"});
    Config::ROOT_FOLDER = String(u"Sub/");
    EXPECT_EQ(Texts(TovelPlugin::GetPreferenceKeys()), std::vector<std::string>{"Sub/0001"});
    // Every key handed to the phone carries the prefix.
    std::vector<std::string> keys;
    phone.On("removePreference", [&](std::span<const JValue> a) {
        keys.push_back(std::get<String>(a[0]).ToUtf8());
        return JValue();
    });
    // The caller passes the bare key; the root folder set above is put in front, so "0001" reaches
    // the phone as "Sub/0001".
    TovelPlugin::RemovePreference(String(u"0001"));
    EXPECT_EQ(keys, std::vector<std::string>{"Sub/0001"});
}

// The parameter is the default zone's raw offset from UTC in milliseconds.
class DatedNames : public AppBridge, public ::testing::WithParamInterface<int32_t> {};

// 03:04:05 on 2 January 2024 on the device's clock, in its default zone.
TEST_P(DatedNames, CapturesAreNamedByTheLocalTime) {
    Start(Environment::Phone);
    const int32_t offset = GetParam();
    phone.On("getDefault", JValue(Handle("java.util.TimeZone")));
    phone.On("getID", String(std::u16string_view(offset == 0 ? u"UTC" : u"Asia/Tokyo")));
    phone.On("getTimeZone", JValue(Handle("java.util.TimeZone")));
    phone.On("getRawOffset", offset);
    const int64_t local = 1704164645000LL;  // 2024-01-02 03:04:05 as if UTC
    // The clock source counts nanoseconds, hence the factor of a million. For the nine-hour zone
    // the instant is 1704164645000 - 32400000 = 1704132245000 ms, which is 18:04:05 on 1 January
    // in UTC. A name built without the offset would read 20240101-180405 and fail.
    java::lang::JSystem::SetClockSource([=] { return (local - offset) * 1000000; });
    std::vector<std::string> names;
    phone.On("saveToSd", [&](std::span<const JValue> a) {
        names.push_back(std::get<String>(a[0]).ToUtf8());
        return JValue(true);
    });
    String save;
    // A bare extension gets the date and a dot in front; a name holding {date} has just that part
    // replaced, as the second call shows.
    EXPECT_TRUE(TovelPlugin::SaveToSd(String(u"png"), ByteArray{1}, save));
    EXPECT_EQ(save, u"20240102-030405.png");
    EXPECT_TRUE(TovelPlugin::SaveToSd(String(u"shot_{date}.jpg"), ByteArray{1}, save));
    EXPECT_EQ(save, u"shot_20240102-030405.jpg");
    // The phone is given the same names the caller gets back, once per capture.
    EXPECT_EQ(names, (std::vector<std::string>{"20240102-030405.png", "shot_20240102-030405.jpg"}));
    // A refusal is no saved name; the temporary folder is never the phone's.
    phone.On("saveToSd", JValue(false));
    // The variable still holds the last good name here, so the null check proves that a refusal
    // clears it.
    EXPECT_FALSE(TovelPlugin::SaveToSd(String(u"png"), ByteArray{1}, save));
    EXPECT_TRUE(save.IsNull());
    phone.Clear();
    EXPECT_FALSE(TovelPlugin::SaveToTmpCaptureDirectory(String(u"png"), ByteArray{1}, save));
    EXPECT_TRUE(save.IsNull());
    for (const std::string& call : phone.Calls())
        EXPECT_NE(call, "saveToSd");
}

// The second value is 32,400,000, nine hours in milliseconds, which fits an int32_t.
INSTANTIATE_TEST_SUITE_P(DefaultZones, DatedNames, ::testing::Values(0, 9 * 3600 * 1000),
                         [](const auto& info) { return info.param ? "UtcPlus9" : "Utc"; });

TEST_F(AppBridge, TheEditorWritesCapturesUnderTheDataFolderAndStillSaysNo) {
    Start(Environment::Editor);
    const std::string data = rig->app->GetDataPath().ToUtf8();
    String save;
    // The result can't be used in the editor to tell whether a capture was written: it is false
    // and the name null, yet the file exists.
    EXPECT_FALSE(TovelPlugin::SaveToSd(String(u"a.png"), ByteArray{1, 2}, save));
    EXPECT_TRUE(save.IsNull());
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/sd/a.png"));
    EXPECT_FALSE(TovelPlugin::SaveToTmpCaptureDirectory(String(u"b.png"), ByteArray{3}, save));
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/tmp/capture/b.png"));
    // The folder itself goes, not just the files in it.
    TovelPlugin::DeleteTmpCaptureDirectory();
    EXPECT_FALSE(std::filesystem::exists(data + "/tmp/capture"));
    EXPECT_TRUE(TovelPlugin::FileExists(String::FromUtf8(data + "/sd/a.png")));
    EXPECT_EQ(Vec(TovelPlugin::ReadFile(String::FromUtf8(data + "/sd/a.png"))),
              (std::vector<uint8_t>{1, 2}));
}

// Preference mode is requested in every environment, but the editor doesn't take it up. The
// store's state is static, so each test that calls this ends with ResetForTest, or the next one
// would inherit it.
void WriteTwoRecords() {
    RecordStore::Setup();
    RecordStore::SetPreferenceMode(true);
    auto store = RecordStore::OpenRecordStore(0);
    store->WriteRecord(0, ByteArray{10, 11});
    store->WriteRecord(1, ByteArray{12});
}

TEST_F(AppBridge, OnThePhoneRecordsLiveInThePluginsPreferences) {
    Start(Environment::Phone);
    PhonePrefs prefs;
    prefs.Serve(phone);
    WriteTwoRecords();
    ASSERT_TRUE(RecordStore::IsPreferenceMode());
    std::vector<std::string> keys;
    for (const auto& kv : prefs.values)
        keys.push_back(kv.first);
    // Records 0 and 1 of store 0 are kept under four-digit keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"0000", "0001"}));
    EXPECT_TRUE(Host().GetByteStore().Keys().empty());
    auto store = RecordStore::OpenRecordStore(0);
    EXPECT_EQ(store->GetNumRecords(), 2);
    EXPECT_EQ(Vec(store->ReadRecord(0)), (std::vector<uint8_t>{10, 11}));
    RecordStore::ResetForTest();
}

TEST_F(AppBridge, OffThePhoneRecordsLiveInTheHostsStore) {
    Start(Environment::OffPhone);
    WriteTwoRecords();
    ASSERT_TRUE(RecordStore::IsPreferenceMode());
    EXPECT_EQ(Host().GetByteStore().Keys(), (std::vector<std::string>{"0000", "0001"}));
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
    RecordStore::ResetForTest();
}

TEST_F(AppBridge, OffThePhoneRecordsReadBackAfterTheHostRestarts) {
    // Declared before the first start because both hosts use the folder; it must outlive them.
    apptest::TempDir data;
    host::headless::HeadlessOptions options;
    options.dataPath = data.path() + "/data";
    Start(Environment::OffPhone, options);
    WriteTwoRecords();
    // The first host and the store's static state both go before the second start, so the records
    // can only come back from the data path the two starts share.
    rig.reset();
    RecordStore::ResetForTest();

    Start(Environment::OffPhone, options);
    RecordStore::Setup();
    RecordStore::SetPreferenceMode(true);
    auto store = RecordStore::OpenRecordStore(0);
    EXPECT_EQ(store->GetNumRecords(), 2);
    EXPECT_EQ(Vec(store->ReadRecord(0)), (std::vector<uint8_t>{10, 11}));
    EXPECT_EQ(Vec(store->ReadRecord(1)), (std::vector<uint8_t>{12}));
    RecordStore::ResetForTest();
}

TEST_F(AppBridge, InTheEditorRecordsAreFiles) {
    Start(Environment::Editor);
    WriteTwoRecords();
    // The request made in WriteTwoRecords had no effect here, and the host's byte store stays
    // empty too.
    EXPECT_FALSE(RecordStore::IsPreferenceMode());
    EXPECT_TRUE(Host().GetByteStore().Keys().empty());
    EXPECT_EQ(Vec(RecordStore::OpenRecordStore(0)->ReadRecord(1)), (std::vector<uint8_t>{12}));
    RecordStore::ResetForTest();
}

}  // namespace
}  // namespace platformtest
