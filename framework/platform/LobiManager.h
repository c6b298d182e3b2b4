#pragma once
// Launcher of the chat service inside the maker's companion app. The game
// has no launcher of its own, so the instance stays empty.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/serial/SecureString.h"

namespace tovel::vanta::native {

class LobiManager : public core::Object {
  public:
    static constexpr int32_t TYPE_CHAT = 0;
    static constexpr int32_t TYPE_RANKING = 1;

    static core::Ref<LobiManager> GetInstance() { return instance_; }

    // Global, or a device in Japan.
    bool IsEnabled();
    // Big-endian: the product id, the number as int64; for the ranking also
    // the count of score lists, then each list's length and values.
    core::ByteArray WriteSendData(int32_t type, int32_t number);
    // Saves the service state and starts the chat with the packed data; a
    // failure is logged and goes no further.
    void Open(int32_t type, int32_t number);

  protected:
    // Takes the device's country.
    LobiManager();

    virtual core::JArray<core::JArray<int64_t>> GetScoreList() = 0;
    virtual bool IsGlobal() = 0;

    static inline core::Ref<LobiManager> instance_;
    core::Ref<tovel::vanta::util::SecureString> country_;
};

}  // namespace tovel::vanta::native
