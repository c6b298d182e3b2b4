#pragma once
// The client side of the makers' install-bonus service: which bonuses this
// device has received and when, the send record every request carries, the
// daily gate, and the bonus records the server returns. MyInstall fixes the
// game's settings, grants the tickets and shows the reward window. Only the
// install form asks for a bonus, and no screen of the game opens it: the
// save hooks alone run in this game.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "framework/serial/SecureProperty.h"

namespace game::promotion {

class BonusItem : public core::Object {
  public:
    struct GameAppliState {
        int32_t gid_ = 0;
        int32_t flag_ = 0;  // bit 1: the game's install reward was received
    };

    BonusItem() = default;
    // The record as the server sends it (IOException when it ends early),
    // and the packed text of the phone-side bonus flow.
    // Nothing calls these two.
    explicit BonusItem(const core::ByteArray& serverBonusInfo);
    explicit BonusItem(const core::String& installBonusInfo);

    int32_t GetGid() const { return gid_; }
    int32_t GetBonusValue() const { return bonusValue_; }
    int64_t GetReceivedTimeMillis() const { return receivedTimeMillis_; }
    int32_t GetState() const { return state_; }
    int32_t GetInstallDataGid() const { return installDataGid_; }
    // The last is the record's bytes, as the server writes them.
    // Nothing calls these two.
    void ClampBonusValue(int32_t max) {
        if (bonusValue_ > max)
            bonusValue_ = max;
    }
    core::ByteArray ToBytes() const;

    int32_t gid_ = 0;
    int32_t bonusValue_ = 0;
    int64_t receivedTimeMillis_ = 0;
    int32_t state_ = 0;
    int32_t installDataGid_ = 0;
    std::vector<GameAppliState> gameAppliStateList_;

  private:
    // Nothing calls it.
    void Read(const core::ByteArray& bytes);
};

struct IbResult {
    int32_t response_ = 0;
    core::String message_;
    int32_t GetResponse() const { return response_; }
    const core::String& GetMessage() const { return message_; }
    bool IsSuccess() const { return response_ == 0; }
};

// The phone-side bonus flow (the game never starts it).
class IbHelper : public core::Object {
  public:
    static constexpr int32_t RESPONSE_RESULT_OK = 0;
    static constexpr int32_t RESPONSE_RESULT_USER_CANCELED = 1;
    static constexpr int32_t RESPONSE_RESULT_ERROR = 2;
    static constexpr int32_t RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3;
    static constexpr int32_t IBHELPER_BAD_RESPONSE = -1;
    static constexpr int32_t IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2;
    static constexpr int32_t IBHELPER_USER_CANCELLED = -3;
    static constexpr int32_t IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4;
    static constexpr int32_t IBHELPER_UNKNOWN_ERROR = -5;

    using Listener = std::function<void(const IbResult&, const core::Ref<BonusItem>&)>;

    // The last runs the bridge's flow and hands its answer to the listener.
    // Nothing calls these three.
    explicit IbHelper(bool debugLog) : debugLog_(debugLog) {}
    void EnableDebugLogging(bool on) { debugLog_ = on; }
    void LaunchBonusFlow(const core::String& data, int32_t requestCode, const Listener& listener);

  private:
    // Nothing calls it.
    void LogError(const core::String& msg) const;
    bool debugLog_ = false;
};

class InstallManager : public core::Object {
  public:
    static constexpr int32_t LAYOUT_TYPE_ONEDAY_ONCE = 0;
    static constexpr int32_t REQUEST_CODE = 11000;
    static constexpr int32_t YES = 0;
    static constexpr int32_t NO = 1;
    static constexpr int32_t STATE_NONE = -1;
    static constexpr int32_t STATE_RECEIVE = 0;
    static constexpr int32_t STATE_PROVISION = 1;
    static constexpr int32_t INSTALLSAVEB_STATE = 2;
    static constexpr int32_t INSTALLSAVEB_APPLI_STATE = 3;
    static constexpr int32_t INSTALLSAVEB_END = 4;

    struct InstallDataInfo {
        int32_t gid_ = 0;
        int64_t gottenTime_ = 0;
    };
    using GameAppliState = BonusItem::GameAppliState;
    using RateTable = core::JArray<core::JArray<int32_t>>;

    static inline int32_t LAYOUT_ID = 0;
    static inline core::String BONUS_NAME = core::String(u"ﾎﾞｰﾅｽ");
    static inline int32_t BONUS_MAX = 100;

    // Null before MyInstall::GetInstance made it.
    static InstallManager* GetInstance() { return instance_.load(); }

    // Nothing calls it.
    virtual RateTable GetBonusItemRateTable();
    virtual void Init();
    // Nothing calls these two.
    virtual bool ExecuteApplyBonus(const core::Ref<BonusItem>& item);
    virtual void Provisioning(const core::Ref<BonusItem>& item);

    // The install form's requests and gates.
    // Nothing calls these ten.
    core::ByteArray WriteSendData(const core::String& objId);
    bool EnableTodayBonus() const;
    bool EnableBonusItemData(const core::Ref<BonusItem>& item) const;
    void SetIbResult(int32_t result, const core::String& message);
    void SetIbBonus(const core::Ref<BonusItem>& item) { ibBonus_ = item; }
    const InstallDataInfo* SearchInstallDataInfo(int32_t gid) const;
    static core::String GetUserObjectId();
    IbHelper& GetIbHelper();
    bool LaunchBonusFlow() { return true; }

    // Save hooks of the online service.
    void Load(const core::ByteArray& data);
    core::ByteArray Write();
    void NewGame(bool) {}
    void LoadGame(const core::ByteArray&) {}
    core::ByteArray WriteGame();

    int8_t hasReceivedToday_ = 0;
    int64_t lastReceivedTimeMillis_ = 0;
    IbResult ibResult_;
    bool hasIbResult_ = false;
    core::Ref<BonusItem> ibBonus_;
    int32_t state_ = STATE_NONE;
    std::vector<InstallDataInfo> installList_;
    std::vector<GameAppliState> gameAppliStateList_;

  protected:
    InstallManager();
    // Nothing calls it.
    static void LogDebug(const core::String& msg);
    static inline std::atomic<InstallManager*> instance_{nullptr};

  private:
    static core::Ref<tovel::vanta::util::SecureProperty> DefaultSave();
    core::Ref<tovel::vanta::util::SecureProperty> installSave_;
    core::Ref<IbHelper> helper_;
};

class MyInstall final : public InstallManager {
  public:
    static MyInstall* GetInstance();
    // Forgets the made manager; the next start-up makes its own.
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

    // Nothing calls it.
    RateTable GetBonusItemRateTable() override;
    void Init() override;
    // ExecuteApplyBonus grants in full: the server is told the maximum, the
    // game does not clamp. PushBonusForm: the reward window for the bonus
    // just applied, once.
    // Nothing calls these three.
    bool ExecuteApplyBonus(const core::Ref<BonusItem>& item) override;
    void Provisioning(const core::Ref<BonusItem>& item) override;
    void PushBonusForm();

    std::atomic<int32_t> gBonus_{-1};

  private:
    MyInstall();
};

}  // namespace game::promotion
