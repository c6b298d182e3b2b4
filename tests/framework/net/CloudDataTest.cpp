// The companion account's cloud data through the bridge's fake phone and
// the reference server's cloud-data script.

#include "framework/core/PhoneSide.h"
#include "framework/core/URLEncoder.h"
#include "framework/platform/TovelClub.h"
#include "framework/platform/TovelPlugin.h"
#include "tests/framework/net/NetRig.h"
#include "tests/framework/platform/PlatformRig.h"
#include "tests/server/WebAccountStubs.h"

namespace nettest {
namespace {

using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::ConfigSettings;
using tovel::vanta::native::PluginHooks;
using tovel::vanta::native::SqlRecord;
using tovel::vanta::native::TovelPlugin;

// Runs the plugin's cloud-data calls through a fake phone that answers the platform queries and a
// local server that plays the cloud script. The fixture redirects the build settings to that
// server and connects the plugin's hook to the network layer, and a test then chooses with
// Installed() what the phone reports. Settings, hooks and the phone side are global, so the setup
// has to come before the first call and the destructor takes the hooks and the phone out again.
class CloudData : public ::testing::Test {
  protected:
    CloudData() {
        script_.Attach(net_.Server());
        // Starts from the current settings and changes two fields, so the rest of the
        // configuration stays as built.
        ConfigSettings s = BuildSettings();
        s.companionPackage = String(u"com.example.club");
        s.cloudDataHost = String::FromUtf8("127.0.0.1:" + std::to_string(net_.Server().Port()));
        tovel::common::cfg::OverrideBuildSettings(s);
        tovel::vanta::native::TovelClub::ResetForTest();
        PluginHooks::Get().serverConnect = &TovelBase::SConnect;
        // The request's time stamp asks the phone for its zone.
        phone_.On("getDefault", platformtest::Handle("java.util.TimeZone"));
        phone_.On("getID", String(u"Asia/Tokyo"));
        phone_.On("getOffset", int32_t(9 * 3600 * 1000));
        core::PhoneSide::Install(&phone_);
        core::PlatformEnvironment::Set(core::Environment::Phone);
    }
    // Runs before the members are destroyed, so the phone side lets go of its pointer to phone_
    // while that object still exists.
    ~CloudData() override {
        core::PlatformEnvironment::Set(core::Environment::OffPhone);
        core::PhoneSide::Install(nullptr);
        PluginHooks::Reset();
        tovel::vanta::native::TovelClub::ResetForTest();
    }
    // Sets the phone's two answers: whether the companion app is there, and the account row. The
    // packed row follows its own length in four bytes, highest first; a row of 300 bytes would
    // start with 0, 0, 1, 44.
    void Installed(bool on, const std::string& account) {
        phone_.On("isInstalledApplication", on);
        SqlRecord row;
        row.Set(String(u"account"), String::FromUtf8(account));
        const std::string packed = Text(row.Pack());
        const uint32_t n = uint32_t(packed.size());
        phone_.On("SelectSQL",
                  Bytes(std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + packed));
    }
    size_t Asked() {
        size_t n = 0;
        for (const Envelope& e : net_.Server().Requests())
            n += e.route == "user.php";
        return n;
    }

    // Declared first, so the server exists before the script attaches to it and outlives the
    // script and the phone.
    NetRig net_;
    sweetshop::server::CloudDataScript script_;
    platformtest::FakePhone phone_;
};

TEST_F(CloudData, WithoutTheCompanionAppNothingIsAsked) {
    Installed(false, "p1");
    EXPECT_TRUE(net_.OnWorker([] { return TovelPlugin::GetCloudData(); }).IsNull());
    net_.OnWorker([] {
        TovelPlugin::SetCloudData(Bytes("x"));
        return 0;
    });
    EXPECT_EQ(Asked(), 0u);
}

TEST_F(CloudData, TheAccountGoesEncodedAndTheDataComesBack) {
    // An account that would break the query if it went as it is.
    const std::string account = "p 1&mode=set_data";
    // Sent raw, the account would end at "p 1" and add a second mode parameter to the query.
    Installed(true, account);
    EXPECT_TRUE(net_.OnWorker([] { return TovelPlugin::GetCloudData(); }).IsNull());  // none yet
    net_.OnWorker([] {
        TovelPlugin::SetCloudData(Bytes("cloud bytes"));
        return 0;
    });
    // The script files the data under the decoded account, so finding it here shows that the
    // account survived the encoding.
    EXPECT_EQ(script_.Data().at(account), "cloud bytes");
    EXPECT_EQ(Text(net_.OnWorker([] { return TovelPlugin::GetCloudData(); })), "cloud bytes");
    // One read before there is data, one write and one read after it.
    EXPECT_EQ(Asked(), 3u);
    for (const Envelope& e : net_.Server().Requests())
        if (e.route == "user.php") {
            EXPECT_EQ(e.error, "");
            EXPECT_EQ(e.params.at("userid"), account);
        }
    EXPECT_EQ(TovelPlugin::CloudDataPath(u"get_data", String::FromUtf8(account)).ToUtf8(),
              "android/zq517/cgi/user.php?mode=get_data&userid=" +
                  java::net::URLEncoder::Encode(String::FromUtf8(account)).ToUtf8());
}

}  // namespace
}  // namespace nettest
