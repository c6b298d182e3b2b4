// The withdrawn screenshot share and the trophy table.

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/core/HostContext.h"
#include "framework/platform/SNSShareUtil.h"
#include "framework/platform/Trophy.h"
#include "host/api/Host.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using tovel::vanta::native::SNSShareUtil;
using tovel::vanta::native::Trophy;

class Sharing : public AppBridge {
  protected:
    void SetUp() override { Start(Environment::OffPhone); }
};

TEST_F(Sharing, TheScreenshotEntryOnlyCallsBackTwoSecondsLaterOnTheUiThread) {
    host::Clock& clock = core::HostContext::Get()->GetClock();
    const int64_t asked = clock.NowMillis();
    std::atomic<int> calls{0};
    std::atomic<int64_t> at{0};
    std::thread::id thread;
    SNSShareUtil::ShareScreenshot(String(u"Hi"), String(u"u"), [&] {
        thread = std::this_thread::get_id();
        at = clock.NowMillis();
        ++calls;
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls.load() == 0 && std::chrono::steady_clock::now() < giveUp) {
        Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 5; ++i)
        Host().Run(1);
    ASSERT_EQ(calls.load(), 1);
    EXPECT_EQ(thread, std::this_thread::get_id());  // the frames run on this thread
    EXPECT_GE(at.load() - asked, 2000);
    EXPECT_LT(at.load() - asked, 2500);
    EXPECT_TRUE(phone.Calls().empty());  // no chooser
}

class Trophies : public ::testing::Test {
  protected:
    void SetUp() override {
        Config::ResetForTest();
        Config::PRINT = true;
        Trophy::ResetForTest();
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
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Trophy::GetUnlockPoint(), 0);
    EXPECT_FALSE(Trophy::IsUnlock(0));
    Trophy::Unlock(2, true);
    const std::string log =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Trophy._getUnlockPoint(-1)    [ERROR]Not Set Data"), std::string::npos);
    EXPECT_NE(log.find("Trophy.Unlock(2)    [ERROR]Not Set Data"), std::string::npos);
    EXPECT_TRUE(Trophy::GetData().IsNull());
}

TEST_F(Trophies, AnUnlockHappensOnceWithTheOneTimeCheck) {
    Trophy::SetData(3);
    ASSERT_EQ(Trophy::GetData().Length(), 3);
    EXPECT_EQ(Trophy::GetData()[2]->id_, 2);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Trophy::Unlock(1, true);
    now = 5000;
    Trophy::Unlock(1, true);
    const std::string log =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(Trophy::GetData()[1]->getDate_, 1000);  // one unlock time
    EXPECT_NE(log.find("Trophy.Unlock(1)    ALREADY"), std::string::npos);
    EXPECT_TRUE(Trophy::IsUnlock(1));
    EXPECT_FALSE(Trophy::IsUnlock(0));
    EXPECT_EQ(Trophy::GetUnlockPoint(), 3);  // a bronze one
    EXPECT_EQ(Trophy::GetUnlockPoint(1), 3);
    EXPECT_EQ(Trophy::GetUnlockPoint(0), 0);
    Trophy::Unlock(1, false);  // told again, the first time kept
    EXPECT_EQ(Trophy::GetData()[1]->getDate_, 1000);
    Trophy::SetData(0);  // below 1: the table stays
    EXPECT_EQ(Trophy::GetData().Length(), 3);
}

TEST_F(Trophies, GradesWrapAndPointsNeedFourEntries) {
    EXPECT_EQ(Trophy::GetGradePoint(5), 6);  // grade 5 is silver
    Trophy::SetPoints(core::JArray<int32_t>{1, 2, 3});
    EXPECT_EQ(Trophy::GetGradePoint(Trophy::TROPHY_GRADE_GOLD), 18);
    Trophy::SetPoints(core::JArray<int32_t>{1, 2, 3, 4});
    EXPECT_EQ(Trophy::GetGradePoint(Trophy::TROPHY_GRADE_GOLD), 3);
}

TEST_F(Trophies, LoadReadsOnlyTheFieldsPresent) {
    Trophy::TrophyData full;
    full.Load(String(u"7\t2\t1\tTitle\tWhy"));
    EXPECT_EQ(full.id_, 7);
    EXPECT_EQ(full.grade_, 2);
    EXPECT_TRUE(full.hide_);
    EXPECT_EQ(full.title_, String(u"Title"));
    EXPECT_EQ(full.explain_, String(u"Why"));
    Trophy::TrophyData part;
    part.Load(String(u"4\t3"));
    EXPECT_EQ(part.id_, 4);
    EXPECT_EQ(part.grade_, 3);
    EXPECT_FALSE(part.hide_);
    EXPECT_EQ(part.title_, String(u""));
}

}  // namespace
}  // namespace platformtest
