#pragma once
// The first screen: the system record (made on the first run), the online
// service, the boot picture with its progress box, and a loader thread that
// reads the manual, loads every resource set, starts the service and hands
// over to the title. The UI thread only draws and polls; the slow work is
// the loader's.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "framework/resource/RecordStore.h"
#include "game/boot/MyFormBase.h"

namespace tovel::vanta::ui {
class ResourceManager;
}

namespace game::main {

class BootForm : public boot::MyFormBase, public java::lang::JRunnable {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"BootForm");
        return name;
    }

  public:
    static constexpr int32_t STATE_BOOT = 0;
    static constexpr int32_t STATE_DOWNLOAD = 1;
    static constexpr int32_t STATE_LOAD = 2;
    static constexpr int32_t STATE_REGIST = 3;
    static constexpr int32_t STATE_ERROR = 4;
    static constexpr int32_t STATE_FINISH = 5;
    static constexpr int32_t STATE_VERSIONUP = 6;
    static constexpr int32_t STATE_CM = 7;
    static constexpr int32_t RESLOAD_SEB_BG = 0;
    static constexpr int32_t RESLOAD_SEB_GAUGE = 1;
    static constexpr int32_t RESLOAD_SEB_CHARA00 = 2;
    static constexpr int32_t RESLOAD_SEB_CHARA01 = 3;
    static constexpr int32_t RESLOAD_SEB_LOAD = 4;
    static constexpr int32_t WAIT = 4;
    static constexpr int32_t KEY_SELECT = 0x100000;
    static constexpr int32_t LOAD_MAX = 14;
    static constexpr int32_t UPDATE_SLEEP_MS = 100;
    // The game's resource sets: record numbers of store 1, in load order.
    static constexpr std::array<int32_t, 13> RESOURCE_SETS = {1, 2, 3,  4,  5,  6, 7,
                                                              8, 9, 10, 12, 13, 14};
    static constexpr int32_t RSID_SOUND = 7;
    static constexpr int32_t RS_RECORD_SIZES[3] = {20480, 153600, 153600};

    BootForm();
    ~BootForm() override;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Resume() override;
    bool Finish() override;
    core::String ToString() const override;
    void Run() override;

    void ChangeState(int32_t state);
    // The progress box: backdrop, gauge of count in total, text, the two runners.
    void LoadBox(Graphics* g, const core::String& text, int32_t count, int32_t total);

    int32_t State() const { return state_.load(std::memory_order_acquire); }
    int32_t LoadCount() const { return loadCnt_.load(); }
    int32_t LoadMax() const { return loadMax_.load(); }
    int32_t BowWait() const { return bowWait_.load(); }
    // The loader thread has ended (or never started).
    // Nothing calls it: tests wait on it.
    bool LoaderDone() const;
    // What the error state shows.
    core::String Error() const;

    // The resource set of a record number of store 1; null for any other.
    static core::Ref<tovel::vanta::ui::ResourceManager> GetResource(int32_t rsId);
    // Stores a loaded set in its place; an exception for any other number.
    static void SetResource(int32_t rsId, const core::Ref<tovel::vanta::ui::ResourceManager>& res);

    // The system record at the start: loaded; recovered from its whole
    // previous generation or reset to defaults (a game record still offered)
    // when askRecover says yes, else IllegalFileException with nothing
    // written; made with the first start's records when there is none. True
    // for a first start.
    static bool OpenSystemRecord(state::AppData& app, const std::function<bool()>& askRecover);

    // The objects the first boot made let go: a start-up after it makes
    // them again, taking the loader's steps a first boot takes.
    // Nothing calls it but the session's end, which only tests call.
    static void ForgetClassLoad();

  private:
    // First run: three empty records in store 0, the default system record
    // saved (still saying so when a game record exists).
    static void MakeFirstRecords(state::AppData& app);
    // A developer build's first run takes the packaged "save.bin" as its
    // game, unless a game record exists.
    void ImportDeveloperSave(state::AppData& app);
    // A system record the store cannot read: reset it to its defaults?
    bool AskResetDamagedSystem();
    void ClassLoad();
    void Load();
    void Fail(const core::String& error);
    void Sleep(int64_t ms);

    std::atomic<int32_t> state_{STATE_BOOT};
    std::atomic<int32_t> frame_{0};
    int32_t loop_ = 0;
    std::atomic<int32_t> bowWait_{0};
    std::atomic<int32_t> loadMax_{0};
    std::atomic<int32_t> loadCnt_{0};
    std::atomic<bool> gotoTitle_{false};
    // Pulsed select, seen by the UI thread's key decision and taken by the
    // loader's short wait: Canvas's keypad is the UI thread's.
    std::atomic<bool> selectPulsed_{false};
    // Written before the error state is published, read after it is seen.
    core::String error_;
    core::ByteArray regist_;
    core::Ref<java::lang::JThread> th_;
    std::atomic<bool> running_{false};
    // The start's record writes, made once the loader is through.
    std::optional<tovel::vanta::util::RecordStore::WriteHold> hold_;
    core::Ref<tovel::vanta::ui::ResourceManager> resLoad_;

    static inline std::vector<std::shared_ptr<void>>* classLoad_ = nullptr;
};

}  // namespace game::main
