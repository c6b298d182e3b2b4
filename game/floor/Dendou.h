#pragma once
// What the judge's effects need from the person drawing, which draws the
// judge's body: until it is installed DendouDraw draws only what is its own
// (nothing of the body). And the judge as the making screen's pieces and
// particles see it.

#include <cstdint>
#include <functional>

#include "game/state/MakingState.h"

namespace game::main {
class Paint;
}

namespace game::floor {

class Human;

struct DendouLinks {
    // Human::Draw of the judge with its aura on.
    std::function<void(Human& judge, const main::Paint& g)> drawBody;
    static DendouLinks& Get();
    static void Reset() { Get() = DendouLinks{}; }
};

// Over a judge's figure (the person drawing's judge hook): its fireworks
// and notes, except in the flash's second draw. InstallJudgeDraws hooks it.
void DrawOverJudge(const main::Paint& g, Human& judge, int32_t x, int32_t y);
void InstallJudgeDraws();

// The making screen's first person (MakingState::D_Chara_1) over a judge:
// the screen points it at its judge while a challenge runs.
class JudgeFigure final : public main::MakingFigure {
  public:
    explicit JudgeFigure(Human& judge) : judge_(judge) {}
    void SetDendouFukidashiWait(int32_t frames) override;
    void SetFlash() override;
    void AddDendouBonus(int32_t value) override;

  private:
    Human& judge_;
};

}  // namespace game::floor
