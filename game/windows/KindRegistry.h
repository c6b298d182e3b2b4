#pragma once
// What each window kind does at set-up, per update, when drawn and when it
// closes, and which subsystem owns each of those steps. One table in place
// of a chain of switches: the kinds' owners register their handlers by
// explicit calls in a fixed order (the window class first, then the
// management, recipe, contest and travelling-sales windows; the start-up
// then adds the steps of the screens' own windows), and a shared case is
// one handler registered for several kinds. The link numbers say
// where in the update and draw chains a kind's case sits; the chains' order
// of common steps around the case is the window class's.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "game/windows/WindowKinds.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::windows {

class SubForm;

struct KindOps {
    using Step = bool (*)(SubForm& window);
    using DrawStep = void (*)(SubForm& window, tovel::vanta::ui::Graphics* g);
    // False: the window draws nothing more this frame, the common part included.
    using PreDrawStep = bool (*)(SubForm& window, tovel::vanta::ui::Graphics* g);
    using Make = core::Ref<SubForm> (*)();

    int8_t owner = WindowKinds::OWNER_NONE;
    // Whose set-up step the kind has (none: only the common steps).
    int8_t setupOwner = WindowKinds::OWNER_NONE;
    // The kind runs kind 12's step too (no menu rows, the first row chosen).
    bool sortSetup = false;
    int8_t updateLink = 0;  // 1 for _update .. 7 for Update7; 0: no case
    int8_t drawLink = 0;    // 1 for _draw .. 6 for _draw6; 0: no case
    // Whose step Finish runs for the kind (none: only the common steps).
    int8_t finishOwner = WindowKinds::OWNER_NONE;

    Step init = nullptr;
    Step update = nullptr;
    DrawStep draw = nullptr;
    PreDrawStep preDraw = nullptr;
    Step finish = nullptr;
    // The kind's factory, which a window opened by the number alone comes
    // from; none: the bare window of its owner.
    Make make = nullptr;
};

class KindRegistry {
  public:
    using Kinds = std::initializer_list<int32_t>;

    // The registry, built on first use by the registrations in their order;
    // the start-up holds it against the kinds' plan (KindPlan.h).
    static KindRegistry& Get();
    // Builds it again from the registrations (tests that replaced handlers).
    // Nothing calls it in the game.
    static void Rebuild();

    // The kind's row; a blank row for numbers outside 0 to 122.
    const KindOps& Of(int32_t kind) const;

    void Own(int8_t owner, Kinds kinds);
    void Setup(int8_t owner, KindOps::Step step, Kinds kinds);
    void SortSetup(Kinds kinds);
    void Update(int8_t link, KindOps::Step step, Kinds kinds);
    void Draw(int8_t link, KindOps::DrawStep step, Kinds kinds);
    void PreDraw(KindOps::PreDrawStep step, Kinds kinds);
    void Finish(int8_t owner, KindOps::Step step, Kinds kinds);
    void Factory(KindOps::Make make, Kinds kinds);

    // One line per kind whose handlers and links disagree; empty when sound.
    std::vector<std::string> Check() const;

  private:
    KindOps& Row(int32_t kind);
    KindOps rows_[WindowKinds::KIND_COUNT];
};

// The registrations, one per owner, in the order Get runs them.
void RegisterCoreKinds(KindRegistry& registry);
// The draw cases of the window class's own kinds (SubFormDrawKinds.cpp),
// run right after RegisterCoreKinds.
void RegisterCoreDraws(KindRegistry& registry);
void RegisterManageKinds(KindRegistry& registry);
void RegisterRecipeKinds(KindRegistry& registry);
void RegisterContestKinds(KindRegistry& registry);
void RegisterTravelKinds(KindRegistry& registry);

}  // namespace game::windows
