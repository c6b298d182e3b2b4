#pragma once
// The fields of a pop-up window (form id 4) that the form base and the form
// manager read and write. The window class, windows::SubForm, derives from it.

#include <atomic>
#include <cstdint>

#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"

namespace game::boot {

class SubFormBase : public MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"SubFormBase");
        return name;
    }

  public:
    static constexpr int32_t TYPE_TALK = 0;
    static constexpr int32_t TYPE_DIALOG = 1;
    static constexpr int32_t TYPE_TALK_AND_GO_SHOP = 24;
    static constexpr int32_t TYPE_TALK_AND_CLERK = 26;
    static constexpr int32_t TYPE_TALK_AND_SAMPLING = 40;
    static constexpr int32_t TYPE_GET_SERVER_TIME = 116;
    static constexpr int32_t TYPE_TALK_INSTALL_BONUS = 119;

    explicit SubFormBase(int32_t type) : MyFormBase(state::AppData::FORMID_SUB), type_(type) {}

    // Nothing calls it: every window is a SubForm, which answers for itself.
    virtual bool IsMenu() { return false; }

    int32_t type_;
    int32_t humanCharaIndex_ = 0;   // the speaker of a talk window
    int32_t wait_ = 0;              // while positive: hidden and idle
    int64_t touchInvalidTime_ = 0;  // touches ignored for 500 ms from this (ms)
    int32_t dialogId_ = -1;         // which of the window's confirmations dialog_ is
    int32_t value1_ = 0;
    // What the window ended with: a dialog's chosen button, -1 for none.
    int32_t result_ = -1;

    // The window asks for 30 frames a second; the tap effects are drawn
    // lighter while windows are up.
    static inline bool fps30Now = false;
    static inline bool reduceEffectBoost_ = false;
};

}  // namespace game::boot
