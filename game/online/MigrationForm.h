#pragma once
// The migration screen: send this device's records or receive another's by
// its data code. Each exchange with the migration service runs on a worker
// of the screen, which publishes its outcome through thState_; the next
// update handles it once, on the UI thread, where every record is written.
// A screen made with a mode is a one-shot screen that runs that exchange
// and closes itself (the host hooks' cancel and state poll). Only those
// hooks open it, and no screen of the game hosts them.

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <vector>

#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"

namespace tovel::vanta::ui {
class TouchEvent;
}

namespace game::windows {
class SubForm;
}

namespace game::online {
class MyMigration;
}

namespace game::online {

class MigrationForm : public game::boot::MyFormBase {
  public:
    // Nothing calls it.
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"MigrationForm");
        return name;
    }

    static constexpr int32_t FORMID_MIGRATION = 915;
    static constexpr int32_t STATE_MIGRATION = 0;
    static constexpr int32_t THMODE_START = 1, THMODE_MIG_START = 2, THMODE_MIG_READ = 3,
                             THMODE_MIG_CANCEL = 4, THMODE_MIG_STATE = 5, THMODE_MIG_ACCOUNTT = 6;
    static constexpr int32_t THSTATE_NONE = -1, THSTATE_RUN = 0, THSTATE_SUCCEED = 1,
                             THSTATE_FAILURE = 2;
    static constexpr int32_t DLGID_MIG_START = 901, DLGID_MIG_CANCEL = 900;
    static constexpr int32_t KEY_VALUE_MIGRATION_SELECT = 8192000;
    static constexpr int32_t PANEL_W = 223, PANEL_H = 249;
    static constexpr int32_t kCodeLength = 12;

    // The player's send/receive screen, and the one-shot screen of a mode
    // (the data code as arg for 3 to 5).
    // Nothing calls these four.
    static core::Ref<MigrationForm> CreateMigration();
    static core::Ref<MigrationForm> CreateMigrationThread(int32_t thMode, const String& arg);
    MigrationForm();
    ~MigrationForm() override;

    // Nothing calls these seven.
    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Finish() override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    core::String ToString() const override { return String(u"MigrationForm"); }

    // The last is the worker's body.
    // Nothing calls these three.
    void ThreadStart(int32_t thMode, const String& arg);
    void ThreadInterrupt();
    void Run();

    // Nothing calls these two.
    static bool IsMigrationStart();
    static bool GetMigrationReboot() { return migrationReboot_.load(); }

    // Rounded corners of radius r: three rectangles and four quarter circles.
    // Nothing calls it: the host's hooks draw with it.
    static void FillArcRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r);
    // One outline per colour but the last, each a pixel further in, the rest
    // filled with the last colour when it has alpha bits.
    // Nothing calls it.
    static void FillBox(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                        const std::vector<int32_t>& colors);
    // Anchor bits 2 centre, 16 top, 64 bottom, 1 left, 4 right; answers the
    // shared pair.
    // Nothing calls these two.
    static const std::array<int32_t, 2>& GetAnchorPos(int32_t object_w, int32_t object_h,
                                                      int32_t offSet_x, int32_t offSet_y,
                                                      int32_t drawArea_w, int32_t drawArea_h,
                                                      int32_t anchor);
    static const std::array<int32_t, 2>& GetAnchorPos(int32_t object_w, int32_t object_h);

    int32_t ThreadState() const { return thState_.load(std::memory_order_acquire); }
    int32_t ThreadMode() const { return thMode_; }
    int32_t Selection() const { return migrationSelect_; }
    bool OneShot() const { return thExeOrderMode_ != -1; }

    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

  private:
    // Nothing calls these five.
    void SetStateSoftLabel();
    bool HandleResult();
    void PlayerInput();
    void DrawPanel(Graphics* g);
    void OpenCodeEntry();

    int32_t state_ = STATE_MIGRATION;
    int32_t frame_ = 0;
    int32_t migrationSelect_ = 0;
    core::Ref<java::lang::JThread> thread_;
    std::atomic<bool> threadAlive_{false};
    int32_t thMode_ = -1;
    std::atomic<int32_t> thState_{THSTATE_NONE};
    String thArguments_;
    // The worker's result: the data code, the blob's two records, or an int.
    String thResultText_;
    std::array<core::ByteArray, 2> thResultRecords_;
    int32_t thResultInt_ = 0;
    std::exception_ptr thException_;
    String thError_;
    int32_t thErrorCode_ = 0;
    bool thDamaged_ = false;
    int32_t thExeOrderMode_ = -1;
    String thExeOrderArg_;
    String kaUserId_, kaUserCode_;
    int64_t kaTimeStamp_ = 0;
    core::Ref<windows::SubForm> dialog_;
    int32_t dialogId_ = -1;
    // The code entered in the panel, handed over by its callback.
    std::atomic<bool> codeEntered_{false};
    String code_;

    static inline online::MyMigration* mig_ = nullptr;
    static inline std::atomic<bool> migrationReboot_{false};
    static inline std::array<int32_t, 2> ancPos_{};
};

}  // namespace game::online
