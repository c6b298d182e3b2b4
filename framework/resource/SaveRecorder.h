#pragma once
// The framework's driver for saving an application's state. An application
// derives its recorder and writes its save in OnSaveGame and OnSaveSystem;
// the recorder gives it a re-entrant save lock that the form manager holds
// around every frame's form update, saves reserved during an update and run
// when it ends, immediate saves on the UI thread, and an auto-save that
// packs a record's blobs on a thread of its own while the game runs. The
// auto-save packs every blob twice and compares: blobs that differ are
// packed again while the form update is held, so the saved record is
// consistent without stopping the game for the whole packing.
//
// Taking the lock is one atomic step under the recorder's mutex, so two
// threads never both hold it.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/app/SaveRecorderBase.h"
#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "framework/serial/Property.h"

namespace tovel::vanta::form {
class FormBase;
}

namespace tovel::vanta::util {

class SaveRecorder : public SaveRecorderBase {
  public:
    using PackMethod = std::function<core::ByteArray(int32_t id)>;
    using PreSaveMethod = std::function<void()>;
    using PostSaveMethod = std::function<void(const core::ByteArray& save)>;
    using PrePackMethod = std::function<void()>;
    using PostPackMethod = std::function<void(const core::JArray<core::ByteArray>& data)>;

    // What the consistent packing did.
    struct AutoSaveLogData {
        int64_t LockTotalTime = 0;  // ms the form update waited, summed
        int64_t LockTime = 0;       // the same for the last hold
        int32_t TryCount = 0;
        core::JArray<int32_t> DataIds;  // blob ids in packing order
        core::JArray<int32_t> DataMis;  // misses of the blob at the same position
    };

    explicit SaveRecorder(bool existAutoSave);
    // Stops a running auto-save first.
    ~SaveRecorder() override;

    // --- The save lock ---
    void Lock() override;
    void Unlock() { Unlock(false); }
    // Forced: released whatever the depth, then the reserved saves run,
    // normal before auto.
    void Unlock(bool forced) override;

    // --- Saves ---
    // Immediate: written now, on the UI thread; otherwise reserved until the
    // next forced unlock.
    void SaveGame(bool autoSave, bool immediate);
    void SaveSystem();
    // A record saved at once (not auto, or while terminating) or auto-saved
    // on a thread of its own.
    void SaveGame(bool autoSave, const core::Ref<PropertyBase>& property, PackMethod packMethod,
                  PreSaveMethod preSaveMethod, PostSaveMethod postSaveMethod,
                  PrePackMethod prePackMethod, PostPackMethod postPackMethod, bool log);
    // Stops a running auto-save and waits for its thread to end.
    void CancelAutoSave();
    bool IsAutoSaving();
    // An auto-save thread runs (asThread_ is set).
    bool AutoSaveRunning() const { return asRunning_.load(); }
    bool IsBreak() const { return asCancel_.load() || asRedo_.load(); }
    bool CheckSaveForm();
    void WaitSaveForm();
    // A consistent packed copy of src; null when it gives up.
    core::Ref<Property> MakeSaveData(const core::Ref<PropertyBase>& src, AutoSaveLogData& log);
    static void CopyProperty(const core::Ref<Property>& dst, const core::Ref<PropertyBase>& src);
    static core::Ref<Property> SetBin(const core::Ref<Property>& dst,
                                      const core::JArray<core::ByteArray>& src);
    // The auto-save report as the toast shows it.
    static core::String Report(const AutoSaveLogData& log, int64_t packMs, int64_t totalMs);

    virtual void PreSaveGame() {}
    virtual void PostSaveGame() {}

  protected:
    virtual void OnSaveGame(bool autoSave) = 0;
    virtual void OnSaveSystem() = 0;

    bool existAutoSave_;
    std::array<int64_t, 2> lastSaveTime_{};

  private:
    void SaveGameOnUi(bool autoSave, bool immediate);
    void AutoSaveRun();
    bool AutoSaveOnce(AutoSaveLogData& log);
    std::vector<core::Ref<form::FormBase>> LiveForms();
    void JoinFinished();

    std::array<bool, 2> saveReserve_{};
    // The save lock: owner and depth, changed only under lockMu_.
    std::mutex lockMu_;
    std::condition_variable lockFree_;
    std::thread::id lockThread_;
    int32_t lockThreadCount_ = 0;

    // The running auto-save's record and callbacks, set before its thread starts.
    core::Ref<PropertyBase> asProperty_;
    PackMethod asPackMethod_;
    PreSaveMethod asPreSaveMethod_;
    PostSaveMethod asPostSaveMethod_;
    PrePackMethod asPrePackMethod_;
    PostPackMethod asPostPackMethod_;
    std::atomic<bool> asRedo_{false}, asCancel_{false}, asLog_{false};
    std::atomic<bool> asCheckSaveForm_{false};
    std::atomic<bool> asRunning_{false};
    std::thread asThread_;
    std::mutex asMu_;  // the thread handle, the save forms and the running flag's signal
    std::condition_variable asEnded_;
    std::vector<core::Ref<form::FormBase>> asForms_;

    std::recursive_mutex saveGameLock_;
};

}  // namespace tovel::vanta::util
