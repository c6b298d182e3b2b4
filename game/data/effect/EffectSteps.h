#pragma once
// The width of EffectList's steps: four particles an instruction, or eight
// where the processor has the wider vector unit (chosen at start). Tests run
// both on a machine that has it; the results are the same to the bit.

namespace game::data::effect {

// Nothing calls these two; the tests do.
// Whether the wider steps can run here.
bool WideParticleStepsAvailable();
// The wider steps where available (true), or the four-wide ones everywhere.
void SetWideParticleSteps(bool wide);

}  // namespace game::data::effect
