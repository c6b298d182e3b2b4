// The save recorder through a recorder of the test's own on the headless
// form manager: lock calls around the form update, reserved and immediate
// saves, the re-entrant lock (also raced by threads), the synchronous save,
// and the auto-save's consistent packing with its report and failures.

#include "framework/resource/SaveRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "framework/app/AppHooks.h"
#include "framework/app/PluginLink.h"
#include "tests/framework/app/FormTestSupport.h"

namespace formtest {
namespace {

using core::ByteArray;
using core::JArray;
using tovel::vanta::ui::AppHooks;
using tovel::vanta::ui::PluginLink;
using tovel::vanta::util::Property;
using tovel::vanta::util::PropertyBase;
using tovel::vanta::util::SaveRecorder;
using tovel::vanta::util::SaveRecorderBase;

// Journals each call before passing it to the base, so a "lock" line marks a request that may
// still have to wait, while an unlock line is written before the lock is let go. The two save
// hooks just leave a line, which makes the order of saves readable from the journal.
class TestRecorder : public SaveRecorder {
  public:
    explicit TestRecorder(Journal& j) : SaveRecorder(true), journal(j) {}
    // Cancelled in this destructor because the overrides and the journal reference still exist
    // here; once a base destructor runs, a virtual call no longer reaches these overrides.
    ~TestRecorder() override { CancelAutoSave(); }
    void Lock() override {
        journal.Add("lock");
        SaveRecorder::Lock();
    }
    void Unlock(bool forced) override {
        journal.Add(forced ? "unlock forced" : "unlock");
        SaveRecorder::Unlock(forced);
    }
    Journal& journal;

  protected:
    void OnSaveGame(bool autoSave) override { journal.Add(autoSave ? "save auto" : "save normal"); }
    void OnSaveSystem() override { journal.Add("save system"); }
};

// Turns a toast into the line "toast " plus its text, so tests can read the auto-save's report
// from the same journal as its locks and saves. The number passed along is dropped.
class ToastPlugin final : public PluginLink {
  public:
    explicit ToastPlugin(Journal& j) : journal(j) {}
    void ShowToast(const String& text, int32_t) override { journal.Add("toast " + text.ToUtf8()); }
    Journal& journal;
};

ByteArray Bytes(const std::string& s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}
// A null array reads as "~" and an empty one as "", so the two stay apart in a failed comparison.
std::string Text(const ByteArray& b) {
    return b.IsNull() ? "~"
                      : std::string(reinterpret_cast<const char*>(b.data()), size_t(b.Length()));
}

// A record of two ints and four blobs.
Ref<Property> Record() {
    // The numbers are the lengths of the five arrays. The blobs start as "old0" to "old3", texts
    // no pack callback here returns, so a blob's origin shows in its bytes.
    auto p = New<Property>(JArray<Ref<Property>>(0), JArray<int32_t>(2), JArray<int64_t>(0),
                           JArray<String>(0), JArray<ByteArray>(4));
    p->ints[0] = 7;
    for (int32_t i = 0; i < 4; ++i)
        p->bins[i] = Bytes("old" + std::to_string(i));
    return p;
}

class RecorderTest : public FormTest {
  protected:
    RecorderTest() {
        // The hook is global and captures this fixture, so the destructor has to reset it before
        // the plugin member goes away.
        AppHooks::Get().plugin = [this]() -> PluginLink& { return plugin; };
    }
    ~RecorderTest() override { AppHooks::Reset(); }
    ToastPlugin plugin{journal};
};

TEST_F(RecorderTest, TheFormManagerLocksAroundTheUpdateOnlyWhileARecorderExists) {
    auto form = Form("a");
    manager.Push(form);
    EXPECT_EQ(SaveRecorderBase::GetInstance(), nullptr);
    Frame();
    {
        TestRecorder recorder(journal);
        EXPECT_EQ(SaveRecorderBase::GetInstance(), &recorder);
        journal.Clear();
        Frame();
        const auto lines = journal.Take();
        const auto lock = std::find(lines.begin(), lines.end(), "lock");
        const auto update = std::find(lines.begin(), lines.end(), "update a");
        const auto unlock = std::find(lines.begin(), lines.end(), "unlock forced");
        ASSERT_NE(lock, lines.end());
        ASSERT_NE(unlock, lines.end());
        // No separate check that "update a" was found is needed: if it were missing, update would
        // be the end iterator and the next comparison would fail, as unlock is known not to be the
        // end.
        EXPECT_LT(lock, update);
        EXPECT_LT(update, unlock);
    }
    EXPECT_EQ(SaveRecorderBase::GetInstance(), nullptr);
    Frame();  // no calls into the recorder that is gone
}

TEST_F(RecorderTest, SavesReservedDuringTheUpdateRunAfterItNormalFirst) {
    TestRecorder recorder(journal);
    auto form = Form("a");
    manager.Push(form);
    Frame();
    form->onUpdate = [&](ScriptForm&) {
        // The second argument false reserves the save instead of running it at once. The auto-save
        // is asked for first on purpose: the expected "save normal", "save auto" then shows a
        // fixed order and not the order of the requests.
        recorder.SaveGame(true, false);
        recorder.SaveGame(false, false);
        journal.Add("reserved");
        form->onUpdate = nullptr;
    };
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Only("save"), (std::vector<std::string>{"save normal", "save auto"}));
    // Taking the lines also empties the journal, which the check for no further saves after the
    // next frame depends on.
    const auto lines = journal.Take();
    EXPECT_LT(std::find(lines.begin(), lines.end(), "reserved"),
              std::find(lines.begin(), lines.end(), "save normal"));
    Frame();
    EXPECT_TRUE(journal.Only("save").empty());  // each reservation runs once

    recorder.SaveGame(false, true);  // immediate
    recorder.SaveSystem();
    EXPECT_EQ(journal.Only("save"), (std::vector<std::string>{"save normal", "save system"}));
}

TEST_F(RecorderTest, TheLockIsReentrantForItsOwnerAndForcedUnlockFreesItWhole) {
    TestRecorder recorder(journal);
    auto otherTakes = [&] {
        // The async policy forces a real second thread. A deferred task would run on the waiting
        // thread, which owns the lock already and would not be blocked by it.
        return std::async(std::launch::async, [&] {
            recorder.Lock();
            recorder.Unlock(false);
        });
    };
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "two plain unlocks");
        recorder.Lock();
        recorder.Lock();
        auto other = otherTakes();
        recorder.Unlock(false);
        // Two locks less one plain unlock leave one hold, so the other thread must still be
        // waiting. The time-out is the expected result here, whereas the five seconds further down
        // are just an upper limit, as that wait returns once the task is done.
        EXPECT_EQ(other.wait_for(std::chrono::milliseconds(60)), std::future_status::timeout);
        if (forced)
            recorder.Unlock(true);
        else
            recorder.Unlock(false);
        EXPECT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }
}

TEST_F(RecorderTest, CompetingThreadsNeverBothHoldTheLock) {
    TestRecorder recorder(journal);
    std::atomic<int> inside{0}, overlaps{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                recorder.Lock();
                // fetch_add returns the count before the addition, so anything but 0 means another
                // thread is between Lock and Unlock. The yield that follows invites a switch at
                // that moment, making an overlap likelier to show.
                if (inside.fetch_add(1) != 0)
                    ++overlaps;
                std::this_thread::yield();
                inside.fetch_sub(1);
                recorder.Unlock(false);
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(overlaps.load(), 0);
}

TEST_F(RecorderTest, ASynchronousSaveLeavesTheRecordsBlobs) {
    TestRecorder recorder(journal);
    const auto record = Record();
    // The clone keeps the original entries for comparison; checking record->bins against itself
    // would pass even if the save had replaced them.
    const JArray<ByteArray> before = record->bins.Clone();
    std::vector<std::string> packed;
    ByteArray saved;
    // The callbacks are, in order: pack one blob by its index, before the save, after the save
    // with the serialised bytes, before packing, and after packing with all blobs. The final true
    // runs the save within this call, so the results can be checked right after it.
    recorder.SaveGame(
        false, record, [](int32_t id) { return Bytes("new" + std::to_string(id)); },
        [&] { journal.Add("pre save"); }, [&](const ByteArray& b) { saved = b; },
        [&] { journal.Add("pre pack"); },
        [&](const JArray<ByteArray>& d) {
            for (const auto& b : d)
                packed.push_back(Text(b));
        },
        true);
    EXPECT_EQ(packed, (std::vector<std::string>{"new0", "new1", "new2", "new3"}));
    EXPECT_NE(Text(saved).find("new3"), std::string::npos);  // the serialised record
    ASSERT_EQ(record->bins.Length(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(record->bins[i].data(), before[i].data()) << i;  // the same arrays
    EXPECT_EQ(journal.Only("pre"), (std::vector<std::string>{"pre save", "pre pack"}));
}

// The auto-save on the headless frame loop: a form updates every frame, its
// frame count goes into blob 3 when asked, and blob 0 can wait for the next
// frame update so that an update runs during a pass.
class AutoSaveTest : public RecorderTest {
  protected:
    AutoSaveTest() : run(manager) {
        form = Form("game");
        form->onUpdate = [this](ScriptForm&) { Tick(); };
        manager.Push(form);
        run.Frames(2);
    }
    // Once, in the next form update (set from any thread).
    void OnNextFrame(std::function<void()> f) {
        // There is a single slot, so a second call before the next update replaces the first. The
        // mutex is needed because pack callbacks set it while the frame loop may be reading it.
        std::lock_guard l(mu);
        onFrame = std::move(f);
    }
    void Tick() {
        ++frames;
        std::function<void()> f;
        {
            std::lock_guard l(mu);
            // Swapped out under the mutex but run after its release: the function may itself call
            // OnNextFrame, which would deadlock on this non-recursive mutex. The swap also leaves
            // the slot empty, so the function runs once.
            f.swap(onFrame);
        }
        if (f)
            f();
    }
    // Blob 0 waits for the next frame update on its first `waits` packs.
    ByteArray PackWaiting(int32_t id) {
        // Just blob 0 counts, as the test of id comes first. With waits at 2, its first two packs
        // hold until a new update has started and the third returns at once. The limit matters: a
        // pack made while the lock holds back the update would spin here forever.
        if (id == 0 && waited.fetch_add(1) < waits) {
            const int64_t start = manager.GetUpdateStartTime();
            while (manager.GetUpdateStartTime() == start)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Bytes("blob" + std::to_string(id));
    }
    void Start(SaveRecorder::PackMethod pack, SaveRecorder::PostSaveMethod post = nullptr) {
        // Captured by copy, since pack and post are parameters that are gone by the time the
        // update runs. What the callbacks themselves capture by reference must live until RunToEnd
        // returns.
        OnNextFrame([=, this] {
            recorder.SaveGame(true, record, pack, nullptr, post, nullptr, nullptr, true);
        });
    }
    // Frames until the auto-save thread has ended; false on time-out.
    bool RunToEnd() {
        for (int i = 0; i < 4000; ++i) {
            run.Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            // Start merely queues the request, so a run that has not begun looks like one that has
            // ended. The first three frames are therefore not judged; the earliest return is at i
            // = 3, after four frames.
            if (i > 2 && !recorder.AutoSaveRunning())
                return true;
        }
        return false;
    }

    HeadlessRun run;
    TestRecorder recorder{journal};
    Ref<ScriptForm> form;
    Ref<Property> record = Record();
    std::atomic<int> frames{0};
    std::atomic<int> waited{0};
    int waits = 2;
    std::mutex mu;
    std::function<void()> onFrame;
};

TEST_F(AutoSaveTest, ReportsTheTriesAndTheBlobsThatDiffered) {
    struct Case {
        const char* name;
        bool blob3PerFrame;
        const char* report;
        const char* miss;  // nullptr: no miss line
    } cases[] = {
        {"same bytes in both loose passes", false, "try : 1\n", nullptr},
        {"blob 3 changes every frame", true, "try : 2\n", "\nmiss : 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives blob 0 its waits back; without this the second case would start with them used up
        // and no update would be sure to fall between its passes.
        waited = 0;
        std::string saved;
        Start(
            [&](int32_t id) {
                // The frame count makes the bytes differ between passes, say "frame5" and then
                // "frame6", because blob 0 has waited for an update in between.
                if (id == 3 && c.blob3PerFrame)
                    return Bytes("frame" + std::to_string(frames.load()));
                return PackWaiting(id);
            },
            [&](const ByteArray& b) { saved = Text(b); });
        ASSERT_TRUE(RunToEnd());
        const auto toasts = journal.Only("toast ");
        ASSERT_EQ(toasts.size(), 1u);
        // rfind with position 0 can match only at the start, so this checks the prefix.
        EXPECT_EQ(toasts[0].rfind(std::string("toast ") + c.report, 0), 0u) << toasts[0];
        EXPECT_EQ(toasts[0].find("\nmiss : ") != std::string::npos, c.miss != nullptr) << toasts[0];
        if (c.miss) {
            // The added line break lets the miss line match when it is the last one, and the break
            // after the 3 rules out a longer list or number.
            EXPECT_NE((toasts[0] + "\n").find(c.miss), std::string::npos) << toasts[0];
        }
        EXPECT_NE(saved.find("blob2"), std::string::npos);
        journal.Clear();
    }
    // The record handed over keeps its own blobs.
    EXPECT_EQ(Text(record->bins[0]), "old0");
}

TEST_F(AutoSaveTest, ASecondRequestRestartsTheRunWithTheFirstRecord) {
    waits = 1;
    std::atomic<int> secondPacks{0}, saves{0};
    std::string saved;
    const auto other = Record();
    other->ints[0] = 99;
    Start(
        [&](int32_t id) {
            // True on the first pack of blob 0 alone, because PackWaiting raises the count
            // afterwards. Packs made after the restart therefore do not ask a third time.
            if (id == 0 && waited.load() == 0) {
                // While blob 0 waits, the next frame asks again.
                OnNextFrame([&] {
                    recorder.SaveGame(
                        true, other,
                        [&](int32_t) {
                            ++secondPacks;
                            return Bytes("second");
                        },
                        nullptr, nullptr, nullptr, nullptr, true);
                });
            }
            return PackWaiting(id);
        },
        [&](const ByteArray& b) {
            ++saves;
            saved = Text(b);
        });
    ASSERT_TRUE(RunToEnd());
    // The second request's pack callback is never called and the run saves once, through the first
    // request's callbacks.
    EXPECT_EQ(secondPacks.load(), 0);
    EXPECT_EQ(saves.load(), 1);
    EXPECT_EQ(saved.find("second"), std::string::npos);
    EXPECT_NE(saved.find("blob1"), std::string::npos);
}

TEST_F(AutoSaveTest, FailuresEndTheRunWithTheirText) {
    struct Case {
        const char* name;
        bool changeForm;
        const char* toast;
    } cases[] = {
        {"the save form is gone", true, "toast serialize failure (changed form)"},
        {"a blob that is never there", false, "toast serialize failure (full syncro)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        waited = 0;
        int saves = 0;
        Start(
            [&](int32_t id) {
                // Queued for the frame loop, so the form changes during an update while blob 0 is
                // waiting for it.
                if (c.changeForm && id == 0 && waited.load() == 0)
                    OnNextFrame([&] { manager.ChangeCurrentForm(Form("title")); });
                // A null blob stands for one that is not there. It is null in every pass, so no
                // retry can help and the run must end with the failure toast and without the
                // post-save call.
                if (!c.changeForm && id == 1)
                    return ByteArray();
                return PackWaiting(id);
            },
            [&](const ByteArray&) { ++saves; });
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(journal.Only("toast "), (std::vector<std::string>{c.toast}));
        EXPECT_EQ(saves, 0);
        journal.Clear();
        if (c.changeForm) {
            // Back to the game form for the next case.
            form = Form("game");
            // The hook belongs to the form object, so the new form needs its own. Without it Tick
            // would not run, and the next case's queued request would never be made.
            form->onUpdate = [this](ScriptForm&) { Tick(); };
            manager.ChangeCurrentForm(form);
            run.Frames(3);
        }
    }
}

}  // namespace
}  // namespace formtest
