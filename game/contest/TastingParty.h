#pragma once
// The tasting party after a new sweet: a talk (kind 40) whose last page
// opens the party (kind 41), where six tasters eat the sweet one after the
// other and each gets a popularity gauge. The gauges become the new
// recipe's popularity; the end adds the recipe to the box and hands the
// production area its experience. The timeline, the gauges as shown and the
// comments are functions of their own, so the drawing and the tests read
// the same rule.

#include <cstdint>
#include <string_view>

#include "framework/core/String.h"
#include "game/state/Painter.h"
#include "game/windows/SubForm.h"

namespace game::windows {
class KindRegistry;
}

namespace game::contest {

using core::Ref;
using core::String;
using windows::SubForm;

inline constexpr int32_t START_EAT_TIME = 8, EAT_TIME = 10, INTERVAL_EAT = 11,
                         SAMPLING_END_FRAME = 195;
inline constexpr int32_t TASTERS = 6;

Ref<SubForm> MakeTalkAndSamplingForm(const String& text);
// Copies the sweet being made, works out its gauges and dresses the
// tasters.
Ref<SubForm> MakeSamplingForm(const String& text);

// Taster k (1..6) starts eating and finishes on these frames.
constexpr int32_t EatFrame(int32_t k) {
    return START_EAT_TIME + (k - 1) * (EAT_TIME + INTERVAL_EAT);
}
constexpr int32_t FinishFrame(int32_t k) {
    return EatFrame(k) + EAT_TIME;
}
// The frame the select key takes the party to; -1: the key is ignored;
// SAMPLING_END_FRAME: the party ends.
int32_t SkipFrom(int32_t frame);
// The gauge shown at frame for a taster finishing at f with end.
int32_t ShownGauge(int32_t frame, int32_t f, int32_t end);
// 1 pleased, 2 not.
int32_t Reaction(bool caloryOver, int32_t end);
// The comment of taster k (1..6) for its gauge end; with the calorie
// excess, the red comment c (0..4) instead.
std::u16string_view Comment(int32_t k, int32_t end);
std::u16string_view CaloryComment(int32_t c);
// The taster speaking at frame (1..6), 0 for none, 7 when all have eaten.
int32_t Speaker(int32_t frame);
// The score bubble's y d frames after the finish (-1: not drawn).
int32_t BubbleY(int32_t d);
// The grade of the six ends.
int32_t PartyGrade();

void DrawSamplingWindow(SubForm& w, const state::Paint& g);
void RegisterTastingKinds(windows::KindRegistry& registry);

}  // namespace game::contest
