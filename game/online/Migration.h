#pragma once
// Save migration to another device: the migration save kept in the first
// block of the service save, the hooks a host screen calls to block play
// while a migration it started is open, and the blob of two records that
// crosses the migration service.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/serial/SecureProperty.h"

namespace tovel::vanta::ui {
class Graphics;
class TouchEvent;
class IApplication;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::form {
class FormBase;
}

namespace game::state {
class AppData;
}  // namespace game::state

namespace game::boot {
class FormManager;
}  // namespace game::boot

namespace game::windows {
class SubForm;
}  // namespace game::windows

namespace game::online {

// The blob: the system record and the game record as length-prefixed byte
// blocks (big-endian int32, -1 for a missing record).
class MigrationBlob {
  public:
    using String = core::String;
    CORE_EXCEPTION(MalformedBlob, core::IOException, u"The migration data is incomplete.");
    CORE_EXCEPTION(DamagedRecord, core::IOException, u"A migrated record does not read.");
    // Only the migration screen builds and reads blobs. ReadBlocks: every
    // block the bytes hold, each length checked against the bytes left;
    // IOException for a block that runs past the end. A null block is -1.
    // CheckedRecords: both records, each parsed as the record it replaces.
    // Fewer than two blocks or a missing one: MalformedBlob; a record that
    // does not read: DamagedRecord. Nothing is written either way.
    // Nothing calls these three.
    static core::ByteArray Build(const core::ByteArray& system, const core::ByteArray& game);
    static std::vector<core::ByteArray> ReadBlocks(const core::ByteArray& blob);
    static std::array<core::ByteArray, 2> CheckedRecords(
        const std::vector<core::ByteArray>& blocks);
};

namespace ui {

class Migration {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using String = core::String;

    static constexpr int32_t MIGSAVEI_MIGRATION_VER = 0, MIGSAVEI_MIGRATION_STATE = 1,
                             MIGSAVEI_FORCE_MIGRATION = 2, MIGSAVEI_END = 3;
    static constexpr int32_t MIGSAVES_MIGRATION_CODE = 0, MIGSAVES_END = 1;
    static constexpr int32_t MIGSAVEP_END = 0, MIGSAVEL_END = 0, MIGSAVEB_END = 0;
    static constexpr int32_t kWrittenVersion = 216;
    static constexpr int32_t DLGID_MIG_CANCEL = 900;
    // The button's touch: kind 3 with this value.
    static constexpr int32_t BUTTON_TOUCH_KIND = 3, BUTTON_TOUCH_VALUE = 20180622;
    static constexpr int64_t kPollMillis = 10000;

    virtual ~Migration();

    // Made on first use (a plain Migration).
    static Migration* GetInstance();
    // The application, its form manager and the game state.
    virtual void Init();
    // Stores version 216, turns the service save's flag 2 on, and answers
    // the record's bytes.
    virtual core::ByteArray Write();
    // A fresh record of the defaults read from data; a damaged one throws
    // and keeps the record as it was.
    // Nothing calls it: the service save reads the record with Parse and Keep.
    virtual void Load(const core::ByteArray& data);
    // The record data would become, without keeping it.
    static core::Ref<tovel::vanta::util::SecureProperty> Parse(const core::ByteArray& data);
    void Keep(core::Ref<tovel::vanta::util::SecureProperty> save);

    // State 0 (sent) or 1 (completed on the other device). Only the
    // migration screen and the host's hooks below use these, and no screen
    // of the game hosts them.
    // Nothing calls these eight.
    static bool IsMigrationStarted();
    int32_t GetState() const;
    void SetState(int32_t state);
    int32_t GetForce() const;
    void SetForce(int32_t force);
    String GetCode() const;
    void SetCode(const String& code);
    int32_t GetVersion() const;

    // The host's hooks: once per update (true when no migration is started
    // or this update took the cancel key), after its drawing (false while
    // the blocking box is up), the button, its touches (false for the
    // button's: a touch-up opens the migration screen), and whether a
    // migration has been received in this run. The game offers no migration
    // on any screen.
    // Nothing calls these five.
    bool Update(tovel::vanta::form::FormBase* form);
    bool Draw(Graphics* g);
    static void DrawButton(Graphics* g, int32_t x, int32_t y, int32_t scale);
    static bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e);
    static bool migrationReboot();

    int32_t CANCEL_SOFT_KEY = 3;

    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

  protected:
    Migration();
    static std::unique_ptr<Migration>& Instance();

    static inline tovel::vanta::ui::IApplication* app_ = nullptr;
    static inline boot::FormManager* fm_ = nullptr;
    static inline state::AppData* apdat_ = nullptr;

  private:
    static core::Ref<tovel::vanta::util::SecureProperty> Fresh();

    // Written by saves on any thread, changed by the UI thread.
    mutable std::mutex lock_;
    core::Ref<tovel::vanta::util::SecureProperty> migSave_;
    core::Ref<windows::SubForm> dialog_;
    int64_t migrationCheckTime_ = 0;
};

}  // namespace ui

class MyMigration : public ui::Migration {
  public:
    // Made on first use; the service hub's constructor asks first.
    static MyMigration* GetInstance();
    void Init() override;
};

}  // namespace game::online
