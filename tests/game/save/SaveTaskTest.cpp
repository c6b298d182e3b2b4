// The save task: the UI thread with waiting, the coin-log hand-over, the
// order of the two records, a failing writer, and the save lock.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

#include "framework/core/Hooks.h"
#include "framework/resource/RecordStore.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::RecordStore;
using enum game::state::SysI;

// A UI thread of its own: tasks queued from other threads run there, the
// caller waiting for the end and receiving the task's exception.
class UiThread {
  public:
    // The new thread enters Run() at once, so every member it uses must exist by then; see the
    // order of the fields below.
    UiThread() : thread_([this] { Run(); }) {}
    ~UiThread() {
        {
            // The flag changes under mu_, because Run() tests it under the same mutex. Set without
            // it, the flag could change between that test and the sleep, the wake-up would be lost
            // and join() would hang.
            std::lock_guard lock(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        // Run() leaves only when the queue is empty, so tasks queued before the stop are still run
        // before join() returns.
        thread_.join();
    }
    void RunAndWait(const std::function<void()>& task) {
        // A call made on the UI thread itself runs in place. Queued, it would wait for a thread
        // that is busy waiting, and never end.
        if (std::this_thread::get_id() == thread_.get_id()) {
            task();
            return;
        }
        std::exception_ptr error;
        bool done = false;
        {
            std::lock_guard lock(mu_);
            // The queued wrapper holds task, error and done by reference to this stack frame. That
            // works because RunAndWait does not return before done is set.
            queue_.push_back([&] {
                try {
                    task();
                } catch (...) {
                    error = std::current_exception();
                }
                // error is written before done, and done is set under mu_, so the waiter that sees
                // done also sees the exception. The waiter cannot leave, and its locals cannot
                // vanish, until this lock is released.
                std::lock_guard l(mu_);
                done = true;
                cv_.notify_all();
            });
        }
        // One condition variable serves both the UI thread and the waiting callers, so notify_all
        // is needed: notify_one might wake another waiter and leave the task lying in the queue.
        cv_.notify_all();
        std::unique_lock lock(mu_);
        cv_.wait(lock, [&] { return done; });
        // The exception caught on the UI thread is thrown again here, on the caller's thread, with
        // its type kept.
        if (error)
            std::rethrow_exception(error);
    }
    std::thread::id Id() const { return thread_.get_id(); }

  private:
    void Run() {
        std::unique_lock lock(mu_);
        for (;;) {
            cv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            // After the wait an empty queue can only mean that stop_ is set. With tasks still
            // queued the loop goes on even when stopping.
            if (queue_.empty())
                return;
            auto task = std::move(queue_.front());
            queue_.pop_front();
            // The mutex is free while the task runs. The wrapper locks mu_ itself to set done, and
            // since std::mutex is not recursive, holding it here would deadlock; other threads may
            // also queue meanwhile.
            lock.unlock();
            task();
            lock.lock();
        }
    }
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> queue_;
    bool stop_ = false;
    // Declared last, so that the mutex, the condition variable, the queue and the flag are
    // initialised before the thread starts and touches them.
    std::thread thread_;
};

class SaveTaskTest : public SaveTest {};

// A record that notes the thread writing it, and can fail.
class Probe final : public game::save::SavedRecord {
  public:
    // Must point at a live id before any save, as Serialize writes through it unchecked. It is a
    // pointer because Serialize is const.
    std::thread::id* ranOn = nullptr;
    bool fail = false;
    void Serialize(java::io::OutputStream&) const override {
        *ranOn = std::this_thread::get_id();
        // The throw comes after the thread is noted, so a failing run still tells where it ran.
        if (fail)
            throw core::IOException(String(u"the record failed"));
    }
    void Deserialize(java::io::InputStream&) override {}
};

TEST_F(SaveTaskTest, AWorkersSaveRunsOnTheUiThreadAndItsErrorComesBack) {
    AppData& a = RealGame();
    LongPlayed(a, 1);
    UiThread ui;
    // The hook passes each task to ui and blocks the calling worker until it has ended, which is
    // how the task's exception can come back to SaveGame's caller.
    core::Hooks::Get().runOnUiThread = [&](const core::Hooks::Task& t) { ui.RunAndWait(t); };
    std::thread::id ranOn;
    auto probe = core::New<Probe>();
    probe->ranOn = &ranOn;
    // Put among the clerks, the probe is written as part of the save, and so notes the thread that
    // does the writing.
    HeldWorld::Get().clerk_.push_back(probe);
    std::thread worker([&] { GameSave::SaveGame(a, true); });
    worker.join();
    // ranOn starts as the default id, which belongs to no running thread, so this fails as well if
    // the probe was never written. Reading it is free of a race after join().
    EXPECT_EQ(ranOn, ui.Id());
    EXPECT_GT(RecordStore::OpenRecordStore(0)->ReadRecord(1).Length(), 1000);
    // The service's block: its flags word, with the game-record bonus mark.
    const std::vector<uint8_t> service =
        Vec(a.GetSaveBlob(game::state::SaveB::SAVEB_TOVEL_SERVICE));
    ASSERT_EQ(service.size(), 4u);
    EXPECT_NE(service[1] & 0x20, 0);

    probe->fail = true;
    std::string caught;
    std::thread failing([&] {
        // Caught inside the worker, since an exception that leaves a std::thread's function ends
        // the whole process through std::terminate.
        try {
            GameSave::SaveGame(a, true);
        } catch (const core::IOException& e) {
            caught = e.Message().ToUtf8();
        }
    });
    failing.join();
    EXPECT_EQ(caught, "the record failed");
    // The lock is given back on the failing path too; a count left above 0 would block later saves
    // from other threads.
    EXPECT_EQ(a.SaveLockCount(), 0);
}

TEST_F(SaveTaskTest, AFailingWriterLeavesBothFilesAndTheSaveMark) {
    AppData& a = RealGame();
    LongPlayed(a, 2);
    // Saved twice, so that an earlier record stands in 0001.prev beside the current one in 0001
    // before the failure.
    GameSave::SaveGame(a, false);
    GameSave::SaveGame(a, false);
    // The mark is put back to 0 after the good saves; if the failing save set it, the check at the
    // end would read 1.
    a.SetSysInt(game::state::SYSSAVEI_SAVE_EXIST, 0);
    const auto cur = FileBytes("0001"), prev = FileBytes("0001.prev"), sys = FileBytes("0000");
    // A record class that fails while writing.
    class Failing final : public game::save::SavedRecord {
        void Serialize(java::io::OutputStream&) const override {
            throw core::InvalidOperationException(String(u"writer failed"));
        }
        void Deserialize(java::io::InputStream&) override {}
    };
    HeldWorld::Get().clerk_.push_back(core::New<Failing>());
    // The writer's own exception type must reach the caller. A save that swallowed it would report
    // success with nothing written.
    EXPECT_THROW(GameSave::SaveGame(a, false), core::InvalidOperationException);
    EXPECT_EQ(FileBytes("0001"), cur);
    EXPECT_EQ(FileBytes("0001.prev"), prev);
    EXPECT_EQ(FileBytes("0000"), sys);
    EXPECT_EQ(a.GetSysInt(SYSSAVEI_SAVE_EXIST), 0);
    EXPECT_EQ(a.SaveLockCount(), 0);
}

TEST_F(SaveTaskTest, TheCoinLogHandsOverChangesAndLeavesTheRecordAsAManualSave) {
    AppData& a = RealGame();
    auto& coins = a.GetCoinHistory();
    // Entries whose last two fields are equal, 5 and 5, carry no change and must yield no pair.
    coins.PushBack(game::state::CoinEntry{300, 0, 5, 5});
    coins.PushBack(game::state::CoinEntry{200, 0, 5, 5});
    EXPECT_TRUE(GameSave::CoinLogPairs(a).empty())
        << "equal before and after: nothing to hand over";

    // The difference is the last field less the third, wrapped to 32 bits: INT32_MIN - INT32_MAX
    // is -4294967295, and adding 2^32 gives 1. The entry pushed after it gives 12 - 5 = 7 and
    // stands first, being nearer the front.
    coins.PushFront(game::state::CoinEntry{400, 0, INT32_MAX, INT32_MIN});
    coins.PushFront(game::state::CoinEntry{500, 0, 5, 12});
    EXPECT_EQ(GameSave::CoinLogPairs(a), (std::vector<std::array<int64_t, 2>>{{500, 7}, {400, 1}}))
        << "newest first, the difference taken in 32 bits";
    // Offline the service keeps the entries for later; the save goes on.
    GameSave::SaveGame(a, true);
    // Read before the next save, which writes the same record 1 again.
    const ByteArray automatic = RecordStore::OpenRecordStore(0)->ReadRecord(1);

    GameSave::SaveGame(a, false);
    auto first = AppData::NewSaveData(), second = AppData::NewSaveData();
    first->Load(automatic);
    second->Load(RecordStore::OpenRecordStore(0)->ReadRecord(1));
    // Both records are loaded and compared slot by slot, so a failure names the slot where the
    // automatic save left other bytes than the manual one.
    for (int32_t slot = 0; slot < game::state::SAVEB_END; ++slot)
        EXPECT_EQ(Vec(first->bins[slot]), Vec(second->bins[slot])) << slot;
}

TEST_F(SaveTaskTest, TheSaveMarkFollowsTheGameRecord) {
    std::vector<int32_t> order;  // 1 game record, 0 system record
    struct Watch final : SaveStore {
        Ref<SaveStore> inner;
        // Borrowed, not owned: the vector must outlive every write made through this store.
        std::vector<int32_t>* order;
        void Setup() override { inner->Setup(); }
        void SetResourceFiles(const core::JArray<String>& n) override {
            inner->SetResourceFiles(n);
        }
        int32_t GetNumRecords(int32_t rs) override { return inner->GetNumRecords(rs); }
        ByteArray ReadRecord(int32_t rs, int32_t rc) override { return inner->ReadRecord(rs, rc); }
        void WriteRecord(int32_t rs, int32_t rc, const ByteArray& d) override {
            // The record number is noted before the write is passed on, so the list holds the
            // order in which writes were asked for. The other calls are passed on without a note.
            order->push_back(rc);
            inner->WriteRecord(rs, rc, d);
        }
        bool KeepAside(int32_t rs, int32_t rc, const String& n) override {
            return inner->KeepAside(rs, rc, n);
        }
    };
    auto watch = core::New<Watch>();
    watch->inner = SaveStore::RecordStores();
    watch->order = &order;
    AppDataSetup setup;
    setup.store = watch;
    App(std::move(setup));
    app_->InitSystemSaveData();
    app_->SetSaveData(AppData::NewSaveData());
    app_->SetSaveString(game::state::SaveS::SAVES_NAME, String(u"星の店"));
    app_->SetSaveInt(game::state::SaveI::SAVEI_YEAR, 3);
    app_->SetSaveInt(game::state::SaveI::SAVEI_MONTH, 11);
    app_->SetSaveInt(game::state::SaveI::SAVEI_WEEK, 2);
    // Drops whatever was written while the app was being set up, so that only the one save is
    // judged.
    order.clear();
    GameSave::SaveGame(*app_, false);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 0})) << "each record once, the game record first";
    EXPECT_EQ(app_->GetSysInt(SYSSAVEI_SAVE_EXIST), 1);
    EXPECT_EQ(app_->GetSysString(game::state::SysS::SYSSAVES_SAVE1_NAME).ToUtf8(), "星の店");
    EXPECT_EQ(app_->GetSysString(game::state::SysS::SYSSAVES_SAVE1_MONEY).ToUtf8(), "50000");
    // Year, month and week packed in decimal: 3 * 10000 + 11 * 100 + 2 = 31102.
    EXPECT_EQ(app_->GetSysInt(SYSSAVEI_SAVE1_DATE), 31102);
    EXPECT_EQ(app_->GetSaveInt(game::state::SaveI::SAVEI_SAVEDATA_VERSION), 216);
}

TEST_F(SaveTaskTest, TheSaveLockNestsForItsOwnerAndExcludesOthers) {
    AppData& a = Game();
    // An unlock with nothing held must leave the count at 0; a count of -1 would make the next
    // lock look free.
    a.UnlockSave();
    EXPECT_EQ(a.SaveLockCount(), 0) << "never below 0";
    a.LockSave();
    a.LockSave();
    EXPECT_EQ(a.SaveLockCount(), 2);
    a.UnlockSave();
    a.UnlockSave();

    // Competing takers: never two inside at once.
    std::atomic<int> inside{0}, most{0}, rounds{0};
    std::vector<std::thread> takers;
    for (int t = 0; t < 4; ++t)
        takers.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                a.LockSave();
                a.LockSave();  // re-entered by its owner
                const int now = ++inside;
                // The load and the store are two steps, which is exact only while the save lock
                // keeps the other takers out.
                most = std::max(most.load(), now);
                ++rounds;
                --inside;
                a.UnlockSave();
                a.UnlockSave();
            }
        });
    for (auto& t : takers)
        t.join();
    EXPECT_EQ(most.load(), 1);
    // Four takers with 200 rounds each make 800, so no taker was lost or stuck.
    EXPECT_EQ(rounds.load(), 800);
    EXPECT_EQ(a.SaveLockCount(), 0);
}

TEST_F(SaveTaskTest, TheHistoryBlobIsRebuiltOnlyAfterAChange) {
    AppData& a = RealGame();
    LongPlayed(a, 4);
    GameSave::SaveGame(a, false);
    const ByteArray first = a.GetSaveBlob(game::state::SaveB::SAVEB_TICKET_HISTORY);
    GameSave::SaveGame(a, false);
    // Compares the addresses of the buffers, not their contents: a rebuilt blob with equal bytes
    // would fail here.
    EXPECT_EQ(a.GetSaveBlob(game::state::SaveB::SAVEB_TICKET_HISTORY).data(), first.data())
        << "the same bytes, not rebuilt";
    a.GetCoinHistory().PushFront(game::state::CoinEntry{1, 0, 0, 1});
    GameSave::SaveGame(a, false);
    const ByteArray changed = a.GetSaveBlob(game::state::SaveB::SAVEB_TICKET_HISTORY);
    // One more coin entry makes the blob 37 bytes longer, which shows that the change was noticed
    // and the blob built again.
    EXPECT_EQ(changed.Length(), first.Length() + 37);
}

}  // namespace
}  // namespace sweetshop::test
