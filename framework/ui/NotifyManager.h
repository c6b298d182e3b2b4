#pragma once
// The framework's notification manager: local notifications, push messages
// to friends, the values notifications deliver to the game, the filter level
// and the direct push-token registration. One instance, made by the game's
// subclass.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/core/String.h"

namespace tovel::vanta::notification {

class NotifyManager {
  public:
    enum class FilterLevel : int32_t { None = 0, Important = 1, Middle = 2, All = 3 };

    static constexpr char16_t NOTIFY_DATA_PREFS[] = u"_notification_data";
    static constexpr char16_t GCM_ID_PREFS[] = u"@GCM_ID";

    NotifyManager();
    virtual ~NotifyManager() = default;
    NotifyManager(const NotifyManager&) = delete;
    NotifyManager& operator=(const NotifyManager&) = delete;

    // Null until the game's subclass made one.
    static NotifyManager* GetInstance() { return instance_.get(); }
    static void ResetForTest() { instance_.reset(); }
    // Tests of the consumers: the pending values replaced, nothing stored.
    void SetValuesForTest(std::vector<core::String> values) { values_ = std::move(values); }

    void SendString(int32_t id, int64_t delay, const core::String& text,
                    const core::String& customField);
    void SendString(int64_t delay, const core::String& text, const core::String& customField) {
        SendString(0, delay, text, customField);
    }
    void SendText(int32_t id, int64_t delay, const core::String& text,
                  const core::String& customField);
    void SendText(int64_t delay, const core::String& text, const core::String& customField) {
        SendText(0, delay, text, customField);
    }
    void SendPushString(int32_t id, const core::String& friendId, const core::String& text,
                        const core::String& customField);
    void SendPushString(const core::String& friendId, const core::String& text,
                        const core::String& customField) {
        SendPushString(100, friendId, text, customField);
    }
    void SendPushText(int32_t id, const core::String& friendId, const core::String& text,
                      const core::String& customField);
    void SendPushText(const core::String& friendId, const core::String& text,
                      const core::String& customField) {
        SendPushText(100, friendId, text, customField);
    }

    void DoNotify();
    void DoCancel();
    virtual void OnNotify() {}
    virtual void OnReceiveValue() {}

    int32_t GetValuesNum() const { return int32_t(values_.size()); }
    // Null outside 0 .. count - 1.
    core::String GetValue(int32_t index) const;
    void RemoveValues(std::span<const int32_t> indicies);
    void ClearValues();
    void SaveValues();
    // Once per frame on the UI thread: the plug-in's delivered values taken over.
    void UpdateValues();

    FilterLevel GetFilterLevel() const { return filterLevel_; }
    void SetFilterLevel(FilterLevel level);
    void SetPushEnable(bool enable) { pushEnable_ = enable; }
    bool IsPushEnable() const { return pushEnable_; }

    // Starts a worker that registers the plug-in's token once.
    static void RegistFcmToken();
    // The worker's body: true when a request was sent and the token stored.
    static bool RegisterToken();

    // ---- the stored forms, open for tests and the fuzz target
    // The stored string split at line feeds, empty pieces dropped.
    static std::vector<core::String> ParseValues(const core::String& stored);
    // "@level" as a whole word followed by white space.
    static bool HasLevelTag(const core::String& fields);
    // "@id " + id + " " + the fields, the default level put in front of them
    // when they name none.
    static core::String OptionString(int32_t id, const core::String& fields,
                                     const core::String& defaultLevel);

  protected:
    template <class T>
    static T* Install(std::unique_ptr<T> made) {
        T* raw = made.get();
        instance_ = std::move(made);
        return raw;
    }

  private:
    static inline std::unique_ptr<NotifyManager> instance_;

    std::vector<core::String> values_;
    bool pushEnable_ = false;
    FilterLevel filterLevel_ = FilterLevel::All;
};

}  // namespace tovel::vanta::notification
