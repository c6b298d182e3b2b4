#pragma once
// Where the windows the shop screen opens go: by default directly above the
// screen on the form stack. Tests and headless runs install a watcher that
// sees each window with its kind and the text it was made from (and may
// drop it, as the clock's benchmark does); Install(nullptr) puts the
// default back.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::screen {

class GameForm;
}  // namespace game::screen

namespace game::windows {
class SubForm;

}  // namespace game::windows

namespace game::screen {
class ScreenWindows {
  public:
    virtual ~ScreenWindows() = default;
    virtual void Open(GameForm& form, const core::Ref<windows::SubForm>& window, int32_t kind,
                      const core::String& text);

    static ScreenWindows& Get() { return *Slot(); }
    static void Install(ScreenWindows* windows);

  private:
    static ScreenWindows*& Slot();
};

}  // namespace game::screen
