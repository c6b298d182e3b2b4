#pragma once
// The game's form manager: the framework's form stack at the game's 20
// frames a second, with the game's hooks around each frame. Before the forms
// update it pauses a talk window that changes speaker and guards a talk
// window that has just opened over the shop against the tap aimed at the
// shop; after they have updated it runs the per-frame bookkeeping; and it
// asks before the game quits, saving first while the shop is on the stack.

#include <cstdint>
#include <functional>

#include "framework/app/FormManagerBase.h"

namespace game::boot {

class FormManager : public tovel::vanta::form::FormManagerBase {
  public:
    static constexpr int32_t TARGET_FPS = 20;
    static constexpr int32_t SPEAKER_PAUSE_FRAMES = 5;
    static constexpr int32_t LOOP_MOD = 2147483647;
    using Clock = std::function<int64_t()>;  // ms

    // The game's manager: the framework's current one when it is a game
    // manager, else one made here and kept for the process.
    static FormManager* GetInstance();
    // Lets the one made here go: a game that ended through the termination
    // dialog leaves it refusing every form. Nothing calls it; the tests do.
    static void Reset();

    FormManager();
    ~FormManager() override;

    void Resume() override;
    void PreUpdate() override;
    void Updated() override;
    void PreDraw() override;
    void Drawn() override;
    bool DoTerminationDialog() override;
    // The save a close agreed to makes, asked or not (a signal).
    bool PrepareQuit() override;

    // The time the touch guard starts from; the wall clock by default.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // Every form drawn again next frame; counted for the screens' tests.
    void RedrawAllForms() {
        ++redrawRequests_;
        DrawAllForms();
    }
    int32_t RedrawRequests() const noexcept { return redrawRequests_; }

    int32_t lastTopFormId_ = -1;
    int32_t lastTopFormType_ = -1;
    int32_t lastTopFormChara_ = 0;
    int32_t loopCounter_ = 0;

  private:
    Clock clock_;
    int32_t redrawRequests_ = 0;
};

}  // namespace game::boot
