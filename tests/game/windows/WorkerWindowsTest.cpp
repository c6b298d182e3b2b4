// The server windows against the device clock and the game's server
// service on a host web that answers as the server would, the worker on its
// own thread and its hand-offs run by the test's thread, as the UI thread
// would.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

#include "framework/core/ClockTime.h"
#include "framework/core/Hooks.h"
#include "framework/input/Touch.h"
#include "framework/net/GameDataRecord.h"
#include "game/online/TovelService.h"
#include "game/state/GameContext.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

using W = WindowKinds;
using K = Canvas;
using game::state::Flag;
using game::state::GameContext;

// Kept in seconds, while DeviceClock answers in milliseconds: 1700000000 times 1000 is the
// 1700000000000 that the login reply below carries.
constexpr int64_t kNow = 1'700'000'000;

// The device clock in whole seconds (-1: no time), failing on the worker
// when told to.
std::atomic<int64_t> deviceSeconds{kNow};
std::atomic<bool> deviceFails{false};
// At namespace scope, like the two values above, because the clock is installed as a plain
// function pointer and cannot capture the fixture. It is written in the fixture's constructor,
// before a case starts a worker.
std::thread::id testThread;
int64_t DeviceClock() {
    // Only other threads get the exception, so frames that the test runs itself can still read a
    // time while the worker's request fails.
    if (deviceFails && std::this_thread::get_id() != testThread)
        throw core::IOException(core::String(u"clock"));
    // Read once into a local, so that the sign check and the multiplication work on the same value
    // even if the atomic changes in between. The -1 for "no time" is passed on without scaling.
    const int64_t s = deviceSeconds;
    return s < 0 ? -1 : s * 1000;
}

// The UI thread's queue: a worker hands a task over and waits for it.
class UiQueue {
  public:
    // Blocks the calling worker until Drain has run the task on the test's thread. The packaged
    // task carries an exception back as well, so get() rethrows in the worker whatever the task
    // threw. Called on the draining thread it would wait for itself forever.
    void Run(const std::function<void()>& task) {
        std::packaged_task<void()> job(task);
        std::future<void> done = job.get_future();
        {
            // The lock is held for the push alone. If it were still held during done.get(), Drain
            // could never take the job out and both threads would stand still.
            std::lock_guard g(lock_);
            jobs_.push_back(std::move(job));
        }
        done.get();
    }
    // Runs jobs in the order they were queued until none is left, including those added while it
    // is working.
    void Drain() {
        for (;;) {
            std::packaged_task<void()> job;
            {
                std::lock_guard g(lock_);
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs with the lock released, so that workers can queue further jobs meanwhile and
            // the job itself may call Waiting.
            job();
        }
    }
    bool Waiting() {
        std::lock_guard g(lock_);
        return !jobs_.empty();
    }

  private:
    std::mutex lock_;
    std::deque<std::packaged_task<void()>> jobs_;
};

class WorkerWindowsTest : public UpdateTest {
  protected:
    WorkerWindowsTest() {
        // What the test's own thread hands over (the form manager's changes)
        // runs at once.
        core::Hooks::Get().runOnUiThread = [this](const core::Hooks::Task& task) {
            // A hand-off from the UI thread must not go through the queue: Run would wait for a
            // Drain that only this same thread performs.
            if (std::this_thread::get_id() == ui)
                task();
            else
                queue.Run(task);
        };
        // These three are globals that outlive a case, so each case sets them afresh, in
        // particular after one that made the clock fail or stop.
        testThread = std::this_thread::get_id();
        deviceSeconds = kNow;
        deviceFails = false;
        tovel::vanta::util::ClockTime::SetDeviceClock(&DeviceClock);
        service = game::online::TovelService::GetInstance();
        service->Init(kAppVersion, String(u"http://server.test"), String(u"http://server.test"),
                      core::ByteArray(), 0);
        headless.host.WebService().SetResponder(
            [this](const std::string& url,
                   const std::vector<std::pair<std::string, std::string>>&) {
                // Throwing imitates a request that gets no reply at all, as opposed to the "NG"
                // answer below. It comes before the counting, so a failed upload is not included
                // in uploads.
                if (serverFails)
                    throw std::runtime_error("timeout");
                std::string body = "NG\n-1";
                // Addresses that match none of the three paths keep the "NG" answer. A successful
                // reply starts with an OK line, with its values on the lines after it. For the
                // version that value is 231 when newer is set, above kAppVersion's 216, and
                // otherwise 216 itself.
                if (url.find("/login.php") != std::string::npos)
                    body = "OK\n230\n1700000000000\n1234\n5678\n42";
                else if (url.find("/version.php") != std::string::npos)
                    body = newer ? "OK\n231" : "OK\n" + std::to_string(kAppVersion);
                else if (url.find("/gamedata.php") != std::string::npos) {
                    ++uploads;
                    body = "OK\n";
                }
                return std::vector<uint8_t>(body.begin(), body.end());
            });
    }
    // A worker blocked in queue.Run uses this object's queue and hook, so it is given up to 200
    // rounds to finish before the hook is reset and the members are destroyed. waitingOn names
    // only the window watched last; kept still holds that window here, so the pointer is valid.
    ~WorkerWindowsTest() override {
        // Lets a worker still waiting on a hand-off finish.
        for (int i = 0; i < 200 && waitingOn && waitingOn->WorkerRunning(); ++i) {
            queue.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        core::Hooks::Reset();
        game::online::TovelService::ForgetProcess();
        tovel::vanta::net::TovelBase::ResetForTest();
    }
    // The recommended sweet's row, as the upload window sends it.
    SubForm* Upload() {
        // Unlike the other server windows here, this one has its worker started by hand. The
        // record and the running state are stored before StartWorker, so the worker finds both in
        // place.
        SubForm* w = Watch(core::New<SubForm>(W::TYPE_SELECT_OSUSUME_MYSHOP));
        auto row = core::New<tovel::vanta::net::GameDataRecord>(5678, 2, true);
        row->Add(String(u"s0"), String(u"my shop"));
        w->send_ = row;
        w->threadState_ = SubForm::THSTATE_RUN;
        w->StartWorker();
        return w;
    }
    // Frames, running the hand-offs between them, until done says so.
    template <class F>
    void Until(F done) {
        // At most 2000 rounds with a pause of at least a millisecond each, so a worker that never
        // finishes fails the case instead of hanging it. The condition is tested again after the
        // step to skip a pause that is no longer needed.
        for (int i = 0; i < 2000 && !done(); ++i) {
            queue.Drain();
            Step();
            if (!done())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT_TRUE returns from the function it stands in, which is why Until has to return
        // void.
        ASSERT_TRUE(done());
    }
    // Opens the window and keeps it: a window that is done leaves the stack
    // within the frame, and the case still reads it.
    SubForm* Watch(const core::Ref<SubForm>& w) {
        // Stored before Open, because Open already runs a frame in which the window may finish and
        // leave the stack. The reference keeps the raw pointers returned here valid until the
        // fixture is destroyed.
        kept.push_back(w);
        waitingOn = w.get();
        return Open(w);
    }
    SubForm* ServerTime() { return Watch(core::New<SubForm>(W::TYPE_GET_SERVER_TIME)); }

    UiQueue queue;
    // Set by its initializer, before the constructor's body installs the hook that compares
    // against it.
    std::thread::id ui = std::this_thread::get_id();
    std::vector<core::Ref<SubForm>> kept;
    SubForm* waitingOn = nullptr;
    static constexpr int32_t kAppVersion = 216;
    game::online::TovelService* service = nullptr;
    // Atomic because the server's answers are produced for requests made on a worker, while the
    // test's thread sets the switches and reads the count.
    std::atomic<bool> newer{false}, serverFails{false};
    std::atomic<int32_t> uploads{0};
};

TEST_F(WorkerWindowsTest, ServerTimeSettlesTheTimeAwayOnTheUiThread) {
    struct Case {
        const char* what;
        int64_t lastSuspend;
        int64_t clock;
        int64_t offline;
        int32_t points;  // creation points after, from 2 of 20
    };
    // In the first row 3600 seconds away heal six points, from 2 to 8. Without a stored suspend
    // time the time away becomes 0. Without a clock it is not written at all and keeps the 77 set
    // below, and no points heal.
    const Case cases[] = {
        {"an hour away", kNow - 3600, kNow, 3600, 8},
        {"no suspend stored", -1, kNow, 0, 2},
        {"a clock without time", kNow - 3600, -1, 77, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app_->SetMakePLimit(20);
        app_->SetMakePNow(2);
        // 77 and 5 are marker values that differ from the results expected when a field is
        // written: the time away may keep its marker, but the server time must always change, to
        // -1 if the clock has no time.
        GameContext::Current().offlineAppliTime = 77;
        app_->serverUnixTime_ = 5;
        // Both times are in place before the window opens, since the first frame already leaves it
        // in the running state.
        app_->SetLastBootTime(c.lastSuspend);
        deviceSeconds = c.clock;
        SubForm* w = ServerTime();
        EXPECT_EQ(w->threadState_.load(), SubForm::THSTATE_RUN);  // the busy overlay shows
        Until([&] { return queue.Waiting() || !w->WorkerRunning(); });
        EXPECT_EQ(app_->GetMakePNow(), 2) << "the points heal in the UI thread's hand-off";
        Until([&] { return !w->CheckUsable(); });
        EXPECT_EQ(app_->serverUnixTime_, c.clock);
        EXPECT_EQ(GameContext::Current().offlineAppliTime, c.offline);
        EXPECT_EQ(app_->GetMakePNow(), c.points);
        Step();
        EXPECT_EQ(Usable(), 0);  // no message
    }
}

// The clock's exception on the worker must not escape it: the window ends as usual and a dialog
// reports the failure.
TEST_F(WorkerWindowsTest, ServerTimeFailureToldWhenTheWindowCloses) {
    deviceFails = true;
    SubForm* w = ServerTime();
    Until([&] { return !w->CheckUsable(); });
    EXPECT_EQ(TopKind(), W::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "通信に失敗しました");
}

// Check creates the follow-up form and hands it to the version window. The fixture keeps its own
// reference, so a case can tell by identity whether that very form was opened.
class VersionTest : public WorkerWindowsTest {
  protected:
    SubForm* Check() {
        next = Form(AppData::FORMID_RANK);
        return Watch(SubForm::CreateCheckVersion(next));
    }
    core::Ref<TestForm> next;
};

TEST_F(VersionTest, CurrentVersionOpensTheFollowUpWithoutADialog) {
    // newer is false here, so the server reports 216, the same number that Init was given; equal
    // versions count as up to date.
    SubForm* w = Check();
    Until([&] { return !w->CheckUsable(); });
    EXPECT_TRUE(service->IsLogin());
    EXPECT_EQ(manager->GetTopForm().get(), next.get());
    Step();
    EXPECT_EQ(Usable(), 1);
}

TEST_F(VersionTest, NewerVersionAsksWithLaterPreselected) {
    newer = true;
    // The order matters: saves is not cleared between the rounds, so the round that expects no
    // save has to come before the one that records it.
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "アプリ終了" : "あとで");
        SubForm* w = Check();
        Until([&] { return TopKind() == W::TYPE_DIALOG; });
        SubForm* question = Top();
        EXPECT_EQ(question->text_.ToUtf8(), "最新版があります<br>アプリを再起動して下さい");
        // Button 1 is あとで, so deciding at once postpones the restart, and KEY_LEFT is needed first
        // to reach アプリ終了.
        EXPECT_EQ(question->select_, 1);
        Step();
        if (quit)
            Step({K::KEY_LEFT});
        Decide();
        Step();
        if (!quit) {
            EXPECT_FALSE(w->CheckUsable());
            EXPECT_EQ(Usable(), 0);  // no follow-up
            EXPECT_TRUE(saves.empty());
        } else {
            EXPECT_EQ(saves, std::vector<std::string>{"save"});
            EXPECT_EQ(usableAtSave, std::vector<int32_t>{1});  // saved before anything ended
            EXPECT_EQ(Usable(), 0);
        }
        // Empties the stack, so that the next round's wait for a dialog cannot be satisfied by a
        // window from this one.
        manager->RemoveAllForms();
        Step();
    }
}

TEST_F(VersionTest, FailedCheckShowsTheTalkThenTheDialog) {
    serverFails = true;
    SubForm* w = Check();
    Until([&] { return TopKind() == W::TYPE_TALK; });
    EXPECT_EQ(TopText(), "通信に失敗しました。電波状況のいい所でやり直して下さい。");
    // The failure is told twice: first by a talk, which the test closes itself, and then by a
    // dialog that is on top once the version window has finished.
    Top()->Pop();
    Until([&] { return !w->CheckUsable(); });
    EXPECT_EQ(TopKind(), W::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "通信に失敗しました");
}

// Both rounds run on the same game state. The first success raises FLAG_FIRST_DECIDE_OSUSUME and
// the second finds it raised, which goes with one page of talk instead of two.
TEST_F(WorkerWindowsTest, UploadTalksTwoPagesTheFirstTimeAndOneAfter) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Gives the upload something to lie over, so the stack check below proves that windows
        // underneath are closed as well, not just the upload window.
        Open(SubForm::MakeDialog(String(u"下の窓")));
        SubForm* w = Upload();
        Until([&] { return TopKind() == W::TYPE_TALK && !w->WorkerRunning(); });
        // On a real thread the window's own update may take the success
        // (and close) before the hand-off runs, leaving the state cleared.
        const int32_t state = w->threadState_.load();
        EXPECT_TRUE(state == SubForm::THSTATE_SUCCEED || state == SubForm::THSTATE_NONE) << state;
        EXPECT_EQ(Stack(), std::vector<int32_t>{W::TYPE_TALK});  // every window closed
        EXPECT_EQ(Top()->textAry_.size(), round == 0 ? 2 : 1);
        EXPECT_TRUE(World().GetFlag(Flag::FLAG_FIRST_DECIDE_OSUSUME));
        // Removes the talk, which would otherwise end the next round's wait before its upload is
        // done.
        manager->RemoveAllForms();
        Step();
    }
    EXPECT_EQ(uploads.load(), 2);
}

TEST_F(WorkerWindowsTest, FailedUploadTalksAndLetsTheOpenerGoOn) {
    serverFails = true;
    SubForm* w = Upload();
    Until([&] { return TopKind() == W::TYPE_TALK && !w->WorkerRunning(); });
    EXPECT_EQ(TopText(), "通信に失敗しました。電波状況のいい所でやり直して下さい。");
    // In contrast to a successful upload, the window stays usable after a failure, and the
    // first-time flag remains unset.
    EXPECT_TRUE(w->CheckUsable());
    EXPECT_FALSE(World().GetFlag(Flag::FLAG_FIRST_DECIDE_OSUSUME));
}

TEST_F(UpdateTest, BonusGrades) {
    // The grade rises at 10, 30 and 50, and each step is checked from both sides: 29 still gives 1
    // and 30 gives 2.
    const std::pair<int32_t, int32_t> grades[] = {{9, 0},  {10, 1}, {29, 1},
                                                  {30, 2}, {49, 2}, {50, 3}};
    for (auto [amount, grade] : grades)
        EXPECT_EQ(SubForm::GetNowBonus(amount), grade) << amount;
}

TEST_F(UpdateTest, ScreenshotButtonOpensTheBonusOnRelease) {
    app_->getCoinType_ = AppData::GET_COIN_IN_GAME;  // as a new game leaves it
    SubForm* w = Open(SubForm::MakeDialog(String(u"x")));
    // The press alone must change neither the stack nor getCoinType_. Both change on the release,
    // which puts the bonus window over the dialog.
    w->OnTouchScreenShot(tovel::vanta::ui::TouchEvent::TYPE_DOWN);
    EXPECT_EQ(Stack(), std::vector<int32_t>{W::TYPE_DIALOG});
    EXPECT_EQ(app_->getCoinType_, AppData::GET_COIN_IN_GAME);
    w->OnTouchScreenShot(tovel::vanta::ui::TouchEvent::TYPE_UP);
    EXPECT_EQ(TopKind(), W::TYPE_SCREEN_SHOT_BONUS_GET);
    EXPECT_EQ(app_->getCoinType_, AppData::GET_COIN_SCREEN_SHOT);
}

// The window is never opened: its kind and its text, with the amount filled in, are ready when the
// factory returns.
TEST_F(UpdateTest, InstallBonusText) {
    auto w = SubForm::CreateGetInstallBonus(30);
    EXPECT_EQ(w->type_, W::TYPE_EVENT);
    EXPECT_EQ(w->textAry_[0].ToUtf8(), "ﾌﾟﾚﾐｱﾁｹｯﾄを30枚<br>もらいました");
}

}  // namespace
}  // namespace sweetshop::test
