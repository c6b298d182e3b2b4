// The withdrawn screenshot share and the trophy table.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/HostContext.h"
#include "framework/platform/SNSShareUtil.h"
#include "framework/platform/Trophy.h"
#include "framework/render/Canvas.h"
#include "host/api/Host.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::JArray;
using tovel::vanta::native::SNSShareUtil;
using tovel::vanta::native::Trophy;

class Sharing : public AppBridge {
  protected:
    void SetUp() override { Start(Environment::OffPhone); }
};

TEST_F(Sharing, TheScreenshotEntryOnlyCallsBackTwoSecondsLaterOnTheUiThread) {
    host::Clock& clock = core::HostContext::Get()->GetClock();
    // Taken from the host's clock, the same one the callback reads, so that the two times can be
    // subtracted.
    const int64_t asked = clock.NowMillis();
    std::atomic<int> calls{0};
    std::atomic<int64_t> at{0};
    // Needs no atomic: it is written before calls is raised and read only after the loop has seen
    // that, which orders the two accesses.
    std::thread::id thread;
    SNSShareUtil::ShareScreenshot(String(u"Hi"), String(u"u"), [&] {
        thread = std::this_thread::get_id();
        at = clock.NowMillis();
        ++calls;
    });
    // Bounded in real time, so a callback that never comes fails the count below instead of
    // hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls.load() == 0 && std::chrono::steady_clock::now() < giveUp) {
        Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A few more frames, in which a second call would show up.
    for (int i = 0; i < 5; ++i)
        Host().Run(1);
    ASSERT_EQ(calls.load(), 1);
    EXPECT_EQ(thread, std::this_thread::get_id());  // the frames run on this thread
    EXPECT_GE(at.load() - asked, 2000);
    EXPECT_LT(at.load() - asked, 2500);
    EXPECT_TRUE(phone.Calls().empty());  // no chooser
}

// The chooser against the fake, with the text extra and the type recorded.
class Chooser : public AppBridge {
  protected:
    // Hides the base version, because the answers below can be set only once the base has started.
    // Each test calls it with its own environment.
    void Start(Environment env) {
        AppBridge::Start(env);
        // Gives an answer that makes a new object on every call, so the number of objects made can
        // be compared with the number released.
        const auto made = [this](const char* cls) {
            return [this, cls](std::span<const JValue>) -> JValue { return phone.Made(cls); };
        };
        phone.On("<init>", made("Object"));
        phone.On("currentActivity", made("Activity"));
        phone.On("getApplicationContext", made("Context"));
        phone.On("getUriForFile", made("Uri"));
        phone.On("createChooser", made("Chooser"));
        phone.On("FLAG_GRANT_READ_URI_PERMISSION", int32_t(1));
        phone.On("setType", [this](std::span<const JValue> args) -> JValue {
            types.push_back(std::get<String>(args[0]).ToUtf8());
            return JValue();
        });
        // Only the text extra is kept. Any other extra is accepted and ignored, so texts stays
        // empty when a share carries no text.
        phone.On("putExtra", [this](std::span<const JValue> args) -> JValue {
            const std::string key = std::get<String>(args[0]).ToUtf8();
            if (key == "android.intent.extra.TEXT")
                texts.push_back(std::get<String>(args[1]).ToUtf8());
            return JValue();
        });
    }
    int32_t Count(const char* name) {
        const std::vector<std::string> calls = phone.Calls();
        return int32_t(std::count(calls.begin(), calls.end(), name));
    }
    // The fake logs one line starting with "release " for each object let go of. Equal to
    // MadeCount, it means that none was left behind.
    int32_t Released() {
        int32_t n = 0;
        for (const std::string& c : phone.Calls())
            n += c.rfind("release ", 0) == 0;
        return n;
    }
    std::vector<std::string> types, texts;
};

TEST_F(Chooser, TheTextAndLinkBecomeOneExtraAndEveryObjectIsReleased) {
    Start(Environment::Phone);
    TovelPlugin::ShowShareChooser(String(u"Hi"), String(u"u"), String());
    // Text and link are joined by a tab.
    EXPECT_EQ(texts, std::vector<std::string>{"Hi\tu"});
    EXPECT_EQ(types, std::vector<std::string>{"text/plain"});
    // Empty strings count as nothing to send, but the chooser still opens. That is why three
    // starts are expected below, although only two calls carry content.
    TovelPlugin::ShowShareChooser(String(u""), String(u""), String(u""));
    EXPECT_EQ(texts.size(), 1u);  // no text extra at all
    // With a picture path the type changes to an image, and the file is passed as a Uri with read
    // permission granted. Only this third call does so, hence the counts of one.
    TovelPlugin::ShowShareChooser(String(u"Hi"), String(), String(u"/data/shot.png"));
    EXPECT_EQ(types.back(), "image/png");
    EXPECT_EQ(Count("getUriForFile"), 1);
    EXPECT_EQ(Count("addFlags"), 1);
    EXPECT_EQ(Count("startActivity"), 3);
    EXPECT_EQ(Released(), phone.MadeCount());
}

TEST_F(Chooser, AFailedStepStillReleasesTheIntent) {
    Start(Environment::Phone);
    // Replaces the answer set in Start, so the failure comes when the intent already exists and
    // has to be released on the way out.
    phone.On("createChooser", [](std::span<const JValue>) -> JValue {
        throw core::InvalidOperationException(String(u"no chooser"));
    });
    EXPECT_THROW(TovelPlugin::ShowShareChooser(String(u"Hi"), String(u"u"), String()),
                 core::InvalidOperationException);
    EXPECT_EQ(Released(), phone.MadeCount());
    EXPECT_EQ(Count("startActivity"), 0);
}

TEST_F(Chooser, OffThePhoneNothingIsShown) {
    Start(Environment::OffPhone);
    TovelPlugin::ShowShareChooser(String(u"Hi"), String(u"u"), String(u"/x.png"));
    SNSShareUtil::ShareText(String(u"Hi"), String(u"u"));
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
}

TEST_F(Chooser, ATextShareOpensTheChooserAtOnceTranslatedWithLineBreaks) {
    Start(Environment::Phone);
    // The hook knows only the raw text with its <br>. If the breaks were replaced before
    // translating, it would not match and the Japanese text would come through.
    core::Hooks::Get().translateText = [](const String& t, bool) {
        return t == String(u"お店<br>来てね") ? String(u"Shop<br>come") : t;
    };
    SNSShareUtil::ShareText(String(u"お店<br>来てね"), String());
    // The null link adds nothing, not even the tab.
    EXPECT_EQ(texts, std::vector<std::string>{"Shop\ncome"});
    EXPECT_EQ(types, std::vector<std::string>{"text/plain"});
    // A null text is prepared as an empty string, not as null.
    EXPECT_EQ(SNSShareUtil::PrepareText(String()), u"");
}

// The picture share waits, frame by frame, for its file, then one frame more.
TEST_F(Chooser, APictureIsSharedTheFrameAfterItsFileAppears) {
    Start(Environment::Phone);
    std::atomic<bool> exists{false};
    phone.On("fileExists", [&exists](std::span<const JValue> args) -> JValue {
        EXPECT_EQ(std::get<String>(args[0]), u"/data/shot.png");
        return exists.load();
    });
    // Returns without sharing. The file is looked for in the frames that follow, and exists
    // decides when it is found.
    SNSShareUtil::Share(String(u"Hi"), String(), String(u"/data/shot.png"));
    for (int i = 0; i < 3; ++i)
        Host().Run(1);
    EXPECT_EQ(Count("startActivity"), 0);
    exists = true;
    Host().Run(1);  // found
    EXPECT_EQ(Count("startActivity"), 0);
    Host().Run(1);  // one frame more
    EXPECT_EQ(Count("startActivity"), 1);
    EXPECT_EQ(types, std::vector<std::string>{"image/png"});
    // Remembered to show that the polling stops as well: a routine still alive would go on asking
    // for the file in the next three frames.
    const int32_t asked = Count("fileExists");
    for (int i = 0; i < 3; ++i)
        Host().Run(1);
    EXPECT_EQ(Count("startActivity"), 1);  // the routine has ended
    EXPECT_EQ(Count("fileExists"), asked);
}

// The capture's report, given on a worker as the real one does, becomes a
// share of the first file under the data folder's pictures.
TEST_F(Chooser, AScreenshotShareCapturesThenSharesTheFirstFile) {
    Start(Environment::OffPhone);
    tovel::vanta::form::FormManagerBase manager;
    struct Asked {
        JArray<String> tables;
        // Both start out opposite to the values expected below, so a starter that is never called
        // cannot pass the checks.
        bool tmp = true, fullscreen = false;
    };
    // Shared with the starter, which is held statically and keeps its own reference.
    auto asked = std::make_shared<Asked>();
    tovel::vanta::form::FormManagerBase::SetCaptureStarter(
        [asked](tovel::vanta::form::FormManagerBase&, tovel::vanta::ui::SurfaceBase*,
                const JArray<String>& tables,
                const tovel::vanta::form::FormManagerBase::OnCaptureCompleted& method, bool tmp,
                bool fullscreen) {
            asked->tables = tables;
            asked->tmp = tmp;
            asked->fullscreen = fullscreen;
            // The callback is copied into the thread, since the reference handed to the starter
            // need not last beyond the call.
            std::thread([method] {
                method(JArray<String>{String(u"/x/captures/shot.png")});
            }).detach();
        });
    std::atomic<int> handled{0};
    SNSShareUtil::ShareScreenshot2(String(u"Hi"), String(), [&handled] { ++handled; });
    // The report comes from another thread, so frames run until it has been handled, for at most
    // 200 rounds.
    for (int i = 0; i < 200 && handled.load() == 0; ++i) {
        Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The starter is static. It is removed before the first assertion that can leave the test, so
    // that it cannot reach later tests.
    tovel::vanta::form::FormManagerBase::SetCaptureStarter(nullptr);
    ASSERT_EQ(handled.load(), 1);
    ASSERT_EQ(asked->tables.size(), 1);
    EXPECT_EQ(asked->tables[0], SNSShareUtil::GetCaptureTables()[0]);
    // The share asks for a lasting file, not a temporary one, and for the full screen.
    EXPECT_FALSE(asked->tmp);
    EXPECT_TRUE(asked->fullscreen);
    // Now the phone's answers: the picture is there, and the chooser opens.
    PlatformEnvironment::Set(Environment::Phone);
    std::vector<std::string> paths;
    phone.On("fileExists", [&paths](std::span<const JValue> args) -> JValue {
        paths.push_back(std::get<String>(args[0]).ToUtf8());
        return true;
    });
    // The first frame finds the picture and the second opens the chooser, as in the picture share
    // above.
    Host().Run(1);
    Host().Run(1);
    EXPECT_EQ(Count("startActivity"), 1);
    ASSERT_FALSE(paths.empty());
    // Of the reported path only the file name is used: /x/captures/shot.png is looked for as
    // shot.png in the pictures folder.
    EXPECT_EQ(paths[0], Host().GetFiles().DataPath() + "/quillmere/shot.png");
    EXPECT_EQ(texts, std::vector<std::string>{"Hi"});
}

TEST(SharePaths, TheCaptureTableAndThePicturesFolder) {
    // On Android's shared storage everything from /Android/data on is dropped, so the pictures
    // folder lies at the storage root. A path without that part keeps its whole length, as the
    // second case shows.
    EXPECT_EQ(SNSShareUtil::PicturePath(String(u"/storage/emulated/0/Android/data/p/files"),
                                        String(u"a.png")),
              u"/storage/emulated/0/quillmere/a.png");
    EXPECT_EQ(SNSShareUtil::PicturePath(String(u"/home/u/data"), String(u"a.png")),
              u"/home/u/data/quillmere/a.png");
}

TEST_F(Sharing, TheCaptureTableIsTheCanvasSize) {
    const auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    ASSERT_NE(canvas, nullptr);
    const JArray<String> tables = SNSShareUtil::GetCaptureTables();
    ASSERT_EQ(tables.size(), 1);
    // One entry in the capture's own form: width and height with a colon, then a comma and the
    // file suffix.
    EXPECT_EQ(tables[0],
              String::FromUtf8(std::to_string(canvas->GetWidth()) + ":" +
                               std::to_string(canvas->GetHeight()) + ",_share_screenshot"));
}

// The trophy table, the configuration and the clock source are static, so they are reset both
// before and after each test.
class Trophies : public ::testing::Test {
  protected:
    void SetUp() override {
        Config::ResetForTest();
        Config::PRINT = true;
        Trophy::ResetForTest();
        // The source counts in nanoseconds and now in milliseconds, so 1000 is handed over as
        // 1000000000. The lambda reads this fixture, so TearDown has to take it out again.
        java::lang::JSystem::SetClockSource([this] { return now * 1000000; });
    }
    void TearDown() override {
        Trophy::ResetForTest();
        java::lang::JSystem::ResetClockSource();
        Config::ResetForTest();
    }
    int64_t now = 1000;
};

TEST_F(Trophies, WithoutATableNothingCountsAndTheCallIsLogged) {
    // Both streams are captured and joined, so the checks do not depend on which one the log uses.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Trophy::GetUnlockPoint(), 0);
    EXPECT_FALSE(Trophy::IsUnlock(0));
    Trophy::Unlock(2, true);
    const std::string log =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // The -1 is what the call without an argument passes on.
    EXPECT_NE(log.find("Trophy._getUnlockPoint(-1)    [ERROR]Not Set Data"), std::string::npos);
    EXPECT_NE(log.find("Trophy.Unlock(2)    [ERROR]Not Set Data"), std::string::npos);
    EXPECT_TRUE(Trophy::GetData().IsNull());
}

TEST_F(Trophies, AnUnlockHappensOnceWithTheOneTimeCheck) {
    // Makes three entries numbered from 0, so the last one has id 2.
    Trophy::SetData(3);
    ASSERT_EQ(Trophy::GetData().Length(), 3);
    EXPECT_EQ(Trophy::GetData()[2]->id_, 2);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Trophy::Unlock(1, true);
    // The clock moves between the two calls, so a second unlock that wrote the time again would
    // leave 5000 and not 1000.
    now = 5000;
    Trophy::Unlock(1, true);
    const std::string log =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(Trophy::GetData()[1]->getDate_, 1000);  // one unlock time
    EXPECT_NE(log.find("Trophy.Unlock(1)    ALREADY"), std::string::npos);
    EXPECT_TRUE(Trophy::IsUnlock(1));
    EXPECT_FALSE(Trophy::IsUnlock(0));
    EXPECT_EQ(Trophy::GetUnlockPoint(), 3);  // a bronze one
    // Asked for a single entry, only the unlocked one yields its points. Entry 0 is still locked
    // and gives 0.
    EXPECT_EQ(Trophy::GetUnlockPoint(1), 3);
    EXPECT_EQ(Trophy::GetUnlockPoint(0), 0);
    Trophy::Unlock(1, false);  // told again, the first time kept
    EXPECT_EQ(Trophy::GetData()[1]->getDate_, 1000);
    Trophy::SetData(0);  // below 1: the table stays
    EXPECT_EQ(Trophy::GetData().Length(), 3);
}

TEST_F(Trophies, GradesWrapAndPointsNeedFourEntries) {
    // There are four grades, so 5 wraps to 1.
    EXPECT_EQ(Trophy::GetGradePoint(5), 6);  // grade 5 is silver
    // Three entries are too few and are ignored, so gold keeps its built-in 18. The table of four
    // below is taken, and gold reads its third entry.
    Trophy::SetPoints(core::JArray<int32_t>{1, 2, 3});
    EXPECT_EQ(Trophy::GetGradePoint(Trophy::TROPHY_GRADE_GOLD), 18);
    Trophy::SetPoints(core::JArray<int32_t>{1, 2, 3, 4});
    EXPECT_EQ(Trophy::GetGradePoint(Trophy::TROPHY_GRADE_GOLD), 3);
}

TEST_F(Trophies, LoadReadsOnlyTheFieldsPresent) {
    Trophy::TrophyData full;
    // The fields are separated by tabs in the order id, grade, hidden flag, title and explanation.
    // A flag of 1 hides the trophy.
    full.Load(String(u"7\t2\t1\tTitle\tWhy"));
    EXPECT_EQ(full.id_, 7);
    EXPECT_EQ(full.grade_, 2);
    EXPECT_TRUE(full.hide_);
    EXPECT_EQ(full.title_, String(u"Title"));
    EXPECT_EQ(full.explain_, String(u"Why"));
    Trophy::TrophyData part;
    // The line ends after the grade, so the other fields keep their defaults, and the title is
    // empty rather than null.
    part.Load(String(u"4\t3"));
    EXPECT_EQ(part.id_, 4);
    EXPECT_EQ(part.grade_, 3);
    EXPECT_FALSE(part.hide_);
    EXPECT_EQ(part.title_, String(u""));
}

}  // namespace
}  // namespace platformtest
