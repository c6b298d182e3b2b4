#pragma once
// What the window class's tables give every kind: its owner, whose set-up
// and finish steps it has, where its update and draw cases sit in the
// chains, whether its factory makes it when opened by number, and, for an
// owned kind without an update case, why it has none.
// The start-up holds the built registry against it, so a kind whose handler
// went missing stops the program by name instead of silently running only
// the common steps.

#include <cstdint>
#include <string>
#include <vector>

namespace game::windows {

class KindRegistry;

struct KindPlan {
    int32_t kind;
    const char* name;
    int8_t owner, setup;  // owners as in WindowKinds; 0 none
    bool sortSetup;
    int8_t update, draw;  // chain links; 0 no case
    int8_t finish;
    bool preDraw;
    // For an owned kind with no update case: why it has none.
    const char* noUpdate;
};

// One row per kind, 0 to 122.
// Nothing calls it: tests read the plan.
const KindPlan& PlanOf(int32_t kind);

// One line per kind whose built handlers differ from its plan, naming the
// kind and the step ("window kind 43 TYPE_SHELF_CHANGE: no update step
// (link 7)"), then the registry's own disagreements; empty when sound.
std::vector<std::string> CheckKindPlan(const KindRegistry& registry);

}  // namespace game::windows
