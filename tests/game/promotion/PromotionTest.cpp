// The game's side of the promotion: the lineup screen's keys and reveal,
// the house banner's choice and clicks, and the push client's token.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/JSystem.h"
#include "framework/input/Touch.h"
#include "framework/render/Canvas.h"
#include "framework/resource/Storage.h"
#include "framework/ui/Ads.h"
#include "game/promotion/GameBanner.h"
#include "game/promotion/Lineup.h"
#include "game/promotion/Notify.h"
#include "host/api/PushClient.h"
#include "host/soft/Png.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/platform/PlatformRig.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace {

using core::String;
using game::promotion::FCMReceiver;
using game::promotion::GameBanner;
using game::promotion::LineupForm;
using tovel::vanta::util::Storage;
using Key = LineupForm::KeyAction;

// Tests the promotion code with its surroundings faked: the lineup screen's key and reveal
// functions on plain numbers, the house banner over a small archive built in memory, the push
// token's way to its receivers, and the handover from the house banner to an ad view on a scripted
// phone. The house banner is one instance for the process and reads a clock and a resource reader
// that belong to the fixture, so both banner fixtures forget the instance before and after a case
// and put the two hooks back before they go.
TEST(LineupKeys, TheSelectionWrapsOverTheEntriesAndTheButton) {
    struct Case {
        const char* name;
        int32_t from;
        bool up, down, decide;
        int32_t to;
        Key action;
    };
    // One entry: 0 the banner, 1 the button.
    for (const Case& c : {Case{"down from the banner", 0, false, true, false, 1, Key::None},
                          Case{"down from the button", 1, false, true, false, 0, Key::None},
                          Case{"up from the button", 1, true, false, false, 0, Key::None},
                          Case{"up from the banner", 0, true, false, false, 1, Key::None},
                          Case{"select on the banner", 0, false, false, true, 0, Key::OpenLink},
                          Case{"select on the button", 1, false, false, true, 1, Key::Close},
                          // Tested in order in one frame: up, then down, then select.
                          Case{"all three", 1, true, true, true, 1, Key::Close}}) {
        int32_t select = c.from;
        EXPECT_EQ(LineupForm::Keys(1, select, c.up, c.down, c.decide), c.action) << c.name;
        EXPECT_EQ(select, c.to) << c.name;
    }
}

// The tested heights 37, 40 and 46 take two steps, while 30 and 36 below them and 50 above take
// three. The frame input starts at is 10 * (steps + 1): 30 for two and 40 for three.
TEST(LineupReveal, HeightsAndTheFrameInputStarts) {
    struct Case {
        int32_t height;
        std::vector<int32_t> heights;
        int32_t inputFrame;
    };
    for (const Case& c :
         {Case{40, {29, 58}, 30}, Case{37, {29, 58}, 30}, Case{46, {29, 58}, 30},
          Case{30, {19, 38, 58}, 40}, Case{36, {19, 38, 58}, 40}, Case{50, {19, 38, 58}, 40}}) {
        const auto h = LineupForm::RevealHeights(c.height);
        EXPECT_EQ(h, c.heights) << c.height;
        // The frame just before is checked too, which fixes the boundary exactly.
        EXPECT_FALSE(LineupForm::RevealDone(c.inputFrame - 1, h.size())) << c.height;
        EXPECT_TRUE(LineupForm::RevealDone(c.inputFrame, h.size())) << c.height;
        // Nothing drawn before frame 10; the last height held once reached.
        EXPECT_EQ(LineupForm::RevealStep(9, h.size()), -1);
        EXPECT_EQ(LineupForm::RevealStep(10, h.size()), 0);
        EXPECT_EQ(LineupForm::RevealStep(500, h.size()), int32_t(h.size()) - 1);
    }
}

// One flat colour over 64 by 10 pixels, enough for a picture that decodes.
std::vector<uint8_t> Png(uint32_t abgr) {
    const std::vector<uint32_t> px(size_t(64 * 10), abgr);
    return host::soft::EncodePng(64, 10, px);
}

class Banner : public ::testing::Test {
  protected:
    // Must come first in a case, since the fixture's constructor sets nothing up. The text entry
    // is added whatever the list holds; pictures are added only for the listed indices.
    void Use(const std::vector<int>& banners) {
        sweetshop::tools::ArchiveWriter w;
        w.Add("friend_banner.txt", std::vector<uint8_t>{'h', 'i'});
        for (int i : banners)
            w.Add(std::string(String(std::u16string_view(GameBanner::FILENAMES[i])).ToUtf8()),
                  Png(0xFF000000u | uint32_t(i * 40)));
        const std::vector<uint8_t> bytes = w.Build();
        archive = core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
        // The first function hands out the data and the second says whether the name exists. Both
        // capture the fixture, and archive is looked up at each read, so a case can still replace
        // it after Use.
        Storage::SetResourceReader(
            {[this](const String& name) {
                 return name == String(u"banner.dat") ? archive : core::ByteArray();
             },
             [](const String& name) { return name == String(u"banner.dat"); }});
        rig.host->Run(1);
        // now counts milliseconds and the clock source gives nanoseconds, hence the factor.
        java::lang::JSystem::SetClockSource([this] { return now * 1000000; });
        // Comes after the reader and the clock are in place, so the instance made next starts with
        // both.
        GameBanner::ForgetProcess();
        GameBanner::GetInstance()->SetSize(240, 36);
    }
    ~Banner() override {
        // The banner goes first, while the hooks it uses still stand; the hooks go before the
        // members they capture.
        GameBanner::ForgetProcess();
        Storage::SetResourceReader({});
        java::lang::JSystem::ResetClockSource();
    }
    // Moves the clock, then draws, so the draw sees the new time. The result is the index on show,
    // or -1 for none.
    int32_t Frame(int64_t advance = 0) {
        now += advance;
        GameBanner::GetInstance()->Draw(nullptr);
        return GameBanner::GetInstance()->Current();
    }

    apptest::Rig rig;
    core::ByteArray archive;
    int64_t now = 1767225600000;
};

TEST_F(Banner, TheFriendBannerFirstAndNeverTheSameTwice) {
    Use({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(GameBanner::GetInstance()->FriendBannerText().ToUtf8(), "hi");
    EXPECT_EQ(Frame(20000), 0);  // not yet past 20 s
    int32_t shown = 0;
    for (int i = 0; i < 30; ++i) {
        // The change needs more than 20000 ms, so 20001 forces one on each pass. With six pictures
        // there is another to pick each time, so -1 is not allowed either.
        const int32_t next = Frame(20001);
        EXPECT_NE(next, shown);
        EXPECT_GE(next, 0);
        shown = next;
    }
}

TEST_F(Banner, WithOnlyTheFriendBannerOneBlackFrameAtTheChange) {
    Use({0});
    EXPECT_EQ(Frame(), 0);
    // The picture on show may not follow itself, so with a single picture the change finds
    // nothing. One millisecond later nothing is on show to exclude, and 0 returns without a new 20
    // s wait.
    EXPECT_EQ(Frame(20001), -1);
    EXPECT_EQ(GameBanner::Picture(), nullptr);
    EXPECT_EQ(Frame(1), 0);
}

TEST_F(Banner, NoArchiveLeavesTheStripEmptyAndAClickOnAParkBannerOpensTheSite) {
    Use({});
    // The reader still says the archive exists but now returns no bytes.
    archive = core::ByteArray();
    EXPECT_EQ(Frame(), -1);
    tovel::common::cfg::Config::URL_SITE = String(u"https://site.example/");
    tovel::vanta::ui::TouchComponent c;
    // Four events go in, a click and a press for each of the two values, and exactly one may open
    // the site.
    for (int32_t value : {0, 3}) {
        c.value = value;
        tovel::vanta::ui::TouchEvent click(tovel::vanta::ui::TouchEvent::TYPE_CLICK, &c);
        GameBanner::GetInstance()->OnTouchEvent(click);
        tovel::vanta::ui::TouchEvent down(tovel::vanta::ui::TouchEvent::TYPE_DOWN, &c);
        GameBanner::GetInstance()->OnTouchEvent(down);
    }
    // Lets the host run a frame before the phone's log is read.
    rig.host->Run(1);
    int opened = 0;
    for (const std::string& e : rig.host->Phone().Log())
        opened += e.rfind("url:https://site.example/", 0) == 0;
    EXPECT_EQ(opened, 1);
}

// Answers the dependency check inside the call, so the receiver's Start has its result before it
// returns. The handler is kept for the case to send a token through.
class FakePush : public host::PushClient {
  public:
    void SetAutoInit(bool on) override { autoInit = on; }
    void CheckDependencies(std::function<void(int)> done) override { done(status); }
    void SubscribeToken(TokenHandler h) override { handler = std::move(h); }
    void UnsubscribeToken() override { handler = nullptr; }
    // The receiver starts with 0 and refuses 2, the two values the case uses.
    int status = 0;
    bool autoInit = false;
    TokenHandler handler;
};

class FakeWall : public host::OfferWallPush {
  public:
    std::string PushKey() const override { return ""; }
    void SetDeviceToken(const std::string& t) override { tokens.push_back(t); }
    std::vector<std::string> tokens;
};

class PushToken : public platformtest::Bridge {};

TEST_F(PushToken, ANewTokenReachesTheBridgeAndTheOfferWall) {
    Use(platformtest::Environment::Phone);
    FakePush push;
    FakeWall wall;
    {
        // The inner scope destroys the receiver while push and wall are still alive, so what its
        // end does to them can be checked.
        FCMReceiver receiver(push, &wall);
        receiver.Start();
        ASSERT_TRUE(receiver.Initialized());
        EXPECT_TRUE(push.autoInit);
        push.handler("tok-123");
        EXPECT_EQ(wall.tokens, std::vector<std::string>{"tok-123"});
        const auto calls = phone.Calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "setGCMRegistrationId"), calls.end());
        // The masked form must not contain the token as a whole.
        EXPECT_EQ(FCMReceiver::Masked("tok-123").ToUtf8().find("tok-123"), std::string::npos);
    }
    EXPECT_FALSE(push.handler);  // the quit unsubscribes
    push.status = 2;
    // The second receiver is made without a wall, which is allowed.
    FCMReceiver failed(push, nullptr);
    failed.Start();
    EXPECT_FALSE(failed.Initialized());
}

}  // namespace

namespace {

// A phone whose banner view starts when asked and loads when the case says.
class AdBanner : public platformtest::AppBridge {
  protected:
    // The phone's answers are registered before the wrappers are installed and the canvas asks for
    // its ad view, so those calls find them. The house banner is set up with one picture, index 0.
    void SetUp() override {
        Start(platformtest::Environment::Phone);
        phone.On("getID", core::JValue(String(u"Asia/Tokyo")));
        phone.On("createAdMobView", [this](std::span<const core::JValue>) {
            return core::JValue(phone.Made("AdView"));
        });
        // Start sets the flag that isStart reports, so the view's state follows the calls it gets,
        // whereas loaded changes only when the case sets it.
        phone.On("start", [this](std::span<const core::JValue>) {
            started = true;
            return core::JValue();
        });
        phone.On("isStart",
                 [this](std::span<const core::JValue>) { return core::JValue(started); });
        phone.On("isLoad", [this](std::span<const core::JValue>) { return core::JValue(loaded); });
        tovel::vanta::native::InstallBridgeWrappers();
        tovel::common::cfg::Config::ADMOB_ENABLE = true;
        tovel::common::cfg::Config::APPLI_TYPE = 2;
        java::lang::JSystem::SetClockSource([this] { return now * 1000000; });
        sweetshop::tools::ArchiveWriter w;
        w.Add("friend_banner.txt", std::vector<uint8_t>{'h'});
        w.Add("friend_banner_00.png", Png(0xFF0000FFu));
        const std::vector<uint8_t> bytes = w.Build();
        archive = core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
        Storage::SetResourceReader(
            {[this](const String& name) {
                 return name == String(u"banner.dat") ? archive : core::ByteArray();
             },
             [](const String& name) { return name == String(u"banner.dat"); }});
        GameBanner::ForgetProcess();
        GameBanner::GetInstance()->SetSize(240, 36);
        // Needs the phone's answers and the ad switch set above; the host then runs two frames
        // before the case looks for the view.
        tovel::vanta::ui::Canvas::GetInstance()->UpdateAdMobView();
        Host().Run(2);
    }
    void TearDown() override {
        GameBanner::ForgetProcess();
        Storage::SetResourceReader({});
        java::lang::JSystem::ResetClockSource();
        // Takes back the ad switch and the application type set in SetUp, which would otherwise
        // reach later cases.
        tovel::common::cfg::Config::ResetForTest();
        AppBridge::TearDown();
    }
    void Frame(int64_t advance) {
        now += advance;
        GameBanner::GetInstance()->Draw(nullptr);
    }

    bool started = false, loaded = false;
    int64_t now = 1767225600000;
    core::ByteArray archive;
};

TEST_F(AdBanner, TheViewStartsTenSecondsInAndTheBannerHidesOnceItHasLoaded) {
    ASSERT_TRUE(tovel::vanta::ui::Canvas::GetInstance()->GetAdMobView());
    Frame(0);
    EXPECT_EQ(GameBanner::GetInstance()->Current(), 0);
    Frame(9999);
    EXPECT_FALSE(started);
    // 9999 + 1 makes exactly 10000 ms, so the start limit is inclusive, unlike the 20 s change,
    // which has to be exceeded.
    Frame(1);
    EXPECT_TRUE(started);
    // Started, the banner on show stays past its 20 s.
    Frame(25000);
    // The picture has now been up for 35000 ms. Without a started view, a lone picture would have
    // given way to an empty frame by now.
    EXPECT_EQ(GameBanner::GetInstance()->Current(), 0);
    loaded = true;
    Frame(1);
    // Once the view has loaded, the next draw clears the strip, even 1 ms later.
    EXPECT_EQ(GameBanner::GetInstance()->Current(), -1);
    EXPECT_EQ(GameBanner::Picture(), nullptr);
}

}  // namespace
