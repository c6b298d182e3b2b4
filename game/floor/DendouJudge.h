#pragma once
// The judge's effects over its figure, and the judge as the making screen's
// pieces and particles see it.

#include <cstdint>

#include "game/state/MakingState.h"

namespace game::state {
class Paint;
}

namespace game::floor {

class Human;

// Over a judge's figure (the person drawing's judge hook): its fireworks
// and notes, except in the flash's second draw. InstallJudgeDraws hooks it.
void DrawOverJudge(const state::Paint& g, Human& judge, int32_t x, int32_t y);
void InstallJudgeDraws();

// The making screen's first person (MakingState::D_Chara_1) over a judge:
// the screen points it at its judge while a challenge runs.
class JudgeFigure final : public state::MakingFigure {
  public:
    explicit JudgeFigure(Human& judge) : judge_(judge) {}
    void SetDendouFukidashiWait(int32_t frames) override;
    void SetFlash() override;
    void AddDendouBonus(int32_t value) override;

  private:
    Human& judge_;
};

}  // namespace game::floor
