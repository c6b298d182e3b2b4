#pragma once
// A small home screen with a cursor that the direction keys move, faster
// the longer they are held, and the access counter. The game state makes
// one, yet no screen of the game shows it.

#include <array>
#include <cstdint>

#include "game/boot/MyFormBase.h"

namespace game::windows {
class SubForm;
}  // namespace game::windows

namespace game::debug {

class HomeForm : public boot::MyFormBase {
  public:
    static constexpr int32_t STATE_MAIN = 0, STATE_RESULT = 2;
    static constexpr int32_t CURSOR_HIDE_WAIT = 30;
    static constexpr int32_t CURSOR_MIN = 0, CURSOR_MAX = 234;
    // The soft-label numbers (left, right) of states 0 to 2.
    static constexpr std::array<std::array<int32_t, 2>, 3> softLabels_{{{3, 8}, {3, 3}, {0, 0}}};

    HomeForm();
    ~HomeForm() override;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Resume() override { return true; }
    bool Finish() override { return true; }
    String ToString() const override { return String(u"HomeForm"); }

    void ChangeState(int32_t state);
    // Nothing calls these four: no screen shows the home form.
    void SetStateSoftLabel(int32_t state);
    // One frame of the direction keys; true when the cursor moved.
    bool MoveCursor();
    // Stores the cursor, each axis kept within the screen.
    static void SetCursor(int32_t x, int32_t y);
    void DrawAccessCounter(Graphics* g);

    static HomeForm& GetInstance();

    static inline bool first_init = false;
    static inline int32_t temp_boost_app = 0, temp_boost_tas = 0, temp_boost_fla = 0;

    int32_t state_ = STATE_MAIN;
    int32_t frame_ = 0;
    core::Ref<windows::SubForm> dialog_;
    core::Ref<windows::SubForm> menu_;
    int32_t cursorPressCnt_ = 0;
    int32_t cursorHideWait_ = 0;
};

}  // namespace game::debug
