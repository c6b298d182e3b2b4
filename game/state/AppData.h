#pragma once
// The game state: the two save records, the scrambled counters, the coin
// history, the five main screens, the pop-up queue and the scene list, and
// the shared routines every screen calls. One object for the life of the
// game, owned by the game's application object; screens reach it through
// GetInstance. Its operations are spread over source files by purpose
// (AppData*.cpp), all declared here.

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/app/FormBase.h"
#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JDate.h"
#include "framework/core/JThread.h"
#include "framework/core/JTimeZone.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/core/Vector.h"
#include "framework/serial/ISerializable.h"
#include "framework/serial/Property.h"
#include "framework/serial/SecureNumber.h"
#include "game/state/CoinLog.h"
#include "game/state/FriendPerson.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/RecordSlots.h"
#include "game/state/SaveStore.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"

namespace tovel::vanta::ui {
class Canvas;
class Graphics;
class Image;
class TextFormat;
}  // namespace tovel::vanta::ui

namespace game::state {

namespace detail {
struct LedgerSlots {
    SaveI month, year;
};
// In ledger order (AppData::Ledger), which is also the order of the resets.
inline constexpr LedgerSlots kLedgerSlots[] = {
    {SAVEI_THIS_MONTH_SALES_SUM, SAVEI_THIS_YEAR_SALES_SUM},
    {SAVEI_THIS_MONTH_MATERIAL_COST, SAVEI_THIS_YEAR_MATERIAL_COST},
    {SAVEI_THIS_MONTH_RUNNING_COST, SAVEI_THIS_YEAR_RUNNING_COST},
    {SAVEI_THIS_MONTH_PRODUCTION_CONTRACT, SAVEI_THIS_YEAR_PRODUCTION_CONTRACT},
    {SAVEI_THIS_MONTH_SHELF_COST, SAVEI_THIS_YEAR_SHELF_COST},
    {SAVEI_THIS_MONTH_INVEST_COST, SAVEI_THIS_YEAR_INVEST_COST},
    {SAVEI_THIS_MONTH_SHOP_COST, SAVEI_THIS_YEAR_SHOP_COST},
    {SAVEI_THIS_MONTH_CONCOUR_REWARD, SAVEI_THIS_YEAR_CONCOUR_REWARD},
    {SAVEI_THIS_MONTH_CUSTOMER_REWARD, SAVEI_THIS_YEAR_CUSTOMER_REWARD},
    {SAVEI_THIS_MONTH_USE_DISH_COST, SAVEI_THIS_YEAR_USE_DISH_COST},
};
}  // namespace detail

// What a new game-state object is built with: the record storage.
struct AppDataSetup {
    core::Ref<SaveStore> store;  // null: the record stores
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
        // A level-up's money line, drawn every frame: made again only when the
        // figure or its label's translation changes.
        int32_t moneyShown_ = 0;
        core::String moneyLabel_, moneyLine_;

        // int type_, text_ as a UTF-8 block, int value_, iconFrame_, frame_, frameEnd_.
        // Nothing calls these two: the queue stays in memory.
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
    static constexpr int32_t GAME_OBJECT_GROW = 10;
    using GameObjectRow = std::array<int32_t, GOBJP_END>;
    // Scene-list types that draw (the others draw nothing).
    static constexpr int32_t GOBJTYPE_FUKIDASHI = 0;
    static constexpr int32_t GOBJTYPE_HUMAN = 1;
    static constexpr int32_t GOBJTYPE_MAPCHIP = 2;
    static constexpr int32_t GOBJTYPE_SHELF = 9;
    static constexpr int32_t GOBJTYPE_DOOR = 10;
    static constexpr int32_t GOBJTYPE_CLERK = 12;
    static constexpr int32_t GOBJTYPE_BACKGROUND_SHOP = 13;
    static constexpr int32_t GOBJTYPE_BACKGROUND_KITCHEN = 14;
    static constexpr int32_t GOBJTYPE_STOCK_BOX = 15;
    static constexpr int32_t GOBJTYPE_REGI = 16;
    static constexpr int32_t GOBJTYPE_BACKGROUND_SHOP_INSIDE = 17;
    static constexpr int32_t GOBJTYPE_SHOP_ENTRANCE_LIGHT = 18;
    static constexpr int32_t GOBJTYPE_BURST_EFFECT = 19;
    static constexpr int32_t GOBJTYPE_SHELF_GREENFRAME = 22;
    static constexpr int32_t GOBJTYPE_BACKGROUND_UEKI = 23;
    static constexpr int32_t GOBJTYPE_CONVEYOR = 25;
    static constexpr int32_t GOBJTYPE_CONVEYOR_SUCRET = 26;
    static constexpr int32_t GOBJTYPE_OVEN = 27;
    static constexpr int32_t GOBJTYPE_BACKGROUND_KITCHEN_TABLE = 28;
    static constexpr int32_t GOBJTYPE_DOUGH = 29;
    static constexpr int32_t GOBJTYPE_CONVEYOR_TATE = 31;
    static constexpr int32_t GOBJTYPE_FURNITURE_TABLE = 33;
    static constexpr int32_t GOBJTYPE_FURNITURE_CHAIR = 34;
    static constexpr int32_t GOBJTYPE_ENTRANCE_POP = 35;
    static constexpr int32_t GOBJTYPE_SHELF_REDFRAME = 37;
    static constexpr int32_t GOBJTYPE_EAT_ON_TABLE = 38;
    static constexpr int32_t GOBJTYPE_COFFEE_STOCK = 39;
    static constexpr int32_t GOBJTYPE_TYOUTYO = 40;
    static constexpr int32_t GOBJTYPE_VARIOUS_PASSER = 41;
    static constexpr int32_t GOBJTYPE_SUZUME = 42;
    static constexpr int32_t GOBJTYPE_DRAW_SHOP_INFO_FRAME = 43;
    static constexpr int32_t GOBJTYPE_BACKGROUND_SHOP_OUTSIDE_OPTION = 44;
    static constexpr int32_t GOBJTYPE_SUCRET_AND_TOREI = 45;
    static constexpr int32_t GOBJTYPE_BACKGROUND_SHOPGENKAN = 46;
    // Sprite sets and images of the resource sets these routines draw.
    static constexpr int32_t RESBACK_SEB_SHOP_NIGHT_BLACK = 1;
    static constexpr int32_t RESBACK_SEB_SHOP_BACK = 5;
    static constexpr int32_t RESBACK_SEB_SHOP_OUTSIDE_OPTION = 8;
    static constexpr int32_t RESBACK_IMG_XMAS_LIGHT = 33;
    static constexpr int32_t RESCOM_SEB_SHOP_ENTRANCE_LIGHT = 43;
    static constexpr int32_t RESCOM_SEB_DEBUG_NUM = 56;
    static constexpr int32_t RESCOM_SEB_LEVEL_UP = 59;
    static constexpr int32_t RESCOM_SEB_HISHO_TALK = 60;
    static constexpr int32_t RESCOM_SEB_CONVEYOR = 64;
    static constexpr int32_t RESCOM_SEB_HASEN = 77;
    static constexpr int32_t RESCOM_SEB_CONVEYOR_TATE = 88;
    static constexpr int32_t RESCOM_SEB_NUMBER00_GREEN = 120;
    static constexpr int32_t RESCOM_SEB_ENTRANCE_POP = 136;
    static constexpr int32_t RESCOM_SEB_BACK_WOOD = 146;
    static constexpr int32_t RESCOM_SEB_ICON_TOROFI = 154;
    static constexpr int32_t RESCOM_SEB_TOKEI = 231;
    static constexpr int32_t TOROFI_BLONDE = 0;
    static constexpr int32_t TOROFI_SILVER = 1;
    static constexpr int32_t TOROFI_GOLD = 2;
    static constexpr int32_t COLOR_TEXT_BLACK = 0xFF141414;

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
    static constexpr int32_t APPLI_VERSION = 216;
    // Form ids of the game's screens; every pop-up window is FORMID_SUB.
    static constexpr int32_t FORMID_BOOT = 0;
    static constexpr int32_t FORMID_TITLE = 1;
    static constexpr int32_t FORMID_GAME = 2;
    static constexpr int32_t FORMID_RANK = 3;
    static constexpr int32_t FORMID_SUB = 4;
    static constexpr int32_t FORMID_MAKING = 5;
    static constexpr int32_t FORMID_DEBUG = 6;
    static constexpr int32_t FORMID_HOME = 7;
    static constexpr int32_t FORMID_INSTALL_BONUS = 8;

    // Labels of the coin-history kinds, by kind.
    static const std::array<core::String, CoinHistoryType::MAX> GET_TYPE_STR;

    // ---- creation (AppData.cpp; Init, which makes the screens, AppDataInit.cpp)

    // A new object, published to GetInstance before its Init runs, so that a
    // screen constructor asking for it during Init gets this same object.
    static core::Ref<AppData> Create(AppDataSetup setup);
    // The published object; the first call without one creates it with
    // DefaultSetup and keeps it for the process.
    static AppData* GetInstance();
    // The published object, or null: made by no one here.
    static AppData* Published() { return instance_.load(std::memory_order_acquire); }
    // What GetInstance builds with.
    static AppDataSetup& DefaultSetup();
    // The class-wide fields and random sources.
    static GameContext& Context() { return GameContext::Current(); }
    // A draw (never negative) reduced to 0 .. |n| - 1; bound 0 counts as 1.
    // The small bounds the per-tick rules use most divide by a constant,
    // unsigned, as the draw has no sign to correct for.
    static int32_t ReduceDraw(int32_t draw, int32_t n) noexcept {
        const uint32_t d = uint32_t(draw);
        switch (n) {
            case 0:
                return 0;
            case 2:
                return int32_t(d % 2u);
            case 3:
                return int32_t(d % 3u);
            case 4:
                return int32_t(d % 4u);
            default:
                return draw % n;
        }
    }

    AppData();
    ~AppData() override;
    void Init();

    // The record storage the records are read from and written to.
    SaveStore& Store() const { return *setup_.store; }

    // Why the record-store set-up in Init failed; null when it did not. The
    // boot screen reports it.
    core::String GetStorageSetupError() const { return storageSetupError_; }

    // Clock seconds, -1 while the clock has no time.
    static int64_t GetNowTime();
    int64_t GetAppliTime() { return GetNowTime(); }
    // Game long 0, when a game record exists.
    void SetLastBootTime(int64_t time);

    // ---- system record (AppDataSystem.cpp); every access takes the record's lock

    enum class SystemLoad { Empty, Loaded, Damaged, PreviousOffered };

    // A fresh system record in sys_ (sound effects muted on "ap" platforms
    // when MUTE_SE is on).
    void InitSystemSaveData();
    // Empty: store 0 holds no system record yet (none, or one never
    // written), sys_ unchanged. Loaded: sys_ holds the stored record over the
    // defaults (the previous generation after a cut write). Damaged: the
    // record cannot be read and no whole previous generation exists; sys_
    // and the files stay as they are and GetSystemLoadError says why.
    // PreviousOffered: the current file is damaged, its previous generation
    // is loaded aside until AcceptPreviousSystem; nothing is written.
    SystemLoad LoadSystem();
    core::String GetSystemLoadError() const;
    // After the player agreed to the previous generation LoadSystem offered:
    // it becomes the current record in place (the damaged file kept aside
    // under a dated name) and sys_. False, changing nothing, when none is
    // offered or it cannot be put in place.
    bool AcceptPreviousSystem();
    // After the player agreed: keeps the stored system record aside under a
    // dated name, then makes and saves fresh defaults that still say a game
    // record exists when one does. The game record is not touched.
    void ResetSystemSaveData();
    // Sets SYSSAVEI_SAVE_EXIST when the game record holds more than the
    // first start's place-holder, so a fresh system record never lets the
    // title start a new game over it unasked.
    void MarkExistingGame();
    // Refreshes the service block and writes sys_; callable from any thread.
    void SaveSystem();
    // Both records (save::GameSave::SaveGame); its exception reaches the caller.
    void SaveGame(bool autoSave);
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
    // Read-only: the int slots are reached through a pointer taken here, so
    // a record is replaced whole through SetSaveData, never its arrays in place.
    const Property* GetSaveData() const { return save_.get(); }
    void SetSaveData(core::Ref<Property> save);
    bool HasSaveData() const { return save_ != nullptr; }

    // Inline: the shop's per-tick rules read and book these many times a frame.
    int32_t GetSaveInt(SaveI slot) const { return SaveInt(slot); }
    void SetSaveInt(SaveI slot, int32_t value) { SaveInt(slot) = value; }
    int64_t GetSaveLong(SaveL slot) const;
    void SetSaveLong(SaveL slot, int64_t value);
    core::String GetSaveString(SaveS slot) const;
    void SetSaveString(SaveS slot, const core::String& value);
    // Nothing calls it; the tests do.
    core::ByteArray GetSaveBlob(SaveB slot) const;
    void SetSaveBlob(SaveB slot, const core::ByteArray& value);

    // ---- coin history (AppDataCoins.cpp)

    void AddCoinHistory(int64_t time, int32_t type, int32_t addValue);
    void AddCoinHistory(int64_t time, int32_t type, int32_t oldNum, int32_t newNum);
    void RemoveNullCoinHistory();
    // Null: byte 1. Otherwise byte 0, int length, the longs.
    // Nothing calls these two but WriteCoinHistory, which nothing calls.
    static void WriteLongArray(java::io::OutputStream& os, const std::optional<CoinEntry>& entry);
    static void WriteLongArray(java::io::OutputStream& os, const core::JArray<int64_t>& values);
    // Nothing calls it; the tests do.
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
    // The travelling-sales owner's writes of these four (each a new mask);
    // the rules and limits are its own.
    void SetMakePNow(int32_t v) { secureMakePNow_.Set(v); }
    void SetMakePLimit(int32_t v) { secureMakePLimit_.Set(v); }
    void SetMoveLevel(int32_t v) { secureMoveLevel_.Set(v); }
    void SetMoveExp(int32_t v) { secureMoveExp_.Set(v); }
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

    // ---- shared routines of the screens (AppDataShared.cpp, jingle and sweeps AppDataForms.cpp)

    // The game's one sequence: every rule's draw. Inline, as the floor's
    // objects draw dozens of times a tick.
    static int32_t Random(int32_t n) {
        GameContext& c = Context();
        if (c.randomScript_) [[unlikely]]
            return c.randomScript_(n);
        return ReduceDraw(c.random_.NextInt(), n);
    }
    // A run of draws in one step of one object (an oven's smoke): the
    // context and the tests' script are looked up once for the run, and each
    // call gives what Random(n) would give at that point of the sequence.
    // Nothing else draws from the sequence while a run is open.
    class Draws {
      public:
        Draws()
            : c_(Context()),
              script_(c_.randomScript_ ? &c_.randomScript_ : nullptr),
              run_(c_.random_) {}
        // A script may itself draw from the sequence; the run drew nothing.
        ~Draws() {
            if (script_) [[unlikely]]
                run_.Reload();
        }
        Draws(const Draws&) = delete;
        Draws& operator=(const Draws&) = delete;
        int32_t operator()(int32_t n) {
            if (script_) [[unlikely]]
                return (*script_)(n);
            return ReduceDraw(run_.NextInt(), n);
        }

      private:
        GameContext& c_;
        const std::function<int32_t(int32_t)>* script_;
        java::util::JRandom::Run run_;
    };
    static void SetRandomSeed(int64_t seed);
    static int32_t GetRandInt(int32_t range);
    // Inline: every shelf's price update rounds every tick.
    static int32_t RoundNum(int32_t num) {
        if (num % 10 == 0)
            return 0;
        if (num <= 10)
            return 10 - num;
        return 10 - num % 10;
    }
    // Money texts (AppDataMoneyText.cpp): the amount with thousands commas
    // ("-" in front when negative), and the in-game currency sign "Ｇ".
    static core::String CommaSeparate(int64_t value);
    static core::String GetCurrncy();
    // The player's money display is dollars (system int SYSSAVEI_CURRENCY 1).
    bool DollarDisplay() const;
    int32_t GetTime() const { return GetTime(GetSaveInt(SAVEI_WEEK), GetSaveInt(SAVEI_TIME)); }
    static int32_t GetTime(int32_t week, int32_t time) { return week % 4 * 21600 + time / 4; }
    void PlayBgm(int32_t bgm);
    void PlaySe(int32_t se);
    bool IsPushSoftLabel(int32_t softlabel, int32_t key = 0);
    // The jingle silences the music while it plays (Main::SetJingle, 20
    // frames of wait), then plays as a sound effect.
    void PlayJingle(int32_t jingle);
    // min(val, max), then max of that and min: min wins when min > max.
    static int32_t Clamp(int32_t val, int32_t min, int32_t max) {
        return std::max(std::min(val, max), min);
    }
    static int64_t Clamp(int64_t val, int64_t min, int64_t max) {
        return std::max(std::min(val, max), min);
    }
    static float Clamp(float val, float min, float max) {
        return std::max(std::min(val, max), min);
    }
    static int32_t ClampMin(int32_t val, int32_t min) { return std::max(val, min); }
    static int64_t ClampMin(int64_t val, int64_t min) { return std::max(val, min); }
    static int32_t ClampMax(int32_t val, int32_t max) { return std::min(val, max); }
    static int64_t ClampMax(int64_t val, int64_t max) { return std::min(val, max); }
    static int32_t Max(int32_t a, int32_t b) { return std::max(a, b); }
    static int32_t Min(int32_t a, int32_t b) { return std::min(a, b); }
    // Forms: the top form of the form manager; the pop-up windows (form id
    // 4) popped from the top down, all of them or the menus only.
    static bool IsTopForm(const tovel::vanta::form::FormBase* formBase);
    bool RemoveAllMenuForms();
    static bool RemoveAllSubForms();
    // Memory: JSystem::Gc, a yield, then 100 ms of sleep.
    // Nothing calls it.
    static void Gc();
    // Forgets every fetched data file: the fetched flag and count cleared in
    // the saved system record, record store 1 emptied. Nothing in builds of
    // application type 1. An error of the store comes back after the save.
    void ResourceReDownload();

    // ---- the scene list (AppDataScene.cpp); UI thread, allocation-free once warm

    void ClearZSortObjects() { gameObjectSize_ = 0; }
    // Inline: the scene puts some forty rows a frame.
    void InsertGameObject(int32_t type, int32_t id, int32_t depth, int32_t seb, int32_t frame,
                          int32_t x, int32_t y, bool dark, int32_t layer) {
        if (size_t(gameObjectSize_) >= gameObjects_.size()) [[unlikely]]
            GrowGameObjects();
        gameObjects_[size_t(gameObjectSize_++)] = {type, id, depth,        seb,  frame,
                                                   x,    y,  dark ? 1 : 0, layer};
    }
    void InsertGameObject(int32_t type, int32_t id, int32_t depth, int32_t seb, int32_t frame,
                          int32_t x, int32_t y, bool dark) {
        InsertGameObject(type, id, depth, seb, frame, x, y, dark, -1);
    }
    void InsertGameObject(int32_t type, int32_t id, int32_t depth, int32_t seb, int32_t frame,
                          int32_t x, int32_t y) {
        InsertGameObject(type, id, depth, seb, frame, x, y, false, -1);
    }
    // Back to front by depth, equal depths in insertion order: the key of
    // row k is depth * 1000 + k, so from 1000 rows on a late row's key
    // reaches the next depth's.
    void Zsort();
    void Zsort(int32_t /*offsetDepth*/) { Zsort(); }
    // Every row, then the night shade before 10:00; nothing while the
    // developer menu's switch is on in a debug build.
    void DrawZSortObjects(Graphics* g);
    // Every row only; the arguments change nothing.
    void DrawZSortObjects(Graphics* g, bool offscreen, int32_t typeBits);
    void DrawZSortObjects(Graphics* g, bool offscreen) { DrawZSortObjects(g, offscreen, 0); }
    int32_t GetGameObjectSize() const { return gameObjectSize_; }

    // ---- the pop-up queue (AppDataPopup.cpp); UI thread

    // A plain notice, unless one with the same text is queued.
    void AddPopup(const core::String& text, int32_t frameEnd);
    void AddPopupCharaLevelUp(const core::String& text, int32_t lvupMoney, core::Object* charaTemp,
                              int32_t frameEnd);
    // Never dropped as duplicates.
    void AddPopupMaterialLv(const core::String& text, int32_t frameEnd,
                            const core::Ref<core::Object>& material);
    // Nothing calls these two. The game queues its notices by their text.
    void AddPopupSales(const core::String& text, int32_t frameEnd,
                       const core::Ref<core::Object>& material);
    void AddPopup(const core::Ref<Popup>& item);
    bool ExistPopup(const core::String& text) const;
    // Nothing calls it.
    bool ExistPopup(const Popup* popup) const;
    // The notices kept for reuse and the queue's room, made before the shop's
    // hours so that the first notice in one takes no heap.
    void PreparePopups();
    // One step of the queue: the head and, while each is in its last 11
    // frames, the entries after it.
    void UpdatePopupBuffer();
    // The first two entries, each at its slide offset.
    void DrawPopupBuffer(Graphics* g, int32_t x, int32_t y);
    // One entry; a failure is logged and skips the entry for the frame.
    void DrawPopup(Graphics* g, int32_t x, int32_t y, Popup* popup);

    // ---- temporary render, colours, layout and one-call drawings (AppDataTempRender.cpp)

    // On a screen narrower than 240 + both side strips, a kept RGB24 image to
    // draw a strip into; otherwise g itself. Nothing calls it.
    Graphics* BeginTempRender(Graphics* g);
    // The bottom height rows of the strip squeezed between the side strips;
    // returns the graphics to go on with. Nothing calls it.
    Graphics* EndTempRender(Graphics* g, int32_t height);
    // Red, green, blue of hue h (degrees), s and v on 0..255; the shared
    // result array, overwritten by the next call.
    const std::array<double, 3>& HSV2RGB(double h, double s, double v);
    static double Round(double no);
    // [start, end] of cell index of max equal cells; the shared array.
    const std::array<int32_t, 2>& GetEvenlyDivisionArea(int32_t left, int32_t right,
                                                        int32_t padding, int32_t index,
                                                        int32_t max);
    // Arrays (null allowed) and vectors (null through the pointer form).
    template <class C>
    static bool CheckLength(const C& container, int32_t index) {
        if constexpr (requires { container.IsNull(); }) {
            if (container.IsNull())
                return false;
        }
        if constexpr (requires { container.Length(); })
            return index >= 0 && index < container.Length();
        else
            return index >= 0 && index < container.Size();
    }
    template <class T>
    static bool CheckLength(const java::util::Vector<T>* v, int32_t index) {
        return v && CheckLength(*v, index);
    }
    static bool CheckInstance() { return instance_.load() != nullptr; }
    // The decimal numbers between the commas (pieces trimmed); an empty or
    // malformed piece raises the parse error.
    static core::JArray<int32_t> GetIntArray(const core::String& src);
    void UpdateFrameCount() { frameCount_ = frameCount_ == 2147483646 ? 0 : frameCount_ + 1; }
    void DrawHasen(Graphics* g, int32_t x, int32_t y, int32_t width, int32_t height);
    // Nothing calls these four.
    void DrawMiddleDot(Graphics* g, int32_t x, int32_t y);
    void DrawExplode(Graphics* g, int32_t x, int32_t y, int32_t frame);
    void DrawTorofi(Graphics* g, int32_t x, int32_t y, int32_t kind);
    void DrawWaitMakingRest(Graphics* g, int32_t x, int32_t y);

    // ---- debug overlays (AppDataDebug.cpp); nothing in a release build

    void DebugDraw(Graphics* g);
    void DrawMemory(Graphics* g, int32_t x, int32_t y);
    // Nothing calls it.
    // One labelled field; pos advances to the next one.
    void DrawInfo(Graphics* g, int64_t value, std::array<int32_t, 2>& pos, int32_t w, int32_t color,
                  bool percent, const core::String& text);

    // ---- real calendar and weather (AppDataClock.cpp)

    static constexpr int32_t WEATHER_FINE = 0;
    static constexpr int32_t WEATHER_RAIN = 1;
    static constexpr int32_t WEATHER_SNOW = 2;
    static constexpr int64_t TIME_GET_FAILED = -1;

    // The player's time zone: the stored id, else the device zone, whose id
    // is then stored (the record is not written). Every calendar returned
    // reads the one date_, so a later call moves the instant of the earlier
    // ones too: read the fields at once. Nothing calls these two but the
    // install bonus's days and the library's date text, which nothing calls.
    core::Ref<java::util::JTimeZone> GetTimeZone();
    core::Ref<java::util::JCalendar> GetCalendar(int64_t ms);
    // Weekday, login date, wall clock and campaign flag from the real time,
    // in the device's zone; nothing at all while no server time is known.
    void SetTodayWeek();
    void DecideYearWeather();
    int32_t GetThisMonthWeather() const {
        const int32_t m = GetSaveInt(SAVEI_MONTH);
        return m < 0 || m > 11 ? WEATHER_FINE : GetSaveInt(SaveI(SAVEI_WEATHER_MONTH_1 + m));
    }

    // ---- real time and customer occurrence (AppDataClock.cpp)

    // The per-frame real-time step.
    void RealTimeProcess();
    bool CheckGetServerTimeIs() const { return serverUnixTime_ != TIME_GET_FAILED; }
    // Nothing calls these two.
    static int64_t GetNowTime1000mt();
    static int64_t GetTimeSec();
    static int64_t GetNowRealTime() { return GetNowTime(); }
    int64_t GetLastBootTime() const { return GetSaveLong(SAVEL_LAST_BOOT_TIME); }
    int32_t GetOccurrenceRatio() const;
    int32_t GetOccurrenceInterval(bool update);
    void UpdateOccurrenceInterval() { SetOccurrenceInterval(50); }
    void SetOccurrenceInterval(int32_t value) { SetSaveInt(SAVEI_OCCURRENCE_INTERVAL, value); }
    int64_t GetRunningCostHuman() const;
    int32_t GetYearCount() const;
    // The server's clock scripts (nothing calls them): one request each,
    // the reply one decimal number or a FormatException.
    // Nothing calls these eight.
    static int64_t GetNowServerTime();
    static int64_t GetNowServerTimeMinute();
    static int64_t GetNowServerTimeHour();
    static int64_t GetNowServerTimeSecond();
    static int64_t GetNowServerTimeMonth();
    static int64_t GetNowServerTimeDay();
    static int64_t GetNextServerTimeMonth();
    static int64_t GetNextServerTimeDay();
    // The reply form of those scripts: optional blanks around one decimal
    // number, an optional minus sign; anything else is a FormatException.
    // Nothing calls it but those; the tests do.
    static int64_t ParseServerNumber(const core::ByteArray& reply);

    // ---- shop interior (AppDataInterior.cpp)

    static constexpr int32_t INTERIOR_KIND_YANE = 0;
    static constexpr int32_t INTERIOR_KIND_HISASHI = 1;
    static constexpr int32_t INTERIOR_KIND_HASHIRA = 2;
    static constexpr int32_t INTERIOR_KIND_GENKAN = 3;
    static constexpr int32_t INTERIOR_KIND_INNER_SHOP = 4;
    static constexpr int32_t INTERIOR_KIND_KADAN = 5;
    static constexpr int32_t INTERIOR_KIND_TABLE = 6;
    static constexpr int32_t INTERIOR_KIND_SHUTTER = 7;
    static constexpr int32_t INTERIOR_KIND_ALL = 8;
    // Style numbers, alike for every part (the inner shop adds SHINISE).
    static constexpr int32_t INTERIOR_DEFAULT = 0;
    static constexpr int32_t INTERIOR_MODERN = 1;
    static constexpr int32_t INTERIOR_POP = 2;
    static constexpr int32_t INTERIOR_CUTE = 3;
    static constexpr int32_t INTERIOR_CHIC = 4;
    static constexpr int32_t INTERIOR_CHOCO = 5;
    static constexpr int32_t INTERIOR_REST = 6;
    static constexpr int32_t INTERIOR_COUNTRY = 7;
    static constexpr int32_t INTERIOR_INNER_SHOP_SHINISE = 8;
    static constexpr int32_t INTERIOR_STYLE_ALL = 8;
    static constexpr int32_t INTERIOR_INNER_SHOP_ALL = 9;
    // Remodel window types that select a kind.
    static constexpr int32_t TYPE_INTERIOR_SELECT_YANE = 78;
    static constexpr int32_t TYPE_INTERIOR_SELECT_HISASHI = 79;
    static constexpr int32_t TYPE_INTERIOR_SELECT_GENKAN = 80;
    static constexpr int32_t TYPE_INTERIOR_SELECT_KADAN = 81;
    static constexpr int32_t TYPE_INTERIOR_SELECT_HASHIRA = 84;
    static constexpr int32_t TYPE_INTERIOR_SELECT_SHUTTER = 85;
    static constexpr int32_t TYPE_INTERIOR_SELECT_TABLE = 86;
    static constexpr int32_t TYPE_INTERIOR_SELECT_INNER_SHOP = 87;

    static void FirstInitInteriorAvail();
    // ArgumentOutOfRangeException for a style outside the kind's range; a
    // kind outside 0..7 does nothing.
    static void EnableInterior(int32_t kind, int32_t id);
    static void SetAllInteriorAvailable();  // debug builds only
    // Nothing calls it: the remodel windows and the hourly check read the
    // flags in place.
    static core::JArray<int32_t> GetListAvailInterior(int32_t type);
    static core::String GetInteriorName(int32_t kind, int32_t id);
    static core::String GetInteriorNameYane(int32_t id) { return GetInteriorName(0, id); }
    static core::String GetInteriorNameHisashi(int32_t id) { return GetInteriorName(1, id); }
    static core::String GetInteriorNameHashira(int32_t id) { return GetInteriorName(2, id); }
    static core::String GetInteriorNameGenkan(int32_t id) { return GetInteriorName(3, id); }
    static core::String GetInteriorNameInnerShop(int32_t id) { return GetInteriorName(4, id); }
    static core::String GetInteriorNameKadan(int32_t id) { return GetInteriorName(5, id); }
    static core::String GetInteriorNameTable(int32_t id) { return GetInteriorName(6, id); }
    static core::String GetInteriorNameShutter(int32_t id) { return GetInteriorName(7, id); }
    // A part's cost is the same for every style; -1 (no change) costs 0.
    static int32_t GetInteriorCostYane(int32_t id) { return id == -1 ? 0 : 20; }
    static int32_t GetInteriorCostHisashi(int32_t id) { return id == -1 ? 0 : 10; }
    static int32_t GetInteriorCostHashira(int32_t id) { return id == -1 ? 0 : 15; }
    static int32_t GetInteriorCostGenkan(int32_t id) { return id == -1 ? 0 : 20; }
    static int32_t GetInteriorCostKadan(int32_t id) { return id == -1 ? 0 : 15; }
    static int32_t GetInteriorCostShutter(int32_t id) { return id == -1 ? 0 : 20; }
    static int32_t GetInteriorCostTable(int32_t id) { return id == -1 ? 0 : 20; }
    static int32_t GetInteriorCostInnerShop(int32_t id) { return id == -1 ? 0 : 40; }
    static int32_t GetYaneImgId(int32_t id) { return id >= 0 && id < 8 ? id * 9 + 8 : 0; }
    // Shutter styles that open vertically: POP, CUTE, CHOCO, REST, COUNTRY.
    static bool CheckShutterTate(int32_t id) {
        return id == 2 || id == 3 || id == 5 || id == 6 || id == 7;
    }
    static bool NowReserveShutterMoveTate(int32_t id) { return CheckShutterTate(id); }
    bool NowShutterMoveTate() const { return CheckShutterTate(GetInteriorShutter()); }

    int32_t GetInteriorShutter() const { return GetSaveInt(SAVEI_INTERIOR_SHUTTER); }
    void SetInteriorShutter(int32_t id) { SetSaveInt(SAVEI_INTERIOR_SHUTTER, id); }
    int32_t GetInteriorGenkan() const { return GetSaveInt(SAVEI_INTERIOR_GENKAN); }
    void SetInteriorGenkan(int32_t id) { SetSaveInt(SAVEI_INTERIOR_GENKAN, id); }
    int32_t GetInteriorYane() const { return GetSaveInt(SAVEI_INTERIOR_YANE); }
    void SetInteriorYane(int32_t id) { SetSaveInt(SAVEI_INTERIOR_YANE, id); }
    int32_t GetInteriorHashira() const { return GetSaveInt(SAVEI_INTERIOR_HASHIRA); }
    void SetInteriorHashira(int32_t id) { SetSaveInt(SAVEI_INTERIOR_HASHIRA, id); }
    int32_t GetInteriorHisashi() const { return GetSaveInt(SAVEI_INTERIOR_HISASHI); }
    void SetInteriorHisashi(int32_t id) { SetSaveInt(SAVEI_INTERIOR_HISASHI, id); }
    int32_t GetInteriorKadan() const { return GetSaveInt(SAVEI_INTERIOR_KADAN); }
    void SetInteriorKadan(int32_t id) { SetSaveInt(SAVEI_INTERIOR_KADAN, id); }
    int32_t GetInteriorInnerShop() const { return GetSaveInt(SAVEI_INTERIOR_INNER_SHOP); }
    void SetInteriorInnerShop(int32_t id) { SetSaveInt(SAVEI_INTERIOR_INNER_SHOP, id); }
    int32_t GetInteriorTable() const { return GetSaveInt(SAVEI_INTERIOR_TABLE); }
    void SetInteriorTable(int32_t id) { SetSaveInt(SAVEI_INTERIOR_TABLE, id); }

    int32_t GetReserveInteriorShutter() const { return GetSaveInt(SAVEI_RESERVE_INTERIOR_SHUTTER); }
    void SetReserveInteriorShutter(int32_t id) { SetSaveInt(SAVEI_RESERVE_INTERIOR_SHUTTER, id); }
    int32_t GetReserveInteriorInnerYuka() const {
        return GetSaveInt(SAVEI_RESERVE_INTERIOR_INNER_YUKA);
    }
    void SetReserveInteriorInnerYuka(int32_t id) {
        SetSaveInt(SAVEI_RESERVE_INTERIOR_INNER_YUKA, id);
    }
    int32_t GetReserveInteriorInnerWall() const {
        return GetSaveInt(SAVEI_RESERVE_INTERIOR_INNER_WALL);
    }
    void SetReserveInteriorInnerWall(int32_t id) {
        SetSaveInt(SAVEI_RESERVE_INTERIOR_INNER_WALL, id);
    }
    int32_t GetReserveInteriorGenkan() const { return GetSaveInt(SAVEI_RESERVE_INTERIOR_GENKAN); }
    void SetReserveInteriorGenkan(int32_t id) { SetSaveInt(SAVEI_RESERVE_INTERIOR_GENKAN, id); }
    int32_t GetReserveInteriorYane() const { return GetSaveInt(SAVEI_RESERVE_INTERIOR_YANE); }
    void SetReserveInteriorYane(int32_t id) { SetSaveInt(SAVEI_RESERVE_INTERIOR_YANE, id); }
    int32_t GetReserveInteriorTable() const { return GetSaveInt(SAVEI_RESERVE_INTERIOR_TABLE); }
    void SetReserveInteriorTable(int32_t id) { SetSaveInt(SAVEI_RESERVE_INTERIOR_TABLE, id); }
    int32_t GetReserveInteriorHashira() const { return GetSaveInt(SAVEI_RESERVE_INTERIOR_HASHIRA); }
    void SetReserveInteriorHashira(int32_t id) { SetSaveInt(SAVEI_RESERVE_INTERIOR_HASHIRA, id); }
    int32_t GetReserveInteriorHisashi() const { return GetSaveInt(SAVEI_RESERVE_INTERIOR_HISASHI); }
    void SetReserveInteriorHisashi(int32_t id) { SetSaveInt(SAVEI_RESERVE_INTERIOR_HISASHI, id); }
    int32_t GetReserveInteriorKadan() const { return GetSaveInt(SAVEI_RESERVE_INTERIOR_KADAN); }
    void SetReserveInteriorKadan(int32_t id) { SetSaveInt(SAVEI_RESERVE_INTERIOR_KADAN, id); }
    int32_t GetReserveInteriorInnerShop() const {
        return GetSaveInt(SAVEI_RESERVE_INTERIOR_INNER_SHOP);
    }
    void SetReserveInteriorInnerShop(int32_t id) {
        SetSaveInt(SAVEI_RESERVE_INTERIOR_INNER_SHOP, id);
    }
    int32_t GetReserveNow() const { return GetSaveInt(SAVEI_RESERVE_NOW); }
    void SetReserveNow(int32_t val) { SetSaveInt(SAVEI_RESERVE_NOW, val); }

    // ---- login days, lottery campaign, weekly bonus (AppDataLogin.cpp)

    static constexpr int32_t WEEK_SUNDAY = 0;
    static constexpr int32_t WEEK_MONDAY = 1;
    static constexpr int32_t WEEK_TUESDAY = 2;
    static constexpr int32_t WEEK_WEDNESDAY = 3;
    static constexpr int32_t WEEK_THURSDAY = 4;
    static constexpr int32_t WEEK_FRIDAY = 5;
    static constexpr int32_t WEEK_SATURDAY = 6;
    static constexpr int32_t WEEKLY_BONUS_CONCOUR = 0;
    static constexpr int32_t WEEKLY_BONUS_MATERIAL = 1;
    static constexpr int32_t WEEKLY_BONUS_LABO = 2;
    static constexpr int32_t WEEKLY_BONUS_EIGYOU = 3;
    static constexpr int32_t WEEKLY_BONUS_PRODUCTION = 4;
    static constexpr int32_t WEEKLY_BONUS_GYOUSYOU = 5;
    static constexpr int32_t WEEKLY_BONUS_DENDOU = 6;
    // Campaign windows: days 13..20, and 28..31 with 1..5 across the month.
    static constexpr int32_t CAMP_DAY_1_A = 13;
    static constexpr int32_t CAMP_DAY_1_H = 20;
    static constexpr int32_t CAMP_DAY_2_A = 28;
    static constexpr int32_t CAMP_DAY_2_D = 31;
    static constexpr int32_t CAMP_DAY_2_E = 1;
    static constexpr int32_t CAMP_DAY_2_I = 5;
    // Campaign ids: announced, and a day outside a campaign seen.
    static constexpr int32_t CAMPAIGN_ID_ANNOUNCED = 100;
    static constexpr int32_t CAMPAIGN_ID_OUTSIDE = 200;
    // The stored forms of the creation-point prize flag: neither 0 nor 1, so
    // the record's default 1 and a zeroed slot both read as clear.
    static constexpr int32_t SOUSAKU_P_UP_SET = 0x5A3C96E1;
    static constexpr int32_t SOUSAKU_P_UP_CLEAR = 0x2D71C84B;

    // The new total of login days on a date not yet counted, else -1.
    int32_t CheckLoginBonus();
    void AddTotalLoginAmount();
    int32_t GetTotalLoginAmount() const { return secureTotalLogin_.Get(); }
    void SetTotalLoginAmount(int32_t val) { secureTotalLogin_.Set(val); }
    // Whether day d lies in a campaign window; shows the window's end and
    // moves the campaign id and the new-lottery mark (y and m unused).
    bool CheckGatyaCampaign(int32_t y, int32_t m, int32_t d);
    static bool CheckGatyaCampaignNow() { return Context().gatyaCampaignNow_; }
    static void SetNewGatya(bool val);
    static bool CheckNewGatya();
    int32_t GetNowGatyaCampaignID() const { return GetSaveInt(SAVEI_NOW_GATYA_CAMPAIGN_ID); }
    void SetNowGatyaCampaignID(int32_t val) { SetSaveInt(SAVEI_NOW_GATYA_CAMPAIGN_ID, val); }
    // The campaign id against today's campaign answer, and against the last
    // counted login day.
    void CompareWithNowCampaignId(bool campNow);
    void CompareWithNowCampaignIdAfterLogin();
    static bool WeeklyBonusNow(int32_t bonusKind);
    static int32_t GetNowYoubi() { return Context().nowWeek_; }
    static bool TodayIsSunday() { return Context().nowWeek_ == WEEK_SUNDAY; }
    static bool TodayIsMonday() { return Context().nowWeek_ == WEEK_MONDAY; }
    static bool TodayIsTuesday() { return Context().nowWeek_ == WEEK_TUESDAY; }
    static bool TodayIsWednesday() { return Context().nowWeek_ == WEEK_WEDNESDAY; }
    static bool TodayIsThursday() { return Context().nowWeek_ == WEEK_THURSDAY; }
    static bool TodayIsFriday() { return Context().nowWeek_ == WEEK_FRIDAY; }
    static bool TodayIsSaturday() { return Context().nowWeek_ == WEEK_SATURDAY; }
    void AddGetMedalEstimate(int32_t add);
    int32_t GetGetMedalEstimate() const { return GetSaveInt(SAVEI_SLOT_GET_MEDAL_ESTIMATE); }
    void SetGetMedalEstimate(int32_t amount) { SetSaveInt(SAVEI_SLOT_GET_MEDAL_ESTIMATE, amount); }
    void AddGatyaGetSousakuAmount();
    int32_t GetGatyaGetSousakuAmount() const {
        return GetSaveInt(SAVEI_GATYA_GET_SOUSAKU_P_AMOUNT);
    }
    void SetFlagGatyaGetSousakuPointUp(bool get) {
        SetSaveInt(SAVEI_FLAG_GATYA_GET_SOUSAKU_P_UP, get ? SOUSAKU_P_UP_SET : SOUSAKU_P_UP_CLEAR);
    }
    bool GetFlagGatyaGetSousakuPointUp() const {
        return GetSaveInt(SAVEI_FLAG_GATYA_GET_SOUSAKU_P_UP) == SOUSAKU_P_UP_SET;
    }

    // ---- monthly and yearly accounts (AppDataAccounts.cpp)

    // The ten ledgers, each a month and a year total of the game record.
    enum class Ledger : int32_t {
        Sales,
        MaterialCost,
        RunningCost,
        ProductionContract,
        ShelfCost,
        InvestCost,
        ShopCost,
        ConcourReward,
        CustomerReward,
        UseDishCost,
    };
    static constexpr int32_t LEDGER_ALL = 10;
    static constexpr int32_t EVENT_CHARGE_DEFAULT = 3000;
    static constexpr int32_t EVENT_CHARGE_RANDOM_ZURE = 2000;
    static constexpr int32_t ACCESS_COUNTER_MAX = 99999999;
    static constexpr int32_t ERROR_LOG_MAX = 1024;

    // A month booking reaches the year total too; every total saturates at
    // the 32-bit range.
    // Inline: the shop books sales and costs on every tick.
    void AddThisMonth(Ledger ledger, int32_t add) {
        AddThisYear(ledger, add);
        AddToSlot(detail::kLedgerSlots[size_t(ledger)].month, add);
    }
    void AddThisYear(Ledger ledger, int32_t add) {
        AddToSlot(detail::kLedgerSlots[size_t(ledger)].year, add);
    }
    int32_t GetThisMonth(Ledger ledger) const {
        return GetSaveInt(detail::kLedgerSlots[size_t(ledger)].month);
    }
    int32_t GetThisYear(Ledger ledger) const {
        return GetSaveInt(detail::kLedgerSlots[size_t(ledger)].year);
    }
    void ClearThisMonth(Ledger ledger) {
        SetSaveInt(detail::kLedgerSlots[size_t(ledger)].month, 0);
    }
    void ClearThisYear(Ledger ledger) { SetSaveInt(detail::kLedgerSlots[size_t(ledger)].year, 0); }

#define SWEETSHOP_LEDGER(Name)             \
    void AddThisMonth##Name(int32_t add) { \
        AddThisMonth(Ledger::Name, add);   \
    }                                      \
    void AddThisYear##Name(int32_t add) {  \
        AddThisYear(Ledger::Name, add);    \
    }                                      \
    int32_t GetThisMonth##Name() const {   \
        return GetThisMonth(Ledger::Name); \
    }                                      \
    int32_t GetThisYear##Name() const {    \
        return GetThisYear(Ledger::Name);  \
    }                                      \
    void ClearThisMonth##Name() {          \
        ClearThisMonth(Ledger::Name);      \
    }                                      \
    void ClearThisYear##Name() {           \
        ClearThisYear(Ledger::Name);       \
    }
    SWEETSHOP_LEDGER(Sales)
    SWEETSHOP_LEDGER(MaterialCost)
    SWEETSHOP_LEDGER(RunningCost)
    SWEETSHOP_LEDGER(ProductionContract)
    SWEETSHOP_LEDGER(ShelfCost)
    SWEETSHOP_LEDGER(InvestCost)
    SWEETSHOP_LEDGER(ShopCost)
    SWEETSHOP_LEDGER(ConcourReward)
    SWEETSHOP_LEDGER(CustomerReward)
    SWEETSHOP_LEDGER(UseDishCost)
#undef SWEETSHOP_LEDGER

    void ResetAllMonthSale();
    // Also sets every monthly sales mark of the world state to the int maximum.
    void ResetAllYearSale();

    int32_t GetThisMonthComeAmount() const {
        return GetSaveInt(SAVEI_THIS_MONTH_COME_AMOUNT);
    }
    void InitThisMonthComeAmount() {
        SetSaveInt(SAVEI_THIS_MONTH_COME_AMOUNT, 0);
    }
    void AddThisMonthComeAmount(int32_t add) {
        AddToSlot(SAVEI_THIS_MONTH_COME_AMOUNT, add);
    }
    int32_t GetThisMonthSellAmount() const {
        return GetSaveInt(SAVEI_THIS_MONTH_SELL_AMOUNT);
    }
    void InitThisMonthSellAmount() {
        SetSaveInt(SAVEI_THIS_MONTH_SELL_AMOUNT, 0);
    }
    void AddThisMonthSellAmount(int32_t add) {
        AddToSlot(SAVEI_THIS_MONTH_SELL_AMOUNT, add);
    }
    int32_t GetNowEventCharge() const {
        return GetSaveInt(SAVEI_SUDDEN_EVENT_CHARGE);
    }
    // One draw of the shared sequence: 3000 to 4999.
    void InitNowEventCharge();
    // Lowers the sudden-event countdown, not the sell count, despite its name.
    void SubThisMonthSellAmount(int32_t sub);
    int32_t GetAllCookAmount() const {
        return GetSaveInt(SAVEI_ALL_COOK_AMOUNT);
    }
    void AddCoffeeStock(int32_t add) {
        AddToSlot(SAVEI_COFFEE_STOCK_AMOUNT, add);
    }
    void AddCoffeeStock() {
        AddCoffeeStock(1);
    }
    void ClearCoffeeStock() {
        SetSaveInt(SAVEI_COFFEE_STOCK_AMOUNT, 0);
    }
    bool SubCoffeeStock();
    int32_t GetCoffeeStockAmount() const {
        return GetSaveInt(SAVEI_COFFEE_STOCK_AMOUNT);
    }
    void DrawCoffeeEffect() {}
    void AddExpVolume(int32_t add) {
        AddToSlot(SAVEI_EXP_TOTAL_VOLUME, add);
    }
    void AddExpTaste(int32_t add) {
        AddToSlot(SAVEI_EXP_TOTAL_TASTE, add);
    }
    void AddExpFlavor(int32_t add) {
        AddToSlot(SAVEI_EXP_TOTAL_FLAVOR, add);
    }
    int32_t GetExpVolume() const {
        return GetSaveInt(SAVEI_EXP_TOTAL_VOLUME);
    }
    int32_t GetExpTaste() const {
        return GetSaveInt(SAVEI_EXP_TOTAL_TASTE);
    }
    int32_t GetExpFlavor() const {
        return GetSaveInt(SAVEI_EXP_TOTAL_FLAVOR);
    }
    // Nothing calls these two: only the home screen, which nothing opens,
    // shows the counter.
    int32_t GetAccessCounter() const {
        return GetSaveInt(SAVEI_ACCESS_COUNTER);
    }
    void AddAccessCounter(int32_t add);
    // Appends a complete line to the system record's error log (its last
    // 1024 units, never cut inside a surrogate pair) and writes the record;
    // never throws.
    void AddErrorLog(const core::String& log);

    // ---- other counters and small services (AppDataCounters.cpp)

    static constexpr int32_t MAKING_WAIT_TIME = 300;
    static constexpr int32_t RECYCLE_POINT_MAX = 9999;

    // Adds and queues the "challenge won" pop-up.
    void AddDendouPoint(int32_t add);
    int32_t GetDendouPoint() const {
        return secureDendouP_.Get();
    }
    int32_t GetEvolveGetTicket() const {
        return GetSaveInt(SAVEI_EVOLVE_GET_TICKET);
    }
    void InitEvolveGetTicket() {
        SetSaveInt(SAVEI_EVOLVE_GET_TICKET, 0);
    }
    void AddEvolveGetTicket(int32_t add) {
        AddToSlot(SAVEI_EVOLVE_GET_TICKET, add);
    }
    int32_t GetGyousyouAmount() const {
        return GetSaveInt(SAVEI_GYOUSYOU_AMOUNT);
    }
    void AddGyousyouAmount() {
        AddToSlot(SAVEI_GYOUSYOU_AMOUNT, 1);
    }
    int32_t GetTimeSpendGyousyou() const {
        return GetSaveInt(SAVEI_TIME_SPEND_GYOUSYOU);
    }
    int32_t GetTimeSpendGyousyouMinute() const {
        return GetTimeSpendGyousyou() % 60;
    }
    int32_t GetTimeSpendGyousyouHour() const {
        return GetTimeSpendGyousyou() / 60;
    }
    void AddTimeSpendGyousyou(int32_t add) {
        AddToSlot(SAVEI_TIME_SPEND_GYOUSYOU, add);
    }
    int32_t GetMyselfHead() const {
        return GetSaveInt(SAVEI_MYSELF_HEAD);
    }
    void SetMyselfHead(int32_t head) {
        SetSaveInt(SAVEI_MYSELF_HEAD, head);
    }
    int32_t GetMyselfUpper() const {
        return GetSaveInt(SAVEI_MYSELF_UPPER);
    }
    void SetMyselfUpper(int32_t upper) {
        SetSaveInt(SAVEI_MYSELF_UPPER, upper);
    }
    int32_t GetMyselfLower() const {
        return GetSaveInt(SAVEI_MYSELF_LOWER);
    }
    void SetMyselfLower(int32_t lower) {
        SetSaveInt(SAVEI_MYSELF_LOWER, lower);
    }
    void SetKyoukaRecipeId(int32_t recipeId) {
        SetSaveInt(SAVEI_KYOUKA_RECIPE_ID, recipeId);
    }
    int32_t GetKyoukaRecipeId(int32_t) const {
        return GetSaveInt(SAVEI_KYOUKA_RECIPE_ID);
    }
    int32_t GetParamLimit() const {
        return GetSaveInt(SAVEI_STATUS_PARAM_LIMIT);
    }
    void AddParamLimit(int32_t val) {
        AddToSlot(SAVEI_STATUS_PARAM_LIMIT, val);
    }
    int32_t GetRecyclePoint() const {
        return GetSaveInt(SAVEI_RECYCLE_POINT);
    }
    void AddRecyclePoint(int32_t add);
    bool SubRecyclePoint(int32_t sub);
    int32_t GetReserveProduction() const {
        return GetSaveInt(SAVEI_CHANGE_PRODUCTION_RESERVE);
    }
    void SetReserveProduction(int32_t id) {
        SetSaveInt(SAVEI_CHANGE_PRODUCTION_RESERVE, id);
    }
    bool CheckRivalEmployable() const {
        return GetSaveInt(SAVEI_EMPLOYABLE_RIVAL) == 1;
    }
    // Makes the two rivals hireable once per game.
    bool SetRivalEmployable();
    void SetWaitMakingRest(int32_t time) {
        SetSaveInt(SAVEI_WAIT_MAKING_REST, time);
    }
    bool CheckMakingAvail() const {
        return GetSaveInt(SAVEI_WAIT_MAKING_REST) < 1;
    }
    // Nothing calls it.
    void SubWaitMakingRest(int32_t sub);
    void SetBeforeSelectDish(int32_t id) {
        SetSaveInt(SAVEI_BEFORE_SELECT_DISH, id);
    }
    // The stored dish when it is a plate, else plate 3.
    int32_t GetBeforeSelectDish() const;
    core::String GetShopName() const {
        return GetSaveString(SAVES_NAME);
    }
    static int32_t GetClerkMax();
    static int32_t GetStockToreiAmount();
    static bool IsJapaneseStyle();
    // Whether a language code begins with ja, zh or ko, in any case.
    static bool IsJapaneseStyleCode(const core::String& code);
    // Nothing calls these two.
    static bool IsKO();
    static bool IsKOCode(const core::String& code) {
        return !code.IsNull() && code.view() == u"ko";
    }
    // Nothing calls it.
    bool Push(const core::Ref<FormBase>& form);
    // An automatic save after travelling-sales rewards; a failure is logged
    // and the next automatic save asked for.
    void SaveMoveSaleMedal();
    bool CallIntroduction(int32_t) {
        return true;
    }
    bool CallTwitter(const core::String&, const core::String&, int32_t) {
        return true;
    }

    // ---- new game and the full reset (AppDataNewGame.cpp)

    // The game record and the rest of the game state of a new game, over the
    // world the title's set-up has built; the counters keep the values this
    // object was made with.
    void NewGame(const core::String& name);
    void InitNewGame() {}
    // Counters, interior, the friend service's checks, the windows' trip
    // choices and the world state back to their starting values; the records
    // are not touched. Nothing calls it.
    void InitializeData();
    // What a game leaves in this object (the counters, the queued pop-ups,
    // the coin history, the clock's marks, the scene sort's last order) back
    // to the values it was made with; the records and what the boot loaded
    // stay. A game begun after another starts from here (GameSession).
    void ResetGame();
    // Filled by NewGame: the owned count of each chip model (this game has none).
    core::JArray<int32_t> haveChipModels_;

    // ---- friend customers (AppDataFriends.cpp); UI thread

    // Slot s is pool entry 75 + s.
    static constexpr int32_t FRIEND_SLOTS = 10;
    static constexpr int32_t FRIEND_FIRST_POOL_ENTRY = 75;
    // Names and shop names from other players are cut to this many units.
    static constexpr int32_t FRIEND_TEXT_MAX = 64;
    using FriendRecords = std::vector<core::Ref<FriendRecord>>;

    void InitFriendData();
    // The step a load or the friend set-up has reached: the title names it
    // when the load fails. -1 before any.
    static void SetLoadStep(int32_t step) {
        loadStep_ = step;
    }
    static int32_t LoadStep() {
        return loadStep_;
    }
    // At most ten records: an eleventh fails before any slot changes. A
    // record that cannot be used (a damaged shop, no free slot, no entry in
    // the local friend list) is logged and skipped, its slot as it was.
    void SetAllFriendCustomer(const FriendRecords& friendsRecord_);
    void RefreshAllFriendCustomer(const FriendRecords& friendsRecord_);
    void SetNewFriendCustomerAlreadyRegisted(int32_t friendId, const core::String& shopName,
                                             const core::String& name, int32_t head,
                                             int32_t bodyUpper, int32_t bodyLower,
                                             const FriendSweet& friendSweets,
                                             const std::array<int32_t, 8>& friendInterior,
                                             int32_t friendDendouPoint, bool registed);
    void SetNewFriendCustomerNoRegist(int32_t friendId, const core::String& shopName,
                                      const core::String& name, bool registed);
    void SetNewFriendCustomerEmpty(int32_t deleteIndex);
    static int32_t SeekThisFriendId(int32_t friendId);
    static int32_t GetEmptyFriendIdNoRegist() {
        return SeekThisFriendId(-1);
    }
    static int32_t GetFriendDefaultMoney(int32_t nowDendouPoint);
    static void EraseFriendData(int32_t friendId);
    // Nothing calls it.
    static int32_t GetEmptyFriendId();
    // Nothing calls it.
    static void FriendSortReserve(int32_t orgArrayId, int32_t friendArrayNo);

    // ---- registration, score and ranking requests (AppDataRequests.cpp)

    // The request addresses: the base, "&ver=216", then each parameter whose
    // value is not null, the value percent-encoded (letters and digits pass).
    // Nothing calls it but the unused registration request.
    static core::String CgiRegistURL(const core::String& cm, const core::String& r);
    static core::String CgiRegistScoreURL(const core::String& m, const core::String& s,
                                          const core::String& r);
    // Nothing calls it but the unused score request.
    static core::String CgiGetScoreURL(const core::String& m);
    static core::String CgiRankingURL(const core::String& m, const core::String& r,
                                      const core::String& p);
    // query and the encoded param; the empty text when param is null.
    static core::String MakeQuery(const core::String& query, const core::String& param);
    // One request each on the calling thread, which must not be the UI thread.
    // Nothing calls these two.
    static core::ByteArray CgiRegist(const core::String& cm, const core::String& r);
    static core::ByteArray CgiRegistScore(const core::String& m, const core::String& s,
                                          const core::String& r);
    // Nothing calls it.
    static core::ByteArray CgiGetScore(const core::String& m);
    // Nothing calls it.
    static core::ByteArray CgiRanking(const core::String& m, const core::String& r,
                                      const core::String& p);
    // No address is known for it, so it always fails with the client's failure.
    // Nothing calls it.
    static std::vector<core::ByteArray> PhpDlFile(const core::String& dir,
                                                  const core::String& file);
    // Nothing calls it.
    static core::String GetHttpErrorText();
    // "<0>", "<1>" ... from the TAB-separated args, then "<name>" by the shop name.
    core::String Replace(const core::String& text, const core::String& args) const;

    // ---- shared drawing
    // Every routine draws at the current origin of the 240 x 300 virtual
    // screen; colours are opaque 0xAARRGGBB. Sprites are frames of the
    // common set (Context().resCom_) unless a set is named; a routine whose
    // set is not loaded draws nothing of it.

    using String = core::String;
    using TextFormat = tovel::vanta::ui::TextFormat;
    using Seb = tovel::vanta::ui::Seb;
    using SebImages = tovel::vanta::ui::SebImages;
    using ResourceManager = tovel::vanta::ui::ResourceManager;
    using Rect4 = std::array<int32_t, 4>;

    // Sprite sets of the common resource drawn here.
    static constexpr int32_t RESCOM_SEB_BARW = 4;
    static constexpr int32_t RESCOM_SEB_FINGER_L = 6;
    static constexpr int32_t RESCOM_SEB_TITLEBAR = 11;
    static constexpr int32_t RESCOM_SEB_SEASON = 38;
    static constexpr int32_t RESCOM_SEB_NUMBER00 = 58;
    static constexpr int32_t RESCOM_SEB_WINDOW_CORNER_MIDDLE = 76;
    static constexpr int32_t RESCOM_SEB_WINDOW_BACK00 = 78;
    static constexpr int32_t RESCOM_SEB_GRADE = 100;
    static constexpr int32_t RESCOM_SEB_NUMBER00_BLUE = 292;
    static constexpr int32_t RESCOM_SEB_NUMBER00_RED = 293;
    static constexpr int32_t RESCOM_SEB_NUMBER00_BLUE_2 = 296;
    static constexpr int32_t RESCOM_SEB_NUMBER00_GREEN_2 = 297;
    static constexpr int32_t RESCOM_SEB_MOVE_SALE_NUMBER_RED_2 = 330;
    static constexpr int32_t RESCOM_SEB_MOVE_SALE_NUMBER_BLUE_2 = 331;
    static constexpr int32_t RESCOM_SEB_CURRENCY_GOLD = 357;
    static constexpr int32_t RESCOM_SEB_WNDCORNER_CHARAMAKE = 376;
    static constexpr int32_t RESCOM_SEB_WNDCORNER_CHARAMAKE_BLACK = 381;
    static constexpr int32_t RESCOM_SEB_SCROLL_ARROW = 395;
    static constexpr int32_t RESBACK_SEB_YANE_SNOW = 9;
    static constexpr int32_t RESBACK_SEB_STOCK_TABLE = 10;
    static constexpr int32_t RESBOX_SEB_MINI_ICON_MAIN = 2;
    static constexpr int32_t RESBOX_SEB_MINI_ICON_DISH = 3;
    static constexpr int32_t SEASON_SPRING = 0;
    static constexpr int32_t SEASON_SUMMER = 1;
    static constexpr int32_t SEASON_AUTUMN = 2;
    static constexpr int32_t SEASON_WINTER = 3;
    // The colour callers set for a command that cannot be chosen.
    static constexpr int32_t COLOR_COMMAND_GRAY = tables::ColorOfRGB(128, 128, 128);
    static constexpr int32_t COLOR_BALLOON_FRAME = int32_t(0xFF0C45FB);
    // Game view touch ids and value kinds these routines register.
    static constexpr int32_t ID_DLGPAGE = 1;
    static constexpr int32_t ID_VSCROLLBAR = 12;
    static constexpr int32_t ID_ARROWPRESS = 23;
    static constexpr int32_t VALUE_SELECT = 0x20000;
    static constexpr int32_t VALUE_SCROLL = 0x40000;
    static constexpr int32_t KEYID_LEFT = 16;
    static constexpr int32_t KEYID_RIGHT = 18;

    // Lines, rectangles, bands and gradients (AppDataPrimitives.cpp).
    static void DrawRect(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                         int32_t color);
    static void FillRect(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                         int32_t color);
    // The windows draw their rings and bands with their own (SubForm), and
    // the lines only their unused wrappers reach. Nothing calls these ten.
    static void DrawLine(const Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t color);
    // Two-pixel dashes, one-pixel gaps, from x1 while below x2.
    static void DrawDotLine(const Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                            int32_t color);
    static void DrawRect2(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t color1, int32_t color2);
    static void DrawRect3(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t color1, int32_t color2, int32_t color3);
    // Framed fills: one to three rings outside, each inside the last.
    static void FillRect2(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t color1, int32_t color2);
    static void FillRect3(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t color1, int32_t color2, int32_t color3);
    static void FillRect4(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                          int32_t color1, int32_t color2, int32_t color3, int32_t color4);
    static void FillRectShadow(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                               int32_t color1, int32_t color2, int32_t color3);
    static void DrawObi(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t color1, int32_t color2);
    static void DrawBonusObi(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                             int32_t color1, int32_t color2, int32_t color3);
    // Bands of four rows from (sr, sg, sb) towards (dr, dg, db); sx unused.
    static void DrawGradation(const Paint& g, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                              int32_t w, int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr,
                              int32_t dg, int32_t db);

    // Scroll bars over a list: value the first row shown, maximum the last
    // row index, largeChange the rows shown at once. The touch bars leave
    // their thumb to the game view.
    void DrawVerticalScroll2(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t value, int32_t maximum, int32_t largeChange);
    void DrawScaledVerticalScroll2(double scale, const Paint& g, int32_t x, int32_t y, int32_t w,
                                   int32_t h, int32_t value, int32_t maximum, int32_t largeChange);
    static void DrawScroll(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t num,
                           int32_t showMax, int32_t expand, int32_t selectValueType);
    static void DrawScaledScroll(double scale, const Paint& g, int32_t x, int32_t y, int32_t w,
                                 int32_t h, int32_t num, int32_t showMax, int32_t expand,
                                 int32_t selectValueType);
    void DrawVerticalScroll(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                            int32_t value, int32_t maximum, int32_t largeChange);
    // The status bar: money at the top right, the season at the top left.
    void DrawMoney(const Paint& g);
    void DrawSeason(const Paint& g);
    static int32_t SeasonOfMonth(int32_t month);

    // Windows, boxes and command buttons (AppDataWindows.cpp).
    static void DrawWindow(const Paint& g, int32_t GWidth, int32_t GHeight, int32_t GTop,
                           const String& T_S) {
        DrawWindow(g, GWidth, GHeight, GTop, T_S, 120);
    }
    static void DrawWindow(const Paint& g, int32_t GWidth, int32_t GHeight, int32_t GTop,
                           const String& T_S, int32_t center);
    // The cream box between two corners; head is its first corner frame.
    static void DrawBox(const Paint& g, int32_t BoxX1, int32_t BoxY1, int32_t BoxX2, int32_t BoxY2,
                        int32_t head = 0);
    // The white box with blue edges. Nothing calls it.
    static void DrawBox_Type2(const Paint& g, int32_t BoxX1, int32_t BoxY1, int32_t BoxX2,
                              int32_t BoxY2, int32_t head = 0);
    static void DrawGrayBox(const Paint& g, int32_t BoxX1, int32_t BoxY1, int32_t BoxX2,
                            int32_t BoxY2);
    // A command button: the selection fill and the finger only while form is
    // the top form; returns the area a caller registers for touch.
    static Rect4 DrawCommand(const TextFormat* lf, const Paint& g, const String& str, int32_t x,
                             int32_t y, int32_t anchor, bool active, int32_t margin, bool cursor,
                             const FormBase* form, int32_t frame, int32_t selectTextColor);
    // The same with the green selection fill.
    static Rect4 DrawCommand2(const TextFormat* lf, const Paint& g, const String& str, int32_t x,
                              int32_t y, int32_t anchor, bool active, int32_t margin, bool cursor,
                              const FormBase* form, int32_t frame, int32_t selectTextColor);
    static Rect4 DrawCommand(const Paint& g, const String& str, int32_t x, int32_t y,
                             int32_t anchor, bool active, int32_t margin, bool cursor,
                             const FormBase* form, int32_t frame) {
        return DrawCommand(nullptr, g, str, x, y, anchor, active, margin, cursor, form, frame,
                           tables::COLOR_COMMAND_TEXT);
    }
    static Rect4 DrawCommand2(const Paint& g, const String& str, int32_t x, int32_t y,
                              int32_t anchor, bool active, int32_t margin, bool cursor,
                              const FormBase* form, int32_t frame) {
        return DrawCommand2(nullptr, g, str, x, y, anchor, active, margin, cursor, form, frame,
                            tables::COLOR_COMMAND_TEXT);
    }
    static Rect4 DrawCommand(const Paint& g, const String& str, int32_t x, int32_t y,
                             int32_t anchor, bool active, int32_t margin, bool cursor,
                             const FormBase* form, int32_t frame, int32_t selectTextColor) {
        return DrawCommand(nullptr, g, str, x, y, anchor, active, margin, cursor, form, frame,
                           selectTextColor);
    }
    static Rect4 DrawCommand2(const Paint& g, const String& str, int32_t x, int32_t y,
                              int32_t anchor, bool active, int32_t margin, bool cursor,
                              const FormBase* form, int32_t frame, int32_t selectTextColor) {
        return DrawCommand2(nullptr, g, str, x, y, anchor, active, margin, cursor, form, frame,
                            selectTextColor);
    }
    static Rect4 DrawCommand2(const TextFormat* lf, const Paint& g, const String& str, int32_t x,
                              int32_t y, int32_t anchor, bool active, int32_t margin, bool cursor,
                              const FormBase* form, int32_t frame) {
        return DrawCommand2(lf, g, str, x, y, anchor, active, margin, cursor, form, frame,
                            tables::COLOR_COMMAND_TEXT);
    }
    // A command row of fixed width w (both names alike); its fill shows
    // whenever it is active, its finger only for the top form.
    static Rect4 DrawCommand(const Paint& g, const String& str, int32_t x, int32_t y, int32_t w,
                             int32_t anchor, bool active, bool cursor, const FormBase* form,
                             int32_t frame);
    static Rect4 DrawCommand2(const Paint& g, const String& str, int32_t x, int32_t y, int32_t w,
                              int32_t anchor, bool active, bool cursor, const FormBase* form,
                              int32_t frame) {
        return DrawCommand(g, str, x, y, w, anchor, active, cursor, form, frame);
    }
    // The pointing finger at (x, y), frame wrapped by the set's frame count.
    static void DrawFinger(const Paint& g, int32_t x, int32_t y, int32_t frame);

    // Sprite-digit numbers (AppDataDigits.cpp). seb is a digit set of the
    // common resource; header and footer are drawn from the same set, one
    // cell per character ("0".."9", ":" for frame 10, a space left empty).
    static void DrawNumImage(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y) {
        DrawNumImage(g, seb, u"", value, u"", x, y, 0, 1);
    }
    static void DrawNumImage(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                             int32_t anchor) {
        DrawNumImage(g, seb, u"", value, u"", x, y, 0, anchor);
    }
    static void DrawNumImage(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                             int32_t gap, int32_t anchor) {
        DrawNumImage(g, seb, u"", value, u"", x, y, gap, anchor);
    }
    static void DrawNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                             const String& footer, int32_t x, int32_t y) {
        DrawNumImage(g, seb, header, value, footer, x, y, 0, 1);
    }
    static void DrawNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                             const String& footer, int32_t x, int32_t y, int32_t gap) {
        DrawNumImage(g, seb, header, value, footer, x, y, gap, 1);
    }
    static void DrawNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                             const String& footer, int32_t x, int32_t y, int32_t gap,
                             int32_t anchor);
    static void DrawNumImageTight(const Paint& g, int32_t seb, int64_t value, int32_t x,
                                  int32_t y) {
        DrawNumImageTight(g, seb, u"", value, u"", x, y, 0, 1);
    }
    static void DrawNumImageTight(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                                  int32_t anchor) {
        DrawNumImageTight(g, seb, u"", value, u"", x, y, 0, anchor);
    }
    static void DrawNumImageTight(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                                  int32_t gap, int32_t anchor) {
        DrawNumImageTight(g, seb, u"", value, u"", x, y, gap, anchor);
    }
    static void DrawNumImageTight(const Paint& g, int32_t seb, const String& header, int64_t value,
                                  const String& footer, int32_t x, int32_t y) {
        DrawNumImageTight(g, seb, header, value, footer, x, y, 0, 1);
    }
    static void DrawNumImageTight(const Paint& g, int32_t seb, const String& header, int64_t value,
                                  const String& footer, int32_t x, int32_t y, int32_t gap) {
        DrawNumImageTight(g, seb, header, value, footer, x, y, gap, 1);
    }
    static void DrawNumImageTight(const Paint& g, int32_t seb, const String& header, int64_t value,
                                  const String& footer, int32_t x, int32_t y, int32_t gap,
                                  int32_t anchor);
    // Money: the gold mark after the digits, not advancing the position.
    static void DrawNumMoneyImage(const Paint& g, int32_t seb, int64_t value, int32_t x,
                                  int32_t y) {
        DrawNumMoneyImage(g, seb, u"", value, u"", x, y, 0, 1);
    }
    static void DrawNumMoneyImage(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                                  int32_t gap) {
        DrawNumMoneyImage(g, seb, u"", value, u"", x, y, gap, 1);
    }
    static void DrawNumMoneyImage(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                                  int32_t gap, int32_t anchor) {
        DrawNumMoneyImage(g, seb, u"", value, u"", x, y, gap, anchor);
    }
    static void DrawNumMoneyImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                  const String& footer, int32_t x, int32_t y) {
        DrawNumMoneyImage(g, seb, header, value, footer, x, y, 0, 1);
    }
    static void DrawNumMoneyImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                  const String& footer, int32_t x, int32_t y, int32_t gap) {
        DrawNumMoneyImage(g, seb, header, value, footer, x, y, gap, 1);
    }
    static void DrawNumMoneyImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                  const String& footer, int32_t x, int32_t y, int32_t gap,
                                  int32_t anchor);
    // Price tags: cells one pixel apart, the closing mark (frame 10) after
    // the digits; the gap is ignored and header and footer only widen it.
    static void DrawNehudaNumImage(const Paint& g, int32_t seb, int64_t value, int32_t x,
                                   int32_t y) {
        DrawNehudaNumImage(g, seb, u"", value, u"", x, y, 0, 1);
    }
    static void DrawNehudaNumImage(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                                   int32_t anchor) {
        DrawNehudaNumImage(g, seb, u"", value, u"", x, y, 0, anchor);
    }
    static void DrawNehudaNumImage(const Paint& g, int32_t seb, int64_t value, int32_t x, int32_t y,
                                   int32_t gap, int32_t anchor) {
        DrawNehudaNumImage(g, seb, u"", value, u"", x, y, gap, anchor);
    }
    static void DrawNehudaNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                   const String& footer, int32_t x, int32_t y) {
        DrawNehudaNumImage(g, seb, header, value, footer, x, y, 0, 1);
    }
    static void DrawNehudaNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                   const String& footer, int32_t x, int32_t y, int32_t gap) {
        DrawNehudaNumImage(g, seb, header, value, footer, x, y, gap, 1);
    }
    static void DrawNehudaNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                   const String& footer, int32_t x, int32_t y, int32_t gap,
                                   int32_t anchor);
    // Thousands commas; header and footer are sprite sets (frame 0),
    // NO_SEB for none. A negative value draws its magnitude behind the
    // plain family's minus cell.
    static constexpr int32_t NO_SEB = 2147483647;
    // Nothing calls it.
    static void DrawNumCommaImage(const Paint& g, ResourceManager* res, int32_t seb,
                                  int32_t header_seb, int64_t value, int32_t footer_seb, int32_t x,
                                  int32_t y, int32_t gap, int32_t anchor);
    static void DrawNumMoneyCommaImage(const Paint& g, ResourceManager* res, int32_t seb,
                                       int32_t header_seb, int64_t value, int32_t footer_seb,
                                       int32_t x, int32_t y, int32_t gap, int32_t anchor);

    // Shop walls, balloons, icons and sprite-set drawing (AppDataScenery.cpp).
    void DrawShopBack(const Paint& g);
    void DrawShopBackGenkan(const Paint& g);
    void DrawShopInnerBack(const Paint& g);
    // A speech balloon with text FUKIDASHITEXT[fukidashi_id], its tail at
    // (x, y); hidden while the shop screen chooses a shelf or places sweets.
    void DrawFukidashi(const Paint& g, int32_t x, int32_t y, int32_t fukidashi_id);
    void DrawFukidashi(const Paint&, int32_t, int32_t, int32_t, int32_t) {}
    static void DrawSucretMiniIcon(const Paint& g, int32_t x, int32_t y, int32_t mainId,
                                   int32_t dishId, bool dishOnly = false);
    static int32_t MiniIconMainFrame(int32_t mainId);
    static int32_t MiniIconDishFrame(int32_t dishId);
    static void DrawPopSumRank(const Paint& g, int32_t x, int32_t y, int32_t popSum);
    static int32_t PopSumRankFrame(int32_t popSum);
    // Nothing calls it.
    void DrawSize(const Paint& g, int32_t id, int32_t x, int32_t y);
    // Every sprite of a frame from one image, with its flips.
    static void DrawSeb(const Paint& g, int32_t x, int32_t y, Seb& seb,
                        tovel::vanta::ui::SebImage* img, int32_t frame);
    // A frame cropped to w1000 / 1000 and h1000 / 1000 of each sprite (or of
    // maxWidth, maxHeight); returns the right edge reached.
    static int32_t DrawSeb(const Paint& g, int32_t x, int32_t y, Seb& seb, const SebImages& imgs,
                           int32_t frame, int32_t w1000, int32_t h1000) {
        return DrawSeb(g, x, y, seb, imgs, frame, w1000, h1000, -1, -1);
    }
    static int32_t DrawSeb(const Paint& g, int32_t x, int32_t y, Seb& seb, const SebImages& imgs,
                           int32_t frame, int32_t w1000, int32_t h1000, int32_t maxWidth,
                           int32_t maxHeight);
    // Every textured sprite stretched to width x height (-1: its own). Nothing calls it.
    static void DrawSebScale(const Paint& g, int32_t x, int32_t y, Seb& seb, int32_t frame,
                             int32_t width, int32_t height);
    // Nothing calls it: the people's bounding rectangle, its one caller, has none.
    static Rect4 GetBRectSeb(const Seb& seb, int32_t x, int32_t y, int32_t frame);
    // Fills the rectangle in the current colour; the person is not drawn. Nothing calls it.
    static void DrawHuman(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                          const core::Object* human);
    // Nothing calls it.
    static void AddLifeImage(const ResourceManager& res);
    // The form manager's walk over the registered image arrays after every
    // update; it ages nothing.
    static void LifeImgSubLife();

    // ---- fields

    core::JArray<core::Ref<core::Object>> installList_;      // Install records
    core::JArray<core::String> manualTexts_;                 // the manual's pages
    core::Ref<tovel::vanta::ui::ResourceManager> resSound_;  // the sound set
    core::Ref<FormBase> frmBoot_, frmTitle_, frmGame_, frmMaking_, frmHome_;
    // How coins are counted in; the shop screen sets GET_COIN_TYPE_MAX.
    static constexpr int32_t GET_COIN_IN_GAME = 0, GET_COIN_SCREEN_SHOT = 1;
    static constexpr int32_t GET_COIN_TYPE_MAX = 2;
    int32_t getCoinType_ = 0;
    core::String platform_;
    int32_t frameCount_ = 0;
    int32_t mode_ = 1;
    tovel::vanta::ui::Canvas* canvas_ = nullptr;  // the Canvas singleton
    bool alphaRectPossible_ = true;

    // Scene list, pop-up queue and scratch arrays of the screens' routines.
    std::vector<GameObjectRow> gameObjects_ = std::vector<GameObjectRow>(GAME_OBJECT_MAX);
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
    // The temporary render target; bakTemporary_ is the graphics it stands
    // in for while one is open.
    core::Ref<tovel::vanta::ui::Image> imgTemporary_;
    core::Ref<Graphics> graTemporary_;
    Graphics* bakTemporary_ = nullptr;
    std::array<double, 3> hsv2rgb_tmp_{};

    // Real time in seconds as last taken by a new game, the resume code or
    // the shop screen; TIME_GET_FAILED while none could be had.
    int64_t serverUnixTime_ = TIME_GET_FAILED;
    // Device milliseconds of the last real-time step; 0 before the first.
    int64_t realTime_ = 0;

    // ---- save lock and the loaded counters (AppDataSave.cpp)

    // The re-entrant save lock: owner and count are taken in one step under
    // a mutex; another thread waits on a condition variable until the count
    // is back at 0.
    void LockSave();
    // The count goes down, never below 0; the owner is not compared.
    void UnlockSave();
    // Nothing calls it; the tests do.
    int32_t SaveLockCount() const;
    // The nine counters in blob 97's order: money, medals, tickets, creation
    // points now and maximum, trip level and experience, login days,
    // hall-of-fame points. The loader sets them all at once.
    std::array<int64_t, 9> GetCounterValues() const;
    void SetCounterValues(const std::array<int64_t, 9>& values);

  private:
    static inline int32_t loadStep_ = -1;
    // The game record (UI thread) and its int slots as SetSaveData found
    // them; saveIntsHold_ keeps that array alive.
    core::Ref<Property> save_;
    core::JArray<int32_t> saveIntsHold_;
    // Not an int32_t: a store into a slot then cannot alias the count, so the
    // per-tick rules keep it in a register.
    int32_t* saveInts_ = nullptr;
    size_t saveIntCount_ = 0;

    int32_t& SaveInt(SaveI slot) const {
        if (size_t(uint32_t(slot)) >= saveIntCount_) [[unlikely]]
            return SaveIntSlow(slot);
        return saveInts_[slot];
    }
    // No record (NullReferenceException) or a slot past the array (its
    // out-of-range error).
    int32_t& SaveIntSlow(SaveI slot) const;

    Property* RequireSys() const;
    Property& RequireSave() const {
        if (!save_) [[unlikely]]
            ThrowNoSave();
        return *save_;
    }
    [[noreturn]] static void ThrowNoSave();
    // slot += add, held within the 32-bit range.
    void AddToSlot(SaveI slot, int64_t add) {
        int32_t& value = SaveInt(slot);
        const int64_t r = int64_t(value) + add;
        value = int32_t(r < INT32_MIN ? INT32_MIN : r > INT32_MAX ? INT32_MAX : r);
    }
    int32_t FrameCountdown(SaveI slot) const;
    void UpdateFrame(SaveI slot);

    AppDataSetup setup_;
    core::String storageSetupError_;

    // Zsort's scratch: the keys with their rows in the low bits, the rows in
    // their new order (swapped in), and the last sort's order of rows, which
    // the next frame's keys start from.
    std::vector<int64_t> zsortKeys_;
    std::vector<GameObjectRow> zsortRows_;
    std::vector<int32_t> zsortOrder_;
    size_t zsortOrderSize_ = 0;
    void DrawZSortRow(Graphics* g, const GameObjectRow& row, int32_t t, int32_t d);
    void GrowGameObjects();

    mutable std::mutex sysLock_;
    core::Ref<Property> sys_;
    core::String systemLoadError_;
    core::Ref<Property> offeredSys_;  // the previous generation LoadSystem offered
    // Writes of the system record, one at a time; a write older than the
    // last one written is dropped.
    std::mutex sysWriteLock_;
    uint64_t sysSerial_ = 0;   // under sysLock_
    uint64_t sysWritten_ = 0;  // under sysWriteLock_

    mutable std::mutex saveLockMu_;
    std::condition_variable saveLockFree_;
    int32_t saveLockCount_ = 0;
    std::thread::id saveLockOwner_;

    static constexpr int64_t kMadeMoney = 50000;
    static constexpr int32_t kMadeMedals = 5, kMadeMakePoints = 10;
    tovel::vanta::util::SecureLong secureMoney_{kMadeMoney};
    tovel::vanta::util::SecureInt secureMedal_{kMadeMedals};
    tovel::vanta::util::SecureInt secureTicket_{0};
    tovel::vanta::util::SecureInt secureMakePNow_{kMadeMakePoints};
    tovel::vanta::util::SecureInt secureMakePLimit_{kMadeMakePoints};
    tovel::vanta::util::SecureInt secureMoveLevel_{0};
    tovel::vanta::util::SecureInt secureMoveExp_{0};
    tovel::vanta::util::SecureInt secureTotalLogin_{0};
    tovel::vanta::util::SecureInt secureDendouP_{0};

    CoinHistory coinHistory_;

    static std::atomic<AppData*> instance_;
};

}  // namespace game::state
