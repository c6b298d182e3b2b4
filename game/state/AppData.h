#pragma once
// The game state: the two save records, the scrambled counters, the coin
// history, the five main screens, the pop-up queue and the scene list, and
// the shared routines every screen calls. One object for the life of the
// game, owned by the game's application object; screens reach it through
// GetInstance. Its operations are spread over source files by purpose
// (AppData*.cpp), all declared here.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "framework/app/FormBase.h"
#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/JDate.h"
#include "framework/core/JThread.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/core/Vector.h"
#include "framework/serial/ISerializable.h"
#include "framework/serial/Property.h"
#include "framework/serial/SecureNumber.h"
#include "game/state/CoinLog.h"
#include "game/state/GameContext.h"
#include "game/state/RecordSlots.h"
#include "game/state/SaveStore.h"
#include "game/state/StateLinks.h"
#include "game/state/StateTables.h"

namespace tovel::vanta::ui {
class Canvas;
class Graphics;
}  // namespace tovel::vanta::ui

namespace game::main {

// What a new game-state object is built with: the record storage and the
// factories of the five main screens (a missing one builds nothing).
struct AppDataSetup {
    using ScreenFactory = std::function<core::Ref<tovel::vanta::form::FormBase>()>;
    core::Ref<SaveStore> store;  // null: the record stores
    ScreenFactory bootForm, titleForm, gameForm, makingForm, homeForm;
};

class AppData : public core::Object {
  public:
    using Property = tovel::vanta::util::Property;
    using Graphics = tovel::vanta::ui::Graphics;
    using FormBase = tovel::vanta::form::FormBase;
    using enum SysI;
    using enum SysL;
    using enum SysS;
    using enum SysB;
    using enum SaveI;
    using enum SaveL;
    using enum SaveS;
    using enum SaveB;
    using enum tables::ResSound;

    // One pop-up message of the queue (kept in memory only).
    class Popup final : public core::Object, public tovel::vanta::util::ISerializable {
      public:
        static constexpr int32_t TYPE_HISYO = 0;
        static constexpr int32_t TYPE_NORMAL = 1;
        static constexpr int32_t TYPE_UPDATE_SALES = 2;
        static constexpr int32_t TYPE_UPDATE_MINUS_SALES = 3;
        static constexpr int32_t TYPE_ITEM = 4;
        static constexpr int32_t TYPE_CHARA = 5;
        static constexpr int32_t TYPE_MONEY_GET = 6;
        static constexpr int32_t TYPE_MEDAL_GET = 7;
        static constexpr int32_t TYPE_BUILD = 8;
        static constexpr int32_t TYPE_MATERIAL_LV = 9;
        static constexpr int32_t TYPE_SALES = 10;
        static constexpr int32_t TYPE_CHARA_LVUP = 11;

        Popup();

        int32_t type_ = TYPE_NORMAL;
        core::String text_;
        int32_t value_ = 2147483647;
        int32_t iconFrame_ = 2147483647;
        int32_t frame_ = 2147483647;
        int32_t frameEnd_ = 2147483647;
        int32_t y_ = 0;
        int32_t drawIconId_ = 0;
        core::Ref<core::Object> lvupChara;  // a Human
        core::String charaName_;            // null
        int32_t lvupMoney_ = 0;
        core::Ref<core::Object> material_;  // a data.Material, null

        // int type_, text_ as a UTF-8 block, int value_, iconFrame_, frame_, frameEnd_.
        void Serialize(java::io::OutputStream& stream) override;
        void Deserialize(java::io::InputStream& stream) override;
    };

    // Pop-up kinds of the fixed slots.
    static constexpr int32_t POPUP_BUILD = 0;
    static constexpr int32_t POPUP_ITEM = 15;
    static constexpr int32_t POPUP_END = 16;
    // Scene-list columns.
    static constexpr int32_t GOBJP_TYPE = 0;
    static constexpr int32_t GOBJP_ID = 1;
    static constexpr int32_t GOBJP_DEPTH = 2;
    static constexpr int32_t GOBJP_SEB = 3;
    static constexpr int32_t GOBJP_FRAME = 4;
    static constexpr int32_t GOBJP_X = 5;
    static constexpr int32_t GOBJP_Y = 6;
    static constexpr int32_t GOBJP_DARK = 7;
    static constexpr int32_t GOBJP_LAYER = 8;
    static constexpr int32_t GOBJP_END = 9;
    static constexpr int32_t GAME_OBJECT_MAX = 100;

    // Counter frames.
    static constexpr int32_t SHOW_MEDAL_TIME_MAX = 70;
    static constexpr int32_t MEDAL_FRAME_IN_TIME = 25;
    static constexpr int32_t MEDAL_OFFX_MAX = 70;
    static constexpr int32_t MEDAL_MAX = 2999;
    static constexpr int32_t TICKET_MAX = 99999999;
    static constexpr int32_t JAPANESE_TACKET_RATE = 1;
    static constexpr int32_t ENGLISH_TICKET_RATE = 10;
    // Canvas soft keys.
    static constexpr int32_t KEY_SOFT1 = 0x200000;
    static constexpr int32_t KEY_SOFT2 = 0x400000;
    static constexpr int32_t KEY_SOFT3 = 0x800000;

    // Labels of the coin-history kinds, by kind.
    static const std::array<core::String, CoinHistoryType::MAX> GET_TYPE_STR;

    // ---- creation (AppData.cpp)

    // A new object, published to GetInstance before its Init runs, so that a
    // screen constructor asking for it during Init gets this same object.
    static core::Ref<AppData> Create(AppDataSetup setup);
    // The published object; the first call without one creates it with
    // DefaultSetup and keeps it for the process.
    static AppData* GetInstance();
    // What GetInstance builds with; the screens' issues register here.
    static AppDataSetup& DefaultSetup();
    // The class-wide fields and random sources.
    static GameContext& Context() { return GameContext::Current(); }

    AppData();
    ~AppData() override;
    void Init();

    // Why the record-store set-up in Init failed; null when it did not. The
    // boot screen reports it.
    core::String GetStorageSetupError() const { return storageSetupError_; }

    // Clock seconds, -1 while the clock has no time.
    static int64_t GetNowTime();
    int64_t GetAppliTime() { return GetNowTime(); }
    // Game long 0, when a game record exists.
    void SetLastBootTime(int64_t time);

    // ---- system record (AppDataSystem.cpp); every access takes the record's lock

    enum class SystemLoad { Empty, Loaded, Damaged };

    // A fresh system record in sys_ (sound effects muted on "ap" platforms
    // when MUTE_SE is on).
    void InitSystemSaveData();
    // Empty: store 0 holds no system record yet (none, or one never
    // written), sys_ unchanged. Loaded: sys_ holds the stored record over the
    // defaults. Damaged: the record cannot be read; sys_ and the file stay as
    // they are and GetSystemLoadError says why.
    SystemLoad LoadSystem();
    core::String GetSystemLoadError() const;
    // After the player agreed: keeps the stored system record aside under a
    // dated name, then makes and saves fresh defaults. The game record is
    // not touched.
    void ResetSystemSaveData();
    // Refreshes the service block and writes sys_; callable from any thread.
    void SaveSystem();
    bool HasSystemData() const;

    int32_t GetSysInt(SysI slot) const;
    void SetSysInt(SysI slot, int32_t value);
    int64_t GetSysLong(SysL slot) const;
    void SetSysLong(SysL slot, int64_t value);
    core::String GetSysString(SysS slot) const;
    void SetSysString(SysS slot, const core::String& value);
    core::ByteArray GetSysBlob(SysB slot) const;
    void SetSysBlob(SysB slot, const core::ByteArray& value);
    // Several changes under one hold of the lock; f gets the record.
    template <class F>
    auto WithSystemData(F&& f) {
        std::lock_guard<std::mutex> lock(sysLock_);
        return f(*RequireSys());
    }

    static core::Ref<Property> NewSystemData();

    // ---- game record (AppDataGame.cpp); UI thread only

    static core::Ref<Property> NewSaveData();
    const core::Ref<Property>& GetSaveData() const { return save_; }
    void SetSaveData(core::Ref<Property> save) { save_ = std::move(save); }
    bool HasSaveData() const { return save_ != nullptr; }

    int32_t GetSaveInt(SaveI slot) const;
    void SetSaveInt(SaveI slot, int32_t value);
    int64_t GetSaveLong(SaveL slot) const;
    void SetSaveLong(SaveL slot, int64_t value);
    core::String GetSaveString(SaveS slot) const;
    void SetSaveString(SaveS slot, const core::String& value);
    core::ByteArray GetSaveBlob(SaveB slot) const;
    void SetSaveBlob(SaveB slot, const core::ByteArray& value);

    // ---- coin history (AppDataCoins.cpp)

    void AddCoinHistory(int64_t time, int32_t type, int32_t addValue);
    void AddCoinHistory(int64_t time, int32_t type, int32_t oldNum, int32_t newNum);
    void RemoveNullCoinHistory();
    // Null: byte 1. Otherwise byte 0, int length, the longs.
    static void WriteLongArray(java::io::OutputStream& os, const std::optional<CoinEntry>& entry);
    static void WriteLongArray(java::io::OutputStream& os, const core::JArray<int64_t>& values);
    // The history as blob 99 holds it: int count, then each entry, newest first.
    void WriteCoinHistory(java::io::OutputStream& os) const;
    CoinLogSequence EnumerateCoinLog() const { return CoinLogSequence(&coinHistory_); }
    CoinHistory& GetCoinHistory() { return coinHistory_; }

    // ---- currencies (AppDataCurrency.cpp); UI thread only

    int64_t GetNowMoney() const { return secureMoney_.Get(); }
    int64_t AddMoney(int32_t add);
    int64_t SubMoney(int32_t sub);
    int64_t GetMoneyHighScore() const { return GetSysLong(SYSSAVEL_MONEY_HIGHSCORE); }
    void SetMoneyHighScore(int64_t s) { SetSysLong(SYSSAVEL_MONEY_HIGHSCORE, s); }
    int64_t GetHighScore() const { return GetSysLong(SYSSAVEL_HIGHSCORE); }
    void SetHighScore(int64_t s) { SetSysLong(SYSSAVEL_HIGHSCORE, s); }
    int64_t GetNetHighScore() const { return GetSysLong(SYSSAVEL_NET_HIGHSCORE); }
    void SetNetHighScore(int64_t s) { SetSysLong(SYSSAVEL_NET_HIGHSCORE, s); }
    int64_t GettMoneyNetHighScore() const { return GetSysLong(SYSSAVEL_MONEY_NET_HIGHSCORE); }
    void SettMoneyNetHighScore(int64_t s) { SetSysLong(SYSSAVEL_MONEY_NET_HIGHSCORE, s); }

    int32_t GetMedal() const { return secureMedal_.Get(); }
    void AddMedal(int32_t add);
    bool SubMedal(int32_t sub);

    int32_t GetPlatinumMedal() const { return secureTicket_.Get(); }
    void AddPlatinumMedal(int32_t add, int32_t type);
    void AddTicket(int32_t value, int32_t type) { AddPlatinumMedal(value, type); }
    bool SubPlatinumMedal(int32_t sub, int32_t type);
    void InitPlatinumMedal() { secureTicket_.Set(0); }
    static int32_t TicketRate(int32_t val);
    static core::String ReplaceRate(const core::String& str, int32_t replaceValue);

    void SetMedalFrame(int32_t time);
    void SetPlatinumMedalFrame(int32_t time);
    void UpdateMedalFrame();
    void UpdatePlatinumMedalFrame();
    void DrawMedal(Graphics* g, int32_t x, int32_t y);
    void DrawPlatinumMedal(Graphics* g, int32_t x, int32_t y);
    void DrawMedal2(Graphics* g, int32_t x, int32_t y);
    void DrawPlatinumMedal2(Graphics* g, int32_t x, int32_t y);

    // The other scrambled counters, as the records hold them.
    int32_t GetMakePNow() const { return secureMakePNow_.Get(); }
    int32_t GetMakePLimit() const { return secureMakePLimit_.Get(); }
    int32_t GetMoveLevel() const { return secureMoveLevel_.Get(); }
    int32_t GetMoveExp() const { return secureMoveExp_.Get(); }
    int32_t GetTotalLogin() const { return secureTotalLogin_.Get(); }
    int32_t GetDendouP() const { return secureDendouP_.Get(); }

    // ---- lenient texts (AppDataText.cpp)

    // One text of a record: int length, then the bytes. Never null; a text
    // that decodes to nothing usable reads as "" and counts in
    // useReadStringError, the stream standing behind its bytes.
    static core::String ReadStringA(java::io::InputStream& is);
    // After a load that met unreadable texts: customers sent home, scripts
    // cleared, shelves back at their places. Never throws.
    void NaosuReadError();

    // ---- shared routines of the screens (AppDataShared.cpp)

    static int32_t Random(int32_t n);
    static void SetRandomSeed(int64_t seed);
    static int32_t GetRandInt(int32_t range);
    static int32_t RoundNum(int32_t num);
    int32_t GetTime() const;
    void PlayBgm(int32_t bgm);
    void PlaySe(int32_t se);
    bool IsPushSoftLabel(int32_t softlabel, int32_t key = 0);

    // ---- fields

    // The records: sys_ behind sysLock_, save_ on the UI thread.
    core::Ref<Property> save_;

    core::JArray<core::Ref<core::Object>> installList_;  // Install records
    core::Ref<FormBase> frmBoot_, frmTitle_, frmGame_, frmMaking_, frmHome_;
    core::String platform_;
    int32_t frameCount_ = 0;
    int32_t mode_ = 1;
    tovel::vanta::ui::Canvas* canvas_ = nullptr;  // the Canvas singleton
    bool alphaRectPossible_ = true;

    // Scene list, pop-up queue and scratch arrays of the screens' routines.
    std::array<std::array<int32_t, GOBJP_END>, GAME_OBJECT_MAX> gameObjects_{};
    std::vector<int64_t> gameObjectDepth_;
    std::vector<bool> zsort_enable;
    int32_t gameObjectSize_ = 0;
    java::util::Vector<Popup> popupBuffer_;
    std::array<core::Ref<Popup>, POPUP_END> popupFix_;
    std::array<int32_t, 2> pos_{};
    std::array<int32_t, 2> getEvenlyDivisionArea_tmp_{};
    std::array<int32_t, 4> drawCommand_tmp{};
    std::array<int32_t, 4> tmpInt4_{};
    std::array<int32_t, 10> tempRefreshFriend{};
    std::array<bool, 10> tempDeleteFriend{};
    core::JArray<core::Ref<core::Object>> chipModels_;
    core::Ref<java::util::JDate> date_;

    // The re-entrant save lock of the save task.
    int32_t saveLockCount_ = 0;
    core::Ref<java::lang::JThread> saveLock_;

  private:
    Property* RequireSys() const;
    Property& RequireSave() const;
    int32_t FrameCountdown(SaveI slot) const;
    void UpdateFrame(SaveI slot);

    AppDataSetup setup_;
    core::String storageSetupError_;

    mutable std::mutex sysLock_;
    core::Ref<Property> sys_;
    core::String systemLoadError_;
    // Writes of the system record, one at a time; a write older than the
    // last one written is dropped.
    std::mutex sysWriteLock_;
    uint64_t sysSerial_ = 0;   // under sysLock_
    uint64_t sysWritten_ = 0;  // under sysWriteLock_

    tovel::vanta::util::SecureLong secureMoney_{50000};
    tovel::vanta::util::SecureInt secureMedal_{5};
    tovel::vanta::util::SecureInt secureTicket_{0};
    tovel::vanta::util::SecureInt secureMakePNow_{10};
    tovel::vanta::util::SecureInt secureMakePLimit_{10};
    tovel::vanta::util::SecureInt secureMoveLevel_{0};
    tovel::vanta::util::SecureInt secureMoveExp_{0};
    tovel::vanta::util::SecureInt secureTotalLogin_{0};
    tovel::vanta::util::SecureInt secureDendouP_{0};

    CoinHistory coinHistory_;

    static std::atomic<AppData*> instance_;
};

}  // namespace game::main
