// Notifications, permissions, device identity and the screen cut-out
// against the fake phone.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Exception.h"
#include "framework/resource/Storage.h"
#include "host/api/Host.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using namespace std::chrono_literals;
using core::JArray;
using tovel::vanta::type::Alignment;

// Operations that must return from a worker without any task pass.
TEST_F(AppBridge, EmptyNamesAndNoFlagsQueueNothingEvenOnThePhone) {
    Start(Environment::Phone);
    // This thread runs no host pass while the worker is busy, so a call that queued a task and
    // waited for it would never return and the wait below would time out.
    auto worker = std::async(std::launch::async, [] {
        TovelPlugin::CancelNotifications(false, false);
        TovelPlugin::RequestPermission2(String());
        TovelPlugin::RequestPermission2(String::Empty());
        // Null and empty names are treated alike: the permission counts as held and there is
        // nothing to confirm.
        return TovelPlugin::HasPermission(String()) && TovelPlugin::HasPermission(String(u"")) &&
               !TovelPlugin::CheckPermissionConfirmAfter(String()) &&
               !TovelPlugin::CheckPermissionConfirmAfter(String(u""));
    });
    ASSERT_EQ(worker.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(worker.get());
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
}

TEST_F(AppBridge, ANotificationIsDueFromWhenItsTaskRanNotWhenItWasQueued) {
    Start(Environment::Phone);
    // Atomic because this thread moves the time while the worker may be reading the clock.
    std::atomic<int64_t> nowMs{1'000'000};
    java::lang::JSystem::SetClockSource([&nowMs] { return nowMs.load() * 1'000'000; });
    // Can be set just once; a second notification would make set_value throw.
    std::promise<int64_t> due;
    phone.On("sendNotification", [&due](std::span<const JValue> args) {
        due.set_value(std::get<int64_t>(args[0]));
        EXPECT_EQ(std::get<String>(args[1]), String(u"焼き上がり"));
        EXPECT_EQ(std::get<String>(args[2]), String(u"@id 7 @level 1"));
        return JValue();
    });
    auto worker = std::async(std::launch::async, [] {
        // The strings belong to the worker and are changed as soon as the call returns, while the
        // handler checks for the first values.
        String text(u"焼き上がり"), option(u"@id 7 @level 1");
        TovelPlugin::SendNotification(0, text, option);
        text = String(u"changed");  // the queued call holds its own copies
    });
    // The worker is still held inside SendNotification, as no host pass has run yet. This is also
    // what makes it certain that the task hasn't read the clock.
    ASSERT_EQ(worker.wait_for(50ms), std::future_status::timeout);
    // Moved before the first pass: a due time taken when the call was queued would be 1,000,000,
    // one taken when the task ran is 1,005,000.
    nowMs = 1'005'000;  // the UI thread gets to it five seconds later
    // Each turn gives the worker a millisecond and then runs one pass. The limit of 500 turns lets
    // a stuck worker fail the check below instead of looping forever.
    for (int i = 0; i < 500 && worker.wait_for(1ms) != std::future_status::ready; ++i)
        Host().Run(1);
    ASSERT_EQ(worker.wait_for(0ms), std::future_status::ready);
    // The delay passed was 0, so the due time equals the clock at the moment the task ran. The get
    // would block if the handler had never been called, which is why the worker is checked first.
    EXPECT_EQ(due.get_future().get(), 1'005'000);
}

// Starts no application: it only selects the environment, so calls go straight from the test to
// the fake phone.
class Notify : public Bridge {
  protected:
    // The base fixture is set up first, and the environment is chosen on top of it.
    void SetUp() override {
        Bridge::SetUp();
        Use(Environment::Phone);
    }
};

TEST_F(Notify, OnThePhoneEveryCallPassesThrough) {
    phone.On("getGCMRegistrationId", String(u"token"));
    phone.On("getNotificationData", JArray<String>{String(u"a"), String(u"b")});
    // Differs on purpose from the 3 set later, so the value read back must be the phone's and not
    // a remembered one.
    phone.On("getNotificationFilter", int32_t(2));
    phone.On("hasPermission", false);
    phone.On("checkPermissionConfirmAfter", true);
    phone.On("checkPlayServices", true);
    const String camera(u"android.permission.CAMERA");
    // One flag is enough for the call to reach the phone; with both false it is dropped.
    TovelPlugin::CancelNotifications(false, true);
    EXPECT_EQ(TovelPlugin::GetGCMRegistrationId(), u"token");
    TovelPlugin::SetGCMRegistrationId(String(u"t2"));
    EXPECT_EQ(TovelPlugin::GetNotificationData().size(), 2);
    TovelPlugin::RemoveNotificationData();
    TovelPlugin::SetNotificationFilter(3);
    EXPECT_EQ(TovelPlugin::GetNotificationFilter(), 2);
    TovelPlugin::SetNotificationBackground(true);
    // The phone knows this call as "requestPermission", without the digit.
    TovelPlugin::RequestPermission2(camera);
    EXPECT_FALSE(TovelPlugin::HasPermission(camera));
    EXPECT_TRUE(TovelPlugin::CheckPermissionConfirmAfter(camera));
    TovelPlugin::ShowDetailsSettings();
    EXPECT_TRUE(TovelPlugin::CheckPlayServices());
    TovelPlugin::LaunchSetting();
    // The whole list is compared, so an extra, repeated or reordered call fails as well as a lost
    // one.
    EXPECT_EQ(phone.Calls(),
              (std::vector<std::string>{
                  "cancelNotifications", "getGCMRegistrationId", "setGCMRegistrationId",
                  "getNotificationData", "removeNotificationData", "setNotificationFilter",
                  "getNotificationFilter", "setNotificationBackground", "requestPermission",
                  "hasPermission", "checkPermissionConfirmAfter", "showDetailsSettings",
                  "checkPlayServices", "launchSetting"}));
}

TEST_F(Notify, APhoneWithoutDataStillGivesAnArray) {
    // No answer was registered for getNotificationData, and the caller still gets an array it can
    // use without a null check.
    EXPECT_FALSE(TovelPlugin::GetNotificationData().IsNull());
    Use(Environment::OffPhone);
    const JArray<String> a = TovelPlugin::GetNotificationData();
    EXPECT_EQ(a.size(), 0);
    // The first array is still held here, so equal addresses mean the same array and not memory
    // used again. Callers must not write to it, as they would change what others see.
    EXPECT_EQ(a.data(), TovelPlugin::GetNotificationData().data());  // one shared array
}

// ---- identity ----

class Identity : public Notify {
  protected:
    // The serial-number query's answers; `failAt` throws at that call.
    void Answer(const std::string& failAt = "") {
        // The first level at which the serial number is asked; 16 is still too low.
        phone.On("SDK_INT", int32_t(17));
        // Builds a handler that answers with a new object of the given class. The handlers run
        // after this method has returned, so names are captured by copy; the class names are
        // literals and a pointer to them stays valid.
        const auto make = [this, failAt](const std::string& name, const char* cls) {
            phone.On(name, [this, name, cls, failAt](std::span<const JValue>) -> JValue {
                // Thrown before Made is reached, so the failing call adds nothing to the count of
                // objects to release.
                if (name == failAt)
                    throw core::InvalidOperationException(String(u"no service"));
                return phone.Made(cls);
            });
        };
        make("currentActivity", "Activity");
        make("getApplicationContext", "Context");
        phone.On("USER_SERVICE", String(u"user"));
        make("getSystemService", "UserManager");
        make("myUserHandle", "UserHandle");
        phone.On("getSerialNumberForUser", [failAt](std::span<const JValue> args) -> JValue {
            // The query must be given the object that myUserHandle answered with, not the manager
            // or the context.
            EXPECT_EQ(std::get<core::Ref<core::JavaObject>>(args[0])->ClassName(),
                      String(u"UserHandle"));
            if (failAt == "getSerialNumberForUser")
                throw core::InvalidOperationException(String(u"no user"));
            return int64_t(10);
        });
    }
    // Counts the releases in the phone's log, so the result covers only what was logged since the
    // last Clear.
    int32_t Released() {
        int32_t n = 0;
        for (const std::string& c : phone.Calls())
            n += c.rfind("release ", 0) == 0;
        return n;
    }
};

TEST_F(Identity, TheSerialNumberIsAskedAboveApiLevel16AndEveryObjectIsReleased) {
    Answer();
    // Replaces the 17 that Answer has just set. At 16 the level is the only thing asked, and the
    // serial number is 0.
    phone.On("SDK_INT", int32_t(16));
    EXPECT_EQ(TovelPlugin::GetSerialNumberForUser(), 0);
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{"SDK_INT"});

    Use(Environment::Phone);  // forgets the API level
    Answer();
    // Empties the log but keeps the registered answers, so the list below starts with the next
    // call.
    phone.Clear();
    EXPECT_EQ(TovelPlugin::GetSerialNumberForUser(), 10);
    // The serial number of 10 is not taken as the owner's.
    EXPECT_FALSE(TovelPlugin::IsOwner());
    // Four objects are made and released in the reverse order, after the number has been read. The
    // level, the service name and the number itself are plain values and have no release.
    const std::vector<std::string> once = {"SDK_INT",
                                           "currentActivity",
                                           "getApplicationContext",
                                           "USER_SERVICE",
                                           "getSystemService",
                                           "myUserHandle",
                                           "getSerialNumberForUser",
                                           "release UserHandle",
                                           "release UserManager",
                                           "release Context",
                                           "release Activity"};
    std::vector<std::string> calls = phone.Calls();
    // The log may go on with the calls made by IsOwner, so it is cut to the first eleven entries.
    // If it were shorter, resize would pad it with empty strings and the comparison would fail.
    calls.resize(once.size());
    EXPECT_EQ(calls, once);
    // Taken over the whole log, IsOwner included. Nothing was made before the Clear above, so the
    // two totals cover the same calls.
    EXPECT_EQ(Released(), phone.MadeCount());
}

TEST_F(Identity, AFailureMidwayStillReleasesWhatWasMade) {
    // Each step fails one object later: one, two, three and then all four have been made when the
    // exception comes. A failure of currentActivity is not listed, since nothing would have been
    // made by then.
    for (const char* failAt :
         {"getApplicationContext", "getSystemService", "myUserHandle", "getSerialNumberForUser"}) {
        SCOPED_TRACE(failAt);
        phone.Clear();
        // Both counts are compared as differences, so the check doesn't depend on what Clear does
        // to them.
        const int32_t madeBefore = phone.MadeCount();
        const int32_t releasedBefore = Released();
        // Registers the handlers again, replacing those that failed at the previous step.
        Answer(failAt);
        EXPECT_THROW(TovelPlugin::GetSerialNumberForUser(), core::InvalidOperationException);
        EXPECT_EQ(Released() - releasedBefore, phone.MadeCount() - madeBefore);
        // Without this the check above would also pass if no object had been made at all.
        EXPECT_GT(phone.MadeCount(), madeBefore);
    }
}

TEST_F(Identity, TheModelIsReadAtEveryCall) {
    phone.On("MODEL", String(u"Pixel"));
    EXPECT_EQ(TovelPlugin::GetModel(), u"Pixel");
    EXPECT_EQ(TovelPlugin::GetModel(), u"Pixel");
    // Two reads, two questions: the model is not cached, which lets a test change it halfway.
    EXPECT_EQ(phone.Calls(), (std::vector<std::string>{"MODEL", "MODEL"}));
    // Outside the phone the model is a fixed name for the environment.
    Use(Environment::Editor);
    EXPECT_EQ(TovelPlugin::GetModel(), u"Editor");
    Use(Environment::OffPhone);
    EXPECT_EQ(TovelPlugin::GetModel(), u"Android");
}

TEST_F(Identity, AdvertisingIdAndLaunchArgumentsComeFromThePhone) {
    // The negative state must come through unchanged, not be turned into an error or a 0.
    phone.On("checkAdvertisingId", int32_t(-1));
    phone.On("getAdvertisingId", String(u"ad-id"));
    phone.On("getLaunchArguments", String(u"-a b"));
    TovelPlugin::StartAdvertisingId();
    EXPECT_EQ(TovelPlugin::CheckAdvertisingId(), -1);
    EXPECT_EQ(TovelPlugin::GetAdvertisingId(), u"ad-id");
    EXPECT_EQ(TovelPlugin::GetLaunchArguments(), u"-a b");
    EXPECT_EQ(phone.Calls(), (std::vector<std::string>{"startAdvertisingId", "checkAdvertisingId",
                                                       "getAdvertisingId", "getLaunchArguments"}));
}

// The application shows what the bezel-less table gives, through the host's
// orientation.
class CutOut : public AppBridge {
  protected:
    // Sets size and orientation together, since both decide the insets. It needs a running host,
    // so Start must come first. The sizes are captured by copy because the hooks are called after
    // this returns.
    void Screen(int32_t w, int32_t h, host::Orientation o) {
        core::Hooks::Get().screenWidth = [w] { return w; };
        core::Hooks::Get().screenHeight = [h] { return h; };
        Host().GetScreen().SetOrientation(o);
    }
};

TEST_F(CutOut, TheOneModelWithACutOutGetsItsInsetsAndNotchSide) {
    Start(Environment::Phone);
    phone.On("MODEL", String(u"CPH1851"));
    struct Case {
        int32_t w, h;
        host::Orientation o;
        // In the order the safe area array uses, compared index by index below.
        std::array<int32_t, 4> insets;
        Alignment side;
    };
    // Both landscape turns have the same insets, 44 at each end, so the insets alone can't tell
    // where the cut-out is; only the side differs between them.
    const Case cases[] = {
        {1080, 2280, host::Orientation::Portrait, {0, 44, 0, 34}, Alignment::Top},
        {2280, 1080, host::Orientation::LandscapeLeft, {44, 0, 44, 21}, Alignment::Left},
        {2280, 1080, host::Orientation::LandscapeRight, {44, 0, 44, 21}, Alignment::Right},
    };
    // The link the application itself uses. It must agree with the plug-in, though it gives the
    // insets as a plain array and the side as a number.
    auto& link = tovel::vanta::ui::AppHooks::Plugin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Screen(c.w, c.h, c.o);
        EXPECT_TRUE(TovelPlugin::IsBezelless());
        const JArray<int32_t> a = TovelPlugin::GetSafeArea(false);
        ASSERT_EQ(a.size(), 4);
        EXPECT_EQ((std::array<int32_t, 4>{a[0], a[1], a[2], a[3]}), c.insets);
        EXPECT_NE(a.data(), TovelPlugin::GetSafeArea(true).data());  // a new array each call
        EXPECT_EQ(TovelPlugin::GetSensorHousing(), c.side);
        EXPECT_EQ(link.GetSafeArea(false), c.insets);
        EXPECT_EQ(link.GetSensorHousing(), int32_t(c.side));
    }
    // Another model has no insets: the plug-in then answers null, while the link turns that into
    // four zeros, so its callers need no null check.
    phone.On("MODEL", String(u"Pixel"));
    EXPECT_TRUE(TovelPlugin::GetSafeArea(false).IsNull());
    EXPECT_EQ(TovelPlugin::GetSensorHousing(), Alignment::None);
    EXPECT_EQ(link.GetSafeArea(false), (std::array<int32_t, 4>{}));
}

TEST_F(CutOut, TheEditorsTallScreenIsBezellessExceptWhileCapturing) {
    Start(Environment::Editor);
    Screen(1125, 2436, host::Orientation::Portrait);
    EXPECT_TRUE(TovelPlugin::IsBezelless());
    EXPECT_EQ(TovelPlugin::GetSensorHousing(), Alignment::Top);
    {
        // The manager is never handed to the plug-in, which still sees its capturing state; the
        // block keeps the manager's life short.
        tovel::vanta::form::FormManagerBase forms;
        forms.SetCapturing(true);  // a capture shows the plain screen
        EXPECT_FALSE(TovelPlugin::IsBezelless());
        EXPECT_TRUE(TovelPlugin::GetSafeArea(false).IsNull());
        forms.SetCapturing(false);
        EXPECT_TRUE(TovelPlugin::IsBezelless());
    }
    // On the phone this orientation gives Right. In the editor the orientation doesn't decide the
    // side in landscape, so the answer is the stored one.
    Screen(2436, 1125, host::Orientation::LandscapeRight);
    EXPECT_EQ(TovelPlugin::GetSensorHousing(), Alignment::Left);  // the stored side
    // The side is stored as a number, and 3 reads back as Right.
    tovel::vanta::ui::AppHooks::Plugin().SetSensorHousing(3);
    EXPECT_EQ(TovelPlugin::GetSensorHousing(), Alignment::Right);
    // One pixel taller than the size above: it must match exactly, not just be tall enough.
    Screen(1125, 2437, host::Orientation::Portrait);
    EXPECT_FALSE(TovelPlugin::IsBezelless());
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
}

// The storage media ask whose folder it is only on the phone, and only with
// several users enabled.
TEST_F(CutOut, TheSaveFolderAsksForTheUserOnlyOnAPhoneWithSeveralUsers) {
    using tovel::vanta::util::Storage;
    // Empties the log after reading it, so each answer covers only what happened since the
    // previous question.
    const auto asked = [this] {
        const std::vector<std::string> calls = phone.Calls();
        phone.Clear();
        return std::count(calls.begin(), calls.end(), "getSerialNumberForUser") > 0;
    };
    Start(Environment::OffPhone);
    // Several users are enabled from the start, so the environment alone is what keeps the
    // question from being asked off the phone.
    Config::MULTI_USER_ENABLE = true;
    const std::string data = Host().GetFiles().DataPath();
    const String folder = Storage::GetFolder(Storage::MEDIA_DATAFOLDER);
    // rfind at position 0 checks that the folder's path begins with the host's data path.
    EXPECT_EQ(folder.ToUtf8().rfind(data, 0), 0u) << folder.ToUtf8() << " / " << data;
    EXPECT_FALSE(asked());

    // Only the environment changes; the host started above keeps running.
    PlatformEnvironment::Set(Environment::Phone);
    phone.On("getSerialNumberForUser", int64_t(10));
    Storage::GetFolder(Storage::MEDIA_RECORDSTORE);
    EXPECT_TRUE(asked());
    // Now the other condition is missing: still on the phone, but with one user the question must
    // not be asked.
    Config::MULTI_USER_ENABLE = false;
    Storage::GetFolder(Storage::MEDIA_RECORDSTORE);
    EXPECT_FALSE(asked());
}

// ---- the uncalled table ----

TEST(CopyDirectory, ReplacesTheDestinationWithACopyOfTheSource) {
    namespace fs = std::filesystem;
    // The name is made from the test seed and the thread, to keep runs at the same time out of
    // each other's folders.
    const fs::path root =
        fs::temp_directory_path() /
        ("copydir-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())));
    // A run that was broken off may have left a folder of the same name, whose files would upset
    // the checks.
    fs::remove_all(root);
    fs::create_directories(root / "src/sub");
    std::ofstream(root / "src/a.txt") << "a";
    std::ofstream(root / "src/sub/b.txt") << "b";
    // The destination starts with a file and a folder the source doesn't have. A copy that merged
    // instead of replacing would leave them there.
    fs::create_directories(root / "dst/old");
    std::ofstream(root / "dst/only-old.txt") << "x";
    TovelPlugin::CopyDirectory(String::FromUtf8((root / "src").string()),
                               String::FromUtf8((root / "dst").string()));
    EXPECT_TRUE(fs::exists(root / "dst/a.txt"));
    EXPECT_TRUE(fs::exists(root / "dst/sub/b.txt"));
    EXPECT_FALSE(fs::exists(root / "dst/only-old.txt"));
    EXPECT_FALSE(fs::exists(root / "dst/old"));
    // A source that is no folder leaves the destination alone.
    TovelPlugin::CopyDirectory(String::FromUtf8((root / "none").string()),
                               String::FromUtf8((root / "dst").string()));
    EXPECT_TRUE(fs::exists(root / "dst/a.txt"));
    fs::remove_all(root);
}

TEST_F(AppBridge, LaunchingAMissingAppOpensItsStorePageWhenAsked) {
    Start(Environment::Phone);
    phone.On("launchApplication", false);
    // Runs one host pass before reading, so that a page queued by the launch is in the log. The
    // log is never emptied here, so the list grows over the whole test.
    const auto urls = [this] {
        Host().Run(1);
        std::vector<std::string> out;
        for (const std::string& line : Host().Phone().Log())
            if (line.rfind("url:", 0) == 0)
                out.push_back(line);
        return out;
    };
    // The last argument decides whether a failed launch opens the store page; the result is false
    // either way.
    EXPECT_FALSE(TovelPlugin::LaunchApplication(String(u"com.example.game"), String(), false));
    EXPECT_TRUE(urls().empty());
    EXPECT_FALSE(TovelPlugin::LaunchApplication(String(u"com.example.game"), String(), true));
    // Each use of the helper runs another pass, so this also shows that the page isn't opened
    // again by later ones.
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_NE(urls()[0].find("details?id=com.example.game"), std::string::npos) << urls()[0];
    phone.On("launchApplication", true);
    EXPECT_TRUE(TovelPlugin::LaunchApplication(String(u"com.example.game"), String(), true));
    // Still the one page from before: a launch that succeeds opens none, even when asked to.
    EXPECT_EQ(urls().size(), 1u);
}

// The application's pause and resume reach the phone through the facade,
// and the request of a permission with it.
TEST_F(AppBridge, TheShellsCallsReachThePhone) {
    Start(Environment::Phone);
    // A permission already held would leave nothing to request, so the phone has to deny it for
    // the second call to be made.
    phone.On("hasPermission", false);
    phone.On("checkAdvertisingId", int32_t(1));
    // A pass follows each change, so the application can act on the pause before the resume
    // arrives.
    Host().SetPause(true);
    Host().Run(1);
    Host().SetPause(false);
    Host().Run(1);
    tovel::vanta::ui::IApplication::GetCurrentApp()->RequestPermission(
        String(u"android.permission.CAMERA"), String(), false, nullptr);
    Host().Run(1);
    const std::vector<std::string> calls = phone.Calls();
    // Gives the position of the first call of that name, or the length of the list if it was never
    // made.
    const auto at = [&calls](const char* name) {
        return std::find(calls.begin(), calls.end(), name) - calls.begin();
    };
    const auto none = ptrdiff_t(calls.size());
    ASSERT_LT(at("setNotificationBackground"), none);
    // The check must come before the request. If neither call were made, both positions would
    // equal the length and this would fail too.
    EXPECT_LT(at("hasPermission"), at("requestPermission"));
    EXPECT_LT(at("requestPermission"), none);
}

}  // namespace
}  // namespace platformtest
